// CZEDocumentServices: what the main frame calls of settings, documents and
// the auto-backup, in one place. It opens the program's registry key
// "SOFTWARE\Qor\QorVantel" (created when missing), makes the settings store
// (registered for the UI foundation's reads), the auto-backup and the
// project flows, and undoes all of it in reverse. The environment owns the
// one object; UI thread.
//
// The frame's calls, in the order of a run:
//   StartUp()                      before the first window reads a setting
//   AttachFrame(hwnd)              in OnCreate (timer 10001 lives there)
//   Projects().NewProject(...)     the start-up project
//   StartBackups(offered)          ZE_FRAME_CMD_FIRST_SHOW (first showing)
//   Backup().BeginEditBatch/End... around every user edit
//   Projects().LoadProject/SaveProject/SaveWithMedia/AddRecentProject
//   Projects().IsBusy()            before a hand-over opens anything
//   SaveLayout(layout)             each close that passed the questions
//   Shutdown()                     the frame's destroy work
#pragma once

#include <memory>
#include <vector>

#include "Registry.h"
#include "VXWString.h"
#include "ZEAppSettingStore.h"
#include "ZEAutoBackup.h"
#include "ZEProjectFlows.h"

class CZEAppState;

// The nine values the frame writes at a close, in the order written.
struct SZE_FRAME_LAYOUT {
    int32_t layoutCx = 0, layoutCy = 0;
    int32_t playerCx = 0, playerCy = 0;
    uint32_t frameOption = 0;
    int32_t posX = 0, posY = 0;
    uint32_t listViewType = 1;
    uint32_t scalePercent = 100; // the UI scale the sizes are at
};

class CZEDocumentServices {
public:
    explicit CZEDocumentServices(CZEAppState* state);
    CZEDocumentServices(const CZEDocumentServices&) = delete;
    CZEDocumentServices& operator=(const CZEDocumentServices&) = delete;
    ~CZEDocumentServices();

    CZEAppSettingStore& Settings() { return *m_settings; }
    CZEAutoBackup& Backup() { return *m_backup; }
    CZEProjectFlows& Projects() { return *m_flows; }
    // The program key, null when it could not be opened.
    reg::HKEY GetKey() const { return m_key; }

    // Loads the settings (or their reset values) and marks them initialised;
    // what saves killed half way left beside the recent projects goes.
    void StartUp()
    {
        m_settings->StartUp();
        m_flows->RemoveKilledSavesOfRecent();
    }
    void AttachFrame(ui::HWND frame) { m_backup->SetWindow(frame); }
    // The start of the auto-backup at the first showing: with the setting on
    // and "Backup" left at 1 by a run that did not end cleanly, the backups
    // other than the current one are listed in offered (the frame offers them
    // in the backup dialog); with "Backup" 0 the auto-backup starts. Then
    // "Backup" = 1. True when there are backups to offer.
    bool StartBackups(std::vector<CVXWString>& offered);
    // Writes the layout and "Backup" = 0, in order; stops at the first value
    // that cannot be written (no key). True when all nine were written.
    bool SaveLayout(const SZE_FRAME_LAYOUT& layout);
    // The destroy work: the auto-backup stops and deletes its file, the
    // settings are saved and the registry values written.
    void Shutdown();

private:
    reg::HKEY m_key = nullptr;
    std::unique_ptr<CZEAppSettingStore> m_settings;
    std::unique_ptr<CZEAutoBackup> m_backup;
    std::unique_ptr<CZEProjectFlows> m_flows;
};
