// CZEColorButton: the skinned colour button — a rounded face with the colour
// swatch (optionally under a small letter icon) and a drop-down arrow; a
// click opens the colour palette pop-up under it, another click closes it,
// and a choice there becomes the button's colour and reaches the parent as
// WM_COMMAND (the button's id, code 0). The pop-up's own clicks never reach
// the parent. CZEColorCtrlWnd is the labelled colour row of the panels: a
// label and a colour button, reporting a colour change to its parent as
// ZE_CTRL_NOTIFY code 26 (record kind 25, no value). When the choice came
// from the pop-up's "more colours" button, the row first runs the extended
// colour dialog, and the flag that asked for it is cleared once the dialog
// has run. The window objects belong to their creators; UI thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "ZEButton.h"
#include "ZEColorPaletteDlg.h"
#include "ZEStatic.h"
#include "ZEWnd.h"

inline constexpr int ZE_COLOR_ROW_BUTTON_ID = 10426, ZE_COLOR_ROW_LABEL_ID = 10539;
// The swatch styles' letter icons (styles 1-4).
inline constexpr int ZE_COLOR_STYLE_ICON_FIRST = 728;

class CZEColorButton : public CZESegBGButton {
public:
    // swatchStyle 0: a plain swatch; 1-4: a letter icon above a thin bar.
    CZEColorButton(int swatchStyle, gdi::COLORREF outer);
    ~CZEColorButton() override;

    gdi::COLORREF GetColor() const { return m_nColor; }
    void SetColor(gdi::COLORREF color);

    // Closes an open pop-up, else opens one under the button; a pop-up that
    // cannot be made is deleted.
    virtual void TogglePopup();
    // 4: a choice (value 11156: through the extended-dialog button) — colour
    // and opacity taken, WM_COMMAND to the parent, the pop-up stays; 5: the
    // pop-up asked to close. Answers 1.
    virtual ui::LRESULT OnPopupNotify(int code, ui::LPARAM value);
    // Takes the pop-up's colour, destroys it and clears the pressed looks.
    void ClosePopup();
    CZEColorPaletteDlg* GetPopup() const { return m_pPopup.get(); }

    // The swatch's rectangle inside the contents rectangle.
    ui::RECT SwatchRect(const ui::RECT& contents) const;
    void OnDrawContents(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::ButtonPaint& state) override;

    gdi::COLORREF m_nColor = 0;
    int m_nSwatchStyle;
    int m_nOpacity = 100;
    int m_bExtendedChoice = 0;
    int m_bArrowPress = 0;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    std::unique_ptr<CZEColorPaletteDlg> m_pPopup;
    ZEImagePtr m_pIcon;
};

class CZEColorCtrlWnd : public CZEWnd {
public:
    CZEColorCtrlWnd();

    // A child of parent under the "CZEWND" class, its label and button made.
    ui::BOOL Create(ui::Wnd* parent, const ui::RECT& rect, ui::UINT id, uint32_t style = ui::WS_VISIBLE);
    void SetLabelText(int textId);
    // Label colour, button and window follow; no change when already so.
    void EnableControl(bool enable);
    virtual void SetRedrawAll(bool redraw);
    // The button's outer colour and the label's background become the
    // background colour; the label text becomes string 6011.
    virtual void ApplySettings();

    CZEColorButton m_button;
    CZEStatic m_label;
    gdi::COLORREF m_clrBack = 0x222222;
    bool m_bEnabled = true;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    void CreateChildren();
    void Layout();
    void OnButtonCommand();
};
