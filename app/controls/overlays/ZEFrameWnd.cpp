/*
 * Draws a selection frame in a layered window and turns mouse drags into new points or a new
 * angle. SyncFromObject copies the object's state into the frame; WM_NCHITTEST stores what lies
 * under the pointer, and the cursor, press and drag code rely on that result. A press copies
 * m_points to m_dragCopy, and the drag applies the distance since the press to that copy.
 * RecomputeDrawing derives the drawn points and bounds from m_points. Handles are kept unrotated:
 * Repaint turns the picture, and Unrotate turns the mouse position back.
 */
#include "ZEFrameWnd.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <QCursor>
#include <QPainter>
#include <QPen>
#include <QWidget>

#include "VXLog.h"
#include "ZEObjFrameWnd.h"
#include "ZEScale.h"
#include "ui/Input.h"
#include "ui/Window.h"

namespace {

constexpr int kActiveHandle = 3040, kInactiveHandle = 3039, kMoveHandle = 3042, kEdgeHandle = 3041;
constexpr int kRotateCursorId = 2504, kMoveCursorId = 30988;

QPointF Centre(const SZE_RECT& r) { return QPointF(r.x + r.width / 2.0, r.y + r.height / 2.0); }

QPen DashPen()
{
    QPen pen(QColor(255, 255, 255), 1.0);
    // Qt counts dashes in pen widths, so at width 1 this is 4 pixels on and 4 off.
    pen.setDashPattern({4.0, 4.0});
    return pen;
}

// The Qt cursor standing for a hit code's cursor.
Qt::CursorShape CursorOfHit(int code)
{
    // Codes four apart are opposite handles and share a cursor: 1 and 5 both give the vertical
    // arrow.
    switch (code) {
    case 0:
    case 4: return Qt::SizeFDiagCursor;
    case 1:
    case 5: return Qt::SizeVerCursor;
    case 2:
    case 6: return Qt::SizeBDiagCursor;
    case 3:
    case 7: return Qt::SizeHorCursor;
    case ZE_FRM_HIT_ROTATE: return Qt::CrossCursor; // cursor resource 2504
    default: return Qt::SizeAllCursor;              // cursor resource 30988
    }
}

} // namespace

// Only kind 2 can be resized, rotated or moved, and the aspect and centring bits count only
// together with resizing. Kind 2 with rotate and aspect lock yields just ZE_FRM_ROTATE; another
// kind yields at most ZE_FRM_NO_OUTLINE.
uint16_t ZE_FrameFlagsOfStyle(int kind, uint8_t style)
{
    uint16_t flags = 0;
    if (kind == 2) {
        if (style & ZE_FRAME_RESIZE) {
            flags |= ZE_FRM_RESIZE;
            if (style & ZE_FRAME_ASPECT_LOCK)
                flags |= ZE_FRM_KEEP_ASPECT;
            if (style & ZE_FRAME_CENTRED_RESIZE)
                flags |= ZE_FRM_SYMMETRIC;
        }
        if (style & ZE_FRAME_ROTATE)
            flags |= ZE_FRM_ROTATE;
        if (style & ZE_FRAME_MOVE)
            flags |= ZE_FRM_MOVE;
    }
    if (style & ZE_FRAME_NO_OUTLINE)
        flags |= ZE_FRM_NO_OUTLINE;
    return flags;
}

CZEFrameWnd::CZEFrameWnd(CZEObjFrameLink* link) : m_pLink(link)
{
    // These two pictures are loaded at once, the inactive and edge ones by the first
    // SetActiveHandle.
    m_pActiveImg = ZE_LoadScaledPngResource(kActiveHandle);
    m_pMoveImg = ZE_LoadScaledPngResource(kMoveHandle);
}

CZEFrameWnd::~CZEFrameWnd() { DestroyWindow(); }

// A handle is twice this plus one wide, 9 pixels unscaled; the odd size gives it a middle pixel
// that sits on its point.
int CZEFrameWnd::HandleHalf() const { return ZE_ScaleInt(4); }

ui::BOOL CZEFrameWnd::CreateFrame(ui::Wnd* owner)
{
    // UpdateLayeredWindow in Repaint needs the layered style; the other two keep the frame from
    // being activated by a click and from getting a taskbar button.
    if (!ZE_CreateZEWndEx(this, ui::WS_EX_NOACTIVATE | ui::WS_EX_LAYERED | ui::WS_EX_TOOLWINDOW,
                          owner ? owner->GetSafeHwnd() : nullptr))
        return ui::FALSE;
    m_pOwner = owner;
    return ui::TRUE;
}

// The link, its target and the target's info may each be null, so callers test the result.
CZEObjFrameData* CZEFrameWnd::FrameData() const { return m_pLink ? m_pLink->m_pTarget : nullptr; }

CZEObjFrameInfo* CZEFrameWnd::FrameInfo() const
{
    CZEObjFrameData* data = FrameData();
    return data ? data->m_pInfo : nullptr;
}

// False means no limit, and drags are then not clamped. Only a zero width or height counts as
// empty; a rectangle with swapped edges passes.
bool CZEFrameWnd::GetBounds(ui::RECT& bounds) const
{
    const CZEObjFrameData* data = FrameData();
    if (!data || data->m_frame.left == data->m_frame.right || data->m_frame.top == data->m_frame.bottom)
        return false;
    bounds = data->m_frame;
    return true;
}

void CZEFrameWnd::SetHandleMode(uint8_t flags, uint8_t changed) { (void)flags, (void)changed; }

// With -1 each handle is active. Otherwise only the given one can be hit, and the rest are drawn
// with the inactive picture.
void CZEFrameWnd::SetActiveHandle(int index)
{
    if (!m_pInactiveImg)
        m_pInactiveImg = ZE_LoadScaledPngResource(kInactiveHandle);
    if (!m_pEdgeImg)
        m_pEdgeImg = ZE_LoadScaledPngResource(kEdgeHandle);
    m_nActive = index;
    Repaint();
}

void CZEFrameWnd::RecomputeDrawing()
{
    m_drawPoints = m_points;
    // The bounds start at the window's origin, not at the first point: x values from 20 to 60 give
    // left 0 and right 60. The points' own extent is worked out separately below.
    m_rcBounds = ui::RECT{0, 0, 0, 0};
    for (const ui::POINT& p : m_points) {
        m_rcBounds.left = std::min(m_rcBounds.left, p.x);
        m_rcBounds.top = std::min(m_rcBounds.top, p.y);
        m_rcBounds.right = std::max(m_rcBounds.right, p.x);
        m_rcBounds.bottom = std::max(m_rcBounds.bottom, p.y);
    }
    if (m_points.size() < 2)
        return;
    // With x from 0 to 100 the middle is 50, so a point at 100 is drawn at 99 and one at 50 stays.
    int minX = m_points[0].x, maxX = minX, minY = m_points[0].y, maxY = minY;
    for (const ui::POINT& p : m_points) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    // A point beyond the middle is drawn one pixel in, so that the outline
    // lies inside the window.
    for (ui::POINT& p : m_drawPoints) {
        if (p.x > minX + (maxX - minX) / 2)
            --p.x;
        if (p.y > minY + (maxY - minY) / 2)
            --p.y;
    }
}

// A null pointer or a count below 1 leaves the frame without points and handles. The drawn points
// have to be recomputed first, since the handles are centred on them and not on m_points.
void CZEFrameWnd::SetPointsAndHandles(const ui::POINT* points, int count)
{
    if (points && count > 0)
        m_points.assign(points, points + count);
    else
        m_points.clear();
    RecomputeDrawing();
    SetHandleRects(m_drawPoints.data(), int(m_drawPoints.size()));
    Repaint();
}

void CZEFrameWnd::SetHandleRects(const ui::POINT* points, int count)
{
    const int a = HandleHalf();
    m_handles.clear();
    // Unscaled, the point (50, 30) gets the handle from (46, 26), 9 pixels wide and high.
    for (int i = 0; i < count; ++i)
        m_handles.push_back(SZE_RECT{points[i].x - a, points[i].y - a, 2 * a + 1, 2 * a + 1});
}

void CZEFrameWnd::SetRotationHandle()
{
    if (!(m_nFlags & ZE_FRM_ROTATE))
        return;
    const int a = HandleHalf(), c = ZE_ScaleInt(13), e = 2 * a + 1;
    // The handle sits straight above the centre, which must be set before. Unscaled, the centre
    // (100, 100) gives the reference point (100, 78) and a 9 pixel square at (96, 74). DragStep
    // measures angles from this point.
    m_ptRotateRef = ui::POINT{m_ptCentre.x, m_ptCentre.y - c - e};
    m_rcRotate = SZE_RECT{m_ptCentre.x - a, m_ptRotateRef.y - a, e, e};
}

// Turns a mouse position back about the centre, so that it can be compared with unrotated handles.
// At 90 degrees about (100, 100), a click at (120, 100) becomes (100, 80), where the handle lies
// before Repaint turns it clockwise.
ui::POINT CZEFrameWnd::Unrotate(ui::POINT p) const
{
    if (!(m_nFlags & ZE_FRM_ROTATE) || m_nAngle == 0)
        return p;
    const float theta = -float(m_nAngle) * 3.1415927f / 180.0f;
    const float dx = float(p.x - m_ptCentre.x), dy = float(p.y - m_ptCentre.y);
    const float c = std::cos(theta), s = std::sin(theta);
    return ui::POINT{int(dx * c - dy * s + float(m_ptCentre.x)), int(dx * s + dy * c + float(m_ptCentre.y))};
}

bool CZEFrameWnd::MoveBy(ui::POINT delta)
{
    return m_nHitCode == ZE_FRM_HIT_MOVE ? MoveAll(delta) : MovePoint(m_nHitIndex, delta);
}

bool CZEFrameWnd::MovePoint(int index, ui::POINT delta)
{
    if (index < 0 || index >= int(m_points.size()))
        return false;
    // The delta counts from the press, so it is added to the point as it was then. Adding it to
    // the current point would count earlier steps again.
    const ui::POINT from = index < int(m_dragCopy.size()) ? m_dragCopy[size_t(index)] : m_points[size_t(index)];
    ui::POINT p{from.x + delta.x, from.y + delta.y};
    ui::RECT bounds;
    if (GetBounds(bounds)) {
        // std::clamp needs the lower limit first, and GetBounds lets swapped edges through.
        p.x = std::clamp(p.x, std::min(bounds.left, bounds.right), std::max(bounds.left, bounds.right));
        p.y = std::clamp(p.y, std::min(bounds.top, bounds.bottom), std::max(bounds.top, bounds.bottom));
    }
    m_points[size_t(index)] = p;
    RecomputeDrawing();
    const int a = HandleHalf();
    if (index < int(m_handles.size()))
        m_handles[size_t(index)] =
            SZE_RECT{m_drawPoints[size_t(index)].x - a, m_drawPoints[size_t(index)].y - a, 2 * a + 1, 2 * a + 1};
    return true;
}

bool CZEFrameWnd::MoveAll(ui::POINT delta)
{
    if (m_points.empty())
        return false;
    // Without a matching drag copy the current points are the start.
    const std::vector<ui::POINT>& from = m_dragCopy.size() == m_points.size() ? m_dragCopy : m_points;
    ui::RECT bounds;
    if (GetBounds(bounds)) {
        int minX = from[0].x, maxX = minX, minY = from[0].y, maxY = minY;
        for (const ui::POINT& p : from) {
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        }
        // The delta is shortened instead of clamping each point, so the outline keeps its shape.
        // With x from 10 to 50, a right bound of 60 and a delta of 30, the right side would reach
        // 80, so the delta becomes 10. If both sides would stick out, the left one is aligned.
        if (minX + delta.x < bounds.left)
            delta.x += bounds.left - (minX + delta.x);
        else if (maxX + delta.x > bounds.right)
            delta.x -= maxX + delta.x - bounds.right;
        if (minY + delta.y < bounds.top)
            delta.y += bounds.top - (minY + delta.y);
        else if (maxY + delta.y > bounds.bottom)
            delta.y -= maxY + delta.y - bounds.bottom;
    }
    // The start may be m_points itself, so the result is built apart and then moved in.
    std::vector<ui::POINT> moved(from);
    for (ui::POINT& p : moved)
        p = ui::POINT{p.x + delta.x, p.y + delta.y};
    m_points = std::move(moved);
    RecomputeDrawing();
    SetHandleRects(m_drawPoints.data(), int(m_drawPoints.size()));
    return true;
}

void CZEFrameWnd::DrawImageIn(QPainter& g, const gdi::Image* image, const SZE_RECT& rect)
{
    // A picture that could not be loaded is left out, and the rest of the frame is still drawn.
    if (image && !image->isNull() && !rect.IsEmpty())
        g.drawImage(QRect(rect.x, rect.y, rect.width, rect.height), *image);
}

void CZEFrameWnd::DrawOutline(QPainter& g, bool closed)
{
    if (m_drawPoints.size() < 2)
        return;
    QPolygonF polygon;
    for (const ui::POINT& p : m_drawPoints)
        polygon << QPointF(p.x + 0.5, p.y + 0.5); // on pixel centres
    // White dashes over a solid black line stay visible on both light and dark ground.
    for (const QPen& pen : {QPen(QColor(0, 0, 0), 1.0), DashPen()}) {
        g.setPen(pen);
        g.setBrush(Qt::NoBrush);
        if (closed)
            g.drawPolygon(polygon);
        else
            g.drawPolyline(polygon);
    }
}

void CZEFrameWnd::DrawMoveAndRotation(QPainter& g)
{
    if ((m_nFlags & ZE_FRM_MOVE) && !m_rcMove.IsEmpty())
        DrawImageIn(g, m_pMoveImg.get(), m_rcMove);
    if ((m_nFlags & ZE_FRM_ROTATE) && !m_rcRotate.IsEmpty()) {
        const QPointF from(m_ptCentre.x + 0.5, Centre(m_rcRotate).y());
        // The stalk ends at the top of the move handle, or at the centre when there is none. The
        // rotation handle is drawn afterwards and covers the other end.
        const QPointF to(m_ptCentre.x + 0.5, m_rcMove.IsEmpty() ? m_ptCentre.y : m_rcMove.y);
        for (const QPen& pen : {QPen(QColor(0, 0, 0), 1.0), DashPen()}) {
            g.setPen(pen);
            g.drawLine(from, to);
        }
        DrawImageIn(g, m_pActiveImg.get(), m_rcRotate);
    }
}

void CZEFrameWnd::DrawFrame(QPainter& g)
{
    if (!(m_nFlags & ZE_FRM_NO_OUTLINE))
        DrawOutline(g, true);
    // A read-only frame shows its outline at most.
    if (m_nFlags & ZE_FRM_READ_ONLY)
        return;
    DrawHandles(g);
    DrawMoveAndRotation(g);
}

void CZEFrameWnd::DrawHandles(QPainter& g)
{
    for (size_t i = 0; i < m_handles.size(); ++i) {
        const bool active = m_nActive == -1 || m_nActive == int(i);
        // Until SetActiveHandle has loaded the inactive picture, the active one stands in for it.
        DrawImageIn(g, active || !m_pInactiveImg ? m_pActiveImg.get() : m_pInactiveImg.get(), m_handles[i]);
    }
}

void CZEFrameWnd::Repaint()
{
    // A hidden window is not painted, so it must be shown before this call, as SetHidden does.
    if (!GetSafeHwnd() || !IsWindowVisible())
        return;
    ui::RECT window;
    GetWindowRect(&window);
    const int w = window.right - window.left, h = window.bottom - window.top;
    if (w <= 0 || h <= 0)
        return;
    if (m_surface.width() != w || m_surface.height() != h)
        m_surface = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
    m_surface.fill(Qt::transparent);
    {
        // The painter lives in its own block, so it has let go of the surface before
        // UpdateLayeredWindow reads it.
        QPainter g(&m_surface);
        g.setRenderHint(QPainter::Antialiasing);
        g.setRenderHint(QPainter::SmoothPixmapTransform);
        if ((m_nFlags & ZE_FRM_ROTATE) && m_nAngle) {
            // Moves the centre to the origin, turns, and moves it back. Unrotate undoes this turn
            // and must use the same centre and direction.
            g.translate(m_ptCentre.x, m_ptCentre.y);
            g.rotate(m_nAngle);
            g.translate(-m_ptCentre.x, -m_ptCentre.y);
        }
        const int side = 2 * HandleHalf() + 1;
        // Bounds no larger than one handle in either direction leave the surface empty, which is
        // still pushed and so wipes the old picture.
        if (!(m_nFlags & ZE_FRM_NO_PAINT) && m_rcBounds.right - m_rcBounds.left > side &&
            m_rcBounds.bottom - m_rcBounds.top > side)
            DrawFrame(g);
    }
    const ui::POINT position{window.left, window.top};
    const gdi::SIZE size{w, h};
    const ui::POINT source{0, 0};
    ui::BLENDFUNCTION_ULW blend;
    ui::UpdateLayeredWindow(GetSafeHwnd(), &position, &size, m_surface, &source, &blend, ui::ULW_ALPHA);
}

bool CZEFrameWnd::HitMoveOrRotate(ui::POINT p)
{
    if (m_nFlags & ZE_FRM_MOVE) {
        // Set before the test on purpose: in a movable frame a point that hits nothing else still
        // means a move. The rotation and handle tests overwrite it.
        m_nHitCode = ZE_FRM_HIT_MOVE;
        if (m_rcMove.Contains(p))
            return true;
    }
    if ((m_nFlags & ZE_FRM_ROTATE) && m_rcRotate.Contains(p)) {
        m_nHitCode = ZE_FRM_HIT_ROTATE;
        return true;
    }
    return false;
}

void CZEFrameWnd::HitTestPoint(ui::POINT p)
{
    if (HitMoveOrRotate(p))
        return;
    for (size_t i = 0; i < m_handles.size(); ++i) {
        // While one handle is active, the others cannot be hit.
        if (m_nActive != -1 && m_nActive != int(i))
            continue;
        if (m_handles[i].Contains(p)) {
            m_nHitCode = ZE_FRM_HIT_POINT;
            m_nHitIndex = int(i);
            return;
        }
    }
}

bool CZEFrameWnd::DragStep(ui::POINT p, bool shift)
{
    const ui::POINT q = m_nHitCode == ZE_FRM_HIT_MOVE ? p : Unrotate(p);
    ui::POINT d{q.x - m_ptDragStart.x, q.y - m_ptDragStart.y};
    if (m_nHitCode == ZE_FRM_HIT_MOVE) {
        if (shift) {
            // The axis is chosen once and kept while Shift is held: a distance of (3, -8) locks to
            // vertical and x becomes 0. An even (5, 5) chooses nothing yet, and this step goes
            // horizontally.
            if (m_nAxisLock == 0) {
                if (std::abs(d.x) < std::abs(d.y))
                    m_nAxisLock = 2, m_nFlags |= ZE_FRM_AXIS_CHOSEN;
                else if (std::abs(d.y) < std::abs(d.x))
                    m_nAxisLock = 1, m_nFlags |= ZE_FRM_AXIS_CHOSEN;
            }
            if (m_nAxisLock == 2)
                d.x = 0;
            else
                d.y = 0;
        } else {
            m_nAxisLock = 0;
            m_nFlags &= uint16_t(~ZE_FRM_AXIS_CHOSEN);
        }
    }
    if (d.x == 0 && d.y == 0)
        return false;
    if (m_nHitCode == ZE_FRM_HIT_ROTATE) {
        // The angle from the reference point to the pointer, seen from the centre. The reference
        // lies straight up at -90 degrees, so a pointer to the right, at 0, gives 90, and one up
        // and to the left, at -135, gives -45 and thus 315. The raw position is used, since the
        // result is the whole angle and not an addition to the present one.
        const double degrees =
            (std::atan2(double(p.y - m_ptCentre.y), double(p.x - m_ptCentre.x)) -
             std::atan2(double(m_ptRotateRef.y - m_ptCentre.y), double(m_ptRotateRef.x - m_ptCentre.x))) *
            180.0 / M_PI;
        const int angle = int(degrees < 0 ? degrees + 360.0 : degrees);
        // Fractions of a degree are dropped, so small movements often end here without a notice or
        // a repaint.
        if (angle == m_nAngle)
            return false;
        m_nAngle = angle;
        if (CZEObjFrameInfo* info = FrameInfo()) {
            info->m_nValue = angle;
            // SyncFromObject tests the same bit to see whether the angle has changed.
            info->m_nChanged |= 0x08;
        }
        return true;
    }
    return MoveBy(d);
}

ui::LRESULT CZEFrameWnd::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_NCHITTEST: {
        const ui::LRESULT answer = CZEWnd::WindowProc(message, wParam, lParam);
        if (answer != ui::HTCLIENT || (m_nFlags & ZE_FRM_READ_ONLY))
            return answer;
        // HitTestPoint writes only when it finds something, so the old result has to be cleared
        // first.
        m_nHitIndex = -1;
        m_nHitCode = ZE_FRM_HIT_NONE;
        ui::POINT p{ui::GET_X_LPARAM(lParam), ui::GET_Y_LPARAM(lParam)};
        // This message carries screen coordinates, while the button and move messages below carry
        // client ones.
        ScreenToClient(&p);
        HitTestPoint(Unrotate(p));
        return answer;
    }
    case ui::WM_SETCURSOR:
        // With nothing hit, the base class picks the cursor.
        if (m_nHitCode == ZE_FRM_HIT_NONE)
            break;
        if (QWidget* widget = ui::GetWindowWidget(GetSafeHwnd()))
            widget->setCursor(CursorOfHit(m_nHitCode));
        return ui::TRUE;
    case ui::WM_LBUTTONDOWN: {
        CZEWnd::WindowProc(message, wParam, lParam);
        SetFocus();
        // The capture keeps the drag going when the pointer leaves the window.
        SetCapture();
        if (m_nHitCode != ZE_FRM_HIT_NONE && !(m_nFlags & ZE_FRM_READ_ONLY)) {
            m_ptDragStart = Unrotate(ui::POINT{ui::GET_X_LPARAM(lParam), ui::GET_Y_LPARAM(lParam)});
            // A filled copy is also the sign of a running drag: WM_MOUSEMOVE does nothing of its
            // own while it is empty.
            m_dragCopy = m_points;
        }
        return 0;
    }
    case ui::WM_MOUSEMOVE:
        if ((wParam & ui::MK_LBUTTON) && !(m_nFlags & ZE_FRM_READ_ONLY) && !m_dragCopy.empty()) {
            if (DragStep(ui::POINT{ui::GET_X_LPARAM(lParam), ui::GET_Y_LPARAM(lParam)}, wParam & ui::MK_SHIFT)) {
                // Sent, not posted, so the owner has dealt with the change before the frame is
                // repainted.
                if (m_pOwner && m_pOwner->GetSafeHwnd())
                    m_pOwner->SendMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_FRAME_CHANGED,
                                          reinterpret_cast<ui::LPARAM>(static_cast<ui::Wnd*>(this)));
                Repaint();
            }
            return 0;
        }
        break;
    case ui::WM_LBUTTONUP:
        if (ui::GetCapture() == GetSafeHwnd())
            ui::ReleaseCapture();
        if (!(m_nFlags & ZE_FRM_READ_ONLY)) {
            // Ends the drag and forgets the axis, so the next drag with Shift chooses afresh.
            m_ptDragStart = ui::POINT{0, 0};
            m_dragCopy.clear();
            m_nAxisLock = 0;
            m_nFlags &= uint16_t(~ZE_FRM_AXIS_CHOSEN);
        }
        return 0;
    case ui::WM_SIZE:
        CZEWnd::WindowProc(message, wParam, lParam);
        Repaint();
        return 0;
    case ui::WM_PAINT: {
        ui::PAINTSTRUCT ps;
        // This pair only marks the window as painted; the picture reaches the screen through
        // Repaint.
        ui::BeginPaint(GetSafeHwnd(), &ps);
        ui::EndPaint(GetSafeHwnd(), &ps);
        Repaint();
        return 0;
    }
    case ui::WM_NCPAINT:
        return 0;
    case ui::WM_ERASEBKGND:
        return 1;
    default:
        break;
    }
    return CZEWnd::WindowProc(message, wParam, lParam);
}

// ---- Link ---------------------------------------------------------------

CZEObjFrameLink::~CZEObjFrameLink() { m_pFrame.reset(); }

bool CZEObjFrameLink::CreateFrame(ui::Wnd* parent)
{
    // Without a target the kind is 0 and no frame is made, so the target can be used freely
    // further down.
    const int kind = m_pTarget ? m_pTarget->GetFrameKind() : 0;
    std::unique_ptr<CZEFrameWnd> frame;
    if (kind == 2)
        frame = std::make_unique<CZERectFrameWnd>(this);
    else if (kind == 3)
        frame = std::make_unique<CZEPolyFrameWnd>(this);
    else
        return false;
    frame->m_nKind = kind == 2 ? 2 : 0;
    frame->m_nFlags = ZE_FrameFlagsOfStyle(kind, m_pTarget->m_pInfo ? m_pTarget->m_pInfo->m_nStyle : 0);
    if (!frame->CreateFrame(parent)) {
        VXI_LogOut(EVX_LOG_ERROR, "object frame: the frame window could not be made");
        return false;
    }
    // Stored only once its window exists; after a failure the link keeps the frame it had.
    m_pFrame = std::move(frame);
    return true;
}

void CZEObjFrameLink::SyncFromObject(int changed)
{
    if (!m_pFrame || !m_pTarget)
        return;
    CZEObjFrameInfo* info = m_pTarget->m_pInfo;
    // The angle is taken over only when bit 0x08 is set by the caller or in the info, and
    // repainting is spared when it is the same.
    if (info && ((changed | info->m_nChanged) & 0x08) && (m_pFrame->m_nFlags & ZE_FRM_ROTATE) &&
        info->GetFrameValue() != m_pFrame->m_nAngle) {
        m_pFrame->m_nAngle = info->GetFrameValue();
        m_pFrame->SetRotationHandle();
        m_pFrame->Repaint();
    }
    std::vector<ui::POINT> points;
    m_pTarget->GetHandlePoints(points);
    int selected = -1;
    // The index comes from the object, so it is checked against the points just read.
    if (info && info->GetSelectedPoint(selected) && selected >= 0 && selected < int(points.size()))
        m_pFrame->SetAnchor(selected, points[size_t(selected)]);
    if (info)
        m_pFrame->SetHandleMode(info->m_nStyle, uint8_t(info->m_nChanged | info->m_nChanged2));
    m_pFrame->SetPoints(points.data(), int(points.size()));
}

void CZEObjFrameLink::SetHidden(bool set, uint8_t reason)
{
    // Each reason is a bit, and the frame shows only when none of the low five is set. With
    // reasons 1 and 4 the value is 5; taking back 1 leaves 4 and the frame stays hidden.
    const uint8_t next = set ? uint8_t(m_nHide | reason) : uint8_t(m_nHide & ~reason);
    if (next == m_nHide)
        return;
    m_nHide = next;
    if (!m_pFrame || !m_pFrame->GetSafeHwnd())
        return;
    if (!(m_nHide & 0x1F)) {
        m_pFrame->ShowWindow(ui::SW_SHOWNOACTIVATE);
        m_pFrame->Repaint();
    } else {
        // An empty surface is pushed before hiding, so that the next show does not start with the
        // old picture. It has to happen first, because Repaint skips a hidden window.
        m_pFrame->m_nFlags |= ZE_FRM_NO_PAINT;
        m_pFrame->Repaint();
        m_pFrame->m_nFlags &= uint16_t(~ZE_FRM_NO_PAINT);
        m_pFrame->ShowWindow(ui::SW_HIDE);
    }
}
