// Window tests of the UI foundation: the program's QApplication (made before
// any test by UiAppEnvironment.cpp, so that font tests' QGuiApplication never
// comes first), draining the message queue and reading a window's pixels.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include <QCoreApplication>
#include <QImage>

#include "ui/MessageLoop.h"
#include "ui/Window.h"

namespace uitest {

// Dispatches every queued message and Qt event; answers how many ran.
inline int Drain()
{
    QCoreApplication::processEvents();
    int count = 0;
    ui::MSG msg;
    while (ui::PeekMessage(&msg, nullptr, 0, 0, ui::PM_REMOVE) && count < 100000) {
        ui::PreTranslateAndDispatch(&msg);
        ++count;
    }
    return count;
}

// Drains until done() or about two seconds have passed (worker threads).
inline bool DrainUntil(const std::function<bool()>& done)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        Drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// A client pixel of the window's retained surface as 0xRRGGBB.
inline uint32_t ClientPixel(ui::HWND hwnd, int x, int y)
{
    const QImage* surface = ui::GetWindowSurface(hwnd);
    if (!surface || !surface->rect().contains(x, y))
        return 0xFFFFFFFFu;
    return surface->pixel(x, y) & 0xFFFFFF;
}

} // namespace uitest
