// Keys typed into the main frame as Qt delivers them: to the focused window,
// else the frame, so that the real shortcut filter sees them first.
#pragma once

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include "MainFrm.h"
#include "ui/Input.h"
#include "ui/Window.h"
#include "ui/testkit/TestKit.h"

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

// One press and release of key, with Ctrl held around it as a person does
// when mods name it, then what the frame posted runs.
inline void TypeKey(const CMainFrame* frame, int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    const bool ctrl = mods & Qt::ControlModifier;
    if (ctrl)
        SendKey(frame, QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier);
    SendKey(frame, QEvent::KeyPress, key, mods);
    SendKey(frame, QEvent::KeyRelease, key, mods);
    if (ctrl)
        SendKey(frame, QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier);
    ui::testkit::DrainPosted();
}

// A modifier a failed test left down would reach the next test's frame.
inline void ReleaseModifiers(const CMainFrame* frame)
{
    for (int key : {Qt::Key_Control, Qt::Key_Shift, Qt::Key_Alt})
        SendKey(frame, QEvent::KeyRelease, key, Qt::NoModifier);
}

} // namespace frametest
