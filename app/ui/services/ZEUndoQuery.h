// CZEUndoQuery: what the UI foundation and the application state read of the
// global undo history: the lengths of its done and redo lists and the done
// length when the project was last saved. The undo history (CZEUndoMgr)
// implements it and is registered with ZE_SetUndoMgr by its owner, which
// keeps ownership. UI thread.
#pragma once

class CZEUndoQuery {
public:
    virtual ~CZEUndoQuery() = default;
    virtual int GetDoneCount() const = 0;
    virtual int GetRedoCount() const = 0;
    virtual int GetSavedPosition() const = 0;
};

inline CZEUndoQuery* g_pZEUndoMgr = nullptr;

inline void ZE_SetUndoMgr(CZEUndoQuery* history) { g_pZEUndoMgr = history; }
inline CZEUndoQuery* ZE_GetUndoMgr() { return g_pZEUndoMgr; }
