// CZEClipEditSpeedDlg: the modal dialog (template 395) in which the user
// gives a media clip another speed: the speed as a factor (0.1 to 10.0 in
// tenths, 1.0 its own speed) with Reset, and the length the clip takes at
// it, which can be typed instead (the speed then follows). The clip keeps
// its own playing direction. OK refuses a length that would carry the clip
// past the timeline's maximum length, and keeps the result for the caller:
// the percent and the clip's reverse flag.
#pragma once

#include "ZEBtnContents.h"
#include "ZEClipEditDlg.h"
#include "ZECommonCtrlWnd.h"

inline constexpr ui::UINT ZE_CLIP_SPEED_TEMPLATE = 395;
// m_nResultFlags: the clip plays backwards.
inline constexpr uint8_t ZE_CLIPSPEED_REVERSE = 0x10;
// The speeds the dialog takes, in percent.
inline constexpr int ZE_CLIPSPEED_MIN = 10, ZE_CLIPSPEED_MAX = 1000;

class CZEClipEditSpeedDlg : public CZEClipEditDlg {
public:
    enum : int { ID_TIMES = 11280, ID_RESET = 10785, ID_LENGTH_LABEL = 10776, ID_LENGTH = 10810 };

    CZEClipEditSpeedDlg(const SZE_CLIP_EDIT_RANGE& range, CVXInterface* engine, ui::Wnd* parent);

    void OnOK() override;
    void OnReset();
    // The clip's length at speed percent (at least 1 frame).
    int LengthAtSpeed(int speed) const;
    // The speed in percent that gives the clip frames (within the range;
    // 100 for its length at its own speed or without a unit).
    int SpeedForLength(int frames) const;
    // The speed percent the dialog shows.
    int GetSpeed() const { return m_nShownSpeed; }

    // The result after IDOK.
    int m_nSpeed = 100;
    uint8_t m_nResultFlags = 0;

    CZECommonCtrlWnd m_speed;
    CZEStatic m_lblTimes, m_lblLength;
    CZEImageButton m_btnReset;
    CZERoundTimeButton m_btnLength;

protected:
    bool CreateControls() override;
    void Layout(int cx, int cy) override;
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    // The speed shown: the control in tenths and, unless lengthToo is
    // false, the length at it.
    void ShowSpeed(int speed, bool lengthToo);

    int m_nShownSpeed = 100;
};
