// CZEDimDlg: the see-through dark cover laid over the main frame while the
// program is busy (a project loads, the profile changes, a save collects its
// media): the frame looks dimmed and takes no clicks, and the loading
// animation runs above it. An empty pop-up dialog (template 312), made
// layered; it fills the covered rectangle with the dialog background at a
// constant alpha of 153 (about 60 % opaque) and eats the mouse's move and
// button messages. Owned by the main frame; UI thread only.
#pragma once

#include "ZEDialog.h"

class CZEDimDlg : public CZEDialog {
public:
    static constexpr ui::UINT kTemplateId = 312;
    static constexpr uint8_t kAlpha = 153;
    static constexpr gdi::COLORREF kColor = 0x222222;

    explicit CZEDimDlg(ui::Wnd* parent);

    // Clip styles, then the window takes the covered rectangle and its dim
    // picture.
    ui::BOOL OnInitDialog() override;
    // WM_MOUSEMOVE to WM_MBUTTONDBLCLK (0x200-0x209) are eaten; the rest
    // (the wheel included) goes to the dialog base.
    ui::BOOL PreTranslateMessage(ui::MSG* msg) override;

    // The covered rectangle in screen coordinates, set before Create.
    ui::RECT m_rcCover{};

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    // Pushes the dim colour at the constant alpha over the whole window.
    void PushDim();
};
