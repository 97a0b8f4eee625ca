// CZEEditCenterCtrlWnd: the balance control of the colour-balance panel — a
// label at each side of a centred number box and a slider underneath, for a
// value between two opposites (−100 … 100 by default; tenths shows value / 10
// with one decimal). Box and slider follow each other; a change by the user
// sends ZE_CTRL_NOTIFY 26 with a kind-25 record to the parent. The window
// object belongs to its creator; UI thread only.
#pragma once

#include <string>

#include "ZENumCtrl.h"
#include "ZESliderCtrl.h"
#include "ZEStatic.h"
#include "ZEWnd.h"

inline constexpr int ZE_BALANCE_LEFT_ID = 10994, ZE_BALANCE_RIGHT_ID = 10995, ZE_BALANCE_BOX_ID = 10996,
                     ZE_BALANCE_SLIDER_ID = 10997;

class CZEEditCenterCtrlWnd : public CZEWnd {
public:
    CZEEditCenterCtrlWnd(int leftTextId, int rightTextId);
    ~CZEEditCenterCtrlWnd() override;

    void SetValue(int value);
    int GetValue() const { return m_nValue; }
    virtual void SetRedrawAll(bool on);
    virtual void ApplySettings();

    CZEStatic m_leftLabel;
    CZEStatic m_rightLabel;
    CZEIntNumCtrl m_box;
    CZESliderCtrl m_slider;
    std::u16string m_strValue;
    int m_nValue = 0;
    int m_nLeftTextId;
    int m_nRightTextId;
    gdi::COLORREF m_clrBack = 0x222222;
    int m_nMin = -100;
    int m_nMax = 100;
    bool m_bTenths = false;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    void Layout(int width, int height);
    void ShowValueText();
};
