// A clip row under a drag from the media bin or the library pages: where the
// dragged thing would land and how the drop guide shows it.
#include <algorithm>
#include <cmath>
#include <vector>

#include "ZEClipEditUnit.h"
#include "ZEClipMgr.h"
#include "ZEItemData.h"
#include "ZEMediaData.h"
#include "ZEMediaDataArray.h"
#include "ZETrackDrop.h"
#include "ZETrackHitPos.h"
#include "ZETrackItem.h"
#include "ZETrackEdges.h"
#include "ZETrackListCtrl.h"
#include "ZETrackRulerWnd.h"
#include "ZETrackWnd.h"

namespace {

using zetrack::PlaceOf;

// The length a dragged media lands with: its producer's, else its own.
int DroppedLength(CZEMediaData* media)
{
    CZEClipMgr* manager = ZE_GetClipMgr();
    CVXIFObject* producer = media ? media->GetProducer(nullptr) : nullptr;
    // A producer counts only while the engine is up; otherwise the media's own length is taken,
    // and null media gives 0.
    return producer && manager && manager->HasEngine() ? manager->GetLength(producer)
                                                        : media ? media->GetUnitLength() : 0;
}

// The frames a run of dragged media takes.
int DroppedRunLength(const CZEMediaDataArray& media)
{
    CZEClipMgr* manager = ZE_GetClipMgr();
    return manager ? manager->GetTotalLength(media) : media.GetTotalLength(nullptr);
}

} // namespace

// Turns the screen point into a landing frame, snaps it, then writes the result twice: to the
// guide for show and to its place for the drop. A guide without a track place, or a row without a
// window, changes nothing.
void CZETrackListCtrl::TrackMediaDrop(const CZEMediaDataArray& media, CZEDropGuideCtrl* guide, ui::POINT screen)
{
    CZETrackDropPlace* place = PlaceOf(guide);
    if (!place || !m_hWnd)
        return;
    ui::POINT client = screen;
    ScreenToClient(&client);
    int x = client.x;
    int frame = PixelToFrame(x);
    int state = 1;
    if (guide->m_nMode == 4) {
        // The -1 excludes no item, since nothing dragged here belongs to the row.
        if (SnapToItemEdge(x, frame, -1))
            state = 2;
    } else {
        // The dragged media come from no item and move as a body.
        CZEClipEditUnit unit(this, nullptr, frame, frame + DroppedRunLength(media), ZE_DRAG_HIT_BODY,
                             place->m_bLeftward);
        if (m_pOwner->SnapTClipMove(&unit, nullptr)) {
            frame = unit.m_nStart;
            state = 2;
        }
    }
    // The pixel is worked out again from the final frame, so the guide stands on the frame and not
    // under the pointer.
    x = FrameToPixel(frame, 1);
    ui::POINT landing{x, client.y};
    ClientToScreen(&landing);
    guide->MoveTo(landing.x, m_pOwner->IndexOfRow(m_nKind == 1, this));
    // 1 is a free landing and 2 a snapped one. It must be set before UpdateDropRects, which shows
    // nothing for an inactive guide.
    guide->m_bActive = state;
    if (guide->m_pDropContents)
        guide->m_pDropContents->m_nFlags = uint8_t(state == 1 ? 0 : 1); // the snapped look
    // Clearing comes first, so nothing of an earlier move stays beside the fields set below.
    place->Clear();
    place->m_pRow = this;
    place->m_pEffectRow = nullptr;
    place->m_nPosition = frame;
    place->m_nLength = DroppedRunLength(media);
    UpdateDropRects(media, guide, x, frame);
}

// Lays one rectangle per media side by side from the landing point, x being a client pixel and
// frame the same place in frames.
void CZETrackListCtrl::UpdateDropRects(const CZEMediaDataArray& media, CZEDropGuideCtrl* guide, int x, int frame)
{
    CZETrackRulerWnd* ruler = ConversionRuler();
    if (!guide || !ruler || !m_hWnd)
        return;
    ui::RECT row;
    GetWindowRect(&row);
    ui::POINT origin{0, 0};
    ClientToScreen(&origin);
    std::vector<ui::RECT> rects;
    int left = x + origin.x, sum = 0;
    for (int i = 0; i < media.GetCount(); ++i) {
        sum += DroppedLength(media.Get(i));
        // Each right edge comes from the running sum, so rounding doesn't add up. With 0.25 pixels
        // per frame, no scroll, origin 0, frame 100 and three lengths of 10, the edges are 28, 30
        // and 33; rounding each width by itself would end at 34.
        const int right =
            int(std::lround(double(frame + sum) * ruler->GetPixelsPerFrame())) - ruler->GetScrollPos() + origin.x;
        rects.push_back(ui::RECT{left, row.top, right, row.bottom});
        left = right;
    }
    if (!guide->m_bActive || !guide->m_pDropContents || !guide->m_pDropContents->GetSafeHwnd())
        return;
    std::vector<ui::RECT>& shown = guide->m_pDropContents->m_rects;
    shown.clear();
    for (const ui::RECT& r : rects) {
        ui::POINT corners[2] = {{r.left, r.top}, {r.right, r.bottom}};
        // The rectangles were built in screen pixels; the contents window keeps them in its own.
        ui::MapWindowPoints(nullptr, guide->m_pDropContents->GetSafeHwnd(), corners, 2);
        shown.push_back(ui::RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y});
    }
    guide->PaintLayer();
}

// Returns null when there is no place or window. Over a blank or past the items it returns the
// place with position -1, so the caller must test the position too.
CZEFieldPlaceData* CZETrackListCtrl::TrackTransFilterDrop(int length, CZEDropGuideCtrl* guide, ui::POINT screen)
{
    CZETrackDropPlace* place = PlaceOf(guide);
    if (!place || !m_hWnd)
        return nullptr;
    ui::POINT client = screen;
    ScreenToClient(&client);
    const int index = ItemAtFrame(PixelToFrame(client.x));
    const CZETrackItem* item = GetTrackItem(index);
    place->m_pRow = this;
    place->m_pEffectRow = nullptr;
    if (!item || item->IsBlank()) {
        guide->Reset();
        place->Clear();
        place->m_nPosition = -1;
        return place;
    }
    // Near an edge with a clip beyond it: across that cut, centred within
    // both clips, when the pointer is within a third of the clip's width and
    // within the cut range of the edge. Otherwise the nearer side of the
    // clip, as long as the trans-filter or the clip.
    const int s = item->m_nStart, e = item->GetEnd();
    const int left = FrameToPixel(s, 1), right = FrameToPixel(e, 0);
    const int zone = (right - left) / 3;
    int first = 0, n = 0, side = ZE_DROP_SIDE_NONE;
    const auto cut = [&](int other, bool before) {
        const CZETrackItem* neighbour = GetTrackItem(other);
        if (zone <= 0 || !neighbour || neighbour->IsBlank() || length < 1)
            return false;
        int a = 0, z = 0;
        if (before)
            ZE_CutTransFilterRange(s, length, neighbour->m_nStart, e, a, z);
        else
            ZE_CutTransFilterRange(e, length, s, neighbour->GetEnd(), a, z);
        // The pointer must be within the smaller of the cut range's width and a third of the clip.
        // For a clip from 100 to 400 and a range 40 wide, that is x below 140 before the clip, or
        // from 360 on after it.
        const int reach = std::min(FrameToPixel(z, 1) - FrameToPixel(a, 1), zone);
        if (z <= a || (before ? client.x >= left + reach : client.x < right - reach))
            return false;
        // Written only once the cut is accepted, so a refused side leaves nothing behind for the
        // next try.
        first = a, n = z - a;
        side = before ? ZE_DROP_SIDE_CUT_BEFORE : ZE_DROP_SIDE_CUT_AFTER;
        return true;
    };
    // The cut before the clip is tried first, and the one after it only if that is refused.
    if (!cut(index - 1, true) && !cut(index + 1, false)) {
        const bool atStart = client.x < left + (right - left) / 2;
        // At least one frame and at most the clip. For a clip from 100 to 160 and a length of 25,
        // the right half gives first 135 and n 25.
        n = std::max(1, std::min(length, e - s));
        first = atStart ? s : e - n;
        side = atStart ? ZE_DROP_SIDE_START : ZE_DROP_SIDE_END;
    }
    place->m_nIndex = index;
    place->m_nLength = n;
    place->m_nSide = side;
    place->m_nPosition = first;
    ui::POINT corners[2] = {{FrameToPixel(first, 1), 0}, {FrameToPixel(first + n, 1), 0}};
    ClientToScreen(&corners[0]);
    ClientToScreen(&corners[1]);
    guide->MoveTo(corners[0].x, index);
    guide->m_bActive = 1;
    ui::RECT row;
    GetWindowRect(&row);
    guide->SetDropRect(ui::RECT{corners[0].x, row.top, corners[1].x, row.bottom});
    return place;
}

// Marks the whole item under the pointer, blanks included, and keeps the unsnapped frame under the
// pointer as the position.
CZEFieldPlaceData* CZETrackListCtrl::TrackEffectDrop(CZEDropGuideCtrl* guide, int screenX)
{
    CZETrackDropPlace* place = PlaceOf(guide);
    if (!place || !m_hWnd)
        return nullptr;
    ui::POINT client{screenX, 0};
    ScreenToClient(&client);
    const int index = ItemAtFrame(PixelToFrame(client.x));
    // Past the items the guide and its place stay as they were.
    if (!GetTrackItem(index))
        return nullptr;
    ui::RECT item;
    GetItemRect(&item, index);
    ui::POINT corners[2] = {{item.left, item.top}, {item.right, item.bottom}};
    ClientToScreen(&corners[0]);
    ClientToScreen(&corners[1]);
    guide->MoveTo(screenX, index);
    guide->m_bActive = 1;
    guide->SetDropRect(ui::RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y});
    place->Clear();
    place->m_pRow = this;
    place->m_pEffectRow = nullptr;
    place->m_nIndex = index;
    place->m_nSide = 1;
    place->m_nPosition = PixelToFrame(client.x);
    return place;
}
