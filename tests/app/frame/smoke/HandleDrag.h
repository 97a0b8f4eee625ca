// A frame's move and rotation handles over the player as the screen shows
// them, a handle dragged until what the drag should do holds, and the pane's
// position read-outs: what the program tests of the panes with a frame on the
// player share. Test thread
// only.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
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

// The texts of the boxes right of two labels (a pane's X and Y read-outs):
// of the shown windows without an id on each label's row, the nearest one
// right of it; nullopt while either is missing.
inline std::optional<std::pair<std::string, std::string>> BoxesRightOf(const std::vector<TreeWindow>& windows,
                                                                        long long first, long long second)
{
    const auto after = [&](long long label) -> std::optional<TreeWindow> {
        const auto l =
            std::find_if(windows.begin(), windows.end(), [&](const TreeWindow& w) { return w.visible && w.id == label; });
        if (l == windows.end())
            return std::nullopt;
        std::optional<TreeWindow> box;
        for (const TreeWindow& w : windows)
            if (w.visible && w.id == 0 && w.parent == l->parent && w.topEdge == l->topEdge && w.left >= l->right &&
                (!box || w.left < box->left))
                box = w;
        return box;
    };
    const std::optional<TreeWindow> x = after(first), y = after(second);
    if (!x || !y)
        return std::nullopt;
    return std::make_pair(x->title, y->title);
}

} // namespace smoke
