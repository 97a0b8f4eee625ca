// The main frame's project flows: the menu's sub-commands, new, open, save,
// save as, the recent list, the save question's save and the crash-recovery
// project, over the environment's document services.
#include <utility>

#include <QString>

#include "MainFrm.h"

#include "ZEBadFileDlg.h"
#include "ZENoticeUnitModifyDlg.h"
#include "ZEMediaDlg.h"
#include "VXInterface.h"
#include "ZEClipPlant.h"
#include "ZEEngineHost.h"
#include "VXLog.h"
#include "ZEAppEnv.h"
#include "ZEAppState.h"
#include "ZEDocumentServices.h"
#include "ZEFileDialogs.h"
#include "ZEFileUtil.h"
#include "ZEMediaCopy.h"
#include "ZEMessagePump.h"
#include "ZENoticeDlg.h"
#include "ZETutorialDlg.h"
#include "ZESaveCollectDlg.h"
#include "ZEHomeFrm.h"
#include "ZEHomeMainDlg.h"
#include "ZEConnection.h"
#include "ZESettingStore.h"
#include "ZEWebAddresses.h"
#include "ZEProjectFiles.h"
#include "ZEMessageBox.h"
#include "ZENewProjectDlg.h"
#include "ZEProjectContent.h"
#include "ZEPaths.h"
#include "ZEBackupDlg.h"
#include "ZEProjectFlows.h"
#include "ZEProjectNames.h"
#include "ZEQtText.h"
#include "ZEUIResources.h"
#include "ZEAutoBackup.h"
#include "ZETrackDockWnd.h"
#include "ZETrackWnd.h"
#include "ZEUndoRun.h"
#include "ZEUsageReports.h"
#include "ui/NonClient.h"

namespace {

constexpr int kOpenTitle = 6081, kSaveTitle = 6082, kSaveAsTitle = 6572, kDamagedPathText = 7381;
// A project file that could not be written (a folder without the right to
// write, a full disk): the person is told and chooses another place.
constexpr int kNotWrittenText = 7901;
// A recovered project opened as new: the question to save it, and what
// happens when it is not saved.
constexpr int kRecoveredText = 7669, kRecoveredSaveText = 7733, kRecoveryNotSavedText = 7734;

CVXWString ProjectFolder(CZEDocumentServices& documents)
{
    CVXWString folder;
    documents.Settings().GetValue(4, 1, folder);
    return folder;
}

} // namespace

CZEDocumentServices* CMainFrame::Documents() const { return ZE_GetDocumentServices(); }

void CMainFrame::AttachDocuments()
{
    CZEDocumentServices* documents = Documents();
    if (!documents)
        return;
    documents->AttachFrame(m_hWnd);
    CZEProjectFlows& flows = documents->Projects();
    const ui::HWND self = m_hWnd;
    flows.showMessage = [self](int textId) { ZE_MessageBoxOKById(textId, self); };
    flows.showMessageText = [self](const CVXWString& text) { ZE_MessageBoxOK(text.GetString(), self); };
    flows.showMissingMedia = [self](const std::vector<CVXWString>& missing) { ZE_ShowBadFiles(missing, 0, self); };
    flows.showUnrestoredItems = [self](const std::vector<CVXWString>& items) { ZE_ShowBadFiles(items, 2, self); };
    flows.showUnitsModified = [] {
        CZENoticeUnitModifyDlg notice;
        notice.DoModal();
    };
    flows.applyPaneRatios = [this](float ratioX, float ratioY) {
        if (ratioX > 0 && ratioX < 1)
            m_fWidthRatio = ratioX;
        if (ratioY > 0 && ratioY < 1)
            m_fHeightRatio = ratioY;
    };
    // A backup keeps the pane ratios the layout has when it is written.
    documents->Backup().viewSource = [this] { return SZE_PROJECT_VIEW{m_fWidthRatio, m_fHeightRatio}; };
    flows.holdPreview = [this](bool on) {
        CZEClipPlant* plant = m_pEngine ? m_pEngine->GetPlant() : nullptr;
        if (CVXInterface* engine = plant ? plant->GetEngine() : nullptr)
            engine->HoldPreviewConsumer(on ? 1 : 0);
    };
    flows.requestClose = [self] { ui::PostMessage(self, ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_QUIT, 1); };
    flows.reportState = [this] {
        if (CZETrackWnd* timeline = TimelineWindow()) {
            timeline->UpdateActiveTrackState(true);
            timeline->UpdateEditCommandState(true);
        }
        // The opened project plays from its first frame.
        if (m_pDock)
            m_pDock->ShowFromStart();
    };
    flows.markUndoSaved = [] { ZE_MarkUndoSaved(); };
    flows.clearUndo = [] { ZE_ClearUndo(); };
    flows.projectPathChanged = [this] {
        if (m_wndCaptionBar.GetSafeHwnd())
            m_wndCaptionBar.Invalidate();
    };
}

void CMainFrame::OnMenuCommand(int sub)
{
    if (BinEditCommand(sub) || DeferSaveWhileLoading(sub))
        return;
    switch (sub) {
    case ZE_MENU_CMD_NEW_PROJECT: NewProjectFlow(); break;
    case ZE_MENU_CMD_OPEN_PROJECT: OpenProjectFromDialog(); break;
    case ZE_MENU_CMD_PROJECT_SETTINGS: ProjectSettingsFlow(); break;
    case ZE_MENU_CMD_SAVE:
        if (ConfirmEndEdit())
            SaveCurrentProject();
        break;
    case ZE_MENU_CMD_SAVE_AS: SaveProjectAs(); break;
    case ZE_MENU_CMD_SAVE_WITH_MEDIA: SaveWithMediaFlow(); break;
    case ZE_MENU_CMD_UNDO: ZE_Undo(); break;
    case ZE_MENU_CMD_REDO: ZE_Redo(); break;
    case ZE_MENU_CMD_CUT: CutSelection(); break;
    case ZE_MENU_CMD_COPY: CopySelection(); break;
    case ZE_MENU_CMD_PASTE: PasteClipboard(); break;
    case ZE_MENU_CMD_DELETE: DeleteSelection(); break;
    case ZE_MENU_CMD_MULTI_SELECTION: RemoveSelection(); break;
    case ZE_MENU_CMD_REMOVE_CLIP_FILTERS: RemoveAllClipFilters(); break;
    case ZE_MENU_CMD_CLIP_LENGTH_SPEED:
        if (CZETrackWnd* window = TimelineWindow()) {
            CZEBackupBatch batch; // no backup of a half-applied edit
            window->EditClipLengthOrSpeed();
        }
        break;
    case ZE_MENU_CMD_EDIT_MEDIA_ATTRIBUTES:
    case ZE_MENU_CMD_EDIT_CLIP_FILTERS:
    case ZE_MENU_CMD_EDIT_UNIT_PROPERTIES:
        if (CZETrackWnd* window = TimelineWindow())
            window->EnterClipEditMode(sub == ZE_MENU_CMD_EDIT_MEDIA_ATTRIBUTES ? 0
                                      : sub == ZE_MENU_CMD_EDIT_CLIP_FILTERS  ? 1
                                                                             : 3);
        break;
    case ZE_MENU_CMD_OPEN_GIVEN_PROJECT: {
        const CVXWString path = m_wndCaptionBar.m_strPendingProject;
        m_wndCaptionBar.m_strPendingProject.Empty();
        if (!path.IsEmpty() && ConfirmEndEdit())
            OpenProjectAfterQuestion(path, true);
        break;
    }
    case ZE_MENU_CMD_OPEN_HOME_PROJECT: OpenHomeProject(); break;
    case ZE_MENU_CMD_EXPORT: ExportProject(); break;
    case ZE_MENU_CMD_SNAPSHOT:
    case ZE_MENU_CMD_PREVIEW_SNAPSHOT: SnapshotPreview(); break;
    case ZE_MENU_CMD_EXPORT_CLIP: ExportTimelineClip(); break;
    case ZE_MENU_CMD_PART_RANGE_ON:
    case ZE_MENU_CMD_PART_RANGE_OFF:
        // The active range's edge to the cursor, else a range from the
        // cursor: forward for the start, backward for the end.
        if (m_pDock) {
            const int forward = sub == ZE_MENU_CMD_PART_RANGE_ON ? 1 : 0;
            const CZEAppState* state = ZE_GetAppState();
            if (state && (state->GetWord(ZE_WORD_EDIT_CMD).GetValue() & 0x800))
                m_pDock->ChangePartRange(forward);
            else
                m_pDock->ActivatePartRange(forward);
        }
        break;
    case ZE_MENU_CMD_END_PART_RANGE:
        if (m_pDock)
            m_pDock->DeactivatePartRange();
        break;
    case ZE_MENU_CMD_GUIDE_PAGE:
    case ZE_MENU_CMD_TUTORIAL_VIDEO:
    case ZE_MENU_CMD_HELP_CENTRE:
    case ZE_MENU_CMD_SUPPORT_PAGE: {
        const EZE_WEB_PAGE page = sub == ZE_MENU_CMD_GUIDE_PAGE      ? EZE_WEB_PAGE::UserGuide
                                  : sub == ZE_MENU_CMD_TUTORIAL_VIDEO ? EZE_WEB_PAGE::TutorialVideo
                                  : sub == ZE_MENU_CMD_HELP_CENTRE    ? EZE_WEB_PAGE::HelpCentre
                                                                      : EZE_WEB_PAGE::Support;
        ZE_OpenUrlIfOnline(ZE_GetWebAddress(page, ZE_GetLanguageSetting()).GetString(), m_hWnd);
        break;
    }
    case ZE_MENU_CMD_TUTORIAL: ShowTutorial(0); break;
    case ZE_MENU_CMD_NOTICE: {
        CZENoticeDlg dialog(this, g_pZEAppEnv ? g_pZEAppEnv->m_nCountry : 5);
        dialog.DoModal();
        break;
    }
    case ZE_MENU_CMD_OPTIONS: PostMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_DIALOG, ZE_FRAME_DIALOG_OPTIONS); break;
    case ZE_MENU_CMD_IMPORT_MEDIA:
        if (CZEMediaDlg* bin = MediaBin())
            bin->ImportMedia(nullptr, true);
        break;
    case ZE_MENU_CMD_ADD_FILES:
        if (CZEMediaDlg* bin = MediaBin())
            bin->AddUnitFileFromDialog();
        break;
    case ZE_MENU_CMD_CLEAR_RECENT:
        if (CZEDocumentServices* documents = Documents()) {
            documents->Settings().SetValue(5, 4, std::vector<CVXWString>());
            documents->Settings().Save();
        }
        break;
    default:
        // The sub-commands of panes, dialogs and pages that have not landed
        // do nothing.
        break;
    }
}

void CMainFrame::NewProject(int keep, const VXWChar* path)
{
    if (CZEDocumentServices* documents = Documents())
        documents->Projects().NewProject(path, keep != 0);
    // The old project's usage counts go with it.
    if (CZEUBPMCollector* usage = ZE_GetUsageCollector())
        usage->ClearExecutives();
}

ui::BOOL CMainFrame::LoadProject(const VXWChar* path)
{
    CZEDocumentServices* documents = Documents();
    const bool loaded = documents && documents->Projects().LoadProject(path);
    RunSaveAfterLoad();
    return loaded ? ui::TRUE : ui::FALSE;
}

bool CMainFrame::DeferSaveWhileLoading(int sub)
{
    if (sub != ZE_MENU_CMD_SAVE && sub != ZE_MENU_CMD_SAVE_AS && sub != ZE_MENU_CMD_SAVE_WITH_MEDIA)
        return false;
    const CZEAppState* state = ZE_GetAppState();
    if (!state || !(state->GetProcessFlags() & ZE_PROCESS_LOADING))
        return false;
    VXI_LogOut(EVX_LOG_INFO, "CMainFrame: a save asked for while the project loads runs after the load");
    m_nSaveAfterLoad = sub;
    return true;
}

void CMainFrame::RunSaveAfterLoad()
{
    const int sub = std::exchange(m_nSaveAfterLoad, 0);
    if (sub && m_hWnd)
        PostMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_MENU, sub);
}

ui::BOOL CMainFrame::SaveProject(const VXWChar* path, std::vector<CVXWString>* mediaToCopy)
{
    CZEDocumentServices* documents = Documents();
    if (!documents)
        return ui::FALSE;
    const SZE_PROJECT_VIEW view{m_fWidthRatio, m_fHeightRatio};
    documents->Projects().view = view;
    documents->Backup().SetProjectView(view);
    if (documents->Projects().SaveProject(path, mediaToCopy))
        return ui::TRUE;
    // The project stays modified: nothing is lost, but the person must know.
    if (path && *path)
        ZE_MessageBoxOKById(kNotWrittenText, m_hWnd);
    return ui::FALSE;
}

ui::BOOL CMainFrame::SaveCurrentProject()
{
    CZEDocumentServices* documents = Documents();
    CZEAppState* state = ZE_GetAppState();
    if (!documents || !state)
        return ui::FALSE;
    const CVXWString current = documents->Projects().GetProjectPath();
    CVXWString path;
    const bool untitled = (state->GetDocumentWord() & ZE_DOC_UNTITLED) || !ZE_FileExists(current.GetString());
    if (untitled || ZE_IsOldPackageProject(current.GetString())) {
        if (untitled && ZE_ToQString(current).contains(u'*'))
            ZE_MessageBoxOKById(kDamagedPathText, m_hWnd);
        CVXWString folder = ProjectFolder(*documents);
        if (!untitled) // an older package is offered as "qvxp" in its own folder
            ZE_GetFolderOfPath(folder, current.GetString(), false);
        const CVXWString offered = ZE_GetOfferedSaveName(current.GetString());
        if (!ZE_BrowseSaveProject(ZE_GetResText(kSaveTitle).GetString(), m_hWnd, path, offered.GetString(), folder))
            return ui::FALSE;
    } else {
        path = current;
    }
    // A save that failed is no save: the save question must not let the
    // project go.
    if (!SaveProject(path.GetString()))
        return ui::FALSE;
    documents->Projects().AddRecentProject(path.GetString());
    return ui::TRUE;
}

bool CMainFrame::SaveProjectAs()
{
    CZEDocumentServices* documents = Documents();
    if (!documents || !ConfirmEndEdit())
        return false;
    const CVXWString offered = ZE_GetOfferedSaveName(documents->Projects().GetProjectPath().GetString());
    CVXWString folder = ProjectFolder(*documents);
    CVXWString path;
    if (!ZE_BrowseSaveProject(ZE_GetResText(kSaveAsTitle).GetString(), m_hWnd, path, offered.GetString(), folder) ||
        !SaveProject(path.GetString()))
        return false;
    documents->Projects().AddRecentProject(path.GetString());
    return true;
}

void CMainFrame::SaveWithMediaFlow()
{
    CZEDocumentServices* documents = Documents();
    if (!documents || !ConfirmEndEdit())
        return;
    CZESaveCollectDlg dialog;
    if (dialog.DoModal() != 1)
        return;
    CZEAppState* state = ZE_GetAppState();
    const CVXWString name(dialog.m_strName.c_str());
    const bool saved = documents->Projects().SaveWithMedia(
        dialog.m_strFolder.GetString(), name.GetString(),
        [state](const CVXWString& /*package*/, const std::vector<CVXWString>& media) {
            // Closing waits for the copy; the pump reports a close request.
            if (state)
                state->ChangeProcessFlags(ZE_PROCESS_BACKGROUND_WORK, 0);
            const int answer = ZE_CopyPackageMedia(media, [] { return ZE_PumpPendingMessages(); });
            if (state)
                state->ChangeProcessFlags(0, ZE_PROCESS_BACKGROUND_WORK);
            return answer;
        });
    if (saved)
        documents->Projects().AddRecentProject(dialog.GetProjectPath().GetString());
}

void CMainFrame::OpenProjectFromDialog()
{
    CZEDocumentServices* documents = Documents();
    if (!documents || !ConfirmEndEdit() || !AskSaveProject())
        return;
    CVXWString folder = ProjectFolder(*documents);
    CVXWString path;
    if (!ZE_BrowseOpenProject(ZE_GetResText(kOpenTitle).GetString(), m_hWnd, path, folder))
        return;
    ShowHome(0);
    if (LoadProject(path.GetString())) {
        documents->Projects().AddRecentProject(path.GetString());
        PostMessage(ui::WM_SIZE, 0, ui::MAKELPARAM(m_nLayoutCx, m_nLayoutCy));
    }
}

void CMainFrame::OpenProjectAfterQuestion(const CVXWString& path, bool /*saveRecentNow*/)
{
    CZEDocumentServices* documents = Documents();
    if (!documents || path.IsEmpty())
        return;
    // A file of another kind (a clip given on the command line or dropped
    // where a project is expected) is refused as the chooser refuses it,
    // before any question, and the window stays as it is.
    if (!ZE_IsProjectFile(path.GetString())) {
        ZE_MessageBoxOKById(ZE_TEXT_PROJECT_UNREADABLE, m_hWnd);
        return;
    }
    if (!AskSaveProject())
        return;
    ShowHome(0);
    UpdateWindow();
    // The recent list is written with the settings at once either way.
    if (LoadProject(path.GetString())) {
        documents->Projects().AddRecentProject(path.GetString());
        PostMessage(ui::WM_SIZE, 0, ui::MAKELPARAM(m_nLayoutCx, m_nLayoutCy));
    }
}

void CMainFrame::OpenHomeProject()
{
    CZEHomeMainDlg* panel = m_pHome ? m_pHome->GetMainDlg() : nullptr;
    if (!panel)
        return;
    const CVXWString path = panel->GetSelectedProject();
    if (!path.IsEmpty() && ConfirmEndEdit())
        OpenProjectAfterQuestion(path, true);
}

void CMainFrame::ShowTutorial(int firstRun)
{
    CZETutorialDlg tour(this, firstRun);
    tour.DoModal();
    // The keyboard back to the window: a window manager may leave the focus
    // nowhere when the overlay goes, and the next shortcut (Ctrl+I) is lost.
    ui::SetForegroundWindow(m_hWnd);
    SetFocus();
}

void CMainFrame::ShowTutorialOnce()
{
    if (m_bTutorialShown)
        return;
    m_bTutorialShown = true;
    ShowTutorial(1);
}

void CMainFrame::NewProjectFlow(bool showTutorial)
{
    CZEDocumentServices* documents = Documents();
    if (!documents || !ConfirmEndEdit() || !AskSaveProject())
        return;
    // The person names the project and chooses its size and rate; it is
    // saved at once so that it heads the recent list.
    CZENewProjectDlg dialog(this);
    if (dialog.DoModal() != 1)
        return;
    int32_t initLayout = 0;
    documents->Settings().GetValue(5, 6, initLayout);
    const CVXWString path = dialog.GetProjectPath();
    if (CZEProjectContent* content = ZE_GetProjectContent())
        content->ChangeProfile(dialog.m_nWidth, dialog.m_nHeight, ZE_ParseFrameRateText(dialog.m_strFrameRate));
    const bool fromHome = m_pHome && m_pHome->IsWindowVisible();
    if (initLayout)
        ResetLayout();
    if (fromHome) {
        ShowHome(0);
        UpdateWindow();
    }
    NewProject(0, path.GetString());
    if (SaveProject(path.GetString()))
        documents->Projects().AddRecentProject(path.GetString());
    PostMessage(ui::WM_SIZE, 0, ui::MAKELPARAM(m_nLayoutCx, m_nLayoutCy));
    // The tour pictures the window laid out for the new project.
    if (showTutorial && ZE_PumpPendingMessages() != 2)
        ShowTutorialOnce();
}

void CMainFrame::ProjectSettingsFlow()
{
    CZEProjectContent* content = ZE_GetProjectContent();
    if (!content)
        return;
    CZEProjectSetDlg dialog(this);
    if (dialog.DoModal() != 1)
        return;
    int width = -1, height = -1;
    double fps = 0;
    content->GetProfile(width, height, fps);
    // A new size refits the preview: the window is covered while it does.
    const bool resized = width != dialog.m_nWidth || height != dialog.m_nHeight;
    if (resized)
        ShowDimLayer(true, nullptr, false);
    content->ChangeProfile(dialog.m_nWidth, dialog.m_nHeight, ZE_ParseFrameRateText(dialog.m_strFrameRate));
    if (resized)
        ShowDimLayer(false, nullptr, false);
}

void CMainFrame::OpenRecoveryProject()
{
    CZEDocumentServices* documents = Documents();
    if (!documents || !AskSaveProject())
        return;
    // The backup chosen in the backup list, else the crash backup.
    CVXWString chosen = documents->Backup().m_chosenBackupPath;
    documents->Backup().m_chosenBackupPath.Empty();
    if (chosen.IsEmpty())
        chosen = documents->Backup().GetBackupPath();
    CVXWString checked;
    int asNew = 0;
    if (!ZE_CheckBackupProject(chosen.GetString(), checked, asNew)) {
        // Nothing to recover: the open project and the view stay.
        ZE_MessageBoxOKById(ZE_TEXT_PROJECT_UNREADABLE, m_hWnd);
        return;
    }
    m_strPendingProject = checked;
    if (asNew)
        m_nFlags |= ZE_FRM_RECOVERY;
    ShowHome(0);
    const bool loaded = asNew ? documents->Projects().OpenBackupProject(m_strPendingProject.GetString())
                              : LoadProject(m_strPendingProject.GetString()) != ui::FALSE;
    m_strPendingProject.Empty();
    // A recovered project opened as new asks for its own save right away.
    if (asNew)
        m_nSaveAfterLoad = 0;
    if (asNew && !SaveRecoveredProject(loaded)) {
        // The recovered work was not kept under a name: a new project on the
        // start view, so the backup is not mistaken for a saved project.
        ZE_MessageBoxOKById(kRecoveryNotSavedText, m_hWnd);
        NewProject(1, nullptr);
        ShowHome(1, 1);
    } else if (loaded) {
        PostMessage(ui::WM_SIZE, 0, ui::MAKELPARAM(m_nLayoutCx, m_nLayoutCy));
    }
    m_nFlags &= ~ZE_FRM_RECOVERY;
}

bool CMainFrame::SaveRecoveredProject(bool loaded)
{
    if (!loaded)
        return false;
    CZEMsgBox question(m_hWnd);
    question.AddText(kRecoveredText);
    question.AddText(kRecoveredSaveText);
    question.m_nButtonSet = 1;
    return question.Show() == ui::kit::IDOK && SaveProjectAs();
}

void CMainFrame::RefreshUntitledPath()
{
    CZEDocumentServices* documents = Documents();
    if (!documents)
        return;
    CVXWString name;
    documents->Settings().GetValue(5, 1, name);
    if (name.IsEmpty())
        name = ZE_GetResText(6808);
    CVXWString path = ProjectFolder(*documents);
    if (!path.IsEmpty() && path.GetAt(path.GetLength() - 1) != u'/')
        path += u"/";
    path += name;
    path += u".qvxp";
    if (path != documents->Projects().GetProjectPath())
        documents->Projects().SetProjectPath(path.GetString());
}

void CMainFrame::OfferBackups(const std::vector<CVXWString>& backups)
{
    for (const CVXWString& path : backups)
        VXI_LogOut(EVX_LOG_INFO, "CMainFrame: backup offered: %s", ZE_ToUtf8(path).c_str());
    // A chosen backup opens through ZE_FRAME_CMD_OPEN_RECOVERY, posted.
    CZEBackupDlg dialog(this);
    dialog.DoModal();
    // The home screen lists what the dialog left.
    if (m_pHome && m_pHome->GetHeader() && m_pHome->GetMainDlg()) {
        m_pHome->GetMainDlg()->RefreshRecentProjects();
        m_pHome->GetMainDlg()->SwitchState(m_pHome->GetMode());
        m_pHome->GetHeader()->UpdateBackupButton();
    }
}
