// CZEKeyFrmBar: pressing and dragging points, the auto-scroll, keeping the
// cursor in view and the edit shortcuts.
#include <algorithm>

#include "VXIFFilter.h"
#include "ZEClipboardData.h"
#include "ZEEIFWrappers.h"
#include "ZEHotKeyMgr.h"
#include "ZEKeyFrmBar.h"
#include "ZEScale.h"
#include "ui/Input.h"
#include "ui/Window.h"

namespace {

// Milliseconds between two auto-scroll ticks while a dragged point is held past an end of the
// strip.
constexpr int kScrollRepeatMs = 100;
// Shortcut operations of the key table.
constexpr int kOperCut = 12, kOperCopy = 13, kOperPaste = 14, kOperDelete = 16;

} // namespace

void CZEKeyFrmBar::EndDrag() { m_pDrag.reset(); }

// Serves two jobs by state: with the button down it only feeds DragTo, and a press that made no
// drag state ignores moves; otherwise it hit-tests the points and repaints the old and new hover
// point when the hover changes.
void CZEKeyFrmBar::OnMouseMove(ui::POINT point)
{
    // A move ends the pending auto-scroll, so the timer never runs on after the pointer has come
    // back inside. DragTo arms it again in its last step if it is still needed.
    KillTimer(ZE_KFRMBAR_SCROLL_TIMER);
    if (m_nFlags & ZE_KFRM_PRESSED) {
        if (m_pDrag)
            DragTo(point);
        return;
    }
    const int size = ZE_ScaleInt(ZE_KFRM_POINT_SIZE);
    // Points are centred on their pixel, so one at either end sticks out by half its box. For a
    // size of 11 the hit area grows by 5 on the left and 6 on the right.
    const ui::RECT widened{m_rcStrip.left - size / 2, m_rcStrip.top, m_rcStrip.right + size - size / 2,
                           m_rcStrip.bottom};
    int hover = -1;
    if (widened.Contains(point)) {
        // Turns the client x into the unscrolled coordinate of m_nPixel. For a size of 11 and a
        // point at 100, x from 95 to 106 hits; where boxes overlap, the lower index wins.
        const int x = point.x - m_rcStrip.left + StripScroll();
        for (int i = 0; i < m_points.GetCount(); ++i) {
            const int left = m_points[i]->m_nPixel - size / 2;
            if (x >= left && x <= left + size) {
                hover = i;
                break;
            }
        }
    }
    if (hover != m_nHover) {
        InvalidatePoint(m_nHover);
        m_nHover = hover;
        InvalidatePoint(m_nHover);
    }
}

// Hit-tests the press, makes the point current and prepares a drag if the point may move. A press
// beside the points changes nothing but the hover.
void CZEKeyFrmBar::OnButtonDown(ui::POINT point)
{
    OnMouseMove(point); // the hover of the press point
    const int index = m_nHover;
    const CZEKFramePoint* pressed = PointAt(index);
    if (!pressed)
        return;
    m_nFlags &= uint8_t(~ZE_KFRM_MOVED);
    // Set only after the hit test above, because with this flag OnMouseMove goes to DragTo and no
    // longer updates m_nHover.
    m_nFlags |= ZE_KFRM_PRESSED;
    SetCapture();
    SetFocus();
    // The first point stays put when the section starts at clip frame 0 or when it is the
    // placeholder. Without m_pDrag the press still seeks, but moves do nothing and OnButtonUp
    // takes its other branch.
    const bool fixed = index == 0 && (m_nSectionIn == 0 || pressed->m_nType == ZE_KFRM_START_PLACEHOLDER);
    if (!fixed) {
        m_pDrag = std::make_unique<SZE_KFRAME_DRAG>();
        m_pDrag->bar = this;
        m_pDrag->ruler = &m_ruler;
        // With a fixed point at frame 0 the others may go down to frame 1 only, so they can never
        // swallow it.
        m_pDrag->lowestFrame = m_nSectionIn == 0 ? 1 : 0;
        // Taking the half handle off gives a pixel relative to frame 0, the same base as m_nPixel
        // and CursorPixel.
        m_pDrag->lowestPixel = m_ruler.ValueToPixel(m_pDrag->lowestFrame) - m_ruler.m_nHalfHandle;
        m_pDrag->startPixel = pressed->m_nPixel;
        // The scroll is part of the anchor so that scrolling under a still mouse moves the point
        // too. Pressed at x 100 with scroll 0 and start pixel 90, a scroll to 50 gives 90 + (100 +
        // 50 - 100) = 140.
        m_pDrag->anchor = point.x + StripScroll();
    }
    if (index != m_nCurrent) {
        InvalidatePoint(m_nCurrent);
        m_nCurrent = index;
        SetPosition(pressed->m_nFrame);
        SetOutOfSection(false);
        UpdateButtons();
    }
    InvalidateStrip();
    PostSeek(ZE_DRAG_PHASE_MOVE, pressed->m_nFrame);
}

// Moves the current point to the frame under the mouse, in the bar's list and in the effect
// together. m_nCurrent must name the same key in both when it ends, so each branch corrects it
// after points were removed, inserted or reordered.
void CZEKeyFrmBar::DragTo(ui::POINT point)
{
    SZE_KFRAME_DRAG* drag = m_pDrag.get();
    if (!drag || m_nCurrent < 0 || m_nCurrent >= m_points.GetCount())
        return;
    const int m = m_ruler.m_nHalfHandle;
    // 1. The candidate pixel, never left of the lowest frame.
    int candidate = drag->startPixel + (point.x + StripScroll() - drag->anchor);
    const bool raised = candidate < drag->lowestPixel;
    if (raised)
        candidate = drag->lowestPixel;
    // The cursor is there already. If the mouse is still left of the lowest frame, the view jumps
    // to its start, since the later scroll steps are not reached.
    if (candidate == CursorPixel()) {
        if (raised && StripScroll() > 0)
            SetScrollPosition(0);
        return;
    }
    // 2. The ruler snaps the cursor to a frame.
    const int before = CursorFrame();
    // The ruler wants a pixel in its own scrolled view including the half handle, hence the
    // conversion back from the frame 0 base.
    m_ruler.SetPosFromPixel(candidate + m - StripScroll());
    // Moves smaller than one frame end here, so the effect is changed and a seek is posted only
    // for a new frame.
    if (CursorFrame() == before)
        return;
    const int F = CursorFrame();
    const int X = CursorPixel();
    if (m_ruler.GetSafeHwnd())
        m_ruler.Invalidate();
    // 3. Where the dragged point goes.
    const int count = m_points.GetCount();
    // Becomes the index of a real point already on F, or else of the first point after F, or count
    // if none lies after it. The placeholder is no obstacle: a key may be dropped on frame 0 over
    // it.
    int o = -1;
    bool exact = false;
    for (int i = 0; i < count; ++i)
        if (m_points[i]->m_nFrame == F && m_points[i]->m_nType != ZE_KFRM_START_PLACEHOLDER) {
            o = i;
            exact = true;
            break;
        }
    if (!exact && count > 0) {
        o = count;
        for (int i = 0; i < count; ++i)
            if (m_points[i]->m_nFrame > F) {
                o = i;
                break;
            }
        if (m_nCurrent == count - 1 && o == count)
            o = m_nCurrent;
    }
    InvalidatePoint(m_nHover);
    m_nHover = -1;
    CZEKFramePoint* dragged = m_points[m_nCurrent];
    // The list still holds the dragged point with its old frame. Moving left within its gap finds
    // the point itself, moving right finds its next neighbour; neither changes the order. An exact
    // hit on the neighbour is a swallow instead.
    if (o == m_nCurrent || (o == m_nCurrent + 1 && !exact)) {
        // 4. The same place among the others.
        InvalidatePoint(m_nCurrent);
        dragged->m_nPixel = X;
        dragged->m_nFrame = F;
        InvalidatePoint(m_nCurrent);
        if (m_pSource) {
            if (m_nSectionIn == 0) {
                m_pSource->MoveKeyFrame(m_nCurrent, F);
            } else if (count > 0 && m_points[0]->m_nType == ZE_KFRM_START_PLACEHOLDER) {
                if (F != 0) {
                    m_pSource->MoveKeyFrame(m_nCurrent, F);
                } else {
                    // A real key now stands on frame 0, so the placeholder goes. MoveKeyFrame is
                    // handed the index that still counts it, and m_nCurrent drops by one only
                    // afterwards.
                    m_points.RemoveAt(0);
                    m_nFlags &= uint8_t(~ZE_KFRM_PLACEHOLDER);
                    m_pSource->MoveKeyFrame(m_nCurrent, 0);
                    --m_nCurrent;
                }
            } else if (F != 0) {
                m_pSource->MoveKeyFrame(m_nCurrent, F);
                // The key has left frame 0, so a placeholder may be put in front of it, which
                // pushes the dragged point up by one.
                if (AddStartPlaceholder() == 1)
                    ++m_nCurrent;
            } else {
                m_pSource->MoveKeyFrame(m_nCurrent, 0);
            }
        }
    } else if (exact) {
        // 5. Over another key frame: it is swallowed, its values kept. A key
        // swallowed before and not yet given back (the drag jumped from one
        // key straight onto another) is given back once the dragged key has
        // left its frame: dropping its copy would lose it.
        std::unique_ptr<CZEEIFKFValues> pending;
        int pendingFrame = -1, pendingPixel = -1;
        if (drag->swallowedValues && !(drag->swallowedFlags & 0x01) && drag->swallowedFrame != F) {
            pending = std::move(drag->swallowedValues);
            pendingFrame = drag->swallowedFrame;
            pendingPixel = drag->swallowedPixel;
        }
        // Cleared for the new swallow, otherwise step 7 would take the key as given back already
        // and never restore it.
        drag->swallowedFlags &= uint8_t(~0x01);
        if (m_pSource && o >= 0 && F >= 0) {
            // Values of another frame are stale here, as a copy still owed has moved to pending. A
            // copy for this same frame is kept: a key swallowed at 20, given back at 21 and
            // covered again needs no second copy.
            if (drag->swallowedValues && drag->swallowedFrame != F)
                drag->swallowedValues.reset();
            if (!drag->swallowedValues) {
                // Must run before the point is removed and MoveKeyFrame is called, while o still
                // names the covered key.
                drag->swallowedValues.reset(m_pSource->CopyKeyFrameValues(o));
                if (drag->swallowedValues) {
                    drag->swallowedPixel = m_points[o]->m_nPixel;
                    drag->swallowedFrame = F;
                }
            }
        } else {
            drag->swallowedValues.reset();
            drag->swallowedPixel = drag->swallowedFrame = -1;
        }
        dragged->m_nPixel = X;
        dragged->m_nFrame = F;
        InvalidatePoint(o);
        m_points.RemoveAt(o);
        // Removing a point before the dragged one shifts it down: with o 1 and current 2 it ends
        // at 1, with o 2 and current 1 it stays. The effect's own answer takes precedence if it is
        // not negative.
        const int arrayIndex = o < m_nCurrent ? m_nCurrent - 1 : m_nCurrent;
        const int moved = m_pSource ? m_pSource->MoveKeyFrame(m_nCurrent, F) : -1;
        m_nCurrent = moved >= 0 ? moved : arrayIndex;
        if (pending) {
            CVXIFFilter* filter = m_pSource ? m_pSource->GetFilter() : nullptr;
            const int index = filter ? filter->PasteKeyFrameValues(pending->GetData(), pendingFrame) : -1;
            if (index >= 0) {
                m_points.Insert(std::min(index, m_points.GetCount()),
                                new CZEKFramePoint(ZE_KFRM_KEY, pendingFrame, pendingPixel));
                // The returned key went in at or before the dragged one, so the dragged one is now
                // one place further on.
                if (index <= m_nCurrent)
                    ++m_nCurrent;
            }
        }
        InvalidateStrip();
    } else {
        // 6. A new place in the order.
        CZEKFramePoint* taken = m_points.TakeAt(m_nCurrent);
        // o was found while the dragged point was still in the list; taking it out shifts later
        // places down. From 1 with o 4 it goes to 3, from 3 with o 1 it goes to 1.
        const int to = o < 0 ? m_points.GetCount() : (o > m_nCurrent ? o - 1 : o);
        m_points.Insert(to, taken);
        taken->m_nPixel = X;
        taken->m_nFrame = F;
        InvalidateStrip();
        const int moved = m_pSource ? m_pSource->MoveKeyFrame(m_nCurrent, F) : -1;
        m_nCurrent = moved >= 0 ? moved : to;
    }
    // 7. A swallowed key frame comes back once the dragged one leaves it.
    if (drag->swallowedValues && !(drag->swallowedFlags & 0x01) && drag->swallowedFrame != F)
        GiveBackSwallowed();
    // 8. The seek.
    int state = ZE_DRAG_PHASE_FIRST;
    // The first real move only reports itself and leaves the view alone; later ones also scroll to
    // keep the cursor in view.
    if (m_nFlags & ZE_KFRM_MOVED) {
        ScrollToCursorWhileDragging();
        state = ZE_DRAG_PHASE_MOVE;
    } else {
        m_nFlags |= ZE_KFRM_MOVED;
    }
    PostSeek(state, F);
    m_nHover = m_nCurrent;
    InvalidatePoint(m_nCurrent);
    // 9. Past the strip's ends the view scrolls on by timer.
    const int scroll = StripScroll();
    if ((point.x < m_rcStrip.left && scroll > 0) ||
        (point.x > m_rcStrip.right && scroll < m_ruler.m_nContentWidth - m_ruler.m_nVisibleWidth)) {
        m_ptTimer = point;
        SetTimer(ZE_KFRMBAR_SCROLL_TIMER, kScrollRepeatMs, nullptr);
    }
}

// On success the copy stays, marked as given back, so the same frame can be covered again. If the
// paste fails or there is no filter, the copy is dropped and later moves don't try again.
int CZEKeyFrmBar::GiveBackSwallowed()
{
    SZE_KFRAME_DRAG* drag = m_pDrag.get();
    CVXIFFilter* filter = m_pSource ? m_pSource->GetFilter() : nullptr;
    if (!drag || !drag->swallowedValues)
        return -1;
    const int index = filter ? filter->PasteKeyFrameValues(drag->swallowedValues->GetData(), drag->swallowedFrame) : -1;
    if (index < 0) {
        drag->swallowedValues.reset();
        drag->swallowedPixel = drag->swallowedFrame = -1;
        return -1;
    }
    drag->swallowedFlags |= 0x01;
    const int at = std::min(index, m_points.GetCount());
    m_points.Insert(at, new CZEKFramePoint(ZE_KFRM_KEY, drag->swallowedFrame, drag->swallowedPixel));
    // Keeps m_nCurrent on the dragged point when the restored key lands at or before it.
    if (index <= m_nCurrent)
        ++m_nCurrent;
    InvalidateStrip();
    return at;
}

// Ends a press and posts the closing seek: the ruler's frame after a press that could drag,
// otherwise the current point's frame, or -1 if there is none.
void CZEKeyFrmBar::OnButtonUp()
{
    KillTimer(ZE_KFRMBAR_SCROLL_TIMER);
    if (!(m_nFlags & ZE_KFRM_PRESSED))
        return;
    if (ui::GetCapture() == GetSafeHwnd())
        ui::ReleaseCapture();
    if (m_nFlags & ZE_KFRM_MOVED)
        AddStartPlaceholder();
    m_nFlags &= uint8_t(~(ZE_KFRM_PRESSED | ZE_KFRM_MOVED));
    if (m_pDrag) {
        PostSeek(ZE_DRAG_PHASE_RELEASE, m_ruler.GetPos());
        m_pDrag.reset();
    } else {
        const CZEKFramePoint* current = PointAt(m_nCurrent);
        PostSeek(ZE_DRAG_PHASE_RELEASE, current ? current->m_nFrame : -1);
    }
    Invalidate(ui::FALSE);
}

// Puts a placeholder at frame 0 if the section starts later in the clip and no point stands there
// yet. Answers 1 if it did, which moves the other points up one index, otherwise 0.
int CZEKeyFrmBar::AddStartPlaceholder()
{
    if (m_nSectionIn == 0 || (m_nFlags & ZE_KFRM_PLACEHOLDER))
        return 0;
    if (m_points.GetCount() == 0 ||
        (m_points[0]->m_nType != ZE_KFRM_START_PLACEHOLDER && m_points[0]->m_nFrame != 0)) {
        m_points.Insert(0, new CZEKFramePoint(ZE_KFRM_START_PLACEHOLDER, 0, 0));
        m_nFlags |= ZE_KFRM_PLACEHOLDER;
        return 1;
    }
    return 0;
}

// ---- Keeping the cursor in view ------------------------------------------

void CZEKeyFrmBar::SetScrollPosition(int position)
{
    // Never below 0, which also keeps the bounds of the clamp in order when the content is
    // narrower than the view.
    const int highest = std::max(0, m_ruler.m_nContentWidth - m_ruler.m_nVisibleWidth);
    position = std::clamp(position, 0, highest);
    // Ruler and scroll bar must both be at the position already; if only one is, the update still
    // runs.
    if (position == StripScroll() && position == m_scroll.m_nPos)
        return;
    m_scroll.SetScrollState(m_ruler.m_nContentWidth, m_ruler.m_nVisibleWidth, position);
    SendMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_SCROLL_BAR, reinterpret_cast<ui::LPARAM>(static_cast<ui::Wnd*>(&m_scroll)));
    if (m_scroll.GetSafeHwnd())
        m_scroll.RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_FRAME);
}

void CZEKeyFrmBar::ScrollViewTo(int position) { SetScrollPosition(position); }

// Brings the cursor back into view in steps that grow with its distance. With a view of 1000 at
// scroll 0, a cursor at 1100 scrolls one line, at 1400 one page to 1000, and at 2500 straight to
// 2500.
void CZEKeyFrmBar::ScrollToCursor()
{
    const int x = CursorPixel(), S = StripScroll(), V = m_ruler.m_nVisibleWidth;
    const int T = int(V * 0.3);
    const int line = m_scroll.m_nLineStep > 0 ? m_scroll.m_nLineStep : T;
    if (V <= 0 || (S <= x && x <= S + V))
        return;
    int position = S;
    if (x < S) {
        const int d = S - x;
        position = d >= V ? x : d > T ? S - V : S - line;
    } else {
        const int d = x - (S + V);
        position = d > V ? x : d > T ? S + V : S + line;
    }
    SetScrollPosition(position);
}

// Follows the cursor closely rather than by lines. With a view of 1000 at scroll 0, a cursor at
// 1100 scrolls to 100 and so sits on the right edge, at 1400 the view stays, and at 2500 it jumps
// to 2500.
void CZEKeyFrmBar::ScrollToCursorWhileDragging()
{
    const int x = CursorPixel(), S = StripScroll(), V = m_ruler.m_nVisibleWidth;
    const int T = int(V * 0.3);
    if (V <= 0 || (S <= x && x <= S + V))
        return;
    if (x < S) {
        const int d = S - x;
        if (d >= V)
            SetScrollPosition(x);
        else if (d <= T)
            SetScrollPosition(x);
    } else {
        const int d = x - (S + V);
        if (d > V)
            SetScrollPosition(x);
        else if (d <= T)
            SetScrollPosition(x - V);
    }
}

// ---- Edit shortcuts --------------------------------------------------------

bool CZEKeyFrmBar::HandleEditKey(int oper)
{
    // Answers true for these four operations even if nothing could be done, so the key goes no
    // further; others are left to the base class.
    if (oper != kOperCut && oper != kOperCopy && oper != kOperPaste && oper != kOperDelete)
        return false;
    if (!m_pSource)
        return true; // the key is still eaten
    const bool dragging = (m_nFlags & ZE_KFRM_PRESSED) != 0;
    auto* clipboard = dynamic_cast<CZEClipboard*>(ZE_GetClipboard());
    const CZEKFramePoint* current = PointAt(m_nCurrent);
    switch (oper) {
    case kOperCut:
        // Only ordinary keys can be cut, and not in mid-drag, when m_nCurrent and the swallowed
        // copy are in use. Copying takes the current point of any type.
        if (!dragging && current && current->m_nType == ZE_KFRM_KEY) {
            if (clipboard)
                clipboard->CopyKeyFrameValues(m_pSource, m_nCurrent);
            RemoveCurrent();
        }
        break;
    case kOperCopy:
        if (!dragging && current && clipboard)
            clipboard->CopyKeyFrameValues(m_pSource, m_nCurrent);
        break;
    case kOperPaste: {
        if (dragging || (m_nFlags & ZE_KFRM_OUTSIDE) || !clipboard)
            break;
        // Category and effect id are part of the query, so values are pasted only if they match
        // this effect.
        const SZE_CLIP_QUERY query{5, m_pSource->GetCategory(), m_pSource->GetEffectId()};
        if (!clipboard->HasDataLike(query))
            break;
        // The returned item is owned here and freed on leaving the case.
        std::unique_ptr<CZEEIFKFValues> values(static_cast<CZEEIFKFValues*>(clipboard->GetItemOfKind(5, nullptr)));
        if (!values)
            break;
        // With no real key current, one is first made at the cursor, in the bar and in the effect,
        // to receive the values.
        if (!current || current->m_nType == ZE_KFRM_START_PLACEHOLDER) {
            BeginKeyFrameMode();
            const int index = InsertAtCursor();
            if (index >= 0)
                m_nCurrent = index;
            m_pSource->AddKeyFrame(CursorFrame());
        }
        CVXIFFilter* filter = m_pSource->GetFilter();
        const int pasted = filter ? filter->PasteKeyFrameValues(values->GetData(), CursorFrame()) : -1;
        if (pasted >= 0)
            m_nCurrent = pasted;
        InvalidatePoint(m_nCurrent);
        ScrollToCursor();
        UpdateButtons();
        PostChanged();
        break;
    }
    case kOperDelete:
        RemoveCurrent();
        break;
    default:
        break;
    }
    return true;
}

// Looks the key up in the hot-key table, so the shortcuts follow the user's key assignment. No
// table, no code or no row leaves the message to the dialog.
ui::BOOL CZEKeyFrmBar::PreTranslateMessage(ui::MSG* msg)
{
    if (msg && msg->message == ui::WM_KEYDOWN) {
        const CZEHotKeyMgr* keys = ZE_GetHotKeyMgr();
        const int code = ZE_GetHotKeyCode(*msg);
        const int row = keys && code ? keys->FindRowByKey(code) : -1;
        if (row >= 0 && HandleEditKey(keys->m_rows[size_t(row)].nOper))
            return ui::TRUE;
    }
    return CZEDialog::PreTranslateMessage(msg);
}
