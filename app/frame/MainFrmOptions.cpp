// The main frame's run of the options dialog.
#include "MainFrm.h"
#include "ZEAutoBackup.h"
#include "ZEDocumentServices.h"
#include "ZEOptionDlg.h"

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
    if (dialog.m_bRestart)
        PostMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_RESTART, 0);
}
