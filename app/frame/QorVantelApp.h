// CQorVantelApp: the program's application object. It keeps the program to
// one running instance (a second start hands its command line to the first
// and ends), installs the skin and the program's pre-translation (pop-up
// tracker first, then the walk from the target window up), makes the main
// frame, shows the splash while the frame initialises, and releases
// everything after the frame is gone. One per process; UI thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "MainFrm.h"
#include "ZESingleInstance.h"
#include "ui/kit/WinApp.h"

class CZECrashCollector;
class CZESplashLayerWnd;

class CQorVantelApp : public ui::kit::WinApp {
public:
    CQorVantelApp();
    ~CQorVantelApp() override;

    ui::BOOL InitInstance() override;
    int ExitInstance() override;
    ui::BOOL PreTranslateMessage(ui::MSG* msg) override;
    // SIGTERM, SIGINT, SIGHUP: the frame ends without asking, its unsaved
    // project in the backup (CMainFrame::EndOnSignal); later signals while it
    // ends are only logged.
    void OnTerminationSignal(int signal) override;

    // The standard about command: the about dialog over the main window.
    void OnAppAbout();
    // Shows or removes the splash window.
    void ShowSplash(ui::BOOL show);

    // Loads the engine for the frame (tests replace it; null: the real one).
    ZEEngineLoader m_engineLoader;
    // Opens the engine's modules and GL display on a worker as soon as this
    // start keeps running (VXIEG_Preload); the engine's load waits for it.
    // Set by the program only: a start that never loads the engine would pay
    // for it and gain nothing.
    bool m_bPreloadEngine = false;
    // True when this start handed over to a running instance.
    bool m_bHandedOver = false;
    // The paths the command line names (absolute); the first project among
    // them is the one this start opens or hands to the running instance.
    std::vector<std::u16string> m_paths;

private:
    std::unique_ptr<CZEFileLock> m_pInstanceLock;
    // The crash collector beside the program, from start-up to shut-down.
    std::unique_ptr<CZECrashCollector> m_pCrashCollector;
    std::unique_ptr<CMainFrame> m_pFrame;
    std::unique_ptr<CZESplashLayerWnd> m_pSplash;
    bool m_bEndingOnSignal = false;
};
