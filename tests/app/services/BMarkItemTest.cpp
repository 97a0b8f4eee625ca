// The ruler's bookmark markers: their range around x and the list's hit test
// over it.
#include <gtest/gtest.h>

#include "ZEBMarkItem.h"

TEST(BMarkItem, HitsWithinTheMarkerAroundItsX)
{
    // The list hands each item the view rectangle starting at its left edge
    // plus the list's offset.
    const struct {
        const char* name;
        int x, width, offset;
        int left, right; // the range
        int pointX;
        int hit;
    } cases[] = {
        {"the first column", 50, 11, 0, 45, 56, 45, 1},
        {"the centre", 50, 11, 0, 45, 56, 50, 1},
        {"the last column", 50, 11, 0, 45, 56, 55, 1},
        {"one past the right", 50, 11, 0, 45, 56, 56, 0},
        {"one before the left", 50, 11, 0, 45, 56, 44, 0},
        {"scrolled by 30", 50, 11, -30, 45, 56, 15, 1},
        {"scrolled, old place", 50, 11, -30, 45, 56, 50, 0},
        {"an even width", 10, 4, 0, 8, 12, 11, 1},
        {"a marker at frame 0", 0, 11, 0, -5, 6, 0, 1},
        {"no width never hits", 20, 0, 0, 20, 20, 20, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CZEBMarkItem item(nullptr, c.x, c.width);
        int left = 0, right = 0;
        item.GetRange(left, right);
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(right, c.right);
        EXPECT_EQ(item.GetLeft(), c.left);
        EXPECT_EQ(item.GetPos(), c.left);
        const int at = item.GetPos() + c.offset;
        EXPECT_EQ(item.HitTest(ui::RECT {at, 0, 400, 12}, ui::POINT {c.pointX, 6}, 0), c.hit);
        EXPECT_EQ(item.HitTest(ui::RECT {at, 0, 400, 12}, ui::POINT {c.pointX, 12}, 0), 0); // below the band
    }
}
