/*
 * Turns mouse drags on the preview's handles into new frame points and writes the result back to
 * the object's frame info as fractions. A drag enters through MoveBy or the base class's move
 * methods. The rectangle frame sends handle codes to Resize, which works from the points saved at
 * the press, while the polygon frame lets the base move the points and then stores them. Handle
 * squares, hit codes and pictures of the rectangle all follow the order of HandleList. Drawing
 * points must be recomputed before handle squares are placed, since the squares are read from
 * them.
 */
#include "ZEObjFrameWnd.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <QPainter>
#include <QPen>

namespace {

// d moved towards zero by amount, never past it.
int TowardZero(int d, int amount) { return d > 0 ? std::max(0, d - amount) : std::min(0, d + amount); }

// Ids run clockwise from the top-left corner, so corners are even and edges odd: 1 top, 3 right, 5
// bottom, 7 left.
bool IsEdge(int id) { return id & 1; }

// What a resize needs of the object: bounds, size limit, extent, centre.
struct ResizeLimits {
    // bounds has a meaning only while this is set.
    bool hasBounds = false;
    ui::RECT bounds{};
    // Set only when both sides of limit are non-zero, so a limit with one zero side does not count
    // at all.
    bool hasLimit = false;
    ui::SIZE limit{};
    // Only the ratio of its sides matters here; FitCorner and FitCentred scale it for the aspect
    // lock.
    ui::SIZE extent{};
};

// One axis of an edge drag: the moved edge of (lo, hi) by d, the opposite
// edge by -d when symmetric.
void ResizeEdgeAxis(int& lo, int& hi, bool movingHi, int d, bool symmetric, bool hasBounds, int bLo, int bHi,
                    bool hasLimit, int limit, int centre)
{
    const int edge = movingHi ? hi : lo, opp = movingHi ? lo : hi;
    // Meeting the opposite edge already counts as passing it, so an axis never turns inside out:
    // it stops at zero size.
    auto passes = [movingHi](int e, int o) { return movingHi ? e <= o : e >= o; };
    if (!symmetric) {
        if (passes(edge + d, opp)) {
            (movingHi ? hi : lo) = opp; // zero size
            return;
        }
        // The bounds come before the size limit. The limit only pulls d back towards the press
        // position, so it does not push the edge further out.
        if (hasBounds)
            d = std::clamp(edge + d, bLo, bHi) - edge;
        if (hasLimit) {
            // The excess is taken off the drag, not off the edge. With the opposite edge at 0, the
            // edge pressed at 150, d 80 and a limit of 200, the size would be 230; d drops to 50
            // and the edge lands on 200. A frame already over the limit at the press is not
            // shrunk, because d stops at zero.
            const int size = std::abs(edge + d - opp);
            if (size > limit)
                d = TowardZero(d, size - limit);
        }
        (movingHi ? hi : lo) = edge + d;
        return;
    }
    // Both edges move, so they meet after half the size: edges 100 and 200 with d -50 meet at 150,
    // and the axis collapses onto the centre.
    if (passes(edge + d, opp - d)) {
        lo = hi = centre;
        return;
    }
    if (hasBounds) {
        // Two clamps keep both edges inside. With bounds 0 to 400, edges 100 and 200 and the right
        // one dragged by 150, the first clamp allows 350, but the left edge would go to -50; the
        // second cuts d to 100, giving 0 and 300.
        d = std::clamp(edge + d, bLo, bHi) - edge;
        // The opposite edge moves by -d: its limits reversed.
        d = std::clamp(d, opp - bHi, opp - bLo);
    }
    if (hasLimit) {
        // Each pixel of d changes the size by two, so only half the excess is taken off.
        const int size = std::abs((edge + d) - (opp - d));
        if (size > limit)
            d = TowardZero(d, (size - limit) / 2);
    }
    (movingHi ? hi : lo) = edge + d;
    (movingHi ? lo : hi) = opp - d;
}

// The largest size of the extent's ratio in (w, h), anchored as the aspect
// lock fits a free corner.
void FitCorner(ui::SIZE extent, int w, int h, int& outW, int& outH)
{
    // Without a usable extent there is no ratio to keep, and the free size is returned as it came.
    outW = w, outH = h;
    if (extent.cx <= 0 || extent.cy <= 0)
        return;
    // The smaller scale decides, so the result fits in both directions. For extent 400 x 200, a
    // free size of 300 x 100 gives scales 0.75 and 0.5 and the result 200 x 100. When the width
    // decides, the truncated height gets one pixel more: 200 x 150 gives 200 x 101. That still
    // fits, since h is a whole number above the exact height.
    const double kx = double(w) / extent.cx, ky = double(h) / extent.cy;
    outW = int(extent.cx * std::min(kx, ky));
    outH = ky > kx ? int(extent.cy * kx) + 1 : int(extent.cy * ky);
}

// The rectangle of the extent's ratio fitted into r's size and centred on c.
void FitCentred(ui::SIZE extent, ui::POINT c, ui::RECT& r)
{
    if (extent.cx <= 0 || extent.cy <= 0)
        return;
    // Only the size of the fitted rectangle is used; its place is worked out again from c. The
    // right edge is left plus width because QRect::right() lies one less: c.x 100 and width 51
    // give 75 and 126.
    QRect fit;
    ZE_FitAspectRect(gdi::SIZE{extent.cx, extent.cy}, gdi::SIZE{r.right - r.left, r.bottom - r.top}, fit);
    r.left = c.x - fit.width() / 2;
    r.top = c.y - fit.height() / 2;
    r.right = r.left + fit.width();
    r.bottom = r.top + fit.height();
}

} // namespace

// ---- Rectangle ----------------------------------------------------------

void CZERectFrameWnd::SetPoints(const ui::POINT* points, int count)
{
    // Other counts leave the present rectangle standing, zero included, so this call cannot clear
    // the frame.
    if (points && count == 2)
        SetPointsAndHandles(points, count);
}

// Does nothing: the rectangle takes its two corners together through SetPoints.
void CZERectFrameWnd::SetAnchor(int index, ui::POINT point) { (void)index, (void)point; }

void CZERectFrameWnd::SetHandleMode(uint8_t flags, uint8_t changed)
{
    // changed is the mask: when the bit is absent from it, the value in flags is ignored and the
    // style stays.
    if (!(changed & ZE_FRAME_CENTRED_RESIZE))
        return;
    if (flags & ZE_FRAME_CENTRED_RESIZE)
        m_nFlags |= ZE_FRM_SYMMETRIC;
    else
        m_nFlags &= uint16_t(~ZE_FRM_SYMMETRIC);
}

// The order is shared state: m_handles is filled in it, and hit test and drawing pair the two by
// position. With the aspect lock position 1 is id 2, so a position must not be taken for an id.
std::vector<int> CZERectFrameWnd::HandleList() const
{
    if (!(m_nFlags & ZE_FRM_RESIZE))
        return {};
    if (m_nFlags & ZE_FRM_KEEP_ASPECT)
        return {0, 2, 4, 6};
    return {0, 1, 2, 3, 4, 5, 6, 7};
}

// Works on m_drawPoints, not m_points, so RecomputeDrawing has to run first. Too few points or an
// unknown id give 0, 0.
ui::POINT CZERectFrameWnd::HandlePosition(int id) const
{
    if (m_drawPoints.size() < 2)
        return ui::POINT{0, 0};
    const int l = m_drawPoints[0].x, t = m_drawPoints[0].y, r = m_drawPoints[1].x, b = m_drawPoints[1].y;
    const int mx = l + (r - l) / 2, my = t + (b - t) / 2;
    const ui::POINT positions[8] = {{l, t}, {mx, t}, {r, t}, {r, my}, {r, b}, {mx, b}, {l, b}, {l, my}};
    return id >= 0 && id < 8 ? positions[id] : ui::POINT{0, 0};
}

void CZERectFrameWnd::SetHandleRects(const ui::POINT* points, int count)
{
    // An odd side puts the point on the middle pixel of its square.
    const int a = HandleHalf(), side = 2 * a + 1;
    m_handles.clear();
    // The squares are gone by now, but the centre and the move handle keep their last values.
    if (!points || count < 2)
        return;
    for (int id : HandleList()) {
        const ui::POINT p = HandlePosition(id);
        m_handles.push_back(SZE_RECT{p.x - a, p.y - a, side, side});
    }
    const int left = points[0].x, top = points[0].y;
    const int width = points[1].x - left, height = points[1].y - top;
    if (m_nFlags & ZE_FRM_SYMMETRIC) {
        // While resizing about the centre, the old centre stays if the new one is within a pixel:
        // left 10 and width 101 give 60.5, and a stored 61 is kept. The return also leaves the
        // move and rotation handles as they were built for that centre. A larger shift, as after a
        // move, goes on to store the new one.
        const float fx = float(left) + float(width) * 0.5f, fy = float(top) + float(height) * 0.5f;
        // Truncation must not make the centre and its handles creep.
        if (std::fabs(fx - float(m_ptCentre.x)) <= 1.0f && std::fabs(fy - float(m_ptCentre.y)) <= 1.0f)
            return;
        m_ptCentre = ui::POINT{int(fx), int(fy)};
    } else {
        m_ptCentre = ui::POINT{left + width / 2, top + height / 2};
    }
    if (m_nFlags & ZE_FRM_MOVE)
        m_rcMove = SZE_RECT{m_ptCentre.x - a, m_ptCentre.y - a, side, side};
    SetRotationHandle();
}

void CZERectFrameWnd::HitTestPoint(ui::POINT p)
{
    // Tested first, so on a small frame the move handle wins over a resize square lying under it.
    if (HitMoveOrRotate(p))
        return;
    const std::vector<int> list = HandleList();
    for (size_t i = 0; i < list.size() && i < m_handles.size(); ++i) {
        if (m_handles[i].Contains(p)) {
            // The id is stored, not the position, because MoveBy hands the code straight to
            // Resize. When no square is hit, the code is left unchanged.
            m_nHitCode = list[i];
            return;
        }
    }
}

void CZERectFrameWnd::DrawFrame(QPainter& g)
{
    // The rectangle's outline is drawn whatever the no-outline style says.
    if (m_drawPoints.size() >= 2) {
        // Built from two corner points, so right() and bottom() give back the second point
        // exactly; width() would be one more than the distance drawn below.
        const QRect rect(QPoint(m_drawPoints[0].x, m_drawPoints[0].y), QPoint(m_drawPoints[1].x, m_drawPoints[1].y));
        QPen dash(QColor(255, 255, 255), 1.0);
        dash.setDashPattern({4.0, 4.0});
        // White dashes over a solid black line stay visible on light and dark pictures alike.
        for (const QPen& pen : {QPen(QColor(0, 0, 0), 1.0), dash}) {
            g.setPen(pen);
            g.setBrush(Qt::NoBrush);
            // On pixel centres, so that one-pixel lines stay crisp.
            g.drawRect(QRectF(rect.left() + 0.5, rect.top() + 0.5, rect.right() - rect.left(),
                              rect.bottom() - rect.top()));
        }
    }
    // A read-only frame shows its outline but no handles.
    if (m_nFlags & ZE_FRM_READ_ONLY)
        return;
    DrawHandles(g);
    DrawMoveAndRotation(g);
}

void CZERectFrameWnd::DrawHandles(QPainter& g)
{
    const std::vector<int> list = HandleList();
    for (size_t i = 0; i < list.size() && i < m_handles.size(); ++i) {
        // m_nActive is compared with the position in the list, not with the handle id.
        const bool active = m_nActive == -1 || m_nActive == int(i);
        const gdi::Image* image = IsEdge(list[i]) ? (active ? m_pMoveImg.get() : m_pEdgeImg.get())
                                                  : (active ? m_pActiveImg.get() : m_pInactiveImg.get());
        // A missing picture falls back to the active corner picture.
        DrawImageIn(g, image ? image : m_pActiveImg.get(), m_handles[i]);
    }
}

bool CZERectFrameWnd::MoveBy(ui::POINT delta)
{
    // Codes outside 0 to 7 go to the base, where 8 moves the whole frame.
    if (m_nHitCode >= 0 && m_nHitCode < 8)
        return Resize(m_nHitCode, delta);
    return CZEFrameWnd::MoveBy(delta);
}

// The base moves the points and applies the bounds first; this only stores the result. The size is
// left alone, since a move does not change it.
bool CZERectFrameWnd::MoveAll(ui::POINT delta)
{
    if (!CZEFrameWnd::MoveAll(delta))
        return false;
    CZEObjFrameInfo* info = FrameInfo();
    const CZEObjFrameData* data = FrameData();
    if (info && data && info->GetPosition() && m_points.size() == 2) {
        float* position = info->GetPosition();
        // After the offset is taken off, m_view.right and m_view.bottom act as divisors, so a zero
        // one skips its axis. With left 100 and right 800, x 300 is stored as 0.25.
        if (data->m_view.right)
            position[0] = float(m_points[0].x - data->m_view.left) / float(data->m_view.right);
        if (data->m_view.bottom)
            position[1] = float(m_points[0].y - data->m_view.top) / float(data->m_view.bottom);
        info->m_nChanged |= 0x02;
    }
    return true;
}

void CZERectFrameWnd::WriteInfo(bool positionChanged)
{
    CZEObjFrameInfo* info = FrameInfo();
    const CZEObjFrameData* data = FrameData();
    if (!info || !data || !info->GetPosition() || !info->GetSize() || m_points.size() != 2)
        return;
    // The position values are written on each call; positionChanged only decides whether bit 0x02
    // reports them.
    float* position = info->GetPosition();
    float* size = info->GetSize();
    const ui::POINT a = m_points[0], b = m_points[1];
    if (data->m_view.right)
        position[0] = float(a.x - data->m_view.left) / float(data->m_view.right);
    if (data->m_view.bottom)
        position[1] = float(a.y - data->m_view.top) / float(data->m_view.bottom);
    // Unlike the position, the size is a fraction of the object's own extent, not of the view: 200
    // pixels of an extent of 400 give 0.5.
    if (data->m_extent.cx)
        size[0] = float(b.x - a.x) / float(data->m_extent.cx);
    if (data->m_extent.cy)
        size[1] = float(b.y - a.y) / float(data->m_extent.cy);
    info->m_nChanged |= 0x04;
    if (positionChanged)
        info->m_nChanged |= 0x02;
}

bool CZERectFrameWnd::Resize(int id, ui::POINT d)
{
    // d counts from the press, so each step starts again from the saved corners. Starting from
    // m_points during a drag would add up the earlier steps. They serve only when no two-point
    // copy exists.
    const std::vector<ui::POINT>& from = m_dragCopy.size() == 2 ? m_dragCopy : m_points;
    if (from.size() != 2)
        return false;
    // R stays as the press rectangle, to fall back on; P takes the result.
    const ui::RECT R{from[0].x, from[0].y, from[1].x, from[1].y};
    ui::RECT P = R;
    const bool symmetric = m_nFlags & ZE_FRM_SYMMETRIC, aspect = m_nFlags & ZE_FRM_KEEP_ASPECT;
    ResizeLimits lim;
    lim.hasBounds = GetBounds(lim.bounds);
    if (const CZEObjFrameData* data = FrameData()) {
        lim.limit = data->m_scaledExtent;
        lim.hasLimit = lim.limit.cx != 0 && lim.limit.cy != 0;
        lim.extent = data->m_extent;
    }
    const ui::RECT& B = lim.bounds;
    const ui::POINT C = m_ptCentre;

    if (IsEdge(id)) {
        // Edges 1 and 5 change only the vertical axis, 3 and 7 only the horizontal one. The aspect
        // lock is not looked at here, as HandleList offers no edges with it.
        const bool vertical = id == 1 || id == 5, movingHi = id == 3 || id == 5;
        if (vertical)
            ResizeEdgeAxis(P.top, P.bottom, movingHi, d.y, symmetric, lim.hasBounds, B.top, B.bottom, lim.hasLimit,
                           lim.limit.cy, C.y);
        else
            ResizeEdgeAxis(P.left, P.right, movingHi, d.x, symmetric, lim.hasBounds, B.left, B.right, lim.hasLimit,
                           lim.limit.cx, C.x);
    } else {
        const bool right = id == 2 || id == 4, bottom = id == 4 || id == 6;
        // These are references into P, so one piece of code serves all four corners, and writing
        // px or ox changes the rectangle at once. The press values are copied out below for that
        // reason.
        int& px = right ? P.right : P.left;
        int& py = bottom ? P.bottom : P.top;
        int& ox = right ? P.left : P.right;
        int& oy = bottom ? P.top : P.bottom;
        const int rx = px, ry = py; // the dragged corner at the press
        const int rox = ox, roy = oy;
        auto passesX = [right](int e, int o) { return right ? e <= o : e >= o; };
        auto passesY = [bottom](int e, int o) { return bottom ? e <= o : e >= o; };
        if (!symmetric) {
            int nx = rx + d.x, ny = ry + d.y;
            if (!aspect) {
                bool collapsed = false;
                if (passesX(nx, rox))
                    nx = rox, collapsed = true;
                if (passesY(ny, roy))
                    ny = roy, collapsed = true;
                if (!collapsed && lim.hasLimit) {
                    int ex = d.x, ey = d.y;
                    if (std::abs(nx - rox) > lim.limit.cx)
                        ex = TowardZero(ex, std::abs(nx - rox) - lim.limit.cx);
                    if (std::abs(ny - roy) > lim.limit.cy)
                        ey = TowardZero(ey, std::abs(ny - roy) - lim.limit.cy);
                    nx = rx + ex, ny = ry + ey;
                }
                px = nx, py = ny;
            } else if (passesX(nx, rox) || passesY(ny, roy)) {
                px = rox, py = roy; // collapsed onto the opposite corner
            } else {
                if (lim.hasBounds) {
                    // Clamped before fitting: FitCorner only shrinks towards the opposite corner,
                    // so the fitted corner stays within the clamped one. The min and max are there
                    // because std::clamp needs its limits in order.
                    nx = std::clamp(nx, std::min(B.left, B.right), std::max(B.left, B.right));
                    ny = std::clamp(ny, std::min(B.top, B.bottom), std::max(B.top, B.bottom));
                }
                int w = 0, h = 0;
                FitCorner(lim.extent, std::abs(nx - rox), std::abs(ny - roy), w, h);
                // The size is laid off from the fixed opposite corner, towards the dragged side.
                nx = rox + (right ? w : -w);
                ny = roy + (bottom ? h : -h);
                // Back to displacements from the press, as the limits shorten the drag and not the
                // size.
                int ex = nx - rx, ey = ny - ry;
                bool limited = false;
                if (lim.hasLimit && w > lim.limit.cx)
                    ex = TowardZero(ex, w - lim.limit.cx), limited = true;
                if (lim.hasLimit && h > lim.limit.cy)
                    ey = TowardZero(ey, h - lim.limit.cy), limited = true;
                // If either axis ends up without movement, the whole step is dropped; moving the
                // other alone would break the ratio.
                if (ex == 0 || ey == 0) {
                    P = R;
                } else {
                    px = limited ? rx + ex : nx;
                    py = limited ? ry + ey : ny;
                }
            }
        } else {
            int ex = d.x, ey = d.y;
            // Mirrors the drag: the opposite corner moves by the same amount the other way, which
            // keeps the centre. It always starts from the press values, so it can be called again
            // with a shortened drag.
            auto place = [&](int dx, int dy) {
                px = rx + dx, ox = rox - dx;
                py = ry + dy, oy = roy - dy;
            };
            place(ex, ey);
            if (!aspect) {
                bool collapsed = false;
                if (passesX(px, ox))
                    P.left = P.right = C.x, collapsed = true;
                if (passesY(py, oy))
                    P.top = P.bottom = C.y, collapsed = true;
                if (!collapsed && lim.hasLimit) {
                    // Both sides move, so each axis gives back half its excess: width 340 with a
                    // limit of 300 shortens ex by 20.
                    const int w = P.right - P.left, h = P.bottom - P.top;
                    if (w > lim.limit.cx)
                        ex = TowardZero(ex, (w - lim.limit.cx) / 2);
                    if (h > lim.limit.cy)
                        ey = TowardZero(ey, (h - lim.limit.cy) / 2);
                    place(ex, ey);
                }
            } else if (P.left >= P.right || P.top >= P.bottom) {
                P = ui::RECT{C.x, C.y, C.x, C.y};
            } else {
                if (lim.hasBounds) {
                    // What is cut from one side is also cut from the other, to keep the centre:
                    // left -20 and right 220 with a bound at 0 become 0 and 200.
                    if (P.left < B.left) {
                        const int by = B.left - P.left;
                        P.left = B.left, P.right -= by;
                    }
                    if (P.right > B.right) {
                        const int by = P.right - B.right;
                        P.right = B.right, P.left += by;
                    }
                    if (P.top < B.top) {
                        const int by = B.top - P.top;
                        P.top = B.top, P.bottom -= by;
                    }
                    if (P.bottom > B.bottom) {
                        const int by = P.bottom - B.bottom;
                        P.bottom = B.bottom, P.top += by;
                    }
                }
                // The cuts above work on each axis alone and can spoil the ratio, so it is
                // restored here, inside the size that is left.
                FitCentred(lim.extent, C, P);
                // px and py now hold the fitted corner, so this is the drag really made, which the
                // limits then shorten.
                ex = px - rx, ey = py - ry;
                bool limited = false;
                if (lim.hasLimit && P.right - P.left > lim.limit.cx)
                    ex = TowardZero(ex, (P.right - P.left - lim.limit.cx) / 2), limited = true;
                if (lim.hasLimit && P.bottom - P.top > lim.limit.cy)
                    ey = TowardZero(ey, (P.bottom - P.top - lim.limit.cy) / 2), limited = true;
                if (ex == 0 || ey == 0) {
                    P = R;
                } else if (limited) {
                    place(ex, ey);
                    // The limits also shorten each axis alone, hence a second fit.
                    FitCentred(lim.extent, C, P);
                }
            }
        }
    }
    m_points = {ui::POINT{P.left, P.top}, ui::POINT{P.right, P.bottom}};
    // Has to come before SetHandleRects, which places the squares by the drawing points.
    RecomputeDrawing();
    SetHandleRects(m_drawPoints.data(), int(m_drawPoints.size()));
    const bool movesLeftOrTop = id == 0 || id == 1 || id == 2 || id == 6 || id == 7;
    // Handles 3, 4 and 5 leave the top-left corner in place, so only the size is reported.
    // Resizing about the centre also reports the size alone.
    WriteInfo(!symmetric && movesLeftOrTop);
    // True also when the limits brought back the press rectangle.
    return true;
}

// ---- Polygon ------------------------------------------------------------

void CZEPolyFrameWnd::SetPoints(const ui::POINT* points, int count)
{
    // As with the rectangle, a refused count keeps the old points instead of clearing them.
    if (points && count > 2)
        SetPointsAndHandles(points, count);
}

void CZEPolyFrameWnd::SetAnchor(int index, ui::POINT point)
{
    if (index < 0 || index >= int(m_points.size()))
        return;
    // Only the frame window changes here; nothing is written to the frame info.
    m_points[size_t(index)] = point;
    // The square below is read from the drawing points, so they must be renewed first. Only this
    // point's square is replaced.
    RecomputeDrawing();
    const int a = HandleHalf();
    if (index < int(m_handles.size()))
        m_handles[size_t(index)] =
            SZE_RECT{m_drawPoints[size_t(index)].x - a, m_drawPoints[size_t(index)].y - a, 2 * a + 1, 2 * a + 1};
    Repaint();
}

bool CZEPolyFrameWnd::MovePoint(int index, ui::POINT delta)
{
    if (!CZEFrameWnd::MovePoint(index, delta))
        return false;
    CZEObjFrameInfo* info = FrameInfo();
    const CZEObjFrameData* data = FrameData();
    // Still true without frame info, because the base has already moved the point on the frame.
    if (!info || !data || !info->GetPointAt(index))
        return true;
    SZE_FPOINT* point = info->GetPointAt(index);
    // Read back after the base's move, so the stored fraction has the bounds applied. With view
    // left 100 and right 800, x 500 becomes 0.5.
    const ui::POINT p = m_points[size_t(index)];
    if (data->m_view.right)
        point->x = float(p.x - data->m_view.left) / float(data->m_view.right);
    if (data->m_view.bottom)
        point->y = float(p.y - data->m_view.top) / float(data->m_view.bottom);
    // The dragged point also becomes the selected one, which only polygon info can record.
    if (auto* poly = dynamic_cast<CZEPolyFrameInfo*>(info))
        poly->m_nSelected = index;
    info->m_nChanged = 0x01;
    return true;
}

bool CZEPolyFrameWnd::MoveAll(ui::POINT delta)
{
    if (!CZEFrameWnd::MoveAll(delta))
        return false;
    // All points have moved, so the whole set is handed over in window pixels and the frame data
    // does the conversion.
    if (CZEObjFrameData* data = FrameData(); data && data->m_pInfo)
        data->SetPointsFromView(m_points.data(), int(m_points.size()));
    return true;
}
