// CZEAutoBackup: saves the open project in the background at a fixed
// interval. Timer 10001 on the main frame fires after the interval; when the
// project is modified and nothing is edited, loaded or saved, the project
// saver's steps build the document on the UI thread, and a saver thread
// prints it into the backup folder as "<title>.bqvxp" (in place of the old
// backup, atomically) and copies it into the "dat" folder under a
// time-stamped name. Edit batches hold the backup back; the end of a batch
// re-arms the timer. The environment owns the one object; UI thread, but for
// the saver thread, which shares the flags and only reads its own document.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "VXWString.h"
#include "ZEProjectProducer.h"
#include "ui/UiTypes.h"

class CZEAppSettingStore;
class CZEAppState;

inline constexpr uintptr_t ZE_TIMER_AUTOBACKUP = 10001;

class CZEAutoBackup {
public:
    enum : uint8_t {
        ENABLED = 0x1,
        HELD = 0x2,
        STOP_REQUESTED = 0x4,
        TIMER_ARMED = 0x8,
        SAVER_RUNNING = 0x10,
        BACKUP_DUE = 0x20,
    };
    static constexpr int kDefaultIntervalMs = 240000;
    static constexpr int kQuickIntervalMs = 1000;

    // Backup folder, "crpback.bqvxp" (its first free name: one an earlier
    // run left is offered, never written over), dat folder; deletes dat
    // copies older than 7 days. settings and state are not owned and may be
    // null.
    CZEAutoBackup(CZEAppSettingStore* settings, CZEAppState* state);
    CZEAutoBackup(const CZEAutoBackup&) = delete;
    CZEAutoBackup& operator=(const CZEAutoBackup&) = delete;
    // Stops timer and saver (the backup file stays: see Shutdown).
    ~CZEAutoBackup();

    // The window that carries timer 10001 (the main frame).
    void SetWindow(ui::HWND hwnd) { m_hwnd = hwnd; }
    // Root values the saver writes: viewSource's answer when the backup
    // starts (the frame's pane ratios as they are then), else the last view
    // set.
    void SetProjectView(const SZE_PROJECT_VIEW& view) { m_view = view; }
    std::function<SZE_PROJECT_VIEW()> viewSource;

    // Arms timer 10001 unless armed: elapseMs, or -1 for the interval.
    void StartTimer(int elapseMs);
    void StopTimer();
    // Asks a running saver to stop at its next step and waits for it; a saver
    // that takes longer than the stop wait is logged and still waited for,
    // never killed. Clears stop requested and backup due.
    void StopSaver();
    void Enable(bool on);
    void BeginEditBatch();
    void EndEditBatch();
    // Deletes the current backup, then takes the first free name of title.
    void SetBackupName(const CVXWString& title);
    // The project file the backups belong to (written as the root's "Path"
    // unless the project is untitled; empty: none).
    void SetProjectFile(const CVXWString& path) { m_projectFile = path; }
    const CVXWString& GetProjectFile() const { return m_projectFile; }
    // Deletes the backups in the backup folder that belong to projectFile
    // (left by earlier runs, or by this one under another name): its clean
    // save or close retires them. Answers how many went.
    int RetireBackupsOf(const CVXWString& projectFile);
    // The dat copy name from the local time.
    void NewDatName();
    void DeleteBackupFile();
    // The frame's destroy work: timer, saver and backup file go, and the
    // project's backups of earlier runs, so a clean exit leaves no backup
    // of it behind (but one SaveBeforeEnd wrote).
    void Shutdown();
    // The program ends without asking (a termination signal): a modified
    // project goes into the backup now, waiting for the saver, and that
    // backup stays past Shutdown so the next start offers it. True when it
    // was written.
    bool SaveBeforeEnd();

    // The interval: settings (6, 1) minutes × 60000 when at least 1, else
    // 240000 ms.
    int GetIntervalMs() const;
    uint8_t GetFlags() const { return m_flags.load(); }
    // The elapse of the last arming (for the frame's diagnostics and tests).
    int GetArmedElapse() const { return m_armedElapse; }
    CVXWString GetBackupPath() const;
    CVXWString GetDatPath() const;
    const CVXWString& GetBackupName() const { return m_backupName; }
    // The backup the user chose in the backup dialog.
    CVXWString m_chosenBackupPath;
    // Runs on the saver thread before it prints and writes (tests hold the
    // saver there).
    std::function<void()> onWriting;
    // How long StopSaver waits before it logs an overrun.
    void SetStopWaitMs(int ms) { m_stopWaitMs = ms; }

    // The timer procedure of timer 10001 (other ids are ignored).
    static void TimerProc(ui::HWND hwnd, ui::UINT message, uintptr_t id, uint32_t time);

private:
    // "<title>.bqvxp", or "<title>(n).bqvxp" with the first n free.
    CVXWString FreeName(const CVXWString& title) const;
    void OnTimer();
    bool CanSave(bool checkModified) const;
    void StartSaver();
    void SaverMain();
    bool Has(uint8_t bit) const { return (m_flags.load() & bit) != 0; }
    void Set(uint8_t bit) { m_flags.fetch_or(bit); }
    void Clear(uint8_t bit) { m_flags.fetch_and(uint8_t(~bit)); }
    bool SettingOn() const;

    CZEAppSettingStore* m_settings;
    CZEAppState* m_state;
    ui::HWND m_hwnd = nullptr;
    SZE_PROJECT_VIEW m_view;
    std::atomic<uint8_t> m_flags{0};
    std::recursive_mutex m_lock;
    std::thread m_saver;
    // The saver's end, for the bounded wait of StopSaver.
    std::mutex m_doneLock;
    std::condition_variable m_doneSignal;
    bool m_saverDone = true;
    int m_stopWaitMs = 2000;
    int m_armedElapse = 0;
    bool m_keepAtShutdown = false;
    CVXWString m_backupFolder;
    CVXWString m_backupName;
    CVXWString m_datFolder;
    CVXWString m_datName;
    CVXWString m_projectFile;
    // Paths and document the running saver writes (made when it starts).
    CVXWString m_saverBackupPath;
    CVXWString m_saverDatPath;
    std::unique_ptr<CZEProjectSaver> m_pWork;
    // Alive while the object lives, so a posted saver end never reaches a
    // deleted object.
    std::shared_ptr<int> m_token = std::make_shared<int>(0);
};

// The one object, registered while it lives (the timer procedure finds it here).
CZEAutoBackup* ZE_GetAutoBackup();

// Holds the automatic backup (when there is one) in an edit batch while an
// edit changes the project; the end of the scope re-arms its timer.
class CZEBackupBatch {
public:
    CZEBackupBatch() : m_pBackup(ZE_GetAutoBackup())
    {
        if (m_pBackup)
            m_pBackup->BeginEditBatch();
    }
    ~CZEBackupBatch()
    {
        if (m_pBackup)
            m_pBackup->EndEditBatch();
    }
    CZEBackupBatch(const CZEBackupBatch&) = delete;
    CZEBackupBatch& operator=(const CZEBackupBatch&) = delete;

private:
    CZEAutoBackup* m_pBackup;
};

// The project file a backup belongs to (its root's "Path", read from the
// head of the file only); empty when it names none or does not read.
CVXWString ZE_ReadBackupProjectFile(const VXWChar* backup);

// Empties out and sets flag to 1; true (and out = path) when the file exists
// and loads as a project document with a root.
bool ZE_CheckBackupProject(const VXWChar* path, CVXWString& out, int& flag);
