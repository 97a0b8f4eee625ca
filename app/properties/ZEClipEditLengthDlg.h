// CZEClipEditLengthDlg: the modal dialog (template 407) in which the user
// gives a clip of free length (a picture, a generated unit) its full length
// as a time code; it shows the section, the frames cut at the head and the
// tail, lets the cut frames join the section and allows the clip to run into
// the next unit. OK checks the length and keeps the result for the caller:
// the time code with the three factors that turn it into frames, the new
// section and the overrun flag.
#pragma once

#include "VXGeometry.h"
#include "ZECheckRadioButton.h"
#include "ZEClipEditDlg.h"

inline constexpr ui::UINT ZE_CLIP_LENGTH_TEMPLATE = 407;
// m_nResultFlags: the clip may run past the next unit's start.
inline constexpr uint8_t ZE_CLIPLEN_OVERRUN = 0x02;

class CZEClipEditLengthDlg : public CZEClipEditDlg {
public:
    enum : int {
        ID_LENGTH_LABEL = 10776, ID_LENGTH = 10810, ID_SECTION_LABEL = 10919, ID_SECTION = 10823,
        ID_HEAD_LABEL = 10819, ID_HEAD = 10821, ID_TAIL_LABEL = 10820, ID_TAIL = 10822, ID_KEEP_HEAD = 11065,
        ID_KEEP_TAIL = 11066, ID_OVERRUN = 10921
    };
    // The OK checks' outcomes: close, the section would vanish, the clip
    // would run into the next unit, unchanged, past the timeline's maximum.
    enum Check : int { kFits = 0, kVanishes = 1, kOverruns = 2, kUnchanged = 4, kTooLong = 5 };

    CZEClipEditLengthDlg(const SZE_CLIP_EDIT_RANGE& range, CVXInterface* engine, ui::Wnd* parent);

    void OnOK() override;
    ui::LRESULT OnCtrlNotify(ui::WPARAM wParam, ui::LPARAM lParam) override;
    // The check OK makes of a full length of frames (the section follows
    // when it fits).
    Check CheckLength(int frames);

    // The result after IDOK.
    SZE_TIMECODE m_time{};
    SZE_FRAME_RATES m_rates{};
    ST_SECTION m_section{};
    uint8_t m_nResultFlags = 0;

    CZEStatic m_lblLength, m_lblSection, m_lblHead, m_lblTail;
    CZERoundTimeButton m_btnLength;
    CZETimeStatic m_sectionLength, m_head, m_tail;
    CZECheckRadioButton m_chkKeepHead, m_chkKeepTail, m_chkOverrun;

protected:
    bool CreateControls() override;
    void Layout(int cx, int cy) override;
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    void ShowParts();
    int KeptIn() const { return m_chkKeepHead.GetSafeHwnd() && m_chkKeepHead.GetCheck() ? 0 : m_timing.Head(); }
    int KeptTail() const { return m_chkKeepTail.GetSafeHwnd() && m_chkKeepTail.GetCheck() ? 0 : m_timing.Tail(); }
};
