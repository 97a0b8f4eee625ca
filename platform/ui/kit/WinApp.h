// WinApp: the application object of the kit. One per process; it owns the
// start (InitInstance), the message loop (Run) and the end (ExitInstance) of
// the program, takes the termination signals into the loop
// (OnTerminationSignal), and is the window layer's pre-translate hook: every queued and
// input message passes its PreTranslateMessage before it is dispatched. The
// main window object (m_pMainWnd) belongs to the subclass; when the main
// window is destroyed the loop ends with exit code 0 (or the code
// PostQuitMessage gave). UI thread only.
#pragma once

#include <string>
#include <vector>

#include "ui/Messages.h"
#include "ui/UiTypes.h"
#include "ui/Wnd.h"

namespace ui::kit {

class WinApp {
public:
    WinApp();
    WinApp(const WinApp&) = delete;
    WinApp& operator=(const WinApp&) = delete;
    virtual ~WinApp();

    // The application object alive now (null when none).
    static WinApp* Get();

    // Takes the arguments (argv[0] is the program), makes the Qt application,
    // runs InitInstance, Run when it answered TRUE, and ExitInstance; answers
    // ExitInstance's exit code (m_exitCode: the loop's, or 1 after a refused
    // start unless InitInstance set another).
    int Main(int argc, char** argv);

    // Installs the pre-translate hook. FALSE ends the program at once.
    virtual BOOL InitInstance();
    // The message loop; answers WM_QUIT's exit code.
    virtual int Run();
    // After the loop (or a refused InitInstance); answers the exit code.
    virtual int ExitInstance();
    // The default walks from the target window up (Wnd::PreTranslateMessage).
    virtual BOOL PreTranslateMessage(MSG* msg);
    // SIGTERM, SIGINT or SIGHUP arrived (from the message loop, which may be
    // a nested one). The default posts WM_CLOSE to the main window, or quits
    // when there is none.
    virtual void OnTerminationSignal(int signal);

    // The main window; the loop ends when it is destroyed.
    Wnd* m_pMainWnd = nullptr;
    // The arguments after the program, and the same as one command-line tail
    // (arguments that hold a space are quoted).
    std::vector<std::u16string> m_args;
    std::u16string m_lpCmdLine;
    std::string m_programPath;
    int m_exitCode = 0;

    // The main window's destruction (FrameWnd calls it from WM_NCDESTROY).
    void OnMainWindowDestroyed(HWND hwnd);

private:
    bool m_hookInstalled = false;
};

// Joins arguments into a command-line tail: a space between them, double
// quotes around those holding a space.
std::u16string JoinCommandLine(const std::vector<std::u16string>& args);

} // namespace ui::kit
