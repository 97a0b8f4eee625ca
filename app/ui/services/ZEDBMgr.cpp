/*
 * Opens the preset, user and attribute databases, reads their rows on a worker thread and lets
 * other threads wait for the result. Start opens on the calling thread and leaves only LoadAll to
 * the worker; StartOpening hands the opening over too. Both paths end in LoadAll, which sets
 * m_bLoaded, and the notice calls answer only after that. CloseAll stops the worker before it lets
 * the databases go.
 */
#include "ZEDBMgr.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include "VXLog.h"
#include "ZEFileUtil.h"
#include "ZEPaths.h"
#include "ZEQtText.h"
#include "ZEWorkProc.h"

CZEDBMgr::CZEDBMgr() = default;

CZEDBMgr::~CZEDBMgr() { CloseAll(); }

// A stored folder wins over the default; StartOpening stores the result, so the loader takes the
// first branch.
CVXWString CZEDBMgr::PresetFolder() const
{
    if (!m_strPresetFolder.IsEmpty())
        return m_strPresetFolder;
    CVXWString folder;
    ZE_GetModuleFolder(folder);
    folder += u"data";
    return folder;
}

CVXWString CZEDBMgr::CommonFolder() const
{
    if (!m_strCommonFolder.IsEmpty())
        return m_strCommonFolder;
    CVXWString folder;
    ZE_GetProductCommonDataFolder(folder);
    return folder;
}

bool CZEDBMgr::OpenPresets()
{
    const CVXWString presets = PresetFolder();
    if (!m_presetPool.OpenAll(presets.GetString(), 9))
        return false;
    return OpenAttributes();
}

// Works on a copy in the common folder, because ClearNotiOpt writes to it. A copy already there is
// kept, with its cleared notices.
bool CZEDBMgr::OpenAttributes()
{
    const CVXWString presets = PresetFolder();
    m_pAttDB = std::make_unique<CZEUTAttDB>();
    const CVXWString common = CommonFolder();
    if (common.IsEmpty())
        return false;
    namespace fs = std::filesystem;
    const std::string file = m_pAttDB->GetName() + ".dat";
    const fs::path target = fs::path(ZE_ToUtf8(common)) / file;
    std::error_code ec;
    if (!fs::exists(target, ec)) {
        fs::create_directories(target.parent_path(), ec);
        fs::copy_file(fs::path(ZE_ToUtf8(presets)) / file, target, fs::copy_options::overwrite_existing, ec);
        // Only logged: the Open below then fails by itself, since this database makes no default
        // tables.
        if (ec)
            VXI_LogOut(EVX_LOG_WARNING, "CZEDBMgr: the shipped %s was not copied: %s", file.c_str(),
                       ec.message().c_str());
    }
    return m_pAttDB->Open(common.GetString());
}

int CZEDBMgr::LoadAll()
{
    for (CZEDB* db : m_presetPool)
        db->LoadRows();
    for (CZEDB* db : m_userPool)
        db->LoadRows();
    if (m_pAttDB)
        m_pAttDB->LoadRows();
    {
        // Without the lock, a waiter that has just seen false could miss the notify and sleep out
        // its whole timeout.
        std::lock_guard<std::mutex> lock(m_lock);
        m_bLoaded.store(true, std::memory_order_release);
    }
    m_loadedCv.notify_all();
    return 0;
}

int CZEDBMgr::OpenAndLoadAll()
{
    // Each opening derives its key (most of the time it takes): the common
    // folder's databases open on a second thread beside the preset pool.
    bool attributes = false;
    std::thread common([this, &attributes] {
        attributes = OpenAttributes();
        if (attributes)
            m_userPool.OpenAll(CommonFolder().GetString(), 3);
    });
    const bool presets = m_presetPool.OpenAll(PresetFolder().GetString(), 9);
    // The thread writes the local attributes by reference, so it must end before the flag is read
    // or goes out of scope.
    common.join();
    if (!presets || !attributes) {
        if (!IsStopRequested())
            VXI_LogOut(EVX_LOG_ERROR, "CZEDBMgr: the asset databases do not open");
        // LoadAll then runs over empty pools and still sets m_bLoaded, so waiters wake after a
        // failed opening too.
        ReleaseDatabases();
    }
    return LoadAll();
}

void CZEDBMgr::ReleaseDatabases()
{
    m_presetPool.RemoveAll();
    m_userPool.RemoveAll();
    m_pAttDB.reset();
}

void CZEDBMgr::CloseAll()
{
    if (m_pLoader) {
        m_pLoader->Stop();
        m_pLoader.reset();
    }
    // Cleared before the release, so the notice calls stop reaching for m_pAttDB.
    m_bLoaded.store(false);
    ReleaseDatabases();
}

bool CZEDBMgr::Start()
{
    if (!OpenPresets()) {
        CloseAll();
        return false;
    }
    const CVXWString common = CommonFolder();
    // The result is ignored: a user database that fails leaves the pool shorter but does not stop
    // the start.
    m_userPool.OpenAll(common.GetString(), 3);
    m_pLoader = std::make_unique<CZEWorkProc>([](void* self) { return static_cast<CZEDBMgr*>(self)->LoadAll(); },
                                              this);
    if (!m_pLoader->Start()) {
        CloseAll();
        return false;
    }
    return true;
}

// True means only that the thread started; a failed opening shows later, as empty pools.
bool CZEDBMgr::StartOpening()
{
    if (m_pLoader)
        return false;
    // Resolved on this thread, so that the loader asks Qt for neither: the
    // default folders (the program's and the user's data folder) and the key
    // (from the machine's settings file, cached from now on).
    m_strPresetFolder = PresetFolder();
    m_strCommonFolder = CommonFolder();
    ZE_GetAssetDBKey();
    m_pLoader = std::make_unique<CZEWorkProc>(
        [](void* self) { return static_cast<CZEDBMgr*>(self)->OpenAndLoadAll(); }, this);
    if (!m_pLoader->Start()) {
        m_pLoader.reset();
        return false;
    }
    return true;
}

bool CZEDBMgr::WaitLoaded(int ms)
{
    std::unique_lock<std::mutex> lock(m_lock);
    return m_loadedCv.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_bLoaded.load(); });
}

// True means loading has ended, not that the databases opened. A load of 25 seconds logs two
// warnings, at 10 and 20.
bool CZEDBMgr::WaitUntilLoaded()
{
    constexpr int kSlowLoadMs = 10000;
    if (IsLoaded())
        return true;
    if (!m_pLoader)
        return false;
    while (!WaitLoaded(kSlowLoadMs))
        VXI_LogOut(EVX_LOG_WARNING, "CZEDBMgr: the asset databases are still loading");
    return true;
}

// False while no loader exists, so the openings in Start cannot be stopped this way.
bool CZEDBMgr::IsStopRequested() const
{
    return m_pLoader && (m_pLoader->GetFlags() & (CZEWorkProc::FLAG_STOP | CZEWorkProc::FLAG_INTERRUPT));
}

bool CZEDBMgr::GetNotiOpt(int table, int row) const { return IsLoaded() && m_pAttDB && m_pAttDB->GetNotiOpt(table, row); }

void CZEDBMgr::ClearNotiOpt(int table, int row)
{
    if (IsLoaded() && m_pAttDB)
        m_pAttDB->ClearNotiOpt(table, row);
}

bool ZE_OpenAssetDatabases(CZEDBMgr* set) { return set && set->OpenPresets(); }
// Loads on the caller's thread; a null set gives 0, the same value LoadAll returns.
int ZE_LoadAssetDatabases(CZEDBMgr* set) { return set ? set->LoadAll() : 0; }
void ZE_ReleaseAssetDatabases(CZEDBMgr* set)
{
    if (set)
        set->CloseAll();
}
