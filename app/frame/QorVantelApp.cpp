#include "QorVantelApp.h"

#include <clocale>

#include <QCoreApplication>

#include "AboutDlg.h"
#include "VXIEG.h"
#include "VXLog.h"
#include "ZEAppEnv.h"
#include "ZECrashCollector.h"
#include "ZEHotKeyMgr.h"
#include "ZEPaths.h"
#include "ZEPopupTracker.h"
#include "ZESplashLayerWnd.h"
#include "ZEVisualManager.h"
#include "ui/kit/VisualManager.h"

CQorVantelApp::CQorVantelApp() = default;

CQorVantelApp::~CQorVantelApp()
{
    m_pFrame.reset();
    if (ZE_GetCrashCollector() == m_pCrashCollector.get())
        ZE_SetCrashCollector(nullptr);
    m_pSplash.reset();
}

ui::BOOL CQorVantelApp::InitInstance()
{
    if (!WinApp::InitInstance())
        return ui::FALSE;
    // Numbers in files and properties use the C locale whatever the user's.
    std::setlocale(LC_NUMERIC, "C");
    ZE_CreateHotKeys();

    // One project opens at a start: the first path of a project type, else
    // the first path (which the open then refuses with its message).
    std::u16string project = m_paths.empty() ? std::u16string() : m_paths.front();
    for (const std::u16string& path : m_paths)
        if (ZE_IsProjectFile(path.c_str())) {
            project = path;
            break;
        }
    // Quoted whole, so that the frame takes the name as it is, quotes and all.
    const std::u16string quoted = project.empty() ? project : u"\"" + project + u"\"";
    m_pInstanceLock = std::make_unique<CZEFileLock>(ZE_INSTANCE_LOCK);
    if (!m_pInstanceLock->Try()) {
        m_pInstanceLock.reset();
        ZE_HandOverToRunningInstance(quoted);
        m_bHandedOver = true;
        m_exitCode = 0;
        return ui::FALSE;
    }

    if (m_bPreloadEngine)
        VXIEG_Preload();
    // Crashes from here on reach the collector, when one is beside the program.
    m_pCrashCollector = std::make_unique<CZECrashCollector>();
    ZE_SetCrashCollector(m_pCrashCollector.get());
    m_pFrame = std::make_unique<CMainFrame>(project.empty() ? 1 : 0);
    m_pMainWnd = m_pFrame.get();
    m_pFrame->m_commandLine = quoted.c_str();
    m_pFrame->m_bListenForHandOver = true;
    m_pFrame->m_bBackgroundWork = true;
    m_pFrame->m_hideSplash = [this] { ShowSplash(ui::FALSE); };
    m_pFrame->m_pushSplash = [this] {
        if (m_pSplash)
            m_pSplash->PushLatest();
    };
    m_pFrame->m_releaseInstance = [this] { m_pInstanceLock.reset(); };
    // The skin needs the scale factor the environment has just set.
    ZE_InstallVisualManager();
    ShowSplash(ui::TRUE);
    ZE_SetFontCatalogueLoading(true);
    ZE_SetAssetDatabaseLoading(true);
    if (!m_pFrame->InitFrame(m_engineLoader)) {
        m_pMainWnd = nullptr;
        m_pFrame.reset();
        m_exitCode = 1;
        return ui::FALSE;
    }
    return ui::TRUE;
}

int CQorVantelApp::ExitInstance()
{
    ShowSplash(ui::FALSE);
    m_pMainWnd = nullptr;
    m_pFrame.reset();
    m_pInstanceLock.reset();
    ZE_SetCrashCollector(nullptr);
    m_pCrashCollector.reset();
    ui::kit::VisualManager::SetInstance(nullptr);
    ZE_ReleaseHotKeys();
    return WinApp::ExitInstance();
}

ui::BOOL CQorVantelApp::PreTranslateMessage(ui::MSG* msg)
{
    // An open popup menu's keys, then the shortcut filter, then the
    // program's own pre-translation.
    return ZE_AppPreTranslateWithKeys(msg) ? ui::TRUE : ui::FALSE;
}

void CQorVantelApp::OnTerminationSignal(int signal)
{
    if (m_bEndingOnSignal) {
        VXI_LogOut(EVX_LOG_INFO, "CQorVantelApp: signal %d while the program ends", signal);
        return;
    }
    m_bEndingOnSignal = true;
    if (m_pFrame && m_pFrame->GetSafeHwnd())
        m_pFrame->EndOnSignal();
    else
        ui::PostQuitMessage(0);
}

void CQorVantelApp::OnAppAbout() { ZE_ShowAboutDialog(m_pMainWnd ? m_pMainWnd->GetSafeHwnd() : nullptr); }

void CQorVantelApp::ShowSplash(ui::BOOL show)
{
    if (!show) {
        if (m_pSplash)
            m_pSplash->Show(false);
        m_pSplash.reset();
        return;
    }
    if (m_pSplash)
        return;
    m_pSplash = std::make_unique<CZESplashLayerWnd>();
    if (!m_pSplash->Create()) {
        m_pSplash.reset();
        return;
    }
    m_pSplash->Show(true);
}
