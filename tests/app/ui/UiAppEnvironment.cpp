// Makes the QApplication of this test program before any test runs: window
// tests need QApplication, and a QGuiApplication made first by another test
// could not be replaced.
#include <gtest/gtest.h>

#include <QApplication>

#include "ui/Window.h"

namespace {

class UiAppEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (QCoreApplication::instance())
            return;
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        ui::PrepareQtEnvironment();
        static int argc = 1;
        static char name[] = "QVUITests";
        static char* argv[] = {name, nullptr};
        static QApplication* app = new QApplication(argc, argv); // lives until exit
        (void)app;
    }
};

[[maybe_unused]] ::testing::Environment* const g_environment =
    ::testing::AddGlobalTestEnvironment(new UiAppEnvironment);

} // namespace
