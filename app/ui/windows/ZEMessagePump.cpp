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
    // Only what waits now runs now: a window that posts itself the next
    // message while it handles one (the loading layer's animation, when a
    // busy machine makes a frame slower than its interval) would otherwise
    // keep the operation in here for good. Paints and due timers are made by
    // the queue, not posted: a bound of their own.
    constexpr int kMadeMessages = 64;
    size_t posted = ui::detail::QueuedCount();
    int made = 0;
    ui::MSG msg;
    while (ui::PeekMessage(&msg, nullptr, 0, 0, ui::PM_NOREMOVE)) {
        if (msg.message == extCommand) {
            ui::MSG again;
            if (!ui::PeekMessage(&again, nullptr, 0, 0, ui::PM_NOREMOVE | ui::PM_NOYIELD) || !SameMessage(msg, again))
                continue;
            int answer = 0;
            ui::SendMessage(ZE_GetMainWindow(), ui::ZE_EXT_COMMAND_FORWARD, msg.wParam,
                            reinterpret_cast<ui::LPARAM>(&answer));
            if (answer)
                return 1;
            ui::PeekMessage(&msg, nullptr, extCommand, extCommand, ui::PM_REMOVE | ui::PM_NOYIELD);
            return 0;
        }
        // A quit is left for the loop that ends the program, as a close is.
        if (msg.message == ui::WM_CLOSE || msg.message == ui::WM_QUIT)
            return 2;
        if (msg.message == ui::WM_PAINT || msg.message == ui::WM_TIMER) {
            if (++made > kMadeMessages)
                break;
        } else if (posted == 0) {
            break;
        } else {
            --posted;
        }
        if (!ui::PeekMessage(&msg, nullptr, 0, 0, ui::PM_REMOVE | ui::PM_NOYIELD))
            break;
        ui::TranslateMessage(&msg);
        ui::DispatchMessage(&msg);
    }
    const CZEAppStateWords* words = ZE_GetAppStateWords();
    return words && (words->GetProcessFlags() & ZE_PROCESS_CLOSE_PENDING) ? 2 : 0;
}
