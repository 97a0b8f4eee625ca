// The program's entries to the undo history: the registration of the one
// history, the run entry every pusher goes through, and the application's
// undo and redo commands. Each works without a history (before the
// environment made it or after it is gone): nothing is recorded or replayed.
// UI thread only.
#pragma once

#include <memory>

class CZEUndoCmd;
class CZEUndoMgr;

// Registers history (null: none) as the program's history, as the query the
// application state reads and behind the clip plant's undo service. The
// caller keeps ownership and unregisters before destroying it.
void ZE_SetUndoHistory(CZEUndoMgr* history);
CZEUndoMgr* ZE_GetUndoHistory();

// Pushes command; a successful push updates the undo and redo bits and marks
// the project modified. 0 without a history.
int ZE_RunUndoCommand(std::shared_ptr<CZEUndoCmd> command);
// Takes ownership of a made command and runs it: 1 when the push succeeded.
// Without a history the command is destroyed. A null command answers 0.
int ZE_PushUndoCmd(CZEUndoCmd* command);
// The project's save and its new start or load: the history's saved
// position, and an empty history (with the undo and redo bits cleared).
void ZE_MarkUndoSaved();
void ZE_ClearUndo();
// Undo and redo one step, holding the automatic backup meanwhile and
// re-arming its timer afterwards.
void ZE_Undo();
void ZE_Redo();
// The maker of the undo service's tracks command (the command that records
// the clips a media deletion takes from the rows), registered by the
// timeline; without one the service makes none.
using ZEUndoTracksMaker = std::unique_ptr<CZEUndoCmd> (*)(int kind, int firstIndex);
void ZE_SetUndoTracksMaker(ZEUndoTracksMaker maker);
