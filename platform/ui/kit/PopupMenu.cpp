/*
 * Shows a menu as a chain of top-level windows, one per open level, linked through m_parent and
 * m_child, with the root kept in Active(). Show and ShowNew lead to CreateAt, where Layout copies
 * the menu's items into m_items before the window is made; painting, hit tests and keys then work
 * from that copy. The pointer comes in through WindowProc and the keys through
 * PopupMenuPreTranslate, and both act through SetHotItem and Invoke. Destroying a level takes the
 * deeper ones with it, and a popup deletes itself once its window is gone.
 */
#include "PopupMenu.h"

#include <algorithm>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

#include "ui/ClassRegistry.h"
#include "ui/Input.h"
#include "ui/kit/KitFont.h"
#include "ui/kit/KitMetrics.h"
#include "ui/Screen.h"
#include "ui/Window.h"
#include "ui/kit/VisualManager.h"

namespace ui::kit {

namespace {

constexpr const char16_t* kClassName = u"QVKitPopupMenu";
// The menu's lengths at 100 %, scaled with the program.
int Margin() { return KitScaled(3); }       // inside the border
int CheckColumn() { return KitScaled(26); } // the check mark's column at the left
int ArrowColumn() { return KitScaled(22); } // the sub-menu arrow's column at the right
int KeyGap() { return KitScaled(32); }      // between the label and the key text
int SeparatorHeight() { return KitScaled(7); }

// The open root popup, never a sub-menu: ShowNew sets it, and WM_DESTROY or the destructor clears
// it. It answers a reference so that callers can assign through it.
PopupMenu*& Active()
{
    static PopupMenu* active = nullptr;
    return active;
}

// Shared by all popups and read again at each layout and paint, so a font set here must stay valid
// until another one, or null, replaces it.
gdi::HFONT& MenuFont()
{
    static gdi::HFONT font = nullptr;
    return font;
}

// The menu font, else the kit's default font.
gdi::HFONT TextFont() { return MenuFont() ? MenuFont() : GetDefaultFont(); }

// Has to choose as TextFont does: Layout measures with this font and Paint draws with that one,
// and texts would not fit their columns if the two differed.
QFont FontOf() { return MenuFont() ? MenuFont()->QtFont() : DefaultQtFont(); }

void EnsureClass()
{
    // The static's initializer runs once, so later popups skip the registration.
    static const bool done = [] {
        WNDCLASSW cls;
        cls.style = CS_SAVEBITS | CS_DROPSHADOW | CS_HREDRAW | CS_VREDRAW; // drawn from its size
        cls.lpfnWndProc = &RouteToWnd;
        cls.lpszClassName = kClassName;
        return RegisterClass(&cls) != 0;
    }();
    (void)done;
}

std::u16string FromQ(const QString& s) { return std::u16string(reinterpret_cast<const char16_t*>(s.utf16()), size_t(s.size())); }

// Strokes the arrow or check mark around the centre of r, with offsets scaled by the kit's factor.
// At 100 % the arrow is 4 wide and 8 high, the check mark 8 wide and 6 high.
void DrawGlyph(gdi::Dc* dc, const RECT& r, bool arrow, COLORREF color)
{
    QPainter p;
    if (!dc->BeginPainter(p))
        return;
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c((r.left + r.right) / 2.0, (r.top + r.bottom) / 2.0);
    const double f = KitScale();
    const auto at = [&](double dx, double dy) { return QPointF(c.x() + dx * f, c.y() + dy * f); };
    QPainterPath path;
    if (arrow) {
        path.moveTo(at(-2, -4));
        path.lineTo(at(2, 0));
        path.lineTo(at(-2, 4));
    } else { // a check mark
        path.moveTo(at(-4, 0));
        path.lineTo(at(-1, 3));
        path.lineTo(at(4, -3));
    }
    p.setPen(QPen(gdi::QColorFromColorRef(color), 1.6 * f, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

// Whether an item can be chosen or can open its sub-menu. Grayed items fail here but can still be
// highlighted; separators can be neither.
bool Usable(const PopupMenuItem& item) { return !(item.flags & (MF_SEPARATOR | MF_GRAYED | MF_DISABLED)); }

} // namespace

PopupMenu::PopupMenu(HMENU menu, bool ownsMenu, HWND owner, PopupMenu* parent)
    : m_menu(menu), m_ownsMenu(ownsMenu), m_owner(owner), m_parent(parent)
{
}

PopupMenu::~PopupMenu()
{
    if (Active() == this)
        Active() = nullptr;
    // A sub-menu's handle belongs to the menu above it, so OpenSub builds its popups with ownsMenu
    // false and the handle is destroyed once, with the root's menu.
    if (m_ownsMenu)
        DestroyMenu(m_menu);
}

PopupMenu* PopupMenu::Show(HMENU menu, int x, int y, HWND owner)
{
    if (!IsMenu(menu))
        return nullptr;
    return ShowNew(new PopupMenu(menu, true, owner, nullptr), x, y);
}

PopupMenu* PopupMenu::ShowNew(PopupMenu* popup, int x, int y)
{
    // Checked before CloseActive, so a bad or empty menu leaves the popup that is already open
    // alone.
    if (!IsMenu(popup->m_menu) || GetMenuItemCount(popup->m_menu) <= 0) {
        delete popup; // the menu goes with it
        return nullptr;
    }
    // Has to come before Active() is set below, or it would close the new popup instead of the old
    // one.
    CloseActive();
    if (!popup->CreateAt(x, y)) {
        delete popup;
        return nullptr;
    }
    Active() = popup;
    return popup;
}

PopupMenu* PopupMenu::GetActive() { return Active(); }

// The message is sent, not posted: with the handling in WindowProc the whole chain is destroyed
// and deleted before this returns, so pointers to its popups must not be used afterwards.
void PopupMenu::CloseActive()
{
    if (PopupMenu* active = Active())
        ui::SendMessage(active->GetSafeHwnd(), WM_CLOSE, 0, 0);
}

void PopupMenu::SetMenuFont(gdi::HFONT font) { MenuFont() = font; }

gdi::HFONT PopupMenu::GetMenuFont() { return MenuFont(); }

bool PopupMenu::CreateAt(int x, int y)
{
    EnsureClass();
    // The window is created at its final size, so the items are measured first; that also fills
    // m_items, which the first paint needs.
    SIZE size;
    Layout(&size);
    // Kept on the monitor: flipped left or up at its edges.
    Monitor monitor;
    if (Screen::MonitorFromPoint(POINT{x, y}, monitor)) {
        const RECT& work = monitor.work;
        // A sub-menu that would pass the right edge goes to the left of its parent; a root is
        // pushed back to end at the edge. With a margin of 3, a parent 200 wide at x 500 asks for
        // x 697; a child 150 wide then lands at 697 - 150 - 194 - 6 = 347 and ends 3 pixels before
        // the parent.
        if (x + size.cx > work.right)
            x = m_parent ? x - size.cx - m_parent->Items().front().rect.Width() - 2 * Margin() : work.right - size.cx;
        if (y + size.cy > work.bottom)
            y = std::max(work.top, work.bottom - size.cy);
        // Applied last, so a menu wider than the work area keeps its left side visible.
        x = std::max(work.left, x);
    }
    // A sub-menu's window is owned by its parent popup, and the root's by the top-level window of
    // the caller's owner, or by none without an owner.
    const HWND owner = m_parent ? m_parent->GetSafeHwnd() : (m_owner ? GetAncestorTopLevel(m_owner) : nullptr);
    if (!CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE, kClassName, u"", WS_POPUP, x, y, size.cx,
                  size.cy, owner, 0))
        return false;
    ShowWindow(SW_SHOWNOACTIVATE);
    return true;
}

// Reads the menu twice over in effect: the first loop collects the items and the widest label and
// key, the second stacks the rectangles from the top margin down. At 100 %, a widest label of 80
// and key of 40 give 6 + 26 + 80 + 32 + 40 + 22 = 206; with no key text in the menu, the gap goes
// too and the width is 134.
void PopupMenu::Layout(SIZE* size)
{
    m_items.clear();
    const QFontMetrics metrics(FontOf());
    const int itemHeight = metrics.height() + 10;
    int labelWidth = 0, keyWidth = 0;
    const int count = GetMenuItemCount(m_menu);
    for (int i = 0; i < count; ++i) {
        PopupMenuItem item;
        item.flags = GetMenuState(m_menu, UINT(i), MF_BYPOSITION);
        item.id = GetMenuItemID(m_menu, i);
        item.sub = GetSubMenu(m_menu, i);
        const std::u16string text = GetMenuString(m_menu, UINT(i), MF_BYPOSITION);
        // "Open\tCtrl+O" splits into "Open" and "Ctrl+O". Without a tab, substr with npos takes
        // the whole text as the label and the key stays empty.
        const size_t tab = text.find(u'\t');
        item.label = text.substr(0, tab);
        item.key = tab == std::u16string::npos ? std::u16string() : text.substr(tab + 1);
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(QString::fromStdU16String(item.label)));
        keyWidth = std::max(keyWidth, metrics.horizontalAdvance(QString::fromStdU16String(item.key)));
        m_items.push_back(std::move(item));
    }
    const int width = Margin() * 2 + CheckColumn() + labelWidth + (keyWidth ? KeyGap() + keyWidth : 0) + ArrowColumn();
    int y = Margin();
    for (PopupMenuItem& item : m_items) {
        const int h = (item.flags & MF_SEPARATOR) ? SeparatorHeight() : itemHeight;
        item.rect = RECT{Margin(), y, width - Margin(), y + h};
        y += h;
    }
    *size = SIZE{std::max(width, KitScaled(120)), y + Margin()};
    // The minimum width may have widened the menu after the rectangles were set: at 100 % a
    // computed 94 becomes 120, and the items' right edge moves from 91 to 117 so that highlight
    // and hit test span the window.
    for (PopupMenuItem& item : m_items)
        item.rect.right = size->cx - Margin();
}

void PopupMenu::Paint()
{
    PAINTSTRUCT ps;
    gdi::Dc* dc = BeginPaint(m_hWnd, &ps);
    if (!dc)
        return;
    VisualManager* vm = VisualManager::Get();
    RECT client;
    GetClientRect(&client);
    vm->OnFillPopupMenuBackground(dc, client);
    vm->OnDrawMenuBorder(dc, client);
    // Null when there is no font to select, in which case the restore at the end is skipped as
    // well.
    const gdi::HGDIOBJ oldFont = TextFont() ? dc->SelectObject(TextFont()) : nullptr;
    dc->SetBkMode(gdi::TRANSPARENT);
    for (size_t i = 0; i < m_items.size(); ++i) {
        const PopupMenuItem& item = m_items[i];
        if (item.flags & MF_SEPARATOR) {
            vm->OnDrawMenuSeparator(dc, RECT{item.rect.left + CheckColumn(), item.rect.top, item.rect.right - KitScaled(4), item.rect.bottom});
            continue;
        }
        const bool hot = int(i) == m_hot;
        const bool disabled = item.flags & (MF_GRAYED | MF_DISABLED);
        if (hot)
            vm->OnHighlightMenuItem(dc, item.rect, disabled);
        const COLORREF color = vm->GetMenuItemTextColor(hot, disabled);
        dc->SetTextColor(color);
        if (item.flags & MF_CHECKED)
            DrawGlyph(dc, RECT{item.rect.left, item.rect.top, item.rect.left + CheckColumn(), item.rect.bottom}, false, color);
        // The key text is drawn into this same rectangle, right-aligned, so it ends where the
        // arrow column begins and lines up over all items.
        RECT label{item.rect.left + CheckColumn(), item.rect.top, item.rect.right - ArrowColumn(), item.rect.bottom};
        dc->DrawText(item.label, &label, gdi::DT_LEFT | gdi::DT_VCENTER | gdi::DT_SINGLELINE | gdi::DT_NOPREFIX);
        if (!item.key.empty())
            dc->DrawText(item.key, &label, gdi::DT_RIGHT | gdi::DT_VCENTER | gdi::DT_SINGLELINE | gdi::DT_NOPREFIX);
        if (item.sub)
            DrawGlyph(dc, RECT{item.rect.right - ArrowColumn(), item.rect.top, item.rect.right, item.rect.bottom}, true, color);
    }
    if (oldFont)
        dc->SelectObject(oldFont);
    EndPaint(m_hWnd, &ps);
}

// Answers the index of the item under a client point, separators included, or -1 in the margins
// and outside; callers deal with both.
int PopupMenu::ItemAt(POINT pt) const
{
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].rect.Contains(pt))
            return int(i);
    return -1;
}

void PopupMenu::SetHotItem(int index, bool openSub)
{
    if (index < -1 || index >= int(m_items.size()))
        return;
    // A separator leaves the highlight as it was, so passing over one does not close an open
    // sub-menu.
    if (index >= 0 && (m_items[size_t(index)].flags & MF_SEPARATOR))
        return;
    if (index != m_hot) {
        m_hot = index;
        Invalidate();
        // The open sub-menu stays while the highlight is on the item it came from, and closes when
        // the highlight moves to another item or to none.
        if (m_child && (index < 0 || m_items[size_t(index)].sub != m_child->m_menu))
            CloseSub();
    }
    // Outside the index check above, so an item that is already highlighted can still open its
    // sub-menu, as a click or the Right key asks. An open child is not opened twice.
    if (openSub && index >= 0 && m_items[size_t(index)].sub && Usable(m_items[size_t(index)]) && !m_child)
        OpenSub(index);
}

void PopupMenu::OpenSub(int index)
{
    const PopupMenuItem& item = m_items[size_t(index)];
    // Raised by the margin, so that the child's first item lines up with the item it opens from.
    POINT corner{item.rect.right, item.rect.top - Margin()};
    ClientToScreen(&corner);
    auto* child = new PopupMenu(item.sub, false, m_owner, this);
    if (!child->CreateAt(corner.x, corner.y)) {
        delete child;
        return;
    }
    // Linked only after the window exists, so the key handling never walks into a popup that
    // failed to open.
    m_child = child;
}

void PopupMenu::CloseSub()
{
    if (PopupMenu* child = m_child) {
        // Cleared before the destruction, because the child deletes itself during DestroyWindow
        // and the pointer would dangle.
        m_child = nullptr;
        child->DestroyWindow();
    }
}

PopupMenu* PopupMenu::Root()
{
    PopupMenu* root = this;
    while (root->m_parent)
        root = root->m_parent;
    return root;
}

void PopupMenu::Invoke(int index)
{
    if (index < 0 || index >= int(m_items.size()))
        return;
    // A copy, since destroying the root deletes this popup and its m_items while the item's id is
    // still needed below. The root's owner is read early for the same reason.
    const PopupMenuItem item = m_items[size_t(index)];
    if (!Usable(item))
        return;
    if (item.sub) {
        SetHotItem(index, true);
        return;
    }
    PopupMenu* root = Root();
    const HWND owner = root->m_owner;
    root->DestroyWindow(); // every level closes before the command runs
    // The owner may have gone while the popups closed. The id takes the low word of wParam and the
    // high word stays 0, as for a menu command.
    if (owner && IsWindow(owner))
        ui::PostMessage(owner, WM_COMMAND, WPARAM(uint16_t(item.id)), 0);
}

LRESULT PopupMenu::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (message) {
    case WM_ERASEBKGND:
        // Paint fills the whole background itself, so erasing first would just flicker.
        return 1;
    case WM_PAINT:
        Paint();
        return 0;
    case WM_MOUSEACTIVATE:
        return 3; // MA_NOACTIVATE
    case WM_MOUSEMOVE: {
        const int at = ItemAt(pt);
        // Off the items, the highlight goes away only when no sub-menu is open; otherwise the item
        // that leads to the sub-menu stays lit while the pointer is in the child window.
        if (at >= 0)
            SetHotItem(at, true);
        else if (!m_child)
            SetHotItem(-1, false);
        return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN: {
        const int at = ItemAt(pt);
        if (at >= 0 && m_items[size_t(at)].sub)
            SetHotItem(at, true);
        return 0;
    }
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
        Invoke(ItemAt(pt));
        return 0;
    case WM_CLOSE:
        // Closing any level closes the whole chain from the root.
        Root()->DestroyWindow();
        return 0;
    case WM_DESTROY:
        // The deeper levels go first, while this object still exists; then the parent and Active()
        // forget this popup before PostNcDestroy deletes it.
        CloseSub();
        if (m_parent && m_parent->m_child == this)
            m_parent->m_child = nullptr;
        if (Active() == this)
            Active() = nullptr;
        return 0;
    default:
        break;
    }
    return Wnd::WindowProc(message, wParam, lParam);
}

// Popups must therefore be made with new, and nothing may touch one after its DestroyWindow.
void PopupMenu::PostNcDestroy() { delete this; }

bool PopupMenuPreTranslate(MSG* msg)
{
    PopupMenu* root = Active();
    if (!root || !msg)
        return false;
    const UINT m = msg->message;
    const bool press = m == WM_LBUTTONDOWN || m == WM_RBUTTONDOWN || m == WM_MBUTTONDOWN || m == WM_NCLBUTTONDOWN ||
                       m == WM_NCRBUTTONDOWN || m == WM_NCMBUTTONDOWN;
    if (press) {
        // A press in the window of any open level is left for that window to handle.
        for (PopupMenu* level = root; level; level = level->m_child)
            if (level->GetSafeHwnd() == msg->hwnd)
                return false;
        PopupMenu::CloseActive(); // the press goes on to its window
        return false;
    }
    if (m == WM_KEYDOWN || m == WM_SYSKEYDOWN) {
        // Keys act on the innermost open level, whichever window the message was meant for.
        PopupMenu* deepest = root;
        while (deepest->m_child)
            deepest = deepest->m_child;
        const int count = int(deepest->m_items.size());
        // Steps with wrap-around and passes over separators; grayed items do get the highlight.
        // With 5 items, Down from 4 gives (4 + 1 + 5) % 5 = 0, and Down with no highlight (-1)
        // also gives 0. The loop ends after count steps, so a menu of separators alone does not
        // hang it.
        const auto move = [&](int step) {
            int at = deepest->m_hot;
            for (int n = 0; n < count; ++n) {
                at = (at + step + count) % count;
                if (!(deepest->m_items[size_t(at)].flags & MF_SEPARATOR)) {
                    deepest->SetHotItem(at, false);
                    return;
                }
            }
        };
        switch (int(msg->wParam)) {
        case VK_ESCAPE:
            if (deepest->m_parent)
                deepest->m_parent->CloseSub();
            else
                PopupMenu::CloseActive();
            break;
        case VK_UP: move(-1); break;
        case VK_DOWN: move(1); break;
        case VK_RIGHT:
            if (deepest->m_hot >= 0)
                deepest->SetHotItem(deepest->m_hot, true);
            // The first item is highlighted at once so that the keys can go on in the child; if it
            // is a separator, SetHotItem ignores it.
            if (deepest->m_child)
                deepest->m_child->SetHotItem(0, false);
            break;
        case VK_LEFT:
            if (deepest->m_parent)
                deepest->m_parent->CloseSub();
            break;
        case VK_RETURN:
        case VK_SPACE: {
            const int hot = deepest->m_hot;
            if (hot >= 0 && deepest->m_items[size_t(hot)].sub) {
                deepest->SetHotItem(hot, true);
                if (deepest->m_child)
                    deepest->m_child->SetHotItem(0, false);
            } else {
                deepest->Invoke(hot); // may close every level
            }
            break;
        }
        default:
            break;
        }
        // Key presses without a meaning here are eaten too, so typing does not reach the focused
        // window while a menu is open.
        return true;
    }
    return m == WM_KEYUP || m == WM_SYSKEYUP || m == WM_CHAR || m == WM_SYSCHAR;
}

} // namespace ui::kit
