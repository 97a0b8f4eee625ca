// A small top-level Qt window that holds Qt's activation while it lives: the
// program's windows are then inactive to Qt, as a window system leaves them
// when it moved the keyboard away (a pop-up that came and went with no window
// manager). Offscreen Qt; test thread only.
#pragma once

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace vxtest {

class ElsewhereActive {
public:
    ElsewhereActive()
    {
        m_window.resize(40, 40);
        m_window.show();
        m_window.activateWindow();
        for (int i = 0; i < 100 && !Active(); ++i)
            QCoreApplication::processEvents();
    }
    // Whether Qt took it for its active window.
    bool Active() const { return QGuiApplication::focusWindow() == m_window.windowHandle(); }

private:
    QWidget m_window;
};

} // namespace vxtest
