// The main frame's end on a termination signal: as its close box, without a
// question, the unsaved project kept in the automatic backup.
#include "MainFrm.h"
#include "VXLog.h"
#include "ZEAppState.h"
#include "ZEAutoBackup.h"
#include "ZEDocumentServices.h"
#include "ui/Timers.h"
#include "ui/kit/Dialog.h"

namespace {
// Retries the end while modal runs unwind or a long work stops.
constexpr uintptr_t kEndRetryTimer = 0xE5D1;
constexpr uint32_t kEndRetryMs = 100;
} // namespace

void CMainFrame::EndOnSignal()
{
    if (!m_hWnd)
        return;
    CZEAppState* state = ZE_GetAppState();
    // Modal dialogs end as cancelled, each returning to the code that opened
    // it; a load, save or import stops at its next step. The end goes on
    // from the loop below them.
    const bool modal = ui::kit::Dialog::EndRunningDialogs(ui::kit::IDCANCEL) > 0;
    const bool busy = DeferCloseWhileBusy();
    if (modal || busy) {
        ui::SetTimer(m_hWnd, kEndRetryTimer, kEndRetryMs, [](ui::HWND hwnd, ui::UINT, uintptr_t id, uint32_t) {
            ui::KillTimer(hwnd, id);
            if (auto* frame = dynamic_cast<CMainFrame*>(ui::Wnd::FromHandle(hwnd)))
                frame->EndOnSignal();
        });
        return;
    }
    ui::KillTimer(m_hWnd, kEndRetryTimer);
    // An open edit ends keeping what it made (the close box's Yes), so the
    // backup holds it.
    EndOpenEdit();
    CZEDocumentServices* documents = Documents();
    const bool kept = documents && documents->Backup().SaveBeforeEnd();
    if (state)
        state->ChangeProcessFlags(ZE_PROCESS_CLOSING, 0);
    SaveLayout();
    // The run did not end in order for the project: the next start offers
    // the backup.
    if (kept)
        documents->Settings().WriteDword(u"Backup", 1);
    SendMessage(ui::WM_CLOSE, 0, 0);
}
