// Hit-test windows, sorted references and the snap finder.
#include <gtest/gtest.h>

#include "QFSnap.h"

namespace {

CQFHitTestPos Unit(int start, int end, int width, bool before, int upper = -1)
{
    CQFHitTestPos pos;
    pos.m_nStart = start;
    pos.m_nEnd = end;
    pos.m_nUpperLimit = upper;
    pos.SetWindow(width, before);
    return pos;
}

} // namespace

TEST(HitTestPos, WindowsAndScores)
{
    CQFHitTestPos pos = Unit(100, 200, 10, false);
    EXPECT_EQ(pos.m_startWindow.low, 100);
    EXPECT_EQ(pos.m_startWindow.high, 110);
    EXPECT_EQ(pos.m_nUpperLimit, 210);
    EXPECT_EQ(pos.TestPoint(100, 5), 1); // its own start
    EXPECT_EQ(pos.m_nBestDist, 0);
    EXPECT_EQ(pos.m_nBestPos, 100);
    EXPECT_EQ(pos.m_nBestKey, 5);

    pos = Unit(100, 200, 10, false);
    EXPECT_EQ(pos.TestPoint(107, 1), 2);
    EXPECT_EQ(pos.TestPoint(104, 2), 2); // nearer wins
    EXPECT_EQ(pos.m_nBestPos, 104);
    EXPECT_EQ(pos.TestPoint(150, 3), 0);
    EXPECT_EQ(pos.TestPoint(211, 3), 3);
    // The end window's candidate becomes a start: key + A - B.
    pos.m_nA = 4;
    pos.m_nB = 1;
    EXPECT_EQ(pos.TestPoint(202, 7), 2);
    EXPECT_EQ(pos.m_nBestDist, 2);
    EXPECT_EQ(pos.m_nBestPos, 102);
    EXPECT_EQ(pos.m_nBestKey, 10);
    pos.m_nA = 0;
    pos.m_nB = 9;
    EXPECT_EQ(pos.TestPoint(201, 3), 2); // key' = -6: position 0, key 0
    EXPECT_EQ(pos.m_nBestPos, 0);
    EXPECT_EQ(pos.m_nBestKey, 0);

    // An upper limit below end + width cuts the end window: those positions
    // are beyond the limit.
    pos = Unit(100, 200, 10, false, 205);
    EXPECT_EQ(pos.m_endWindow.high, 205);
    EXPECT_EQ(pos.TestPoint(207, 1), 3);
    EXPECT_EQ(pos.m_nBestDist, -1);
    EXPECT_EQ(pos.TestPoint(205, 1), 2);

    // Backwards, with a lower limit.
    pos.m_nLowerLimit = 95;
    pos.m_nUpperLimit = -1;
    pos.SetWindow(10, true);
    EXPECT_EQ(pos.m_startWindow.low, 95);
    EXPECT_EQ(pos.m_startWindow.high, 100);
    EXPECT_EQ(pos.m_endWindow.low, 190);
    EXPECT_EQ(pos.m_nUpperLimit, 200);

    pos = Unit(100, 200, 10, false);
    const int positions[2] = {150, 203}, keys[2] = {1, 2};
    EXPECT_EQ(pos.TestRange(positions, keys), 2);
    EXPECT_EQ(pos.m_nBestDist, 3);
    const int exact[2] = {150, 200};
    EXPECT_EQ(pos.TestRange(exact, keys), 1);
    const int beyond[2] = {300, 100};
    EXPECT_EQ(pos.TestRange(beyond, keys), 3);
}

TEST(SnapFinder, SortedReferencesAndNearestHits)
{
    int p30 = 30, p10 = 10, p20 = 20, k0 = 0, again10 = 10;
    CQFRefMapPosArray refs;
    refs.AddSorted(&p30, &k0, 0);
    refs.AddSorted(&p10, &k0, 0);
    refs.AddSorted(&p20, &k0, 5);
    refs.AddSorted(&again10, &k0, 0); // same value and key
    refs.AddSorted(nullptr, &k0, 0);
    ASSERT_EQ(refs.GetCount(), 3);
    EXPECT_EQ(*refs[0]->position, 10);
    EXPECT_EQ(*refs[1]->position, 20);
    EXPECT_EQ(*refs[2]->position, 30);
    EXPECT_EQ(refs[1]->high, 25);
    refs.SetRange(-4);
    EXPECT_EQ(refs[2]->low, 26);
    EXPECT_EQ(refs[2]->high, 30);

    CQFSnapFinder finder;
    EXPECT_EQ(finder.TestPosition(10, 0), 3);
    int a = 100, b = 300, c = 200, key = 0;
    finder.references.AddSorted(&a, &key, 0);
    finder.references.AddSorted(&b, &key, 0);
    finder.references.AddSorted(&c, &key, 0);
    finder.snapWidth = 5;
    finder.Reset(true);
    EXPECT_EQ(finder.bestDist, 6);
    EXPECT_EQ(finder.TestPosition(50, 1), 0);   // before the first range
    EXPECT_EQ(finder.TestPosition(102, 1), 2);
    EXPECT_EQ(finder.TestPosition(202, 2), 2);  // same distance: two hits
    ASSERT_EQ(finder.hits.GetCount(), 2);
    EXPECT_EQ(finder.TestPosition(202, 2), 2);  // a hit is kept once
    EXPECT_EQ(finder.hits.GetCount(), 2);
    EXPECT_EQ(finder.TestPosition(301, 3), 2);  // nearer: replaces both
    ASSERT_EQ(finder.hits.GetCount(), 1);
    EXPECT_EQ(finder.hits[0].position, 301);
    EXPECT_EQ(finder.bestDist, 1);
    EXPECT_EQ(finder.TestPosition(400, 4), 3);
    // The references follow their owners.
    a = 500;
    finder.Reset(false);
    EXPECT_EQ(finder.references[0]->low, 495);
}
