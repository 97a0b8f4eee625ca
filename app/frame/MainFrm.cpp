// The main frame's creation, messages and shut-down.
#include "MainFrm.h"

#include "ZEBackWorkMgr.h"
#include "ZENotifyCodes.h"
#include "ZEPreviewPanel.h"

#include <algorithm>
#include <cstdlib>

#include <QWidget>

#include "AboutDlg.h"
#include "VXLog.h"
#include "ZEAppEnv.h"
#include "ZEAppState.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZECrashCollector.h"
#include "ZEDimDlg.h"
#include "ZEExportProgressDlg.h"
#include "ZEDocumentServices.h"
#include "ZEDropData.h"
#include "ZEEngineEvents.h"
#include "ZEEngineHost.h"
#include "ZEFrameProjectContent.h"
#include "ZEMessageBox.h"
#include "ZEMessagePump.h"
#include "ZEPanePlaceholder.h"
#include "ZEAutoBackup.h"
#include "ZEHomeFrm.h"
#include "ZEBackupDlg.h"
#include "ZEProjectFiles.h"
#include "ZEPaneShortcuts.h"
#include "ZEContentsPreSet.h"
#include "ZEMediaDlg.h"
#include "ZEMainContentsWnd.h"
#include "ZEMediaWnd.h"
#include "ZEPlayerCtrlPanel.h"
#include "ZEPlayerWnd.h"
#include "ZEPreviewWnd.h"
#include "VXInterface.h"
#include "ZEPopupToggles.h"
#include "ZEPower.h"
#include "ZEPaths.h"
#include "ZEQtText.h"
#include "ui/Window.h"
#include "ZEScale.h"
#include "ZESingleInstance.h"
#include "ZETrackDockWnd.h"
#include "ZETrackWnd.h"
#include "ZEThreadMainWindow.h"
#include "ZEUIResources.h"
#include "ZEUnitValueStep.h"
#include "ui/ClassRegistry.h"
#include "ui/Input.h"
#include "ui/NonClient.h"
#include "ui/Screen.h"

namespace {

constexpr char16_t kFrameClass[] = u"QORVANTEL";
constexpr char16_t kFrameTitle[] = u"Qor Vantel";
constexpr ui::UINT kFrameResource = 10;
constexpr uint32_t kFrameStyle = 0xCF8000; // overlapped window + the kit's add-to-title flag
constexpr ui::UINT kCaptionBarId = 10;

// The preview pane's window; it follows playback.
std::unique_ptr<CZEWnd> MakePreviewPane() { return std::make_unique<CZEPlayerWnd>(); }

ui::BOOL RegisterFrameClass()
{
    if (ui::FindWindowClass(kFrameClass))
        return ui::TRUE;
    ui::WNDCLASSW wc;
    wc.style = ui::CS_DBLCLKS | ui::CS_HREDRAW | ui::CS_VREDRAW;
    wc.lpfnWndProc = &ui::DefWindowProc;
    wc.hCursor = ui::IDC_ARROW;
    wc.lpszClassName = kFrameClass;
    return ui::RegisterClass(&wc) ? ui::TRUE : ui::FALSE;
}

} // namespace

ui::UINT ZE_GetExtCommandMessage()
{
    static const ui::UINT message = ui::RegisterWindowMessage(ZE_EXT_COMMAND_MESSAGE_NAME);
    return message;
}

CMainFrame::CMainFrame(int homeScreen) : m_nHomeScreen(homeScreen ? 1 : 0)
{
    ZE_EnsureAppEnv(m_nHomeScreen);
    // Pop-up editors line up with the side the panes are on.
    static_assert(ZE_LAYOUT_PANES_SWAPPED == ZE_FRMOPT_PREVIEW_LEFT);
    ZE_SetMainLayoutOptionSource([this] { return static_cast<int32_t>(m_nFrmOption); });
    if (CZEAppState* state = ZE_GetAppState())
        state->SetUntitled();
}

CZEMediaDlg* CMainFrame::MediaBin() const { return m_pContents ? m_pContents->GetBin() : nullptr; }

CZEClipMgr* CMainFrame::ClipManager() const { return m_pEngine ? m_pEngine->GetManager() : nullptr; }

CMainFrame::~CMainFrame()
{
    // The window goes while this object can still take its WM_DESTROY (which
    // releases everything); a frame whose window never existed releases here.
    if (m_hWnd)
        DestroyWindow();
    if (m_pEngine || g_pZEAppEnv)
        ReleaseAll();
}

ui::BOOL CMainFrame::InitFrame(const ZEEngineLoader& loader)
{
    // The asset databases open and load on their loader while the engine
    // starts; the library's pages, made with the window, wait for it.
    ZE_StartAppEnvLoaders();
    m_pEngine = loader ? loader() : CZEEngineHost::Load();
    if (!m_pEngine) {
        if (m_hideSplash)
            m_hideSplash();
        ZE_MessageBoxOKById(7227, nullptr);
        ZE_DestroyAppEnv();
        return ui::FALSE;
    }
    if (m_pushSplash)
        m_pushSplash();
    ZE_EnsureAppEnv(m_nHomeScreen);
    if (m_bBackgroundWork)
        m_pBackWork = std::make_unique<CZEBackWorkMgr>();
    // Pop-up editors line up with the side the panes are on.
    static_assert(ZE_LAYOUT_PANES_SWAPPED == ZE_FRMOPT_PREVIEW_LEFT);
    ZE_SetMainLayoutOptionSource([this] { return static_cast<int32_t>(m_nFrmOption); });
    ZE_SetUpAppEnv();
    if (m_pushSplash)
        m_pushSplash();
    ReadLayout();
    ApplyDefaultFonts();
    if (!LoadFrame(kFrameResource, kFrameStyle, nullptr)) {
        VXI_LogOut(EVX_LOG_ERROR, "CMainFrame: the main window could not be made");
        return ui::FALSE;
    }
    return ui::TRUE;
}

ui::BOOL CMainFrame::PreCreateWindow(ui::CREATESTRUCTW& cs)
{
    if (!FrameWnd::PreCreateWindow(cs) || !RegisterFrameClass())
        return ui::FALSE;
    cs.lpszClass = kFrameClass;
    cs.lpszName = kFrameTitle;
    cs.style = ui::WS_OVERLAPPEDWINDOW | (cs.style & 0x8000);
    cs.cx = m_nLayoutCx + 2 * ui::Screen::GetSystemMetrics(ui::SM_CXFIXEDFRAME);
    cs.cy = m_nLayoutCy + 2 * ui::Screen::GetSystemMetrics(ui::SM_CYFIXEDFRAME);
    cs.x = m_nPosX;
    cs.y = m_nPosY;
    return ui::TRUE;
}

ui::BOOL CMainFrame::OnCreateClient(ui::CREATESTRUCTW* /*cs*/)
{
    if (!m_wndCaptionBar.Create(this, kCaptionBarId, m_nHomeScreen))
        return ui::FALSE;
    SetTopBar(&m_wndCaptionBar, m_wndCaptionBar.GetBarHeight());

    const CZEScaleInfo* scale = ZE_GetScaleInfo();
    const int w = scale ? scale->m_nWindowWidth : ZE_ScaleInt(1280);
    const int h = scale ? scale->m_nWindowHeight : ZE_ScaleInt(895);
    if (!m_wndSplitter.CreateStatic(this, 2, 1, ui::WS_CHILD | ui::WS_VISIBLE, ui::kit::kFirstPaneId))
        return ui::FALSE;
    if (!m_wndInnerSplitter.CreateStatic(&m_wndSplitter, 1, 2, ui::WS_CHILD | ui::WS_VISIBLE, 0))
        return ui::FALSE;
    m_wndSplitter.SetPane(0, 0, m_wndInnerSplitter);
    // The contents pane: the library's tabs over its pages, media first.
    m_pMediaPane = std::make_unique<CZEMainContentsWnd>();
    if (!m_pMediaPane->CreatePane(&m_wndInnerSplitter))
        return ui::FALSE;
    m_pMediaPane->ShowWindow(ui::SW_SHOW);
    m_panes[1] = MakePreviewPane();
    if (!ZE_CreateZEWnd(m_panes[1].get(), ui::WS_CHILD | ui::WS_VISIBLE, nullptr, &m_wndInnerSplitter, 0))
        return ui::FALSE;
    m_pDockPane = std::make_unique<CZETrackDockWnd>();
    if (!m_pDockPane->CreateDock(&m_wndSplitter, 0))
        return ui::FALSE;
    // Contents left and preview right, unless the option puts the preview left.
    const bool previewLeft = (m_nFrmOption & ZE_FRMOPT_PREVIEW_LEFT) != 0;
    m_wndInnerSplitter.SetPane(0, previewLeft ? 1 : 0, *m_pMediaPane);
    m_wndInnerSplitter.SetPane(0, previewLeft ? 0 : 1, *m_panes[1]);
    m_wndInnerSplitter.SetColumnInfo(0, w / 2, 0);
    m_wndInnerSplitter.SetColumnInfo(1, w - w / 2, 0);
    m_wndInnerSplitter.SetRowInfo(0, h / 2, 0);
    m_wndSplitter.SetPane(1, 0, *m_pDockPane);
    m_wndSplitter.SetRowInfo(0, h / 2, 0);
    m_wndSplitter.SetRowInfo(1, h - h / 2, 0);
    m_wndSplitter.SetColumnInfo(0, w, 0);
    return ui::TRUE;
}

int CMainFrame::OnCreate(ui::CREATESTRUCTW* /*cs*/)
{
    ZE_SetThreadMainWindow(m_hWnd);
    // The collector learns the window it reports crashes of (its X id).
    if (CZECrashCollector* collector = ZE_GetCrashCollector(); collector && collector->IsActive())
        if (QWidget* widget = ui::GetWindowWidget(m_hWnd))
            collector->SetMainWindow(uint64_t(widget->winId()), 0);
    if (m_pEngine)
        m_pEngine->SetEventWindow(this);
    // The shortcut filter hands its operations to the frame while it lives.
    if (ZE_HotKeyFilter* keys = ZE_GetHotKeyFilter())
        keys->m_pHandler = this;
    m_pPaneShortcuts = std::make_unique<CZEPaneShortcuts>(m_hWnd);
    m_pShortcutPanes = m_pPaneShortcuts.get();

    m_pHome = std::make_unique<CZEHomeFrm>();
    ZE_SetViewMode(m_nHomeScreen ? 1 : 0); // the start view keeps most shortcuts off
    if (!m_pHome->Create(this, m_nHomeScreen != 0))
        return -1;
    // The header's backup button runs the backup dialog.
    CZEHomeHeader::SetBackupRunner([](ui::HWND owner) {
        CZEBackupDlg dialog(ui::Wnd::FromHandle(owner));
        dialog.DoModal();
    });

    m_pContents = m_pMediaPane.get();
    m_pContents->SetClipMgr(ClipManager());
    m_pPreview = static_cast<CZEPlayerWnd*>(m_panes[1].get());
    m_pDock = m_pDockPane.get();
    if (const CZEScaleInfo* scale = ZE_GetScaleInfo())
        m_pDock->SetMinPaneHeight(scale->m_nLowerPaneHeight);
    m_pPaneShortcuts->SetDock(m_pDock);
    // The clip manager moves the panes as the engine shows frames.
    if (CZEClipMgr* manager = ClipManager())
        manager->SetWindows(m_pDock, m_pContents, m_pPreview);
    // The bin shows the manager's media pool and starts its own preset edits
    // (its pictures come through the thumbnail service the timeline window
    // installed when the dock was made).
    if (CZEMediaDlg* bin = MediaBin(); bin && ClipManager()) {
        bin->SetClipMgr(ClipManager());
        bin->SetPreSet(std::make_unique<CZEContentsPreSet>(0, ClipManager(), -1));
    }
    // A unit's pane edit kept, undone or redone: its pictures in the bin and
    // on the timeline show its new values.
    ZE_SetUnitPicturesListener([this](CZEMediaData* media) {
        if (CZEMediaDlg* bin = MediaBin())
            bin->RedrawMedia(media);
        if (CZETrackWnd* timeline = TimelineWindow())
            timeline->RemakePicturesOf(media);
    });
    WirePlayer();
    // Project files read and write the panes' sections from here on.
    if (CZEClipMgr* manager = ClipManager())
        m_pProjectContent = std::make_unique<CZEFrameProjectContent>(manager, m_pDock, MediaBin());
    // The hardware encoders the export dialog offers are probed when it first
    // asks (CZEClipPlant::CheckHWCodec), not here: the probe runs ffmpeg once
    // per encoder, seconds the home screen would wait for.

    m_nFlags |= ZE_FRM_CREATED;
    for (ui::Wnd* pane : std::initializer_list<ui::Wnd*>{m_pPreview, m_pContents, m_pDock})
        pane->ShowWindow(ui::SW_HIDE);
    if (m_nFrmOption & ZE_FRMOPT_MAXIMIZED) {
        m_nFrmOption &= ~ZE_FRMOPT_MAXIMIZED;
        m_wndCaptionBar.PostMessage(ui::WM_COMMAND, ui::SC_MAXIMIZE, 0);
    }
    AttachDocuments();
    LoadFavourites();
    ui::kit::RegisterDragDrop(m_hWnd, this);
    // The system stays awake while the program runs.
    ZE_KeepSystemAwake(true);
    // The start-up project: new and untitled. Made before the preview takes
    // the engine's output, so that remaking the default tracks does not stop
    // and restart the preview's consumer (each restart renders a frame) once
    // per track; the preview then starts once on the finished timeline.
    NewProject(1, nullptr);
    ConnectPreview();
    PostMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_FIRST_SHOW, 0);
    SetWindowPos(nullptr, m_nPosX, m_nPosY, 0, 0, ui::SWP_NOSIZE | ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);

    if (m_bListenForHandOver) {
        const ui::HWND self = m_hWnd;
        m_pInstanceListener = std::make_unique<CZEInstanceListener>([self](uint32_t wParam) {
            ui::PostMessage(self, ZE_GetExtCommandMessage(), wParam, 0);
        });
        m_pInstanceListener->Listen();
    }
    return 0;
}

void CMainFrame::OnSize(ui::WPARAM kind, int cx, int cy)
{
    if (cx <= 0 || cy <= 0 || kind == ui::SIZE_MINIMIZED)
        return;
    m_pPopupMsg.reset(); // the balloon no longer points where it did
    if (m_nFlags & ZE_FRM_IN_SIZEMOVE) {
        if (!(m_nFlags & ZE_FRM_LAYOUT_BUSY))
            m_nFlags |= ZE_FRM_LAYOUT_BUSY;
        m_wndCaptionBar.ShowMaximized(false);
    }
    LayoutPanes(cx, cy);
    UpdateMaximizeState(ui::IsZoomed(m_hWnd));
}

void CMainFrame::OnMove()
{
    m_pPopupMsg.reset();
    // The edited object's handles are a pop-up over the preview: they follow.
    if (m_pPreview && m_pPreview->GetPreviewPanel())
        m_pPreview->GetPreviewPanel()->PlaceFrameWindow();
    // So is the timeline's cursor bar.
    if (m_pDock && m_pDock->GetSafeHwnd()) {
        ui::RECT dock;
        m_pDock->GetWindowRect(&dock);
        m_pDock->FollowFrameMove(dock.left, dock.top);
    }
    // A maximised or minimised window's place is not the one to come back to.
    if ((m_nFlags & ZE_FRM_START_POSITION) || ui::IsZoomed(m_hWnd) || ui::IsIconic(m_hWnd))
        return;
    ui::RECT window;
    GetWindowRect(&window);
    m_nPosX = window.left;
    m_nPosY = window.top;
    m_nFlags &= ~ZE_FRM_PANES_SHOWN;
}

void CMainFrame::OnClose()
{
    CZEAppState* state = ZE_GetAppState();
    if (DeferCloseWhileBusy())
        return;
    const bool confirmed = state && (state->GetProcessFlags() & ZE_PROCESS_CLOSING);
    if (!confirmed) {
        if (!ConfirmEndEdit() || !AskSaveProject())
            return; // cancelled
        SaveLayout();
    }
    DestroyWindow();
}

void CMainFrame::OnDestroy()
{
    if (ZE_HotKeyFilter* keys = ZE_GetHotKeyFilter(); keys && keys->m_pHandler == this)
        keys->m_pHandler = nullptr;
    ReleaseAll();
    if (m_nFlags & ZE_FRM_RESTART) {
        m_nFlags &= ~ZE_FRM_RESTART;
        ZE_RestartProgram();
    }
}

void CMainFrame::ReleaseAll()
{
    ZE_SetMainLayoutOptionSource(nullptr);
    ZE_SetUnitPicturesListener(nullptr);
    ZE_KeepSystemAwake(false); // the system may sleep again
    if (m_releaseInstance) {
        m_releaseInstance();
        m_releaseInstance = nullptr;
    }
    m_pInstanceListener.reset();
    // The auto-backup stops and leaves no backup behind, and the settings
    // are written; background works and the usage collector stop here once
    // they exist; the panes go before the environment and the engine.
    SaveFavourites();
    if (CZEDocumentServices* documents = Documents()) {
        documents->Shutdown();
        documents->Backup().viewSource = nullptr; // it reads this frame
    }
    if (m_hWnd)
        ui::kit::RevokeDragDrop(m_hWnd);
    m_pDropData.reset();
    // The loading layer (its kept request and work too), then its cover and
    // the message balloon.
    SetPendingLoading(nullptr);
    m_pLoadingLayer.reset();
    m_pDimDlg.reset();
    m_pPopupMsg.reset();
    // Nothing presents into the preview window once it is gone, and the
    // preview's render threads stop before the panes take the timeline's
    // clips, filters and trans-filters with them.
    UnwirePlayer();
    if (CVXInterface* engine = m_pEngine && m_pEngine->GetPlant() ? m_pEngine->GetPlant()->GetEngine() : nullptr)
        engine->StopPreview();
    m_pProjectContent.reset();
    if (CZEClipMgr* manager = ClipManager())
        manager->SetWindows(nullptr, nullptr, nullptr);
    for (auto& pane : m_panes)
        pane.reset();
    // The dock's closing range still tells the frame (section commands):
    // the panes just freed must not be reached through these.
    m_pPreview = nullptr;
    m_pContents = nullptr;
    m_pMediaPane.reset();
    if (m_pPaneShortcuts)
        m_pPaneShortcuts->SetDock(nullptr);
    m_pDockPane.reset();
    m_pDock = nullptr;
    CZEHomeHeader::SetBackupRunner(nullptr);
    m_pHome.reset();
    m_pBackWork.reset(); // its thread asks the clip manager's engine
    if (m_pEngine)
        m_pEngine->ReleaseManager(); // before the environment, which it may read
    if (m_hideSplash)
        m_hideSplash();
    m_wndCaptionBar.DetachStateListener();
    ZE_DestroyAppEnv();
    m_pEngine.reset(); // the plant, which unloads the engine: last
    if (ZE_GetThreadMainWindow() == m_hWnd && m_hWnd)
        ZE_SetThreadMainWindow(nullptr);
}

void CMainFrame::WirePlayer()
{
    CZEClipPlant* plant = m_pEngine ? m_pEngine->GetPlant() : nullptr;
    if (!m_pPreview)
        return;
    m_pPreview->SetClipManager(ClipManager());
    m_pPreview->SetPlant(plant);
    if (m_pPaneShortcuts)
        m_pPaneShortcuts->SetPlayer(m_pPreview->GetCtrlPanel());
}

void CMainFrame::ConnectPreview()
{
    CZEClipPlant* plant = m_pEngine ? m_pEngine->GetPlant() : nullptr;
    CVXInterface* engine = plant ? plant->GetEngine() : nullptr;
    if (CZEPreviewWnd* window = m_pPreview ? m_pPreview->GetPreviewWnd() : nullptr; engine && window)
        engine->SetPreviewWindow(static_cast<IVXHostTarget*>(window), 0, 0);
}

void CMainFrame::UnwirePlayer()
{
    CZEClipPlant* plant = m_pEngine ? m_pEngine->GetPlant() : nullptr;
    if (plant && plant->GetPlayState() == ZE_PLAY_PLAYING)
        plant->Pause();
    if (CVXInterface* engine = plant ? plant->GetEngine() : nullptr)
        engine->SetPreviewWindow(nullptr, 0, 0);
    if (m_pPaneShortcuts)
        m_pPaneShortcuts->SetPlayer(nullptr);
    if (m_pPreview) {
        m_pPreview->SetPlant(nullptr);
        m_pPreview->SetClipManager(nullptr);
    }
}

ui::RECT CMainFrame::FrameInsets() const
{
    // The sizing frame the window keeps without its caption; none while
    // maximised (the work area holds the client area then).
    if (ui::IsZoomed(m_hWnd))
        return ui::RECT{};
    const int x = ui::Screen::GetSystemMetrics(ui::SM_CXFIXEDFRAME);
    const int y = ui::Screen::GetSystemMetrics(ui::SM_CYFIXEDFRAME);
    return ui::RECT{x, y, x, y};
}

int CMainFrame::HitTestFrame(ui::POINT screen) const
{
    ui::RECT window;
    GetWindowRect(&window);
    if (!window.Contains(screen))
        return ui::HTNOWHERE;
    const ui::RECT inset = FrameInsets();
    const bool left = screen.x < window.left + inset.left, right = screen.x >= window.right - inset.right;
    const bool top = screen.y < window.top + inset.top, bottom = screen.y >= window.bottom - inset.bottom;
    if (!left && !right && !top && !bottom)
        return ui::HTCLIENT;
    // Corners reach 16 pixels along each edge.
    const int reach = ZE_ScaleInt(16);
    const bool nearLeft = screen.x < window.left + reach, nearRight = screen.x >= window.right - reach;
    const bool nearTop = screen.y < window.top + reach, nearBottom = screen.y >= window.bottom - reach;
    if (top)
        return nearLeft ? ui::HTTOPLEFT : nearRight ? ui::HTTOPRIGHT : ui::HTTOP;
    if (bottom)
        return nearLeft ? ui::HTBOTTOMLEFT : nearRight ? ui::HTBOTTOMRIGHT : ui::HTBOTTOM;
    if (left)
        return nearTop ? ui::HTTOPLEFT : nearBottom ? ui::HTBOTTOMLEFT : ui::HTLEFT;
    return nearTop ? ui::HTTOPRIGHT : nearBottom ? ui::HTBOTTOMRIGHT : ui::HTRIGHT;
}

void CMainFrame::PaintFrame()
{
    const ui::RECT inset = FrameInsets();
    if (inset.left <= 0 && inset.top <= 0)
        return;
    gdi::Dc* dc = ui::GetWindowDC(m_hWnd);
    if (!dc)
        return;
    ui::RECT window;
    GetWindowRect(&window);
    const int w = window.Width(), h = window.Height();
    const gdi::COLORREF edge = 0x111111, line = 0x333333;
    dc->FillSolidRect(ui::RECT{0, 0, w, inset.top}, edge);
    dc->FillSolidRect(ui::RECT{0, h - inset.bottom, w, h}, ZE_FRAME_BACK);
    dc->FillSolidRect(ui::RECT{0, 0, inset.left, h}, edge);
    dc->FillSolidRect(ui::RECT{w - inset.right, 0, w, h}, edge);
    // A hairline outline keeps the window apart from a dark desktop.
    dc->FillSolidRect(ui::RECT{0, 0, w, 1}, line);
    dc->FillSolidRect(ui::RECT{0, h - 1, w, h}, line);
    dc->FillSolidRect(ui::RECT{0, 0, 1, h}, line);
    dc->FillSolidRect(ui::RECT{w - 1, 0, w, h}, line);
    ui::ReleaseDC(m_hWnd, dc);
}

ui::BOOL CMainFrame::EraseBackground(gdi::Dc* dc)
{
    if (!dc)
        return ui::TRUE;
    if ((m_nFlags & (ZE_FRM_PANES_SHOWN | ZE_FRM_LAYOUT_BUSY)) != ZE_FRM_PANES_SHOWN) {
        ui::RECT client;
        GetClientRect(&client);
        dc->FillSolidRect(client, ZE_FRAME_BACK);
    }
    return ui::TRUE;
}

bool CMainFrame::DeferCloseWhileBusy()
{
    // A load, a save or an import pumping messages below this call still
    // uses the panes: it stops at its next step and asks for the close again.
    CZEAppState* state = ZE_GetAppState();
    if (!state || !state->IsBusy())
        return false;
    state->ChangeProcessFlags(ZE_PROCESS_CLOSE_PENDING_FLAG, 0);
    return true;
}

ui::LRESULT CMainFrame::OnSysCommand(ui::WPARAM id, ui::LPARAM lParam)
{
    const ui::WPARAM command = id & 0xFFF0;
    if (command == ui::SC_CLOSE && DeferCloseWhileBusy())
        return 0;
    if (command != ui::SC_MAXIMIZE && command != ui::SC_RESTORE)
        return FrameWnd::WindowProc(ui::WM_SYSCOMMAND, id, lParam);
    if (command == ui::SC_MAXIMIZE)
        m_nFrmOption |= ZE_FRMOPT_MAXIMIZED;
    else
        m_nFrmOption &= ~ZE_FRMOPT_MAXIMIZED;
    if (!g_pZEAppEnv || g_pZEAppEnv->m_nHomeScreen)
        return FrameWnd::WindowProc(ui::WM_SYSCOMMAND, id, lParam);
    // One layout for the new size, not one per step of the change.
    const bool held = (m_nFlags & ZE_FRM_LAYOUT_BUSY) != 0;
    m_nFlags |= ZE_FRM_LAYOUT_BUSY;
    const ui::LRESULT result = FrameWnd::WindowProc(ui::WM_SYSCOMMAND, id, lParam);
    if (!held)
        m_nFlags &= ~ZE_FRM_LAYOUT_BUSY;
    return result;
}

// The question before a flow that needs no edit open.
constexpr int ZE_TEXT_END_OPEN_EDIT = 6939;

ui::BOOL CMainFrame::ConfirmEndEdit()
{
    CZEClipMgr* manager = ClipManager();
    CZEAppState* state = ZE_GetAppState();
    if (!manager || !state || !(state->GetDocumentWord() & ZE_DOC_EDIT_OPEN))
        return ui::TRUE;
    if (!ZE_AskYesNoById(ZE_TEXT_END_OPEN_EDIT, m_hWnd))
        return ui::FALSE;
    EndOpenEdit();
    return ui::TRUE;
}

void CMainFrame::EndOpenEdit()
{
    CZEClipMgr* manager = ClipManager();
    CZEAppState* state = ZE_GetAppState();
    if (!manager || !state || !(state->GetDocumentWord() & ZE_DOC_EDIT_OPEN))
        return;
    // What the edit made stays: the preset edit ends first (a new bin unit
    // becomes its undo step), then the clip edit; every window that joined
    // them is told.
    if (CZEPreSetAnchor* preset = manager->GetPresetAnchor()) {
        preset->EndEdit(nullptr, 0);
        manager->SetPresetAnchor(nullptr);
    }
    manager->GetEditAnchor()->EndEdit(nullptr, 0);
}

ui::BOOL CMainFrame::AskSaveProject()
{
    CZEAppState* state = ZE_GetAppState();
    if (!state || !(state->GetDocumentWord() & ZE_DOC_MODIFIED))
        return ui::TRUE;
    static const int buttons[3] = {6, 7, 2};
    CVXWString name;
    if (CZEDocumentServices* documents = Documents())
        ZE_GetFileNameFromPath(name, documents->Projects().GetProjectPath().GetString(), true);
    const CVXWString text =
        ZE_FromQString(ZE_ToQString(ZE_GetResText(6548)).replace(QStringLiteral("%s"), ZE_ToQString(name)));
    const int answer = ZE_MessageBox(text.GetString(), buttons, 3, m_hWnd, nullptr);
    if (answer == 2) {
        state->ChangeProcessFlags(0, ZE_PROCESS_CLOSE_PENDING_FLAG | ZE_PROCESS_CLOSING);
        return ui::FALSE;
    }
    if (answer == 6)
        return SaveCurrentProject();
    return ui::TRUE;
}

ui::LRESULT CMainFrame::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_NCCREATE: {
        const ui::LRESULT result = FrameWnd::WindowProc(message, wParam, lParam);
        // The caption bar draws the caption.
        ModifyStyle(ui::WS_CAPTION, ui::WS_MINIMIZEBOX);
        return result;
    }
    case ui::WM_NCCALCSIZE: {
        // Without its caption the window keeps a frame for sizing, so the
        // client size is the window size less the fixed frames, as the
        // layout reads and writes it.
        if (auto* rect = reinterpret_cast<ui::RECT*>(lParam)) {
            const ui::RECT inset = FrameInsets();
            rect->left += inset.left;
            rect->top += inset.top;
            rect->right = std::max(rect->left, rect->right - inset.right);
            rect->bottom = std::max(rect->top, rect->bottom - inset.bottom);
        }
        return 0;
    }
    case ui::WM_NCHITTEST:
        return HitTestFrame(ui::POINT{ui::GET_X_LPARAM(lParam), ui::GET_Y_LPARAM(lParam)});
    case ui::WM_NCPAINT:
        PaintFrame();
        return 0;
    case ui::WM_CREATE:
        if (FrameWnd::WindowProc(message, wParam, lParam) == -1)
            return -1;
        return OnCreate(reinterpret_cast<ui::CREATESTRUCTW*>(lParam));
    case ui::WM_SIZE: {
        // The splitters learn their new rows and columns before the frame
        // moves them, so each pane is sized once per step, not first to a
        // stale share and then to its own.
        if (wParam != ui::SIZE_MINIMIZED && ui::GET_X_LPARAM(lParam) > 0 && ui::GET_Y_LPARAM(lParam) > 0) {
            SZEPaneLayout out;
            SetPaneSizes(ui::GET_X_LPARAM(lParam), ui::GET_Y_LPARAM(lParam), out);
        }
        const ui::LRESULT result = FrameWnd::WindowProc(message, wParam, lParam);
        OnSize(wParam, ui::GET_X_LPARAM(lParam), ui::GET_Y_LPARAM(lParam));
        return result;
    }
    case ui::WM_MOVE: {
        const ui::LRESULT result = FrameWnd::WindowProc(message, wParam, lParam);
        OnMove();
        return result;
    }
    case ui::WM_GETMINMAXINFO: {
        auto* info = reinterpret_cast<ui::MINMAXINFO*>(lParam);
        const CZEScaleInfo* scale = ZE_GetScaleInfo();
        if (info && scale) {
            info->ptMinTrackSize.x = scale->m_nWindowWidth + 2 * ui::Screen::GetSystemMetrics(ui::SM_CXFIXEDFRAME);
            info->ptMinTrackSize.y = scale->m_nWindowHeight + 2 * ui::Screen::GetSystemMetrics(ui::SM_CYFIXEDFRAME);
            // The default size is limited by the whole monitor; a task bar
            // leaves less, and the window must still fit beside it.
            ui::RECT window;
            GetWindowRect(&window);
            ui::Monitor monitor;
            if (ui::Screen::MonitorFromPoint(ui::POINT{(window.left + window.right) / 2,
                                                       (window.top + window.bottom) / 2},
                                             monitor) &&
                monitor.work.Width() > 0 && monitor.work.Height() > 0) {
                info->ptMinTrackSize.x = std::min<int>(info->ptMinTrackSize.x, monitor.work.Width());
                info->ptMinTrackSize.y = std::min<int>(info->ptMinTrackSize.y, monitor.work.Height());
            }
        }
        return 0;
    }
    case ui::WM_ENTERSIZEMOVE:
        if (g_pZEAppEnv && !g_pZEAppEnv->m_nHomeScreen)
            m_nFlags |= ZE_FRM_IN_SIZEMOVE;
        return FrameWnd::WindowProc(message, wParam, lParam);
    case ui::WM_EXITSIZEMOVE:
        if ((m_nFlags & ZE_FRM_IN_SIZEMOVE) && g_pZEAppEnv && !g_pZEAppEnv->m_nHomeScreen)
            m_nFlags &= ~(ZE_FRM_IN_SIZEMOVE | ZE_FRM_LAYOUT_BUSY);
        return FrameWnd::WindowProc(message, wParam, lParam);
    case ui::WM_NCLBUTTONDOWN:
        if (wParam >= 8 && wParam <= 17)
            OnFrameCommand(ZE_FRAME_CMD_PLAY_STATE, ZE_PLAY_PAUSED); // pause playback before the window changes
        return FrameWnd::WindowProc(message, wParam, lParam);
    case ui::WM_SYSCOMMAND:
        return OnSysCommand(wParam, lParam);
    case ui::WM_ERASEBKGND:
        return EraseBackground(reinterpret_cast<gdi::Dc*>(wParam));
    case ui::WM_CLOSE:
        OnClose();
        return 0;
    case ui::WM_DESTROY:
        OnDestroy();
        return FrameWnd::WindowProc(message, wParam, lParam);
    case ui::ZE_FRAME_COMMAND:
        return OnFrameCommand(wParam, lParam);
    case ui::WM_COMMAND:
        if (ui::LOWORD(wParam) == ZE_ID_APP_ABOUT) {
            ZE_ShowAboutDialog(m_hWnd);
            return 0;
        }
        return FrameWnd::WindowProc(message, wParam, lParam);
    case ui::ZE_EXT_COMMAND_FORWARD:
        return OnExtCommandForward(wParam, lParam);
    case ui::ZE_ENGINE_EVENT:
        // The clip plant posts the engine's events here; the clip manager
        // moves the player and cursors and refreshes the preview. Export
        // progress belongs to the export dialog. A seek request is ignored
        // while the plant suppresses seeks: the panes would move to a frame
        // the engine never shows.
        if (wParam == ZE_ENGINE_EVT_EXPORT_PROGRESS) {
            if (m_pExportProgressDlg)
                m_pExportProgressDlg->OnExportProgress();
            return 1;
        }
        if (CZEClipMgr* manager = ClipManager()) {
            if (wParam == ZE_ENGINE_EVT_SEEK && manager->GetPlant()->HasFlags(ZE_PLANT_SEEK_LOCK))
                return 1;
            manager->OnEngineEvent(static_cast<int>(wParam), static_cast<intptr_t>(lParam));
        }
        return 1;
    case ui::ZE_CTRL_NOTIFY2:
        return OnCtrlNotify2(wParam, lParam);
    case ui::ZE_CTRL_NOTIFY:
        // Code 26 carries a malloc'd record the frame frees.
        if (wParam == ZE_NOTIFY_VALUE_CHANGED && lParam)
            std::free(reinterpret_cast<void*>(lParam));
        return 1;
    default:
        if (message == ZE_GetExtCommandMessage())
            return OnExtCommand(wParam, lParam);
        return FrameWnd::WindowProc(message, wParam, lParam);
    }
}
