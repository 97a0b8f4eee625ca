// The colour-lookup-table effect's groups as data: runs of consecutive
// table picture ids, group g the effect's "group" value g. Header only, so
// that the program's picture generator draws each table's thumbnail from the
// table it names.
#pragma once

#include <cstdint>

struct STVXGLVF_LUT_GROUP {
    int16_t first;
    int16_t count;
};

// Group g covers ids first .. first + count - 1; together ids 0 to 181.
inline constexpr STVXGLVF_LUT_GROUP kVXGLVFLutGroups[] = {{144, 10}, {132, 12}, {30, 24}, {74, 8},  {18, 12},
                                                          {90, 42},  {6, 12},   {54, 6},  {154, 10}, {176, 6},
                                                          {0, 6},    {82, 8},   {164, 12}, {60, 14}};
