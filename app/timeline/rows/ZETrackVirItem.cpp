/*
 * Keeps the rectangle and frame range shown while a clip is moved or trimmed, and paints them over
 * the row. Drag calls compute from the press position, and the snap calls then adjust the result,
 * setting the highlight that the drag calls clear. When a move passes over another row, a copy is
 * built there: the source remembers that row in m_pShownIn and stops painting, while the copy
 * writes its position back to the source. The source must outlive its copy, whose destructor still
 * writes to it.
 */
#include "ZETrackVirItem.h"

#include <algorithm>
#include <cmath>

#include "ZEDraw.h"
#include "ZEScale.h"
#include "ZESettingStore.h"
#include "ZETrackListCtrl.h"

// Maps the stored value to the mode used here: 0 becomes 1, 2 becomes 0, and other values become
// 2. Without a setting store the initial 0 remains, so the result is 1.
int ZE_GetPasteMode()
{
    uint8_t stored = 0;
    if (const CZESettingStore* store = ZE_GetSettingStore())
        store->GetValue(5, 8, stored);
    return stored == 0 ? 1 : stored == 2 ? 0 : 2;
}

// The press rectangle and range are kept apart from the current ones, because later drags are
// measured from them. The margin is rounded to whole pixels: a scale of 1.5 gives 4.5, which
// lround makes 5.
CZETrackVirItem::CZETrackVirItem(CZETrackListCtrl* owner, const CZETrackItem* item, ui::POINT press, int type,
                                 const ui::RECT& rect, int first, int end, const SZE_VIR_LIMITS& limits)
    : m_ptPress(press), m_nLastX(press.x), m_nFirst(first), m_nEnd(end), m_limits(limits), m_pOwner(owner),
      m_nType(type), m_nPasteMode(ZE_GetPasteMode()), m_rect(rect), m_pressRect(rect), m_nPressFirst(first),
      m_nPressEnd(end), m_nMargin(int(std::lround(3.0f * ZE_ScaleFloat(1.0f)))), m_pItem(item)
{
    const bool audio = owner && owner->GetKind() == 1;
    m_move = audio ? ZE_VIR_MOVE_AUDIO : ZE_VIR_MOVE_VIDEO;
    m_trim = audio ? ZE_VIR_TRIM_AUDIO : ZE_VIR_TRIM_VIDEO;
}

// Builds the copy for another row, with the horizontal extent of the source at the press and the
// full client height of this row. It therefore starts at the press position, and DragMove brings
// it to the pointer. Both row and source must be non-null.
CZETrackVirItem::CZETrackVirItem(CZETrackListCtrl* row, CZETrackVirItem* source)
    : m_ptPress(source->m_ptPress), m_nLastX(source->m_ptPress.x), m_highlight(source->m_highlight),
      m_move(source->m_move), m_trim(source->m_trim), m_nFirst(source->m_nFirst), m_nEnd(source->m_nEnd),
      m_limits(source->m_limits), m_pOwner(row), m_nType(source->m_nType), m_nPasteMode(source->m_nPasteMode),
      m_nPressFirst(source->m_nPressFirst), m_nPressEnd(source->m_nPressEnd), m_nMargin(source->m_nMargin),
      m_pSource(source), m_pItem(source->m_pItem)
{
    ui::RECT client;
    row->GetClientRect(&client);
    m_pressRect = source->m_pressRect;
    m_pressRect.top = client.top;
    m_pressRect.bottom = client.bottom;
    m_rect = m_pressRect;
    // The direction is first taken from the edge relative to the press point: the right edge for
    // type 5, the left edge otherwise.
    const int edge = m_nType == 5 ? m_rect.right : m_rect.left;
    if (edge != m_nLastX) {
        m_nState = edge < m_nLastX ? ZE_VIR_LEFTWARD : 0;
        m_nLastX = edge;
    }
    // Must come before m_pShownIn is overwritten, as that pointer is the only link here to the row
    // showing the previous copy.
    if (source->m_pShownIn && source->m_pShownIn != row)
        source->m_pShownIn->CancelDrag();
    source->m_pShownIn = row;
    // Going over another row is a move of the drag.
    source->m_nState |= ZE_VIR_CHANGED;
}

CZETrackVirItem::~CZETrackVirItem()
{
    // Cleared only while the source still names this row. If a later copy has taken over in
    // another row, its entry must stay, or the source would paint as well.
    if (m_pSource && m_pSource->m_pShownIn == m_pOwner)
        m_pSource->m_pShownIn = nullptr;
}

// Without an owner, pixels and frames are taken as equal, here and in XOf.
int CZETrackVirItem::FrameAt(int x) const { return m_pOwner ? m_pOwner->PixelToFrame(x) : x; }

int CZETrackVirItem::XOf(int frame, bool startEdge) const
{
    return m_pOwner ? m_pOwner->FrameToPixel(frame, startEdge ? 1 : 0) : frame;
}

void CZETrackVirItem::Invalidate() const
{
    if (!m_pOwner || !m_pOwner->GetSafeHwnd())
        return;
    m_pOwner->InvalidateDragRect(
        ui::RECT{m_rect.left - m_nMargin, m_rect.top, m_rect.right + m_nMargin, m_rect.bottom});
}

// Called after m_rect has been updated, with the rectangle from before. It repaints the span of
// both: old 100 to 200 and new 120 to 220 with a margin of 3 invalidate 97 to 223. The row's own
// top and bottom are enough, since drags change only x.
void CZETrackVirItem::Changed(const ui::RECT& old, int edge)
{
    if (old == m_rect)
        return;
    m_nState |= ZE_VIR_CHANGED;
    if (m_pOwner && m_pOwner->GetSafeHwnd()) {
        m_pOwner->InvalidateDragRect(ui::RECT{std::min(old.left, m_rect.left) - m_nMargin, m_rect.top,
                                              std::max(old.right, m_rect.right) + m_nMargin, m_rect.bottom});
    }
    // When the edge has not moved, the last direction is kept.
    if (edge != m_nLastX) {
        m_nState = edge < m_nLastX ? (m_nState | ZE_VIR_LEFTWARD) : (m_nState & ~ZE_VIR_LEFTWARD);
        m_nLastX = edge;
    }
}

// The distance d counts from the press, not from the last call, so repeated calls do not add up.
// The rectangle keeps at least the margin as its width: left 100, right 120, d 30 and margin 3
// give 117, not 130. DragRightEdge mirrors this.
void CZETrackVirItem::DragLeftEdge(int d) { DragEdge(true, std::min(m_pressRect.left + d, m_rect.right - m_nMargin)); }

void CZETrackVirItem::DragRightEdge(int d) { DragEdge(false, std::max(m_pressRect.right + d, m_rect.left + m_nMargin)); }

// Applies the pixel limit first and the frame limit second, where -1 means no limit. Reaching a
// limit exactly counts as a hit.
void CZETrackVirItem::DragEdge(bool startEdge, int x)
{
    const ui::RECT old = m_rect;
    const int limitX = startEdge ? m_limits.leftX : m_limits.rightX;
    const int limitFrame = startEdge ? m_limits.firstFrame : m_limits.lastFrame;
    // Past a limit is at or left of it for the start edge, at or right of it for the end edge.
    const auto past = [startEdge](int value, int limit) { return startEdge ? value <= limit : value >= limit; };
    bool hit = false;
    if (limitX != -1 && past(x, limitX)) {
        x = limitX;
        hit = true;
    }
    // At a pixel limit the stored limit frame is used directly, since converting the pixel back
    // could round to a neighbouring frame.
    int frame = hit && limitFrame != -1 ? limitFrame : FrameAt(x);
    // Catches a pixel still short of its limit whose frame has already reached the frame limit; x
    // is then moved to match.
    if (!hit && limitFrame != -1 && past(frame, limitFrame)) {
        frame = limitFrame;
        x = limitX != -1 ? limitX : XOf(frame, startEdge);
        hit = true;
    }
    if (startEdge) {
        // At least one frame remains, even if the pointer asks for a frame at or beyond the other
        // edge.
        m_nFirst = std::min(frame, m_nEnd - 1);
        m_rect.left = x;
    } else {
        m_nEnd = std::max(frame, m_nFirst + 1);
        m_rect.right = x;
    }
    const uint8_t clipFlag = startEdge ? ZE_VIR_LIMIT_CLIP_LEFT : ZE_VIR_LIMIT_CLIP_RIGHT;
    // Only these two flags are worked out anew for each drag step; the changed and leftward flags
    // survive. The highlight needs both a hit and the limit flag for this side.
    m_nState &= ~(ZE_VIR_HIGHLIGHT | ZE_VIR_AT_LIMIT);
    if (hit)
        m_nState |= ZE_VIR_AT_LIMIT | ((m_limits.flags & clipFlag) ? ZE_VIR_HIGHLIGHT : 0);
    Changed(old, x);
}

// The length comes from the press range, so rounding in FrameAt cannot stretch or shrink the clip.
// With a press range of 100 to 150, a left edge at frame -20 gives 0 to 50, while the rectangle
// itself goes on following the pointer.
void CZETrackVirItem::DragMove(int d)
{
    const ui::RECT old = m_rect;
    const int length = m_nPressEnd - m_nPressFirst;
    m_rect.left = m_pressRect.left + d;
    m_rect.right = m_pressRect.right + d;
    m_nFirst = std::max(0, FrameAt(m_rect.left));
    m_nEnd = m_nFirst + length;
    m_nState &= ~(ZE_VIR_HIGHLIGHT | ZE_VIR_AT_LIMIT);
    Changed(old, m_rect.left);
    // The source follows its copy, so it is in place when the pointer comes
    // back to its own row; it paints nothing meanwhile.
    if (m_pSource) {
        m_pSource->m_rect.left = m_rect.left;
        m_pSource->m_rect.right = m_rect.right;
        m_pSource->m_nFirst = m_nFirst;
        m_pSource->m_nEnd = m_nEnd;
        // The copy's state replaces the source's, with the changed flag forced on so that the
        // source also records the move.
        m_pSource->m_nState = m_nState | ZE_VIR_CHANGED;
        m_pSource->Invalidate();
    }
}

// Places the item at a given pixel and frame, keeping its current width and length. The caller
// must pass an x and a frame that belong together, as neither is derived from the other here.
void CZETrackVirItem::MoveTo(int x, int frame)
{
    const ui::RECT old = m_rect;
    const int width = m_rect.Width(), length = m_nEnd - m_nFirst;
    m_rect.left = x;
    m_rect.right = x + width;
    m_nFirst = frame;
    m_nEnd = frame + length;
    m_nState |= ZE_VIR_HIGHLIGHT;
    Changed(old, m_rect.left);
    if (m_pSource) {
        m_pSource->m_rect.left = m_rect.left;
        m_pSource->m_rect.right = m_rect.right;
        m_pSource->m_nFirst = m_nFirst;
        m_pSource->m_nEnd = m_nEnd;
        m_pSource->m_nState = m_nState | ZE_VIR_CHANGED;
    }
}

// Moves all stored pixel positions together, including the press data, so later drag distances
// still fit. Frames stay the same, limits of -1 are skipped because they mean no limit, and no
// repaint is requested.
void CZETrackVirItem::Shift(int dx)
{
    m_ptPress.x += dx;
    m_nLastX += dx;
    if (m_limits.leftX != -1)
        m_limits.leftX += dx;
    if (m_limits.rightX != -1)
        m_limits.rightX += dx;
    m_pressRect.left += dx;
    m_pressRect.right += dx;
    m_rect.left += dx;
    m_rect.right += dx;
}

void CZETrackVirItem::Paint(gdi::Dc* dc, const ui::POINT* offset) const
{
    // While a copy is shown in another row, the source paints nothing, so the clip does not appear
    // twice.
    if (!dc || m_pShownIn || m_nType == 0)
        return;
    ui::RECT r = m_rect;
    if (offset)
        r = ui::RECT{r.left + offset->x, r.top + offset->y, r.right + offset->x, r.bottom + offset->y};
    const bool trim = m_nType == 4 || m_nType == 5;
    const gdi::COLORREF colour = (m_nState & ZE_VIR_HIGHLIGHT) ? m_highlight : trim ? m_trim : m_move;
    const gdi::RECT box{r.left, r.top, r.right, r.bottom};
    ZE_FillRectAlpha(dc, box, colour, trim ? 51 : 128);
    ZE_DrawRectOutline(dc, box, colour);
}

// Snap positions exclude the scroll offset, while m_rect includes it. With an offset of 200, a
// left edge at 350 is reported as 150, and SnapMoveTo adds the 200 back.
void CZETrackVirItem::GetSnapEdges(int& left, int& right, int& start, int& end) const
{
    const int scroll = m_pOwner ? m_pOwner->m_nScrollOffset : 0;
    left = m_rect.left - scroll;
    right = m_rect.right - scroll;
    start = m_nFirst;
    end = m_nEnd;
}

void CZETrackVirItem::SnapMoveTo(int left, int start)
{
    const int scroll = m_pOwner ? m_pOwner->m_nScrollOffset : 0;
    MoveTo(left + scroll, std::max(0, start));
}

// A nonzero side means the start edge, zero the end edge. A target outside the limits, or one that
// would leave no frame, is refused rather than clamped, so the edge stays where the drag put it.
// With an end of 50, a start at 49 is accepted and one at 50 is not.
void CZETrackVirItem::SnapEdgeTo(int side, int x, int frame)
{
    const ui::RECT old = m_rect;
    const int scroll = m_pOwner ? m_pOwner->m_nScrollOffset : 0;
    // A snap target never takes an edge past the room of the drag.
    if (side) {
        if (m_limits.firstFrame != -1 && frame < m_limits.firstFrame)
            return;
        if (frame >= m_nEnd)
            return;
        m_nFirst = frame;
        m_rect.left = x + scroll;
    } else {
        if (m_limits.lastFrame != -1 && frame > m_limits.lastFrame)
            return;
        if (frame <= m_nFirst)
            return;
        m_nEnd = frame;
        m_rect.right = x + scroll;
    }
    m_nState |= ZE_VIR_HIGHLIGHT;
    Changed(old, side ? m_rect.left : m_rect.right);
}
