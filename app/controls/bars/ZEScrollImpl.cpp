/*
 * Keeps a window's scroll position, page and content size per axis and brings the window's scroll
 * bars and contents into line with them. Sizes come in through SetScrollSizes, which lets
 * UpdateScrollBars work out page and range; ScrollTo, Step and Wheel then change the position
 * within those sizes. Deltas are old minus new position, so scrolling down gives a negative value,
 * ready for ScrollWindow. m_bManaged decides whether Step and Wheel move the contents themselves
 * or leave that to the caller, who gets the delta back.
 */
#include "ZEScrollImpl.h"

#include <algorithm>
#include <cstdlib>

#include <QGuiApplication>
#include <QStyleHints>

#include "ui/Screen.h"
#include "ui/kit/ScrollBars.h"

namespace {

// 0 means not set. A positive number or -1, a page per wheel message, replaces the system's
// setting; other values are ignored.
int g_wheelLinesForTest = 0;

// lo, then at most hi: a range whose top lies below 0 keeps 0.
int Limit(int value, int hi) { return std::max(0, std::min(value, hi)); }

} // namespace

int ZE_GetWheelScrollLines()
{
    if (g_wheelLinesForTest > 0 || g_wheelLinesForTest == -1)
        return g_wheelLinesForTest;
    return QGuiApplication::styleHints() ? QGuiApplication::styleHints()->wheelScrollLines() : 3;
}

void ZE_SetWheelScrollLinesForTest(int lines) { g_wheelLinesForTest = lines; }

// Recomputes page, position and range of both axes after a size change, sets the bars if they
// differ and shifts the contents by the change in position.
void CZEScrollImpl::UpdateScrollBars()
{
    if (!HasWindow())
        return;
    ui::RECT client{}, window{};
    m_pWnd->GetClientRect(&client);
    m_pWnd->GetWindowRect(&window);
    const int barW = ui::Screen::GetSystemMetrics(ui::SM_CXVSCROLL);
    const int barH = ui::Screen::GetSystemMetrics(ui::SM_CYHSCROLL);
    const int clientW = client.right - client.left, clientH = client.bottom - client.top;
    const int windowW = window.right - window.left, windowH = window.bottom - window.top;
    // A shown bar gives its room back.
    const int availW = clientW + (windowW - clientW >= barW ? barW : 0);
    const int availH = clientH + (windowH - clientH >= barH ? barH : 0);

    struct Axis {
        int bar, avail, content;
        int* page;
        int* pos;
        int delta = 0, maximum = 0;
    } axes[] = {{ui::SB_HORZ, availW, m_sizeAll.cx, &m_sizePage.cx, &m_ptPos.x},
                {ui::SB_VERT, availH, m_sizeAll.cy, &m_sizePage.cy, &m_ptPos.y}};
    for (Axis& a : axes) {
        const int barPos = ui::GetScrollPos(*m_pWnd, a.bar);
        if (a.avail < a.content) {
            // The position scales with the page, then is capped. At 100 with the page growing from
            // 200 to 400 it becomes 200, and content of 500 caps it at 100.
            if (*a.page > 0 && *a.pos > 0)
                *a.pos = int(double(*a.pos) * a.avail / *a.page);
            *a.page = a.avail;
            *a.pos = std::min(*a.pos, a.content - a.avail);
            // Measured against the bar's position, read before SetScrollInfo overwrites it, as
            // that is where the contents stand now.
            a.delta = barPos - *a.pos;
            // The range is inclusive, so content of 500 runs from 0 to 499 and a page of 200 lets
            // the bar reach 300.
            a.maximum = a.content - 1;
        } else {
            *a.page = 0;
            *a.pos = 0;
            // Everything fits: the contents go back to the start, and the empty range hides the
            // bar.
            a.delta = barPos;
            a.maximum = 0;
        }
    }
    if (m_bManaged && BarsDiffer(axes[0].maximum, *axes[0].page, *axes[0].pos, axes[1].maximum, *axes[1].page,
                                 *axes[1].pos)) {
        for (const Axis& a : axes) {
            ui::SCROLLINFO info;
            info.fMask = ui::SIF_RANGE | ui::SIF_PAGE | ui::SIF_POS;
            info.nMin = 0;
            info.nMax = a.maximum;
            info.nPage = ui::UINT(*a.page);
            info.nPos = *a.pos;
            ui::SetScrollInfo(*m_pWnd, a.bar, &info, ui::TRUE);
        }
        // A hidden window (a page not shown yet) paints when it shows, not
        // now: the pages made at start-up set their ranges while hidden.
        const ui::UINT now = m_pWnd->IsWindowVisible() ? ui::RDW_UPDATENOW : 0;
        m_pWnd->RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | now);
    }
    // A horizontal change alone moves the contents of a managed window only; a vertical one moves
    // them in either case.
    if (axes[1].delta != 0 || (m_bManaged && axes[0].delta != 0))
        ScrollContents(axes[0].delta, axes[1].delta);
}

// Bars set again to what they hold (a relayout of unchanged sizes, as each
// typed key makes) neither change nor need the window drawn again.
bool CZEScrollImpl::BarsDiffer(int hMax, int hPage, int hPos, int vMax, int vPage, int vPos) const
{
    const struct {
        int bar, maximum, page, pos;
        uint32_t style;
    } wanted[] = {{ui::SB_HORZ, hMax, hPage, hPos, ui::WS_HSCROLL}, {ui::SB_VERT, vMax, vPage, vPos, ui::WS_VSCROLL}};
    const uint32_t style = m_pWnd->GetStyle();
    for (const auto& w : wanted) {
        ui::SCROLLINFO now;
        now.fMask = ui::SIF_RANGE | ui::SIF_PAGE | ui::SIF_POS;
        // A bar that can't be read counts as different, so that it gets set.
        if (!ui::GetScrollInfo(*m_pWnd, w.bar, &now))
            return true;
        // The bar shows while its range exceeds the page (as the kit decides).
        const bool needed = w.maximum > 0 && (w.page == 0 || w.page <= w.maximum);
        if (now.nMin != 0 || now.nMax != w.maximum || int(now.nPage) != w.page || now.nPos != w.pos ||
            ((style & w.style) != 0) != needed)
            return true;
    }
    return false;
}

// Null arguments leave their part as it is. The order matters: the page goes in first, as
// UpdateScrollBars scales the position from it, and the position last, as ScrollTo limits it by
// the new sizes.
void CZEScrollImpl::SetScrollSizes(const ui::RECT* page, const ui::RECT* content, const ui::POINT* position)
{
    if (page)
        m_sizePage = {std::max(0, page->right - page->left), std::max(0, page->bottom - page->top)};
    if (content) {
        m_sizeAll = {std::max(0, content->right - content->left), std::max(0, content->bottom - content->top)};
        UpdateScrollBars();
    }
    if (position) {
        ScrollTo(false, position->x);
        ScrollTo(true, position->y);
    }
}

// Moves the contents whether or not the window is managed, unlike Step. Going from 0 to 30 answers
// -30.
int CZEScrollImpl::ScrollTo(bool vertical, int position)
{
    int& pos = vertical ? m_ptPos.y : m_ptPos.x;
    const int content = vertical ? m_sizeAll.cy : m_sizeAll.cx;
    const int page = vertical ? m_sizePage.cy : m_sizePage.cx;
    const int old = pos;
    pos = Limit(position, content - page + 1);
    if (HasWindow())
        ui::SetScrollPos(*m_pWnd, vertical ? ui::SB_VERT : ui::SB_HORZ, pos, ui::TRUE);
    const int d = old - pos;
    if (d)
        ScrollContents(vertical ? 0 : d, vertical ? d : 0);
    return d;
}

int CZEScrollImpl::EnsureVisible(bool vertical, const ui::RECT& rect)
{
    if (!HasWindow())
        return 0;
    ui::RECT client{};
    m_pWnd->GetClientRect(&client);
    const int nearEdge = vertical ? rect.top : rect.left, farEdge = vertical ? rect.bottom : rect.right;
    const int clientNear = vertical ? client.top : client.left, clientFar = vertical ? client.bottom : client.right;
    if (nearEdge >= clientNear - 1 && farEdge <= clientFar)
        return 0;
    // The far edge wins if both stick out. In a client of 0 to 100, a rectangle from 120 to 150
    // gives 50, so position 20 becomes 70.
    const int d = farEdge > clientFar ? farEdge - clientFar : nearEdge - clientNear;
    const int target = (vertical ? m_ptPos.y : m_ptPos.x) + d;
    const int bar = vertical ? ui::SB_VERT : ui::SB_HORZ;
    // The message below holds only 16 bits of the target. The bar keeps it whole, and for thumb
    // codes Step reads it from there.
    ui::SetScrollPos(*m_pWnd, bar, target, ui::FALSE);
    m_pWnd->SendMessage(vertical ? ui::WM_VSCROLL : ui::WM_HSCROLL,
                        (ui::WPARAM(uint16_t(target)) << 16) | ui::SB_THUMBPOSITION, 0);
    return 1;
}

int CZEScrollImpl::Step(bool vertical, int code)
{
    if (code < 0 || code > int(ui::SB_THUMBTRACK))
        return 0;
    int& pos = vertical ? m_ptPos.y : m_ptPos.x;
    const int line = vertical ? m_ptLine.y : m_ptLine.x;
    const int page = vertical ? m_sizePage.cy : m_sizePage.cx;
    const int content = vertical ? m_sizeAll.cy : m_sizeAll.cx;
    const int bar = vertical ? ui::SB_VERT : ui::SB_HORZ;
    int change = 0;
    switch (code) {
    case ui::SB_LINEUP: change = -line; break;
    case ui::SB_LINEDOWN: change = line; break;
    case ui::SB_PAGEUP: change = -page; break;
    case ui::SB_PAGEDOWN: change = page; break;
    default: change = GetTrackPos(bar) - pos; break; // thumb position and track
    }
    change = Limit(pos + change, content - page) - pos;
    if (!change)
        return 0;
    pos += change;
    if (HasWindow())
        ui::SetScrollPos(*m_pWnd, bar, pos, ui::TRUE);
    if (m_bManaged)
        ScrollContents(vertical ? 0 : -change, vertical ? -change : 0);
    return -change;
}

int CZEScrollImpl::Wheel(int bar, int delta)
{
    if (!HasWindow())
        return 0;
    int minimum = 0, maximum = 0;
    // An empty range means there is nothing to scroll.
    ui::GetScrollRange(*m_pWnd, bar, &minimum, &maximum);
    if (minimum == maximum)
        return 0;
    const bool vertical = bar == ui::SB_VERT;
    const int wheelLines = ZE_GetWheelScrollLines();
    if (wheelLines == -1) {
        const bool down = vertical ? delta <= 0 : delta > 0;
        return Step(vertical, down ? int(ui::SB_PAGEDOWN) : int(ui::SB_PAGEUP));
    }
    // Whole notches only: a delta of 240 is 2, which at 3 lines of 20 pixels moves 120.
    const int notches = std::abs(delta) / ui::WHEEL_DELTA;
    const int lines = wheelLines * notches;
    int& pos = vertical ? m_ptPos.y : m_ptPos.x;
    const int line = vertical ? m_ptLine.y : m_ptLine.x;
    const int page = vertical ? m_sizePage.cy : m_sizePage.cx;
    const int content = vertical ? m_sizeAll.cy : m_sizeAll.cx;
    // Set without redrawing and read back through GetTrackPos, so the bar's own limits apply
    // before Limit does.
    ui::SetScrollPos(*m_pWnd, bar, delta < 0 ? pos + lines * line : pos - lines * line, ui::FALSE);
    const int change = Limit(GetTrackPos(bar), content - page) - pos;
    if (!change)
        return 0;
    pos += change;
    ui::SetScrollPos(*m_pWnd, bar, pos, ui::TRUE);
    if (m_bManaged)
        ScrollContents(vertical ? 0 : -change, vertical ? -change : 0);
    return -change;
}

// Reads m_pWnd's bar unless another window is given; answers 0 without a window handle.
int CZEScrollImpl::GetTrackPos(int bar, ui::Wnd* window) const
{
    ui::Wnd* target = window ? window : m_pWnd;
    if (!target || !target->GetSafeHwnd())
        return 0;
    ui::SCROLLINFO info;
    info.fMask = ui::SIF_TRACKPOS;
    ui::GetScrollInfo(*target, bar, &info);
    return info.nTrackPos;
}

void CZEScrollImpl::ScrollContents(int dx, int dy)
{
    if (HasWindow() && (dx || dy))
        ui::ScrollWindow(*m_pWnd, dx, dy, nullptr, nullptr);
}
