#include "ZEAutoBackup.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include <QCoreApplication>
#include <QMetaObject>
#include <tinyxml2.h>

#include "AtomicFile.h"
#include "VXLog.h"
#include "ZEAppSettingStore.h"
#include "ZEAppState.h"
#include "ZEFileUtil.h"
#include "ZEPaths.h"
#include "ZEProjectContent.h"
#include "ZEProjectFiles.h"
#include "ZEQtText.h"
#include "ui/Timers.h"

namespace {

std::atomic<CZEAutoBackup*> g_backup{nullptr};

CVXWString Join(const CVXWString& folder, const CVXWString& name)
{
    CVXWString path = folder;
    path += u"/";
    path += name;
    return path;
}

} // namespace

CZEAutoBackup* ZE_GetAutoBackup() { return g_backup.load(); }

CZEAutoBackup::CZEAutoBackup(CZEAppSettingStore* settings, CZEAppState* state)
    : m_settings(settings), m_state(state), m_backupName(u"crpback.bqvxp")
{
    ZE_GetBackupFolder(m_backupFolder);
    ZE_GetDatFolder(m_datFolder);
    ZE_PurgeOldDatProjects();
    // What backups, dat copies and settings writers killed half way left.
    CVXWString product;
    ZE_GetProductAppDataFolder(product);
    for (const CVXWString* folder : {&m_backupFolder, &m_datFolder, &product})
        if (!folder->IsEmpty())
            vx::RemoveStaleTempFiles(ZE_ToUtf8(*folder));
    // The crash backup of an untitled project an earlier run left under the
    // start-up name stays for the backup dialog: this run takes the next
    // free name, so the list offers it and this run's backups never write
    // over it.
    m_backupName = FreeName(u"crpback");
    g_backup.store(this);
}

CVXWString CZEAutoBackup::FreeName(const CVXWString& title) const
{
    CVXWString name;
    name.Format(u"%s.%s", title.GetString(), u"bqvxp");
    for (int n = 1; ZE_FileExists(Join(m_backupFolder, name).GetString()); ++n)
        name.Format(u"%s(%d).%s", title.GetString(), n, u"bqvxp");
    return name;
}

CZEAutoBackup::~CZEAutoBackup()
{
    StopTimer();
    StopSaver();
    CZEAutoBackup* self = this;
    g_backup.compare_exchange_strong(self, nullptr);
}

CVXWString CZEAutoBackup::GetBackupPath() const { return Join(m_backupFolder, m_backupName); }
CVXWString CZEAutoBackup::GetDatPath() const { return m_datName.IsEmpty() ? CVXWString() : Join(m_datFolder, m_datName); }

bool CZEAutoBackup::SettingOn() const
{
    int32_t on = 1; // the reset value, also without a store
    if (m_settings)
        m_settings->GetValue(6, 0, on);
    return on != 0;
}

int CZEAutoBackup::GetIntervalMs() const
{
    int32_t minutes = 0;
    if (m_settings)
        m_settings->GetValue(6, 1, minutes);
    return minutes >= 1 ? minutes * 60000 : kDefaultIntervalMs;
}

void CZEAutoBackup::StartTimer(int elapseMs)
{
    std::lock_guard lock(m_lock);
    if (Has(TIMER_ARMED) || !m_hwnd)
        return;
    if (elapseMs == -1)
        elapseMs = GetIntervalMs();
    if (!ui::SetTimer(m_hwnd, ZE_TIMER_AUTOBACKUP, uint32_t(elapseMs), &CZEAutoBackup::TimerProc))
        return;
    m_armedElapse = elapseMs;
    Set(TIMER_ARMED);
}

void CZEAutoBackup::StopTimer()
{
    std::lock_guard lock(m_lock);
    if (m_hwnd)
        ui::KillTimer(m_hwnd, ZE_TIMER_AUTOBACKUP);
    Clear(TIMER_ARMED);
}

void CZEAutoBackup::StopSaver()
{
    if (!m_saver.joinable())
        return;
    Set(STOP_REQUESTED);
    {
        std::unique_lock done(m_doneLock);
        if (!m_doneSignal.wait_for(done, std::chrono::milliseconds(m_stopWaitMs), [this] { return m_saverDone; }))
            VXI_LogOut(EVX_LOG_WARNING, "CZEAutoBackup: the saver did not stop within %d ms; waiting for it",
                       m_stopWaitMs);
    }
    // A saver is never killed: it may hold the lock or be writing.
    m_saver.join();
    Clear(STOP_REQUESTED | BACKUP_DUE);
    ++*m_token; // a saver end still on its way re-arms nothing
}

void CZEAutoBackup::Enable(bool on)
{
    if (SettingOn()) {
        if (on) {
            Set(ENABLED);
            StartTimer(-1);
        } else {
            StopTimer();
            StopSaver();
            DeleteBackupFile();
        }
    } else if (Has(ENABLED)) {
        StopTimer();
        StopSaver();
        DeleteBackupFile();
        Clear(ENABLED);
    }
}

void CZEAutoBackup::BeginEditBatch()
{
    if (!Has(ENABLED))
        return;
    Set(HELD);
    if (Has(SAVER_RUNNING)) {
        std::lock_guard lock(m_lock); // waits for a running step
        Set(STOP_REQUESTED);
    }
}

void CZEAutoBackup::EndEditBatch()
{
    if (!Has(ENABLED))
        return;
    Clear(HELD);
    if (!m_saver.joinable()) {
        // No backup since the last stop: the full interval.
        StartTimer(-1);
        return;
    }
    std::lock_guard lock(m_lock);
    if (Has(SAVER_RUNNING))
        return;
    if (Has(BACKUP_DUE)) {
        Clear(BACKUP_DUE);
        StartTimer(kQuickIntervalMs);
    } else {
        StartTimer(-1);
    }
}

void CZEAutoBackup::SetBackupName(const CVXWString& title)
{
    DeleteBackupFile();
    m_backupName = FreeName(title);
}

void CZEAutoBackup::NewDatName()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    m_datName = ZE_FromQString(QString::fromUtf8(text) + QStringLiteral(".qvxp"));
}

void CZEAutoBackup::DeleteBackupFile() { ZE_DeleteFileIfExists(GetBackupPath().GetString()); }

void CZEAutoBackup::Shutdown()
{
    StopTimer();
    StopSaver();
    // The backup an end without asking wrote stays for the next start.
    if (m_keepAtShutdown)
        return;
    DeleteBackupFile();
    if (!m_projectFile.IsEmpty())
        RetireBackupsOf(m_projectFile);
}

namespace {

// The same project file, also by another spelling (a relative path, a linked
// folder, "..").
bool SameFile(const CVXWString& a, const CVXWString& b)
{
    if (a == b)
        return true;
    std::error_code error;
    return std::filesystem::equivalent(ZE_ToUtf8(a), ZE_ToUtf8(b), error) && !error;
}

} // namespace

int CZEAutoBackup::RetireBackupsOf(const CVXWString& projectFile)
{
    if (projectFile.IsEmpty())
        return 0;
    CVXArray<CVXWString> paths;
    ZE_ListBackupFiles(nullptr, paths);
    int retired = 0;
    for (int i = 0; i < paths.GetCount(); ++i) {
        const CVXWString of = ZE_ReadBackupProjectFile(paths[i].GetString());
        if (!of.IsEmpty() && SameFile(of, projectFile) && ZE_DeleteFileIfExists(paths[i].GetString()))
            ++retired;
    }
    return retired;
}

CVXWString ZE_ReadBackupProjectFile(const VXWChar* backup)
{
    if (!backup || !*backup)
        return CVXWString();
    // The root's start tag lies in the first bytes: the rest of a large
    // project is never read.
    std::ifstream in(ZE_ToUtf8(backup), std::ios::binary);
    std::string head(65536, '\0');
    in.read(head.data(), std::streamsize(head.size()));
    head.resize(size_t(in.gcount()));
    const size_t start = head.find("<CBRANWEKP");
    const size_t end = start == std::string::npos ? start : head.find('>', start);
    if (end == std::string::npos)
        return CVXWString();
    std::string tag = head.substr(start, end - start);
    if (!tag.empty() && tag.back() == '/')
        tag.pop_back();
    tag += "/>";
    tinyxml2::XMLDocument doc;
    if (doc.Parse(tag.data(), tag.size()) != tinyxml2::XML_SUCCESS || !doc.RootElement())
        return CVXWString();
    const char* path = doc.RootElement()->Attribute("Path");
    return path && *path ? ZE_FromQString(QString::fromUtf8(path)) : CVXWString();
}

bool CZEAutoBackup::SaveBeforeEnd()
{
    StopTimer();
    // A saver at work finishes (its backup may be all there is to keep).
    if (m_saver.joinable())
        m_saver.join();
    if (!Has(ENABLED) || !CanSave(true))
        return false;
    StartSaver();
    m_saver.join();
    ++*m_token; // the program ends: no re-arm
    const bool wrote = !Has(BACKUP_DUE);
    m_keepAtShutdown = wrote;
    if (wrote)
        VXI_LogOut(EVX_LOG_INFO, "CZEAutoBackup: the unsaved project went into %s",
                   ZE_ToUtf8(m_saverBackupPath).c_str());
    return wrote;
}

void CZEAutoBackup::TimerProc(ui::HWND, ui::UINT, uintptr_t id, uint32_t)
{
    if (id != ZE_TIMER_AUTOBACKUP)
        return;
    if (CZEAutoBackup* backup = ZE_GetAutoBackup())
        backup->OnTimer();
}

bool CZEAutoBackup::CanSave(bool checkModified) const
{
    if (!ZE_GetProjectContent() || Has(HELD))
        return false;
    if (m_state && ((m_state->GetProcessFlags() & (ZE_PROCESS_LOADING | ZE_PROCESS_SAVING)) ||
                    (m_state->GetDocumentWord() & ZE_DOC_EDIT_OPEN)))
        return false;
    // The undo history is the UI thread's: the saver relies on this check,
    // made by the timer just before it started.
    return !checkModified || ZE_IsDocumentModified();
}

void CZEAutoBackup::OnTimer()
{
    {
        std::lock_guard lock(m_lock);
        if (m_hwnd)
            ui::KillTimer(m_hwnd, ZE_TIMER_AUTOBACKUP);
        Clear(TIMER_ARMED);
    }
    if (Has(HELD)) {
        Set(BACKUP_DUE);
        return;
    }
    if (CanSave(true)) {
        StartSaver();
        return;
    }
    StartTimer(-1);
}

void CZEAutoBackup::StartSaver()
{
    if (m_saver.joinable())
        m_saver.join(); // the last one has ended: saver running is clear
    Clear(STOP_REQUESTED | BACKUP_DUE);
    Set(SAVER_RUNNING);
    m_saverBackupPath = GetBackupPath();
    m_saverDatPath = GetDatPath();
    // The steps read the engine's units and make their wrappers, which only
    // the UI thread may do: they run here; the saver thread prints the
    // document (the titles' texts from the copies the steps took) and
    // writes it.
    if (viewSource)
        m_view = viewSource();
    m_pWork = std::make_unique<CZEProjectSaver>(m_view);
    m_pWork->SetPath(m_saverBackupPath.GetString(), 0);
    // The project it belongs to, so that its later save retires it.
    const bool untitled = m_state && (m_state->GetDocumentWord() & ZE_DOC_UNTITLED);
    const CVXWString backupOf = untitled ? CVXWString() : m_projectFile;
    if (!m_pWork->OpenNew() ||
        m_pWork->WriteRootAttributes(backupOf.IsEmpty() ? nullptr : backupOf.GetString()) !=
            CZEProjectSaver::STATE_ROOT ||
        m_pWork->WriteMediaSections() != CZEProjectSaver::STATE_MEDIA ||
        m_pWork->WriteTrackSection() != CZEProjectSaver::STATE_TRACKS)
        m_pWork.reset();
    {
        std::lock_guard done(m_doneLock);
        m_saverDone = false;
    }
    m_saver = std::thread(&CZEAutoBackup::SaverMain, this);
}

void CZEAutoBackup::SaverMain()
{
    bool wrote = false;
    if (m_pWork && !Has(STOP_REQUESTED)) {
        if (onWriting)
            onWriting();
        const std::string text = m_pWork->GetText();
        // Written beside the old backup and renamed over it: a failure (a
        // full disk) keeps the old one.
        if (!Has(STOP_REQUESTED)) {
            wrote = vx::WriteFileAtomic(ZE_ToUtf8(m_saverBackupPath), text);
            if (!wrote)
                VXI_LogOut(EVX_LOG_WARNING, "CZEAutoBackup: the backup was not written; the old one stays");
            else if (!m_saverDatPath.IsEmpty() && !vx::WriteFileAtomic(ZE_ToUtf8(m_saverDatPath), text))
                VXI_LogOut(EVX_LOG_WARNING, "CZEAutoBackup: the dat copy was not written");
        }
    }
    {
        std::lock_guard lock(m_lock);
        // Timers belong to the UI thread: the re-arm after a write goes there,
        // queued before the running bit clears so that whoever sees the saver
        // ended also finds its re-arm queued.
        if (wrote && QCoreApplication::instance()) {
            std::weak_ptr<int> token = m_token;
            const int generation = *m_token;
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [this, token, generation] {
                    auto alive = token.lock();
                    if (alive && *alive == generation && Has(ENABLED))
                        StartTimer(-1);
                },
                Qt::QueuedConnection);
        }
        Clear(SAVER_RUNNING | STOP_REQUESTED);
        if (!wrote)
            Set(BACKUP_DUE);
    }
    std::lock_guard done(m_doneLock);
    m_saverDone = true;
    m_doneSignal.notify_all();
}

bool ZE_CheckBackupProject(const VXWChar* path, CVXWString& out, int& flag)
{
    out.Empty();
    flag = 1;
    if (!path || !ZE_FileExists(path))
        return false;
    // A check only: the loaded-project version stays the open project's.
    const SZE_VERSION_RANGE loaded = ZE_GetVersionRecord(ZE_VERSION_LOADED_PROJECT);
    CZEProjDoc doc;
    const bool read = doc.LoadFile(path, nullptr) && doc.GetRoot();
    ZE_SetVersionRecord(ZE_VERSION_LOADED_PROJECT, loaded);
    if (!read)
        return false;
    out = path;
    return true;
}
