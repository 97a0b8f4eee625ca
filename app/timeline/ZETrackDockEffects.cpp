// The dock's effect commands: they hold the automatic backup in an edit
// batch and hand the work to the timeline window.
#include "ZEAutoBackup.h"
#include "ZEClipMgr.h"
#include "ZEClipTrack.h"
#include "ZETrackDockWnd.h"
#include "ZETrackWnd.h"

CZEEIFFilter* CZETrackDockWnd::AddEffectToSelectedClip(int kind, int index)
{
    CZETrackWnd* window = GetTrackWnd();
    if (!window)
        return nullptr;
    CZEBackupBatch batch;
    // Without a previewed preset to commit, the addition is recorded here.
    if (window->GetPresetAnchor()->GetMode() != 0)
        return window->AddEffectToSelectedClip(kind, index);
    return window->AddEffectToSelectedClipRecorded(kind, index);
}

CZEEIFTransition* CZETrackDockWnd::AddEffectUnitAtCursor(int kind, int index)
{
    CZETrackWnd* window = GetTrackWnd();
    if (!window || window->GetActiveIndex() < 0 || !window->GetActiveEffectRow())
        return nullptr;
    CZEBackupBatch batch;
    const int at = window->AddTEffectAtPos(kind, index, GetCursor());
    CZEClipTrack* track = at >= 0 && window->GetManager()
                              ? window->GetManager()->GetClipTrack(0, window->GetActiveIndex())
                              : nullptr;
    return track ? track->GetTransition(at) : nullptr;
}
