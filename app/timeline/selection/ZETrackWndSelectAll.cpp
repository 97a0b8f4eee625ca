// Select all on the timeline: every clip of the clip rows and every item of
// the effect rows joins the multi-selection (locked rows keep out), which
// then drives the edit commands (delete, copy, cut) like a rubber band's.
#include "ZEMultiSelTrackUnit.h"
#include "ZETrackEffectListCtrl.h"
#include "ZETrackItem.h"
#include "ZETrackListCtrl.h"
#include "ZETrackWnd.h"

int CZETrackWnd::SelectAllUnits()
{
    EndRunningEdits();
    m_pMultiSel->Clear();
    int added = 0;
    for (int kind = 0; kind < 2; ++kind) {
        for (CZETrackListCtrl* row : GetRows(kind)) {
            if (row->GetFlags() & ZE_ROW_LOCKED)
                continue;
            bool any = false;
            for (int i = 0; i < row->GetItemCount(); ++i)
                if (!row->GetTrackItem(i)->IsBlank()) {
                    row->AddToSelectionQuietly(i);
                    any = true;
                }
            if (any) {
                m_pMultiSel->AddTrackRow(row);
                added = 1;
            }
            if (row->GetSafeHwnd())
                row->Invalidate(ui::TRUE);
        }
        for (CZETrackEffectListCtrl* row : GetEffectRows(kind)) {
            if (!row || row->IsLocked() || !row->GetList().SelectAll())
                continue;
            m_pMultiSel->AddEffectRow(row);
            added = 1;
            if (row->GetSafeHwnd())
                row->Invalidate(ui::TRUE);
        }
    }
    UpdateEditCommandState(false);
    return added;
}
