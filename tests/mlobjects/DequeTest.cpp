/*
 * Checks that a deque of plain pointers pushes, pops and peeks at the back for 1 and at the front
 * for 0.
 */
#include <gtest/gtest.h>

#include "VXMIDeque.h"

namespace {

TEST(DequeTest, PushesPopsAndPeeksAtBothEnds)
{
    CVXMIDeque deque;
    int a = 1;
    int b = 2;
    int c = 3;
    EXPECT_EQ(deque.Pop(1), nullptr);
    EXPECT_EQ(deque.Push(&b, 1), 0);
    EXPECT_EQ(deque.Push(&c, 1), 0);
    // The order is now a, b, c.
    EXPECT_EQ(deque.Push(&a, 0), 0);
    EXPECT_EQ(deque.GetCount(), 3);
    EXPECT_EQ(deque.Peek(0), &a);
    EXPECT_EQ(deque.Peek(1), &c);
    EXPECT_EQ(deque.PeekByIndex(1), &b);
    EXPECT_EQ(deque.Pop(1), &c);
    EXPECT_EQ(deque.Pop(0), &a);
    EXPECT_EQ(deque.GetCount(), 1);
}

} // namespace
