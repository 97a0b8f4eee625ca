/*
 * Lays a translucent window over the timeline rows and the ruler strip, shading the rows outside a
 * frame range and drawing a handle and a line at each end. Follow fits the window to its owner and
 * repaints, and it runs whenever the range changes. Mouse input either works a handle in the strip
 * or is passed to the window beneath. A drag does not store the range itself: DragHandle hands it
 * to the dock, and SetRange is where a new range enters the layer.
 */
#include "ZETrackPartGuideLayer.h"

#include <algorithm>

#include <QCursor>
#include <QWidget>

#include "ZEChildInput.h"
#include "ZEClipPlant.h"
#include "ZEDib.h"
#include "ZEDraw.h"
#include "ZEFrameCommands.h"
#include "ZEScale.h"
#include "ZETrackDockWnd.h"
#include "ZETrackRulerWnd.h"
#include "ZETrackWnd.h"
#include "ui/Input.h"
#include "ui/Window.h"

namespace {

// The low byte is red, so kLine is RGB(46, 159, 104) and kLineHot RGB(55, 242, 151).
constexpr gdi::COLORREF kShade = 0x111111, kLine = 0x689F2E, kLineHot = 0x97F237;
// Start, start hot, end, end hot: Paint picks from the loaded pictures by this order.
constexpr int kHandleIds[4] = {4253, 4254, 4255, 4256};

} // namespace

// A drag still under way is closed first, which calls the dock and the owner, so the owner must
// still be alive here.
CZETrackPartGuideLayer::~CZETrackPartGuideLayer()
{
    EndDrag();
    if (GetSafeHwnd())
        DestroyWindow();
}

bool CZETrackPartGuideLayer::Create(int start, int end)
{
    if (!m_pOwner || !m_pOwner->GetSafeHwnd() || !m_pOwner->GetRuler())
        return false;
    ui::RECT rect;
    m_pOwner->GetWindowRect(&rect);
    if (!CreateLayer(&rect, m_pOwner, false))
        return false;
    // Only the first picture's size is kept. Paint needs a width just for the start handle, which
    // hangs to the left of its line.
    for (int i = 0; i < 4; ++i)
        m_handles[i] = ZE_LoadScaledPngResource(kHandleIds[i], i == 0 ? &m_handleSize : nullptr);
    // The range must be set before Follow, which paints with it.
    m_nStart = start;
    m_nEnd = end;
    Follow();
    return true;
}

void CZETrackPartGuideLayer::Follow()
{
    CZETrackRulerWnd* ruler = m_pOwner->GetRuler();
    if (!GetSafeHwnd() || !ruler || !ruler->GetSafeHwnd())
        return;
    // Over the rows and the ruler strip above them.
    ui::RECT rows, strip;
    m_pOwner->GetWindowRect(&rows);
    ruler->GetWindowRect(&strip);
    // With the rows at screen y 300 and the ruler at 260 the margin is 40: the layer starts at 260
    // and its rows begin at layer y 40. A ruler that is not above the rows gives 0, and HitHandle
    // then finds no handle.
    m_nTopMargin = std::max(0, rows.top - strip.top);
    const ui::RECT over{rows.left, rows.top - m_nTopMargin, rows.right, rows.bottom};
    SetWindowPos(nullptr, over.left, over.top, over.Width(), over.Height(), ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
    ResizeSurface(gdi::SIZE{over.Width(), over.Height()});
    // Visibility follows the owner's and is settled before Paint, which does nothing while the
    // layer is hidden.
    const bool shown = ui::IsWindowVisible(m_pOwner->GetSafeHwnd());
    if (shown != ui::IsWindowVisible(GetSafeHwnd()))
        Show(shown);
    Paint();
}

void CZETrackPartGuideLayer::SetRange(int start, int end)
{
    if (start == m_nStart && end == m_nEnd)
        return;
    m_nStart = start;
    m_nEnd = end;
    Follow();
}

// Content x counts from the start of the ruler's content and does not change with scrolling; ViewX
// turns it into a layer x.
int CZETrackPartGuideLayer::ContentX(int frame) const
{
    return m_pOwner->GetRuler()->FrameToContentPixel(frame, 1, 0);
}

int CZETrackPartGuideLayer::ViewX(int contentX) const
{
    CZETrackRulerWnd* ruler = m_pOwner->GetRuler();
    // Content x 500 with the ruler scrolled by 200 is 300 in the ruler's client area, which is
    // then mapped into this window.
    ui::POINT at{contentX - ruler->GetScrollPos(), 0};
    ui::MapWindowPoints(ruler->GetSafeHwnd(), m_hWnd, &at, 1);
    return at.x;
}

void CZETrackPartGuideLayer::Paint()
{
    if (!GetSafeHwnd() || !ui::IsWindowVisible(m_hWnd) || !m_pMemDC || !m_surface.bitmap || m_nStart < 0)
        return;
    // The shades are half transparent and would build up from one paint to the next if the old
    // pixels stayed.
    ZE_ClearDIBPixels(m_surface, nullptr);
    ui::RECT client;
    GetClientRect(&client);
    const int startX = ViewX(ContentX(m_nStart)), endX = ViewX(ContentX(m_nEnd));
    const int top = m_nTopMargin;
    // Outside the range the rows are shaded; the ruler shades itself.
    ZE_FillRectGdiplus(m_pMemDC, ui::RECT{client.left, top, std::max(client.left, startX + 1), client.bottom}, kShade,
                       128);
    // The clamp leaves an empty rectangle when the end lies beyond the right edge; the start's
    // shade is held at the left edge in the same way.
    ZE_FillRectGdiplus(m_pMemDC, ui::RECT{std::min(endX, client.right), top, client.right, client.bottom}, kShade, 128);
    const int width = m_handleSize.cx > 0 ? m_handleSize.cx : ZE_ScaleInt(10);
    // The handle's right edge takes in the line's own column: with startX 100 and width 10 it
    // covers 91 to 100. The end handle mirrors this, running right from endX.
    if (const gdi::Image* handle = m_handles[m_nHover == 1 ? 1 : 0].get())
        ZE_DrawImageAt(m_pMemDC, handle, gdi::POINT{startX + 1 - width, 0});
    ZE_FillRectGdiplus(m_pMemDC, ui::RECT{startX, 0, startX + 1, client.bottom}, m_nHover == 1 ? kLineHot : kLine, 255);
    if (const gdi::Image* handle = m_handles[m_nHover == 2 ? 3 : 2].get())
        ZE_DrawImageAt(m_pMemDC, handle, gdi::POINT{endX, 0});
    ZE_FillRectGdiplus(m_pMemDC, ui::RECT{endX, 0, endX + 1, client.bottom}, m_nHover == 2 ? kLineHot : kLine, 255);
    UpdateLayered();
    if (CZETrackRulerWnd* ruler = m_pOwner->GetRuler(); ruler && ruler->GetSafeHwnd())
        ruler->RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_UPDATENOW);
}

// Returns 1 for the start handle, 2 for the end handle and 0 for neither, and only within the
// ruler strip. With startX 100, endX 200 and a scaled width of 10, x 91 to 100 gives 1 and 200 to
// 209 gives 2. If both ends fall on one pixel, the start wins there.
int CZETrackPartGuideLayer::HitHandle(ui::POINT point) const
{
    if (m_nStart < 0 || m_nTopMargin <= 0 || point.y < 0 || point.y >= m_nTopMargin)
        return 0;
    const int width = ZE_ScaleInt(10);
    const int startX = ViewX(ContentX(m_nStart)), endX = ViewX(ContentX(m_nEnd));
    if (point.x >= startX + 1 - width && point.x < startX + 1)
        return 1;
    if (point.x >= endX && point.x < endX + width)
        return 2;
    return 0;
}

ui::LRESULT CZETrackPartGuideLayer::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    // Meaningful for the button and move messages only; a size message packs width and height
    // here, and the wheel carries screen coordinates.
    const ui::POINT point{ui::GET_X_LPARAM(lParam), ui::GET_Y_LPARAM(lParam)};
    switch (message) {
    case ui::WM_SIZE:
        if (ui::LOWORD(lParam) && ui::HIWORD(lParam))
            ResizeSurface(gdi::SIZE{int(ui::LOWORD(lParam)), int(ui::HIWORD(lParam))});
        break;
    case ui::WM_MOUSEMOVE:
        OnMouseMove(wParam, point);
        return 0;
    case ui::WM_LBUTTONDOWN:
        OnLeftDown(wParam, point);
        return 0;
    case ui::WM_LBUTTONUP:
        OnLeftUp(wParam, point);
        return 0;
    case ui::WM_LBUTTONDBLCLK:
    case ui::WM_RBUTTONDOWN:
    case ui::WM_RBUTTONUP:
        PassOn(message, wParam, point);
        return 0;
    case ui::WM_MOUSEWHEEL:
        // The wheel goes on with its parameters untouched, as its position is already in screen
        // coordinates.
        if (CZETrackDockWnd* dock = m_pOwner->GetDock(); dock && dock->GetSafeHwnd())
            return dock->SendMessage(message, wParam, lParam);
        return 0;
    default:
        break;
    }
    return CZELayerWnd::WindowProc(message, wParam, lParam);
}

// Finds the owner's window under the point and forwards the message there; false when there is
// none or the forwarding reports 0. The point is in this layer's client coordinates.
bool CZETrackPartGuideLayer::PassOn(ui::UINT message, ui::WPARAM flags, ui::POINT point)
{
    ui::POINT screen = point;
    ClientToScreen(&screen);
    ui::Wnd* target = m_pOwner->GetWindowAt(screen);
    return target && ZE_ForwardMouseToChild(m_hWnd, target->GetSafeHwnd(), message, flags, point) != 0;
}

void CZETrackPartGuideLayer::SetHandleCursor(bool handle)
{
    if (QWidget* widget = ui::GetWindowWidget(m_hWnd))
        widget->setCursor(handle ? Qt::SizeHorCursor : Qt::ArrowCursor);
}

void CZETrackPartGuideLayer::OnMouseMove(ui::WPARAM flags, ui::POINT point)
{
    // A running drag skips the hit test, so the pointer may leave the strip without losing the
    // handle.
    if (m_nDrag) {
        DragHandle(point);
        return;
    }
    const int hit = HitHandle(point);
    if (m_nHover && !hit) {
        m_nHover = 0;
        if (ui::GetCapture() == m_hWnd)
            ui::ReleaseCapture();
        SetHandleCursor(false);
        Paint();
    } else if (!m_nHover && hit) {
        m_nHover = hit;
        // Capture is taken already on hover, so the move that leaves the handle still arrives here
        // even outside the window and the highlight can be dropped.
        SetCapture();
        SetHandleCursor(true);
        Paint();
    }
    if (!m_nHover)
        PassOn(ui::WM_MOUSEMOVE, flags, point);
}

void CZETrackPartGuideLayer::OnLeftDown(ui::WPARAM flags, ui::POINT point)
{
    // A press may come without a move before it, so the handle is looked up here too.
    if (!m_nHover)
        m_nHover = HitHandle(point);
    if (!m_nHover) {
        PassOn(ui::WM_LBUTTONDOWN, flags, point);
        return;
    }
    SetCapture();
    m_nDrag = m_nHover;
    BeginDrag(point);
}

void CZETrackPartGuideLayer::OnLeftUp(ui::WPARAM flags, ui::POINT point)
{
    if (!m_nDrag) {
        PassOn(ui::WM_LBUTTONUP, flags, point);
        return;
    }
    if (ui::GetCapture() == m_hWnd)
        ui::ReleaseCapture();
    EndDrag();
    // Hover is dropped even if the pointer still rests on the handle; the next move finds it
    // again.
    m_nHover = m_nDrag = 0;
    SetHandleCursor(false);
    Paint();
}

void CZETrackPartGuideLayer::BeginDrag(ui::POINT point)
{
    // The press point and the dragged end's content x are the fixed anchors of the drag, so the
    // end keeps its distance from the pointer instead of jumping to it.
    m_nPressX = point.x;
    m_nPressContentX = ContentX(m_nDrag == 1 ? m_nStart : m_nEnd);
    if (CZETrackDockWnd* dock = m_pOwner->GetDock())
        dock->BeginPartRangeDrag(m_nStart, m_nEnd);
    m_pOwner->StartRangePlayInfo(m_nStart, m_nEnd);
}

bool CZETrackPartGuideLayer::DragHandle(ui::POINT point)
{
    CZETrackRulerWnd* ruler = m_pOwner->GetRuler();
    CZETrackDockWnd* dock = m_pOwner->GetDock();
    if (!m_nDrag || !ruler || !dock)
        return false;
    // The handles stop a frame short of each other, the start at the view's
    // left edge, the end at the project's length.
    const bool start = m_nDrag == 1;
    const int lower = start ? ruler->GetScrollPos() : ContentX(m_nStart + 1);
    const int upper = start ? ContentX(m_nEnd - 1) : ContentX(std::max(dock->GetPlayLength(), m_nStart + 1));
    // Pressed at x 305 with the end at content x 500, a pointer at 335 asks for 530. The inner max
    // keeps the bounds in order, as std::clamp requires: with the view scrolled to 800 and the
    // start's upper bound at 600, both become 800, and a frame at or past the end is turned away
    // below.
    const int x = std::clamp(m_nPressContentX + (point.x - m_nPressX), lower, std::max(lower, upper));
    const int frame = ruler->ContentPixelToFrame(x);
    // Within a frame nothing changes.
    if (frame == (start ? m_nStart : m_nEnd))
        return false;
    const int newStart = start ? frame : m_nStart, newEnd = start ? m_nEnd : frame;
    if (newStart < 0 || newEnd <= newStart)
        return false;
    // Playback is paused only once a valid new range is known, before that range goes out.
    ZE_SendToMainFrame(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_PLAY_STATE, ZE_PLAY_PAUSED);
    // The range, the engine's loop and the player's marks; the layer gets
    // the range back through the timeline window.
    dock->MovePartRangeDrag(start ? 4 : 5, newStart, newEnd);
    m_pOwner->UpdateRangePlayInfo(start ? 4 : 5, newStart, newEnd);
    return true;
}

void CZETrackPartGuideLayer::EndDrag()
{
    if (!m_nDrag)
        return;
    // Cleared before the calls below, so an EndDrag reached again from them returns at once.
    m_nDrag = 0;
    if (CZETrackDockWnd* dock = m_pOwner->GetDock())
        dock->EndPartRangeDrag(true);
    m_pOwner->EndPlayInfo();
}
