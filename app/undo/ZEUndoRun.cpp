/*
 * Connects the program to the one registered history through free functions and a service object
 * for the clip code. Pushes from either side go through ZE_RunUndoCommand, which refreshes the
 * application state after a successful one; undo and redo leave that refresh to the history. The
 * history, the query and the service are registered together, so they have to be set and cleared
 * through ZE_SetUndoHistory.
 */
#include "ZEUndoRun.h"

#include "ZEAppState.h"
#include "ZEAppStateWords.h"
#include "ZEAutoBackup.h"
#include "ZEClipMgr.h"
#include "ZEUndoDeleteClip.h"
#include "ZEUndoMgr.h"

namespace {

CZEUndoMgr* g_history = nullptr;
ZEUndoTracksMaker g_tracksMaker = nullptr;

CZEAppState* AppState() { return dynamic_cast<CZEAppState*>(ZE_GetAppStateWords()); }

// The clip plant's view of the history: its group calls and pushes. The
// command makers come with the undo objects they make.
class CZEHistoryUndoService final : public CZEUndoService {
public:
    bool IsGroupOpen() const override { return g_history && g_history->IsGroupOpen(); }
    void OpenGroup() override
    {
        if (g_history)
            g_history->BeginGroup();
    }
    // Lowers the group flag and nothing else: unlike EndGroup, it leaves the newest command's NEXT
    // link and the remembered pointer as they are.
    void CloseGroup() override
    {
        if (g_history)
            g_history->CloseGroup();
    }
    CZEUndoCmd* GetLastGroupCmd() override { return g_history ? g_history->GetLastGroupCmd() : nullptr; }
    void ForgetLastGroupCmd() override
    {
        if (g_history)
            g_history->ForgetLastGroupCmd();
    }
    void Push(std::unique_ptr<CZEUndoCmd> command) override { ZE_RunUndoCommand(std::move(command)); }
    void PushGroup(std::vector<std::unique_ptr<CZEUndoCmd>> commands) override
    {
        if (!g_history)
            return;
        // Inside a group already open, previous is nonzero, so EndGroup leaves that group open and
        // these commands become part of it.
        const int previous = g_history->BeginGroup();
        for (auto& command : commands)
            ZE_RunUndoCommand(std::move(command));
        g_history->EndGroup(previous);
    }
    std::unique_ptr<CZEUndoCmd> MakeDeleteClipCmd(CZEMediaData* media, int) override
    {
        return ZE_MakeDeleteClipsCmd(ZE_GetClipMgr(), {media});
    }
    std::unique_ptr<CZEUndoCmd> MakeDeleteClipsCmd(const CVXPTRArray<CZEMediaData>& media) override
    {
        return ZE_MakeDeleteClipsCmd(ZE_GetClipMgr(), std::vector<CZEMediaData*>(media.begin(), media.end()));
    }
    std::unique_ptr<CZEUndoCmd> MakeTracksCmd(int kind, int firstIndex) override
    {
        return g_tracksMaker ? g_tracksMaker(kind, firstIndex) : nullptr;
    }
};

CZEHistoryUndoService g_service;

} // namespace

void ZE_SetUndoHistory(CZEUndoMgr* history)
{
    g_history = history;
    ZE_SetUndoMgr(history);
    ZE_SetUndoService(history ? &g_service : nullptr);
}

CZEUndoMgr* ZE_GetUndoHistory() { return g_history; }

void ZE_SetUndoTracksMaker(ZEUndoTracksMaker maker) { g_tracksMaker = maker; }

int ZE_RunUndoCommand(std::shared_ptr<CZEUndoCmd> command)
{
    if (!g_history)
        return 0;
    const int result = g_history->Push(std::move(command));
    if (result)
        if (CZEAppState* state = AppState()) {
            state->UpdateUndoRedoState();
            state->SetModified();
        }
    return result;
}

int ZE_PushUndoCmd(CZEUndoCmd* command)
{
    if (!command)
        return 0;
    // The shared pointer owns the command before the history is looked at, so the command is
    // destroyed on return when there is none.
    return ZE_RunUndoCommand(std::shared_ptr<CZEUndoCmd>(command)) ? 1 : 0;
}

void ZE_Undo()
{
    // Declared before the replay so that the hold lasts until the replay has returned.
    CZEBackupBatch hold;
    if (g_history)
        g_history->Undo();
}

void ZE_Redo()
{
    CZEBackupBatch hold;
    if (g_history)
        g_history->Redo();
}

void ZE_MarkUndoSaved()
{
    if (g_history)
        g_history->MarkSaved();
}

void ZE_ClearUndo()
{
    if (!g_history)
        return;
    // The history's Clear does not refresh the undo and redo bits, unlike its Undo and Redo, so
    // that is done here.
    g_history->Clear();
    if (CZEAppState* state = AppState())
        state->UpdateUndoRedoState();
}
