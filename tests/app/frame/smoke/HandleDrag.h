// A frame's move and rotation handles over the player as the screen shows
// them, and a handle dragged until what the drag should do holds: what the
// program tests of the panes with a frame on the player share. Test thread
// only.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include <QImage>
#include <QRect>

#include "PlayerPane.h"
#include "XInput.h"

namespace smoke {

// The centres of a frame's move handle and, when it shows, its rotation
// handle above it in box of a screen picture: the pixels of their face, the
// upper ones the rotation handle's.
struct MoveRotateHandles {
    QPoint move;
    std::optional<QPoint> rotate;
};
inline std::optional<MoveRotateHandles> FindMoveRotateHandles(const QImage& shot, const QRect& box)
{
    std::vector<QPoint> face;
    const QRect in = box & shot.rect();
    for (int y = in.top(); y <= in.bottom(); ++y)
        for (int x = in.left(); x <= in.right(); ++x)
            if ((shot.pixel(x, y) & 0xFFFFFF) == kFrameHandleFace)
                face.push_back({x, y});
    if (face.size() < 9)
        return std::nullopt;
    const auto [low, high] =
        std::minmax_element(face.begin(), face.end(), [](const QPoint& a, const QPoint& b) { return a.y() < b.y(); });
    const int split = high->y() - low->y() > 12 ? (low->y() + high->y()) / 2 : low->y() - 1;
    const auto centre = [&](bool upper) -> std::optional<QPoint> {
        long long sx = 0, sy = 0, n = 0;
        for (const QPoint& p : face)
            if ((p.y() <= split) == upper)
                sx += p.x(), sy += p.y(), ++n;
        return n ? std::optional<QPoint>(QPoint(int(sx / n), int(sy / n))) : std::nullopt;
    };
    return MoveRotateHandles{*centre(false), centre(true)};
}

// A frame's handle dragged by `by` on the root window until done holds:
// handle finds it on a fresh grab before each drag (a drag the busy machine
// lost is done again from where the handle is then, DragUntil); false when
// the handle did not show or done never held.
inline bool DragHandleUntil(XInput& input, const std::function<QImage()>& grab,
                            const std::function<std::optional<QPoint>(const QImage&)>& handle, QPoint by,
                            const std::function<bool()>& done)
{
    return DragUntil(
        input,
        [&]() -> std::optional<DragPath> {
            const std::optional<QPoint> at = handle(grab());
            if (!at)
                return std::nullopt;
            return DragPath{*at, *at + by};
        },
        done);
}

} // namespace smoke
