/*
 * Draws the colour button and the labelled row around it, and carries a colour from the palette
 * pop-up to the row's parent. A release inside the button opens or closes the pop-up, which the
 * button owns; the pop-up answers with ZE_CTRL_NOTIFY, and OnPopupNotify copies colour and opacity
 * and sends WM_COMMAND upwards. The row turns that command into its own notification, after
 * running the extended dialog when m_bExtendedChoice asks for it. m_pPopup doubles as the open
 * state: toggling, notifications and closing all test it. The row's children are made with empty
 * rectangles and placed by Layout.
 */
#include "ZEColorButton.h"

#include "ZEBtnContents.h"
#include "ZENotify.h"
#include "ZEPopupToggles.h"
#include "ZEScale.h"
#include "ZETextWidth.h"
#include "ZEUIShared.h"
#include "ui/Input.h"
#include "ui/DialogTemplates.h"
#include "ui/Window.h"

namespace {
using zeui::S;
constexpr int kArrowMargin = 7, kSwatchSize = 16;
} // namespace

// ---- Colour button --------------------------------------------------------------

CZEColorButton::CZEColorButton(int swatchStyle, gdi::COLORREF outer)
    : CZESegBGButton(outer, true), m_nSwatchStyle(swatchStyle)
{
    m_nStyle |= ZE_BTN_STYLE_FRAMED;
    SetFaceColors(0x353535, 0x444444, 0x444444, 0x2D2D2D, false);
    SetBackImage(3333);
    SetFrameImages(3336, 3334, 3340);
    m_clrFrame = 0x444444;
    auto arrow = std::make_unique<CZECtrlDrapOper>();
    arrow->m_nRightMargin = S(kArrowMargin);
    m_pExtraPainter = std::move(arrow);
    if (swatchStyle >= 1 && swatchStyle <= 4)
        m_pIcon = ZE_LoadPngResource(ZE_COLOR_STYLE_ICON_FIRST + swatchStyle - 1);
}

CZEColorButton::~CZEColorButton()
{
    if (m_pPopup && m_pPopup->GetSafeHwnd())
        m_pPopup->DestroyWindow();
    m_pPopup.reset();
}

void CZEColorButton::SetColor(gdi::COLORREF color)
{
    // The owners show their values again on every refresh: the same colour
    // leaves the face as it is.
    if (color == m_nColor)
        return;
    m_nColor = color;
    if (GetSafeHwnd())
        Invalidate(ui::FALSE);
}

void CZEColorButton::TogglePopup()
{
    if (m_pPopup) {
        ClosePopup();
        return;
    }
    auto popup = std::make_unique<CZEColorPaletteDlg>(m_nColor, m_nSwatchStyle, m_nOpacity, this);
    if (!popup->Create(ZE_COLOR_PALETTE_TEMPLATE, this))
        return; // the object goes with popup
    popup->ShowWindow(ui::SW_SHOW);
    popup->SetFocus();
    // The pointer is handed over last. Until then WindowProc sees no pop-up and passes the two
    // pop-up codes to the base class, and a pop-up whose Create failed leaves nothing behind to
    // close.
    m_pPopup = std::move(popup);
    SetSelect(true, true); // drawn pushed while the pop-up is open
}

void CZEColorButton::ClosePopup()
{
    if (!m_pPopup)
        return;
    // The colour is read before the window is destroyed, and on every close, so a colour selected
    // in the pop-up is kept even without a choice notification. This path leaves m_nOpacity alone.
    m_nColor = m_pPopup->GetSelectedColor();
    // Emptying m_pPopup before DestroyWindow makes a nested ClosePopup, for instance from a
    // message sent during destruction, return at once instead of destroying the window twice.
    std::unique_ptr<CZEColorPaletteDlg> popup = std::move(m_pPopup);
    if (popup->GetSafeHwnd())
        popup->DestroyWindow();
    popup.reset();
    m_bArrowPress = 0;
    if (GetSafeHwnd()) {
        if (ui::GetCapture() == GetSafeHwnd())
            ui::ReleaseCapture(); // clears the kit's pushed, held and hot states
        SetSelect(false, false);
        Invalidate(ui::FALSE);
    }
}

ui::LRESULT CZEColorButton::OnPopupNotify(int code, ui::LPARAM value)
{
    if (code == ZE_NOTIFY_POPUP_CHOICE) {
        m_bArrowPress = 0;
        // The flag has to be set before the WM_COMMAND below: SendMessage returns after the parent
        // has handled it, and the row reads the flag in that handler.
        if (value == ZE_PALETTE_MORE_COLORS)
            m_bExtendedChoice = 1;
        if (m_pPopup) {
            m_nColor = m_pPopup->GetSelectedColor();
            m_nOpacity = m_pPopup->GetOpacity();
        }
        Invalidate(ui::FALSE);
        // The cast to 16 bits leaves the high word, the notification code, at zero, which is the
        // code the row's WM_COMMAND case tests for.
        if (const ui::HWND parent = ui::GetParent(GetSafeHwnd()))
            ui::SendMessage(parent, ui::WM_COMMAND, ui::WPARAM(uint16_t(ui::GetDlgCtrlID(GetSafeHwnd()))),
                            reinterpret_cast<ui::LPARAM>(GetSafeHwnd()));
    } else if (code == ZE_NOTIFY_POPUP_CLOSE) {
        ClosePopup();
    }
    return 1;
}

// Centres a 16-unit square, or for styles 1 to 4 a bar 4 high below the icon. At 100 % in contents
// of 0,0 to 50,30 the plain swatch is 17,7 to 33,23; the bar is 17,22 to 33,26, since the icon
// takes rows 4 to 19 and a gap of 2 follows.
ui::RECT CZEColorButton::SwatchRect(const ui::RECT& r) const
{
    const int side = S(kSwatchSize);
    const int left = r.left + (r.right - r.left - side) / 2;
    if (m_nSwatchStyle >= 1 && m_nSwatchStyle <= 4) {
        const int top = r.top + S(4) + side + S(2);
        return ui::RECT{left, top, left + side, top + S(4)};
    }
    const int top = r.top + (r.bottom - r.top - side) / 2;
    return ui::RECT{left, top, left + side, top + side};
}

void CZEColorButton::OnDrawContents(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::ButtonPaint& state)
{
    ui::RECT inner = rect;
    inner.left += S(kArrowMargin);
    const ui::RECT swatch = SwatchRect(inner);
    const bool styled = m_nSwatchStyle >= 1 && m_nSwatchStyle <= 4;
    if (styled && m_pIcon)
        dc->DrawImage(
            ui::RECT{swatch.left, inner.top + S(4), swatch.left + S(kSwatchSize), inner.top + S(4) + S(kSwatchSize)},
            *m_pIcon);
    if (styled)
        dc->FillSolidRect(ui::RECT{swatch.left - 1, swatch.top - 1, swatch.right + 1, swatch.bottom + 1}, 0x000000);
    dc->FillSolidRect(swatch, m_nColor & 0xFFFFFF);
    if (state.disabled) {
        QPainter painter;
        if (dc->BeginPainter(painter))
            painter.fillRect(QRect(swatch.left, swatch.top, swatch.right - swatch.left, swatch.bottom - swatch.top),
                             QColor(0x11, 0x11, 0x11, ZE_DISABLED_VEIL_ALPHA));
    }
}

ui::LRESULT CZEColorButton::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    if (message == ui::ZE_CTRL_NOTIFY && m_pPopup && (wParam == ZE_NOTIFY_POPUP_CHOICE || wParam == ZE_NOTIFY_POPUP_CLOSE))
        return OnPopupNotify(int(wParam), lParam);
    if (message == ui::WM_LBUTTONUP) {
        ui::RECT client;
        GetClientRect(&client);
        const int x = ui::GET_X_LPARAM(lParam), y = ui::GET_Y_LPARAM(lParam);
        // The arrow zone is the right-hand 30 pixels at 100 %: in a button 59 wide, x from 29 on
        // counts. The flag is set on every release, even one that opens nothing, and goes back to
        // 0 on a choice or on closing.
        m_bArrowPress = x >= client.right - (2 * S(kArrowMargin) + S(kSwatchSize)) ? 1 : 0;
        // IsPushed must be read before the capture is released, because the release clears the
        // pushed state. A release outside the client area is no click and goes to the base class.
        const bool click = IsPushed() && x >= 0 && y >= 0 && x < client.right && y < client.bottom;
        if (click) {
            // The button opens its pop-up instead of clicking: the kit's
            // pressed state goes with the capture, so no BN_CLICKED follows.
            if (ui::GetCapture() == GetSafeHwnd())
                ui::ReleaseCapture();
            TogglePopup();
            return 0;
        }
    }
    return CZESegBGButton::WindowProc(message, wParam, lParam);
}

// ---- Labelled colour row ------------------------------------------------------------

CZEColorCtrlWnd::CZEColorCtrlWnd() : m_button(0, 0x1C1C1C) {}

ui::BOOL CZEColorCtrlWnd::Create(ui::Wnd* parent, const ui::RECT& rect, ui::UINT id, uint32_t style)
{
    if (!ZE_CreateZEWnd(this, style | ui::WS_CHILD, &rect, parent, id))
        return ui::FALSE;
    if (!m_button.GetSafeHwnd())
        CreateChildren();
    Layout();
    return ui::TRUE;
}

void CZEColorCtrlWnd::CreateChildren()
{
    const ui::RECT empty{0, 0, 0, 0};
    m_label.Create(u"Color", ui::WS_VISIBLE | ui::SS_CENTERIMAGE, empty, this, ZE_COLOR_ROW_LABEL_ID);
    m_label.m_clrText = 0xAAAAAA;
    m_button.Create(u"", ui::WS_VISIBLE, empty, this, ZE_COLOR_ROW_BUTTON_ID);
    ApplySettings();
}

// Copies m_clrBack into both children, so this has to run again after a change of that field; the
// copies do not follow it by themselves.
void CZEColorCtrlWnd::ApplySettings()
{
    m_button.m_clrOuter = m_clrBack;
    m_label.m_clrBackground = m_clrBack;
    SetLabelText(6011);
}

void CZEColorCtrlWnd::SetLabelText(int textId)
{
    const CVXWString text = ZE_LoadString(textId);
    if (m_label.GetSafeHwnd())
        m_label.SetWindowText(text.GetString() ? text.GetString() : u"");
}

void CZEColorCtrlWnd::EnableControl(bool enable)
{
    if (enable == m_bEnabled)
        return;
    m_bEnabled = enable;
    m_label.m_clrText = enable ? 0xAAAAAA : 0x444444;
    if (m_label.GetSafeHwnd())
        m_label.Invalidate(ui::TRUE);
    if (m_button.GetSafeHwnd())
        m_button.EnableWindow(enable ? ui::TRUE : ui::FALSE);
    if (GetSafeHwnd())
        EnableWindow(enable ? ui::TRUE : ui::FALSE);
}

void CZEColorCtrlWnd::SetRedrawAll(bool redraw)
{
    for (ui::Wnd* w : {static_cast<ui::Wnd*>(this), static_cast<ui::Wnd*>(&m_label), static_cast<ui::Wnd*>(&m_button)})
        if (w->GetSafeHwnd())
            w->SendMessage(ui::WM_SETREDRAW, redraw ? 1 : 0, 0);
    if (redraw && GetSafeHwnd())
        RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_UPDATENOW | ui::RDW_ALLCHILDREN | ui::RDW_ERASE);
}

void CZEColorCtrlWnd::Layout()
{
    if (!GetSafeHwnd() || !m_button.GetSafeHwnd())
        return;
    ui::RECT client;
    GetClientRect(&client);
    if (client.right == 0 || client.bottom == 0)
        return;
    // At 100 % a row 200 wide puts the button at 141 to 200 and the label at 0 to 141. In a row
    // narrower than 59 the label's width stops at 0.
    const int w = ZE_ScaleInt(59), h = ZE_ScaleInt(30);
    m_button.MoveWindow(client.right - w, 0, w, h, ui::TRUE);
    m_label.MoveWindow(0, 0, std::max(0, int(client.right) - w), h, ui::TRUE);
}

void CZEColorCtrlWnd::OnButtonCommand()
{
    // The dialog runs before the notification, so the parent, told once and without a value, can
    // read the outcome from m_button.
    if (m_button.m_bExtendedChoice) {
        ZE_PickColorExt(&m_button, this);
        m_button.m_bExtendedChoice = 0; // asked once, answered once
    }
    ZE_NotifyParent(this, ZE_NOTIFY_VALUE_CHANGED, ZE_NOTIFY_KIND_VALUE, 0, nullptr);
}

ui::LRESULT CZEColorCtrlWnd::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_CREATE: {
        const ui::LRESULT result = CZEWnd::WindowProc(message, wParam, lParam);
        if (result != -1 && !m_button.GetSafeHwnd())
            CreateChildren();
        return result;
    }
    case ui::WM_ERASEBKGND:
        return 1;
    case ui::WM_PAINT: {
        ui::PAINTSTRUCT ps;
        if (gdi::Dc* dc = ui::BeginPaint(GetSafeHwnd(), &ps)) {
            ui::RECT client;
            GetClientRect(&client);
            dc->FillSolidRect(client, m_clrBack);
        }
        ui::EndPaint(GetSafeHwnd(), &ps);
        return 0;
    }
    case ui::WM_SIZE:
        Layout();
        break;
    case ui::WM_COMMAND:
        if (ui::LOWORD(wParam) == ZE_COLOR_ROW_BUTTON_ID && ui::HIWORD(wParam) == 0) {
            OnButtonCommand();
            return 0;
        }
        break;
    default:
        break;
    }
    return CZEWnd::WindowProc(message, wParam, lParam);
}
