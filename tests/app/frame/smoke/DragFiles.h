// Files dragged onto the program from another program: the drag source
// (VX_DRAG_SOURCE, dragsource/DragSource.cpp) puts its small window at a
// point of the test's X server, XTEST presses on it and moves the pointer;
// the drag reaches the program through Qt's XDND as a file manager's would.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "SmokeSupport.h"

namespace smoke {

// One stop of the drag: the root point, and what the target must answer
// there before the pointer goes on ("copy" takes the files, "none" refuses).
struct DragStop {
    QPoint at;
    std::string answer;
};

// Drags files from the source window at root point `from` (its top-left
// corner; the window is 64 x 64) through the stops, waiting at each for the
// target's answer, and releases at the last. The source's exit code (0 the
// drop was taken with a copy, 3 refused) once it ended; nothing when it
// never started, a stop's answer never came within limit, or it did not end.
// `trace` says where it stopped.
inline std::optional<int> DragFiles(XInput& input, const std::vector<std::string>& env,
                                    const std::vector<std::string>& files, QPoint from,
                                    const std::vector<DragStop>& stops, std::chrono::seconds limit,
                                    std::string* trace = nullptr)
{
    const auto fail = [&](const std::string& why) -> std::optional<int> {
        if (trace)
            *trace = why;
        input.Release(1);
        return std::nullopt;
    };
    std::vector<std::string> args = {VX_DRAG_SOURCE, "--at", std::to_string(from.x()) + "," + std::to_string(from.y())};
    args.insert(args.end(), files.begin(), files.end());
    Child source(args, env);
    if (!source.Started() || stops.empty())
        return fail("the drag source did not start");
    xcb_connection_t* c = input.Connection();
    const xcb_window_t window = WaitForWindow(c, input.Root(), "QVDragSource", limit, &source);
    if (!window)
        return fail("no drag source window");
    const auto titled = [&](const std::string& title) { return WindowName(c, window) == title; };

    // Pressed on the source and moved a little until its drag runs.
    const QPoint press = from + QPoint(32, 32);
    input.MoveTo(press);
    input.Press(1);
    auto until = Clock::now() + limit;
    for (int step = 1; !titled("QVDragSource dragging"); ++step) {
        if (Clock::now() > until)
            return fail("the drag never started (" + WindowName(c, window) + ")");
        input.MoveTo(press + QPoint(2 * (step % 12), 0));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // To each stop in steps; there the pointer stirs by a pixel until the
    // target's answer is in (the source asks again on each move).
    QPoint at = input.Pointer();
    for (const DragStop& stop : stops) {
        for (int i = 1; i <= 16; ++i)
            input.MoveTo(at + (stop.at - at) * i / 16);
        at = stop.at;
        const std::string wanted = "QVDragSource over " + stop.answer;
        until = Clock::now() + limit;
        for (int step = 0; !titled(wanted); ++step) {
            if (Clock::now() > until)
                return fail("no \"" + stop.answer + "\" at (" + std::to_string(at.x()) + ", " +
                            std::to_string(at.y()) + "): " + WindowName(c, window));
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            input.MoveTo(at + QPoint(step % 2, 0));
        }
    }
    input.Release(1);
    const std::optional<int> code = source.Wait(std::chrono::duration_cast<std::chrono::milliseconds>(limit));
    if (!code && trace)
        *trace = "the drag source did not end after the release";
    return code;
}

} // namespace smoke
