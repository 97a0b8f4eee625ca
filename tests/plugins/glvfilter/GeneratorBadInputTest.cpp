// Values come unchecked from project files: every generated background and
// shape, with all its values at 0, -1, 100000 or -100000 at once, draws
// finite pixels with alpha within 0..1 (no division by a zero size, no
// stall on a huge count).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "GeneratorRender.h"

namespace vxtest {
namespace {

using GeneratorBadInput = GeneratorRender;

TEST_F(GeneratorBadInput, ExtremeValuesDrawFinitePixels)
{
    for (const STVXGLVF_EFFECT_ROW& row : VXGLVF_EffectRows()) {
        if (row.family != EVXGLVF_FAMILY_BACKGROUND && row.family != EVXGLVF_FAMILY_SHAPE)
            continue;
        for (float extreme : {0.0f, -1.0f, 100000.0f, -100000.0f}) {
            std::vector<GenValue> values;
            for (const STVXGLVF_UNIFORM_ROW& value : row.Values()) {
                switch (value.kind) {
                case EVXGLVF_U_SAMPLER: break;
                case EVXGLVF_U_VEC2: values.push_back({value.name, {extreme, extreme}}); break;
                case EVXGLVF_U_VEC4: values.push_back({value.name, {extreme, extreme, extreme, extreme}}); break;
                default: values.push_back({value.name, {extreme}}); break;
                }
            }
            const std::vector<float> pixels = RenderFloats(row.key, values, 24, 14);
            ASSERT_EQ(pixels.size(), 24u * 14u * 4u) << row.key;
            for (size_t i = 0; i < pixels.size(); ++i) {
                ASSERT_TRUE(std::isfinite(pixels[i])) << row.key << " at " << extreme << ", value " << i;
                if (i % 4 == 3) {
                    ASSERT_GE(pixels[i], 0.0f) << row.key << " at " << extreme;
                    ASSERT_LE(pixels[i], 1.0f) << row.key << " at " << extreme;
                }
            }
        }
    }
}

} // namespace
} // namespace vxtest
