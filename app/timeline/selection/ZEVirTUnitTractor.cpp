/*
 * Runs one drag of the multi-selection from press to release. Open copies the selected units into
 * packs and hands their edges to the snap finder; until then the press point is in screen
 * coordinates. Each pointer step picks the track shift, then the first frame with its snapping,
 * then scrolls and repaints. The packs keep their press-time frames throughout: the drag lives in
 * m_nFirst and m_nTrackShift alone, and drawing adds these on the fly. The release turns the same
 * two values into a single move of the selection.
 */
#include "ZEVirTUnitTractor.h"

#include <algorithm>
#include <utility>

#include <QPainter>

#include "ZEClipEditUnit.h"
#include "ZEFrameCommands.h"
#include "ZEMultiSelTrackUnit.h"
#include "ZENotifyCodes.h"
#include "ZETrackEffectListCtrl.h"
#include "ZETrackItem.h"
#include "ZETrackListCtrl.h"
#include "ZETrackRulerWnd.h"
#include "ZETrackVirItem.h"
#include "ZETrackWnd.h"
#include "ZEWnd.h"
#include "ui/Messages.h"

namespace {

// What the clip rows' scans ask of the group: its own clips, selected at
// their places on the rows, never catch it.
class CZEGroupSnapUnit : public CZEClipEditUnit {
public:
    using CZEClipEditUnit::CZEClipEditUnit;
    bool Skips(const CZETrackItem* item) const override { return (item->m_nFlags & ZE_LIST_ITEM_SELECTED) != 0; }
};

// Hands the targets the ruler and the clip rows offer to the layer's snap
// finder: 3 once every reference range lies before the target (a row's scan
// stops there), else 2 when one holds it, 0 when none does.
class CZEFinderHitPos : public CZETrackHitPos {
public:
    explicit CZEFinderHitPos(CQFSnapFinder& finder) : m_finder(finder) {}
    int TestPoint(int position, int key) override { return m_finder.TestPosition(position, key); }
    int TestRange(const int positions[2], const int keys[2]) override
    {
        const int first = m_finder.TestPosition(positions[0], keys[0]);
        if (first == TEST_BEYOND)
            return TEST_BEYOND;
        // The end is offered even when the start was caught, so the finder sees both edges of the
        // clip; answers of 2 and 0 give 2.
        const int second = m_finder.TestPosition(positions[1], keys[1]);
        return second == TEST_BEYOND ? TEST_BEYOND : std::max(first, second);
    }
    // Nothing is applied here: SnapChange reads the result from the finder itself.
    int Apply() override { return 0; }

private:
    CQFSnapFinder& m_finder;
};

// Both edges of every transition outside the group.
void OfferEffectEdges(const CZEEffectRowArray& rows, CQFSnapFinder& finder)
{
    for (CZETrackEffectListCtrl* row : rows) {
        if (!row)
            continue;
        const CZEFieldList& list = row->GetList();
        for (int i = 0; i < list.GetCount(); ++i) {
            const CZEFieldItem* item = list.GetItem(i);
            if (!item || (item->m_nState & ZE_FIELD_SELECTED))
                continue;
            const int beyond = CQFHitTestPos::TEST_BEYOND;
            // The break ends this row's scan only, and relies on the row's items standing in
            // ascending order; the next row starts afresh.
            if (finder.TestPosition(row->FrameToContentPixel(item->m_nStart, 1, 0), item->m_nStart) == beyond ||
                finder.TestPosition(row->FrameToContentPixel(item->m_nEnd, 1, 0), item->m_nEnd) == beyond)
                break;
        }
    }
}

} // namespace

// The paste mode is read once here, so a change of the setting during the drag doesn't alter this
// drag. Without a pressed row the kind falls back to 0, and Open then refuses.
CZEVirTUnitTractor::CZEVirTUnitTractor(CZETrackWnd* window, CZEMultiSelTrackUnit* selection, const ui::RECT& layer,
                                       ui::POINT screenPress, CZETrackListCtrl* pressed)
    : m_rcLayer(layer), m_ptPress(screenPress), m_pWnd(window), m_pSelection(selection), m_pPressed(pressed),
      m_nKind(pressed && pressed->GetKind() == 1 ? 1 : 0), m_nPasteMode(ZE_GetPasteMode())
{
}

CZEVirTUnitTractor::~CZEVirTUnitTractor() { Thaw(); }

void CZEVirTUnitTractor::Thaw()
{
    // The flag is cleared as it is tested, so the release and the destructor can both call this
    // and only one thaw is posted.
    if (!std::exchange(m_bFrozen, false))
        return;
    // Posted as a row's drag posts it: the hold ends after this step.
    ZE_PostToMainFrame(ZE_FRAME_CMD_TIMELINE_THAW, 1);
}

bool CZEVirTUnitTractor::Open()
{
    if (!m_pWnd || !m_pPressed || !m_pWnd->GetRuler())
        return false;
    int first = -1, end = -1;
    // Drops a row the window has no index for, or one without units, and widens the group's range
    // by the rest. Only the first start and the last end of a pack are looked at, so its units
    // must be in ascending order. Clips [10, 20) and [50, 80) with a transition [15, 25) on
    // another row give first 10 and end 80.
    const auto take = [&](SZE_PACK pack) {
        if (pack.track < 0 || pack.units.empty())
            return;
        first = first < 0 ? pack.units.front().first : std::min(first, pack.units.front().first);
        end = std::max(end, pack.units.back().second);
        m_packs.push_back(std::move(pack));
    };
    for (CZETrackListCtrl* row : m_pWnd->GetMultiSelClipRows()) {
        SZE_PACK pack;
        pack.source = row;
        pack.kind = row->GetKind() == 1 ? 1 : 0;
        pack.track = m_pWnd->IndexOfRow(pack.kind == 1, row);
        for (int index : row->GetSelectedClipIndices()) {
            const CZETrackItem* item = row->GetTrackItem(index);
            pack.units.emplace_back(item->m_nStart, item->GetEnd());
        }
        take(std::move(pack));
    }
    for (CZETrackEffectListCtrl* row : m_pWnd->GetMultiSelEffectRows()) {
        SZE_PACK pack;
        pack.effects = row;
        pack.kind = CZETrackWnd::EffectRowKind(row);
        pack.track = m_pWnd->IndexOfEffectRow(pack.kind == 1, row);
        std::vector<int> indices;
        row->GetList().GetSelectedIndices(indices);
        for (int index : indices) {
            const CZEFieldItem* item = row->GetList().GetItem(index);
            pack.units.emplace_back(item->m_nStart, item->m_nEnd);
        }
        take(std::move(pack));
    }
    if (m_packs.empty() || !CreateLayer(&m_rcLayer, m_pWnd, false))
        return false;
    // Needs the window CreateLayer has just made; from here on m_ptPress is in layer client
    // coordinates, like the pointer positions it is compared with.
    ScreenToClient(&m_ptPress);
    StartDirections(m_ptPress);
    m_nPressFirst = m_nFirst = first;
    m_nPressEnd = end;
    for (const SZE_PACK& pack : m_packs)
        for (const auto& [unitStart, unitEnd] : pack.units) {
            m_edgeFrames.push_back(unitStart);
            m_edgeFrames.push_back(unitEnd);
        }
    m_refFrames = m_edgeFrames;
    // Both reference vectors have their full size before the first address is taken below. Growing
    // either one later would leave the finder with dangling pointers.
    m_refXs.resize(m_edgeFrames.size());
    m_finder.snapWidth = m_pWnd->IsSnapOn() ? CZETrackHitPos::kSnapWidth : 0;
    for (size_t i = 0; i < m_refXs.size(); ++i) {
        m_refXs[i] = m_pWnd->GetRuler()->FrameToContentPixel(m_refFrames[i], 1, 0);
        m_finder.references.AddSorted(&m_refXs[i], &m_refFrames[i], m_finder.snapWidth);
    }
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
    // Hiding doesn't end the frame's hold; that is left to the release or the destructor.
    if (!show)
        return;
    // The frame holds its timeline refresh while the group is dragged, as
    // it does for a row's own drag.
    if (!m_bFrozen) {
        m_bFrozen = true;
        ZE_SendToMainFrame(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_TIMELINE_FREEZE, 1);
    }
    m_pWnd->StartRangePlayInfo(m_nFirst, m_nFirst + m_nPressEnd - m_nPressFirst);
    Paint();
}

void CZEVirTUnitTractor::OnRowsScrolled(int x)
{
    // Scrolling from 100 to 130 gives a change of -30: the press point moves 30 pixels left, so a
    // pointer at rest has travelled 30 pixels further and the group keeps up with the rows.
    // m_nLastX takes the same change to stay in step.
    const int change = m_nXScroll - x;
    m_nXScroll = x;
    m_ptPress.x += change;
    m_nLastX += change;
}

void CZEVirTUnitTractor::OnPointerMove(ui::POINT p)
{
    if (!TrackDirections(p))
        return;
    // Rows are looked up in screen coordinates, while the frames follow the layer's own x.
    ui::POINT screen = p;
    if (m_hWnd)
        ClientToScreen(&screen);
    FollowTrack(screen);
    FollowFrames(p.x);
    // Scrolling comes before the painting, because GetUnitRect asks the rows for their current
    // pixel positions.
    ZE_AutoScrollRows(m_pWnd, *this, m_rcLayer, p, m_nXScroll, m_nYScroll);
    Paint();
}

// Intersects the shifts the single packs allow. With four tracks and clip packs on tracks 1 and 2,
// low is max(-1, -2) = -1 and high is min(2, 1) = 1. A transition pack on track 1 above a hidden
// bottom row raises low to 0. A kind without packs gets {0, 0}, so it never takes a shift.
std::pair<int, int> CZEVirTUnitTractor::TrackShiftLimits(int kind) const
{
    const int count = int(m_pWnd->GetRows(kind).size());
    // The bottom video track's effect row is hidden: no transition lands there.
    const CZETrackEffectListCtrl* bottom = m_pWnd->GetEffectRow(kind, 0);
    const int lowestEffects = bottom && (bottom->m_nFlags & ZE_EFROW_BOTTOM) ? 1 : 0;
    int low = -0x7FFFFFFF, high = 0x7FFFFFFF;
    bool any = false;
    for (const SZE_PACK& pack : m_packs)
        if (pack.kind == kind) {
            any = true;
            low = std::max(low, (pack.effects ? lowestEffects : 0) - pack.track);
            high = std::min(high, count - 1 - pack.track);
        }
    return any ? std::pair{low, high} : std::pair{0, 0};
}

void CZEVirTUnitTractor::FollowTrack(ui::POINT screen)
{
    // Over an effect row, the track it belongs to.
    CZETrackListCtrl* over = m_pWnd->GetTrackRowAt(screen);
    if (CZETrackEffectListCtrl* effects = over ? nullptr : m_pWnd->FindEffectRowAtY(screen.y)) {
        const int kind = CZETrackWnd::EffectRowKind(effects);
        over = m_pWnd->GetTrackRow(kind, m_pWnd->IndexOfEffectRow(kind == 1, effects));
    }
    // Off the rows, or over a row of the other kind, the last shift stays in force.
    if (!over || (over->GetKind() == 1 ? 1 : 0) != m_nKind)
        return;
    const auto [low, high] = TrackShiftLimits(m_nKind);
    // The limits can cross, for instance with a transition on the hidden bottom row (low 1) and a
    // clip on the top track (high 0). std::clamp requires low <= high, so the shift is left alone.
    if (low > high)
        return;
    // Counted from the pressed row, not from the previous step: pressed on track 1 with the
    // pointer over track 3 asks for 2, which limits of [-1, 1] cut to 1.
    const int shift =
        std::clamp(m_pWnd->IndexOfRow(m_nKind == 1, over) - m_pWnd->IndexOfRow(m_nKind == 1, m_pPressed), low, high);
    m_nTrackShift[m_nKind] = shift;
    const auto [otherLow, otherHigh] = TrackShiftLimits(1 - m_nKind);
    // The other kind isn't clamped to a smaller shift: it takes the whole shift or none.
    m_nTrackShift[1 - m_nKind] = shift >= otherLow && shift <= otherHigh ? shift : 0;
}

void CZEVirTUnitTractor::FollowFrames(int x)
{
    CZETrackRulerWnd* ruler = m_pWnd->GetRuler();
    // Measured from the press at every step, so neither pixel rounding nor an earlier snap adds
    // up, and the group comes free once the pointer leaves the catch width.
    const int start = std::clamp(m_nPressStartX + (x - m_ptPress.x), 0, ruler->GetScrollRange(0));
    int first = std::max(0, ruler->ContentPixelToFrame(start));
    // A snap may pull the group before frame 0: first 3 with a change of -5 ends at 0.
    first = std::max(0, first + SnapChange(first));
    // Only the play information is skipped here; the caller still repaints, as the snapped state
    // or the tracks may have changed.
    if (first == m_nFirst)
        return;
    m_nFirst = first;
    m_pWnd->UpdateRangePlayInfo(0, first, first + m_nPressEnd - m_nPressFirst);
}

int CZEVirTUnitTractor::SnapChange(int first)
{
    CZETrackRulerWnd* ruler = m_pWnd->GetRuler();
    const int shift = first - m_nPressFirst;
    // The references move with the group: their order stays.
    for (size_t i = 0; i < m_edgeFrames.size(); ++i) {
        // Written in place, since the finder reads the references through its pointers. An edge at
        // 40 in a group pressed at 10 and now at 25 becomes 55.
        m_refFrames[i] = m_edgeFrames[i] + shift;
        m_refXs[i] = ruler->FrameToContentPixel(m_refFrames[i], 1, 0);
    }
    m_finder.Reset(m_nXDirection != 2);
    CZEFinderHitPos hitPos(m_finder);
    // Stands for the whole group as one unit, from its first start to its last end. The scans
    // reach it through the hit position, which is how the selected clips come to be skipped.
    CZEGroupSnapUnit unit(m_pPressed, nullptr, first, first + m_nPressEnd - m_nPressFirst, ZE_DRAG_HIT_BODY,
                          m_nXDirection == 2);
    hitPos.m_pUnit = &unit;
    ruler->VisitSnapTargets(&hitPos, nullptr);
    // Rows of both kinds offer targets, so a video group can also snap to audio clips.
    for (int kind = 0; kind < 2; ++kind)
        ZE_ScanClipRowRanges(m_pWnd->GetRows(kind), &hitPos);
    for (int kind = 0; kind < 2; ++kind)
        OfferEffectEdges(m_pWnd->GetEffectRows(kind), m_finder);
    // Taken from the hits and not from the change, because an edge lying exactly on a target is a
    // snap with a change of 0.
    m_bSnapped = !m_finder.hits.IsEmpty();
    return m_bSnapped ? m_finder.bestKey : 0;
}

ui::Wnd* CZEVirTUnitTractor::TargetRow(const SZE_PACK& pack) const
{
    const int track = pack.track + GetTrackShift(pack.kind);
    if (pack.effects)
        return m_pWnd->GetEffectRow(pack.kind, track);
    return m_pWnd->GetTrackRow(pack.kind, track);
}

// The row the pack is dragged to gives both the height and the frame scale. Its client corners
// pass through screen coordinates into the layer's. With a frame shift of 15, a unit [40, 60) is
// drawn from 55 to 75 on that row.
ui::RECT CZEVirTUnitTractor::GetUnitRect(const SZE_PACK& pack, int unit) const
{
    ui::Wnd* row = TargetRow(pack);
    if (!row || !row->GetSafeHwnd() || !m_hWnd || unit < 0 || unit >= int(pack.units.size()))
        return ui::RECT{};
    const int shift = GetFrameShift();
    const auto [start, end] = pack.units[size_t(unit)];
    const auto x = [&](int frame) {
        return pack.effects ? static_cast<CZETrackEffectListCtrl*>(row)->FrameToPixel(frame, 1)
                            : static_cast<CZETrackListCtrl*>(row)->FrameToPixel(frame, 1);
    };
    ui::RECT client;
    row->GetClientRect(&client);
    ui::POINT topLeft{x(start + shift), client.top};
    ui::POINT bottomRight{x(end + shift), client.bottom};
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
    // Starts inside out so the first unit sets all four sides; if no unit has a rectangle, right
    // stays below left and the result is empty. Units at x 100 to 150 and 200 to 260 give a band
    // from 100 to 260, gap included.
    ui::RECT band{0x7FFFFFFF, 0x7FFFFFFF, -0x7FFFFFFF, -1};
    for (const SZE_PACK& pack : m_packs)
        for (int i = 0; i < int(pack.units.size()); ++i) {
            const ui::RECT unit = GetUnitRect(pack, i);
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
        // The clips first, then the transitions over them.
        for (const bool effects : {false, true})
            for (const SZE_PACK& pack : m_packs) {
                if ((pack.effects != nullptr) != effects)
                    continue;
                const gdi::COLORREF color =
                    m_bSnapped ? ZE_VIR_HIGHLIGHT_COLOR : pack.kind == 1 ? ZE_VIR_MOVE_AUDIO : ZE_VIR_MOVE_VIDEO;
                for (int i = 0; i < int(pack.units.size()); ++i) {
                    const ui::RECT unit = GetUnitRect(pack, i);
                    if (unit.bottom <= unit.top || unit.right < 0 || unit.left > m_szSurface.cx)
                        continue;
                    // At least one pixel wide, so a short unit doesn't vanish when the timeline is
                    // zoomed far out.
                    ZE_PaintLayerBox(painter, QRect(unit.left, unit.top, std::max(1, unit.Width()), unit.Height()),
                                     color, 128);
                }
            }
        const ui::RECT band = GetInsertBand();
        if (band.bottom > band.top) {
            ZE_PaintLayerBox(painter, QRect(band.left, band.top, std::max(1, band.Width()), band.Height()),
                             ZE_INSERT_BAND_COLOR, 51);
        }
        // A line over the whole layer at each target the group snapped to.
        for (int i = 0; m_bSnapped && i < m_finder.hits.GetCount(); ++i) {
            // The hit's key is the target's frame, so the pressed row can turn it into a pixel.
            ui::POINT line{m_pPressed->FrameToPixel(m_finder.hits[i].key, 1), 0};
            m_pPressed->ClientToScreen(&line);
            ScreenToClient(&line);
            ZE_PaintLayerBox(painter, QRect(line.x, 0, 1, m_szSurface.cy), ZE_VIR_HIGHLIGHT_COLOR, 255);
        }
        // Ends the drawing on the bitmap before it is pushed to the screen.
        painter.end();
    }
    UpdateLayered();
}

void CZEVirTUnitTractor::OnPointerUp()
{
    // A layer the selection no longer holds as its drag layer must not move anything.
    if (!m_pSelection || m_pSelection->GetDragLayer() != this)
        return;
    m_pWnd->EndRangePlayInfo();
    const int shift = GetFrameShift();
    // A press released where it began asks for no move, but the steps below still run so that the
    // hold ends and the window is told.
    if (shift || m_nTrackShift[0] || m_nTrackShift[1])
        m_pWnd->MoveMultiSelection(shift, m_nTrackShift[0], m_nTrackShift[1], m_nPasteMode == 2 ? 2 : 1);
    Thaw();
    // Posted rather than sent, so this method has returned before the window acts on it and closes
    // the layer.
    m_pWnd->PostMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_SELECTION_MADE, reinterpret_cast<ui::LPARAM>(m_pSelection));
}
