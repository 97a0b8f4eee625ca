/*
 * Lets the user pick an easing curve from a pop-up and shows the choice as the picture on a
 * button. A click reaches WM_COMMAND, which opens or closes the pop-up; the pop-up answers through
 * OnCtrlNotify, where the choice is stored, the picture changed and the parent told. m_pPopup
 * doubles as the open state, so opening and closing go through TogglePopup. The children are made
 * in WM_CREATE with empty rectangles and get their places from WM_SIZE.
 */
#include "ZEEaseCtrlWnd.h"

#include "ZEChildInput.h"
#include "ZENotify.h"
#include "ZEPopupToggles.h"
#include "ZEScale.h"
#include "ZETextWidth.h"
#include "ui/DialogTemplates.h"
#include "ui/Window.h"

namespace {
constexpr int kButtonWidth = 64, kRowHeight = 30;
constexpr int kLabelText = 6177;
} // namespace

// Only stores the settings; m_bWithLabel and the starting ease take effect in WM_CREATE.
CZEEaseCtrlWnd::CZEEaseCtrlWnd(int ease, bool withLabel, bool rightAlignedPopup, int popupKind)
    : m_nInitialEase(ease), m_nCurrentEase(ease), m_nPopupKind(popupKind), m_bWithLabel(withLabel),
      m_bRightAligned(rightAlignedPopup)
{
}

CZEEaseCtrlWnd::~CZEEaseCtrlWnd()
{
    // The pop-up goes first because it was opened with the button and this row as its partners.
    // The windows are destroyed here, while the members that their messages may reach are still
    // alive.
    TogglePopup(false);
    if (m_pLabel) {
        m_pLabel->DestroyWindow();
        m_pLabel.reset();
    }
    m_btnEase.DestroyWindow();
    DestroyWindow();
}

void CZEEaseCtrlWnd::TogglePopup(bool open)
{
    // Closing a pop-up that is not open does nothing, so callers need not check first.
    if (!open && !m_pPopup)
        return;
    ZE_ToggleEaseGraphPopup(open, m_pPopup, &m_btnEase, this, m_nCurrentEase, m_nPopupKind, m_bRightAligned);
}

void CZEEaseCtrlWnd::ApplySettings()
{
    if (m_pLabel) {
        const CVXWString text = ZE_LoadString(kLabelText);
        // A text that cannot be had leaves the label empty instead of passing null on.
        m_pLabel->SetWindowText(text.GetString() ? text.GetString() : u"");
        m_pLabel->m_clrBackground = m_crBackground;
    }
    m_btnEase.m_clrOuter = m_crBackground;
}

void CZEEaseCtrlWnd::EnableControl(bool enable)
{
    // The row's own enabled state stands for the button's as well, so the two must be switched
    // together; a repeated call changes nothing.
    if (!GetSafeHwnd() || bool(ui::IsWindowEnabled(GetSafeHwnd())) == enable)
        return;
    m_btnEase.EnableWindow(enable ? ui::TRUE : ui::FALSE);
    EnableWindow(enable ? ui::TRUE : ui::FALSE);
}

void CZEEaseCtrlWnd::SetRedrawAll(bool redraw)
{
    // The label pointer is null for a row without a label, hence the test of w in the loop.
    for (ui::Wnd* w : {static_cast<ui::Wnd*>(this), static_cast<ui::Wnd*>(&m_btnEase),
                       static_cast<ui::Wnd*>(m_pLabel.get())})
        if (w && w->GetSafeHwnd())
            w->SendMessage(ui::WM_SETREDRAW, redraw ? ui::TRUE : ui::FALSE, 0);
    // Switching redraw back on does not repaint by itself, so what changed in the meantime is
    // drawn here at once.
    if (redraw && GetSafeHwnd())
        RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_UPDATENOW);
}

ui::LRESULT CZEEaseCtrlWnd::OnCtrlNotify(ui::WPARAM code, ui::LPARAM argument)
{
    const auto* sender = reinterpret_cast<const ui::Wnd*>(argument);
    // The sender is only compared by address; a notification from elsewhere, or one that arrives
    // after the pop-up is gone, is ignored.
    if (!m_pPopup || sender != static_cast<const ui::Wnd*>(m_pPopup.get()))
        return 1;
    if (code == ZE_NOTIFY_POPUP_ITEM) {
        const int item = m_pPopup->GetSelectedItem();
        // Items count from 1, so item 3 shows picture 1096 + 3 - 1 = 1098. An item outside the
        // range just closes the pop-up, without a change or a notification.
        if (item >= 1 && item <= ZE_EASE_CURVE_COUNT) {
            m_nCurrentEase = item;
            m_btnEase.SetImages(m_nFirstImage + item - 1, 0, 0, 0, 0);
            if (m_btnEase.GetSafeHwnd())
                m_btnEase.Invalidate();
            // The notification carries no value, so m_nCurrentEase must be set before it for the
            // parent to read. Choosing the current curve again notifies too.
            ZE_NotifyParent(this, ZE_NOTIFY_VALUE_CHANGED, ZE_NOTIFY_KIND_VALUE, 0, nullptr);
        }
        TogglePopup(false);
    } else if (code == ZE_NOTIFY_POPUP_OUTSIDE) {
        TogglePopup(false);
    }
    return 1;
}

void CZEEaseCtrlWnd::Layout(int width, int height)
{
    if (!m_btnEase.GetSafeHwnd() || width <= 0 || height <= 0)
        return;
    const int button = ZE_ScaleInt(kButtonWidth), row = ZE_ScaleInt(kRowHeight);
    // The button keeps its full width at the right edge and the label takes the rest: unscaled, a
    // width of 200 gives the button x 136 and the label 136 pixels. Below 64 the label's width
    // stops at 0.
    m_btnEase.MoveWindow(width - button, 0, button, row, ui::TRUE);
    if (m_pLabel && m_pLabel->GetSafeHwnd())
        m_pLabel->MoveWindow(0, 0, std::max(0, width - button), row, ui::TRUE);
}

void CZEEaseCtrlWnd::Paint()
{
    ui::PAINTSTRUCT ps;
    gdi::Dc* dc = ui::BeginPaint(GetSafeHwnd(), &ps);
    if (dc) {
        // Cutting the children out of the clip keeps the background fill from painting over them
        // and flickering.
        for (ui::Wnd* child : {static_cast<ui::Wnd*>(&m_btnEase), static_cast<ui::Wnd*>(m_pLabel.get())})
            if (child)
                ZE_ExcludeChildFromClip(GetSafeHwnd(), dc, child->GetSafeHwnd());
        ui::RECT client;
        GetClientRect(&client);
        dc->FillSolidRect(client, m_crBackground);
    }
    ui::EndPaint(GetSafeHwnd(), &ps);
}

ui::LRESULT CZEEaseCtrlWnd::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_CREATE: {
        // An answer of -1 to WM_CREATE makes the creation of the window fail, so the row exists
        // with all its children or not at all.
        if (CZEWnd::WindowProc(message, wParam, lParam) == -1)
            return -1;
        const ui::RECT empty{0, 0, 0, 0};
        if (!m_btnEase.Create(u"", ui::WS_VISIBLE, empty, this, ZE_EASECTRL_BUTTON_ID))
            return -1;
        // An ease below 1 shows the first curve's picture, while m_nCurrentEase keeps its value.
        m_btnEase.SetImages(m_nFirstImage + std::max(m_nCurrentEase, 1) - 1, 0, 0, 0, 0);
        if (m_bWithLabel) {
            m_pLabel = std::make_unique<CZEStatic>();
            if (!m_pLabel->Create(u"Value", ui::WS_VISIBLE | ui::SS_CENTERIMAGE, empty, this, ZE_EASECTRL_LABEL_ID))
                return -1;
        }
        // Runs after both children exist, since it replaces the label's starting text and gives
        // both their colours.
        ApplySettings();
        return 0;
    }
    case ui::WM_SIZE:
        CZEWnd::WindowProc(message, wParam, lParam);
        Layout(ui::LOWORD(uintptr_t(lParam)), ui::HIWORD(uintptr_t(lParam)));
        return 0;
    case ui::WM_COMMAND:
        if (ui::LOWORD(wParam) == ZE_EASECTRL_BUTTON_ID && ui::HIWORD(wParam) == ui::BN_CLICKED &&
            !ZE_IsSwallowedClick(wParam, lParam)) {
            // A click that was not swallowed opens the pop-up when there is none and closes it
            // otherwise.
            TogglePopup(!m_pPopup);
            return 0;
        }
        break;
    case ui::WM_ERASEBKGND:
        // Claims the erasing as done; Paint fills everything outside the children.
        return 1;
    case ui::WM_PAINT:
        Paint();
        return 0;
    default:
        break;
    }
    return CZEWnd::WindowProc(message, wParam, lParam);
}
