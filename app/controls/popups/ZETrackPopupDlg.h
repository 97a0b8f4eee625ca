// CZETrackPopupDlg: the timeline's play-information notice content, 154 x
// 124: the unit's picture and name, and its start, end and length time codes,
// kept current from the play-information pool (mask 2) while it lives. UI
// thread only.
#pragma once

#include <string>

#include "ZEPlayInfo.h"
#include "ZEPopupWnd.h"
#include "ZEStatic.h"

inline constexpr int ZE_TRACK_POPUP_START_TEXT = 6806, ZE_TRACK_POPUP_END_TEXT = 6807,
                     ZE_TRACK_POPUP_LENGTH_TEXT = 6167;

class CZETrackPopupDlg : public CZEPopupDlg, public CZEPlayInfoListener {
public:
    CZETrackPopupDlg() = default;
    ~CZETrackPopupDlg() override;

    void InitPopupContents() override;
    // Start, end and length from the record; answers 1.
    int OnPlayInfo(const CZEPlayInfo& info, uint32_t bits) override;

    CZEStatic m_title;
    CZEStatic m_startLabel, m_startValue;
    CZEStatic m_endLabel, m_endValue;
    CZEStatic m_lengthLabel, m_lengthValue;
    ui::RECT m_rcContent{0, 0, 0, 0};
    bool m_bListening = false;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    void BuildControls();
};

// The name as shown: every "&" doubled, so that none is taken as a mnemonic.
std::u16string ZE_EscapeAmpersands(const std::u16string& text);
