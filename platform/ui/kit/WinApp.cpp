/*
 * Runs a program from start to end: Main stores the arguments, builds the QApplication, calls
 * InitInstance, then Run only if that succeeded, and ExitInstance in either case. A file-level
 * pointer holds the object constructed last, which Get hands out. InitInstance also installs the
 * pre-translate hook, so an override that skips the base version gets no hook.
 */
#include "WinApp.h"

#include <memory>

#include <QApplication>
#include <QString>

#include "ui/MessageLoop.h"
#include "ui/TerminationSignals.h"
#include "ui/Window.h"

namespace ui::kit {

namespace {
WinApp* g_app = nullptr;
}

WinApp::WinApp() { g_app = this; }

WinApp::~WinApp()
{
    // The hook's lambda holds this pointer, so it must be removed before the object goes.
    if (m_hookInstalled)
        SetPreTranslateHook(nullptr);
    if (g_app == this)
        g_app = nullptr;
}

WinApp* WinApp::Get() { return g_app; }

std::u16string JoinCommandLine(const std::vector<std::u16string>& args)
{
    std::u16string line;
    for (const std::u16string& arg : args) {
        if (!line.empty())
            line.push_back(u' ');
        // For example, the arguments a and b c become a "b c".
        const bool quote = arg.find(u' ') != std::u16string::npos;
        if (quote)
            line.push_back(u'"');
        line += arg;
        if (quote)
            line.push_back(u'"');
    }
    return line;
}

int WinApp::Main(int argc, char** argv)
{
    m_programPath = argc > 0 ? argv[0] : "";
    m_args.clear();
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        m_args.emplace_back(reinterpret_cast<const char16_t*>(arg.utf16()), size_t(arg.size()));
    }
    m_lpCmdLine = JoinCommandLine(m_args);
    PrepareTerminationSignals();
    PrepareQtEnvironment();
    QApplication app(argc, argv);
    WatchTerminationSignals([this](int signal) { OnTerminationSignal(signal); });
    // A refused start ends with 1 unless InitInstance says otherwise.
    m_exitCode = 1;
    if (InitInstance())
        m_exitCode = Run();
    // ExitInstance runs while app still exists, and its return value, not m_exitCode itself,
    // becomes Main's result.
    const int code = ExitInstance();
    StopWatchingTerminationSignals();
    detail::ShutdownQueue();
    return code;
}

BOOL WinApp::InitInstance()
{
    SetPreTranslateHook([this](MSG* msg) { return PreTranslateMessage(msg) != FALSE; });
    m_hookInstalled = true;
    return TRUE;
}

int WinApp::Run() { return RunMessageLoop(); }

int WinApp::ExitInstance() { return m_exitCode; }

void WinApp::OnTerminationSignal(int /*signal*/)
{
    // On this path the signal does not end the loop itself: the window gets WM_CLOSE and decides.
    if (m_pMainWnd && m_pMainWnd->GetSafeHwnd())
        m_pMainWnd->PostMessage(WM_CLOSE, 0, 0);
    else
        PostQuitMessage(0);
}

BOOL WinApp::PreTranslateMessage(MSG* msg) { return WalkPreTranslateTree(msg) ? TRUE : FALSE; }

void WinApp::OnMainWindowDestroyed(HWND hwnd)
{
    // Another window's handle does not match, so its destruction leaves the loop running.
    if (m_pMainWnd && m_pMainWnd->GetSafeHwnd() == hwnd)
        PostQuitMessage(0);
}

} // namespace ui::kit
