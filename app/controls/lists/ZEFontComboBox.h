// CZEFontComboBox: the font-name drop-down of the text properties. Its list
// items carry font records of the font catalogue and are drawn in their own
// typeface (a font made and freed per item, never cached), except the
// symbol and icon fonts, which are drawn in the list font; a record of the
// second embedded pool shows a badge at the left, every record the list
// image at the right; items without a record (headers) are bold. The owner
// fills the list and sets the two images. UI thread only.
#pragma once

#include <string>

#include <QImage>

#include "ZEComboBox.h"
#include "gdi/GdiObjects.h"

class CZEFontInfo;

// True for the faces drawn in the list font instead of their own
// (compared case-sensitively with the whole name).
bool ZE_IsSymbolFontFace(const std::u16string& face);

class CZEFontComboBox : public CZEComboBox {
public:
    CZEFontComboBox(int extraListHeight, gdi::COLORREF outer) : CZEComboBox(extraListHeight, outer) {}

    void DrawItemContent(gdi::Dc* dc, int index, ui::RECT& rect, gdi::COLORREF textColor, uintptr_t itemData) override;

    QImage m_listImage; // 2905 by the owner
    QImage m_kindBadge; // 2904 by the owner
    // The font the last item was drawn with (face empty: the combo's own).
    gdi::LOGFONTW m_lastItemFont;
};
