// CZEUndoMgr: the project's one undo history. It holds the undoable commands
// through shared pointers (the done list oldest first, the redo list with the
// next to redo last), keeps at most `limit` done commands, chains the pushes
// of an open group so that they undo and redo as one step, and keeps the done
// length at the last save. The environment owns the one instance and
// registers it (ZE_SetUndoHistory). UI thread only, no lock.
#pragma once

#include <memory>
#include <vector>

#include "ZEUndoQuery.h"
#include "ZEUndoSeams.h"

class CZEUndoMgr : public CZEUndoQuery {
public:
    // limit 0 or less: no limit.
    explicit CZEUndoMgr(int limit = 100) : m_nLimit(limit) {}
    CZEUndoMgr(const CZEUndoMgr&) = delete;
    CZEUndoMgr& operator=(const CZEUndoMgr&) = delete;

    // Empties the redo list, runs the command's Do and appends it (chained
    // into an open group); answers Do's answer, the command stays either way.
    int Push(std::shared_ptr<CZEUndoCmd> command);
    // One group (or one command) back or forward, then the application
    // state's undo and redo bits once. A step that fails stops there: what
    // can no longer be reached from the project's state is dropped.
    void Undo();
    void Redo();
    void Clear();
    // Answers the previous group flag; EndGroup takes it back, so nested
    // pairs make one group that the outermost pair closes.
    int BeginGroup();
    void EndGroup(int previous);
    void MarkSaved() { m_nSavedPosition = GetDoneCount(); }

    int GetDoneCount() const override { return int(m_done.size()); }
    int GetRedoCount() const override { return int(m_redo.size()); }
    int GetSavedPosition() const override { return m_nSavedPosition; }
    int GetLimit() const { return m_nLimit; }
    bool IsGroupOpen() const { return m_nGroup != 0; }
    // The command most recently pushed into the open group (not owned).
    CZEUndoCmd* GetLastGroupCmd() const { return m_pLastGroupCmd; }
    void ForgetLastGroupCmd() { m_pLastGroupCmd = nullptr; }
    void CloseGroup() { m_nGroup = 0; }
    // Takes the newest count done commands back out unrun: they were pushed
    // for work that then did not happen (a drag that dropped nothing).
    void DiscardNewest(int count);
    // The i-th done command, oldest first; the i-th redo command, the next
    // to redo last.
    CZEUndoCmd* GetDone(int i) const { return m_done[size_t(i)].get(); }
    CZEUndoCmd* GetRedo(int i) const { return m_redo[size_t(i)].get(); }

private:
    using List = std::vector<std::shared_ptr<CZEUndoCmd>>;
    // Releases a list, forgetting the last group command when it goes too.
    void Drop(List& list);

    List m_done;
    List m_redo;
    int m_nLimit;
    int m_nGroup = 0;
    int m_nSavedPosition = 0; // -1: the saved state is out of reach
    CZEUndoCmd* m_pLastGroupCmd = nullptr;
};
