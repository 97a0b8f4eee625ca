// CZECommonCtrlWnd: the labelled value row of the parameter panels — a label
// on the left, a slider in the middle and a number box on the right, all
// showing one integer value. The box shows the value by its kind: 0 as it
// is, 1 in tenths (15 shows 1.5), 2 as a percent of 1000 (505 shows 50.5).
// A change by the user (slider or box) moves the other part and then sends
// ZE_CTRL_NOTIFY 26 with a kind-25 record (sender the row) to the parent,
// which reads m_nValue; values set by the owner never notify. The window
// object belongs to its creator (usually a member of the panel); UI thread
// only.
#pragma once

#include <memory>

#include "ZENumCtrl.h"
#include "ZESliderCtrl.h"
#include "ZEStatic.h"
#include "ZEWnd.h"

inline constexpr ui::UINT ZE_COMMON_LABEL_ID = 10994, ZE_COMMON_BOX_ID = 10996, ZE_COMMON_SLIDER_ID = 10997;
// Bit of m_nLayoutFlags: the label alone on the first row.
inline constexpr int ZE_COMMON_TWO_ROWS = 0x1;

// The row's value from a box value of kind 1 or 2: the box's shown number
// in tenths (the float's shortest decimal times the kind's factor, cut
// toward zero), so what the user reads is what the owner gets.
int ZE_CommonValueFromBox(float boxValue, int valueKind);

class CZECommonCtrlWnd : public CZEWnd {
public:
    CZECommonCtrlWnd(int labelId, int defaultValue, int minimum, int maximum, int valueKind);
    ~CZECommonCtrlWnd() override;

    void SetValue(int value);
    void SetRange(int minimum, int maximum);
    void SetLabelText(int labelId);
    void EnableControl(bool enable);
    virtual void SetRedrawAll(bool on);
    virtual void ApplySettings();
    // Sends code 26 (kind 25, sender this row) to the parent; also used by
    // rows built on this one.
    void NotifyValueChanged();

    CZENumCtrl* GetNumCtrl() const { return m_pNumCtrl.get(); }

    int m_nValueKind;
    CZEStatic m_label;
    std::unique_ptr<CZENumCtrl> m_pNumCtrl;
    CZESliderCtrl m_slider;
    int m_nValue;
    int m_nLabelId;
    gdi::COLORREF m_clrBack = 0x222222;
    int m_nDefault;
    int m_nMin;
    int m_nMax;
    int m_nLabelWidth = -1;
    int m_bWideBox = 0;
    int m_nLayoutFlags = 0;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    void PutBoxOn(int value);
    void Layout(int width);
};
