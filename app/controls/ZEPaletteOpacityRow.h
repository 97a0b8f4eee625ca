// CZEPaletteOpacityRow: the colour palette's opacity row — a label, a slider
// and an integer box that follow each other, one integer value in a range.
// A user change (slider or box) updates the other part and sends
// ZE_CTRL_NOTIFY code 26 with a record of kind 25 (no value) whose sender is
// the row; SetValue never reports. The palette reaches the row only through
// this small interface, so the panels' labelled value row can stand in for it
// unchanged. The window object belongs to its creator; UI thread only.
#pragma once

#include "ZENumCtrl.h"
#include "ZESliderCtrl.h"
#include "ZEStatic.h"
#include "ZEWnd.h"

inline constexpr int ZE_NOTIFY_VALUE_CHANGED = 26, ZE_NOTIFY_KIND_VALUE_ROW = 25;

class CZEPaletteOpacityRow : public CZEWnd {
public:
    CZEPaletteOpacityRow();

    // A visible child of parent with an empty rectangle and id 0.
    ui::BOOL CreateRow(ui::Wnd* parent);
    void SetLabelText(int textId);
    // The label column's fixed width (pixels).
    void SetLabelWidth(int width);
    // Background of the label, slider and box.
    void SetBackColor(gdi::COLORREF color);
    void SetRange(int minimum, int maximum);
    // Clamped to the range; never reports.
    void SetValue(int value);
    int GetValue() const { return m_nValue; }

    CZEStatic m_label;
    CZESliderCtrl m_slider;
    CZEIntNumCtrl m_box;
    int m_nLabelWidth = 0;
    int m_nValue = 0;
    gdi::COLORREF m_clrBack = 0x353535;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    void Layout();
    // A user change: takes the value, moves the other part, reports.
    void TakeUserValue(int value);
};
