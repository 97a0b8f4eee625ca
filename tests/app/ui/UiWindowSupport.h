// Window tests of the UI foundation: draining the message queue until a
// worker thread is done and reading a window's pixels.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include <QImage>

#include "ui/Window.h"
#include "ui/testkit/TestKit.h"

namespace uitest {

// Drains until done() or about two seconds have passed (worker threads).
inline bool DrainUntil(const std::function<bool()>& done)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        ui::testkit::DrainPosted();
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
