/*
 * Gathers the commands of one edit and passes them to the history in order. AddCmd keeps a command
 * in the top adapter's list while that one records, else pushes it at once. BeginRecord and
 * EndRecord climb the parents, so only the top's flag and list count. EndRecord pushes the leader
 * from MakeCmd, if any, before the kept commands.
 */
#include "ZEUndoAdapter.h"

#include "ZEClipMgr.h"
#include "ZEUndoMgr.h"
#include "ZEUndoRun.h"

CZEUndoAdapter::CZEUndoAdapter(CZEClipMgr* manager)
    : m_pClipMgr(manager), m_pPlant(manager ? manager->GetPlant() : nullptr)
{
}

int CZEUndoAdapter::AddCmd(CZEUndoAdapter* adapter, CZEUndoCmd* command)
{
    std::unique_ptr<CZEUndoCmd> owned(command);
    if (!owned)
        return 0;
    auto* recorder = dynamic_cast<CZEUndoDocAdt*>(adapter);
    if (recorder && recorder->IsRecording()) {
        recorder->Top()->m_pending.push_back(std::move(owned));
        return 1;
    }
    return ZE_PushUndoCmd(owned.release());
}

CZEUndoDocAdt::CZEUndoDocAdt(CZEClipMgr* manager, CZEUndoDocAdt* parent) : CZEUndoAdapter(manager), m_pParent(parent) {}

CZEUndoDocAdt* CZEUndoDocAdt::Top()
{
    CZEUndoDocAdt* top = this;
    while (top->m_pParent)
        top = top->m_pParent;
    return top;
}

const CZEUndoDocAdt* CZEUndoDocAdt::Top() const { return const_cast<CZEUndoDocAdt*>(this)->Top(); }

bool CZEUndoDocAdt::IsRecording() const { return (Top()->m_nFlags & kRecording) != 0; }

void CZEUndoDocAdt::BeginRecord()
{
    if (m_pParent) {
        m_pParent->BeginRecord();
        return;
    }
    // A flag, not a count: after two BeginRecord calls the first EndRecord ends the recording.
    m_nFlags |= kRecording;
}

void CZEUndoDocAdt::ClearCmds() { m_pending.clear(); }

void CZEUndoDocAdt::EndRecord()
{
    if (m_pParent) {
        m_pParent->EndRecord();
        return;
    }
    if (!(m_nFlags & kRecording))
        return;
    // Cleared before the pushes, so a command added while they run goes to the history and doesn't
    // grow the list being walked.
    m_nFlags &= uint8_t(~kRecording);
    if (m_pending.empty()) {
        ClearCmds();
        return;
    }
    CZEUndoMgr* history = ZE_GetUndoHistory();
    int previous = 0;
    CZEUndoCmd* leader = MakeCmd();
    if (leader) {
        previous = history ? history->BeginGroup() : 0;
        if (!ZE_PushUndoCmd(leader)) {
            if (history)
                history->EndGroup(0);
            ClearCmds();
            return;
        }
    }
    // In the order they were added; the first refused push ends it, and
    // ClearCmds destroys the rest.
    for (size_t i = 0; i < m_pending.size(); ++i)
        if (!ZE_PushUndoCmd(m_pending[i].release()))
            break;
    // previous stays 0 without a leader, so EndGroup is left out only when a leader was pushed and
    // BeginGroup answered nonzero.
    if (history && !(leader && previous))
        history->EndGroup(0);
    ClearCmds();
}
