// What the program-level tests read off the player pane and the saved
// project: a dumped window's box in its top window's picture, the player's
// preview and time read-out, and Ctrl+S until the file holds a clip. Test
// thread only.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include <QRect>

#include "SmokeSupport.h"

namespace smoke {

// The window's box in the frame's picture (the dump's screen coordinates
// less the top window's).
inline QRect BoxInFrame(const WindowLocator& locator, const TreeWindow& w)
{
    const std::optional<TreeWindow> top = locator.TopOf(w);
    return top ? QRect(w.left - top->left, w.topEdge - top->topEdge, w.Width(), w.Height()) : QRect();
}

// The player's preview and time read-out in the frame's picture, once its
// controls show (within limit); empty boxes when they did not.
struct PlayerBoxes {
    QRect preview, time;
};
inline PlayerBoxes FindPlayer(const WindowLocator& locator, std::chrono::seconds limit)
{
    const std::optional<TreeWindow> play = locator.Wait(WindowQuery().Id(10392), limit);
    const std::optional<TreeWindow> time = locator.Wait(WindowQuery().Id(10394), limit);
    if (!play || !time)
        return {};
    const std::optional<TreeWindow> panel = locator.ParentOf(*play);
    const std::optional<TreeWindow> player = panel ? locator.ParentOf(*panel) : std::nullopt;
    if (!player)
        return {};
    for (const TreeWindow& child : locator.ChildrenOf(player->handle))
        if (child.id == 1)
            return {BoxInFrame(locator, child), BoxInFrame(locator, *time)};
    return {};
}

// Ctrl+S (again while a busy cover takes the keys) until the file holds a
// clip on its tracks and done(text) holds, within limit.
template <class Done>
bool SaveUntil(XInput& input, const std::string& path, std::chrono::seconds limit, Done done)
{
    const auto until = Clock::now() + limit;
    while (Clock::now() < until) {
        if (!input.Key('s', {kControl}))
            return false;
        const auto written = Clock::now() + std::chrono::seconds(8);
        while (Clock::now() < written) {
            const std::string text = ReadFile(path);
            if (text.find("<CRTrackClip") != std::string::npos && text.find("</CBRANWEKP>") != std::string::npos &&
                done(text))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    }
    return false;
}

} // namespace smoke
