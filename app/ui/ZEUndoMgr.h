// CZEUndoMgr: what the UI foundation and the application state read of the
// global undo history: the lengths of its done and redo lists and the done
// length when the project was last saved. The undo subsystem implements it
// and registers its instance with ZE_SetUndoMgr, keeping ownership. UI thread.
#pragma once

class CZEUndoMgr {
public:
    virtual ~CZEUndoMgr() = default;
    virtual int GetDoneCount() const = 0;
    virtual int GetRedoCount() const = 0;
    virtual int GetSavedPosition() const = 0;
};

inline CZEUndoMgr* g_pZEUndoMgr = nullptr;

inline void ZE_SetUndoMgr(CZEUndoMgr* history) { g_pZEUndoMgr = history; }
inline CZEUndoMgr* ZE_GetUndoMgr() { return g_pZEUndoMgr; }
