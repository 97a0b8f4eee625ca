// CZEMLRoundEditCtrl: the multi-line rounded edit. Its lines wrap at the
// edit's width; GetWrappedText reads the text with each wrap point made
// visible as "\r\r\n" (hard line ends stay "\r\n"), so a caller can keep the
// lines as the user saw them. UI thread only.
#pragma once

#include <string>

#include "ZERoundEditCtrl.h"

class CZEMLRoundEditCtrl : public CZERoundEditCtrl {
public:
    explicit CZEMLRoundEditCtrl(gdi::COLORREF outer, uint8_t buttonFlags = 0) : CZERoundEditCtrl(outer, buttonFlags) {}

    // Adds the multi-line, Enter-taking and vertical-scroll styles.
    ui::BOOL Create(uint32_t style, const ui::RECT& rect, ui::Wnd* parent, ui::UINT id);
    // The text with "\r\r\n" at every point where a line wraps.
    std::u16string GetWrappedText() const;
};
