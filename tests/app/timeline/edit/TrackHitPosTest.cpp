// The track area's hit positions on their own: the reach around a dragged
// unit's edges, which target is kept and how a trim's edge is bounded by
// the other edge.
#include <gtest/gtest.h>

#include "ZETrackHitPos.h"

namespace {

// One pixel per frame from 0; the unit is not moved by these tests.
struct SnapUnit : CZETrackSnapUnit {
    int left, right, hit;
    uint8_t state;
    SnapUnit(int l, int r, int h, bool leftward) : left(l), right(r), hit(h), state(leftward ? ZE_DRAG_LEFTWARD : 0) {}
    void GetSnapEdges(int& l, int& r, int& s, int& e) const override { l = s = left, r = e = right; }
    int GetHitCode() const override { return hit; }
    uint8_t GetDragState() const override { return state; }
    void SetDragState(uint8_t value) override { state = value; }
    void SnapMoveTo(int x, int) override { right += x - left, left = x; }
    void SnapEdgeTo(int side, int x, int) override { (side ? left : right) = x; }
};

} // namespace

TEST(TrackHitPos, MovesReachTheDragDirectionOnly)
{
    struct Case {
        const char* name;
        bool leftward, snap;
        int target, answer, left; // the unit [100, 150) lands with left
    };
    const Case cases[] = {
        {"10 px right of the left edge snaps", false, true, 110, 2, 110},
        {"1 px left of it does not", false, true, 99, 0, 100},
        {"the right edge lands on a target", false, true, 153, 2, 103},
        {"past the reach on the right ends the row", false, true, 161, 3, 100},
        {"leftward, 10 px left of the left edge", true, true, 90, 2, 90},
        {"leftward, nothing to the right counts", true, true, 151, 3, 100},
        {"snap off: 3 px away stays", false, false, 103, 0, 100},
        {"snap off: exactly on", false, false, 150, 1, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SnapUnit unit(100, 150, ZE_DRAG_HIT_BODY, c.leftward);
        CZETrackMoveHitPos pos;
        pos.AttachUnit(&unit, c.snap);
        EXPECT_EQ(pos.TestPoint(c.target, c.target), c.answer);
        EXPECT_EQ(pos.Apply(), c.answer == 1 || c.answer == 2 ? 1 : 0);
        EXPECT_EQ(unit.left, c.left);
    }
    // A right edge whose landing would start the unit before the timeline's
    // first frame puts it at 0.
    SnapUnit unit(5, 55, ZE_DRAG_HIT_BODY, true);
    CZETrackMoveHitPos pos;
    pos.AttachUnit(&unit, true);
    EXPECT_EQ(pos.TestPoint(48, 48), 2);
    EXPECT_EQ(pos.Apply(), 1);
    EXPECT_EQ(unit.left, 0);
    EXPECT_EQ(unit.state & ZE_DRAG_SNAPPED, ZE_DRAG_SNAPPED);
}

TEST(TrackHitPos, ATrimmedEdgeNeverPassesTheOtherEdge)
{
    struct Case {
        const char* name;
        int hit;
        bool leftward;
        int target, answer, left, right; // the unit [100, 105) after Apply
    };
    const Case cases[] = {
        {"in edge, 4 px right", ZE_DRAG_HIT_IN, false, 104, 2, 104, 105},
        {"in edge, on the out edge", ZE_DRAG_HIT_IN, false, 105, 3, 100, 105},
        {"in edge, beyond the out edge", ZE_DRAG_HIT_IN, false, 107, 3, 100, 105},
        {"out edge leftward, 4 px left", ZE_DRAG_HIT_OUT, true, 101, 2, 100, 101},
        {"out edge leftward, on the in edge", ZE_DRAG_HIT_OUT, true, 100, 3, 100, 105},
        {"out edge rightward, 10 px right", ZE_DRAG_HIT_OUT, false, 115, 2, 100, 115},
        {"out edge rightward, past the reach", ZE_DRAG_HIT_OUT, false, 116, 3, 100, 105},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SnapUnit unit(100, 105, c.hit, c.leftward);
        CZETrackTrimHitPos pos;
        pos.AttachUnit(&unit, true);
        EXPECT_EQ(pos.TestPoint(c.target, c.target), c.answer);
        pos.Apply();
        EXPECT_EQ(unit.left, c.left);
        EXPECT_EQ(unit.right, c.right);
    }
    // A range: its first end in the reach is kept, the second outside it
    // leaves that answer.
    SnapUnit unit(0, 100, ZE_DRAG_HIT_OUT, false);
    CZETrackTrimHitPos pos;
    pos.AttachUnit(&unit, true);
    const int range[2] = {103, 200};
    EXPECT_EQ(pos.TestRange(range, range), 2);
    EXPECT_EQ(pos.Apply(), 1);
    EXPECT_EQ(unit.right, 103);
}
