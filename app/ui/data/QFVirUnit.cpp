/*
 * Moves and paints the boxes that mirror timeline units during a drag. AddUnit fixes a unit's
 * initial frames and derives its pixels; ShiftUnits later recomputes both from those initial
 * frames. UpdateVisibleRange has to run before drawing, since drawing walks only the index range
 * it stores in each list, and a new list starts with none. Draw calls pass from the multi-track
 * list through the packs to the units, with one extent array gathering the screen height covered.
 */
#include "QFVirUnit.h"

#include <algorithm>

#include "QFListWnd.h"
#include "QFSnap.h"
#include "ZEDraw.h"
#include "gdi/Dc.h"

namespace {

// The row window's rectangle relative to clip, reaching to clip's right.
gdi::RECT RowInClip(const CQFListWnd* window, const gdi::RECT& clip)
{
    gdi::RECT rect {};
    if (window)
        window->GetWindowRect(&rect);
    // The right edge becomes clip's width, however narrow the window is. With clip {100, 50, 500,
    // 300} and a window at {100, 80, 300, 110} the result is {0, 30, 400, 60}.
    rect.right = clip.right;
    rect.left -= clip.left;
    rect.right -= clip.left;
    rect.top -= clip.top;
    rect.bottom -= clip.top;
    return rect;
}

} // namespace

void CQFVirUnit::Draw(gdi::Dc* dc, const gdi::RECT& row, int offset, const SQFVirStyle* style,
                      const SQFVirDrawState* state) const
{
    if (!dc || !style)
        return;
    const gdi::RECT box {m_nLeft - offset, row.top, m_nRight - offset, row.bottom};
    const gdi::COLORREF color = state && state->alternate ? style->alternate : style->normal;
    ZE_FillRectGdiplus(dc, box, color, style->alpha);
    const gdi::RECT edges[4] = {
        {box.left, box.bottom - 1, box.right, box.bottom},
        {box.right - 1, box.top, box.right, box.bottom},
        {box.left, box.top, box.right, box.top + 1},
        {box.left, box.top, box.left + 1, box.bottom},
    };
    for (const gdi::RECT& edge : edges)
        ZE_FillRectGdiplus(dc, edge, color, 255);
}

CQFVirUnit* CQFVirUnitList::AddUnit(int kind, void* unit, int start, int end, CQFSnapFinder* finder)
{
    auto* virtualUnit = new CQFVirUnit;
    virtualUnit->m_nKind = kind;
    virtualUnit->m_nStart = virtualUnit->m_nInitStart = start;
    virtualUnit->m_nEnd = virtualUnit->m_nInitEnd = end;
    virtualUnit->m_pUnit = unit;
    virtualUnit->m_nLeft = m_pRow ? m_pRow->FrameToPixel(start, 1) : start;
    virtualUnit->m_nRight = m_pRow ? m_pRow->FrameToPixel(end, 0) : end;
    if (finder) {
        // The finder gets the addresses of the unit's own pixel and frame fields, which ShiftUnits
        // rewrites in place.
        finder->references.AddSorted(&virtualUnit->m_nLeft, &virtualUnit->m_nStart, finder->snapWidth);
        finder->references.AddSorted(&virtualUnit->m_nRight, &virtualUnit->m_nEnd, finder->snapWidth);
    }
    m_objects.Add(virtualUnit);
    return virtualUnit;
}

void CQFVirUnitPackList::Draw(gdi::Dc* dc, const gdi::RECT& clip, int offset, const CQFVirDrawPack* pack, int kind,
                              int extent[2]) const
{
    for (const CQFVirUnitList* list : m_lists) {
        // Only the low eight bits are compared, so 0x104 matches kind 4, while GetStyle gets the
        // full value.
        if (uint8_t(list->GetKind()) != uint8_t(kind))
            continue;
        const SQFVirStyle* style = pack ? pack->GetStyle(kind) : nullptr;
        // Extent grows before the visibility tests, so rows outside clip count too. The caller
        // sets its starting values, as min and max build on them.
        if (!list->m_objects.IsEmpty() && list->m_pDraw) {
            gdi::RECT screen {};
            list->m_pDraw->GetWindowRect(&screen);
            extent[0] = std::min(extent[0], screen.top);
            extent[1] = std::max(extent[1], screen.bottom);
        }
        if (list->m_nFirstVisible < 0 || !list->m_pDraw)
            continue;
        gdi::RECT screen {};
        list->m_pDraw->GetWindowRect(&screen);
        if (screen.bottom <= clip.top || screen.top >= clip.bottom)
            continue;
        const gdi::RECT row = RowInClip(list->m_pDraw, clip);
        for (int i = list->m_nFirstVisible; i <= list->m_nLastVisible && i < list->m_objects.GetCount(); ++i)
            list->GetUnit(i)->Draw(dc, row, offset, style, pack ? &pack->m_state : nullptr);
    }
}

void CQFVirUnitPackMTList::Draw(gdi::Dc* dc, const gdi::RECT& clip, int offset, int kind, int extent[2]) const
{
    for (const CQFVirUnitPackList* pack : m_packs)
        pack->Draw(dc, clip, offset, m_pDrawPack.get(), kind, extent);
}

bool CQFVirUnitPackMTList::GetFrameRange(int& first, int& last) const
{
    first = last = -1;
    for (const CQFVirUnitPackList* pack : m_packs) {
        for (const CQFVirUnitList* list : pack->m_lists) {
            if (list->m_objects.IsEmpty())
                continue;
            const int start = list->GetUnit(0)->m_nStart;
            const int end = list->GetUnit(list->m_objects.GetCount() - 1)->m_nEnd;
            // A negative first is read as no list taken yet. Lists over frames 10 to 50 and 5 to
            // 30 give 5 and 50; this relies on each list being in frame order.
            first = first < 0 ? start : std::min(first, start);
            last = std::max(last, end);
        }
    }
    return first >= 0 || last >= 0;
}

void CQFVirUnitPackMTList::UpdateVisibleRange(const gdi::RECT& clip, int offset)
{
    for (CQFVirUnitPackList* pack : m_packs) {
        for (CQFVirUnitList* list : pack->m_lists) {
            list->m_nFirstVisible = list->m_nLastVisible = -1;
            const gdi::RECT row = RowInClip(list->m_pRow, clip);
            for (int i = 0; i < list->m_objects.GetCount(); ++i) {
                const CQFVirUnit* unit = list->GetUnit(i);
                // Touching an edge counts as visible. With a row from 15 to 35 and offset 0, units
                // at 0-10, 20-30 and 40-50 give 1 for both first and last, and the loop stops at
                // the third.
                const bool visible = unit->m_nRight - offset >= row.left && unit->m_nLeft - offset <= row.right;
                if (visible) {
                    if (list->m_nFirstVisible < 0)
                        list->m_nFirstVisible = i;
                    list->m_nLastVisible = i;
                } else if (list->m_nFirstVisible >= 0) {
                    break; // units are in position order
                }
            }
        }
    }
}

void CQFVirUnitPackMTList::ShiftUnits(int delta)
{
    for (CQFVirUnitPackList* pack : m_packs) {
        for (CQFVirUnitList* list : pack->m_lists) {
            for (int i = 0; i < list->m_objects.GetCount(); ++i) {
                CQFVirUnit* unit = list->GetUnit(i);
                // Counting from the initial frames keeps repeated calls from adding up: for 100 to
                // 150, delta 10 gives 110 to 160 and a later delta of -5 gives 95 to 145.
                const int start = unit->m_nInitStart + delta;
                unit->m_nEnd = unit->m_nInitEnd + (start - unit->m_nInitStart);
                unit->m_nStart = start;
                unit->m_nLeft = list->m_pRow ? list->m_pRow->FrameToPixel(unit->m_nStart, 1) : unit->m_nStart;
                unit->m_nRight = list->m_pRow ? list->m_pRow->FrameToPixel(unit->m_nEnd, 0) : unit->m_nEnd;
            }
        }
    }
}
