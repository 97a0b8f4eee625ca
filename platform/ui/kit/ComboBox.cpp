/*
 * Runs the "COMBOBOX" window class and the ComboBox object drawn over it. ComboProc keeps one
 * ComboState per window in a map from WM_NCCREATE to WM_NCDESTROY, while the items and the
 * selection live in a separate popup list window that gets the CB_ requests as LB_ messages. Keys,
 * wheel and mouse lead to Open, Step, Choose and Close, which tell the parent through CBN_ codes;
 * the list reports back through the ComboList functions. Painting goes through the bound ComboBox
 * or a shared plain one. Notifications run the parent's code at once and may destroy the combo, so
 * the state must be looked up again by handle after them.
 */
#include "ComboBox.h"

#include <algorithm>
#include <map>

#include <QFontMetrics>
#include <QGuiApplication>

#include "ui/ClassRegistry.h"
#include "ui/Input.h"
#include "ui/kit/KitFont.h"
#include "ui/Screen.h"
#include "ui/Window.h"
#include "ui/kit/Button.h"
#include "ui/kit/Edit.h"
#include "ui/kit/KitMetrics.h"
#include "ui/kit/VisualManager.h"

namespace ui::kit {

namespace {

// Id of the edit child within the combo. ComboProc recognises the edit's notifications by its
// window handle, not by this number.
constexpr int kEditId = 1001;

// State of one combo window. It holds no copy of the items or the current selection: CurSel and
// ItemText ask the list each time, so the two cannot disagree.
struct ComboState {
    HWND hwnd = nullptr;
    uint32_t style = 0;
    // Created in CreateParts and destroyed in WM_DESTROY, which nulls this first; helpers
    // therefore test it before sending to the list.
    HWND list = nullptr;
    // Set for CBS_DROPDOWN only; null means the face itself shows the text and takes the focus.
    HWND edit = nullptr;
    bool dropped = false;
    bool hot = false;
    // True while the combo holds the mouse merely to notice the pointer leaving. It is cleared
    // before each deliberate ReleaseCapture, so WM_CAPTURECHANGED reacts only when the capture is
    // lost to others.
    bool hoverCapture = false;
    gdi::HFONT font = nullptr;
    // Height from the creation call, face and open list together. Later resizes do not change it,
    // so FitFace can shrink the window without losing the room meant for the list.
    int createHeight = 0;
    // Wanted height of the closed window: the item part plus 6 pixels.
    int faceHeight = 0;
    // Least width of the open list; the combo's own width wins when it is larger, so 0 means as
    // wide as the face.
    int droppedWidth = 0;
    int minVisible = 0; // CB_SETMINVISIBLE's rows; 0: the made height rules
    // Selection when the list opened, which Close compares with the current one to decide on
    // CBN_SELCHANGE.
    int selectionAtDrop = -1;
    // Wheel movement not yet turned into a step, kept between messages so that fine-grained wheels
    // add up to whole notches.
    int wheelRest = 0;

    // The low two style bits hold one kind value rather than separate flags, so compare the result
    // with ==.
    uint32_t Kind() const { return style & 3; }
    bool OwnerDraw() const { return style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE); }
};

// std::map leaves an entry at its address while others are added or removed, so a ComboState
// pointer stays good until its own window gets WM_NCDESTROY.
std::map<HWND, ComboState>& ComboStates()
{
    static std::map<HWND, ComboState> states;
    return states;
}

ComboState* ComboStateOf(HWND hwnd)
{
    auto& states = ComboStates();
    const auto it = states.find(hwnd);
    return it == states.end() ? nullptr : &it->second;
}

void RedrawCombo(HWND hwnd) { InvalidateRect(hwnd, nullptr, TRUE); }

// Packs the control id into the low word and the code into the high word: id 1001 (0x3E9) with
// code 1 gives 0x103E9. The cast to 16 bits keeps a negative or large id out of the code half.
// SendMessage returns after the parent has handled it, so the combo may be gone by then.
void NotifyCombo(HWND hwnd, WPARAM code)
{
    if (const HWND parent = GetParent(hwnd))
        SendMessage(parent, WM_COMMAND, WPARAM(uint16_t(GetDlgCtrlID(hwnd))) | (code << 16),
                    reinterpret_cast<LPARAM>(hwnd));
}

int ArrowWidth() { return KitScaled(Screen::GetSystemMetrics(SM_CXVSCROLL)); }

// Client area left of the drop button. In a combo narrower than the button the right edge stops at
// the left one, giving an empty rectangle instead of a negative width.
RECT FaceText(HWND hwnd)
{
    RECT r;
    GetClientRect(hwnd, &r);
    r.right = std::max(r.left, r.right - ArrowWidth());
    return r;
}

// Gives an empty string for no list, a negative index, a failed length query or an empty item, so
// callers need no check of their own.
std::u16string ItemText(const ComboState& s, int index)
{
    if (!s.list || index < 0)
        return {};
    const LRESULT length = SendMessage(s.list, LB_GETTEXTLEN, WPARAM(index), 0);
    if (length <= 0)
        return {};
    // One extra character takes the terminating null that LB_GETTEXT writes; the resize below
    // drops it again.
    std::u16string text(size_t(length) + 1, u'\0');
    SendMessage(s.list, LB_GETTEXT, WPARAM(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(size_t(length));
    return text;
}

int CurSel(const ComboState& s) { return s.list ? int(SendMessage(s.list, LB_GETCURSEL, 0, 0)) : -1; }

// The face (and the edit of an editable combo) shows the selection.
void ShowSelection(ComboState& s)
{
    const std::u16string text = ItemText(s, CurSel(s));
    // Kept aside because setting the edit's text can send change notifications on to the parent,
    // after which s may no longer exist.
    const HWND hwnd = s.hwnd;
    if (s.edit)
        SetWindowText(s.edit, text.c_str());
    if (ComboStateOf(hwnd)) {
        // Goes straight to DefWindowProc to store the combo's own window text. Sent as a normal
        // WM_SETTEXT, it would be redirected to the edit by ComboProc.
        DefWindowProc(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
        RedrawCombo(hwnd);
    }
}

// Fits the edit into the text part with 4 pixels on the left and 2 on the other sides. A text part
// 83 by 24 gives an edit 77 by 20 at (4, 2).
void Layout(ComboState& s)
{
    if (!s.edit)
        return;
    const RECT r = FaceText(s.hwnd);
    MoveWindow(s.edit, r.left + 4, r.top + 2, std::max(0, r.Width() - 6), std::max(0, r.Height() - 4), TRUE);
}

int ListItemHeight(const ComboState& s) { return s.list ? int(SendMessage(s.list, LB_GETITEMHEIGHT, 0, 0)) : 16; }

// Hides the list and reports the end of the drop: CBN_SELENDOK or CBN_SELENDCANCEL, then
// CBN_CLOSEUP, then CBN_SELCHANGE if an accepted choice differs from the selection at the drop.
// Does nothing on a closed combo, so callers may call it freely.
void Close(ComboState& s, bool chosen)
{
    if (!s.dropped)
        return;
    const HWND hwnd = s.hwnd;
    // Cleared before the capture is released, so that ComboListLostCapture or another nested call
    // finds the combo closed and does not send the notifications twice.
    s.dropped = false;
    // Copied now, since a handler of the notifications below may reopen the list and overwrite the
    // field, or destroy the state.
    const int before = s.selectionAtDrop;
    ShowWindow(s.list, SW_HIDE);
    if (GetCapture() == s.list)
        ReleaseCapture();
    RedrawCombo(hwnd);
    NotifyCombo(hwnd, chosen ? CBN_SELENDOK : CBN_SELENDCANCEL);
    if (!IsWindow(hwnd))
        return;
    NotifyCombo(hwnd, CBN_CLOSEUP);
    ComboState* still = ComboStateOf(hwnd);
    if (still && chosen && CurSel(*still) != before)
        NotifyCombo(hwnd, CBN_SELCHANGE);
}

// The open list's height: what the made height leaves below the face, at
// least the rows CB_SETMINVISIBLE asked for (as many as there are), at most
// every row, plus the list's border.
int ListHeight(const ComboState& s, int count, int itemHeight)
{
    // With rows of 18, a made height of 200, a face of 24 and no minimum, wanted is 176. Five
    // items need 90, so the result is 92 with the border; thirty items are cut to 176, giving 178.
    // An empty list still gets one row.
    const int wanted = std::max({itemHeight, s.createHeight - s.faceHeight, std::min(count, s.minVisible) * itemHeight});
    return std::clamp(wanted, itemHeight, std::max(itemHeight, count * itemHeight)) + 2;
}

// Drops the list below the face, or above it when only that side has room, and gives it the mouse.
// A disabled, already open or listless combo is left alone.
void Open(ComboState& s)
{
    if (s.dropped || !s.list || !IsWindowEnabled(s.hwnd))
        return;
    const HWND hwnd = s.hwnd;
    NotifyCombo(hwnd, CBN_DROPDOWN); // the parent may fill the list now
    // The parent may have destroyed the combo or opened it itself while handling CBN_DROPDOWN. The
    // item count is read after this point so that items added there count towards the height.
    ComboState* live = ComboStateOf(hwnd);
    if (!live || live->dropped)
        return;
    ComboState& st = *live;
    const int count = int(SendMessage(st.list, LB_GETCOUNT, 0, 0));
    const int itemHeight = std::max(1, ListItemHeight(st));
    int height = ListHeight(st, count, itemHeight);
    // A bound object may change the height; the result is kept at 1 pixel or more.
    if (const auto* object = dynamic_cast<const ComboBox*>(Wnd::FromHandle(hwnd)))
        height = std::max(1, object->AdjustDroppedHeight(height));
    RECT face;
    GetWindowRect(hwnd, &face);
    const int width = std::max(st.droppedWidth, face.Width());
    int y = face.bottom;
    Monitor monitor;
    // With a work area ending at 1040, a face from 1000 to 1024 and a height of 92, the list would
    // end at 1116, so it moves up to 908. If it fits on neither side it stays below.
    if (Screen::MonitorFromPoint(POINT{face.left, face.bottom}, monitor) && y + height > monitor.work.bottom &&
        face.top - height >= monitor.work.top)
        y = face.top - height; // no room below: above the face
    st.selectionAtDrop = CurSel(st);
    st.dropped = true;
    st.hot = false;
    // The hover capture has to end here because the list takes the mouse next. The flag goes
    // first, so WM_CAPTURECHANGED does not treat it as a loss.
    if (st.hoverCapture && GetCapture() == hwnd) {
        st.hoverCapture = false;
        ReleaseCapture();
    }
    // Shown without activation, so the keyboard focus stays with the combo or its edit and keys
    // still arrive there.
    SetWindowPos(st.list, HWND_TOPMOST, face.left, y, width, height, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    ListSetHot(st.list, st.selectionAtDrop);
    if (st.selectionAtDrop >= 0)
        SendMessage(st.list, LB_SETTOPINDEX, WPARAM(st.selectionAtDrop), 0);
    // With the capture, presses anywhere reach the list first, which lets ComboListPress close it
    // on a press outside.
    SetCapture(st.list);
    RedrawCombo(hwnd);
}

// Takes an item of the open list: the selection is set and shown before Close, so the parent's
// handlers already read the new item and text.
void Choose(ComboState& s, int index)
{
    SendMessage(s.list, LB_SETCURSEL, WPARAM(index), 0);
    if (ComboState* still = ComboStateOf(s.hwnd)) {
        ShowSelection(*still);
        if ((still = ComboStateOf(s.hwnd)))
            Close(*still, true);
    }
}

// Steps the selection of a closed combo (keys and wheel).
void Step(ComboState& s, int delta)
{
    const int count = int(SendMessage(s.list, LB_GETCOUNT, 0, 0));
    if (count == 0)
        return;
    // Without a selection, a step down starts at the first item and a step up at the last.
    int to = CurSel(s) < 0 ? (delta > 0 ? 0 : count - 1) : CurSel(s) + delta;
    // Caption items cannot be selected, so the step goes on in the same direction until it finds
    // an ordinary item or runs off the end.
    while (to >= 0 && to < count && ListIsCaptionItem(s.list, to))
        to += delta > 0 ? 1 : -1;
    // Running off the end is brought back to the last or first item. If that is the current one or
    // a caption nothing changes: with five items, a caption last and item 3 selected, stepping
    // down goes 4, 5, back to 4, and item 3 stays without a notification.
    to = std::clamp(to, 0, count - 1);
    if (to == CurSel(s) || ListIsCaptionItem(s.list, to))
        return;
    SendMessage(s.list, LB_SETCURSEL, WPARAM(to), 0);
    ShowSelection(s);
    NotifyCombo(s.hwnd, CBN_SELCHANGE);
}

// Moves only the highlight of the open list; the selection waits for Choose. Unlike Step it does
// not clamp: a move past either end is dropped.
void MoveHot(ComboState& s, int delta)
{
    const int count = int(SendMessage(s.list, LB_GETCOUNT, 0, 0));
    if (count == 0)
        return;
    int to = ListGetHotItem(s.list) + delta;
    while (to >= 0 && to < count && ListIsCaptionItem(s.list, to))
        to += delta > 0 ? 1 : -1;
    if (to < 0 || to >= count)
        return;
    ListSetHot(s.list, to);
    SendMessage(s.list, LB_SETCARETINDEX, WPARAM(to), 0);
}

// Shared drawer for combo windows with no bound ComboBox. It belongs to no window, so drawing code
// must take the handle from the ComboFace.
ComboBox& PlainCombo()
{
    static ComboBox plain;
    return plain;
}

ComboBox* ObjectOf(HWND hwnd)
{
    auto* combo = dynamic_cast<ComboBox*>(Wnd::FromHandle(hwnd));
    return combo ? combo : nullptr;
}

// Draws the face through the bound object or the plain one, then, for owner-drawn combos, has the
// item part drawn over it. Every way out after a successful BeginPaint must reach EndPaint.
void Paint(ComboState& s)
{
    PAINTSTRUCT ps;
    gdi::Dc* dc = BeginPaint(s.hwnd, &ps);
    if (!dc)
        return;
    const HWND hwnd = s.hwnd;
    RECT client;
    GetClientRect(hwnd, &client);
    ComboBox* object = ObjectOf(hwnd);
    ComboBox& drawer = object ? *object : PlainCombo();
    ComboFace face;
    if (object) {
        face = object->GetFaceState();
    } else {
        // The plain object borrows the handle just long enough for GetFaceState to look up this
        // window, and gives it back so that it never stays attached to a window it does not own.
        PlainCombo().m_hWnd = hwnd;
        face = PlainCombo().GetFaceState();
        PlainCombo().m_hWnd = nullptr;
    }
    if (s.OwnerDraw())
        face.text.clear(); // the owner draws the item part
    drawer.OnDrawFace(dc, client, face);
    if (!ComboStateOf(hwnd)) {
        EndPaint(hwnd, &ps);
        return;
    }
    if (s.OwnerDraw()) {
        DRAWITEMSTRUCT d;
        d.CtlType = ODT_COMBOBOX;
        d.CtlID = UINT(GetDlgCtrlID(hwnd));
        // No selection becomes UINT(-1), with item data 0; DrawItem turns it back into -1 and gets
        // an empty text.
        d.itemID = UINT(face.selection);
        d.itemState = ODS_COMBOBOXEDIT | (face.focus ? ODS_FOCUS : 0) | (face.disabled ? ODS_DISABLED : 0) |
                      (face.hot || face.dropped ? ODS_HOTLIGHT : 0);
        d.hwndItem = hwnd;
        d.hDC = dc;
        d.rcItem = FaceText(hwnd);
        d.itemData = face.selection >= 0 ? uintptr_t(SendMessage(s.list, LB_GETITEMDATA, WPARAM(face.selection), 0)) : 0;
        // The owner may change font, colours and clipping; saving and restoring keeps that out of
        // the rest of the paint.
        const int saved = dc->SaveDC();
        dc->IntersectClipRect(d.rcItem);
        if (const gdi::HFONT font = s.font ? s.font : GetDefaultFont())
            dc->SelectObject(font);
        bool drawn = false;
        if (const HWND parent = GetParent(hwnd))
            drawn = SendMessage(parent, WM_DRAWITEM, WPARAM(d.CtlID), reinterpret_cast<LPARAM>(&d));
        // When the parent answers 0 the request returns to the combo itself, where
        // ComboBox::WindowProc hands it to DrawItem.
        if (!drawn && IsWindow(hwnd))
            SendMessage(hwnd, OCM_DRAWITEM, WPARAM(d.CtlID), reinterpret_cast<LPARAM>(&d));
        dc->RestoreDC(saved);
    }
    EndPaint(hwnd, &ps);
}

// Works out the row height of the list and the height of the face from the font, letting an
// owner-drawn combo's owner change both. A font 16 pixels high gives rows of 18 and a face of 24.
void MeasureFace(ComboState& s)
{
    const QFont font = s.font ? s.font->QtFont() : DefaultQtFont();
    int itemHeight = QFontMetrics(font).height() + 2;
    if (s.style & CBS_OWNERDRAWFIXED || s.style & CBS_OWNERDRAWVARIABLE) {
        MEASUREITEMSTRUCT m;
        m.CtlType = ODT_COMBOBOX;
        m.CtlID = UINT(GetDlgCtrlID(s.hwnd));
        m.itemHeight = UINT(itemHeight);
        // Item -1 asks for the face's item part, item 0 for the list rows. The structure is
        // reused, so if nobody changes the height for item 0, the rows take the height given for
        // the face.
        for (UINT id : {UINT(-1), UINT(0)}) {
            m.itemID = id;
            const HWND parent = GetParent(s.hwnd);
            const LRESULT answered = parent ? SendMessage(parent, WM_MEASUREITEM, WPARAM(m.CtlID), reinterpret_cast<LPARAM>(&m)) : 0;
            if (!answered && IsWindow(s.hwnd))
                SendMessage(s.hwnd, OCM_MEASUREITEM, WPARAM(m.CtlID), reinterpret_cast<LPARAM>(&m));
            // Row heights are held to 1 to 255, the range CB_SETITEMHEIGHT accepts too.
            if (id == UINT(0) && s.list && ComboStateOf(s.hwnd))
                SendMessage(s.list, LB_SETITEMHEIGHT, 0, MAKELPARAM(std::clamp(int(m.itemHeight), 1, 255), 0));
            if (id == UINT(-1))
                itemHeight = std::max(1, int(m.itemHeight));
        }
    } else if (s.list) {
        SendMessage(s.list, LB_SETITEMHEIGHT, 0, MAKELPARAM(itemHeight, 0));
    }
    if (ComboState* still = ComboStateOf(s.hwnd))
        still->faceHeight = itemHeight + 6;
}

// Changes the height alone, and only when it differs, which spares a needless resize.
void FitFace(ComboState& s)
{
    RECT r;
    GetWindowRect(s.hwnd, &r);
    if (r.Height() != s.faceHeight)
        SetWindowPos(s.hwnd, nullptr, 0, 0, r.Width(), s.faceHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Builds the list and, for CBS_DROPDOWN, the edit, then measures and lays out. Creating windows
// and measuring send messages that can reach outside code, hence the fresh lookup after each step.
void CreateParts(ComboState& s)
{
    const HWND hwnd = s.hwnd;
    EnsureListBoxClass();
    uint32_t listStyle = WS_POPUP | WS_BORDER | WS_VSCROLL;
    if (s.style & CBS_OWNERDRAWFIXED) listStyle |= LBS_OWNERDRAWFIXED;
    if (s.style & CBS_OWNERDRAWVARIABLE) listStyle |= LBS_OWNERDRAWVARIABLE;
    if (s.style & CBS_HASSTRINGS) listStyle |= LBS_HASSTRINGS;
    if (s.style & CBS_SORT) listStyle |= LBS_SORT;
    // A popup rather than a child, so the open list is not clipped to the combo or its parent.
    const HWND list = CreateWindowEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE, u"ComboLBox", u"", listStyle, 0, 0,
                                     100, 100, GetAncestorTopLevel(hwnd), 0, nullptr);
    ComboState* st = ComboStateOf(hwnd);
    if (!st)
        return;
    st->list = list;
    ListSetCombo(list, hwnd);
    if (st->Kind() == CBS_DROPDOWN) {
        const HWND edit = CreateWindowEx(0, u"EDIT", u"", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 0, 0, 10, 10, hwnd,
                                         kEditId, nullptr);
        if ((st = ComboStateOf(hwnd)))
            st->edit = edit;
    }
    if ((st = ComboStateOf(hwnd)))
        MeasureFace(*st);
    if ((st = ComboStateOf(hwnd))) {
        FitFace(*st);
        Layout(*st);
    }
}

LRESULT ComboProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        ComboState s;
        s.hwnd = hwnd;
        if (const auto* cs = reinterpret_cast<const CREATESTRUCTW*>(lParam)) {
            s.style = cs->style;
            s.createHeight = cs->cy;
        }
        // Stored before any later message needs it. Messages that arrive before WM_NCCREATE find
        // no state and fall through to DefWindowProc below.
        ComboStates()[hwnd] = s;
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    if (message == WM_NCDESTROY) {
        // From here on, each pointer or reference to this window's ComboState is dead.
        ComboStates().erase(hwnd);
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    ComboState* s = ComboStateOf(hwnd);
    if (!s)
        return DefWindowProc(hwnd, message, wParam, lParam);
    // Means something for mouse messages only. The signed macros matter: while the combo holds the
    // capture, the pointer can be left of or above it, giving negative coordinates.
    const POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (message) {
    case WM_CREATE:
        CreateParts(*s);
        return IsWindow(hwnd) ? 0 : -1;
    case WM_DESTROY:
        if (s->list) {
            const HWND list = s->list;
            // Both fields are reset before the list goes, so a capture loss during its destruction
            // does not run Close on a dying combo.
            s->list = nullptr;
            s->dropped = false;
            DestroyWindow(list);
        }
        return 0;
    case WM_SIZE:
        Layout(*s);
        return 0;
    case WM_ERASEBKGND:
        // Claims the erase as done: WM_PAINT fills the face itself, and a separate erase would
        // only flicker.
        return 1;
    case WM_PAINT:
        Paint(*s);
        return 0;
    case WM_SETFONT:
        s->font = reinterpret_cast<gdi::HFONT>(wParam);
        if (s->list)
            SendMessage(s->list, WM_SETFONT, wParam, 0);
        if (s->edit)
            SendMessage(s->edit, WM_SETFONT, wParam, 0);
        if ((s = ComboStateOf(hwnd))) {
            // A new font measures everything afresh, which also replaces a face height set earlier
            // with CB_SETITEMHEIGHT.
            MeasureFace(*s);
            if ((s = ComboStateOf(hwnd))) {
                FitFace(*s);
                Layout(*s);
            }
        }
        if (lParam)
            RedrawCombo(hwnd);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(s->font);
    case WM_ENABLE:
        if (!wParam)
            Close(*s, false);
        if ((s = ComboStateOf(hwnd)) && s->edit)
            EnableWindow(s->edit, BOOL(wParam));
        RedrawCombo(hwnd);
        return 0;
    case WM_SETFOCUS:
        // The parent still hears CBN_SETFOCUS once: the edit's EN_SETFOCUS is turned into it under
        // WM_COMMAND.
        if (s->edit) {
            SetFocus(s->edit);
            return 0;
        }
        RedrawCombo(hwnd);
        NotifyCombo(hwnd, CBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        if (reinterpret_cast<HWND>(wParam) != s->list && reinterpret_cast<HWND>(wParam) != s->edit) {
            Close(*s, false);
            if (IsWindow(hwnd)) {
                RedrawCombo(hwnd);
                NotifyCombo(hwnd, CBN_KILLFOCUS);
            }
        }
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (s->hoverCapture && GetCapture() == hwnd) {
            s->hoverCapture = false;
            ReleaseCapture();
        }
        // A focus already in the edit stays there; otherwise the press brings it to the combo. The
        // focus change notifies the parent, so the state is looked up again afterwards.
        if ((s = ComboStateOf(hwnd)) && GetFocus() != hwnd && (!s->edit || GetFocus() != s->edit))
            SetFocus(hwnd);
        if ((s = ComboStateOf(hwnd))) {
            if (s->dropped)
                Close(*s, false);
            else
                Open(*s);
        }
        return 0;
    case WM_MOUSEMOVE: {
        if (s->dropped || !IsWindowEnabled(hwnd))
            return 0;
        RECT client;
        GetClientRect(hwnd, &client);
        const bool inside = client.Contains(pt);
        // Acts only when the pointer crosses the border, so plain movement does not repaint.
        if (inside == s->hot)
            return 0;
        s->hot = inside;
        // Without the capture, no move message would tell the combo that the pointer had left. A
        // capture held by another window is not taken away.
        if (inside && !GetCapture()) {
            s->hoverCapture = true;
            SetCapture(hwnd);
        } else if (!inside && s->hoverCapture && GetCapture() == hwnd) {
            s->hoverCapture = false;
            ReleaseCapture();
        }
        RedrawCombo(hwnd);
        return 0;
    }
    case WM_CAPTURECHANGED:
        if (reinterpret_cast<HWND>(lParam) != hwnd && s->hoverCapture) {
            s->hoverCapture = false;
            s->hot = false;
            RedrawCombo(hwnd);
        }
        return 0;
    case WM_MOUSEWHEEL:
        if (s->dropped)
            return SendMessage(s->list, message, wParam, lParam);
        s->wheelRest += GET_WHEEL_DELTA_WPARAM(wParam);
        // A movement of 300 makes two steps up and leaves 60 for the next message. Step notifies
        // the parent, so the loop ends if the combo has gone.
        while (s && std::abs(s->wheelRest) >= WHEEL_DELTA) {
            const int dir = s->wheelRest > 0 ? -1 : 1;
            s->wheelRest += dir * WHEEL_DELTA;
            Step(*s, dir);
            s = ComboStateOf(hwnd);
        }
        return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
        const int vk = int(wParam);
        const bool alt = message == WM_SYSKEYDOWN;
        if (s->dropped) {
            if (vk == VK_ESCAPE)
                Close(*s, false);
            else if (vk == VK_RETURN || vk == (VK_F1 + 3) || (alt && (vk == VK_UP || vk == VK_DOWN))) {
                // Enter, F4 and Alt with an arrow accept the highlighted item. With none
                // highlighted the list closes as accepted, but the unchanged selection sends no
                // CBN_SELCHANGE.
                const int hot = ListGetHotItem(s->list);
                if (hot >= 0)
                    Choose(*s, hot);
                else
                    Close(*s, true);
            } else if (vk == VK_UP || vk == VK_DOWN)
                MoveHot(*s, vk == VK_UP ? -1 : 1);
            return 0;
        }
        if (vk == (VK_F1 + 3) || (alt && (vk == VK_DOWN || vk == VK_UP)))
            Open(*s);
        else if (!alt && (vk == VK_UP || vk == VK_DOWN))
            Step(*s, vk == VK_UP ? -1 : 1);
        else if (alt)
            return DefWindowProc(hwnd, message, wParam, lParam);
        return 0;
    }
    case WM_COMMAND:
        // The second test matters for a combo without an edit: a command with a null lParam would
        // otherwise match the null edit handle.
        if (reinterpret_cast<HWND>(lParam) == s->edit && s->edit) {
            if (HIWORD(wParam) == EN_CHANGE)
                NotifyCombo(hwnd, CBN_EDITCHANGE);
            else if (HIWORD(wParam) == EN_UPDATE)
                NotifyCombo(hwnd, CBN_EDITUPDATE);
            else if (HIWORD(wParam) == EN_SETFOCUS)
                NotifyCombo(hwnd, CBN_SETFOCUS);
            else if (HIWORD(wParam) == EN_KILLFOCUS && GetFocus() != hwnd) {
                Close(*s, false);
                if (IsWindow(hwnd))
                    NotifyCombo(hwnd, CBN_KILLFOCUS);
            }
        }
        return 0;
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
    case WM_SETTEXT:
        // The edit's content is the combo's text. Without an edit, DefWindowProc answers with the
        // text that ShowSelection stored.
        if (s->edit)
            return SendMessage(s->edit, message, wParam, lParam);
        break;
    case WM_GETDLGCODE:
        return 0x1; // arrows
    case WM_CTLCOLOREDIT: {
        // The edit part takes the manager's edit background and combo text
        // (white under the plain manager, which leaves edits their own look).
        static gdi::Brush face(0xFFFFFF);
        VisualManager* vm = VisualManager::Get();
        if (auto* dc = reinterpret_cast<gdi::Dc*>(wParam))
            dc->SetTextColor(vm->GetComboboxTextColor(!IsWindowEnabled(hwnd)));
        gdi::HBRUSH brush = vm->GetEditCtrlBackgroundBrush(reinterpret_cast<HWND>(lParam));
        // The fallback brush is static because the edit uses the returned handle after this call
        // has ended.
        return reinterpret_cast<LRESULT>(brush ? brush : &face);
    }
    case CB_ADDSTRING:
        return SendMessage(s->list, LB_ADDSTRING, wParam, lParam);
    case CB_INSERTSTRING:
        return SendMessage(s->list, LB_INSERTSTRING, wParam, lParam);
    case CB_DELETESTRING: {
        // Asked before the deletion, since afterwards the same index names a different item.
        const bool wasSelected = CurSel(*s) == int(intptr_t(wParam));
        const LRESULT result = SendMessage(s->list, LB_DELETESTRING, wParam, lParam);
        if (wasSelected && (s = ComboStateOf(hwnd)))
            ShowSelection(*s);
        return result;
    }
    case CB_RESETCONTENT:
        SendMessage(s->list, LB_RESETCONTENT, 0, 0);
        if ((s = ComboStateOf(hwnd)))
            ShowSelection(*s);
        return 0;
    case CB_GETCOUNT:
        return SendMessage(s->list, LB_GETCOUNT, 0, 0);
    case CB_GETCURSEL:
        return CurSel(*s);
    case CB_SETCURSEL: {
        const int count = int(SendMessage(s->list, LB_GETCOUNT, 0, 0));
        const int index = int(intptr_t(wParam));
        // An index out of range, -1 included, clears the selection and the face, and the answer is
        // CB_ERR. The parent gets no CBN_SELCHANGE for changes made by message.
        const bool valid = index >= 0 && index < count;
        SendMessage(s->list, LB_SETCURSEL, valid ? wParam : WPARAM(-1), 0);
        if ((s = ComboStateOf(hwnd))) {
            ShowSelection(*s);
            if (s->dropped)
                ListSetHot(s->list, index);
        }
        return valid ? index : CB_ERR;
    }
    case CB_GETLBTEXT:
        return SendMessage(s->list, LB_GETTEXT, wParam, lParam);
    case CB_GETLBTEXTLEN:
        return SendMessage(s->list, LB_GETTEXTLEN, wParam, lParam);
    case CB_GETITEMDATA:
        return SendMessage(s->list, LB_GETITEMDATA, wParam, lParam);
    case CB_SETITEMDATA:
        return SendMessage(s->list, LB_SETITEMDATA, wParam, lParam);
    case CB_FINDSTRING:
        return SendMessage(s->list, LB_FINDSTRING, wParam, lParam);
    case CB_FINDSTRINGEXACT:
        return SendMessage(s->list, LB_FINDSTRINGEXACT, wParam, lParam);
    case CB_SELECTSTRING: {
        const LRESULT found = SendMessage(s->list, LB_FINDSTRING, wParam, lParam);
        if (found >= 0) {
            SendMessage(s->list, LB_SETCURSEL, WPARAM(found), 0);
            if ((s = ComboStateOf(hwnd)))
                ShowSelection(*s);
        }
        return found;
    }
    case CB_GETTOPINDEX:
        return SendMessage(s->list, LB_GETTOPINDEX, 0, 0);
    case CB_SETTOPINDEX:
        return SendMessage(s->list, LB_SETTOPINDEX, wParam, 0);
    case CB_SHOWDROPDOWN:
        if (wParam)
            Open(*s);
        else
            Close(*s, false);
        return TRUE;
    case CB_GETDROPPEDSTATE:
        return s->dropped ? TRUE : FALSE;
    case CB_GETDROPPEDCONTROLRECT:
        // Screen rectangle of face and list together, as if the list opened below. It leaves out
        // AdjustDroppedHeight and the move above the face, so an open list may really lie
        // elsewhere.
        if (auto* out = reinterpret_cast<RECT*>(lParam)) {
            RECT face;
            GetWindowRect(hwnd, &face);
            const int count = int(SendMessage(s->list, LB_GETCOUNT, 0, 0));
            const int itemHeight = std::max(1, ListItemHeight(*s));
            *out = RECT{face.left, face.top, face.left + std::max(s->droppedWidth, face.Width()),
                        face.bottom + ListHeight(*s, count, itemHeight)};
        }
        return TRUE;
    case CB_SETITEMHEIGHT:
        if (LOWORD(lParam) == 0 || LOWORD(lParam) > 255)
            return CB_ERR;
        // Index -1 means the face: a height of 20 makes a face of 26, and CB_GETITEMHEIGHT takes
        // the 6 off again.
        if (intptr_t(wParam) == -1) {
            s->faceHeight = LOWORD(lParam) + 6;
            FitFace(*s);
            Layout(*s);
        } else {
            SendMessage(s->list, LB_SETITEMHEIGHT, wParam, lParam);
        }
        return 0;
    case CB_GETITEMHEIGHT:
        return intptr_t(wParam) == -1 ? s->faceHeight - 6 : SendMessage(s->list, LB_GETITEMHEIGHT, wParam, 0);
    case CB_SETMINVISIBLE:
        if (intptr_t(wParam) <= 0)
            return FALSE;
        s->minVisible = int(wParam);
        return TRUE;
    case CB_GETMINVISIBLE:
        return s->minVisible;
    case CB_SETDROPPEDWIDTH:
        s->droppedWidth = int(wParam);
        return s->droppedWidth;
    case CB_GETDROPPEDWIDTH: {
        RECT face;
        GetWindowRect(hwnd, &face);
        return std::max(s->droppedWidth, face.Width());
    }
    case CB_LIMITTEXT:
        if (s->edit)
            SendMessage(s->edit, EM_SETLIMITTEXT, wParam, 0);
        return TRUE;
    case CB_GETEDITSEL:
        return s->edit ? SendMessage(s->edit, EM_GETSEL, wParam, lParam) : CB_ERR;
    case CB_SETEDITSEL:
        if (!s->edit)
            return CB_ERR;
        // The words are widened as signed values so that -1 survives: 0xFFFF0000 gives start 0 and
        // end -1, which selects all the text.
        SendMessage(s->edit, EM_SETSEL, WPARAM(int16_t(LOWORD(lParam))), int16_t(HIWORD(lParam)));
        return TRUE;
    case CB_GETCOMBOBOXINFO:
        if (auto* info = reinterpret_cast<COMBOBOXINFO*>(lParam)) {
            info->rcItem = FaceText(hwnd);
            RECT client;
            GetClientRect(hwnd, &client);
            info->rcButton = RECT{info->rcItem.right, client.top, client.right, client.bottom};
            info->stateButton = s->dropped ? 0x8 : 0;
            info->hwndCombo = hwnd;
            info->hwndItem = s->edit;
            info->hwndList = s->list;
            return TRUE;
        }
        return FALSE;
    // Reached when no bound object has answered the returned request: nothing is drawn and the
    // proposed height stands.
    case OCM_DRAWITEM:
    case OCM_MEASUREITEM:
        return 0;
    default:
        break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

} // namespace

void EnsureComboBoxClass()
{
    // The static initialiser registers the class on the first call and makes later calls free. The
    // list class comes first because CreateParts creates a list for each combo.
    static const bool done = [] {
        EnsureListBoxClass();
        WNDCLASSW cls;
        cls.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW; // drawn from its size: repainted whole
        cls.lpfnWndProc = &ComboProc;
        cls.lpszClassName = u"COMBOBOX";
        return RegisterClass(&cls) != 0;
    }();
    (void)done;
}

void ComboListNotify(HWND, WPARAM, int) {}

// Handles a press while the open list has the mouse; the point is in the list's client
// coordinates, so one on the face lies outside it.
void ComboListPress(HWND combo, POINT listClient, HWND list)
{
    ComboState* s = ComboStateOf(combo);
    if (!s || !s->dropped)
        return;
    RECT client;
    GetClientRect(list, &client);
    if (client.Contains(listClient))
        return; // the release chooses
    // Outside the list (the face included) the press closes it unchosen.
    Close(*s, false);
}

void ComboListChoose(HWND combo, int index)
{
    if (ComboState* s = ComboStateOf(combo); s && s->dropped)
        Choose(*s, index);
}

// The dropped test separates a real loss of the mouse from the release in Close, which has cleared
// the flag by then.
void ComboListLostCapture(HWND combo)
{
    if (ComboState* s = ComboStateOf(combo); s && s->dropped)
        Close(*s, false);
}

ComboBox::ComboBox() { EnsureKitControls(); }

// The height of rect is the face and open list together: 200 with a face of 24 leaves up to 176
// for the rows, and the window itself then shrinks to the face.
BOOL ComboBox::Create(uint32_t style, const RECT& rect, Wnd* parent, UINT id)
{
    return CreateEx(0, u"COMBOBOX", u"", style | WS_CHILD, rect.left, rect.top, rect.Width(), rect.Height(),
                    parent ? parent->GetSafeHwnd() : nullptr, id);
}

std::u16string ComboBox::GetLBText(int index) const
{
    const ComboState* s = ComboStateOf(m_hWnd);
    return s ? ItemText(*s, index) : std::u16string();
}

HWND ComboBox::GetListWindow() const
{
    const ComboState* s = ComboStateOf(m_hWnd);
    return s ? s->list : nullptr;
}

bool ComboBox::IsHot() const
{
    const ComboState* s = ComboStateOf(m_hWnd);
    return s && s->hot;
}

// Collects what a face paint needs. With no window or state it still gives a usable face: no
// selection, empty text and the default font.
ComboFace ComboBox::GetFaceState() const
{
    ComboFace face;
    const ComboState* s = ComboStateOf(m_hWnd);
    face.hwnd = m_hWnd;
    face.disabled = !IsWindowEnabled(m_hWnd);
    face.dropped = s && s->dropped;
    face.hot = s && s->hot && !face.disabled;
    // True for the combo window's own focus; while the edit of an editable combo has it, this is
    // false.
    face.focus = GetFocus() == m_hWnd;
    face.selection = s ? CurSel(*s) : -1;
    face.text = s ? ItemText(*s, face.selection) : std::u16string();
    face.font = s && s->font ? s->font : GetDefaultFont();
    return face;
}

// Layers the face in order: fill, text, drop button, border, each over the one before. It uses
// face.hwnd rather than m_hWnd, which is null when the plain object draws.
void ComboBox::OnDrawFace(gdi::Dc* dc, const RECT& rect, const ComboFace& face)
{
    // Every part of the face is the current manager's: the field, the
    // current item's text, the drop button and the border (the skin's dark
    // look, or the base's plain one).
    VisualManager* vm = VisualManager::Get();
    const bool highlighted = face.hot && !face.disabled;
    vm->OnFillCombo(dc, rect, face.disabled, face.dropped, highlighted);
    const RECT arrow{std::max(rect.left, rect.right - ArrowWidth()), rect.top, rect.right, rect.bottom};
    const ComboState* s = ComboStateOf(face.hwnd);
    const bool listKind = s && s->Kind() == CBS_DROPDOWNLIST && !s->OwnerDraw();
    // For a drop-down list that is not owner-drawn, the manager may draw the text itself and
    // return true; otherwise it is drawn here. Owner-drawn combos arrive with empty text.
    if (!face.text.empty() && !(listKind && vm->DrawComboBoxText(dc, face.hwnd))) {
        const gdi::HGDIOBJ old = face.font ? dc->SelectObject(face.font) : nullptr;
        dc->SetBkMode(gdi::TRANSPARENT);
        dc->SetTextColor(vm->GetComboboxTextColor(face.disabled));
        RECT box{rect.left + 4, rect.top, arrow.left - 2, rect.bottom};
        dc->DrawText(face.text, &box,
                     gdi::DT_LEFT | gdi::DT_VCENTER | gdi::DT_SINGLELINE | gdi::DT_NOPREFIX | gdi::DT_END_ELLIPSIS);
        if (old)
            dc->SelectObject(old);
    }
    vm->OnDrawComboDropButton(dc, arrow, face.disabled, face.dropped, highlighted);
    // The general control border has the first say; the combo's own border is drawn only when that
    // one declines.
    if (!vm->OnDrawControlBorder(dc, rect, face.hwnd, false))
        vm->OnDrawComboBorder(dc, rect, face.disabled, face.dropped, highlighted);
}

// Draws either the face's item part or one row of the list, told apart by ODS_COMBOBOXEDIT. A
// row's background is filled here, while the face's has been painted by OnDrawFace already.
void ComboBox::DrawItem(DRAWITEMSTRUCT* item)
{
    if (!item || !item->hDC)
        return;
    VisualManager* vm = VisualManager::Get();
    const int index = int(item->itemID);
    const std::u16string text = GetLBText(index);
    if (item->itemState & ODS_COMBOBOXEDIT) {
        // The face's item part: text only, over the face.
        item->hDC->SetBkMode(gdi::TRANSPARENT);
        item->hDC->SetTextColor(vm->GetComboboxTextColor(item->itemState & ODS_DISABLED));
        RECT box = item->rcItem;
        box.left += 4;
        item->hDC->DrawText(text, &box, gdi::DT_LEFT | gdi::DT_VCENTER | gdi::DT_SINGLELINE | gdi::DT_NOPREFIX | gdi::DT_END_ELLIPSIS);
        return;
    }
    const HWND list = GetListWindow();
    if (ListIsCaptionItem(list, index)) {
        DrawListItemDefault(*item, text, true);
        return;
    }
    // A combo's list item: the manager fills it (the item under the pointer
    // is the highlighted one, the current selection the selected one).
    COLORREF color = vm->OnFillComboBoxItem(item->hDC, m_hWnd, index, item->rcItem,
                                             item->itemState & ODS_HOTLIGHT, item->itemState & ODS_SELECTED);
    // kDefaultColor means the manager has no special text colour for this row. The disabled colour
    // is applied afterwards, so it wins over either.
    if (color == VisualManager::kDefaultColor)
        color = vm->GetComboboxTextColor(false);
    if (item->itemState & ODS_DISABLED)
        color = vm->GetComboboxTextColor(true);
    item->hDC->SetBkMode(gdi::TRANSPARENT);
    item->hDC->SetTextColor(color);
    RECT box = item->rcItem;
    box.left += 8;
    box.right -= 4;
    item->hDC->DrawText(text, &box, gdi::DT_LEFT | gdi::DT_VCENTER | gdi::DT_SINGLELINE | gdi::DT_NOPREFIX | gdi::DT_END_ELLIPSIS);
}

void ComboBox::MeasureItem(MEASUREITEMSTRUCT*) {}

// Takes Escape and Enter while the list is open, before a dialog can treat them as Cancel or OK.
// They are sent to the combo itself, so this also works when the focus is in the edit.
BOOL ComboBox::PreTranslateMessage(MSG* msg)
{
    const ComboState* s = ComboStateOf(m_hWnd);
    if (s && s->dropped && msg && msg->message == WM_KEYDOWN &&
        (msg->wParam == WPARAM(VK_ESCAPE) || msg->wParam == WPARAM(VK_RETURN))) {
        SendMessage(WM_KEYDOWN, msg->wParam, msg->lParam);
        return TRUE;
    }
    return Wnd::PreTranslateMessage(msg);
}

// Answers the owner-draw requests returned by Paint and MeasureFace before they reach ComboProc,
// so a subclass need only override DrawItem and MeasureItem.
LRESULT ComboBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == OCM_DRAWITEM) {
        DrawItem(reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    }
    if (message == OCM_MEASUREITEM) {
        MeasureItem(reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
        return TRUE;
    }
    return Wnd::WindowProc(message, wParam, lParam);
}

} // namespace ui::kit
