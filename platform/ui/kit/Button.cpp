/*
 * Implements the push, check and radio buttons of the kit as a window procedure plus a Button
 * object that draws them. ButtonProc keeps the pointer, check and font state per handle in
 * ButtonStates, so a BUTTON window works without a Button bound to it. Mouse messages change that
 * state and ask for a repaint; a release inside the button runs Click, which updates the check and
 * then sends WM_COMMAND to the parent. Painting gathers the state into a ButtonPaint and hands it
 * to OnDraw, which uses the button's pictures or the visual manager. Calls that send messages can
 * destroy the button, so its state is looked up again by handle after them.
 */
#include "Button.h"

#include <algorithm>
#include <map>

#include <QPainter>
#include <QPainterPath>

#include "ui/ClassRegistry.h"
#include "ui/DialogTemplates.h"
#include "ui/Input.h"
#include "ui/MessageLoop.h"
#include "ui/Window.h"
#include "ui/kit/ComboBox.h"
#include "ui/kit/Edit.h"
#include "ui/kit/KitMetrics.h"
#include "ui/kit/ListBox.h"
#include "ui/kit/PopupMenu.h"
#include "ui/kit/Static.h"
#include "ui/kit/VisualManager.h"

namespace ui::kit {

namespace {


// What a button window remembers, from WM_NCCREATE to WM_NCDESTROY. Pressed and over together show
// as pushed; pressed with the pointer dragged off shows as held.
struct ButtonState {
    bool pressed = false;    // the left button went down on it and is still down
    bool over = false;       // the pointer is over it
    // The capture was taken only to learn when the pointer leaves, not for a press; WM_MOUSEMOVE
    // gives it back when that happens.
    bool hoverCapture = false;
    int check = 0;
    gdi::HFONT font = nullptr;
};

std::map<HWND, ButtonState>& ButtonStates()
{
    // Map entries do not move when others are added, so a ButtonState pointer stays good until its
    // own window's entry is erased.
    static std::map<HWND, ButtonState> states;
    return states;
}

ButtonState* ButtonStateOf(HWND hwnd)
{
    auto& states = ButtonStates();
    const auto it = states.find(hwnd);
    return it == states.end() ? nullptr : &it->second;
}

// The type is a number in the masked bits, not a set of flags, so it is compared whole.
uint32_t TypeOf(HWND hwnd) { return uint32_t(GetWindowLong(hwnd, GWL_STYLE)) & BS_TYPEMASK; }

bool IsCheckType(uint32_t type)
{
    return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE;
}

bool IsRadioType(uint32_t type) { return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON; }

void RedrawButton(HWND hwnd) { InvalidateRect(hwnd, nullptr, TRUE); }

// The auto radio buttons of hwnd's group (WS_GROUP starts a group), in
// creation order.
std::vector<HWND> RadioGroup(HWND hwnd)
{
    std::vector<HWND> siblings;
    const HWND parent = GetParent(hwnd);
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        siblings.insert(siblings.begin(), child); // topmost first: reverse to creation order
    std::vector<HWND> group;
    for (HWND sibling : siblings) {
        // A WS_GROUP sibling closes the group collected so far. With A and C carrying the style in
        // A B C D, asking for B collects A and B and stops at C; asking for D drops A and B at C
        // and ends with C and D.
        if (GetWindowLong(sibling, GWL_STYLE) & WS_GROUP) {
            if (std::find(group.begin(), group.end(), hwnd) != group.end())
                break;
            group.clear();
        }
        group.push_back(sibling);
    }
    // Filtered only now, so that a control of another type carrying WS_GROUP still separates the
    // groups.
    std::erase_if(group, [](HWND h) { return TypeOf(h) != BS_AUTORADIOBUTTON; });
    return group;
}

// Only the auto types change their own check; for the others that is left to whoever receives the
// command. The check is updated before WM_COMMAND goes out, so a handler that asks for it gets the
// new value.
void Click(HWND hwnd)
{
    ButtonState* state = ButtonStateOf(hwnd);
    if (!state)
        return;
    const uint32_t type = TypeOf(hwnd);
    if (type == BS_AUTOCHECKBOX) {
        state->check = state->check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
        RedrawButton(hwnd);
    } else if (type == BS_AUTO3STATE) {
        // Steps 0, 1, 2 and back to 0.
        state->check = (state->check + 1) % 3;
        RedrawButton(hwnd);
    } else if (type == BS_AUTORADIOBUTTON) {
        // Goes through BM_SETCHECK so that each button stores its own check and repaints only if
        // it changed.
        for (HWND other : RadioGroup(hwnd))
            SendMessage(other, BM_SETCHECK, other == hwnd ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    const HWND parent = GetParent(hwnd);
    if (parent)
        SendMessage(parent, WM_COMMAND, WPARAM(uint16_t(GetDlgCtrlID(hwnd))) | (BN_CLICKED << 16),
                    reinterpret_cast<LPARAM>(hwnd));
}

// Drops the pointer state (hot, pressed) and a capture the button holds.
void Unhover(HWND hwnd)
{
    ButtonState* state = ButtonStateOf(hwnd);
    if (!state)
        return;
    // Taken before the flags are cleared, so a button that was already plain is not repainted.
    const bool changed = state->over || state->pressed;
    state->over = state->pressed = false;
    state->hoverCapture = false;
    if (GetCapture() == hwnd)
        ReleaseCapture();
    // Releasing the capture can run handlers that destroy the button, hence the second lookup.
    if (changed && (state = ButtonStateOf(hwnd)))
        RedrawButton(hwnd);
}

// After its command a clicked button is still hot under the pointer, but
// holds no capture that would tell it when the pointer leaves. It takes the
// hover capture again while it is the one to watch the pointer; when the
// command opened a menu, took the capture or hid the button, it turns back.
void FollowPointerAfterClick(HWND hwnd)
{
    // The command that ran just before may have destroyed the button, in which case there is no
    // state left.
    ButtonState* state = ButtonStateOf(hwnd);
    if (!state || state->pressed || !state->over)
        return;
    if (!IsWindowVisible(hwnd) || GetCapture() || PopupMenu::GetActive()) {
        Unhover(hwnd);
        return;
    }
    state->hoverCapture = true;
    SetCapture(hwnd);
}

bool Inside(HWND hwnd, LPARAM lParam)
{
    RECT client;
    GetClientRect(hwnd, &client);
    // The coordinates are signed: under capture a pointer left of the button gives a negative x,
    // such as -3, and counts as outside.
    return client.Contains(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
}

void PaintButton(HWND hwnd)
{
    PAINTSTRUCT ps;
    gdi::Dc* dc = BeginPaint(hwnd, &ps);
    if (!dc)
        return;
    RECT client;
    GetClientRect(hwnd, &client);
    // Unbound windows paint with the kit's defaults.
    static Button plain;
    // Null for a window without an object and also for one bound to some other kind of Wnd; both
    // are drawn by the plain button.
    auto* button = dynamic_cast<Button*>(Wnd::FromHandle(hwnd));
    if (!button)
        button = &plain;
    ButtonPaint state;
    // The plain button has no window of its own, so GetPaintState would ask about a null handle;
    // the state is read from hwnd instead.
    if (button == &plain) {
        const ButtonState* s = ButtonStateOf(hwnd);
        state.hwnd = hwnd;
        state.style = uint32_t(GetWindowLong(hwnd, GWL_STYLE));
        state.pushed = s && s->pressed && s->over;
        state.held = s && s->pressed && !s->over;
        state.hot = s && s->over;
        state.captured = GetCapture() == hwnd;
        state.disabled = !IsWindowEnabled(hwnd);
        state.focus = GetFocus() == hwnd;
        state.check = s ? s->check : 0;
        state.text = GetWindowText(hwnd);
        state.font = s ? s->font : nullptr;
    } else {
        state = button->GetPaintState();
    }
    button->OnDraw(dc, client, state);
    EndPaint(hwnd, &ps);
}

LRESULT ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Null before WM_NCCREATE has made the entry and after WM_NCDESTROY has erased it, so the
    // cases below check it.
    ButtonState* state = ButtonStateOf(hwnd);
    switch (message) {
    case WM_NCCREATE:
        ButtonStates()[hwnd] = ButtonState();
        break;
    case WM_NCDESTROY:
        ButtonStates().erase(hwnd);
        break;
    case WM_ERASEBKGND:
        return 1; // the paint covers everything
    case WM_PAINT:
        PaintButton(hwnd);
        return 0;
    case WM_SETFONT:
        if (state)
            state->font = reinterpret_cast<gdi::HFONT>(wParam);
        if (lParam)
            RedrawButton(hwnd);
        return 0;
    case WM_GETFONT:
        return state ? reinterpret_cast<LRESULT>(state->font) : 0;
    case WM_SETTEXT: {
        // The default handling comes first, so that the repaint asked for afterwards shows the new
        // text.
        const LRESULT result = DefWindowProc(hwnd, message, wParam, lParam);
        RedrawButton(hwnd);
        return result;
    }
    case WM_ENABLE:
        RedrawButton(hwnd);
        return 0;
    case WM_LBUTTONDOWN:
    // The second press of a fast pair arrives as a double click; handled as a press, it gives its
    // own click on release.
    case WM_LBUTTONDBLCLK:
        if (!state)
            return 0;
        state->pressed = true;
        state->over = true;
        // From here the capture belongs to the press and is kept until the button is released,
        // wherever the pointer goes.
        state->hoverCapture = false;
        SetCapture(hwnd);
        RedrawButton(hwnd);
        return 0;
    case WM_MOUSEMOVE: {
        if (!state)
            return 0;
        const bool inside = Inside(hwnd, lParam);
        if (state->pressed) {
            // Dragging off and back switches between held and pushed; the capture stays, so the
            // release still arrives here.
            if (inside != state->over) {
                state->over = inside;
                RedrawButton(hwnd);
            }
            return 0;
        }
        if (inside && !state->over) {
            state->over = true;
            // A capture held by another window is not taken away; the button then turns hot
            // without one.
            if (!GetCapture()) {
                state->hoverCapture = true;
                SetCapture(hwnd);
            }
            RedrawButton(hwnd);
        } else if (!inside && state->over) {
            state->over = false;
            if (state->hoverCapture && GetCapture() == hwnd) {
                state->hoverCapture = false;
                ReleaseCapture();
            }
            RedrawButton(hwnd);
        }
        return 0;
    }
    case WM_LBUTTONUP: {
        if (!state || !state->pressed)
            return 0;
        const bool inside = Inside(hwnd, lParam);
        // Cleared before the capture is released, so handlers that run during the release find the
        // press over.
        state->pressed = false;
        state->over = inside;
        if (GetCapture() == hwnd)
            ReleaseCapture();
        // WM_CAPTURECHANGED, if the release sent it, has cleared over. It is set again so that a
        // button still under the pointer stays hot, and looked up again in case the button is
        // gone.
        if ((state = ButtonStateOf(hwnd)))
            state->over = inside;
        RedrawButton(hwnd);
        if (inside) {
            // The parent's command may destroy the button, so state must not be used after this
            // call.
            Click(hwnd);
            FollowPointerAfterClick(hwnd);
        }
        return 0;
    }
    case WM_SHOWWINDOW:
        // A hidden button is under no pointer: it comes back plain.
        if (!wParam)
            Unhover(hwnd);
        return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_CANCELMODE:
        Unhover(hwnd);
        return 0;
    case WM_CAPTURECHANGED:
        // lParam names the window that gains the capture. A hovered button that is pressed
        // captures again for itself, and that must not wipe out the press.
        if (state && reinterpret_cast<HWND>(lParam) != hwnd) {
            state->pressed = false;
            state->over = false;
            state->hoverCapture = false;
            RedrawButton(hwnd);
        }
        return 0;
    case BM_GETCHECK:
        return state ? state->check : 0;
    case BM_SETCHECK:
        if (state && state->check != int(wParam)) {
            state->check = int(wParam);
            RedrawButton(hwnd);
        }
        return 0;
    case BM_GETSTATE:
        // One value carries the check in its low bits with the pushed and focus flags added; a
        // press dragged off the button does not count as pushed.
        return state ? (state->check | (state->pressed && state->over ? BST_PUSHED : 0) |
                        (GetFocus() == hwnd ? BST_FOCUS : 0))
                     : 0;
    case BM_SETSTATE:
        if (state) {
            // Both flags are set because pushed needs both; no command is sent.
            state->pressed = wParam != 0;
            state->over = wParam != 0;
            RedrawButton(hwnd);
        }
        return 0;
    case BM_CLICK:
        // Acts like a finished click without passing through the pressed look; a disabled button
        // ignores it.
        if (IsWindowEnabled(hwnd))
            Click(hwnd);
        return 0;
    default:
        break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

} // namespace

void EnsureKitControls()
{
    // The static's initialiser runs once, so every later call costs only a check.
    static const bool done = [] {
        SetStockClassProc(u"BUTTON", &ButtonProc);
        SetStockClassProc(u"STATIC", &StaticProc);
        EnsureEditClass();
        EnsureListBoxClass();
        EnsureComboBoxClass();
        return true;
    }();
    (void)done;
}

// Puts the kit's procedures in place before this object can create its window.
Button::Button() { EnsureKitControls(); }

BOOL Button::Create(const char16_t* text, uint32_t style, const RECT& rect, Wnd* parent, UINT id)
{
    return CreateEx(0, u"BUTTON", text, style | WS_CHILD, rect.left, rect.top, rect.Width(), rect.Height(),
                    parent ? parent->GetSafeHwnd() : nullptr, id);
}

bool Button::IsPushed() const
{
    const ButtonState* s = ButtonStateOf(m_hWnd);
    return s && s->pressed && s->over;
}

bool Button::IsHeld() const
{
    const ButtonState* s = ButtonStateOf(m_hWnd);
    return s && s->pressed && !s->over;
}

bool Button::IsHighlighted() const
{
    const ButtonState* s = ButtonStateOf(m_hWnd);
    return s && s->over;
}

bool Button::IsCaptured() const { return m_hWnd && GetCapture() == m_hWnd; }

int Button::GetCheck() const { return int(ui::SendMessage(m_hWnd, BM_GETCHECK, 0, 0)); }

void Button::SetCheck(int check) { ui::SendMessage(m_hWnd, BM_SETCHECK, WPARAM(check), 0); }

bool Button::IsCheckBox() const { return IsCheckType(TypeOf(m_hWnd)); }

bool Button::IsRadioButton() const { return IsRadioType(TypeOf(m_hWnd)); }

gdi::HFONT Button::GetFont() const
{
    const ButtonState* s = ButtonStateOf(m_hWnd);
    return s ? s->font : nullptr;
}

void Button::SetTextColors(COLORREF normal, COLORREF active, COLORREF held, COLORREF disabled)
{
    // A colour passed as kKeepColor leaves the present one unchanged.
    for (auto [to, from] : {std::pair{&m_clrText, normal}, std::pair{&m_clrActiveText, active},
                            std::pair{&m_clrHeldText, held}, std::pair{&m_clrDisabledText, disabled}})
        if (from != kKeepColor)
            *to = from;
    if (m_hWnd)
        RedrawButton(m_hWnd);
}

void Button::SetBGImage(gdi::HBITMAP normal, int /*normalFlag*/, gdi::HBITMAP hot, int /*hotFlag*/,
                        gdi::HBITMAP disabled, gdi::HBITMAP pushed)
{
    // The order has to match the kImage constants with which OnFillBackground picks a picture. A
    // null bitmap clears its slot, and the normal picture then stands in.
    const gdi::HBITMAP given[kImageCount] = {normal, hot, disabled, pushed};
    for (int i = 0; i < kImageCount; ++i)
        m_bgImages[i] = given[i] ? given[i]->Picture() : QImage();
    if (m_hWnd)
        RedrawButton(m_hWnd);
}

const QImage& Button::GetBGImage(int state) const
{
    // Static because a reference to it is returned for an index out of range.
    static const QImage none;
    return state >= 0 && state < kImageCount ? m_bgImages[state] : none;
}

void Button::SetSelect(bool select, bool redraw)
{
    if (m_selected == select)
        return;
    m_selected = select;
    // Paints at once; without redraw the new look waits for the next paint.
    if (redraw && m_hWnd)
        RedrawWindow(nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

ButtonPaint Button::GetPaintState() const
{
    ButtonPaint state;
    state.hwnd = m_hWnd;
    state.style = GetStyle();
    state.selected = m_selected;
    // A selected button looks pushed even with no press on it, and is never held, so the two
    // cannot both be true.
    state.pushed = IsPushed() || m_selected;
    state.held = IsHeld() && !m_selected;
    state.hot = IsHighlighted();
    state.captured = IsCaptured();
    state.disabled = !IsWindowEnabled(m_hWnd);
    state.focus = GetFocus() == m_hWnd;
    const ButtonState* s = ButtonStateOf(m_hWnd);
    state.check = s ? s->check : 0;
    state.text = GetWindowText();
    state.font = GetFont();
    return state;
}

COLORREF Button::GetStateTextColor(const ButtonPaint& state) const
{
    // The order decides. A press dragged off the button still has the capture, so held has to be
    // tested before captured or it would get the active colour. Disabled wins over all, even on a
    // selected button.
    if (state.disabled)
        return m_clrDisabledText;
    if (state.held)
        return m_clrHeldText;
    if (state.pushed || state.hot || state.captured)
        return m_clrActiveText;
    return m_clrText;
}

void Button::OnDraw(gdi::Dc* dc, const RECT& rect, const ButtonPaint& state)
{
    const uint32_t type = state.style & BS_TYPEMASK;
    if (IsCheckType(type) || IsRadioType(type)) {
        // The box at the left, as high as a line of text, the text after it.
        dc->FillSolidRect(rect, 0x222222);
        // Capped by the height and centred: a side of 13 in a height of 20 leaves (20 - 13) / 2 =
        // 3 above, so the box runs from 3 to 16.
        const int side = std::min(KitScaled(13), rect.Height());
        const RECT box{rect.left, rect.top + (rect.Height() - side) / 2, rect.left + side,
                       rect.top + (rect.Height() - side) / 2 + side};
        OnDrawCheck(dc, box, state);
        RECT text = rect;
        text.left = box.right + KitScaled(4);
        OnDrawText(dc, text, state);
        return;
    }
    OnFillBackground(dc, rect, state);
    OnDrawText(dc, rect, state);
}

void Button::OnFillBackground(gdi::Dc* dc, const RECT& rect, const ButtonPaint& state)
{
    // Disabled comes before pushed and pushed before hot, so a pressed button under the pointer
    // takes the pushed picture.
    const int image = state.disabled ? kImageDisabled : state.pushed ? kImagePushed : state.hot ? kImageHot : kImageNormal;
    const QImage& picture = !m_bgImages[image].isNull() ? m_bgImages[image] : m_bgImages[kImageNormal];
    if (!picture.isNull()) {
        dc->DrawImage(rect, picture);
        return;
    }
    // The visual manager draws the kit's face (the skin's, once installed).
    COLORREF textColor = m_clrText;
    // The text colour passed here is a local copy; OnDrawText takes its colour from
    // GetStateTextColor.
    VisualManager::Get()->OnDrawPushButton(dc, rect, state, (state.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON,
                                           textColor);
}

void Button::OnDrawText(gdi::Dc* dc, const RECT& rect, const ButtonPaint& state)
{
    if (state.text.empty())
        return;
    const uint32_t type = state.style & BS_TYPEMASK;
    const bool boxed = IsCheckType(type) || IsRadioType(type);
    // The select font applies to any pushed look, whether from a press or from SetSelect.
    gdi::HFONT font = state.pushed && m_selectFont ? m_selectFont : state.font;
    const gdi::HGDIOBJ old = font ? dc->SelectObject(font) : nullptr;
    dc->SetBkMode(gdi::TRANSPARENT);
    dc->SetTextColor(GetStateTextColor(state));
    RECT box = rect;
    dc->DrawText(state.text, &box,
                 (boxed ? gdi::DT_LEFT : gdi::DT_CENTER) | gdi::DT_VCENTER | gdi::DT_SINGLELINE | gdi::DT_END_ELLIPSIS);
    // The context is the caller's, so its previous font is put back.
    if (old)
        dc->SelectObject(old);
}

void Button::OnDrawCheck(gdi::Dc* dc, const RECT& box, const ButtonPaint& state)
{
    const bool highlighted = state.hot && !state.disabled;
    // A radio button is either on or off, while a check box passes the check value itself, since
    // it may have a third state.
    if (IsRadioType(state.style & BS_TYPEMASK))
        VisualManager::Get()->DrawRadioButton(dc, box, highlighted, state.check != 0, !state.disabled, state.pushed);
    else
        VisualManager::Get()->DrawCheckBox(dc, box, highlighted, state.check, !state.disabled, state.pushed);
}

} // namespace ui::kit
