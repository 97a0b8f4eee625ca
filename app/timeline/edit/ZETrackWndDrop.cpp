// The timeline window under a drag from the media bin (kind 4, media) or the
// library pages (kind 8: a clip filter, a transition for an effect row, a
// trans-filter): which row takes it, and the drop through the add and effect
// paths, each one undo step. A refused drop changes nothing.
#include <algorithm>
#include <cmath>

#include "VXGeometry.h"
#include "ZEClipMgr.h"
#include "ZEDropData.h"
#include "ZEItemData.h"
#include "ZEMediaData.h"
#include "ZEMediaDataArray.h"
#include "ZEMediaDlg.h"
#include "ZEMessageBox.h"
#include "ZEPlayInfo.h"
#include "ZETimecode.h"
#include "ZETrackData.h"
#include "ZETrackDrop.h"
#include "ZETrackEffectListCtrl.h"
#include "ZETrackItem.h"
#include "ZETrackListCtrl.h"
#include "ZETrackWnd.h"
#include "ZEUndoMgr.h"
#include "ZEUndoRun.h"

namespace {

// The messages of a refused drop.
constexpr int kTextLocked = 6773, kTextTooLong = 7374;

using zetrack::PlaceOf;

// Gives the media list of a kind 4 drag whose payload really is of the media clip type. Everything
// else, a null drag included, gives null, which DragEnterUnits and DropUnits take as the sign to
// try LibraryOf instead.
const CZEMediaDataArray* MediaOf(const CZETargetDropData* drag)
{
    const auto* clips = drag && drag->GetKind() == 4 ? dynamic_cast<const CZEDropMediaClipData*>(drag->GetPayload())
                                                      : nullptr;
    return clips ? clips->m_pMedia : nullptr;
}

const CZEDropContentsObjData* LibraryOf(const CZETargetDropData* drag)
{
    return drag && drag->GetKind() == 8 ? dynamic_cast<const CZEDropContentsObjData*>(drag->GetPayload()) : nullptr;
}

// A library payload's effect: kind (a filter's category: 0 colour, 1 video,
// 2 audio) and id (from 0); false when its object is no effect of the library.
bool ReadEffect(const CZEDropContentsObjData* object, int& kind, int& id)
{
    const auto* effect = object ? dynamic_cast<const CZEExtraRegObjData*>(static_cast<CZEItemData*>(object->m_pObject))
                                : nullptr;
    if (!effect)
        return false;
    // Both values are written even when the result is false, so callers test the result before
    // they use them.
    kind = effect->GetType();
    id = effect->GetSubType();
    return kind >= 0 && id >= 0;
}

// Reads the row without a null test, so callers check the pointer first.
bool IsLocked(const CZETrackListCtrl* row) { return (row->GetFlags() & ZE_ROW_LOCKED) != 0; }

// Which filter categories a clip of a media kind takes on a video row.
bool VideoClipTakesFilter(int mediaKind, int category)
{
    // Kind 3 takes every category, kinds 4 and 10 take category 2 alone, and the next group takes
    // all but category 2. A kind not listed takes none, so a new media kind refuses filters until
    // it gets a case here.
    switch (mediaKind) {
    case 3: return true;
    case 4:
    case 10: return category == 2;
    case 2:
    case 8:
    case 9:
    case 11:
    case 12:
    case 13: return category != 2;
    default: return false;
    }
}

} // namespace

// Shows where the dragged media would land as start, last frame and length. The end is inclusive:
// 50 frames dropped at 100 give start 100, end 149 and length 50. Without an engine or a landing
// frame nothing is sent.
void CZETrackWnd::ReportDropSpan(const CZEMediaDataArray& media, int position)
{
    if (!m_pManager || !m_pManager->HasEngine() || position < 0)
        return;
    // 29.97 counts as 30 frames a second.
    const double fps = m_pManager->GetFPS();
    const float perSecond = std::fabs(fps - 29.97003) < 0.001 ? 30.0f : float(fps);
    // Frames in an hour, a minute and a second: at 30 a second these are 108000, 1800 and 30.
    const SZE_FRAME_RATES rates{perSecond * 3600.0f, perSecond * 60.0f, perSecond};
    // One byte for each part, hours lowest and frames highest, so 1 h 2 min 3 s 4 frames becomes
    // 0x04030201.
    const auto packed = [&](int64_t frame) {
        SZE_TIMECODE code;
        ZE_FramesToTimecode(code, rates, frame);
        return int32_t(uint32_t(code.hours) | uint32_t(code.minutes) << 8 | uint32_t(code.seconds) << 16 |
                       uint32_t(code.frames) << 24);
    };
    // At least one frame, or the inclusive end would fall before the start.
    const int length = std::max(1, m_pManager->GetTotalLength(media));
    CZEPlayInfo info;
    info.start = packed(position);
    info.end = packed(int64_t(position) + length - 1);
    info.length = packed(length);
    info.sign = 1;
    ZE_NotifyPlayInfo(info, 1);
}

// Walks the video effect rows, then the audio ones, and skips rows without a visible window. The
// bottom line of a row is not part of it, so where two rows touch, the shared line belongs to the
// lower one.
CZETrackEffectListCtrl* CZETrackWnd::FindEffectRowAtY(int screenY) const
{
    for (const CZEEffectRowArray* rows : {&m_videoEffects, &m_audioEffects})
        for (CZETrackEffectListCtrl* row : *rows) {
            if (!row->GetSafeHwnd() || !ui::IsWindowVisible(row->GetSafeHwnd()))
                continue;
            ui::RECT rect;
            row->GetWindowRect(&rect);
            if (screenY >= rect.top && screenY < rect.bottom)
                return row;
        }
    return nullptr;
}

// Shows the guide at the pointer with no row chosen, for a drag that the thing under it refuses.
// Snapping works in this window's client coordinates, hence the way there and back. The place is
// untargeted so that a later drop doesn't use the row of an earlier step.
void CZETrackWnd::ParkDropGuide(CZEDropGuideCtrl* guide, ui::POINT screen)
{
    CZETrackDropPlace* place = PlaceOf(guide);
    if (!place)
        return;
    ui::POINT client = screen;
    ScreenToClient(&client);
    SnapRowX(client.x, true);
    ClientToScreen(&client);
    place->Untarget();
    guide->Reset();
    guide->MoveTo(client.x, -1);
}

// Finds the clip under the pointer by its frame and asks whether it takes the filter's category.
// Blanks, locked rows and foreign payloads give 0.
int CZETrackWnd::CanDropClipFilter(CZETargetDropData* drag, CZETrackListCtrl* row, int screenX)
{
    int category = 0, id = 0;
    if (!row || IsLocked(row) || !ReadEffect(LibraryOf(drag), category, id))
        return 0;
    ui::POINT client{screenX, 0};
    row->ScreenToClient(&client);
    const CZETrackItem* item = row->GetTrackItem(row->ItemAtFrame(row->PixelToFrame(client.x)));
    if (!item || item->IsBlank())
        return 0;
    // On an audio row the category alone decides, and the clip's media is not looked at.
    if (row->GetKind() == 1)
        return category == 2;
    const CZEMediaData* media = item->GetUnit() ? item->GetUnit()->m_pMedia : nullptr;
    return media && VideoClipTakesFilter(const_cast<CZEMediaData*>(media)->GetKind(), category);
}

// The kind and id are read just to prove that the payload is a library effect. Which edge or cut
// of the clip gets it is settled later, in TrackTransFilterDrop.
int CZETrackWnd::CanDropTransFilter(CZETargetDropData* drag, CZETrackListCtrl* row, int screenX)
{
    int kind = 0, id = 0;
    // Trans-filters play on pictures: video rows only.
    if (!row || IsLocked(row) || row->GetKind() != 0 || !ReadEffect(LibraryOf(drag), kind, id))
        return 0;
    ui::POINT client{screenX, 0};
    row->ScreenToClient(&client);
    const CZETrackItem* item = row->GetTrackItem(row->ItemAtFrame(row->PixelToFrame(client.x)));
    return item && !item->IsBlank();
}

int CZETrackWnd::CanDropEffectUnit(CZETargetDropData* drag, CZETrackEffectListCtrl* row)
{
    int kind = 0, id = 0;
    // Transitions belong to the video effect rows of tracks other than the
    // main one.
    return row && !row->IsLocked() &&
           !(row->m_nFlags & ZE_EFROW_MAIN) && !row->IsAudio() && ReadEffect(LibraryOf(drag), kind, id);
}

// Finds the row for the payload and fills the guide's place with row, frame, length and index.
// DropUnits later works from that place, so whatever a drop needs must be stored here. A row that
// refuses the payload parks the guide.
int CZETrackWnd::DragEnterUnits(CZETargetDropData* drag, CZEDropGuideCtrl* guide, ui::POINT screen)
{
    CZETrackDropPlace* place = PlaceOf(guide);
    if (!place)
        return 0;
    if (const CZEMediaDataArray* media = MediaOf(drag)) {
        CZETrackListCtrl* row = FindTrackRowAtY(screen.y);
        if (!row)
            return 0;
        if (!media->CheckMediaKinds(row->GetKind() == 1)) {
            ParkDropGuide(guide, screen);
            return 0;
        }
        row->TrackMediaDrop(*media, guide, screen);
        ReportDropSpan(*media, place->m_nPosition);
        return 1;
    }
    const CZEDropContentsObjData* object = LibraryOf(drag);
    if (!object)
        return 0;
    bool taken = false;
    switch (object->m_nKind) {
    case ZE_DROP_CLIP_FILTER: {
        CZETrackListCtrl* row = FindTrackRowAtY(screen.y);
        taken = CanDropClipFilter(drag, row, screen.x) && row->TrackEffectDrop(guide, screen.x);
        break;
    }
    case ZE_DROP_EFFECT_UNIT: {
        CZETrackEffectListCtrl* row = FindEffectRowAtY(screen.y);
        if (CanDropEffectUnit(drag, row)) {
            ui::POINT client = screen;
            row->ScreenToClient(&client);
            // Must come before the new target is set, since it would otherwise undo the
            // assignments below.
            place->Untarget();
            place->m_pEffectRow = row;
            place->m_nPosition = row->PixelToFrame(client.x);
            place->m_nLength = object->m_nLength;
            guide->MoveTo(screen.x, IndexOfEffectRow(row->IsAudio(), row));
            guide->m_bActive = 1;
            ui::RECT band;
            row->GetWindowRect(&band);
            // The right edge comes from the end frame rather than a pixel width, so the band
            // follows the row's scale. A length of 0 is drawn as one frame.
            ui::POINT end{row->FrameToPixel(place->m_nPosition + std::max(1, object->m_nLength), 1), 0};
            row->ClientToScreen(&end);
            guide->SetDropRect(ui::RECT{screen.x, band.top, end.x, band.bottom});
            taken = true;
        }
        break;
    }
    case ZE_DROP_TRANS_FILTER: {
        CZETrackListCtrl* row = FindTrackRowAtY(screen.y);
        const int length = object->m_nLength > 0 ? object->m_nLength : DefaultTransFilterLength();
        // The order matters: the row is asked to place the trans-filter only after the check
        // passed, and the index is read only after the row has set it.
        taken = CanDropTransFilter(drag, row, screen.x) && row->TrackTransFilterDrop(length, guide, screen) &&
                place->m_nIndex != -1;
        break;
    }
    default: return 0;
    }
    if (!taken)
        ParkDropGuide(guide, screen);
    return taken ? 1 : 0;
}

int CZETrackWnd::DragOverUnits(CZETargetDropData* drag, CZEDropGuideCtrl* guide, ui::POINT screen)
{
    // Every step places anew: the landing frame follows the pointer.
    return DragEnterUnits(drag, guide, screen);
}

// Uses the row and frame stored by the drag. When the drag left no row, the row under the pointer
// is taken with position -1, which turns the drop into a plain add at the row's end.
int CZETrackWnd::DropMediaItems(CZETargetDropData* drag, CZEDropGuideCtrl* guide, ui::POINT screen)
{
    const CZEMediaDataArray* media = MediaOf(drag);
    CZETrackDropPlace* place = PlaceOf(guide);
    if (!media || media->IsEmpty() || !place)
        return 0;
    CZETrackListCtrl* row = place->m_pRow;
    int position = place->m_nPosition;
    if (!row) {
        row = FindTrackRowAtY(screen.y);
        position = -1;
    }
    if (!row || !media->CheckMediaKinds(row->GetKind() == 1))
        return 0;
    // The add below takes no row and works on the edit row, so the target has to be made active
    // first.
    if (row != GetActiveRow())
        ActivateRow(row, true);
    // Turns the guide's mode into the add mode: 2 becomes 1 (insert), 4 stays 4 (insert at a
    // blank), and the rest become 2 (overwrite). A negative position overrides them all with 0
    // (add).
    const int mode = position < 0 ? 0 : guide->m_nMode == 2 ? 1 : guide->m_nMode == 4 ? 4 : 2;
    return AddTClipsByMode(mode, *media, position);
}

int CZETrackWnd::DropClipFilter(CZETargetDropData* drag, CZEDropGuideCtrl* guide)
{
    CZETrackDropPlace* place = PlaceOf(guide);
    int category = 0, id = 0;
    CZETrackListCtrl* row = place ? place->m_pRow : nullptr;
    if (!row || IsLocked(row) || !ReadEffect(LibraryOf(drag), category, id))
        return 0;
    if (row != GetActiveRow())
        ActivateRow(row, true);
    CZETrackItem* item = row->GetTrackItem(place->m_nIndex);
    CZETrackData* unit = item ? item->GetUnit() : nullptr;
    if (!unit || unit->IsBlank())
        return 0;
    // The clip carries it already: taken, nothing added twice.
    if (unit->m_pFilters && unit->m_pFilters->FindIndex(category, id) != -1)
        return 1;
    // The effect is added to the selected clip, so this clip must be the one selected, and alone.
    if (row->GetSelectedUnit() != unit || row->GetSelectedCount() != 1)
        row->SelectItem(place->m_nIndex, 0x22, true);
    return AddEffectToSelectedClipRecorded(category, id) ? 1 : 0;
}

// Carries out the drop on the target stored by the last drag step and gives 1 when something was
// changed or already there. On 0 it tells the user about a locked row or too great a length; other
// refusals stay silent.
int CZETrackWnd::DropUnits(CZETargetDropData* drag, CZEDropGuideCtrl* guide, ui::POINT screen)
{
    CZETrackDropPlace* place = PlaceOf(guide);
    if (!place)
        return 0;
    int done = 0;
    CZETrackListCtrl* row = nullptr;
    bool tooLong = false;
    if (const CZEMediaDataArray* media = MediaOf(drag)) {
        row = place->m_pRow ? place->m_pRow : FindTrackRowAtY(screen.y);
        if (row && !IsLocked(row) && place->m_pRow) {
            // The length limit, as the add would meet it.
            ActivateRow(row, true);
            const int mode = guide->m_nMode == 2 ? 1 : guide->m_nMode == 4 ? 4 : 2;
            // Each item is checked at the frame where the one before it would end: lengths 100 and
            // 50 dropped at 200 are checked at 200 and 300. The first one over the limit ends the
            // walk and the whole drop.
            for (int i = 0, at = place->m_nPosition; i < media->GetCount() && !tooLong; ++i) {
                tooLong = CheckAddLengthLimit(media->Get(i), mode, at);
                const bool engine = m_pManager && m_pManager->HasEngine();
                if (CVXIFObject* producer = engine && media->Get(i) ? media->Get(i)->GetProducer(nullptr) : nullptr)
                    at += m_pManager->GetLength(producer);
            }
        }
        done = tooLong ? 0 : DropMediaItems(drag, guide, screen);
    } else if (const CZEDropContentsObjData* object = LibraryOf(drag)) {
        int kind = 0, id = 0;
        const bool effect = ReadEffect(object, kind, id);
        switch (effect ? object->m_nKind : 0) {
        case ZE_DROP_CLIP_FILTER:
            row = place->m_pRow;
            done = DropClipFilter(drag, guide);
            break;
        case ZE_DROP_TRANS_FILTER:
            row = place->m_pRow;
            if (row && !IsLocked(row) && place->m_nIndex >= 0) {
                if (row != GetActiveRow())
                    ActivateRow(row, true);
                // A cut place names the clip after (17) or before (18) the cut.
                const int side = place->m_nSide == ZE_DROP_SIDE_START ? 1 : place->m_nSide == ZE_DROP_SIDE_END ? 2 : 16;
                // With the index at 5, a place before the cut means clip 4, and the other sides
                // mean clip 5 itself.
                const int clip = place->m_nSide == ZE_DROP_SIDE_CUT_BEFORE ? place->m_nIndex - 1 : place->m_nIndex;
                done = PutTransFilterOnClip(row, clip, side, place->m_nLength, kind, id, nullptr) != nullptr;
            }
            break;
        case ZE_DROP_EFFECT_UNIT: {
            CZETrackEffectListCtrl* effects = place->m_pEffectRow;
            // Asked again because the place may hold no effect row by now, or a locked one.
            if (!CanDropEffectUnit(drag, effects) || place->m_nPosition < 0)
                break;
            const int trackIndex = IndexOfEffectRow(effects->IsAudio(), effects);
            // The second value is one past the last frame: 25 frames at 100 give 100 and 125, and
            // a length of 0 still covers one frame.
            const int range[2] = {place->m_nPosition, place->m_nPosition + std::max(1, object->m_nLength)};
            ActivateEffectRow(effects);
            switch (guide->m_nMode) {
            case 2: done = InsertCutTEffect(effects, trackIndex, kind, id, range); break;
            case 3: done = OverwriteTEffect(effects, trackIndex, kind, id, range); break;
            case 4: done = InsertTEffectAtBlank(effects, trackIndex, kind, id, range); break;
            default: break;
            }
            break;
        }
        default: break;
        }
    }
    if (done)
        return 1;
    // Say why, when the row was the reason.
    if (row && IsLocked(row))
        ZE_MessageBoxOKById(kTextLocked, m_hWnd);
    else if (tooLong)
        ZE_MessageBoxOKById(kTextTooLong, m_hWnd);
    return 0;
}
