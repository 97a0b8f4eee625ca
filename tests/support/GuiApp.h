// The QGuiApplication that font and drawing tests need: one offscreen
// application for the whole test program, made on first use, living until exit.
#pragma once

#include <QGuiApplication>

namespace vxtest {

inline void EnsureGuiApp()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "VXCommonTests";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    (void)app;
}

} // namespace vxtest
