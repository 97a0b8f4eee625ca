/*
 * Keeps position, page and content size for both axes of a window, and turns scroll codes, wheel
 * turns and direct requests into a clamped position. SetScrollSizes stores the sizes and runs
 * UpdateScrollBars, which works out page and range from the client area; Step and Wheel rely on
 * these. The scrolling methods return the shift of the contents, old position minus new. When
 * m_bManaged is false, Step and Wheel leave moving the contents to the caller, while ScrollTo
 * moves them itself either way.
 */
#include "ZEScrollImpl.h"

#include <algorithm>
#include <cstdlib>

#include "ui/Screen.h"
#include "ui/Window.h"
#include "ui/kit/ScrollBars.h"

namespace {

// A high bound below low is raised to low, so content smaller than the page ends at the start and
// not at a negative position: Clamp(5, 0, -20) is 0.
int Clamp(int value, int low, int high) { return std::max(low, std::min(value, std::max(low, high))); }

} // namespace

void CZEScrollImpl::SetBar(bool vertical, bool redraw)
{
    if (!m_pWnd || !m_pWnd->GetSafeHwnd())
        return;
    ui::SCROLLINFO info;
    // Only the position is masked in, so the range and page set by UpdateScrollBars stay as they
    // are.
    info.fMask = ui::SIF_POS;
    info.nPos = vertical ? m_pos.y : m_pos.x;
    ui::SetScrollInfo(*m_pWnd, vertical ? ui::SB_VERT : ui::SB_HORZ, &info, redraw ? ui::TRUE : ui::FALSE);
}

void CZEScrollImpl::ScrollContents(int dx, int dy)
{
    if (m_pWnd && m_pWnd->GetSafeHwnd() && (dx || dy))
        ui::ScrollWindow(*m_pWnd, dx, dy, nullptr, nullptr);
}

void CZEScrollImpl::UpdateScrollBars()
{
    if (!m_pWnd || !m_pWnd->GetSafeHwnd())
        return;
    ui::RECT client, window;
    m_pWnd->GetClientRect(&client);
    m_pWnd->GetWindowRect(&window);
    // A difference between window and client of at least one bar is taken as a shown bar: with a
    // bar of 17, window 300 and client 283 count as 300. The result then does not depend on
    // whether the bar shows at the moment.
    const int bar = ui::Screen::GetSystemMetrics(ui::SM_CXVSCROLL);
    const int barH = ui::Screen::GetSystemMetrics(ui::SM_CYHSCROLL);
    // A shown bar gives its room back.
    const int available[2] = {client.Width() + (window.Width() - client.Width() >= bar ? bar : 0),
                              client.Height() + (window.Height() - client.Height() >= barH ? barH : 0)};
    int delta[2] = {0, 0};
    int maximum[2] = {0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        int& page = axis ? m_page.cy : m_page.cx;
        const int content = axis ? m_content.cy : m_content.cx;
        int& pos = axis ? m_pos.y : m_pos.x;
        const int current = ui::GetScrollPos(*m_pWnd, axis ? ui::SB_VERT : ui::SB_HORZ);
        if (available[axis] < content) {
            // Keeps the position in proportion when the page changes: position 100 with page 200
            // becomes 150 when 300 is available. The min below then holds it at the end of the
            // content.
            if (page > 0 && pos > 0)
                pos = int(double(pos) * available[axis] / page);
            page = available[axis];
            pos = std::min(pos, content - available[axis]);
            // Measured from the position the bar still holds, so the contents move by the same
            // distance as the bar.
            delta[axis] = current - pos;
            // The range is inclusive, and a bar stops one page short of its end, so content - 1
            // makes content - page the last position.
            maximum[axis] = content - 1;
        } else {
            // Page 0 marks an axis whose content fits; Wheel checks for it and does nothing.
            page = 0;
            pos = 0;
            delta[axis] = current;
            maximum[axis] = 0;
        }
    }
    if (m_bManaged) {
        for (int axis = 0; axis < 2; ++axis) {
            ui::SCROLLINFO info;
            info.fMask = ui::SIF_RANGE | ui::SIF_PAGE | ui::SIF_POS;
            info.nMin = 0;
            info.nMax = maximum[axis];
            info.nPage = ui::UINT(axis ? m_page.cy : m_page.cx);
            info.nPos = axis ? m_pos.y : m_pos.x;
            ui::SetScrollInfo(*m_pWnd, axis ? ui::SB_VERT : ui::SB_HORZ, &info, ui::TRUE);
        }
        m_pWnd->RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_UPDATENOW);
    }
    if (delta[1] || (m_bManaged && delta[0]))
        ScrollContents(delta[0], delta[1]);
}

// A null argument leaves its part unchanged. The sizes come before the position because ScrollTo
// clamps against them. When content is given and the window exists, UpdateScrollBars replaces the
// page given here, after using it to rescale the position.
void CZEScrollImpl::SetScrollSizes(const ui::SIZE* page, const ui::SIZE* content, const ui::POINT* position)
{
    if (page)
        m_page = ui::SIZE{std::max(0, page->cx), std::max(0, page->cy)};
    if (content) {
        m_content = ui::SIZE{std::max(0, content->cx), std::max(0, content->cy)};
        if (m_pWnd && m_pWnd->GetSafeHwnd())
            UpdateScrollBars();
    }
    if (position) {
        ScrollTo(false, position->x);
        ScrollTo(true, position->y);
    }
}

int CZEScrollImpl::ScrollTo(bool vertical, int position)
{
    int& pos = vertical ? m_pos.y : m_pos.x;
    const int limit = vertical ? m_content.cy - m_page.cy + 1 : m_content.cx - m_page.cx + 1;
    const int old = pos;
    pos = Clamp(position, 0, limit);
    SetBar(vertical, true);
    // Moving from 100 to 130 gives -30: the contents go up or left as the position grows.
    const int moved = old - pos;
    if (vertical)
        ScrollContents(0, moved);
    else
        ScrollContents(moved, 0);
    return moved;
}

// Takes rect in client coordinates and sends the window its own scroll message, so the window's
// handler does the scrolling. True means a message was sent. With a client height of 200, a rect
// from 220 to 250 gives d = 50, so position 30 becomes target 80.
bool CZEScrollImpl::EnsureVisible(bool vertical, const ui::RECT& rect)
{
    if (!m_pWnd || !m_pWnd->GetSafeHwnd())
        return false;
    ui::RECT client;
    m_pWnd->GetClientRect(&client);
    const int nearEdge = vertical ? rect.top : rect.left, farEdge = vertical ? rect.bottom : rect.right;
    const int clientNear = vertical ? client.top : client.left, clientFar = vertical ? client.bottom : client.right;
    if (nearEdge >= clientNear - 1 && farEdge <= clientFar)
        return false;
    // The far edge is tested first, so a rect that sticks out at both ends is aligned by its far
    // edge.
    const int d = farEdge > clientFar ? farEdge - clientFar : nearEdge - clientNear;
    const int target = (vertical ? m_pos.y : m_pos.x) + d;
    const int bar = vertical ? ui::SB_VERT : ui::SB_HORZ;
    ui::SCROLLINFO info;
    info.fMask = ui::SIF_POS;
    info.nPos = target;
    // The bar gets the target as a full int, because the message has room for the low 16 bits
    // only: 70000 would arrive as 4464.
    ui::SetScrollInfo(*m_pWnd, bar, &info, ui::FALSE);
    m_pWnd->SendMessage(vertical ? ui::WM_VSCROLL : ui::WM_HSCROLL,
                        ui::WPARAM((uint32_t(target & 0xFFFF) << 16) | ui::SB_THUMBPOSITION), 0);
    return true;
}

// Asks the bar for the thumb position, which is not cut to the 16 bits of a scroll message. A
// window passed in takes precedence over m_pWnd; no window or a failed query gives 0.
int CZEScrollImpl::GetTrackPos(int bar, ui::HWND window) const
{
    const ui::HWND hwnd = window ? window : (m_pWnd ? m_pWnd->GetSafeHwnd() : nullptr);
    if (!hwnd)
        return 0;
    ui::SCROLLINFO info;
    info.fMask = ui::SIF_TRACKPOS;
    if (!ui::GetScrollInfo(hwnd, bar, &info))
        return 0;
    return info.nTrackPos;
}

int CZEScrollImpl::Step(bool vertical, int code)
{
    // Codes 0 to 5 are the standard line, page and thumb codes, with 4 and 5 both reading the
    // thumb from the bar. Others, such as the end of a scroll, change nothing.
    if (code < 0 || code > 5)
        return 0;
    int& pos = vertical ? m_pos.y : m_pos.x;
    const int line = vertical ? m_line.y : m_line.x, page = vertical ? m_page.cy : m_page.cx;
    const int content = vertical ? m_content.cy : m_content.cx;
    int change = 0;
    switch (code) {
    case 0: change = -line; break;
    case 1: change = line; break;
    case 2: change = -page; break;
    case 3: change = page; break;
    default: change = GetTrackPos(vertical ? ui::SB_VERT : ui::SB_HORZ) - pos; break;
    }
    // Clamps the target and subtracts, which leaves the distance really travelled: position 90
    // plus a line of 20, with content 300 and page 200, gives 10.
    change = Clamp(pos + change, 0, content - page) - pos;
    if (change == 0)
        return 0;
    pos += change;
    SetBar(vertical, true);
    if (m_bManaged) {
        if (vertical)
            ScrollContents(0, -change);
        else
            ScrollContents(-change, 0);
    }
    return -change;
}

int CZEScrollImpl::StepHorz(int code) { return Step(false, code); }
int CZEScrollImpl::StepVert(int code) { return Step(true, code); }

int CZEScrollImpl::Wheel(int bar, int delta)
{
    const bool vertical = bar == ui::SB_VERT;
    const int content = vertical ? m_content.cy : m_content.cx, page = vertical ? m_page.cy : m_page.cx;
    if (content - page <= 0 || page <= 0)
        return 0;
    // 120 is the wheel's unit for one notch, so 240 counts as two and a smaller turn than 120 as
    // none.
    const int notches = std::abs(delta) / 120;
    // -1 stands for scrolling by pages; the call then moves one page, however many notches came
    // in.
    if (kWheelLines == -1) {
        const int code = vertical ? (delta <= 0 ? 3 : 2) : (delta > 0 ? 3 : 2);
        return Step(vertical, code);
    }
    int& pos = vertical ? m_pos.y : m_pos.x;
    const int line = vertical ? m_line.y : m_line.x;
    const int lines = kWheelLines * notches;
    // A negative delta moves forward: -240 at 3 lines a notch and a line of 20 asks for 120
    // pixels, which the clamp below may shorten.
    const int wanted = delta < 0 ? pos + lines * line : pos - lines * line;
    const int change = Clamp(wanted, 0, content - page) - pos;
    if (change == 0)
        return 0;
    pos += change;
    SetBar(vertical, true);
    if (m_bManaged) {
        if (vertical)
            ScrollContents(0, -change);
        else
            ScrollContents(-change, 0);
    }
    return -change;
}
