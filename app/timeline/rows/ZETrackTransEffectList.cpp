/*
 * Turns a track's trans-filters into items that can be painted and dragged, and works out how far
 * a dragged edge may go. Follow brings the items into line with the track, Place sets the band and
 * the origin, and Paint combines both with the scale that the owner's ruler gives, so Paint relies
 * on the other two having run. Items hold only pointers to the track's wrappers, and these
 * pointers carry selection, marks and hover across a rebuild. The tentative range of a drag lives
 * in m_drag and reaches the items only through a later Follow.
 */
#include "ZETrackTransEffectList.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "ZEClipTrack.h"
#include "ZEEIFWrappers.h"
#include "ZEScale.h"
#include "ZETextWidth.h"
#include "ZETrackListCtrl.h"
#include "ZETrackRulerWnd.h"
#include "ZETrackWnd.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ZEUIShared.h"
#include "gdi/GdiObjects.h"

namespace {

using zeui::S;
using zeui::FontSizeBase;

} // namespace

// Depends on its arguments alone. The fixed edges are answered first, then g is clamped between a
// limit from the room and one that keeps the range from becoming empty. A body drag gets g back
// unclamped.
int ZE_ConstrainTransFilterEdge(int zone, int type, int start, int end, const SZE_TF_ROOM& room, int g)
{
    const int cut = room.cut;
    if (zone == ZE_FIELD_HIT_IN) {
        if (type == 1)
            return start;
        int lo = room.lo;
        // Example: start 90, cut 100, end 120 and room.lo 0 give lo = 100 - max(20, 10) = 80, so
        // asking for frame 70 yields 80.
        if (type == 16 && cut > start && cut < end)
            // The part before the cut grows no longer than the part after
            // it (or than itself, when it already is).
            lo = std::max(lo, cut - std::max(end - cut, cut - start));
        // The upper bound leaves at least one frame before the cut, or before the end for other
        // types.
        const int hi = type == 16 && cut > start ? cut - 1 : end - 1;
        // std::clamp is undefined when its lower bound exceeds the upper one. If the room leaves
        // lo above hi, the min makes both equal and hi wins.
        return std::clamp(g, std::min(lo, hi), hi);
    }
    if (zone == ZE_FIELD_HIT_OUT) {
        if (type == 2)
            return end;
        int hi = room.hi;
        // The mirror of the start side: start 90, cut 100, end 105 allow the end to reach 100 +
        // max(10, 5) = 110, unless room.hi is smaller.
        if (type == 16 && cut > start && cut < end)
            hi = std::min(hi, cut + std::max(cut - start, end - cut));
        const int lo = type == 16 && cut < end ? cut + 1 : start + 1;
        return std::clamp(g, lo, std::max(lo, hi));
    }
    return zone == ZE_FIELD_HIT_BODY ? g : (zone == ZE_FIELD_HIT_IN ? start : end);
}

CZETrackTransEffectList::CZETrackTransEffectList(CZETrackListCtrl* row) : CZEFieldList(row), m_pRow(row)
{
    m_nFlags |= ZE_FIELD_SINGLE;
}

// Without a row, owner or ruler one frame counts as one pixel, so the geometry still has a usable
// scale.
float CZETrackTransEffectList::GetPixelsPerFrame() const
{
    const CZETrackWnd* owner = m_pRow ? m_pRow->GetOwner() : nullptr;
    const CZETrackRulerWnd* ruler = owner ? owner->GetRuler() : nullptr;
    return ruler ? ruler->GetPixelsPerFrame() : 1.0f;
}

int CZETrackTransEffectList::GetFrameEnd() const { return m_pRow ? m_pRow->GetRowEnd() : 0; }

int CZETrackTransEffectList::GetContentWidth() const { return m_pRow ? m_pRow->GetContentLength() : 0; }

// Compares wrappers and ranges first and rebuilds only on a difference, because a rebuild destroys
// every item and with it the pointers in m_current and m_hover. A null track counts as having no
// trans-filters and so empties the list.
void CZETrackTransEffectList::Follow(CZEClipTrack* track)
{
    const int count = track ? track->m_transFilters.GetCount() : 0;
    const float scale = GetPixelsPerFrame();
    bool same = count == GetCount();
    for (int i = 0; same && i < count; ++i) {
        const CZEFieldItem* item = GetItem(i);
        const CZEEIFTransFilter* filter = track->GetTransFilter(i);
        same = item->m_pData == filter && item->m_nStart == filter->GetSectionStart() &&
               item->m_nEnd == filter->GetSectionEnd();
    }
    if (same) {
        // The scale may have changed under unchanged items.
        for (auto& item : m_items)
            item->UpdateGeometry(scale);
        return;
    }
    // Wrapper pointers are collected before the items are cleared, since m_current and m_hover
    // point into items that are about to be destroyed. They serve afterwards only as keys to find
    // the new items.
    const CZEEIFTransFilter* selected = GetSelectedTransFilter();
    const void* hovered = m_hover.item ? m_hover.item->m_pData : nullptr;
    std::vector<const void*> marked;
    for (const auto& item : m_items)
        if (item->m_nState & ZE_FIELD_MARKED)
            marked.push_back(item->m_pData);
    m_items.clear();
    m_ranges.RemoveAll();
    // Indexes and item pointers of the old list are reset before new items exist, so nothing
    // refers to a destroyed item.
    m_nAnchor = m_nLast = -1;
    m_current = CZEFieldSelect{};
    m_hover = CZEFieldSelect{};
    for (int i = 0; i < count; ++i) {
        CZEEIFTransFilter* filter = track->GetTransFilter(i);
        auto item = std::make_unique<CZEFieldItem>();
        item->m_pData = filter;
        item->SetSection(scale, filter->GetSectionStart(), filter->GetSectionEnd());
        if (std::find(marked.begin(), marked.end(), filter) != marked.end())
            item->m_nState |= ZE_FIELD_MARKED;
        m_items.push_back(std::move(item));
    }
    m_nFirstVisible = m_items.empty() ? -1 : 0;
    // Looked up by wrapper and not by old index, because inserting or removing a trans-filter
    // shifts the indexes.
    if (const int kept = selected ? FindItemByData(selected) : -1; kept >= 0)
        SelectItem(kept, 0x22, false);
    // The hover comes back as a body hit, whichever zone was hit before the rebuild.
    if (const int kept = hovered ? FindItemByData(hovered) : -1; kept >= 0) {
        m_hover = CZEFieldSelect{kept, ZE_FIELD_HIT_BODY, GetItem(kept)};
        m_hover.item->m_nState |= ZE_FIELD_HOVERED;
    }
    // A drag is dropped only when its index no longer has an item; otherwise its frames stay as
    // they were.
    if (m_drag.index >= 0 && GetItem(m_drag.index) == nullptr)
        m_drag = Drag{};
}

// Before scaling, the band runs from 13 to 33 below the client top, or from 23 to 49 when
// expanded. Paint tells the two apart by the height alone, so a change of these heights must keep
// its S(20) test in step.
void CZETrackTransEffectList::Place(const ui::RECT& client, bool expanded, int origin)
{
    const int top = S(expanded ? 23 : 13);
    m_rcArea = ui::RECT{client.left, client.top + top, client.right, client.top + top + S(expanded ? 26 : 20)};
    m_nOrigin = origin;
    m_nFirstVisible = m_items.empty() ? -1 : 0;
}

CZEEIFTransFilter* CZETrackTransEffectList::GetTransFilterAt(int index) const
{
    // The cast relies on Follow, which stores the track's trans-filter wrapper in m_pData.
    const CZEFieldItem* item = GetItem(index);
    return item ? static_cast<CZEEIFTransFilter*>(item->m_pData) : nullptr;
}

CZEEIFTransFilter* CZETrackTransEffectList::GetSelectedTransFilter() const
{
    // Being the current item is not enough: it must also carry the selected flag.
    return m_current.item && (m_current.item->m_nState & ZE_FIELD_SELECTED)
               ? static_cast<CZEEIFTransFilter*>(m_current.item->m_pData)
               : nullptr;
}

void CZETrackTransEffectList::Paint(gdi::Dc* dc, const ui::POINT& offset, bool locked)
{
    if (!dc || m_items.empty())
        return;
    const int top = m_rcArea.top + offset.y, bottom = m_rcArea.bottom + offset.y;
    const bool tall = m_rcArea.Height() > S(20);
    const gdi::HFONT font = ZE_GetUIFont(FontSizeBase() + (tall ? 9 : 7), 0);
    const gdi::HGDIOBJ oldFont = font ? dc->SelectObject(font) : nullptr;
    const int oldMode = dc->SetBkMode(gdi::TRANSPARENT);
    // Takes the range as arguments instead of reading it from the item, so the same code paints a
    // dragged item at its tentative position.
    const auto paintItem = [&](int index, int start, int end, bool dragged) {
        const CZEFieldItem* item = GetItem(index);
        const auto* filter = static_cast<const CZEEIFTransFilter*>(item->m_pData);
        const float scale = GetPixelsPerFrame();
        // Each edge is rounded from its own frame, not from a rounded width, so an item ending at
        // a frame meets one starting there on the same pixel. At scale 2.5, frame 3 gives 7.5 and
        // lands on 8.
        const int left = m_rcArea.left + offset.x + m_nOrigin + int(std::nearbyint(start * double(scale)));
        const int right = m_rcArea.left + offset.x + m_nOrigin + int(std::nearbyint(end * double(scale)));
        if (right <= m_rcArea.left + offset.x || left >= m_rcArea.right + offset.x)
            return;
        const uint8_t state = item->m_nState;
        // The order of the tests sets the precedence: locked hides all other states, and a drag
        // hides selection, hover and mark. A selected item keeps the normal fill and stands out by
        // its border and text.
        gdi::COLORREF fill = ZE_TF_COLORS[0], border = ZE_TF_COLORS[4], text = ZE_TF_COLORS[9];
        if (locked) {
            fill = ZE_TF_COLORS[3], border = ZE_TF_COLORS[8], text = ZE_TF_COLORS[11];
        } else if (dragged) {
            fill = ZE_TF_DRAG_COLOR, border = ZE_TF_DRAG_HIGHLIGHT, text = ZE_TF_COLORS[10];
        } else if (state & ZE_FIELD_SELECTED) {
            border = ZE_TF_COLORS[6], text = ZE_TF_COLORS[10];
        } else if (state & ZE_FIELD_HOVERED) {
            fill = ZE_TF_COLORS[2], border = ZE_TF_COLORS[5], text = ZE_TF_COLORS[10];
        } else if (state & ZE_FIELD_MARKED) {
            fill = ZE_TF_COLORS[1], border = ZE_TF_COLORS[7];
        }
        // An item that rounds to zero width still gets one pixel, so it stays visible when zoomed
        // far out.
        const ui::RECT box{left, top, std::max(right, left + 1), bottom};
        const int line = (state & ZE_FIELD_SELECTED) && !locked ? S(2) : S(1);
        dc->FillSolidRect(box, border);
        const ui::RECT inner{box.left + line, box.top + line, box.right - line, box.bottom - line};
        // A very narrow item has no room inside its border and shows as solid border colour.
        if (inner.left < inner.right && inner.top < inner.bottom)
            dc->FillSolidRect(inner, fill);
        // The type mark: a bar on the clip edge it lies over (both for a cut,
        // at the cut).
        const int type = m_pRow ? m_pRow->GetTransFilterSide(filter) : 0;
        const int mark = S(3);
        if (type == 1)
            dc->FillSolidRect(ui::RECT{box.left, box.top, box.left + mark, box.bottom}, border);
        else if (type == 2)
            dc->FillSolidRect(ui::RECT{box.right - mark, box.top, box.right, box.bottom}, border);
        else if (type == 16 && m_pRow) {
            // The mark is placed from the cut frame that the row reports, not from the start and
            // end passed in.
            const int cut = m_pRow->GetTransFilterCut(filter);
            const int x = m_rcArea.left + offset.x + m_nOrigin + int(std::nearbyint(cut * double(scale)));
            dc->FillSolidRect(ui::RECT{x - S(1), box.top, x + S(1), box.bottom}, border);
        }
        const int name = filter ? filter->GetNameTextId() : 0;
        ui::RECT label{inner.left + mark + S(2), inner.top, inner.right - mark, inner.bottom};
        // The string is loaded only if there is an id and the label has some width left.
        const CVXWString title = name && label.left < label.right ? ZE_LoadString(name) : CVXWString();
        if (title.GetString() && *title.GetString()) {
            const gdi::COLORREF oldColor = dc->SetTextColor(text);
            dc->DrawText(title.GetString(), &label,
                         gdi::DT_SINGLELINE | gdi::DT_VCENTER | gdi::DT_NOPREFIX | gdi::DT_END_ELLIPSIS | gdi::DT_LEFT);
            dc->SetTextColor(oldColor);
        }
    };
    for (int i = 0; i < GetCount(); ++i)
        if (i != m_drag.index || !m_drag.moved)
            paintItem(i, GetItem(i)->m_nStart, GetItem(i)->m_nEnd, false);
    // The moved item is left out of the loop and painted last, so it lies over its neighbours.
    // Until m_drag.moved is set, a pressed item is painted like the others.
    if (m_drag.moved && GetItem(m_drag.index))
        paintItem(m_drag.index, m_drag.newStart, m_drag.newEnd, true);
    dc->SetBkMode(oldMode);
    if (oldFont)
        dc->SelectObject(oldFont);
}
