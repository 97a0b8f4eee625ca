// CZEClipEditSpeedDlg: the modal dialog (template 395) in which the user
// gives a media clip another speed: a percent (10 to 1000, 100 its own
// speed) and whether it plays backwards; it shows the length the clip would
// take. OK refuses a speed outside the range or one that would carry the
// clip past the timeline's maximum length, and keeps the result for the
// caller: the percent and the reverse flag.
#pragma once

#include "ZECheckRadioButton.h"
#include "ZEClipEditDlg.h"
#include "ZERoundEditCtrl.h"

inline constexpr ui::UINT ZE_CLIP_SPEED_TEMPLATE = 395;
// m_nResultFlags: the clip plays backwards.
inline constexpr uint8_t ZE_CLIPSPEED_REVERSE = 0x10;
// The speeds the dialog takes, in percent.
inline constexpr int ZE_CLIPSPEED_MIN = 10, ZE_CLIPSPEED_MAX = 1000;

class CZEClipEditSpeedDlg : public CZEClipEditDlg {
public:
    enum : int {
        ID_SPEED_LABEL = 10919, ID_SPEED = 10811, ID_PERCENT = 11280, ID_REVERSE = 10920, ID_LENGTH_LABEL = 10776,
        ID_LENGTH = 10823
    };

    CZEClipEditSpeedDlg(const SZE_CLIP_EDIT_RANGE& range, CVXInterface* engine, ui::Wnd* parent);

    void OnOK() override;
    // The typed percent, or 0 when the text is no whole number in range.
    int ReadSpeed() const;
    // The clip's length at speed percent.
    int LengthAtSpeed(int speed) const;

    // The result after IDOK.
    int m_nSpeed = 100;
    uint8_t m_nResultFlags = 0;

    CZEStatic m_lblSpeed, m_lblPercent, m_lblLength;
    CZERoundEditCtrl m_edtSpeed;
    CZECheckRadioButton m_chkReverse;
    CZETimeStatic m_length;

protected:
    bool CreateControls() override;
    void Layout(int cx, int cy) override;
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    void ShowLength();
};
