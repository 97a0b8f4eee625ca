// Helpers of the effect catalogue tests: the catalogue fixture parsed into
// rows, and per-value test patterns written and read by uniform name through
// the catalogue class. Test thread only.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "EffectCatalogueFixture.h"
#include "VXGLVFCatalogEffect.h"

namespace vxtest {

struct FixtureValue {
    std::string name;
    std::string kind; // bool, int, float, vec2, vec3, vec4, sampler or "-"
    char array = 0; // i, f, p, w, q; 0 without a slot
    int slot = -1;
};

struct FixtureRow {
    std::string key;
    int typeId = 0;
    std::string source;
    std::vector<FixtureValue> values;

    // One more than the highest slot of array a, 0 when unused.
    int Count(char a) const
    {
        int count = 0;
        for (const FixtureValue& value : values)
            if (value.array == a)
                count = std::max(count, value.slot + 1);
        return count;
    }
};

inline const std::map<std::string, FixtureRow>& CatalogueFixture()
{
    static const std::map<std::string, FixtureRow> rows = [] {
        std::map<std::string, FixtureRow> out;
        std::istringstream lines(kEffectCatalogueFixture);
        for (std::string line; std::getline(lines, line);) {
            if (line.empty())
                continue;
            std::istringstream words(line);
            FixtureRow row;
            words >> row.key >> row.typeId >> row.source;
            for (std::string word; words >> word;) {
                const size_t a = word.find(':'), b = word.rfind(':');
                FixtureValue value{word.substr(0, a), word.substr(a + 1, b - a - 1)};
                const std::string slot = word.substr(b + 1);
                if (slot.size() > 1 && std::strchr("ifpwq", slot[0])) {
                    value.array = slot[0];
                    value.slot = std::stoi(slot.substr(1));
                }
                row.values.push_back(value);
            }
            out[row.key] = row;
        }
        return out;
    }();
    return rows;
}

inline const char* KindName(EVXGLVF_UNIFORM kind)
{
    switch (kind) {
    case EVXGLVF_U_BOOL: return "bool";
    case EVXGLVF_U_INT: return "int";
    case EVXGLVF_U_FLOAT: return "float";
    case EVXGLVF_U_VEC2: return "vec2";
    case EVXGLVF_U_VEC3: return "vec3";
    case EVXGLVF_U_VEC4: return "vec4";
    case EVXGLVF_U_SAMPLER: return "sampler";
    default: return "?";
    }
}

inline int VectorSize(const std::string& kind)
{
    return kind == "vec2" ? 2 : kind == "vec3" ? 3 : kind == "vec4" ? 4 : 0;
}

// Distinct values per (value, seed): ints 1000 * seed + k + 1, floats and
// vector lanes from the same number.
inline void Fill(CVXGLVFCatalogEffect& effect, const FixtureRow& row, int seed)
{
    for (size_t k = 0; k < row.values.size(); ++k) {
        const FixtureValue& value = row.values[k];
        const int n = 1000 * seed + static_cast<int>(k) + 1;
        if (int32_t* i = value.kind == "sampler" ? nullptr : effect.Int(value.name.c_str()))
            *i = n;
        else if (float* f = effect.Float(value.name.c_str()))
            *f = static_cast<float>(n) + 0.5f;
        else if (float* v = effect.Vec(value.name.c_str()))
            for (int lane = 0; lane < VectorSize(value.kind); ++lane)
                v[lane] = static_cast<float>(n) + 0.25f * static_cast<float>(lane + 1);
    }
}

} // namespace vxtest
