// The timeline window's move of the selected clip to the play cursor: the
// blank in front of the clip grows (push later) or shrinks (pull earlier)
// so the clip starts at the cursor; the clips after it follow. One undo step.
#include <vector>

#include "ZEClipMgr.h"
#include "ZETrackEdges.h"
#include "ZETrackItem.h"
#include "ZETrackListCtrl.h"
#include "ZETrackRulerWnd.h"
#include "ZETrackWnd.h"
#include "ZEUndoTClipRecords.h"

int CZETrackWnd::MoveSelectedClipToCursor(int form)
{
    CZETrackListCtrl* row = GetEditRow();
    if (!row || !m_pRuler || (form != 0 && form != 1))
        return 0;
    EndRunningEdits();
    std::vector<int> selection;
    row->GetSelectedIndices(selection);
    // Several selected units move with the group edits, not here.
    if (selection.size() > 1)
        return 0;
    int index = selection.empty() ? row->GetItemCount() - 1 : selection.front();
    while (selection.empty() && index >= 0 && row->GetTrackItem(index)->IsBlank())
        --index;
    const CZETrackItem* clip = row->GetTrackItem(index);
    if (!clip || clip->IsBlank())
        return 0;
    const int c = m_pRuler->GetCursorFrame(), s = clip->m_nStart;
    const CZETrackItem* before = row->GetTrackItem(index - 1);
    const bool blankBefore = before && before->IsBlank();
    CZEUndoTClipMakeAdt adapter(this);
    // The clips that go along take their trans-filters with them.
    CZETransFilterAnchors anchors(m_pManager, row, m_nActive);
    int select = index;
    if (form == 0) {
        if (c <= s || c == 0)
            return 0;
        const int d = c - s;
        if (blankBefore) {
            if (!SetBlankLength(row, m_nActive, index - 1, before->GetLength() + d, &adapter))
                return EndTClipEdit(adapter, false, ZE_TCLIP_EDIT_MOVE, row, index);
        } else {
            // The blank opens the cut before the clip: one across it goes.
            RemoveClipTransFilters(row, m_nActive, index, 1, &adapter);
            if (InsertBlankAt(row, m_nActive, index, d, &adapter) < 0)
                return EndTClipEdit(adapter, false, ZE_TCLIP_EDIT_MOVE, row, index);
            select = index + 1;
        }
    } else {
        if (c >= s || !row->IsPosInBlankBefore(c, s) || !blankBefore)
            return 0;
        const int b = before->m_nStart;
        if (!SetBlankLength(row, m_nActive, index - 1, c - b, &adapter))
            return EndTClipEdit(adapter, false, ZE_TCLIP_EDIT_MOVE, row, index);
        if (c == b)
            select = index - 1;
    }
    row->SelectItem(select, 0x22, false);
    return EndTClipEdit(adapter, true, ZE_TCLIP_EDIT_MOVE, row, select, &anchors);
}
