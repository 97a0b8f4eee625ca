/*
 * Plays a list of input steps through a hidden driver window. PlayInput fills the one shared
 * Script and posts the first kNextStep; DriverProc takes a step, posts for the following one, then
 * has Deliver build and dispatch the message. Because the next post is queued before delivery, a
 * nested loop started by one step keeps the script moving.
 */
#include "InputScript.h"

#include "ui/ClassRegistry.h"
#include "ui/Input.h"
#include "ui/MessageLoop.h"
#include "ui/Window.h"

namespace ui::testkit {

namespace {

constexpr UINT kNextStep = WM_USER + 1;

struct Script {
    HWND target = nullptr;
    std::vector<InputStep> steps;
    size_t next = 0;
    HWND driver = nullptr;
};

Script& TheScript()
{
    static Script script;
    return script;
}

void Deliver(const InputStep& step, HWND target)
{
    MSG msg;
    msg.message = step.message;
    msg.wParam = step.wParam;
    msg.pt = step.screen;
    msg.time = GetMessageTime();
    const bool mouse = (step.message >= WM_MOUSEFIRST && step.message <= WM_MOUSELAST) ||
                       (step.message >= WM_NCMOUSEMOVE && step.message <= WM_NCMBUTTONDBLCLK);
    if (mouse) {
        msg.hwnd = GetCapture() ? GetCapture() : target;
        POINT at = step.screen;
        // The WM_NC* mouse numbers lie below WM_MOUSEFIRST, so those steps keep screen coordinates
        // in lParam.
        if (step.message >= WM_MOUSEFIRST)
            ScreenToClient(msg.hwnd, &at);
        msg.lParam = MAKELPARAM(at.x, at.y);
    } else {
        msg.hwnd = GetFocus() ? GetFocus() : target;
        msg.lParam = 1;
    }
    if (IsWindow(msg.hwnd))
        PreTranslateAndDispatch(&msg);
}

LRESULT DriverProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    Script& script = TheScript();
    // A kNextStep that arrives once the script has run out goes to the default procedure, which
    // keeps the index below in range.
    if (message != kNextStep || script.next >= script.steps.size())
        return DefWindowProc(hwnd, message, wParam, lParam);
    // The step is copied and next advanced before delivery, because dispatching may re-enter this
    // procedure from a nested loop or call PlayInput, which replaces the vector.
    const InputStep step = script.steps[script.next++];
    // The next step waits for the following turn of whichever loop runs.
    if (script.next < script.steps.size())
        PostMessage(hwnd, kNextStep, 0, 0);
    Deliver(step, script.target);
    return 0;
}

HWND Driver()
{
    Script& script = TheScript();
    if (IsWindow(script.driver))
        return script.driver;
    static const bool registered = [] {
        WNDCLASSW wc;
        wc.lpfnWndProc = &DriverProc;
        wc.lpszClassName = u"VXTestInputDriver";
        return RegisterClass(&wc) != 0;
    }();
    (void)registered;
    script.driver = CreateWindowEx(0, u"VXTestInputDriver", u"", WS_POPUP, 0, 0, 0, 0, nullptr, 0, nullptr);
    return script.driver;
}

} // namespace

void PlayInput(HWND target, std::vector<InputStep> steps)
{
    Script& script = TheScript();
    script.target = target;
    script.steps = std::move(steps);
    script.next = 0;
    if (!script.steps.empty())
        PostMessage(Driver(), kNextStep, 0, 0);
}

size_t PendingInput()
{
    const Script& script = TheScript();
    return script.steps.size() - script.next;
}

} // namespace ui::testkit
