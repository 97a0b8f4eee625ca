/*
 * Implements the list box and the combo box's drop list with one procedure, ListProc, over a
 * ListState kept per window from WM_NCCREATE to WM_NCDESTROY. Mouse, key and LB_ messages change
 * that state, SetTop and SyncBar keep the scroll position in range, and a redraw follows.
 * Selection changes made by the user go out through Notify, to the combo or to the parent.
 * Painting and measuring ask the owner first, then the control through reflected OCM_ messages,
 * which the ListBox class answers. Such calls can destroy the window and its state, so a state
 * pointer held across one must be looked up again.
 */
#include "ListBox.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QString>

#include "ui/ClassRegistry.h"
#include "ui/Input.h"
#include "ui/kit/KitFont.h"
#include "ui/Window.h"
#include "ui/kit/Button.h"
#include "ui/kit/ComboBox.h"
#include "ui/kit/ScrollBars.h"
#include "ui/kit/VisualManager.h"

namespace ui::kit {

namespace {

struct Item {
    std::u16string text;
    uintptr_t data = 0;
    bool selected = false; // multiple and extended selection
    bool caption = false;
    int height = 0;        // variable owner-drawn heights
};

// The state of one list window. In single selection current holds the choice, -1 for none, and the
// selected flags go unused; in multiple and extended selection the flags hold it and current does
// not count.
struct ListState {
    HWND hwnd = nullptr;
    uint32_t style = 0;
    HWND combo = nullptr; // the combo box this list drops down for
    std::vector<Item> items;
    int current = -1;     // single selection
    int caret = 0;
    // The fixed end of a Shift range in extended selection; -1 until a first click or key sets it.
    int anchor = -1;
    int top = 0;
    int itemHeight = 0;
    int hot = -1;
    bool hotTracking = false;
    // True while the list holds the mouse capture only to notice the pointer leaving, as opposed
    // to the capture of a button press.
    bool hoverCapture = false;
    bool pressed = false;
    int wheelRest = 0;
    gdi::HFONT font = nullptr;

    bool Multi() const { return style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL); }
    bool OwnerDraw() const { return style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE); }
    bool Variable() const { return style & LBS_OWNERDRAWVARIABLE; }
    bool Valid(int i) const { return i >= 0 && i < int(items.size()); }
    int Count() const { return int(items.size()); }
};

std::map<HWND, std::unique_ptr<ListState>>& ListStates()
{
    static std::map<HWND, std::unique_ptr<ListState>> states;
    return states;
}

// Null for a window that is no list or whose WM_NCDESTROY has been handled, which is how callers
// learn that a message they sent destroyed the list.
ListState* ListStateOf(HWND hwnd)
{
    auto& states = ListStates();
    const auto it = states.find(hwnd);
    return it == states.end() ? nullptr : it->second.get();
}

void RedrawList(HWND hwnd) { InvalidateRect(hwnd, nullptr, TRUE); }

int DefaultItemHeight(const ListState& s)
{
    QFont font = s.font ? s.font->QtFont() : DefaultQtFont();
    return QFontMetrics(font).height() + 2;
}

int HeightOf(const ListState& s, int i) { return s.Variable() && s.Valid(i) && s.items[size_t(i)].height > 0 ? s.items[size_t(i)].height : s.itemHeight; }

RECT ClientRect(HWND hwnd)
{
    RECT r;
    GetClientRect(hwnd, &r);
    return r;
}

// The item's rectangle in client coordinates (items above the top index lie
// above the client area).
RECT ItemRect(const ListState& s, int i)
{
    // For example, with top 2 and rows of 20, item 4 starts at y 40 and item 0 at y -40.
    const RECT client = ClientRect(s.hwnd);
    int y = 0;
    if (i >= s.top) {
        for (int k = s.top; k < i; ++k)
            y += HeightOf(s, k);
    } else {
        for (int k = i; k < s.top; ++k)
            y -= HeightOf(s, k);
    }
    return RECT{0, y, client.right, y + HeightOf(s, i)};
}

int ItemAt(const ListState& s, POINT pt)
{
    const RECT client = ClientRect(s.hwnd);
    if (!client.Contains(pt))
        return -1;
    int y = 0;
    for (int i = s.top; i < s.Count(); ++i) {
        const int h = HeightOf(s, i);
        if (pt.y >= y && pt.y < y + h)
            return i;
        y += h;
        if (y >= client.bottom)
            break;
    }
    return -1;
}

// Items that fit fully from the top index.
int VisibleCount(const ListState& s)
{
    const int height = ClientRect(s.hwnd).bottom;
    int y = 0, n = 0;
    for (int i = s.top; i < s.Count(); ++i) {
        y += HeightOf(s, i);
        if (y > height)
            break;
        ++n;
    }
    return std::max(1, n);
}

int MaxTop(const ListState& s)
{
    // The last top index whose page still shows the last item.
    const int height = ClientRect(s.hwnd).bottom;
    // Adds heights from the last item upwards until the page overflows. With 10 rows of 20 in a
    // height of 65, items 9, 8 and 7 take 60 and item 6 makes 80, so the answer is 7. A last item
    // taller than the client area by itself still gives its own index.
    int y = 0;
    for (int i = s.Count() - 1; i >= 0; --i) {
        y += HeightOf(s, i);
        if (y > height)
            return std::min(s.Count() - 1, i + 1);
    }
    return 0;
}

void SyncBar(ListState& s)
{
    if (!(uint32_t(GetWindowLong(s.hwnd, GWL_STYLE)) & WS_VSCROLL) && !(s.style & WS_VSCROLL))
        return;
    SCROLLINFO info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    // Range and page count items, not pixels. With 10 equal rows of which 3 fit, the range 0 to 9
    // and page 3 let the thumb reach 7, the same limit MaxTop sets.
    info.nMax = std::max(0, s.Count() - 1);
    info.nPage = UINT(VisibleCount(s));
    info.nPos = s.top;
    SetScrollInfo(s.hwnd, SB_VERT, &info, TRUE);
}

void SetTop(ListState& s, int top)
{
    // Callers may pass targets outside the range, such as top - 1 at the start or Count() for the
    // end. An unchanged top returns without touching the scroll bar, so code that changed the item
    // count or the page must call SyncBar itself.
    top = std::clamp(top, 0, std::max(0, MaxTop(s)));
    if (top == s.top)
        return;
    s.top = top;
    SyncBar(s);
    RedrawList(s.hwnd);
}

// Scrolls no more than needed: an item above becomes the first row, one below the last. With top 0
// and 3 visible rows of equal height, item 5 gives top 3, which shows 3 to 5.
void EnsureVisible(ListState& s, int i)
{
    if (!s.Valid(i))
        return;
    if (i < s.top)
        SetTop(s, i);
    else if (i >= s.top + VisibleCount(s))
        SetTop(s, i - VisibleCount(s) + 1);
}

bool IsSelected(const ListState& s, int i)
{
    if (!s.Valid(i))
        return false;
    return s.Multi() ? s.items[size_t(i)].selected : s.current == i;
}

// A combo's list reports to its combo by direct call and needs no LBS_NOTIFY; other lists send
// WM_COMMAND with the control id in the low word and the code in the high word, so id 7 and code 2
// make 0x20007.
void Notify(ListState& s, WPARAM code)
{
    if (s.combo) {
        ComboListNotify(s.combo, code, s.current);
        return;
    }
    if (!(s.style & LBS_NOTIFY))
        return;
    const HWND parent = GetParent(s.hwnd);
    if (parent)
        SendMessage(parent, WM_COMMAND, WPARAM(uint16_t(GetDlgCtrlID(s.hwnd))) | (code << 16),
                    reinterpret_cast<LPARAM>(s.hwnd));
}

// Who answers owner-draw questions: the combo's parent for a combo list.
HWND DrawOwner(const ListState& s) { return s.combo ? GetParent(s.combo) : GetParent(s.hwnd); }
HWND DrawSubject(const ListState& s) { return s.combo ? s.combo : s.hwnd; }

void Measure(ListState& s, int i)
{
    const HWND subject = DrawSubject(s);
    MEASUREITEMSTRUCT m;
    m.CtlType = s.combo ? ODT_COMBOBOX : ODT_LISTBOX;
    m.CtlID = UINT(GetDlgCtrlID(subject));
    m.itemID = UINT(i);
    // Filled in beforehand, so the default row height stands if neither the owner nor the control
    // changes it.
    m.itemHeight = UINT(DefaultItemHeight(s));
    m.itemData = s.Valid(i) ? s.items[size_t(i)].data : 0;
    const HWND owner = DrawOwner(s);
    LRESULT answered = owner ? SendMessage(owner, WM_MEASUREITEM, WPARAM(m.CtlID), reinterpret_cast<LPARAM>(&m)) : 0;
    if (!answered && IsWindow(subject))
        SendMessage(subject, OCM_MEASUREITEM, WPARAM(m.CtlID), reinterpret_cast<LPARAM>(&m));
    ListState* still = ListStateOf(s.hwnd);
    if (!still)
        return;
    const int h = std::max(1, int(m.itemHeight));
    if (s.Variable() && s.Valid(i))
        s.items[size_t(i)].height = h;
    else
        s.itemHeight = h;
}

void Paint(ListState& s)
{
    PAINTSTRUCT ps;
    gdi::Dc* dc = BeginPaint(s.hwnd, &ps);
    if (!dc)
        return;
    const HWND hwnd = s.hwnd;
    const RECT client = ClientRect(hwnd);
    // The whole background is filled here, which is why WM_ERASEBKGND does nothing and the area
    // below the last item is covered as well.
    VisualManager::Get()->OnFillListBox(dc, client);
    const bool enabled = IsWindowEnabled(s.combo ? s.combo : hwnd);
    const bool focused = GetFocus() == hwnd;
    const HWND subject = DrawSubject(s);
    for (int i = s.top; i < s.Count(); ++i) {
        ListState* live = ListStateOf(hwnd);
        if (!live || i >= live->Count())
            break;
        const RECT r = ItemRect(s, i);
        if (r.top >= client.bottom)
            break;
        DRAWITEMSTRUCT d;
        d.CtlType = s.combo ? ODT_COMBOBOX : ODT_LISTBOX;
        d.CtlID = UINT(GetDlgCtrlID(subject));
        d.itemID = UINT(i);
        d.itemState = (IsSelected(s, i) ? ODS_SELECTED : 0) | (focused && i == s.caret ? ODS_FOCUS : 0) |
                      (i == s.hot ? ODS_HOTLIGHT : 0) | (enabled ? 0 : ODS_DISABLED);
        d.hwndItem = subject;
        d.hDC = dc;
        d.rcItem = r;
        d.itemData = s.items[size_t(i)].data;
        // Saved for each item so that the font, the clip and whatever an owner selects into the dc
        // do not carry over to the next row.
        const int saved = dc->SaveDC();
        if (const gdi::HFONT font = s.font ? s.font : GetDefaultFont())
            dc->SelectObject(font);
        dc->IntersectClipRect(r);
        bool drawn = false;
        const bool caption = s.items[size_t(i)].caption;
        if (s.OwnerDraw() && !caption) {
            const HWND owner = DrawOwner(s);
            drawn = owner && SendMessage(owner, WM_DRAWITEM, WPARAM(d.CtlID), reinterpret_cast<LPARAM>(&d));
        }
        // A combo's object draws every item of its list (captions too); an
        // owner-drawn list's object the items its parent left.
        if (!drawn && ((s.OwnerDraw() && !caption) || s.combo) && IsWindow(subject))
            drawn = SendMessage(subject, OCM_DRAWITEM, WPARAM(d.CtlID), reinterpret_cast<LPARAM>(&d));
        if (!ListStateOf(hwnd))
            return; // the owner destroyed the list while drawing
        if (!drawn)
            DrawListItemDefault(d, s.items[size_t(i)].text, s.items[size_t(i)].caption);
        dc->RestoreDC(saved);
    }
    EndPaint(hwnd, &ps);
}

void PaintBorder(HWND hwnd)
{
    if (!(uint32_t(GetWindowLong(hwnd, GWL_STYLE)) & WS_BORDER))
        return;
    HDC dc = GetWindowDC(hwnd);
    if (!dc)
        return;
    RECT w;
    GetWindowRect(hwnd, &w);
    const RECT frameRect{0, 0, w.Width(), w.Height()};
    // The manager's control border (the plain manager leaves the list its own).
    if (!VisualManager::Get()->OnDrawControlBorder(dc, frameRect, hwnd, false)) {
        gdi::Brush frame(kListBorder);
        dc->FrameRect(frameRect, &frame);
    }
    ReleaseDC(hwnd, dc);
}

int Insert(ListState& s, int index, const char16_t* text, uintptr_t data, bool caption)
{
    Item item;
    if (s.OwnerDraw() && !(s.style & LBS_HASSTRINGS) && !caption)
        item.data = uintptr_t(reinterpret_cast<intptr_t>(text)); // the value is the item data
    else
        item.text = text ? text : u"";
    if (data)
        item.data = data;
    item.caption = caption;
    if (index < 0 || index > s.Count()) {
        if (index != -1 && index > s.Count())
            return int(LB_ERR);
        index = s.Count();
    }
    // Sorting applies only when the item would go at the end; a caption or an explicit earlier
    // index keeps its place. The search passes equal keys, so equal texts stay in order of
    // arrival: b added to a, B, c lands at 2, after B.
    if ((s.style & LBS_SORT) && index == s.Count() && !caption && (!s.OwnerDraw() || (s.style & LBS_HASSTRINGS))) {
        const QString key = QString::fromUtf16(item.text.c_str());
        index = 0;
        while (index < s.Count() &&
               QString::fromUtf16(s.items[size_t(index)].text.c_str()).compare(key, Qt::CaseInsensitive) <= 0)
            ++index;
    }
    s.items.insert(s.items.begin() + index, std::move(item));
    // Keeps the same item selected when one goes in at or before it: with current 2, an insert at
    // 1 makes it 3.
    if (s.current >= index)
        ++s.current;
    if (s.Variable())
        Measure(s, index);
    if (ListState* still = ListStateOf(s.hwnd)) {
        SyncBar(*still);
        RedrawList(s.hwnd);
    }
    return index;
}

// Selects index the way a click with the given keys does; answers whether
// the selection changed.
bool ClickSelect(ListState& s, int index, bool ctrl, bool shift)
{
    // Refuses before the caret moves, so a press on blank space (-1) or on a caption changes
    // nothing.
    if (!s.Valid(index) || s.items[size_t(index)].caption)
        return false;
    s.caret = index;
    if (!s.Multi()) {
        const bool changed = s.current != index;
        s.current = index;
        return changed;
    }
    // The old flags are compared at the end, since an item may be cleared and set again within one
    // click and so be unchanged.
    std::vector<bool> before;
    for (const Item& item : s.items)
        before.push_back(item.selected);
    if (s.style & LBS_MULTIPLESEL) {
        s.items[size_t(index)].selected = !s.items[size_t(index)].selected;
    } else if (shift && s.Valid(s.anchor)) {
        // Shift selects from the anchor and leaves the anchor in place: with anchor 2, a click on
        // 5 selects 2 to 5 and a next one on 3 selects 2 to 3. Ctrl held as well keeps what was
        // selected outside the range.
        if (!ctrl)
            for (Item& item : s.items)
                item.selected = false;
        for (int k = std::min(s.anchor, index); k <= std::max(s.anchor, index); ++k)
            if (!s.items[size_t(k)].caption)
                s.items[size_t(k)].selected = true;
    } else if (ctrl) {
        s.items[size_t(index)].selected = !s.items[size_t(index)].selected;
        s.anchor = index;
    } else {
        for (Item& item : s.items)
            item.selected = false;
        s.items[size_t(index)].selected = true;
        s.anchor = index;
    }
    for (size_t k = 0; k < s.items.size(); ++k)
        if (before[k] != s.items[k].selected)
            return true;
    return false;
}

void SetHot(ListState& s, int hot)
{
    if (s.hot == hot)
        return;
    s.hot = hot;
    RedrawList(s.hwnd);
}

void MouseMove(ListState& s, POINT pt)
{
    const HWND hwnd = s.hwnd;
    const int at = ItemAt(s, pt);
    // A drop list highlights by pointer without selecting; off the items or over a caption the
    // last hot item stays lit.
    if (s.combo) {
        if (at >= 0 && !s.items[size_t(at)].caption) {
            s.caret = at;
            SetHot(s, at);
        }
        return;
    }
    if (s.pressed && !s.Multi()) {
        const RECT client = ClientRect(hwnd);
        // Dragging beyond the top or bottom edge aims one row further, so such moves scroll the
        // list step by step: with top 5, a pointer above the client area aims at item 4. Beside
        // the list, or over blank space, target stays -1 and the selection holds.
        int target = at;
        if (target < 0 && s.Count() > 0)
            target = pt.y < 0 ? std::max(0, s.top - 1) : pt.y >= client.bottom ? std::min(s.Count() - 1, s.top + VisibleCount(s)) : -1;
        if (target >= 0 && ClickSelect(s, target, false, false)) {
            EnsureVisible(s, target);
            RedrawList(hwnd);
            Notify(s, LBN_SELCHANGE);
        }
        return;
    }
    if (!s.hotTracking || s.pressed)
        return;
    const int hot = at >= 0 && !s.items[size_t(at)].caption ? at : -1;
    SetHot(s, hot);
    const bool inside = ClientRect(hwnd).Contains(pt);
    // Without the capture the list would get no move once the pointer left, and the hot item would
    // stay lit. It is taken only when GetCapture reports no holder, so a drag in progress is not
    // broken.
    if (inside && !GetCapture()) {
        s.hoverCapture = true;
        SetCapture(hwnd);
    } else if (!inside && s.hoverCapture && GetCapture() == hwnd) {
        // Cleared before the release so that WM_CAPTURECHANGED does not treat it as a hover cut
        // short; SetHot above has already cleared the hot item.
        s.hoverCapture = false;
        ReleaseCapture();
    }
}

void KeyDown(ListState& s, int vk)
{
    if (s.Count() == 0)
        return;
    int to = s.Multi() ? s.caret : std::max(0, s.current);
    // One row less than a page, so a row of the old page stays in view: 5 visible rows move by 4.
    const int page = std::max(1, VisibleCount(s) - 1);
    switch (vk) {
    case VK_UP: to -= 1; break;
    // With nothing selected, to is already 0, so Down picks the first item instead of skipping it.
    case VK_DOWN: to += s.current < 0 && !s.Multi() ? 0 : 1; break;
    case VK_PRIOR: to -= page; break;
    case VK_NEXT: to += page; break;
    case VK_HOME: to = 0; break;
    case VK_END: to = s.Count() - 1; break;
    case VK_SPACE:
        if (s.Multi() && ClickSelect(s, s.caret, true, false)) {
            RedrawList(s.hwnd);
            Notify(s, LBN_SELCHANGE);
        }
        return;
    default: return;
    }
    to = std::clamp(to, 0, s.Count() - 1);
    // Caption items are stepped over in the direction of travel.
    const int step = (vk == VK_UP || vk == VK_PRIOR || vk == VK_END) ? -1 : 1;
    // If only captions lie that way, to runs out of range and the key does nothing: with a caption
    // at 0, Up from item 1 gives 0, then -1. End walks back, so a trailing caption leads to the
    // item before it.
    while (s.Valid(to) && s.items[size_t(to)].caption)
        to += step;
    if (!s.Valid(to))
        return;
    const bool shift = GetKeyState(VK_SHIFT) & 0x8000;
    bool changed;
    // In LBS_MULTIPLESEL lists the movement keys shift only the caret; Space does the selecting.
    if (s.style & LBS_MULTIPLESEL) {
        s.caret = to;
        changed = false;
    } else {
        changed = ClickSelect(s, to, false, shift && (s.style & LBS_EXTENDEDSEL));
    }
    EnsureVisible(s, to);
    RedrawList(s.hwnd);
    if (changed)
        Notify(s, LBN_SELCHANGE);
}

void Scroll(ListState& s, WPARAM code, int pos)
{
    const int page = VisibleCount(s);
    switch (code) {
    case SB_LINEUP: SetTop(s, s.top - 1); break;
    case SB_LINEDOWN: SetTop(s, s.top + 1); break;
    case SB_PAGEUP: SetTop(s, s.top - page); break;
    case SB_PAGEDOWN: SetTop(s, s.top + page); break;
    case SB_THUMBTRACK: case SB_THUMBPOSITION: SetTop(s, pos); break;
    case SB_TOP: SetTop(s, 0); break;
    case SB_BOTTOM: SetTop(s, s.Count()); break;
    default: break;
    }
}

void Create(HWND hwnd, const CREATESTRUCTW* cs, bool comboList)
{
    auto s = std::make_unique<ListState>();
    s->hwnd = hwnd;
    s->style = cs ? cs->style : uint32_t(GetWindowLong(hwnd, GWL_STYLE));
    if (comboList)
        s->hotTracking = true;
    ListStates()[hwnd] = std::move(s);
}

LRESULT ListProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, bool comboList)
{
    // The state is made before the default handling and dropped at WM_NCDESTROY; messages outside
    // that span go straight to DefWindowProc below.
    if (message == WM_NCCREATE) {
        Create(hwnd, reinterpret_cast<const CREATESTRUCTW*>(lParam), comboList);
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    if (message == WM_NCDESTROY) {
        ListStates().erase(hwnd);
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    ListState* s = ListStateOf(hwnd);
    if (!s)
        return DefWindowProc(hwnd, message, wParam, lParam);
    const POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (message) {
    case WM_CREATE:
        s->itemHeight = DefaultItemHeight(*s);
        // A fixed height is asked for once, before there are items, so itemID and itemData are 0.
        // Variable lists are measured item by item in Insert.
        if ((s->style & LBS_OWNERDRAWFIXED) && !s->combo)
            Measure(*s, 0);
        return 0;
    case WM_SIZE:
        // A taller window can lower MaxTop, so top is clamped again; SyncBar follows because the
        // page size may change even when top does not.
        SetTop(*s, s->top);
        SyncBar(*s);
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        Paint(*s);
        return 0;
    case WM_NCPAINT:
        DefWindowProc(hwnd, message, wParam, lParam);
        PaintBorder(hwnd);
        return 0;
    case WM_SETFONT:
        s->font = reinterpret_cast<gdi::HFONT>(wParam);
        if (!s->OwnerDraw())
            s->itemHeight = DefaultItemHeight(*s);
        SyncBar(*s);
        if (lParam)
            RedrawList(hwnd);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(s->font);
    case WM_SETFOCUS:
        RedrawList(hwnd);
        Notify(*s, LBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        RedrawList(hwnd);
        Notify(*s, LBN_KILLFOCUS);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        // The combo handles presses on its list; the list itself takes neither focus nor capture
        // here.
        if (s->combo) {
            ComboListPress(s->combo, pt, hwnd);
            return 0;
        }
        if (GetFocus() != hwnd)
            SetFocus(hwnd);
        // SetFocus sends messages whose handlers may destroy the list, so the state is looked up
        // again here, after SetCapture and after the notification.
        if (!(s = ListStateOf(hwnd)))
            return 0;
        const int at = ItemAt(*s, pt);
        s->pressed = true;
        // The press takes over a capture that hovering may hold, so leaving the window no longer
        // ends it.
        s->hoverCapture = false;
        SetCapture(hwnd);
        if (!(s = ListStateOf(hwnd)))
            return 0;
        const bool changed = ClickSelect(*s, at, wParam & MK_CONTROL, wParam & MK_SHIFT);
        RedrawList(hwnd);
        if (changed)
            Notify(*s, LBN_SELCHANGE);
        if ((s = ListStateOf(hwnd)) && message == WM_LBUTTONDBLCLK && s->Valid(at))
            Notify(*s, LBN_DBLCLK);
        return 0;
    }
    case WM_MOUSEMOVE:
        MouseMove(*s, pt);
        return 0;
    case WM_LBUTTONUP:
        // A drop list chooses on release, over an item that is no caption; a release elsewhere
        // does nothing here.
        if (s->combo) {
            const int at = ItemAt(*s, pt);
            if (at >= 0 && !s->items[size_t(at)].caption)
                ComboListChoose(s->combo, at);
            return 0;
        }
        if (s->pressed) {
            s->pressed = false;
            if (GetCapture() == hwnd)
                ReleaseCapture();
        }
        return 0;
    case WM_CAPTURECHANGED:
        s->pressed = false;
        if (s->hoverCapture) {
            s->hoverCapture = false;
            SetHot(*s, -1);
        }
        // lParam is the window gaining the capture; the combo is told only when that is not this
        // list.
        if (s->combo && reinterpret_cast<HWND>(lParam) != hwnd)
            ComboListLostCapture(s->combo);
        return 0;
    case WM_MOUSEWHEEL: {
        // Small wheel steps add up to whole notches: at 120 a notch, two deltas of 60 scroll once,
        // by 3 items, and 180 scrolls once and keeps 60. Division rounds toward zero, so both
        // directions behave alike.
        s->wheelRest += GET_WHEEL_DELTA_WPARAM(wParam);
        const int lines = s->wheelRest / WHEEL_DELTA;
        s->wheelRest -= lines * WHEEL_DELTA;
        if (lines)
            SetTop(*s, s->top - 3 * lines);
        return 0;
    }
    case WM_VSCROLL:
        Scroll(*s, LOWORD(wParam), int16_t(HIWORD(wParam)));
        return 0;
    case WM_KEYDOWN:
        KeyDown(*s, int(wParam));
        return 0;
    case WM_GETDLGCODE:
        return 0x5; // arrows and characters
    case LB_ADDSTRING:
        return Insert(*s, -1, reinterpret_cast<const char16_t*>(lParam), 0, false);
    case LB_INSERTSTRING:
        return Insert(*s, int(intptr_t(wParam)) < 0 ? s->Count() : int(wParam), reinterpret_cast<const char16_t*>(lParam), 0,
                      false);
    case LB_DELETESTRING: {
        const int i = int(intptr_t(wParam));
        if (!s->Valid(i))
            return LB_ERR;
        s->items.erase(s->items.begin() + i);
        if (s->current == i)
            s->current = -1;
        else if (s->current > i)
            --s->current;
        s->caret = std::clamp(s->caret, 0, std::max(0, s->Count() - 1));
        if (s->hot >= s->Count())
            s->hot = -1;
        // Fewer items may put top past the last full page; SetTop clamps it, and SyncBar updates
        // the range even when top stays.
        SetTop(*s, s->top);
        SyncBar(*s);
        RedrawList(hwnd);
        return s->Count();
    }
    case LB_RESETCONTENT:
        s->items.clear();
        s->current = -1;
        s->caret = 0;
        s->anchor = -1;
        s->top = 0;
        s->hot = -1;
        SyncBar(*s);
        RedrawList(hwnd);
        return 0;
    case LB_GETCOUNT:
        return s->Count();
    case LB_SETCURSEL: {
        const int i = int(intptr_t(wParam));
        if (s->Multi())
            return LB_ERR;
        // An invalid index or a caption clears the selection and answers LB_ERR. No LBN_SELCHANGE
        // goes out, as that reports the user's own changes.
        s->current = s->Valid(i) && !s->items[size_t(i)].caption ? i : -1;
        if (s->current >= 0) {
            s->caret = i;
            EnsureVisible(*s, i);
        }
        RedrawList(hwnd);
        return s->current >= 0 ? i : LB_ERR;
    }
    case LB_GETCURSEL:
        // In multiple selection this answers the caret item, selected or not.
        return s->Multi() ? (s->Count() ? s->caret : LB_ERR) : s->current;
    case LB_SETSEL: {
        if (!s->Multi())
            return LB_ERR;
        const int i = int(lParam);
        if (i == -1) {
            for (Item& item : s->items)
                item.selected = wParam != 0;
        } else if (s->Valid(i)) {
            s->items[size_t(i)].selected = wParam != 0;
        } else {
            return LB_ERR;
        }
        RedrawList(hwnd);
        return 0;
    }
    case LB_GETSEL:
        return s->Valid(int(intptr_t(wParam))) ? (IsSelected(*s, int(wParam)) ? 1 : 0) : LB_ERR;
    case LB_GETSELCOUNT: {
        if (!s->Multi())
            return LB_ERR;
        return LRESULT(std::count_if(s->items.begin(), s->items.end(), [](const Item& i) { return i.selected; }));
    }
    case LB_GETSELITEMS: {
        if (!s->Multi())
            return LB_ERR;
        auto* out = reinterpret_cast<int*>(lParam);
        int n = 0;
        for (int i = 0; i < s->Count() && n < int(wParam) && out; ++i)
            if (s->items[size_t(i)].selected)
                out[n++] = i;
        return n;
    }
    case LB_GETTEXT: {
        const int i = int(intptr_t(wParam));
        if (!s->Valid(i))
            return LB_ERR;
        const Item& item = s->items[size_t(i)];
        if (s->OwnerDraw() && !(s->style & LBS_HASSTRINGS) && !item.caption) {
            if (auto* out = reinterpret_cast<uintptr_t*>(lParam))
                *out = item.data;
            return sizeof(uintptr_t);
        }
        if (auto* out = reinterpret_cast<char16_t*>(lParam)) {
            std::copy(item.text.begin(), item.text.end(), out);
            out[item.text.size()] = u'\0';
        }
        return LRESULT(item.text.size());
    }
    case LB_GETTEXTLEN:
        return s->Valid(int(intptr_t(wParam))) ? LRESULT(s->items[size_t(wParam)].text.size()) : LB_ERR;
    case LB_GETITEMDATA:
        return s->Valid(int(intptr_t(wParam))) ? LRESULT(s->items[size_t(wParam)].data) : LB_ERR;
    case LB_SETITEMDATA:
        if (!s->Valid(int(intptr_t(wParam))))
            return LB_ERR;
        s->items[size_t(wParam)].data = uintptr_t(lParam);
        return 0;
    case LB_GETTOPINDEX:
        return s->top;
    case LB_SETTOPINDEX:
        // Index 0 is accepted on an empty list, where no index is valid.
        if (!s->Valid(int(intptr_t(wParam))) && !(wParam == 0 && s->Count() == 0))
            return LB_ERR;
        SetTop(*s, int(wParam));
        return 0;
    case LB_GETITEMRECT: {
        auto* out = reinterpret_cast<RECT*>(lParam);
        if (!out || !s->Valid(int(intptr_t(wParam))))
            return LB_ERR;
        *out = ItemRect(*s, int(wParam));
        return 0;
    }
    case LB_SETCARETINDEX:
        if (!s->Valid(int(intptr_t(wParam))))
            return LB_ERR;
        s->caret = int(wParam);
        EnsureVisible(*s, s->caret);
        RedrawList(hwnd);
        return 0;
    case LB_GETCARETINDEX:
        return s->caret;
    case LB_SETITEMHEIGHT:
        if (LOWORD(lParam) == 0 || LOWORD(lParam) > 255)
            return LB_ERR;
        if (s->Variable() && s->Valid(int(intptr_t(wParam))))
            s->items[size_t(wParam)].height = LOWORD(lParam);
        else
            s->itemHeight = LOWORD(lParam);
        SyncBar(*s);
        RedrawList(hwnd);
        return 0;
    case LB_GETITEMHEIGHT:
        return HeightOf(*s, int(intptr_t(wParam)));
    case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT:
    case LB_SELECTSTRING: {
        if (!lParam || s->Count() == 0)
            return LB_ERR;
        const QString key = QString::fromUtf16(reinterpret_cast<const char16_t*>(lParam));
        const int start = int(intptr_t(wParam));
        for (int n = 1; n <= s->Count(); ++n) {
            // The search starts after the given item, wraps round and tests that item last: with 5
            // items and start 2 the order is 3, 4, 0, 1, 2. A negative start begins at item 0.
            const int i = ((start < 0 ? -1 : start) + n) % s->Count();
            const QString text = QString::fromUtf16(s->items[size_t(i)].text.c_str());
            const bool match = message == LB_FINDSTRINGEXACT ? text.compare(key, Qt::CaseInsensitive) == 0
                                                             : text.startsWith(key, Qt::CaseInsensitive);
            if (!match)
                continue;
            if (message == LB_SELECTSTRING) {
                if (s->Multi())
                    return LB_ERR;
                s->current = i;
                s->caret = i;
                EnsureVisible(*s, i);
                RedrawList(hwnd);
            }
            return i;
        }
        return LB_ERR;
    }
    case LB_ITEMFROMPOINT: {
        const int at = ItemAt(*s, pt);
        // Off the items the answer is the last index with bit 16 set, such as 0x10009 for 10
        // items.
        return at >= 0 ? at : LRESULT(0x10000 | std::max(0, s->Count() - 1));
    }
    default:
        break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

LRESULT ListBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return ListProc(hwnd, message, wParam, lParam, false);
}

LRESULT ComboListProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return ListProc(hwnd, message, wParam, lParam, true);
}

} // namespace

void EnsureListBoxClass()
{
    // Both classes are registered once, on the first call; the drop list's record is a copy that
    // differs in procedure, name and CS_SAVEBITS.
    static const bool done = [] {
        WNDCLASSW cls;
        cls.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW; // drawn from its size: repainted whole
        cls.lpfnWndProc = &ListBoxProc;
        cls.lpszClassName = u"LISTBOX";
        WNDCLASSW drop = cls;
        drop.lpfnWndProc = &ComboListProc;
        drop.lpszClassName = u"ComboLBox";
        drop.style = CS_DBLCLKS | CS_SAVEBITS | CS_HREDRAW | CS_VREDRAW;
        return RegisterClass(&cls) != 0 && RegisterClass(&drop) != 0;
    }();
    (void)done;
}

void ListSetCombo(HWND list, HWND combo)
{
    if (ListState* s = ListStateOf(list)) {
        // From here on notifications, owner-draw questions and presses go by way of the combo.
        s->combo = combo;
        s->hotTracking = true;
    }
}

void ListSetHot(HWND list, int index)
{
    if (ListState* s = ListStateOf(list))
        SetHot(*s, s->Valid(index) ? index : -1);
}

int ListGetHotItem(HWND list)
{
    const ListState* s = ListStateOf(list);
    return s ? s->hot : -1;
}

void ListEnableHotTracking(HWND list, bool on)
{
    if (ListState* s = ListStateOf(list)) {
        s->hotTracking = on;
        // Clears a highlight that no later mouse move would remove.
        if (!on)
            SetHot(*s, -1);
    }
}

int ListAddCaption(HWND list, const char16_t* text)
{
    ListState* s = ListStateOf(list);
    return s ? Insert(*s, -1, text, 0, true) : int(LB_ERR);
}

bool ListIsCaptionItem(HWND list, int index)
{
    const ListState* s = ListStateOf(list);
    return s && s->Valid(index) && s->items[size_t(index)].caption;
}

void DrawListItemDefault(const DRAWITEMSTRUCT& item, const std::u16string& text, bool caption)
{
    gdi::Dc* dc = item.hDC;
    if (!dc)
        return;
    // The manager fills the item: the list's background first (an item may
    // be drawn alone), then the caption, selection or hot fill over it.
    VisualManager* vm = VisualManager::Get();
    const bool selected = item.itemState & ODS_SELECTED;
    const bool hot = item.itemState & ODS_HOTLIGHT;
    const bool enabled = !(item.itemState & ODS_DISABLED);
    // The text colour is settled in steps: the list's, then the item's unless it is kDefaultColor,
    // then the disabled one for a disabled list, and kListText when the result is still
    // kDefaultColor.
    COLORREF color = vm->OnFillListBox(dc, item.rcItem);
    const COLORREF own = caption ? vm->OnDrawEditListCaption(dc, item.rcItem)
                                 : vm->OnFillListBoxItem(dc, item.rcItem, enabled, hot, selected);
    if (own != VisualManager::kDefaultColor)
        color = own;
    if (!enabled)
        color = vm->GetComboboxTextColor(true);
    dc->SetBkMode(gdi::TRANSPARENT);
    dc->SetTextColor(color == VisualManager::kDefaultColor ? kListText : color);
    RECT box = item.rcItem;
    // Captions start 4 units in and items 8: in a row from 0 to 200 the text gets 4 to 196 or 8 to
    // 196.
    box.left += caption ? 4 : 8;
    box.right -= 4;
    dc->DrawText(text, &box, gdi::DT_LEFT | gdi::DT_VCENTER | gdi::DT_SINGLELINE | gdi::DT_NOPREFIX | gdi::DT_END_ELLIPSIS);
}

ListBox::ListBox() { EnsureKitControls(); }

BOOL ListBox::Create(uint32_t style, const RECT& rect, Wnd* parent, UINT id)
{
    return CreateEx(0, u"LISTBOX", u"", style | WS_CHILD, rect.left, rect.top, rect.Width(), rect.Height(),
                    parent ? parent->GetSafeHwnd() : nullptr, id);
}

std::u16string ListBox::GetText(int index) const
{
    const LRESULT length = SendMessage(LB_GETTEXTLEN, WPARAM(index));
    if (length < 0)
        return {};
    std::u16string text(size_t(length) + 1, u'\0');
    SendMessage(LB_GETTEXT, WPARAM(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(size_t(length));
    return text;
}

void ListBox::DrawItem(DRAWITEMSTRUCT* item)
{
    if (item)
        DrawListItemDefault(*item, GetText(int(item->itemID)), IsCaptionItem(int(item->itemID)));
}

// Leaving the record alone keeps the default row height Measure put there.
void ListBox::MeasureItem(MEASUREITEMSTRUCT*) {}

LRESULT ListBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == OCM_DRAWITEM) {
        DrawItem(reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
        // TRUE tells Paint the item is drawn, so an override of DrawItem has to paint all of it;
        // the default drawing does not follow.
        return TRUE;
    }
    if (message == OCM_MEASUREITEM) {
        MeasureItem(reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
        return TRUE;
    }
    return Wnd::WindowProc(message, wParam, lParam);
}

} // namespace ui::kit
