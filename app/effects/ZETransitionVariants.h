// The variant groups of the transitions as the transition pane lists them:
// for each group its ids, the id its list counts from, and the texts of its
// entries in list order (the blend group lists the blend modes instead). A
// group's entry k is value 1 = k of its class, so the wrapper then answers
// the group's k-th id. Constant tables; any thread.
#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <span>

#include "ZEEIFEffectRecords.h"

struct SZE_TRANSITION_VARIANTS {
    int firstId;
    int lastId;                // inclusive
    int listFirstId;           // the id of entry 0
    std::array<int, 8> texts;  // the entries' text ids; unused 0
    int count;                 // entries in the list (texts, or the blend list's 29)
    bool blend = false;        // the blend-mode list, its label text 6214
};

// clang-format off
inline constexpr SZE_TRANSITION_VARIANTS kZETransitionVariants[] = {
    {1, 4, 1, {6119, 6120, 6121, 6122}, 4},
    {5, 8, 5, {6119, 6120, 6121, 6122}, 4},
    {9, 12, 9, {6119, 6120, 6121, 6122}, 4},
    {13, 17, 13, {6483, 6484, 6485, 6486, 6487}, 5},
    {20, 25, 20, {6512, 6513, 6514, 6515, 6516, 6517}, 6},
    {26, 29, 26, {6491, 6492, 6493, 6494}, 4},
    {30, 33, 30, {6495, 6496, 6497, 6498}, 4},
    {34, 41, 34, {6499, 6500, 6501, 6502, 6503, 6504, 6505, 6506}, 8},
    {42, 45, 42, {6518, 6519, 6520, 6521}, 4},
    {46, 49, 46, {6479, 6480, 6481, 6482}, 4},
    {50, 51, 50, {6523, 6524}, 2},
    {52, 53, 52, {6525, 6526}, 2},
    {54, 78, 54, {}, 29, true},
    {83, 86, 83, {6119, 6120, 6121, 6122}, 4},
    {87, 90, 62, {}, 29, true},
    {93, 100, 93, {6119, 6120, 6121, 6122, 7587, 7588, 7589, 7590}, 8},
    {101, 102, 101, {7600, 7601}, 2},
    {103, 106, 103, {7604, 7605, 7606, 7607}, 4},
    {107, 108, 107, {7609, 7610}, 2},
    {110, 117, 110, {7612, 7613, 7614, 7615, 7616, 7617, 7618, 7619}, 8},
    {121, 124, 121, {7623, 7624, 7625, 7626}, 4},
    {125, 126, 125, {7627, 7628}, 2},
    {127, 128, 127, {7629, 7630}, 2},
    {129, 130, 129, {7631, 7632}, 2},
    {131, 132, 131, {7633, 7634}, 2},
    {133, 134, 133, {7635, 7636}, 2},
    {135, 136, 135, {7637, 7638}, 2},
    {137, 140, 137, {6119, 6120, 6121, 6122}, 4},
};
// clang-format on

// The group of a transition id, or null (no list).
constexpr const SZE_TRANSITION_VARIANTS* ZE_FindTransitionVariants(int id)
{
    for (const SZE_TRANSITION_VARIANTS& group : kZETransitionVariants)
        if (id >= group.firstId && id <= group.lastId)
            return &group;
    return nullptr;
}

// The list entry of id within its group, -1 without a group.
constexpr int ZE_TransitionVariantIndex(int id)
{
    const SZE_TRANSITION_VARIANTS* group = ZE_FindTransitionVariants(id);
    return group ? id - group->listFirstId : -1;
}

namespace ze_transition_variants_check {

// Every id of a group belongs to one class whose variant (value 1) is the
// entry: the pane writes the entry and the wrapper answers the id.
constexpr bool GroupsFollowTheRuns()
{
    for (const SZE_TRANSITION_VARIANTS& group : kZETransitionVariants) {
        if (!group.blend && group.lastId - group.firstId + 1 != group.count)
            return false;
        int classId = -1;
        for (int id = group.firstId; id <= group.lastId; ++id) {
            int found = -1;
            for (size_t r = 0; r < std::size(kZETransitionRuns); ++r)
                if (id >= kZETransitionRuns[r].firstId && id < kZETransitionRuns[r].firstId + kZETransitionRuns[r].count)
                    found = int(r);
            if (found < 0)
                return false;
            const SZE_TRANSITION_RUN& run = kZETransitionRuns[found];
            if (classId >= 0 && run.classId != classId)
                return false;
            classId = run.classId;
            if (run.firstVariant + (id - run.firstId) != id - group.listFirstId)
                return false;
        }
    }
    return true;
}
static_assert(GroupsFollowTheRuns(), "a variant group's entries are its class's variants in id order");

} // namespace ze_transition_variants_check
