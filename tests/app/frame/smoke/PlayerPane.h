// What the program-level tests read off the player pane and the saved
// project: a dumped window's box in its top window's picture, the player's
// preview and time read-out, and Ctrl+S until the file holds what a test
// checks. Test thread only.
#pragma once

#include <chrono>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <QRect>

#include "PollUntil.h"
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

// The face colour of the handles of a frame over the player (its corners,
// sides, move and rotation handles).
inline constexpr QRgb kFrameHandleFace = 0xF23656;
// The handles a frame shows in box of a screen picture: the middles of the
// blobs of their face (9 pixels or more), and the box around all of it.
struct FrameHandleBlobs {
    std::vector<QPoint> middles;
    QRect all;
};
inline FrameHandleBlobs FindFrameHandles(const QImage& shot, const QRect& box)
{
    const QRect in = box & shot.rect();
    FrameHandleBlobs found;
    if (in.isEmpty())
        return found;
    std::vector<char> face(size_t(in.width()) * in.height(), 0);
    for (int y = in.top(); y <= in.bottom(); ++y)
        for (int x = in.left(); x <= in.right(); ++x)
            if ((shot.pixel(x, y) & 0xFFFFFF) == kFrameHandleFace) {
                face[size_t(y - in.top()) * in.width() + (x - in.left())] = 1;
                found.all |= QRect(x, y, 1, 1);
            }
    for (size_t start = 0; start < face.size(); ++start) {
        if (face[start] != 1)
            continue;
        long long sx = 0, sy = 0, n = 0;
        std::vector<size_t> open{start};
        face[start] = 2;
        while (!open.empty()) {
            const size_t at = open.back();
            open.pop_back();
            const int x = int(at % in.width()), y = int(at / in.width());
            sx += x, sy += y, ++n;
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int nx = x + dx, ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= in.width() || ny >= in.height())
                    continue;
                const size_t next = size_t(ny) * in.width() + nx;
                if (face[next] == 1)
                    face[next] = 2, open.push_back(next);
            }
        }
        if (n >= 9)
            found.middles.push_back(in.topLeft() + QPoint(int(sx / n), int(sy / n)));
    }
    return found;
}

// What a project file emptied as a save's target holds: a write of the
// program's is told from it.
constexpr const char* kEmptiedMark = "<!-- emptied -->";

// An attribute of the first element named tag (after `after` when given) of
// a saved project; empty before the file is written whole with it.
inline std::string Saved(const std::string& text, const std::string& tag, const std::string& name,
                         const std::string& after = {})
{
    if (text.find("</CBRANWEKP>") == std::string::npos || text.find(kEmptiedMark) != std::string::npos)
        return {};
    const size_t from = after.empty() ? 0 : text.find(after);
    const size_t at = from == std::string::npos ? from : text.find("<" + tag + " ", from);
    if (at == std::string::npos)
        return {};
    const std::string element = text.substr(at, text.find('>', at) - at);
    const std::string key = " " + name + "=\"";
    const size_t value = element.find(key);
    if (value == std::string::npos)
        return {};
    const size_t start = value + key.size();
    return element.substr(start, element.find('"', start) - start);
}

// The project at path written as emptied (a text holding kEmptiedMark), then
// Ctrl+S, again every 10 s (a busy cover may take the keys) while no write
// holds what done checks, until one does or limit passes; the last text read.
// The file is emptied only once: the program writes only a changed project,
// so a press after a write may write nothing, and a write that came late is
// kept.
template <class Done>
std::string SaveProjectUntil(XInput& input, const std::string& path, const std::string& emptied, Done done,
                             std::chrono::milliseconds limit)
{
    std::ofstream(path) << emptied;
    std::string text;
    const auto written = [&] {
        text = ReadFile(path);
        return text.find(kEmptiedMark) == std::string::npos && text.find("</CBRANWEKP>") != std::string::npos &&
               done(text);
    };
    vxtest::PollUntil([&] { return !input.Key('s', {kControl}) || vxtest::PollUntil(written, std::chrono::seconds(10)); },
                      limit);
    return text;
}

// Ctrl+S until the file holds a clip on its tracks and done(text) holds,
// within limit.
template <class Done>
bool SaveUntil(XInput& input, const std::string& path, std::chrono::seconds limit, Done done)
{
    const auto holds = [&](const std::string& text) { return text.find("<CRTrackClip") != std::string::npos && done(text); };
    return holds(SaveProjectUntil(input, path, std::string(kEmptiedMark) + "\n", holds, limit));
}

} // namespace smoke
