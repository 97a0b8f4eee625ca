/*
 * Drains the UI thread's queue, looking at each message before removing it so that an external
 * command, a close or a quit is recognised while still queued. Other messages are dispatched, so
 * window handlers can run inside this call.
 */
#include "ZEMessagePump.h"

#include "ui/ClassRegistry.h"
#include "ui/MessageLoop.h"
#include "ZEAppStateWords.h"
#include "ZEWnd.h"

namespace {

bool SameMessage(const ui::MSG& a, const ui::MSG& b)
{
    return a.hwnd == b.hwnd && a.message == b.message && a.wParam == b.wParam && a.lParam == b.lParam;
}

} // namespace

int ZE_PumpPendingMessages()
{
    static const ui::UINT extCommand = ui::RegisterWindowMessage(ZE_EXT_COMMAND_MESSAGE_NAME);
    ui::MSG msg;
    while (ui::PeekMessage(&msg, nullptr, 0, 0, ui::PM_NOREMOVE)) {
        if (msg.message == extCommand) {
            ui::MSG again;
            // A second look without yielding confirms that the same message is still first; if the
            // queue has changed, the loop starts again.
            if (!ui::PeekMessage(&again, nullptr, 0, 0, ui::PM_NOREMOVE | ui::PM_NOYIELD) || !SameMessage(msg, again))
                continue;
            int answer = 0;
            ui::SendMessage(ZE_GetMainWindow(), ui::ZE_EXT_COMMAND_FORWARD, msg.wParam,
                            reinterpret_cast<ui::LPARAM>(&answer));
            if (answer)
                return 1;
            // The filter admits only the external command, so other messages that arrived during
            // the SendMessage stay queued.
            ui::PeekMessage(&msg, nullptr, extCommand, extCommand, ui::PM_REMOVE | ui::PM_NOYIELD);
            return 0;
        }
        // A quit is left for the loop that ends the program, as a close is.
        if (msg.message == ui::WM_CLOSE || msg.message == ui::WM_QUIT)
            return 2;
        if (!ui::PeekMessage(&msg, nullptr, 0, 0, ui::PM_REMOVE | ui::PM_NOYIELD))
            break;
        ui::TranslateMessage(&msg);
        ui::DispatchMessage(&msg);
    }
    const CZEAppStateWords* words = ZE_GetAppStateWords();
    return words && (words->GetProcessFlags() & ZE_PROCESS_CLOSE_PENDING) ? 2 : 0;
}
