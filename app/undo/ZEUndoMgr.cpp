/*
 * Moves shared commands between a done list and a redo list, working at the back of both. Push
 * runs a command and links it to its neighbours while a group is open; Undo and Redo follow those
 * link flags to carry a whole group across in one call. The saved position is a count of done
 * commands, so dropping part of a list can put it out of reach.
 */
#include "ZEUndoMgr.h"

#include <algorithm>

#include "VXLog.h"
#include "ZEAppState.h"
#include "ZEAppStateWords.h"

namespace {

void UpdateUndoRedoState()
{
    if (auto* state = dynamic_cast<CZEAppState*>(ZE_GetAppStateWords()))
        state->UpdateUndoRedoState();
}

} // namespace

int CZEUndoMgr::Push(std::shared_ptr<CZEUndoCmd> command)
{
    if (!command)
        return 0;
    if (!m_redo.empty())
        m_nSavedPosition = -1;
    Drop(m_redo);
    const int result = command->Do();
    if (m_nLimit > 0 && GetDoneCount() >= m_nLimit)
        m_done.erase(m_done.begin());
    // For A, B and C pushed in one group, A gets NEXT, B gets PREV and NEXT, and C gets both until
    // EndGroup takes its NEXT away. Undo from C then stops after A, and redo from A stops after C.
    if (m_nGroup) {
        if (m_pLastGroupCmd)
            command->m_nFlags |= ZE_UNDO_CHAIN_PREV;
        m_pLastGroupCmd = command.get();
        command->m_nFlags |= ZE_UNDO_CHAIN_NEXT;
    }
    m_done.push_back(command);
    command->OnPushed();
    return result;
}

void CZEUndoMgr::Undo()
{
    if (m_done.empty())
        return;
    for (;;) {
        // A copy, not a reference: the pop below would leave a reference dangling before OnPushed
        // and the flag test.
        std::shared_ptr<CZEUndoCmd> command = m_done.back();
        if (!command->Undo()) {
            // The project still holds this change, so neither it nor any
            // older command can be replayed against it: they go. What was
            // undone before it stays redoable.
            VXI_LogOut(EVX_LOG_WARNING, "CZEUndoMgr: a command of kind %d could not be undone; %d older steps dropped",
                       command->GetKind(), GetDoneCount() - 1);
            // The done list is about to become empty. With 5 done and 5 saved, the project stands
            // at its saved state, which becomes position 0; with 3 saved, that state can no longer
            // be reached.
            if (m_nSavedPosition != GetDoneCount())
                m_nSavedPosition = -1;
            else
                m_nSavedPosition = 0;
            Drop(m_done);
            break;
        }
        m_redo.push_back(command);
        m_done.pop_back();
        command->OnPushed();
        // The limit may have erased the first commands of a group, so the oldest one left can
        // still carry PREV.
        if (!(command->m_nFlags & ZE_UNDO_CHAIN_PREV) || m_done.empty())
            break;
    }
    UpdateUndoRedoState();
}

void CZEUndoMgr::Redo()
{
    if (m_redo.empty())
        return;
    for (;;) {
        std::shared_ptr<CZEUndoCmd> command = m_redo.back();
        if (!command->Redo()) {
            // The change is not made again, so no later command fits.
            VXI_LogOut(EVX_LOG_WARNING, "CZEUndoMgr: a command of kind %d could not be redone; %d later steps dropped",
                       command->GetKind(), GetRedoCount() - 1);
            if (m_nSavedPosition > GetDoneCount())
                m_nSavedPosition = -1;
            Drop(m_redo);
            break;
        }
        m_done.push_back(command);
        m_redo.pop_back();
        command->OnPushed();
        if (!(command->m_nFlags & ZE_UNDO_CHAIN_NEXT) || m_redo.empty())
            break;
    }
    UpdateUndoRedoState();
}

void CZEUndoMgr::Clear()
{
    Drop(m_redo);
    Drop(m_done);
    m_nSavedPosition = 0;
    m_pLastGroupCmd = nullptr;
}

int CZEUndoMgr::BeginGroup()
{
    const int previous = m_nGroup;
    m_nGroup = 1;
    return previous;
}

void CZEUndoMgr::EndGroup(int previous)
{
    // An inner pair got 1 from BeginGroup and ends here; the outermost got 0 and closes the group.
    if (previous)
        return;
    if (m_pLastGroupCmd) {
        m_pLastGroupCmd->m_nFlags &= ~uint32_t(ZE_UNDO_CHAIN_NEXT);
        m_pLastGroupCmd = nullptr;
    }
    m_nGroup = 0;
}

void CZEUndoMgr::DiscardNewest(int count)
{
    count = std::min(count, GetDoneCount());
    if (count <= 0)
        return;
    // These copies keep the commands alive past the erase, so Drop can still compare them with the
    // last group command.
    List gone(m_done.end() - count, m_done.end());
    m_done.erase(m_done.end() - count, m_done.end());
    if (m_nSavedPosition > GetDoneCount())
        m_nSavedPosition = -1;
    Drop(gone);
    // An outer group open before them goes on from its own newest command.
    if (m_nGroup && !m_done.empty() && (m_done.back()->m_nFlags & ZE_UNDO_CHAIN_NEXT))
        m_pLastGroupCmd = m_done.back().get();
    UpdateUndoRedoState();
}

void CZEUndoMgr::Drop(List& list)
{
    if (m_pLastGroupCmd && std::any_of(list.begin(), list.end(), [this](const auto& c) { return c.get() == m_pLastGroupCmd; }))
        m_pLastGroupCmd = nullptr;
    List gone;
    gone.swap(list);
    // Commands are destroyed here, after the lists are consistent again.
}
