/*
 * Implements three child windows that let the user choose among pages or categories. The tab
 * window draws its own strip, tracks hot and pressed tabs, and swaps page windows it does not own,
 * after asking its parent when the switch comes from a click. The separate tab bar and the
 * sub-category window are instead built from button controls: a click arrives as WM_COMMAND, its
 * id minus a base gives the index, the selection is updated and then the parent is notified. Each
 * class recomputes its layout on WM_SIZE, and the two button-based ones also after adding an item.
 */
#include "ZETabWnd.h"

#include <algorithm>

#include "ZEDBMgr.h"
#include "ZEDialog.h"
#include "ZEMemDC.h"
#include "ZENotify.h"
#include "ZEScale.h"
#include "ZETextWidth.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ZEUIShared.h"
#include "ZEUIText.h"
#include "ui/ClassRegistry.h"
#include "ui/Input.h"
#include "ui/Window.h"

namespace {

using zeui::FontSizeBase;
using zeui::Text;

// Paints rect minus the visible child windows in colour.
void FillAroundChildren(ui::Wnd& window, gdi::Dc* dc, const std::vector<ui::HWND>& children, gdi::COLORREF colour)
{
    // Each visible child is cut out of the clip region first, so the fill cannot paint over it.
    // Hidden children are skipped, which lets the background cover the place they left. The
    // narrowed clip stays on dc, so nothing should be drawn with it afterwards; both callers go
    // straight to EndPaint.
    for (ui::HWND child : children) {
        if (!child || !ui::IsWindowVisible(child))
            continue;
        ui::RECT r;
        ui::GetWindowRect(child, &r);
        // Window rectangles are in screen coordinates. Only the corner is converted, as the width
        // and height stay the same.
        ui::POINT tl{r.left, r.top};
        window.ScreenToClient(&tl);
        dc->ExcludeClipRect(ui::RECT{tl.x, tl.y, tl.x + r.Width(), tl.y + r.Height()});
    }
    ui::RECT client;
    window.GetClientRect(&client);
    dc->FillSolidRect(client, colour);
}

} // namespace

ui::UINT ZE_GetChangeActiveTabMessage()
{
    // Registering the same string gives the same id throughout the session, so the tab window that
    // sends the message and the dialog that compares against it agree without a shared constant.
    // The static keeps it to one registration.
    static const ui::UINT message = ui::RegisterWindowMessage(u"ZE_CHANGE_ACTIVE_TAB");
    return message;
}

// ---- tab window ----

CZETabWnd::CZETabWnd() : m_rcStrip{0, 0, 0, ZE_ScaleInt(23)} {}

CZETabWnd::~CZETabWnd()
{
    // The window goes while the tab list still exists, since messages sent during destruction can
    // reach WindowProc, which reads m_tabs. Clearing the list frees only the tab records; the
    // pages stay with their owner.
    DestroyWindow();
    m_tabs.clear();
}

bool CZETabWnd::Create(const ui::RECT& rect, ui::Wnd* parent)
{
    // Style 0 means no strip: Layout and DrawStrip return at once, clicks are ignored and pages
    // get the whole client area. A style set before Create is lost, so set it afterwards.
    m_nStripStyle = 0;
    return ZE_CreateWndOfClassPrefix(this, u"CZETabWnd",
                                     ui::WS_CHILD | ui::WS_VISIBLE | ui::WS_CLIPSIBLINGS | ui::WS_CLIPCHILDREN, &rect,
                                     parent, 2) != ui::FALSE;
}

void CZETabWnd::AddTab(ui::Wnd* page, const std::u16string& text)
{
    // A page must already have its window; otherwise the call is ignored and no tab is added.
    if (!page || !page->GetSafeHwnd())
        return;
    auto tab = std::make_unique<CZETabInfo>();
    tab->strText = text;
    tab->pPage = page;
    m_tabs.push_back(std::move(tab));
    // The first tab becomes the active one without any question to the parent and without showing
    // its page.
    if (m_tabs.size() == 1)
        m_nActiveTab = 0;
    // This places only the tab rectangles. The page itself is sized by LayoutPages on the next
    // WM_SIZE.
    Layout();
}

const CZETabInfo* CZETabWnd::GetTab(int index) const
{
    // An index outside the list, such as the -1 used for no tab, gives null, so callers can pass
    // the hot or active index unchecked.
    return index >= 0 && index < GetTabCount() ? m_tabs[size_t(index)].get() : nullptr;
}

ui::Wnd* CZETabWnd::GetActivePage() const
{
    const CZETabInfo* tab = GetTab(m_nActiveTab);
    return tab ? tab->pPage : nullptr;
}

// Switches pages and answers whether index is now the active tab. Choosing the tab that is already
// active succeeds without asking. With ask set, the parent gets the registered message with the
// index and this window, and an answer of 0, or having no parent, leaves everything as it was.
bool CZETabWnd::SetActiveTab(int index, bool ask)
{
    if (index < 0 || index >= GetTabCount())
        return false;
    if (index == m_nActiveTab)
        return true;
    ui::Wnd* oldPage = GetActivePage();
    ui::Wnd* newPage = m_tabs[size_t(index)]->pPage;
    if (ask) {
        const ui::HWND parent = ui::GetParent(m_hWnd);
        if (!parent || ui::SendMessage(parent, ZE_GetChangeActiveTabMessage(), ui::WPARAM(index),
                                       reinterpret_cast<ui::LPARAM>(static_cast<ui::Wnd*>(this))) == 0)
            return false;
    }
    // Dialog pages are shown and hidden through ShowDialog, other windows through ShowWindow. A
    // page whose window is already gone is passed over.
    const auto show = [](ui::Wnd* page, bool on) {
        if (!page || !page->GetSafeHwnd())
            return;
        if (auto* dialog = dynamic_cast<CZEDialog*>(page))
            dialog->ShowDialog(on ? 1 : 0);
        else
            page->ShowWindow(on ? ui::SW_SHOWNORMAL : ui::SW_HIDE);
    };
    // The new page appears before the old one is hidden, so the area is not bare in between. Two
    // tabs may share one page, and then it must not be hidden again.
    show(newPage, true);
    if (oldPage != newPage)
        show(oldPage, false);
    m_nActiveTab = index;
    if (m_hWnd) {
        Invalidate(ui::TRUE);
        UpdateWindow();
    }
    return true;
}

int CZETabWnd::TabFromPoint(ui::POINT point) const
{
    for (int i = 0; i < GetTabCount(); ++i)
        if (m_tabs[size_t(i)]->rcTab.Contains(point))
            return i;
    return -1;
}

// Divides the strip evenly and gives the rounding remainder to the last tab. A strip 500 wide with
// three tabs gives a width of 166: the tabs span 0 to 166, 166 to 332 and 332 to 500. m_nTabWidth
// stays 166 for the last one too.
void CZETabWnd::Layout()
{
    if (m_tabs.empty() || m_nStripStyle == 0)
        return;
    const int count = GetTabCount();
    m_nTabWidth = m_rcStrip.Width() / count;
    m_nTabHeight = m_rcStrip.Height();
    for (int i = 0; i < count; ++i) {
        ui::RECT& r = m_tabs[size_t(i)]->rcTab;
        r = ui::RECT{m_rcStrip.left + i * m_nTabWidth, m_rcStrip.top, m_rcStrip.left + (i + 1) * m_nTabWidth,
                     m_rcStrip.bottom};
        if (i == count - 1)
            r.right = m_rcStrip.right;
    }
}

void CZETabWnd::LayoutPages(int width, int height)
{
    ui::RECT area{0, 0, width, height};
    if (m_nStripStyle != 0) {
        // The strip must take the new width before Layout divides it. Pages then start below the
        // strip.
        m_rcStrip.right = width;
        area.top = m_rcStrip.bottom;
    }
    Layout();
    // Hidden pages are sized as well, so a later switch needs no layout. A window shorter than the
    // strip would give a negative height, hence the lower limit of 0.
    for (const auto& tab : m_tabs)
        if (tab->pPage && tab->pPage->GetSafeHwnd())
            tab->pPage->SetWindowPos(nullptr, area.left, area.top, area.Width(), std::max(0, area.Height()),
                                     ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
    InvalidateRect(&area, ui::TRUE);
    UpdateWindow();
}

void CZETabWnd::InvalidateTab(int index)
{
    // Index -1 does nothing, which lets the mouse handlers pass an old or new hot tab without
    // testing it.
    if (const CZETabInfo* tab = GetTab(index))
        InvalidateRect(&tab->rcTab, ui::TRUE);
}

void CZETabWnd::DrawStrip(gdi::Dc* dc)
{
    if (m_tabs.empty() || m_nStripStyle == 0)
        return;
    // Saving here and restoring at the end keeps the strip clip, text colour and background mode
    // from leaking into the caller's drawing.
    const int saved = dc->SaveDC();
    dc->IntersectClipRect(m_rcStrip);
    dc->FillSolidRect(m_rcStrip, m_clrBack);
    dc->SetBkMode(gdi::TRANSPARENT);
    const uint32_t format =
        gdi::DT_CENTER | gdi::DT_VCENTER | gdi::DT_SINGLELINE | gdi::DT_NOPREFIX | gdi::DT_END_ELLIPSIS;
    // The text box has the common tab width, moved by the text offsets, and not the tab's own
    // rectangle; in a wider last tab the text is therefore centred in the first m_nTabWidth
    // pixels.
    const auto textRect = [this](const ui::RECT& tab) {
        const int left = tab.left + m_nTextOffsetX, top = tab.top + m_nTextOffsetY;
        return ui::RECT{left, top, left + m_nTabWidth, top + m_nTabHeight};
    };
    for (int i = 0; i < GetTabCount(); ++i) {
        if (i == m_nActiveTab)
            continue;
        ui::RECT r = textRect(m_tabs[size_t(i)]->rcTab);
        dc->SetTextColor(0x777777);
        dc->DrawText(m_tabs[size_t(i)]->strText, &r, format);
    }
    // The active tab is drawn after the others, so its fill and the accent bar along its top lie
    // over any neighbouring text shifted into it.
    if (const CZETabInfo* active = GetTab(m_nActiveTab)) {
        dc->FillSolidRect(active->rcTab, m_clrActive);
        ui::RECT r = textRect(active->rcTab);
        dc->SetTextColor(0x5636F2);
        dc->DrawText(active->strText, &r, format);
        dc->FillSolidRect(ui::RECT{active->rcTab.left, m_rcStrip.top, active->rcTab.right,
                                   m_rcStrip.top + ZE_ScaleInt(2)},
                          0x5636F2);
    }
    dc->RestoreDC(saved);
}

void CZETabWnd::OnLButtonDown(ui::POINT point)
{
    // Pressing only marks the tab; the switch waits for OnLButtonUp. Pressing the active tab is
    // recorded too but needs no repaint.
    m_nHotTab = TabFromPoint(point);
    if (m_nHotTab < 0)
        return;
    m_nPressedTab = m_nHotTab;
    if (m_nHotTab != m_nActiveTab)
        InvalidateTab(m_nHotTab);
}

void CZETabWnd::OnMouseMove(ui::POINT point)
{
    const int oldHot = m_nHotTab;
    ui::POINT screen = point;
    ClientToScreen(&screen);
    // While a tab is hot the window holds the capture, so moves still arrive once the pointer is
    // over another window. With no tab pressed, that is the moment to give up both capture and hot
    // state.
    if (m_nHotTab >= 0 && m_nPressedTab < 0 && ui::WindowFromPoint(screen) != m_hWnd) {
        if (ui::GetCapture() == m_hWnd)
            ui::ReleaseCapture();
        m_nHotTab = -1;
    } else {
        const int under = TabFromPoint(point);
        // During a press only the pressed tab can be hot. With tab 1 pressed, moving over tab 2
        // gives -1, and moving back gives 1 again.
        m_nHotTab = m_nPressedTab >= 0 ? (under == m_nPressedTab ? under : -1) : under;
        // Capture is taken when the pointer first enters a tab, and is given up on leaving the
        // tabs only if none is pressed, so a drag keeps it.
        if (m_nHotTab >= 0 && oldHot < 0 && ui::GetCapture() != m_hWnd)
            SetCapture();
        else if (m_nHotTab < 0 && m_nPressedTab < 0 && ui::GetCapture() == m_hWnd)
            ui::ReleaseCapture();
    }
    if (oldHot != m_nHotTab) {
        InvalidateTab(oldHot);
        InvalidateTab(m_nHotTab);
    }
}

void CZETabWnd::OnLButtonUp()
{
    if (m_nHotTab < 0)
        return;
    // Copies are taken because SetActiveTab sends a message to the parent, whose handler may cause
    // further messages that change the members.
    const int hot = m_nHotTab, pressed = m_nPressedTab;
    if (hot == pressed && hot != m_nActiveTab && !SetActiveTab(hot, true)) {
        m_nPressedTab = -1;
        if (ui::GetCapture() == m_hWnd)
            ui::ReleaseCapture();
        return;
    }
    m_nPressedTab = -1;
    if (ui::GetCapture() == m_hWnd)
        ui::ReleaseCapture();
    // After a successful switch hot is the active tab and the window has already been repainted,
    // so this serves releases that switched nothing, such as one with no press recorded here.
    if (hot != m_nActiveTab) {
        InvalidateTab(hot);
        InvalidateTab(pressed);
    }
}

ui::LRESULT CZETabWnd::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    using namespace ui;
    // Decoded for every message but meaningful only for the mouse cases, the only ones that use
    // it.
    const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    // With a single tab there is nothing to switch to, so the mouse is ignored.
    const bool clickable = GetTabCount() > 1 && m_nStripStyle != 0;
    switch (message) {
    case WM_SETFONT:
        m_hFont = reinterpret_cast<gdi::HFONT>(wParam);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(m_hFont);
    case WM_ERASEBKGND:
        // Answering 1 skips the system's erase; WM_PAINT fills the whole client area itself, which
        // avoids flicker.
        return 1;
    case WM_SIZE: {
        const LRESULT result = Wnd::WindowProc(message, wParam, lParam);
        const int width = LOWORD(lParam), height = HIWORD(lParam);
        // A minimised window reports zero sizes; the last layout is then kept.
        if (width && height && !m_tabs.empty())
            LayoutPages(width, height);
        return result;
    }
    case WM_PAINT: {
        PAINTSTRUCT ps;
        gdi::Dc* dc = BeginPaint(m_hWnd, &ps);
        if (!dc)
            return 0;
        {
            // The inner block ends the memory DC's life before EndPaint, after which the dc it was
            // built on is no longer valid.
            CZEMemDC memory(dc, m_hWnd);
            if (memory) {
                const gdi::HFONT font = m_hFont ? m_hFont : ZE_GetUIFont(FontSizeBase() + 9, 0);
                const gdi::HGDIOBJ old = font ? memory->SelectObject(font) : nullptr;
                RECT client;
                GetClientRect(&client);
                memory->FillSolidRect(client, 0xFFFFFF);
                DrawStrip(memory.GetDC());
                // The old font goes back before the memory DC is destroyed, so the DC does not end
                // with a foreign font selected.
                if (old)
                    memory->SelectObject(old);
            }
        }
        EndPaint(m_hWnd, &ps);
        return 0;
    }
    case WM_LBUTTONDOWN:
        if (clickable)
            OnLButtonDown(point);
        return 0;
    case WM_MOUSEMOVE:
        if (clickable)
            OnMouseMove(point);
        return 0;
    case WM_LBUTTONUP:
        if (clickable)
            OnLButtonUp();
        return 0;
    default:
        break;
    }
    return Wnd::WindowProc(message, wParam, lParam);
}

// ---- separate tab bar ----

CZESeparateTabBar::CZESeparateTabBar() = default;

CZESeparateTabBar::~CZESeparateTabBar()
{
    // The children are destroyed before the bar. Both pointers of an entry are non-null, because
    // AddTab stores only complete pairs.
    for (SeparateTab& tab : m_tabs) {
        tab.button->DestroyWindow();
        tab.underline->DestroyWindow();
    }
    m_tabs.clear();
    m_bottomLine.DestroyWindow();
    DestroyWindow();
}

CZEButton* CZESeparateTabBar::GetTabButton(int index) const
{
    return index >= 0 && index < GetTabCount() ? m_tabs[size_t(index)].button.get() : nullptr;
}

CZEStatic* CZESeparateTabBar::GetUnderline(int index) const
{
    return index >= 0 && index < GetTabCount() ? m_tabs[size_t(index)].underline.get() : nullptr;
}

bool CZESeparateTabBar::AddTab(int textId)
{
    // The bar must have its window first, as the button and underline are created as its children.
    if (GetTabCount() >= ZE_SEPARATE_TAB_MAX || !m_hWnd)
        return false;
    const int index = GetTabCount();
    SeparateTab tab{std::make_unique<CZEButton>(), std::make_unique<CZEStatic>()};
    const std::u16string text = Text(textId);
    // The button's id encodes its position, and WM_COMMAND subtracts the same base to get the
    // index back. Tabs must therefore stay in the order they were added.
    if (!tab.button->Create(text.c_str(), ui::WS_VISIBLE, ui::RECT{}, this, ui::UINT(ZE_SEPARATE_TAB_FIRST_ID + index)))
        return false;
    tab.button->SetFaceColors(m_clrButton, m_clrButton, m_clrButton, m_clrButton, false);
    tab.button->SetTextColors(m_clrText, m_clrSelectedText, m_clrSelectedText, m_clrText);
    tab.button->SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(ZE_GetUIFont(FontSizeBase() + 8, 0)), 0);
    tab.button->SetSelectFont(ZE_GetUIFont(FontSizeBase() + 8, ZE_FONT_BOLD));
    tab.underline->m_clrBackground = 0xFFFFFF;
    if (!tab.underline->Create(u"", ui::WS_VISIBLE, ui::RECT{}, this, ui::UINT(index))) {
        // A tab is kept only as a whole: without its underline the button is destroyed again and
        // the index stays free for the next call.
        tab.button->DestroyWindow();
        return false;
    }
    m_tabs.push_back(std::move(tab));
    ui::RECT client;
    GetClientRect(&client);
    // All tabs are placed again, since a longer text widens each of them.
    Layout(client.Width(), client.Height());
    return true;
}

void CZESeparateTabBar::SelectTab(int index)
{
    m_nSelected = index;
    if (index < 0 || index >= GetTabCount())
        return;
    // Everything is cleared before the chosen tab is marked, so one tab at most is selected.
    // Nothing is sent to the parent here; only a click does that.
    for (SeparateTab& tab : m_tabs) {
        tab.button->SetSelect(false, true);
        tab.underline->ShowWindow(ui::SW_HIDE);
    }
    m_tabs[size_t(index)].button->SetSelect(true, true);
    m_tabs[size_t(index)].underline->ShowWindow(ui::SW_SHOW);
}

void CZESeparateTabBar::SetRedraw(bool on)
{
    const ui::WPARAM flag = on ? 1 : 0;
    SendMessage(ui::WM_SETREDRAW, flag);
    if (m_nSelected >= 0 && m_nSelected < GetTabCount())
        for (SeparateTab& tab : m_tabs) {
            tab.button->SendMessage(ui::WM_SETREDRAW, flag);
            tab.underline->SendMessage(ui::WM_SETREDRAW, flag);
        }
    // Changes made while drawing was off were not painted, so turning it on redraws the bar and
    // its children at once.
    if (on)
        RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_UPDATENOW | ui::RDW_ALLCHILDREN);
}

void CZESeparateTabBar::CreateBottomLine() { m_bottomLine.Create(u"", ui::WS_VISIBLE, ui::RECT{}, this, 2); }

void CZESeparateTabBar::ApplyLineColour()
{
    // The colour is stored even before the line has a window; only the repaint needs one.
    m_bottomLine.m_clrBackground = m_clrLine;
    if (m_bottomLine.GetSafeHwnd())
        m_bottomLine.Invalidate();
}

// Gives each tab the width of the longest text plus padding. Unscaled, a longest text of 60 makes
// tabs 80 wide, so with m_nFirstX at 0 the third starts at 160. In a bar 30 high the buttons take
// 28, and the underlines share the last 2 with the bottom line.
void CZESeparateTabBar::Layout(int width, int height)
{
    if (width <= 0 || height <= 0 || m_tabs.empty())
        return;
    const gdi::HFONT font = ZE_GetUIFont(FontSizeBase() + 8, 0);
    int widest = 0;
    for (const SeparateTab& tab : m_tabs) {
        const std::u16string text = tab.button->GetWindowText();
        widest = std::max(widest, ZE_GetTextWidth(text.c_str(), font));
    }
    const int w = widest + ZE_ScaleInt(20), e = ZE_ScaleInt(2);
    if (m_bottomLine.GetSafeHwnd())
        m_bottomLine.MoveWindow(0, height - e, width, e);
    for (int i = 0; i < GetTabCount(); ++i) {
        const int x = m_nFirstX + i * w;
        m_tabs[size_t(i)].button->MoveWindow(x, 0, w, height - e);
        m_tabs[size_t(i)].underline->MoveWindow(x, height - ZE_ScaleInt(2), w, ZE_ScaleInt(2));
    }
}

ui::LRESULT CZESeparateTabBar::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    using namespace ui;
    switch (message) {
    case WM_CREATE: {
        const LRESULT result = CZEWnd::WindowProc(message, wParam, lParam);
        // The line needs the bar's window as parent, so it is made only after the base class has
        // accepted the creation.
        if (result != -1) {
            CreateBottomLine();
            ApplyLineColour();
        }
        return result;
    }
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        gdi::Dc* dc = BeginPaint(m_hWnd, &ps);
        if (!dc)
            return 0;
        std::vector<HWND> children{m_bottomLine.GetSafeHwnd()};
        for (const SeparateTab& tab : m_tabs) {
            children.push_back(tab.button->GetSafeHwnd());
            children.push_back(tab.underline->GetSafeHwnd());
        }
        FillAroundChildren(*this, dc, children, m_clrBack);
        EndPaint(m_hWnd, &ps);
        return 0;
    }
    case WM_SIZE: {
        const LRESULT result = CZEWnd::WindowProc(message, wParam, lParam);
        Layout(LOWORD(lParam), HIWORD(lParam));
        return result;
    }
    case WM_COMMAND: {
        const int index = int(LOWORD(wParam)) - ZE_SEPARATE_TAB_FIRST_ID;
        // A high word of 0 is the button's click code; other notifications go on to the base
        // class.
        if (index >= 0 && index < GetTabCount() && HIWORD(wParam) == 0) {
            m_nSelected = index;
            SelectTab(index);
            // The record carries a copy of the index: the bar may be gone
            // when the post is read.
            const int32_t selected = m_nSelected;
            ZE_PostNotifyToParent(this, ZE_NOTIFY_VALUE_CHANGED, ZE_NOTIFY_KIND_LIST, 4, &selected);
            return 0;
        }
        break;
    }
    default:
        break;
    }
    return CZEWnd::WindowProc(message, wParam, lParam);
}

// ---- sub-category window ----

CZESubCategoryWnd::CZESubCategoryWnd(int kind) : m_nKind(kind) {}

CZESubCategoryWnd::~CZESubCategoryWnd()
{
    for (auto& button : m_buttons)
        button->DestroyWindow();
    m_buttons.clear();
    DestroyWindow();
}

bool CZESubCategoryWnd::NoticeSet(int row) const
{
    // A database set on this window takes precedence over the global manager; with neither, no
    // notice counts as set.
    if (m_pAttDB)
        return m_pAttDB->GetNotiOpt(NoticeTable(), row);
    return g_pZEDBMgr && g_pZEDBMgr->GetNotiOpt(NoticeTable(), row);
}

void CZESubCategoryWnd::ClearNotice(int row)
{
    if (m_pAttDB)
        m_pAttDB->ClearNotiOpt(NoticeTable(), row);
    else if (g_pZEDBMgr)
        g_pZEDBMgr->ClearNotiOpt(NoticeTable(), row);
}

CZERoundIconTextButton* CZESubCategoryWnd::GetButton(int index) const
{
    return index >= 0 && index < GetCount() ? m_buttons[size_t(index)].get() : nullptr;
}

bool CZESubCategoryWnd::AddCategory(int textId, int markRow)
{
    if (!m_hWnd)
        return false;
    const int index = GetCount();
    auto button = std::make_unique<CZERoundIconTextButton>(0x222222, true, 0x444444);
    const std::u16string text = Text(textId);
    if (!button->Create(text.c_str(), ui::WS_VISIBLE, ui::RECT{}, this, ui::UINT(ZE_SUB_CATEGORY_FIRST_ID + index)))
        return false;
    button->SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(ZE_GetUIFont(FontSizeBase() + 9, 0)), 1);
    button->SetSelectFont(ZE_GetUIFont(FontSizeBase() + 9, ZE_FONT_BOLD));
    button->SetFaceColors(0x222222, 0x2D2D2D, 0x2D2D2D, 0x222222, false);
    button->SetImages(3559, 3558, 3557, 3560, 3558);
    button->m_nHorzInset = ZE_ScaleInt(20);
    button->m_nImageMargin = ZE_ScaleInt(6);
    // markRow counts from 1, and -1 or 0 means no mark: 3 looks up row 2. SelectCategory clears
    // row index - 1, so both touch the same row only when markRow equals the button's index.
    if (markRow != -1 && markRow - 1 >= 0 && NoticeSet(markRow - 1))
        button->SetNewMark(true);
    m_buttons.push_back(std::move(button));
    ui::RECT client;
    GetClientRect(&client);
    // Sending itself WM_SIZE reuses the layout there to place the new button.
    if (client.Width() > 0 && client.Height() > 0)
        SendMessage(ui::WM_SIZE, 0, ui::MAKELPARAM(client.Width(), client.Height()));
    return true;
}

void CZESubCategoryWnd::SelectCategory(int index)
{
    if (index < 0 || index >= GetCount())
        return;
    // The old button is deselected first. In the other order, choosing the current category again
    // would leave it unselected.
    if (CZERoundIconTextButton* old = GetButton(m_nSelected))
        old->SetSelect(false, true);
    CZERoundIconTextButton* button = m_buttons[size_t(index)].get();
    button->SetSelect(true, true);
    if (button->HasNewMark() && index - 1 >= 0) {
        ClearNotice(index - 1);
        button->SetNewMark(false);
    }
    m_nSelected = index;
}

// Matches the WM_SIZE layout, with gap and height scaled separately as there. Unscaled, five
// buttons need 5 * 27 = 135, and the fifth ends at 1 + 4 * 27 + 26 = 135.
int CZESubCategoryWnd::GetIdealHeight() const { return GetCount() * (ZE_ScaleInt(26) + ZE_ScaleInt(1)); }

ui::LRESULT CZESubCategoryWnd::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    using namespace ui;
    switch (message) {
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        gdi::Dc* dc = BeginPaint(m_hWnd, &ps);
        if (!dc)
            return 0;
        std::vector<HWND> children;
        for (const auto& button : m_buttons)
            children.push_back(button->GetSafeHwnd());
        FillAroundChildren(*this, dc, children, 0x222222);
        EndPaint(m_hWnd, &ps);
        return 0;
    }
    case WM_SIZE: {
        const LRESULT result = CZEWnd::WindowProc(message, wParam, lParam);
        const int width = LOWORD(lParam), height = HIWORD(lParam);
        if (width && height && !m_buttons.empty()) {
            const int h = ZE_ScaleInt(26), g = ZE_ScaleInt(1);
            // The left edge lies at g - 3, and the width makes up for it so that the right edge
            // falls on the window's. With g at 1 and a width of 200, a button runs from -2 to 200.
            for (int i = 0; i < GetCount(); ++i)
                m_buttons[size_t(i)]->MoveWindow(g - 3, g + i * (h + g), width - g + 3, h);
        }
        return result;
    }
    case WM_COMMAND: {
        const int index = int(LOWORD(wParam)) - ZE_SUB_CATEGORY_FIRST_ID;
        if (index >= 0 && index < GetCount() && HIWORD(wParam) == 0) {
            // The selection is updated first, so m_nSelected is already current when the parent is
            // notified; the notice itself carries no index.
            SelectCategory(index);
            ZE_NotifyParent(this, ZE_NOTIFY_VALUE_CHANGED, ZE_NOTIFY_KIND_VALUE, 0, nullptr);
            return 0;
        }
        break;
    }
    default:
        break;
    }
    return CZEWnd::WindowProc(message, wParam, lParam);
}
