/*
 * Covers a screen rectangle with one evenly coloured, see-through picture and swallows mouse
 * messages aimed at it. OnInitDialog places the window at m_rcCover and pushes the picture; later
 * WM_SIZE messages push a new one. Ordinary erasing and painting are switched off, so PushDim is
 * what decides how the window looks.
 */
#include "ZEDimDlg.h"

#include <QImage>

#include "ui/Window.h"

CZEDimDlg::CZEDimDlg(ui::Wnd* parent) : CZEDialog(kTemplateId, parent) {}

ui::BOOL CZEDimDlg::OnInitDialog()
{
    CZEDialog::OnInitDialog();
    ModifyStyle(0, ui::WS_CLIPSIBLINGS | ui::WS_CLIPCHILDREN);
    // The template makes the window layered (its toolkit window is see-through
    // only when made so); the picture carries the constant alpha.
    SetWindowPos(nullptr, m_rcCover.left, m_rcCover.top, m_rcCover.Width(), m_rcCover.Height(),
                 ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
    // Pushed here too, so the picture is there even if the call above brings no WM_SIZE.
    PushDim();
    return ui::TRUE;
}

ui::BOOL CZEDimDlg::PreTranslateMessage(ui::MSG* msg)
{
    if (msg && msg->message >= ui::WM_MOUSEFIRST && msg->message <= ui::WM_MBUTTONDBLCLK)
        return ui::TRUE;
    return CZEDialog::PreTranslateMessage(msg);
}

void CZEDimDlg::PushDim()
{
    if (!GetSafeHwnd())
        return;
    ui::RECT window;
    GetWindowRect(&window);
    if (window.Width() <= 0 || window.Height() <= 0)
        return;
    QImage picture(window.Width(), window.Height(), QImage::Format_ARGB32_Premultiplied);
    // A COLORREF holds red in its lowest byte, then green, then blue; 0x222222 gives 34 for each.
    picture.fill(QColor(int(kColor & 0xFF), int((kColor >> 8) & 0xFF), int((kColor >> 16) & 0xFF)));
    ui::BLENDFUNCTION_ULW blend;
    // The picture itself is opaque; 153 of 255 lets 40 % of what lies below show through.
    blend.SourceConstantAlpha = kAlpha;
    ui::UpdateLayeredWindow(GetSafeHwnd(), nullptr, nullptr, picture, nullptr, &blend, ui::ULW_ALPHA);
}

ui::LRESULT CZEDimDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_ERASEBKGND:
        return 1;
    case ui::WM_PAINT:
        // The layered picture is the whole painting.
        ui::ValidateRect(GetSafeHwnd(), nullptr);
        return 0;
    case ui::WM_SIZE: {
        // The base goes first, then the picture is rebuilt at the window's new size.
        const ui::LRESULT result = CZEDialog::WindowProc(message, wParam, lParam);
        PushDim();
        return result;
    }
    default:
        return CZEDialog::WindowProc(message, wParam, lParam);
    }
}
