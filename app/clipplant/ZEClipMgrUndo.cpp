// The clip manager's replay of undo commands: each kind goes to the window
// that made its change, through the seams the frame hands the manager.
#include "ZEClipMgr.h"

int CZEClipMgr::ReplayCmd(CZEUndoCmd* command, bool redo)
{
    if (!command)
        return 0;
    const int kind = command->GetKind();
    if (kind < ZE_UNDO_CMD_CLIP || kind > ZE_UNDO_CMD_TRACK_DOC)
        return 0;
    if (kind <= ZE_UNDO_CMD_OCLIP) {
        if (!m_pContents)
            return 0;
        return redo ? m_pContents->RedoCmd(kind, command) : m_pContents->UndoCmd(kind, command);
    }
    if (!m_pTimeline)
        return 0;
    switch (kind) {
    case ZE_UNDO_CMD_TRACK:
        return redo ? m_pTimeline->RedoTrackCmd(command) : m_pTimeline->UndoTrackCmd(command);
    case ZE_UNDO_CMD_TRACK_DOC:
        return redo ? m_pTimeline->RedoTrackDocCmd(command) : m_pTimeline->UndoTrackDocCmd(command);
    default: break;
    }
    const int done = redo ? m_pTimeline->RedoUnitCmd(kind, command) : m_pTimeline->UndoUnitCmd(kind, command);
    // Tracks added or removed: the header column and the scroll range follow.
    if (done && kind == ZE_UNDO_CMD_TRACKS && command->GetObjectKind() == 1)
        m_pTimeline->RecalcHeaderLayout();
    return done;
}
