// The timeline window's snapping: a dragged clip or effect unit (or one of
// its edges) is pulled onto the play cursor, a bookmark or an edge of another
// unit. The ruler's targets come first, so the cursor wins a tie; a row stops
// its scan at an exact hit or at the first target past the reach, and the
// scan of the rows ends once an exact hit was found.
#include <type_traits>

#include "ZEClipEditUnit.h"
#include "ZEFieldList.h"
#include "ZETrackDockWnd.h"
#include "ZETrackEffectListCtrl.h"
#include "ZETrackHitPos.h"
#include "ZETrackItem.h"
#include "ZETrackListCtrl.h"
#include "ZETrackRulerWnd.h"
#include "ZETrackWnd.h"

namespace {

bool Stops(int answer) { return answer == CQFHitTestPos::TEST_EXACT || answer == CQFHitTestPos::TEST_BEYOND; }

// An exact hit ends the whole search: no later row can do better.
bool Found(const CZETrackHitPos& hitPos) { return hitPos.m_nBestDist == 0; }

} // namespace

// The end of every item of each clip row but the skipped one, blanks too.
void ZE_ScanClipRowEnds(const CZETrackRowArray& rows, const CZETrackListCtrl* skippedRow, CZETrackHitPos* hitPos)
{
    for (CZETrackListCtrl* row : rows) {
        if (Found(*hitPos))
            return;
        if (row == skippedRow)
            continue;
        for (int i = 0; i < row->GetItemCount(); ++i) {
            const int end = row->GetTrackItem(i)->GetEnd();
            if (Stops(hitPos->TestPoint(row->FrameToContentPixel(end, 1, 0), end)))
                break;
        }
    }
}

// Both ends of every clip (not blank) of each clip row; the dragged clip's
// own item (a dragged group's clips) never catches it.
void ZE_ScanClipRowRanges(const CZETrackRowArray& rows, CZETrackHitPos* hitPos)
{
    const CZETrackSnapUnit* unit = hitPos->m_pUnit;
    for (CZETrackListCtrl* row : rows) {
        if (Found(*hitPos))
            return;
        for (int i = 0; i < row->GetItemCount(); ++i) {
            const CZETrackItem* item = row->GetTrackItem(i);
            if (item->IsBlank() || (unit && unit->Skips(item)))
                continue;
            const int frames[2] = {item->m_nStart, item->GetEnd()};
            const int xs[2] = {row->FrameToContentPixel(frames[0], 1, 0), row->FrameToContentPixel(frames[1], 1, 0)};
            if (Stops(hitPos->TestRange(xs, frames)))
                break;
        }
    }
}

// Both ends of every item of each effect row but the skipped one.
void ZE_ScanEffectRowRanges(const CZEEffectRowArray& rows, const CZETrackEffectListCtrl* skippedRow,
                            CZETrackHitPos* hitPos)
{
    for (CZETrackEffectListCtrl* row : rows) {
        if (Found(*hitPos))
            return;
        if (row == skippedRow)
            continue;
        const CZEFieldList& list = row->GetList();
        for (int i = 0; i < list.GetCount(); ++i) {
            const CZEFieldItem* item = list.GetItem(i);
            if (!item || (hitPos->m_pUnit && hitPos->m_pUnit->SkipsField(item)))
                continue;
            // The item's end is already one past its last frame.
            const int frames[2] = {item->m_nStart, item->m_nEnd};
            const int xs[2] = {row->FrameToContentPixel(frames[0], 1, 0), row->FrameToContentPixel(frames[1], 1, 0)};
            if (Stops(hitPos->TestRange(xs, frames)))
                break;
        }
    }
}

void ZE_ScanEffectRowRangesAll(const CZEEffectRowArray& rows, CZETrackHitPos* hitPos)
{
    ZE_ScanEffectRowRanges(rows, nullptr, hitPos);
}

bool CZETrackWnd::IsSnapOn() const { return !m_pDock || m_pDock->IsSnapOn(); }

namespace {

// Attaches hitPos to unit and offers the ruler's targets.
void StartSnap(CZETrackWnd* wnd, CZETrackHitPos& hitPos, CZETrackSnapUnit* unit, const void* excluded)
{
    hitPos.AttachUnit(unit, wnd->IsSnapOn());
    if (CZETrackRulerWnd* ruler = wnd->GetRuler())
        ruler->VisitSnapTargets(&hitPos, excluded);
}

// The frame shared by every snap: no unit snaps nothing, a unit already
// snapped stays; otherwise the ruler's targets, then scanRows, pick the pull.
template <class HitPos, class ScanRows>
int RunSnap(CZETrackWnd* wnd, CZETrackSnapUnit* unit, const void* excluded, ScanRows scanRows)
{
    if (!unit)
        return 0;
    if (unit->GetDragState() & ZE_DRAG_SNAPPED)
        return 1;
    HitPos hitPos;
    StartSnap(wnd, hitPos, unit, excluded);
    scanRows(&hitPos);
    const int answer = hitPos.Apply();
    // The guides stand on the edge that caught (a trim's edge, a move's
    // start or end) and on a moved unit's other edge.
    int guides[2] = {-1, -1};
    if (answer && std::is_same_v<HitPos, CZETrackTrimHitPos>) {
        guides[0] = hitPos.m_nBestPos;
    } else if (answer) {
        int left = 0, right = 0, start = 0, end = 0;
        unit->GetSnapEdges(left, right, start, end);
        guides[0] = hitPos.m_bBestAtEnd ? right : left;
        guides[1] = hitPos.m_bBestAtEnd ? left : right;
    }
    wnd->SetSnapGuides(guides[0], guides[1]);
    return answer;
}

} // namespace

int CZETrackWnd::SnapTClipTrim(CZETrackSnapUnit* unit)
{
    return RunSnap<CZETrackTrimHitPos>(this, unit, nullptr, [this](CZETrackHitPos* hitPos) {
        CZETrackListCtrl* active = GetActiveRow();
        ZE_ScanClipRowEnds(m_videoRows, active, hitPos);
        ZE_ScanClipRowEnds(m_audioRows, active, hitPos);
        ZE_ScanEffectRowRangesAll(m_videoEffects, hitPos);
        ZE_ScanEffectRowRangesAll(m_audioEffects, hitPos);
    });
}

int CZETrackWnd::SnapTEffectTrim(CZETrackSnapUnit* unit)
{
    return RunSnap<CZETrackTrimHitPos>(this, unit, nullptr, [this](CZETrackHitPos* hitPos) {
        CZETrackEffectListCtrl* active = GetActiveEffectRow();
        ZE_ScanEffectRowRanges(m_videoEffects, active, hitPos);
        ZE_ScanEffectRowRanges(m_audioEffects, active, hitPos);
        ZE_ScanClipRowEnds(m_videoRows, nullptr, hitPos);
        ZE_ScanClipRowEnds(m_audioRows, nullptr, hitPos);
    });
}

int CZETrackWnd::SnapTClipMove(CZETrackSnapUnit* unit, const void* excludedList)
{
    return RunSnap<CZETrackMoveHitPos>(this, unit, excludedList, [this](CZETrackHitPos* hitPos) {
        ZE_ScanClipRowRanges(m_videoRows, hitPos);
        ZE_ScanClipRowRanges(m_audioRows, hitPos);
        ZE_ScanEffectRowRangesAll(m_videoEffects, hitPos);
        ZE_ScanEffectRowRangesAll(m_audioEffects, hitPos);
    });
}

int CZETrackWnd::SnapTEffectMove(CZETrackSnapUnit* unit)
{
    return RunSnap<CZETrackMoveHitPos>(this, unit, nullptr, [this](CZETrackHitPos* hitPos) {
        ZE_ScanEffectRowRangesAll(m_videoEffects, hitPos);
        ZE_ScanEffectRowRangesAll(m_audioEffects, hitPos);
        ZE_ScanClipRowRanges(m_videoRows, hitPos);
        ZE_ScanClipRowRanges(m_audioRows, hitPos);
    });
}

void CZETrackWnd::SnapTrimAmount(CZETrackListCtrl* row, int itemIndex, bool start, int& d)
{
    const CZETrackItem* item = row ? row->GetTrackItem(itemIndex) : nullptr;
    if (!item || item->IsBlank())
        return;
    const int first = item->m_nStart, end = item->GetEnd();
    CZEClipEditUnit unit(row, item, start ? first + d : first, start ? end : end - d,
                         start ? ZE_DRAG_HIT_IN : ZE_DRAG_HIT_OUT, start ? d < 0 : d > 0);
    if (SnapTClipTrim(&unit))
        d = start ? unit.m_nStart - first : end - unit.m_nEnd;
}

void CZETrackWnd::SnapMoveShift(CZETrackListCtrl* row, int itemIndex, int& shift)
{
    const CZETrackItem* item = row ? row->GetTrackItem(itemIndex) : nullptr;
    if (!item || item->IsBlank())
        return;
    const int first = item->m_nStart;
    CZEClipEditUnit unit(row, item, first + shift, item->GetEnd() + shift, ZE_DRAG_HIT_BODY, shift < 0);
    if (SnapTClipMove(&unit, nullptr))
        shift = unit.m_nStart - first;
}
