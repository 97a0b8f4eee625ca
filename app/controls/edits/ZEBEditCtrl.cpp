/*
 * Lays out, paints and hit-tests a text edit whose border and in-line buttons lie in the
 * non-client area. WM_NCCALCSIZE cuts the border and a button strip out of the window, PaintFrame
 * fills them and records where each button landed, and HitTestButton reads those rectangles back.
 * Mouse messages turn the hits into two shared indices, m_nHovered and m_nPressed, from which
 * ButtonImage picks a picture. Capture is taken when the pointer enters a button, so the press and
 * release arrive as client messages; a release over the pressed button posts the click.
 */
#include "ZEBEditCtrl.h"

#include <algorithm>

#include <QPainter>

#include "ZEImageHelpers.h"
#include "ZEMemDC.h"
#include "ZEScale.h"
#include "ZEUIFont.h"
#include "ui/Input.h"
#include "ui/Window.h"

namespace {

// Pictures by kind: disabled, pressed, hovered, normal.
struct ButtonImages {
    int disabled, pressed, hovered, normal;
};
constexpr ButtonImages kResetImages{3027, 3030, 3028, 3029};
constexpr ButtonImages kFolderImages{3414, 3417, 3415, 3416};

} // namespace

CZEBEditCtrl::CZEBEditCtrl(gdi::COLORREF outer, uint8_t buttonFlags)
    : CZECtrlBG(outer), m_nButtonFlags(buttonFlags), m_nBorder(ZE_ScaleInt(2))
{
    // Margins are measured from the window's edge, so the border that WM_NCCALCSIZE removes is
    // subtracted: 10 - 2 = 8 before scaling. With buttons the right margin stays whole, because
    // there it is the gap between the text and the strip.
    m_nLeftMargin = ZE_ScaleInt(10) - m_nBorder;
    m_nTopMargin = ZE_ScaleInt(8) - m_nBorder;
    m_nRightMargin = buttonFlags ? ZE_ScaleInt(10) : ZE_ScaleInt(10) - m_nBorder;
    m_nBottomMargin = ZE_ScaleInt(8) - m_nBorder;
    // The brush is made once, from the colour m_clrBack has here. Code that changes m_clrBack
    // later must replace the brush too, since the colour reply uses both.
    m_pBackBrush = gdi::CreateSolidBrush(m_clrBack);
    CreateInlineButtons();
}

CZEBEditCtrl::~CZEBEditCtrl()
{
    // The window goes first, while this class's WindowProc can still answer its messages and the
    // brush it hands out still exists.
    DestroyWindow();
    gdi::DeleteObject(m_pBackBrush);
}

void CZEBEditCtrl::CreateInlineButtons()
{
    if (m_nButtonFlags & ZE_EDIT_BTN_RESET)
        m_buttons.push_back(CZEEditInBtn{{}, ZE_EDIT_KIND_RESET});
    if (m_nButtonFlags & ZE_EDIT_BTN_FOLDER)
        m_buttons.push_back(CZEEditInBtn{{}, ZE_EDIT_KIND_FOLDER});
    const int n = int(m_buttons.size());
    // The strip reaches from the leftmost button to the border, which WM_NCCALCSIZE takes off
    // separately. Unscaled, one button gives 12 + 16 - 2 = 26 and two give 12 + 32 - 2 + 17 = 59.
    // DrawInlineButtons uses the same 12, 16 and 17, so change them together.
    if (n > 0)
        m_nStripWidth = ZE_ScaleInt(12) + n * ZE_ScaleInt(16) - m_nBorder + (n >= 2 ? (n - 1) * ZE_ScaleInt(17) : 0);
}

void CZEBEditCtrl::ApplyMargins()
{
    ui::RECT client;
    GetClientRect(&client);
    const ui::RECT r{client.left + m_nLeftMargin, client.top + m_nTopMargin, client.right - m_nRightMargin,
                     client.bottom - m_nBottomMargin};
    SetRect(&r);
}

// The arguments are not stored: the next WM_SIZE with a non-empty size runs ApplyMargins and
// brings the member margins back.
void CZEBEditCtrl::SetTextMargins(int vertical, int horizontal)
{
    ui::RECT client;
    GetClientRect(&client);
    const int v = std::max(vertical - m_nBorder, 0), h = std::max(horizontal - m_nBorder, 0);
    const int right = m_buttons.empty() ? h : horizontal;
    const ui::RECT r{client.left + h, client.top + v, client.right - right, client.bottom - v};
    SetRect(&r);
}

void CZEBEditCtrl::UpdateTextRect(int horizontal)
{
    ui::RECT client;
    GetClientRect(&client);
    const int h = std::max(horizontal - m_nBorder, 0);
    const int right = m_buttons.empty() ? h : horizontal;
    ui::RECT r{client.left + h, client.top, client.right - right, client.bottom};
    if (auto* font = reinterpret_cast<gdi::HFONT>(SendMessage(ui::WM_GETFONT))) {
        const int line = ZE_GetFontLineHeight(font);
        // A 16 high line in a 30 high client area runs from 7 to 23.
        r.top = client.top + (client.Height() - line) / 2;
        r.bottom = r.top + line;
    }
    SetRect(&r);
}

ui::RECT CZEBEditCtrl::WindowRectLocal() const
{
    ui::RECT w;
    GetWindowRect(&w);
    return ui::RECT{0, 0, w.Width(), w.Height()};
}

// The client area's offset inside the window. Adding it turns client coordinates into the window
// coordinates used for the button rectangles and for painting.
ui::POINT CZEBEditCtrl::ClientOrigin() const
{
    ui::RECT w;
    GetWindowRect(&w);
    ui::POINT origin{0, 0};
    ClientToScreen(&origin);
    return ui::POINT{origin.x - w.left, origin.y - w.top};
}

// Both kinds of point are brought to window coordinates first. A client point may lie right of the
// client area, which is how the strip is reached under capture. The rectangles are those of the
// last DrawInlineButtons, so a button that has not been painted yet has no place to hit.
int CZEBEditCtrl::HitTestButton(ui::POINT pt, bool clientPoint) const
{
    if (m_buttons.empty())
        return -1;
    if (clientPoint) {
        const ui::POINT origin = ClientOrigin();
        pt = ui::POINT{pt.x + origin.x, pt.y + origin.y};
    } else {
        ui::RECT w;
        GetWindowRect(&w);
        pt = ui::POINT{pt.x - w.left, pt.y - w.top};
    }
    for (size_t i = 0; i < m_buttons.size(); ++i)
        if (m_buttons[i].rect.Contains(pt))
            return int(i);
    return -1;
}

int CZEBEditCtrl::ButtonImage(int index) const
{
    if (index < 0 || index >= int(m_buttons.size()))
        return 0;
    const int kind = m_buttons[size_t(index)].nKind;
    if (kind != ZE_EDIT_KIND_RESET && kind != ZE_EDIT_KIND_FOLDER)
        return 0;
    const ButtonImages& images = kind == ZE_EDIT_KIND_RESET ? kResetImages : kFolderImages;
    if (!ui::IsWindowEnabled(m_hWnd))
        return images.disabled;
    // Pressed outranks hovered, so a held button keeps its pressed picture when the pointer slides
    // off it.
    if (index == m_nPressed)
        return images.pressed;
    if (index == m_nHovered)
        return images.hovered;
    return images.normal;
}

void CZEBEditCtrl::DrawInlineButtons(gdi::Dc* dc, const ui::RECT& window)
{
    const int b = ZE_ScaleInt(16), g = ZE_ScaleInt(17);
    const int y = (window.Height() - b) / 2;
    // Buttons run from right to left, so index 0 is the rightmost. In a window 200 wide, unscaled,
    // the first starts at 200 - 12 - 16 = 172 and the second at 172 - 33 = 139.
    int x = window.right - ZE_ScaleInt(12) - b;
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        const int image = ButtonImage(int(i));
        if (!image)
            continue; // a button of another kind
        m_buttons[i].rect = ui::RECT{x, y, x + b, y + b};
        if (ZEImagePtr picture = ZE_LoadScaledPngResource(image); picture && !picture->isNull())
            dc->DrawImage(ui::RECT{x, y, x + picture->width(), y + picture->height()}, *picture);
        x -= g + b;
    }
}

void CZEBEditCtrl::PaintFrame()
{
    gdi::Dc* dc = ui::GetWindowDC(m_hWnd);
    if (!dc)
        return;
    const ui::RECT window = WindowRectLocal();
    const ui::POINT origin = ClientOrigin();
    ui::RECT client;
    GetClientRect(&client);
    ui::RECT c{origin.x, origin.y, origin.x + client.Width(), origin.y + client.Height()};
    if (!m_buttons.empty())
        c.right = window.right - m_nBorder - m_nStripWidth;
    ui::RECT format;
    GetRect(&format);
    // The excluded area ends at the formatting rectangle, so the right margin beyond the text is
    // painted here along with the frame.
    c.right = std::min(c.right, format.right + origin.x);
    // The text area is clipped out, otherwise the background fill would cover what the edit has
    // drawn.
    dc->ExcludeClipRect(c);
    {
        // The enclosing block ends the buffer's life while the window DC is still held and
        // clipped.
        CZEMemDC buffer;
        buffer.Begin(dc, window, true);
        gdi::Dc* target = buffer ? buffer.GetDC() : dc;
        if (m_pBGImage)
            m_pBGImage->PaintRect(target, window, m_clrBack, m_clrOuter);
        else
            target->FillSolidRect(window, m_clrBack);
        const bool framed = (GetExStyle() & ui::WS_EX_CLIENTEDGE) || (GetStyle() & ui::WS_BORDER) ||
                            (m_nOptions & ZE_EDIT_OPT_FRAME);
        if (framed) {
            const bool focused = ui::GetFocus() == m_hWnd;
            // 0xFFFFFFFF means no colour: without a focus colour the normal frame colour serves
            // both states, and without either no frame is drawn.
            const gdi::COLORREF color = focused && m_clrFocusFrame != 0xFFFFFFFFu ? m_clrFocusFrame : m_clrFrame;
            if (color != 0xFFFFFFFFu && color != m_clrBack) {
                if (m_pBGImage && m_pFrameImg) {
                    m_pFrameImg->PaintRect(target, window, color, 0xFFFFFFFFu);
                } else {
                    gdi::Brush line(color);
                    target->FrameRect(window, &line);
                }
            }
        }
        target->SelectClipRgn(nullptr);
        DrawInlineButtons(target, window);
    }
    dc->SelectClipRgn(nullptr);
    ui::ReleaseDC(m_hWnd, dc);
}

void CZEBEditCtrl::RedrawFrame() { ui::RedrawWindow(m_hWnd, nullptr, ui::RDW_INVALIDATE | ui::RDW_FRAME); }

// Entering a button takes the capture; without it, nothing would tell the edit that the pointer
// had left the window. A press in progress, or a client move with the left button down, keeps the
// capture.
void CZEBEditCtrl::UpdateHover(ui::POINT pt, bool clientPoint, bool leftDown)
{
    if (!ui::IsWindowEnabled(m_hWnd))
        return;
    const int before = m_nHovered;
    m_nHovered = HitTestButton(pt, clientPoint);
    const bool captured = ui::GetCapture() == m_hWnd;
    if (m_nHovered < 0) {
        if (captured && m_nPressed < 0 && ui::GetFocus() != m_hWnd && !(clientPoint && leftDown))
            ui::ReleaseCapture();
    } else if (!captured) {
        ui::SetCapture(m_hWnd); // the clicks on the button arrive as client messages
    }
    if (m_nHovered != before)
        RedrawFrame();
}

ui::LRESULT CZEBEditCtrl::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    using namespace ui;
    const POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (message) {
    case kit::EM_UNDO:
        return 0;
    case WM_NCCALCSIZE:
        // For either value of wParam, lParam points at the proposed window rectangle first. A 200
        // x 32 window at the origin with one button, unscaled, gets the client area (2, 2)-(172,
        // 30). The maxima keep a tiny window from getting a negative size.
        if (auto* rect = reinterpret_cast<RECT*>(lParam)) {
            rect->left += m_nBorder;
            rect->top += m_nBorder;
            rect->right = std::max(rect->left, rect->right - m_nBorder - m_nStripWidth);
            rect->bottom = std::max(rect->top, rect->bottom - m_nBorder);
        }
        return 0;
    case WM_NCPAINT:
        PaintFrame();
        return 0;
    case WM_NCHITTEST:
        // HTBORDER makes moves over a button arrive as WM_NCMOUSEMOVE, which starts the hover and
        // the capture. The point is in screen coordinates here.
        if (HitTestButton(pt, false) >= 0)
            return HTBORDER;
        break;
    case WM_NCMOUSEMOVE:
        UpdateHover(pt, false, false);
        break;
    case WM_MOUSEMOVE:
        if (!IsWindowEnabled(m_hWnd))
            break;
        if (m_nPressed >= 0) {
            const int before = m_nHovered;
            // While one button is held, only that button can be hovered, and the base never sees
            // the moves, so no text is selected.
            m_nHovered = HitTestButton(pt, true) == m_nPressed ? m_nPressed : -1;
            if (m_nHovered != before)
                RedrawFrame();
            return 0;
        }
        UpdateHover(pt, true, wParam & MK_LBUTTON);
        break;
    case WM_LBUTTONDOWN:
        if (!IsWindowEnabled(m_hWnd))
            break;
        if (m_nHovered >= 0) {
            // The button comes from the last hover update, not from this message's point.
            m_nPressed = m_nHovered;
            SetFocus();
            RedrawFrame();
            return 0;
        }
        // The base must not get this click, as it would place the caret and drop the selection.
        // Once the edit has the focus, clicks go to the base as usual.
        if ((m_nOptions & ZE_EDIT_OPT_SELECT_ALL) && !(GetStyle() & kit::ES_READONLY) && GetFocus() != m_hWnd) {
            SetFocus();
            SetSel(0, -1);
            return 0;
        }
        break;
    case WM_LBUTTONUP: {
        if (!IsWindowEnabled(m_hWnd) || m_nPressed < 0)
            break;
        const int at = HitTestButton(pt, true);
        const int pressed = m_nPressed;
        // The index is copied and the state cleared before the capture goes and the frame is
        // redrawn, so both happen with no button active.
        m_nHovered = -1;
        m_nPressed = -1;
        if (GetCapture() == m_hWnd)
            ReleaseCapture();
        RedrawFrame();
        // Only a release over the button that was pressed counts. The message is posted, so the
        // parent handles it after this call, and the edit must still exist then.
        if (at == pressed)
            ui::PostMessage(ui::GetParent(m_hWnd), ZE_EDIT_BUTTON_CLICK, reinterpret_cast<WPARAM>(this),
                            m_buttons[size_t(pressed)].nKind);
        return 0;
    }
    case WM_CANCELMODE: {
        const LRESULT result = Edit::WindowProc(message, wParam, lParam);
        // A cancelled press is dropped without posting a click.
        if (m_nHovered >= 0 || m_nPressed >= 0) {
            if (GetCapture() == m_hWnd)
                ReleaseCapture();
            m_nHovered = m_nPressed = -1;
            RedrawFrame();
        }
        return result;
    }
    // Swallowing the right button's release keeps default processing from turning it into
    // WM_CONTEXTMENU.
    case WM_RBUTTONUP:
    case WM_NCLBUTTONDBLCLK:
        return 0;
    case WM_SIZE:
        if (LOWORD(lParam) && HIWORD(lParam)) {
            // The base handles the new size first, so the margins set afterwards are the ones that
            // stay.
            const LRESULT result = Edit::WindowProc(message, wParam, lParam);
            ApplyMargins();
            return result;
        }
        break;
    case kit::OCM_CTLCOLOREDIT:
    case kit::OCM_CTLCOLORSTATIC: {
        if (!m_pBackBrush)
            return 0;
        auto* dc = reinterpret_cast<gdi::Dc*>(wParam);
        const bool disabled = !IsWindowEnabled(m_hWnd);
        dc->SetBkColor(m_clrBack);
        // Disabled outranks read-only, and read-only outranks the focus colour.
        if ((GetStyle() & kit::ES_READONLY) || disabled)
            dc->SetTextColor(disabled ? m_clrDisabledText : 0x666666);
        else
            dc->SetTextColor(m_clrFocusText != 0xFFFFFFFFu && GetFocus() == m_hWnd ? m_clrFocusText : m_clrText);
        return reinterpret_cast<LRESULT>(m_pBackBrush);
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
        // The parent may destroy the edit (and delete this object) on the
        // focus notification: only a live window is touched afterwards.
        const HWND hwnd = m_hWnd;
        const LRESULT result = Edit::WindowProc(message, wParam, lParam);
        if (IsWindow(hwnd))
            RedrawFrame(); // the frame and text colours follow the focus
        return result;
    }
    default:
        break;
    }
    return Edit::WindowProc(message, wParam, lParam);
}
