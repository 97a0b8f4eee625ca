// CZEDBMgr: the asset database set. It opens the nine preset databases from
// the program's "data" folder and the attribute database and three user
// databases in the common data folder (copying the shipped attribute database
// there on a first start), then loads every row once on a worker. Readers
// wait for the loader's completion: until it has finished, the notice reads
// answer false. Made and used on the user-interface thread; the loader thread
// (with a second one while it opens) only opens and fills the databases. The loader's rows check for a stop
// through g_pZEDBMgr: the program's set is registered there before its loader
// starts and stays registered until CloseAll has joined the loader.
#pragma once

#include <atomic>
#include <memory>
#include <condition_variable>
#include <mutex>

#include "VXWString.h"
#include "ZEDB.h"

class CZEWorkProc;

class CZEDBMgr {
public:
    CZEDBMgr();
    CZEDBMgr(const CZEDBMgr&) = delete;
    CZEDBMgr& operator=(const CZEDBMgr&) = delete;
    ~CZEDBMgr();

    // The preset pool (9) from the preset folder, then the attribute database
    // in the common folder; false when either fails.
    bool OpenPresets();
    // The loader's one step: every preset, user and attribute database's
    // rows; then completion is signalled. Answers 0 (the worker ends).
    int LoadAll();
    // Stops and drops the loader, then every database.
    void CloseAll();
    // The start-up: OpenPresets, the user pool (3), the loader started.
    // False (everything released) when the presets or the loader fail.
    bool Start();
    // The program's start-up: the loader opens the set as Start does, then
    // loads the rows, so the caller never waits for the opening (the
    // readers wait for the loader as they do anyway). A set that does not
    // open ends loaded and empty (logged), as pages without a set show
    // nothing. False only when the loader does not start.
    bool StartOpening();

    bool IsLoaded() const { return m_bLoaded.load(std::memory_order_acquire); }
    // Waits up to ms for the loader's completion.
    bool WaitLoaded(int ms);
    // Waits for the loader's completion however long it takes (a loader
    // signals its end even when stopped); false at once when no loader was
    // started, as nothing would fill the databases.
    bool WaitUntilLoaded();
    bool IsStopRequested() const;
    bool GetNotiOpt(int table, int row) const;
    void ClearNotiOpt(int table, int row);

    // Folders; empty: the program's "data" folder and the common data folder
    // (StartOpening writes in the ones it resolves).
    CVXWString m_strPresetFolder;
    CVXWString m_strCommonFolder;

    std::unique_ptr<CZEWorkProc> m_pLoader;
    std::unique_ptr<CZEUTAttDB> m_pAttDB;
    CZEDBPresetPool m_presetPool;
    CZEDBUserPool m_userPool;

private:
    // StartOpening's loader step: the opening, then LoadAll.
    int OpenAndLoadAll();
    // The attribute database in the common folder (the shipped one copied
    // there first when missing).
    bool OpenAttributes();
    void ReleaseDatabases();
    CVXWString PresetFolder() const;
    CVXWString CommonFolder() const;

    std::atomic<bool> m_bLoaded {false};
    std::mutex m_lock;
    std::condition_variable m_loadedCv;
};

// The one set of the process (null until made).
inline CZEDBMgr* g_pZEDBMgr = nullptr;

bool ZE_OpenAssetDatabases(CZEDBMgr* set);
int ZE_LoadAssetDatabases(CZEDBMgr* set);
void ZE_ReleaseAssetDatabases(CZEDBMgr* set);
