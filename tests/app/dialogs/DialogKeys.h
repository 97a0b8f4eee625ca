// A key pressed and released in a running dialog as Qt delivers it (to the
// focused window, else the dialog), through the layer's pre-translation,
// then what it posted runs.
#pragma once

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include "ui/Input.h"
#include "ui/Window.h"
#include "ui/testkit/TestKit.h"

inline void PressInDialog(ui::HWND dialog, int key)
{
    ui::HWND to = ui::GetFocus();
    if (!to || (to != dialog && !ui::IsChild(dialog, to)))
        to = dialog;
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier);
        if (QWidget* widget = ui::GetWindowWidget(to))
            QCoreApplication::sendEvent(widget, &event);
        if (!ui::IsWindow(to))
            break;
    }
    ui::testkit::DrainPosted();
}
