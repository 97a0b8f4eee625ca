// The tiles a list window draws itself, where the window-tree dump says the
// list shows them (platform/ui/WindowItems.h): a test asks the list where an
// item is, turns the wheel over the list a notch at a time until the item
// lies whole in the part of the list that shows items, and clicks the item's
// centre. Nothing counts tiles in rows or scrolls blind: a grid's rows change
// with its width, its columns and the scale.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "XInput.h"

namespace smoke {

// A list's items as the dump gives them, in the layer's screen coordinates.
struct ListItems {
    QRect view;               // the part of the list that shows items
    std::vector<QRect> items; // in the list's order, scrolled away or not
};

// The items the dump lists for the window of handle; empty before the list
// has drawn itself with the dump wanted.
inline std::optional<ListItems> ReadListItems(const std::string& dump, uint64_t handle)
{
    std::ifstream in(dump);
    std::string line;
    ListItems found;
    bool seen = false;
    while (std::getline(in, line)) {
        std::vector<std::string> f;
        std::stringstream parts(line);
        for (std::string field; std::getline(parts, field, '\t');)
            f.push_back(field);
        const bool view = f.size() == 6 && f[0] == "view", item = f.size() == 7 && f[0] == "item";
        if ((!view && !item) || std::stoull(f[1], nullptr, 16) != handle)
            continue;
        const size_t at = view ? 2 : 3;
        const QRect box(QPoint(std::stoi(f[at]), std::stoi(f[at + 1])),
                        QPoint(std::stoi(f[at + 2]) - 1, std::stoi(f[at + 3]) - 1));
        if (view) {
            found.view = box;
            seen = true;
        } else {
            found.items.push_back(box);
        }
    }
    if (!seen)
        return std::nullopt;
    return found;
}

// The window of handle in the current dump.
inline std::optional<TreeWindow> WindowOfHandle(const WindowLocator& locator, uint64_t handle)
{
    for (const TreeWindow& w : ReadWindowTree(locator.Path()))
        if (w.handle == handle)
            return w;
    return std::nullopt;
}

// The first shown tile list (a "CZEObjListCtrl" window) among the children
// of window, as a preset window holds its grid.
inline std::optional<TreeWindow> ListIn(const WindowLocator& locator, const TreeWindow& window)
{
    for (const TreeWindow& c : locator.ChildrenOf(window.handle))
        if (c.visible && c.className.rfind("CZEObjListCtrl:", 0) == 0)
            return c;
    return std::nullopt;
}

// Clicks item index of list (a window of the dump) once the list shows it
// whole, turning the wheel over the list towards it and waiting after each
// turn until the list shows the item where the turn moves it. The first
// notch goes alone and gives the notch's step; then as many notches go at
// once as move the item no further than into the view (the list's end lies
// beyond, so each of them scrolls whole); a last notch that may stop at the
// end waits for any move. A lost notch is made up by the next turn, and the
// step is seen again. Empty when clicked, else what stood in the way.
inline std::string ClickListItem(XInput& input, const WindowLocator& locator, const TreeWindow& list, int index,
                                 std::chrono::milliseconds limit)
{
    const auto until = Clock::now() + limit;
    std::string last = "the list never listed its items";
    int step = 0; // how far one notch moves the items, once seen
    while (Clock::now() < until) {
        const std::optional<ListItems> shown = ReadListItems(locator.Path(), list.handle);
        const std::optional<TreeWindow> now = WindowOfHandle(locator, list.handle);
        if (!now)
            return "the list is gone";
        if (!shown || index >= int(shown->items.size())) {
            if (shown)
                last = "the list holds " + std::to_string(shown->items.size()) + " items";
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            continue;
        }
        const QRect item = shown->items[size_t(index)], view = shown->view;
        const auto toRoot = [&](QPoint p) { return input.ToRoot(locator, *now, p.x() - now->left, p.y() - now->topEdge); };
        const bool whole = view.contains(item) || (item.height() > view.height() && view.contains(item.center()));
        if (whole) {
            const std::optional<QPoint> at = toRoot(item.center());
            if (!at)
                return "the list's top-level window is not on the X server";
            input.Click(*at);
            return {};
        }
        const std::optional<QPoint> middle = toRoot(view.center());
        if (!middle)
            return "the list's top-level window is not on the X server";
        const bool up = item.top() < view.top();
        const int away = up ? view.top() - item.top() : item.bottom() - view.bottom();
        const int notches = step > 0 ? std::clamp(away / step, 1, 8) : 1;
        for (int n = 0; n < notches; ++n)
            input.Click(*middle, up ? 4 : 5);
        last = "item " + std::to_string(index) + " stays outside the view";
        const bool wholeSteps = step > 0 && notches * step <= away;
        const std::optional<QRect> expected =
            wholeSteps ? std::optional<QRect>(item.translated(0, (up ? 1 : -1) * notches * step)) : std::nullopt;
        bool seen = false;
        for (const auto drawn = std::min(until, Clock::now() + std::chrono::seconds(10)); !seen && Clock::now() < drawn;) {
            const std::optional<ListItems> again = ReadListItems(locator.Path(), list.handle);
            if (again && index < int(again->items.size())) {
                const QRect moved = again->items[size_t(index)];
                if (expected ? moved == *expected : moved != item) {
                    if (step == 0)
                        step = std::abs(moved.top() - item.top());
                    seen = true;
                    continue;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (!seen && expected)
            step = 0; // seen again from one notch
    }
    return last;
}

} // namespace smoke
