// The timeline window's part in a clip dragged with the mouse: the row under
// the pointer shows the drag when it leaves its own row, and the release
// becomes one move edit.
#include "ZETrackListCtrl.h"
#include "ZETrackVirItem.h"
#include "ZETrackWnd.h"

bool CZETrackWnd::PassDraggedClipItem(CZETrackListCtrl* row, const ui::POINT& screen)
{
    CZETrackVirItem* item = row ? row->GetDragItem() : nullptr;
    if (!item)
        return false;
    CZETrackListCtrl* target = GetTrackRowAt(screen);
    if (!target || target == row || target->GetKind() != row->GetKind())
        return false;
    ui::POINT client = screen;
    target->ScreenToClient(&client);
    target->DragForeignItem(item, client);
    return true;
}

int CZETrackWnd::MoveDraggedTClip(CZETrackListCtrl* source, int itemIndex, CZETrackListCtrl* target, int shift,
                                  int mode)
{
    if (!source || !target)
        return 0;
    if (GetActiveRow() != source)
        ActivateRow(source, true);
    if (GetActiveRow() != source)
        return 0;
    if (target == source)
        return shift ? MoveTClip(itemIndex, shift, mode, false) : 0;
    const int targetIndex = IndexOfRow(target->GetKind() == 1, target);
    return targetIndex < 0 ? 0 : MoveTClipToTrack(targetIndex, itemIndex, shift, mode, false);
}
