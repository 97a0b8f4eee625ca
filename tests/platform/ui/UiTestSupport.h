// Fixture and probe window of the window-layer tests: one QApplication per
// program, a drained queue after each test, and a window object that records
// what it receives. Test thread only.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <QWidget>

#include "ui/ClassRegistry.h"
#include "ui/Input.h"
#include "ui/MessageLoop.h"
#include "ui/Wnd.h"
#include "ui/testkit/TestKit.h"

namespace uitest {

using namespace ui;

// Gives window tests a common ground: the suite setup makes the application, and the teardown
// removes the pre-translate hook and drains posted messages so that neither reaches the next test.
// Probes are created with a class name from ProbeClass. A message reaching a probe is logged
// first, then offered to the test's handler, and goes to the base class only if there is no
// handler or it declines.
class UiTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testkit::EnsureApp(); }
    void TearDown() override
    {
        SetPreTranslateHook(nullptr);
        testkit::DrainPosted();
    }
};

// The local static registers both classes once, on the first call. They share DefWindowProc and
// differ in name and in CS_DBLCLKS, the only bit of style that is looked at.
inline const char16_t* ProbeClass(uint32_t style = CS_DBLCLKS)
{
    static const bool registered = [] {
        WNDCLASSW plain;
        plain.lpfnWndProc = &ui::DefWindowProc;
        plain.lpszClassName = u"VXTestProbe";
        WNDCLASSW dbl = plain;
        dbl.style = CS_DBLCLKS;
        dbl.lpszClassName = u"VXTestProbeDbl";
        return RegisterClass(&plain) && RegisterClass(&dbl);
    }();
    (void)registered;
    return (style & CS_DBLCLKS) ? u"VXTestProbeDbl" : u"VXTestProbe";
}

struct Received {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool posted;
};

// A window that records every message and lets a test act on one.
class Probe : public Wnd {
public:
    std::vector<Received> log;
    std::function<bool(UINT, WPARAM, LPARAM, LRESULT*)> handler;
    std::function<bool(MSG*)> preTranslate;

    bool CreateChild(HWND parent, int x, int y, int w, int h, int id = 1, uint32_t classStyle = CS_DBLCLKS)
    {
        return CreateEx(0, ProbeClass(classStyle), u"", WS_CHILD | WS_VISIBLE, x, y, w, h, parent, uintptr_t(id));
    }
    bool CreateTop(int x, int y, int w, int h, uint32_t exStyle = 0, uint32_t style = WS_POPUP | WS_VISIBLE)
    {
        return CreateEx(exStyle, ProbeClass(), u"", style, x, y, w, h, nullptr, 0);
    }
    // Returns copies, so a result stays valid when the log grows or is cleared.
    std::vector<Received> Of(UINT message) const
    {
        std::vector<Received> found;
        for (const Received& r : log)
            if (r.message == message)
                found.push_back(r);
        return found;
    }
    std::vector<UINT> Sequence() const
    {
        std::vector<UINT> messages;
        for (const Received& r : log)
            messages.push_back(r.message);
        return messages;
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        log.push_back({message, wParam, lParam, IsCurrentMessagePosted()});
        // A handler that returns true without setting the result answers 0.
        LRESULT result = 0;
        if (handler && handler(message, wParam, lParam, &result))
            return result;
        return Wnd::WindowProc(message, wParam, lParam);
    }
    // The function is tested first because calling an empty std::function throws; without one, no
    // message is held back.
    BOOL PreTranslateMessage(MSG* msg) override { return preTranslate && preTranslate(msg); }
};

} // namespace uitest
