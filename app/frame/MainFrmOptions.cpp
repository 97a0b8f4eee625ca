// The main frame's run of the options dialog.
#include "MainFrm.h"
#include "ZEAutoBackup.h"
#include "ZEDocumentServices.h"
#include "ZEOptionDlg.h"
#include "ZESettingStore.h"
#include "ZETrackDockWnd.h"
#include "ZETrackHeaderCtrlBar.h"

void CMainFrame::RunOptionDialog()
{
    CZEDocumentServices* documents = Documents();
    // No backup runs while the settings it reads may change.
    if (documents) {
        documents->Backup().StopTimer();
        documents->Backup().StopSaver();
    }
    CZEOptionDlg dialog(this);
    dialog.DoModal();
    // The auto-backup takes its (maybe changed) setting and interval again.
    if (documents)
        documents->Backup().Enable(true);
    // The header bar shows the drop mode the Edit page may have changed.
    uint8_t dropMode = dialog.GetOpenDropMode();
    if (CZESettingStore* store = ZE_GetSettingStore())
        store->GetValue(5, 8, dropMode);
    if (dropMode != dialog.GetOpenDropMode() && m_pDock && m_pDock->GetHeaderBar())
        m_pDock->GetHeaderBar()->RefreshDropModeButton();
    if (dialog.m_bRestart)
        PostMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_RESTART, 0);
}
