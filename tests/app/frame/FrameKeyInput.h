// Keys typed into the main frame as Qt delivers them: to the focused window,
// else the frame, so that the real shortcut filter sees them first.
#pragma once

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include "MainFrm.h"
#include "ui/Input.h"
#include "ui/Window.h"

namespace frametest {

inline void SendKey(const CMainFrame* frame, QEvent::Type type, int key, Qt::KeyboardModifiers mods,
                    bool repeat = false)
{
    const ui::HWND to = ui::GetFocus() ? ui::GetFocus() : frame ? frame->GetSafeHwnd() : nullptr;
    if (!to)
        return;
    QKeyEvent event(type, key, mods, QString(), repeat);
    QCoreApplication::sendEvent(ui::GetWindowWidget(to), &event);
}

// A modifier a failed test left down would reach the next test's frame.
inline void ReleaseModifiers(const CMainFrame* frame)
{
    for (int key : {Qt::Key_Control, Qt::Key_Shift, Qt::Key_Alt})
        SendKey(frame, QEvent::KeyRelease, key, Qt::NoModifier);
}

} // namespace frametest
