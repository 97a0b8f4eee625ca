/*
 * Converts an edited frame between view fractions and preview pixels. SetViewRect has to run
 * before either conversion, as it stores the view and extent they scale by. Handle points are
 * worked out from the fractions in the frame info, and polygon points in pixels go back into it as
 * fractions.
 */
#include "ZEObjFrame.h"

#include <algorithm>
#include <cmath>

#include "ZEImageHelpers.h"

namespace {
// Fractions to pixels: the nearest integer, halves to even.
int Round(float v) { return int(std::nearbyint(v)); }
} // namespace

// --- Frame infos ---

SZE_FPOINT* CZEPolyFrameInfo::GetPoints(int& count)
{
    // An empty polygon gives null, which CZEPolyFrameData::GetHandlePoints takes as nothing to
    // show.
    count = int(m_points.size());
    return m_points.empty() ? nullptr : m_points.data();
}

SZE_FPOINT* CZEPolyFrameInfo::GetPointAt(int index)
{
    return index >= 0 && index < int(m_points.size()) ? &m_points[size_t(index)] : nullptr;
}

SZE_FPOINT* CZEPolyFrameInfo::GetSelectedPoint(int& index)
{
    // A selection outside the points reads as -1 and null, while m_nSelected itself is kept.
    SZE_FPOINT* point = GetPointAt(m_nSelected);
    index = point ? m_nSelected : -1;
    return point;
}

void CZEPolyFrameInfo::SetPoints(const SZE_FPOINT* points, int count)
{
    if (!points || count <= 0)
        return;
    // The old selection is an index into the points being replaced, so it is dropped.
    m_nSelected = -1;
    m_points.assign(points, points + count);
    m_nChanged = 2;
}

// --- Frame data ---

CZEObjFrameData::CZEObjFrameData(CZEObjFrameInfo* info, const int* section, ui::SIZE unitSize)
    : m_unitSize(unitSize), m_pInfo(info)
{
    if (section && section[0] != -1)
        m_pSection = new int[2] {section[0], section[1]};
}

CZEObjFrameData::~CZEObjFrameData()
{
    delete[] m_pSection;
    delete m_pInfo;
}

void CZEObjFrameData::SetViewRect(int x, int y, int width, int height)
{
    m_view = {x, y, width, height};
    const float factor = m_pInfo ? m_pInfo->GetFactor() : 0;
    const uint8_t style = m_pInfo ? m_pInfo->m_nStyle : 0;
    bool centred = false;
    // A square takes the shorter side, so a 400 by 300 view gives 300 by 300. An unknown unit size
    // fills the view, and a known one is fitted into it.
    if (style & ZE_FRAME_SQUARE) {
        const int side = std::min(width, height);
        m_extent = {side, side};
    } else if (m_unitSize.cx == -1 || m_unitSize.cy == -1) {
        m_extent = {width, height};
    } else {
        ZE_FitAspectSize(m_unitSize, {width, height}, &m_offset, &m_extent);
        centred = true;
    }
    // Factor 0 leaves the scaled extent as it was; 0.5 turns 300 by 200 into 150 by 100.
    if (factor != 0)
        m_scaledExtent = {int(float(m_extent.cx) * factor), int(float(m_extent.cy) * factor)};
    const int placement = m_pInfo ? m_pInfo->m_nPlacement : 0;
    if (placement == 0)
        return;
    ui::SIZE size = {width, height};
    ui::POINT offset {};
    if (placement != 1) {
        size = m_extent;
        // The fit alone writes m_offset, which may still hold an earlier call's value, so the
        // other extents use a zero offset.
        offset = centred ? m_offset : ui::POINT {};
    }
    m_frame.left = x + offset.x;
    m_frame.top = y + offset.y;
    m_frame.right = m_frame.left + size.cx;
    m_frame.bottom = m_frame.top + size.cy;
}

CZEObjFrameInfo* CZEObjFrameData::SetCentredResize(bool on)
{
    if (!m_pInfo)
        return nullptr;
    const bool set = (m_pInfo->m_nStyle & ZE_FRAME_CENTRED_RESIZE) != 0;
    // Returning here keeps a repeated call from raising the change marks again.
    if (set == on)
        return m_pInfo;
    m_pInfo->m_nStyle = on ? uint8_t(m_pInfo->m_nStyle | ZE_FRAME_CENTRED_RESIZE)
                           : uint8_t(m_pInfo->m_nStyle & ~ZE_FRAME_CENTRED_RESIZE);
    m_pInfo->m_nChanged = 0x10;
    m_pInfo->m_nChanged2 = 0x10;
    return m_pInfo;
}

void CZEObjFrameData::SetPointsFromView(const ui::POINT* points, int count)
{
    // The cast gives null for a rectangle or a missing info, and both are ignored.
    auto* poly = dynamic_cast<CZEPolyFrameInfo*>(m_pInfo);
    if (!points || count <= 0 || !poly || m_view.right == 0 || m_view.bottom == 0)
        return;
    std::vector<SZE_FPOINT> fractions(static_cast<size_t>(count));
    // In a 400 by 300 view at (10, 20), the point (210, 170) becomes (0.5, 0.5). Points outside
    // the view are not clamped.
    for (int i = 0; i < count; ++i)
        fractions[size_t(i)] = {float(points[i].x - m_view.left) / float(m_view.right),
                                float(points[i].y - m_view.top) / float(m_view.bottom)};
    poly->SetPoints(fractions.data(), count);
}

bool CZERectFrameData::GetHandlePoints(std::vector<ui::POINT>& points) const
{
    if (!m_pInfo)
        return false;
    const float* position = m_pInfo->GetPosition();
    const float* size = m_pInfo->GetSize();
    if (!position || !size)
        return false;
    // The position scales by the view but the size by the extent. With a 400 by 300 view at (10,
    // 20), extent 300 by 300, position (0.25, 0.5) and size (0.5, 0.5), the corners are (110, 170)
    // and (260, 320).
    ui::POINT first {Round(float(m_view.right) * position[0]) + m_view.left,
                     Round(float(m_view.bottom) * position[1]) + m_view.top};
    ui::POINT second {first.x + int(float(m_extent.cx) * size[0]), first.y + int(float(m_extent.cy) * size[1])};
    points = {first, second};
    return true;
}

bool CZEPolyFrameData::GetHandlePoints(std::vector<ui::POINT>& points) const
{
    int count = 0;
    SZE_FPOINT* fractions = m_pInfo ? m_pInfo->GetPoints(count) : nullptr;
    if (!fractions)
        return false;
    // Cleared only once there are fractions, so a false result leaves the caller's points alone.
    points.clear();
    for (int i = 0; i < count; ++i)
        points.push_back({Round(float(m_view.right) * fractions[i].x) + m_view.left,
                          Round(float(m_view.bottom) * fractions[i].y) + m_view.top});
    return true;
}
