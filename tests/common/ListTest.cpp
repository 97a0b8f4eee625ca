/*
 * Checks a linked list that takes its nodes from blocks of a fixed number. AddHead uses a freed
 * node first, then the next unused one in a block, and takes another block when none is left.
 * Removing the last value gives all blocks back, which the block count makes visible.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "VXList.h"

namespace {

template <class T>
std::vector<T> FromHead(const CVXList<T>& list)
{
    std::vector<T> values;
    for (auto* node = list.GetHead(); node; node = node->GetNext())
        values.push_back(node->Value());
    return values;
}

} // namespace

TEST(List, TakesASecondBlockOnTheEleventhAddHeadAndFreesAllWhenEmptied)
{
    CVXList<int> list(10);
    std::vector<CVXList<int>::CNode*> nodes;
    for (int i = 0; i < 10; ++i)
        nodes.push_back(list.AddHead(i));
    EXPECT_EQ(list.GetBlockCount(), 1);
    nodes.push_back(list.AddHead(10));
    EXPECT_EQ(list.GetBlockCount(), 2);
    EXPECT_EQ(list.GetCount(), 11);

    // The saved node pointers stay valid while other nodes are added or removed, so each can be
    // passed to RemoveAt.
    for (auto* node : nodes)
        list.RemoveAt(node);
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.GetBlockCount(), 0);
    EXPECT_EQ(list.GetHead(), nullptr);
    EXPECT_EQ(list.GetTail(), nullptr);
}

TEST(List, HandsOutABlocksNodesFirstToLastAndReusesFreedOnes)
{
    CVXList<int> list(10);
    auto* first = list.AddHead(1);
    auto* second = list.AddHead(2);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(first) % 16, 0u);
    EXPECT_EQ(reinterpret_cast<char*>(second) - reinterpret_cast<char*>(first),
              static_cast<std::ptrdiff_t>(sizeof(CVXList<int>::CNode)));

    list.RemoveAt(first);
    // The freed node is used again before the eight untouched ones left in the block.
    EXPECT_EQ(list.AddHead(3), first);
    EXPECT_EQ(list.GetBlockCount(), 1);
}

TEST(List, AddHeadAndRemoveAtKeepTheLinksRight)
{
    CVXList<int> list(4);
    auto* tail = list.AddHead(1);
    auto* middle = list.AddHead(2);
    auto* head = list.AddHead(3);
    EXPECT_EQ(FromHead(list), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(list.GetTail(), tail);
    EXPECT_EQ(list.Find(2), middle);
    EXPECT_EQ(list.Find(9), nullptr);

    list.RemoveAt(middle);
    EXPECT_EQ(FromHead(list), (std::vector<int>{3, 1}));
    EXPECT_EQ(tail->GetPrev(), head);
    list.RemoveAt(head);
    EXPECT_EQ(list.GetHead(), tail);
    EXPECT_EQ(tail->GetPrev(), nullptr);
    list.RemoveAt(nullptr);
    EXPECT_EQ(list.GetCount(), 1);
}

TEST(List, ClassValuesEndWithTheirNodes)
{
    CVXList<std::string> list(2);
    // Forty characters are too long for the string's internal buffer in common libraries, so a
    // value that is not destroyed leaks heap memory that a checker can see.
    auto* node = list.AddHead(std::string(40, 'a'));
    list.AddHead(std::string(40, 'b'));
    list.AddHead("short");
    list.RemoveAt(node);
    EXPECT_EQ(FromHead(list), (std::vector<std::string>{"short", std::string(40, 'b')}));
    // The rest end with the list; ASan reports any text left behind.
}
