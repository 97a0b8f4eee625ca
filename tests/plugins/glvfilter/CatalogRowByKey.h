// The catalogue's class row by its key, for tests that name classes.
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "VXGLVFCatalogRow.h"

namespace vxtest {

// Null when no class has the key.
inline const STVXGLVF_EFFECT_ROW* FindRowByKey(const char* key)
{
    for (const STVXGLVF_EFFECT_ROW& row : VXGLVF_EffectRows())
        if (std::strcmp(row.key, key) == 0)
            return &row;
    return nullptr;
}

// The row of key; a missing key fails the test and answers the first row.
inline const STVXGLVF_EFFECT_ROW& RowOf(const char* key)
{
    if (const STVXGLVF_EFFECT_ROW* row = FindRowByKey(key))
        return *row;
    ADD_FAILURE() << key;
    return VXGLVF_EffectRows()[0];
}

} // namespace vxtest
