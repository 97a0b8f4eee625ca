/*
 * Builds three lists of picture objects from fixed id tables and hands them out by list and
 * position. The constructor walks the tables through ListIds, so a picture's position equals its
 * id's position in the table. Inserting or reordering ids therefore changes what existing
 * positions mean.
 */
#include "ZEResBitmapSet.h"

namespace {

// Groups of four, one per timeline item kind.
constexpr int kItemPictures[] = {
    2824, 2825, 2826, 3235, 2836, 2837, 2838, 3230, 2828, 2829, 2830, 3232, 3532, 3531, 3533, 3530,
    2832, 2833, 2834, 3234, 2840, 2841, 2842, 3231, 2844, 2845, 2846, 3233, 609,  610,  612,  611,
    1044, 1065, 1066, 1043, 2903, 3032, 3033, 3031, 3037, 3036, 3038, 3035, 3859, 3860, 3862, 3861,
    3874, 3873, 3875, 3872, 4096, 4095, 4097, 4094,
};
// Groups of four.
constexpr int kSecondPictures[] = {
    3228, 3227, 3229, 3226, 3744, 3743, 3745, 3742, 3740, 3739, 3741, 3738, 3748, 3747, 3749, 3746,
};
// Groups of three.
constexpr int kThirdPictures[] = {
    4064, 4063, 4065, 4067, 4066, 4068, 4070, 4069, 4071, 4073, 4072, 4074,
    4076, 4075, 4077, 4079, 4078, 4080, 4082, 4081, 4083,
};

// Guards the group layout: 14 groups of four, 4 groups of four and 7 groups of three. In the first
// list position 5 is group 1, entry 1, id 2837.
static_assert(std::size(kItemPictures) == 56 && std::size(kSecondPictures) == 16 && std::size(kThirdPictures) == 21);

} // namespace

std::span<const int> CZEResBitmapSet::ListIds(int index)
{
    switch (index) {
    case 0: return kItemPictures;
    case 1: return kSecondPictures;
    case 2: return kThirdPictures;
    default: return {};
    }
}

CZEResBitmapSet::CZEResBitmapSet()
{
    for (int list = 0; list < kListCount; ++list)
        for (int id : ListIds(list))
            m_lists[list].push_back(std::make_unique<CZEResBitmap>(id));
}

const CZEResBitmap* CZEResBitmapSet::GetAt(int list, int position) const
{
    // The list is checked before it indexes m_lists. The returned picture stays owned by the set.
    if (list < 0 || list >= kListCount || position < 0 || size_t(position) >= m_lists[list].size())
        return nullptr;
    return m_lists[list][size_t(position)].get();
}
