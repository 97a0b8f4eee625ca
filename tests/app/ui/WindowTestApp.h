// Windows need a QApplication, and a test program has one application for
// all its tests: this environment makes it (offscreen, high-DPI scaling off)
// before the first test, so tests that only need a QGuiApplication find it
// too.
#pragma once

#include <gtest/gtest.h>

#include "ui/MessageLoop.h"
#include "ui/testkit/TestKit.h"

namespace vxtest {

class WindowTestApp final : public ::testing::Environment {
public:
    void SetUp() override { ui::testkit::EnsureApp(); }
};

// gtest owns the environment.
inline ::testing::Environment* const g_windowTestApp = ::testing::AddGlobalTestEnvironment(new WindowTestApp);

// Fixture of window tests: the queue drained and the pre-translate hook
// removed after each test.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override { ui::testkit::EnsureApp(); }
    void TearDown() override
    {
        ui::SetPreTranslateHook(nullptr);
        ui::testkit::DrainPosted();
    }
};

} // namespace vxtest
