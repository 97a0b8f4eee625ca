// CZECheckRadioButton: the kit's check boxes and radio buttons in the dark
// skin — a 20 x 20 state picture at the left (built-in, or the owner's
// custom check-box pictures) and the label beside it; CZEChainRadioButton
// is a check box drawn as a chain link, linked when checked. The kit's
// click, check and group behaviour stays. Window objects belong to their
// creators; UI thread only.
#pragma once

#include "ZEImageHelpers.h"
#include "ui/kit/Button.h"

class CZECheckRadioButton : public ui::kit::Button {
public:
    static constexpr int kBox = 20; // the box column at 100 %

    CZECheckRadioButton();

    // The built-in picture of a state (check boxes; radio buttons with
    // IsRadioButton).
    virtual int BuiltInImage(bool checked, bool hot, bool enabled) const;
    // The picture id a paint shows for the state.
    int ImageForState(const ui::kit::ButtonPaint& state) const;
    // Draws picture id at the left of box, centred vertically.
    virtual void DrawCheckImage(gdi::Dc* dc, const ui::RECT& box, int image);
    // Where the label starts (the box column plus the gap).
    int LabelLeft() const;

    void OnDraw(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::ButtonPaint& state) override;

    gdi::COLORREF m_clrBackground = 0x353535;
    int m_nCustomNormal = -1;
    int m_nCustomHot = -1;
    int m_nCustomPressed = -1;
    int m_nCustomChecked = -1;
    int m_nCustomDisabled = -1;
    bool m_bHotEnabled = false;
    int m_nTextGap = 6;
    int m_bBoxOnly = 0;
};

class CZEChainRadioButton : public CZECheckRadioButton {
public:
    int BuiltInImage(bool checked, bool hot, bool enabled) const override;
};
