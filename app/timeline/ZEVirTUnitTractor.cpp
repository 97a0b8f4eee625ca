/*
 * Drags the selected clips of several rows as one group of painted boxes while the clips
 * themselves stay put. Open records the clips' frames and the press position; each pointer step
 * works out a track shift and a first frame from that recorded state, not from the step before, so
 * rounding does not add up. Painting places the boxes from these two values, and the release hands
 * them to the timeline window as one move. Open must succeed before Show, as it makes the layer
 * and the packs.
 */
#include "ZEVirTUnitTractor.h"

#include <algorithm>

#include <QPainter>

#include "ZEClipEditUnit.h"
#include "ZEMultiSelTrackUnit.h"
#include "ZETrackItem.h"
#include "ZETrackListCtrl.h"
#include "ZETrackRulerWnd.h"
#include "ZETrackVirItem.h"
#include "ZETrackWnd.h"
#include "ui/Messages.h"

namespace {

// The group's span [start, end) as one unit for the snapping: the selected
// clips at their places on the rows never catch it.
class CZEGroupSnapUnit : public CZEClipEditUnit {
public:
    using CZEClipEditUnit::CZEClipEditUnit;
    bool Skips(const CZETrackItem* item) const override { return (item->m_nFlags & ZE_LIST_ITEM_SELECTED) != 0; }
};

} // namespace

CZEVirTUnitTractor::CZEVirTUnitTractor(CZETrackWnd* window, CZEMultiSelTrackUnit* selection, const ui::RECT& layer,
                                       ui::POINT screenPress, CZETrackListCtrl* pressed)
    : m_rcLayer(layer), m_ptPress(screenPress), m_pWnd(window), m_pSelection(selection), m_pPressed(pressed),
      m_nKind(pressed ? pressed->GetKind() : 0), m_nPasteMode(ZE_GetPasteMode())
{
}

bool CZEVirTUnitTractor::Open()
{
    if (!m_pWnd || !m_pPressed || !m_pWnd->GetRuler())
        return false;
    int first = -1, end = -1;
    for (CZETrackListCtrl* row : m_pWnd->GetMultiSelClipRows()) {
        SZE_PACK pack;
        pack.source = row;
        pack.kind = row->GetKind();
        pack.track = m_pWnd->IndexOfRow(pack.kind == 1, row);
        for (int index : row->GetSelectedClipIndices()) {
            const CZETrackItem* item = row->GetTrackItem(index);
            pack.units.emplace_back(item->m_nStart, item->GetEnd());
        }
        if (pack.track < 0 || pack.units.empty())
            continue;
        // -1 means no pack yet. A row's first and last unit stand for its whole extent, which
        // holds only while the selected indices come in timeline order. Clips at 100-150 on one
        // row and 80-120 on another give the group 80 to 150.
        first = first < 0 ? pack.units.front().first : std::min(first, pack.units.front().first);
        end = std::max(end, pack.units.back().second);
        m_packs.push_back(std::move(pack));
    }
    if (m_packs.empty() || !CreateLayer(&m_rcLayer, m_pWnd, false))
        return false;
    // The press arrives in screen coordinates and can be converted only once the layer window
    // exists; the pointer moves it is compared with are in layer client coordinates.
    ScreenToClient(&m_ptPress);
    StartDirections(m_ptPress);
    m_nPressFirst = m_nFirst = first;
    m_nPressEnd = end;
    m_nPressStartX = m_pWnd->GetRuler()->FrameToContentPixel(first, 1, 0);
    const CZETrackRowArray& video = m_pWnd->GetRows(0);
    m_nXScroll = video.empty() ? 0 : video.front()->m_nScrollOffset * -1;
    m_nYScroll = video.empty() ? 0 : m_pWnd->GetVScrollOffset();
    return true;
}

// As the band: the pressed row keeps the mouse capture and hands the moves
// on, so its press ends in order at the release.
void CZEVirTUnitTractor::Show(bool show)
{
    CZELayerWnd::Show(show);
    if (!show)
        return;
    m_pWnd->StartRangePlayInfo(m_nFirst, m_nFirst + m_nPressEnd - m_nPressFirst);
    Paint();
}

void CZEVirTUnitTractor::OnRowsScrolled(int x)
{
    // Scrolling from 100 to 130 gives -30, so the press slides 30 pixels left with the content. A
    // pointer at rest then counts as 30 pixels further along, and the group keeps up with the
    // timeline.
    const int change = m_nXScroll - x;
    m_nXScroll = x;
    m_ptPress.x += change;
    m_nLastX += change;
}

void CZEVirTUnitTractor::OnPointerMove(ui::POINT p)
{
    if (!TrackDirections(p))
        return;
    ui::POINT screen = p;
    if (m_hWnd)
        ClientToScreen(&screen);
    FollowTrack(screen);
    FollowFrames(p.x);
    ZE_AutoScrollRows(m_pWnd, *this, m_rcLayer, p, m_nXScroll, m_nYScroll);
    Paint();
}

void CZEVirTUnitTractor::FollowTrack(ui::POINT screen)
{
    CZETrackListCtrl* over = m_pWnd->GetTrackRowAt(screen);
    if (!over || over->GetKind() != m_nKind)
        return;
    int shift = m_pWnd->IndexOfRow(m_nKind == 1, over) - m_pWnd->IndexOfRow(m_nKind == 1, m_pPressed);
    const int count = int(m_pWnd->GetRows(m_nKind).size());
    // Each pack's range includes 0, so a later clamp can only pull the shift towards 0 and keeps
    // the earlier packs on their rows. With four rows and packs on 0 and 2, a wanted shift of 3
    // passes the first clamp and becomes 1 at the second.
    for (const SZE_PACK& pack : m_packs)
        if (pack.kind == m_nKind)
            shift = std::clamp(shift, -pack.track, count - 1 - pack.track);
    m_nTrackShift = shift;
}

void CZEVirTUnitTractor::FollowFrames(int x)
{
    CZETrackRulerWnd* ruler = m_pWnd->GetRuler();
    // With the group's start at pixel 400, a press at x 250 and the pointer at 310, the start goes
    // to 460 before it is turned into a frame.
    const int start = std::clamp(m_nPressStartX + (x - m_ptPress.x), 0, ruler->GetScrollRange(0));
    int first = std::max(0, ruler->ContentPixelToFrame(start));
    const int length = m_nPressEnd - m_nPressFirst;
    m_bSnapped = false;
    if (m_pWnd->IsSnapOn()) {
        CZEGroupSnapUnit unit(m_pPressed, nullptr, first, first + length, ZE_DRAG_HIT_BODY, m_nXDirection == 2);
        if (m_pWnd->SnapTClipMove(&unit, nullptr) && unit.m_nStart >= 0) {
            m_bSnapped = true;
            first = unit.m_nStart;
        }
    }
    if (first == m_nFirst)
        return;
    m_nFirst = first;
    // Kind 0 is neither edge, so UpdateRangePlayInfo moves the whole range by its position.
    m_pWnd->UpdateRangePlayInfo(0, first, first + length);
}

CZETrackListCtrl* CZEVirTUnitTractor::TargetRow(const SZE_PACK& pack) const
{
    return pack.kind == m_nKind ? m_pWnd->GetTrackRow(pack.kind, pack.track + m_nTrackShift) : pack.source;
}

ui::RECT CZEVirTUnitTractor::GetUnitRect(const SZE_PACK& pack, int unit) const
{
    CZETrackListCtrl* row = TargetRow(pack);
    if (!row || !row->GetSafeHwnd() || !m_hWnd || unit < 0 || unit >= int(pack.units.size()))
        return ui::RECT{};
    // Row pixels go to the screen and from there into the layer, as the two windows have different
    // origins.
    const int shift = GetFrameShift();
    ui::RECT client;
    row->GetClientRect(&client);
    ui::POINT topLeft{row->FrameToPixel(pack.units[size_t(unit)].first + shift, 1), client.top};
    ui::POINT bottomRight{row->FrameToPixel(pack.units[size_t(unit)].second + shift, 1), client.bottom};
    row->ClientToScreen(&topLeft);
    row->ClientToScreen(&bottomRight);
    ScreenToClient(&topLeft);
    ScreenToClient(&bottomRight);
    return ui::RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

ui::RECT CZEVirTUnitTractor::GetInsertBand() const
{
    if (m_nPasteMode != 1)
        return ui::RECT{};
    // Starts inside out, so the first real unit sets all four sides; if there is none, right stays
    // below left and the result is empty.
    ui::RECT band{0x7FFFFFFF, 0x7FFFFFFF, -0x7FFFFFFF, -1};
    for (const SZE_PACK& pack : m_packs)
        for (int i = 0; i < int(pack.units.size()); ++i) {
            const ui::RECT unit = GetUnitRect(pack, i);
            // An empty rectangle lies at 0,0 and would stretch the band to the layer's corner.
            if (unit.bottom <= unit.top)
                continue;
            band = ui::RECT{std::min(band.left, unit.left), std::min(band.top, unit.top),
                            std::max(band.right, unit.right), std::max(band.bottom, unit.bottom)};
        }
    return band.right < band.left ? ui::RECT{} : band;
}

void CZEVirTUnitTractor::Paint()
{
    if (!m_hWnd || !m_pMemDC || !m_surface.bitmap)
        return;
    FillBackground(nullptr);
    QPainter painter;
    if (m_pMemDC->BeginPainter(painter)) {
        for (const SZE_PACK& pack : m_packs) {
            const gdi::COLORREF color =
                m_bSnapped ? ZE_VIR_HIGHLIGHT_COLOR : pack.kind == 1 ? ZE_VIR_MOVE_AUDIO : ZE_VIR_MOVE_VIDEO;
            for (int i = 0; i < int(pack.units.size()); ++i) {
                const ui::RECT unit = GetUnitRect(pack, i);
                if (unit.bottom <= unit.top || unit.right < 0 || unit.left > m_szSurface.cx)
                    continue;
                ZE_PaintLayerBox(painter, QRect(unit.left, unit.top, std::max(1, unit.Width()), unit.Height()),
                                 color, 128);
            }
        }
        const ui::RECT band = GetInsertBand();
        if (band.bottom > band.top) {
            ZE_PaintLayerBox(painter, QRect(band.left, band.top, std::max(1, band.Width()), band.Height()),
                             ZE_INSERT_BAND_COLOR, 51);
        }
        // The painter has to let go of the surface before UpdateLayered takes the picture; its
        // destructor would run only after that.
        painter.end();
    }
    UpdateLayered();
}

void CZEVirTUnitTractor::OnPointerUp()
{
    if (!m_pSelection || m_pSelection->GetDragLayer() != this)
        return;
    m_pWnd->EndRangePlayInfo();
    const int shift = GetFrameShift(), tracks = m_nTrackShift;
    if (shift || tracks)
        m_pWnd->MoveMultiSelection(shift, m_nKind, tracks, m_nPasteMode == 2 ? 2 : 1);
    // Posted, so the closing of this layer waits until this method has returned.
    m_pWnd->PostMessage(ui::ZE_CTRL_NOTIFY, 23, reinterpret_cast<ui::LPARAM>(m_pSelection));
}
