// The main frame's command dispatcher (ZE_FRAME_COMMAND) and the hand-over
// from a second instance.
#include <filesystem>
#include <utility>

#include <QDate>
#include <QDateTime>
#include <QProcess>
#include <QString>

#include "MainFrm.h"
#include "ZEAIVoiceMainDlg.h"
#include "ZEExportProgressDlg.h"
#include "ZEInfoDlg.h"
#include "ZEInfoUpdateDlg.h"
#include "ZELayoutOverDlg.h"
#include "ZENoticeUrgencyDlg.h"
#include "ZEMainContentsWnd.h"
#include "ZEMediaDlg.h"
#include "ZENotifyCodes.h"
#include "ZEUpdateCheck.h"
#include "ZEUpdateLauncher.h"
#include "Registry.h"
#include "VXLog.h"
#include "ZEAppEnv.h"
#include "ZEScale.h"
#include "ZETrackDockWnd.h"
#include "ZEAppState.h"
#include "ZEConnection.h"
#include "ZEMessageBox.h"
#include "ZENoticeService.h"
#include "ZEPower.h"
#include "ZEDocumentServices.h"
#include "ZEPanePlaceholder.h"
#include "ZEHomeFrm.h"
#include "ZEHomeMainDlg.h"
#include "ZEClipPlant.h"
#include "ZEEngineHost.h"
#include "ZEClipPlant.h"
#include "ZEPlayerCtrlPanel.h"
#include "ZEPlayerWnd.h"
#include "ZEClipMgr.h"
#include <algorithm>
#include "ZESingleInstance.h"
#include "ui/Input.h"
#include "ui/NonClient.h"

namespace {

// A command-line project path: a value wholly in double quotes loses that
// one pair (the program quotes every path it passes), any other quote is
// part of the name.
CVXWString Unquoted(const VXWChar* value)
{
    std::u16string path(value ? value : u"");
    if (path.size() >= 2 && path.front() == u'"' && path.back() == u'"')
        path = path.substr(1, path.size() - 2);
    return CVXWString(path.c_str());
}

using Handler = void (*)(CMainFrame& frame, ui::LPARAM argument);

// The codes the frame acts on so far; every other code does nothing and
// answers 1. Codes whose panes or flows have not landed act on nothing.
struct CommandRow {
    EZE_FRAME_COMMAND code;
    Handler handler;
};

constexpr CommandRow kCommands[] = {
    {ZE_FRAME_CMD_ADD_SELECTED_MEDIA, [](CMainFrame& f, ui::LPARAM a) { f.AddSelectedMedia(int(a)); }},
    {ZE_FRAME_CMD_PLAY_STATE, [](CMainFrame& f, ui::LPARAM a) { f.ChangePlayState(int(a)); }},
    {ZE_FRAME_CMD_TIMELINE_FREEZE, [](CMainFrame& f, ui::LPARAM a) { f.BeginTimelineEdit(a != 0); }},
    {ZE_FRAME_CMD_TIMELINE_THAW, [](CMainFrame& f, ui::LPARAM a) { f.EndTimelineEdit(a != 0); }},
    {ZE_FRAME_CMD_MENU, [](CMainFrame& f, ui::LPARAM a) { f.OnMenuCommand(int(a)); }},
    {ZE_FRAME_CMD_END_EDIT, [](CMainFrame& f, ui::LPARAM) {
         if (f.m_pContents)
             f.m_pContents->EndCurrentEdit(f.m_pContents->GetEditEndCode());
     }},
    {ZE_FRAME_CMD_SHOW_EFFECT_PANE,
     [](CMainFrame& f, ui::LPARAM a) { f.ShowEffectPane(reinterpret_cast<CZEItemData*>(a)); }},
    {ZE_FRAME_CMD_SHOW_TRANSITION_PANE,
     [](CMainFrame& f, ui::LPARAM a) { f.ShowTransitionPane(reinterpret_cast<CZEItemData*>(a)); }},
    {ZE_FRAME_CMD_EDIT_PRESET_UNIT, [](CMainFrame& f, ui::LPARAM) { f.EditSelectedMediaUnit(); }},
    {ZE_FRAME_CMD_EDIT_MEDIA_UNIT, [](CMainFrame& f, ui::LPARAM) { f.EditSelectedMediaUnit(); }},
    {ZE_FRAME_CMD_EDIT_CONTENTS_UNIT, [](CMainFrame& f, ui::LPARAM a) {
         if (f.m_pContents)
             f.m_pContents->EditContentsUnit(reinterpret_cast<CZEItemData*>(a));
     }},
    {ZE_FRAME_CMD_ADD_LIBRARY_EFFECT,
     [](CMainFrame& f, ui::LPARAM a) { f.AddLibraryEffect(reinterpret_cast<CZEItemData*>(a)); }},
    {ZE_FRAME_CMD_ADD_TRANSITION,
     [](CMainFrame& f, ui::LPARAM a) { f.AddTransitionAtCursor(reinterpret_cast<CZEItemData*>(a)); }},
    {ZE_FRAME_CMD_APPLY_PROXIES, [](CMainFrame& f, ui::LPARAM) {
         // The proxy work posts it when a proxy is ready.
         if (CZEClipMgr* manager = f.ClipManager())
             manager->ApplyReadyProxies();
     }},
    {ZE_FRAME_CMD_TRANSITION_AT_START,
     [](CMainFrame& f, ui::LPARAM a) { f.ApplyTransitionEffect(reinterpret_cast<CZEItemData*>(a), true); }},
    {ZE_FRAME_CMD_TRANSITION_AT_END,
     [](CMainFrame& f, ui::LPARAM a) { f.ApplyTransitionEffect(reinterpret_cast<CZEItemData*>(a), false); }},
    {ZE_FRAME_CMD_REFRESH_PLAYER, [](CMainFrame& f, ui::LPARAM) { f.RefreshPlayer(); }},
    {ZE_FRAME_CMD_SHOW_SECTION, [](CMainFrame& f, ui::LPARAM) { f.ShowPlayerSection(); }},
    {ZE_FRAME_CMD_PANEL_NUMBER, [](CMainFrame& f, ui::LPARAM a) { f.SetSnapshotState(int(a)); }},
    {ZE_FRAME_CMD_FIRST_SHOW, [](CMainFrame& f, ui::LPARAM) { f.ShowFirstTime(); }},
    {ZE_FRAME_CMD_QUIT, [](CMainFrame& f, ui::LPARAM a) { f.QuitProgram(a ? 1 : 0); }},
    {ZE_FRAME_CMD_RESTART, [](CMainFrame& f, ui::LPARAM) {
         f.m_nFlags |= ZE_FRM_RESTART;
         const ui::HWND window = f.GetSafeHwnd();
         f.QuitProgram(1);
         // A cancelled question keeps the program: a later close must not
         // start another one.
         if (ui::IsWindow(window))
             f.m_nFlags &= ~ZE_FRM_RESTART;
     }},
    {ZE_FRAME_CMD_DIALOG, [](CMainFrame& f, ui::LPARAM a) { f.RunDialog(int(a)); }},
    {ZE_FRAME_CMD_UPDATE_INFO, [](CMainFrame& f, ui::LPARAM a) { f.ShowUpdateInfo(int(a)); }},
    {ZE_FRAME_CMD_RESET_LAYOUT, [](CMainFrame& f, ui::LPARAM) {
         // One layout-busy state around the reset.
         const bool busy = (f.m_nFlags & ZE_FRM_LAYOUT_BUSY) != 0;
         f.m_nFlags |= ZE_FRM_LAYOUT_BUSY;
         f.ResetLayout();
         if (!busy)
             f.m_nFlags &= ~ZE_FRM_LAYOUT_BUSY;
     }},
    {ZE_FRAME_CMD_SWAP_PANES, [](CMainFrame& f, ui::LPARAM) { f.SwapPanes(); }},
    {ZE_FRAME_CMD_BRING_TO_FRONT, [](CMainFrame& f, ui::LPARAM) { f.BringToFront(); }},
    {ZE_FRAME_CMD_UNTITLED_PATH, [](CMainFrame& f, ui::LPARAM) { f.RefreshUntitledPath(); }},
    {ZE_FRAME_CMD_PENDING_LOADING, [](CMainFrame& f, ui::LPARAM) { f.ShowPendingLoading(); }},
    // A layer record: the wide animation (the media list) or the round one
    // (undo and redo); kept until the window can show it.
    {ZE_FRAME_CMD_LOADING_WIDE, [](CMainFrame& f, ui::LPARAM a) {
         // No record: the layer goes (the media bin's import has ended).
         f.ShowLoadingLayer(reinterpret_cast<SZE_LOADING_WORK*>(a), ui::TRUE, 1);
     }},
    {ZE_FRAME_CMD_IMPORT_MEDIA, [](CMainFrame& f, ui::LPARAM a) {
         // A path to import, or none for the chooser.
         if (CZEMediaDlg* bin = f.MediaBin())
             bin->ImportMedia(reinterpret_cast<const VXWChar*>(a), true);
     }},
    {ZE_FRAME_CMD_OPEN_PROJECT, [](CMainFrame& f, ui::LPARAM a) {
         // The path stays the sender's (the frame's own dropped path).
         const auto* path = reinterpret_cast<const VXWChar*>(a);
         if (path)
             f.OpenProjectAfterQuestion(CVXWString(path), false);
     }},
    {ZE_FRAME_CMD_OPEN_PENDING, [](CMainFrame& f, ui::LPARAM) {
         const CVXWString path = f.m_strPendingProject;
         f.m_strPendingProject = u"";
         f.OpenProjectAfterQuestion(path, true);
     }},
    {ZE_FRAME_CMD_OPEN_RECOVERY, [](CMainFrame& f, ui::LPARAM) { f.OpenRecoveryProject(); }},
    {ZE_FRAME_CMD_CLOSE_AFTER_EXPORT, [](CMainFrame& f, ui::LPARAM a) {
         if (a != 2) {
             f.QuitProgram(1);
             return;
         }
         // Shut the computer down after an export: the save question first.
         if (!f.AskSaveProject())
             return;
         f.SaveLayout();
         ZE_PowerOffComputer();
     }},
    {ZE_FRAME_CMD_LOADING_ROUND, [](CMainFrame& f, ui::LPARAM a) {
         // No record: the undo or redo that showed the layer has ended.
         f.ShowLoadingLayer(reinterpret_cast<SZE_LOADING_WORK*>(a), ui::TRUE, 0);
     }},
    {ZE_FRAME_CMD_SHOW_HOME, [](CMainFrame& f, ui::LPARAM a) {
         // 1 from the editor: the home over the open project (mode 0).
         if (f.ConfirmEndEdit())
             f.ShowHome(a ? 1 : 0, 0);
     }},
    {ZE_FRAME_CMD_NEW_PROJECT, [](CMainFrame& f, ui::LPARAM) { f.NewProjectFlow(true); }},
    {ZE_FRAME_CMD_POPUP_MSG,
     [](CMainFrame& f, ui::LPARAM a) { f.ShowPopupMessage(reinterpret_cast<const SZE_POPUP_MSG_REQUEST*>(a)); }},
    // The media category's button posts it without a text, a text clip's
    // menu with a new text the window takes over.
    {ZE_FRAME_CMD_AI_VOICE, [](CMainFrame& f, ui::LPARAM a) { f.RunAIVoice(reinterpret_cast<CVXWString*>(a)); }},
    {ZE_FRAME_CMD_MINIMIZE_FOR_EXPORT, [](CMainFrame& f, ui::LPARAM a) { f.MinimizeAroundExport(a == 1 ? 1 : 0); }},
};

// The registry's "UrgentTime": when the urgent notice was last shown (seconds).
int64_t UrgentTime()
{
    CZEDocumentServices* documents = ZE_GetDocumentServices();
    return documents ? int64_t(documents->Settings().ReadDword(u"UrgentTime", 0)) : 0;
}

bool IsToday(int64_t seconds)
{
    if (seconds <= 0)
        return false;
    return QDateTime::fromSecsSinceEpoch(seconds).date() == QDate::currentDate();
}

bool FileExists(const CVXWString& path)
{
    if (path.IsEmpty())
        return false;
    std::error_code error;
    const QString text = QString::fromUtf16(path.GetString(), path.GetLength());
    // A folder counts: opening it then reports an unreadable project.
    return std::filesystem::exists(std::filesystem::path(text.toStdString()), error);
}

} // namespace

namespace {
ZEProgramStarter& ProgramStarter()
{
    static ZEProgramStarter starter;
    return starter;
}
} // namespace

void ZE_SetProgramStarter(ZEProgramStarter starter) { ProgramStarter() = std::move(starter); }

void ZE_RestartProgram()
{
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    const QString program = QString::fromStdString(self.string());
    const bool started = !error && (ProgramStarter() ? ProgramStarter()(program, {})
                                                     : QProcess::startDetached(program, {}));
    if (!started)
        VXI_LogOut(EVX_LOG_ERROR, "CMainFrame: the program could not be started again");
}

void CMainFrame::ChangePlayState(int state)
{
    if (CZEPlayerCtrlPanel* panel = m_pPreview ? m_pPreview->GetCtrlPanel() : nullptr)
        panel->ChangePlayState(state, 0);
}

void CMainFrame::RefreshPlayer()
{
    CZEPlayerCtrlPanel* panel = m_pPreview ? m_pPreview->GetCtrlPanel() : nullptr;
    if (!panel)
        return;
    m_pPreview->RefreshContentSize();
    panel->OnPreviewModeChanged();
    // In timeline mode the marks follow the timeline's part range.
    CZEClipPlant* plant = panel->GetPlant();
    CZEClipMgr* manager = ClipManager();
    int start = 0, end = 0;
    if (plant && plant->GetPreviewMode() == ZE_PREVIEW_TIMELINE && manager && manager->GetTimeline() &&
        manager->GetTimeline()->GetPartRange(start, end)) {
        CZEPlaySectionCtrl& bar = panel->m_section;
        const int in = std::clamp(start, bar.m_nMin, std::max(bar.m_nMin, bar.m_nMarkOut));
        bar.SetMark(ZE_SECTION_MARK_IN, in);
        bar.SetMark(ZE_SECTION_MARK_OUT, std::clamp(end - 1, in, std::max(in, bar.m_nMax)));
        bar.Invalidate();
    }
}

void CMainFrame::ShowPlayerSection()
{
    CZEPlayerCtrlPanel* panel = m_pPreview ? m_pPreview->GetCtrlPanel() : nullptr;
    if (panel && panel->GetPlant())
        panel->UpdateSectionByMode(panel->GetPlant()->GetPreviewMode());
}

ui::LRESULT CMainFrame::OnFrameCommand(ui::WPARAM code, ui::LPARAM argument)
{
    for (const CommandRow& row : kCommands)
        if (ui::WPARAM(row.code) == code) {
            row.handler(*this, argument);
            break;
        }
    return 1;
}

void CMainFrame::ShowFirstTime()
{
    if (m_hideSplash)
        m_hideSplash();
    const bool online = ZE_IsInternetConnected();
    // A newer version offered (unless the launcher asked lately): the home
    // header shows the update mark in place of its title.
    bool offered = false;
    if (online && !ZE_VersionCheckedLately()) {
        int answer = 0;
        if (ZE_CheckForUpdate(0, answer)) {
            m_nUpdateAnswer = answer;
            offered = ZE_IsNewerVersionAnswer(answer);
        }
    }
    if (m_pHome && m_pHome->GetHeader())
        m_pHome->GetHeader()->ShowUpdateMark(offered);
    ShowWindow(ui::SW_SHOW);
    // The panes lie under the home screen: their first paint waits until it
    // goes (ShowHome).
    if (m_pHome && m_pHome->IsWindowVisible() && m_wndSplitter.GetSafeHwnd()) {
        m_wndSplitter.RedrawWindow(nullptr, ui::RDW_VALIDATE | ui::RDW_NOFRAME | ui::RDW_ALLCHILDREN);
        m_bPanesUnpainted = true;
    }
    UpdateWindow();
    if (online) {
        // An urgent notice shows once a day.
        CVXWString notice;
        CZENoticeService* notices = ZE_GetNoticeService();
        if (notices && notices->GetUrgentNotice(notice) && !IsToday(UrgentTime()))
            SendMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_DIALOG, ZE_FRAME_DIALOG_URGENT_NOTICE);
    } else {
        ZE_MessageBoxOKById(ZE_TEXT_OFFLINE, m_hWnd);
    }
    // The update window; an update that started ends the program (its quit
    // is posted), so nothing more starts.
    if (offered && ShowUpdateInfo(m_nUpdateAnswer))
        return;
    // A screen the window does not fit even made lower (fit flag 1; flag 2
    // says it was made lower and fits): the layout notice, until the person
    // asks not to see it again.
    const CZEScaleInfo* scale = ZE_GetScaleInfo();
    if (scale && (scale->m_nFitFlags & 0x1) && !ZE_IsLayoutNoticeDismissed()) {
        CZELayoutOverDlg notice;
        notice.DoModal();
    }
    FillFontListsWhenLoaded();

    // The command line's project path.
    const CVXWString path(m_commandLine.GetString() ? m_commandLine.GetString() : u"");
    CZEDocumentServices* documents = Documents();
    if (SetPendingProject(path.GetString())) {
        PostMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_OPEN_PENDING, 0);
        if (documents)
            documents->Settings().WriteDword(u"Backup", 1);
    } else {
        m_strPendingProject = u"";
        // Backups left by a run that did not end in order are offered in the
        // backup dialog; otherwise the auto-backup starts. "Backup" = 1 then.
        std::vector<CVXWString> offered;
        if (documents && documents->StartBackups(offered))
            OfferBackups(offered);
    }
    m_nFlags &= ~ZE_FRM_START_POSITION;
}

void CMainFrame::RunAIVoice(CVXWString* text)
{
    // The window owns the text from here on.
    CZEAIVoiceMainDlg dialog(text, this);
    dialog.DoModal();
}

ui::BOOL CMainFrame::ShowUpdateInfo(int kind)
{
    // An answer's low 16 bits are the update kind.
    kind = (kind ? kind : m_nUpdateAnswer) & 0xFFFF;
    CZEInfoUpdateDlg dialog(this);
    if (dialog.DoModal() != ui::kit::IDOK || !ConfirmEndEdit() || !AskSaveProject())
        return ui::FALSE;
    if (ZE_LauncherRunUpdate(kind)) {
        PostMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_QUIT, 0);
        return ui::TRUE;
    }
    // The check's failure text, else that the update did not start.
    CVXWString text;
    ZE_GetLauncherErrorText(text, m_nUpdateAnswer);
    if (text.IsEmpty())
        ZE_GetLauncherErrorText(text, 31);
    ZE_MessageBoxOK(text.GetString(), m_hWnd);
    return ui::FALSE;
}

void CMainFrame::QuitProgram(int ask)
{
    if (DeferCloseWhileBusy())
        return;
    CZEAppState* state = ZE_GetAppState();
    if (state)
        state->ChangeProcessFlags(ZE_PROCESS_CLOSING, 0);
    if (!ask || (ConfirmEndEdit() && AskSaveProject())) {
        SaveLayout();
        SendMessage(ui::WM_CLOSE, 0, 0);
        return;
    }
    if (state)
        state->ChangeProcessFlags(0, ZE_PROCESS_CLOSING);
}

void CMainFrame::MinimizeAroundExport(int minimize)
{
    if (minimize) {
        SendMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_SPLIT_START, 0); // freeze
        // The running export's dialog hides until the program comes back.
        if (m_pExportProgressDlg) {
            m_pExportProgressDlg->ShowWindow(ui::SW_HIDE);
            m_pExportProgressDlg->m_nMinimised |= 1;
        }
        m_nSavedMaximized = (m_nFrmOption & ZE_FRMOPT_MAXIMIZED) ? 1 : 0;
        SendMessage(ui::WM_SYSCOMMAND, ui::SC_MINIMIZE, 0);
        return;
    }
    if (m_pExportProgressDlg && (m_pExportProgressDlg->m_nMinimised & 1)) {
        m_pExportProgressDlg->m_nMinimised &= ~1;
        m_pExportProgressDlg->ShowWindow(ui::SW_SHOW);
    }
    SendMessage(ui::WM_SYSCOMMAND, m_nSavedMaximized ? ui::SC_MAXIMIZE : ui::SC_RESTORE, 0);
}

void CMainFrame::ShowHome(int show, int mode)
{
    if (g_pZEAppEnv)
        g_pZEAppEnv->m_nHomeScreen = show ? 1 : 0;
    ZE_SetViewMode(show ? 1 : 0);
    m_wndCaptionBar.ShowEditorButtons(!show);
    // The timeline's cursor bar, a pop-up, would stand over the home screen.
    if (m_pDock)
        m_pDock->ShowOverlays(show ? 1 : 0, 1);
    if (!m_pHome || !m_pHome->GetSafeHwnd())
        return;
    // Panes never painted under the home screen are painted before it goes,
    // their backgrounds too (the first show validated their erase away).
    if (!show && std::exchange(m_bPanesUnpainted, false) && m_wndSplitter.GetSafeHwnd())
        m_wndSplitter.RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_FRAME | ui::RDW_ALLCHILDREN |
                                                ui::RDW_UPDATENOW);
    if (show) {
        m_pHome->Prepare(mode);
        m_pHome->SetWindowPos(nullptr, 0, 0, 0, 0, ui::SWP_NOMOVE | ui::SWP_NOSIZE | ui::SWP_NOACTIVATE);
        m_pHome->ShowWindow(ui::SW_SHOW);
        return;
    }
    // The slides wait while the editor shows.
    if (CZEHomeMainDlg* panel = m_pHome->GetMainDlg())
        panel->StopSlides();
    m_pHome->ShowWindow(ui::SW_HIDE);
}

ui::BOOL CMainFrame::SetPendingProject(const VXWChar* path)
{
    // Without the pair of double quotes around it: the program, a hand-over
    // from an older start or a desktop entry may quote a path that holds a
    // space; quotes inside the name are part of it.
    const CVXWString candidate = Unquoted(path);
    if (!FileExists(candidate))
        return ui::FALSE;
    m_strPendingProject = candidate;
    return ui::TRUE;
}

void CMainFrame::BringToFront()
{
    if (ui::IsIconic(m_hWnd)) {
        ShowWindow(ui::SW_RESTORE);
        ui::SetForegroundWindow(m_hWnd);
    } else {
        ui::BringWindowToTop(m_hWnd);
        ui::SetActiveWindow(m_hWnd);
        ui::SetForegroundWindow(m_hWnd);
    }
    UpdateWindow();
}

ui::LRESULT CMainFrame::OnExtCommand(ui::WPARAM wParam, ui::LPARAM /*lParam*/)
{
    BringToFront();
    if (wParam == 1) {
        // The later start's project path.
        CVXWString value;
        if (ZE_TakeRequestedProject(value)) {
            if (SetPendingProject(value.GetString()))
                PostMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_OPEN_PENDING, 0);
        }
    }
    return 0;
}

ui::LRESULT CMainFrame::OnExtCommandForward(ui::WPARAM /*wParam*/, ui::LPARAM answer)
{
    BringToFront();
    if (answer)
        *reinterpret_cast<int*>(answer) = 0;
    return 0;
}

void CMainFrame::RunDialog(int id)
{
    switch (id) {
    case ZE_FRAME_DIALOG_OPTIONS: RunOptionDialog(); break;
    case ZE_FRAME_DIALOG_INFORMATION:
        // It needs a connection.
        if (ZE_IsInternetConnected()) {
            CZEInfoDlg dialog(this);
            dialog.DoModal();
        } else {
            ZE_MessageBoxOKById(7863, m_hWnd);
        }
        break;
    case ZE_FRAME_DIALOG_URGENT_NOTICE: {
        // The notice page's address of the notice request.
        CVXWString address;
        if (CZENoticeService* notices = ZE_GetNoticeService())
            notices->GetUrgentNotice(address);
        CZENoticeUrgencyDlg dialog(address, this);
        dialog.DoModal();
        break;
    }
    default: break;
    }
}
