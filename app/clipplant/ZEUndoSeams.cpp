/*
 * Passes undo commands on to the history, singly or as one group gathered while recording, and
 * routes their replay through the clip manager.
 */
#include "ZEUndoSeams.h"

#include "ZEClipMgr.h"

CZEUndoCmd* CZEUnodClipMakeAdt::AddCmd(std::unique_ptr<CZEUndoCmd> command)
{
    // Read before the move, which leaves command empty.
    CZEUndoCmd* added = command.get();
    if (!command)
        return nullptr;
    if (IsRecording())
        m_pending.push_back(std::move(command));
    else if (CZEUndoService* service = ZE_GetUndoService())
        service->Push(std::move(command));
    return added;
}

void CZEUnodClipMakeAdt::EndRecord()
{
    m_nState &= ~kRecording;
    if (m_pending.empty())
        return;
    if (CZEUndoService* service = ZE_GetUndoService())
        service->PushGroup(std::move(m_pending));
    // Without a service this drops the commands; after the hand-over it empties the moved-from
    // list.
    m_pending.clear();
}

// Without a clip manager there is no window to replay in.
int CZEUndoCmd::Undo()
{
    CZEClipMgr* manager = ZE_GetClipMgr();
    return manager ? manager->UndoCmd(this) : 0;
}

int CZEUndoCmd::Redo()
{
    CZEClipMgr* manager = ZE_GetClipMgr();
    return manager ? manager->RedoCmd(this) : 0;
}
