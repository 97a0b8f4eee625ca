// The GL effect records as a whole: every read of a filter service names a
// uniform its class has (a misspelt name would otherwise set nothing, frame
// after frame), the derived service rows build their own record's class, and
// the counts of records, plain filters, the filter list and the transitions
// hold; so for the generated backgrounds and shapes, whose reads and hooks
// are resolved to indexes as the filters' are.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <span>
#include <utility>
#include <set>
#include <string>

#include "VXGLVFCatalogRow.h"
#include "VXGLVFFilterRow.h"
#include "VXGLVFGeneratorRow.h"
#include "VXGLVFTransitionRow.h"

namespace vxtest {
namespace {

TEST(EffectRecords, EveryReadNamesAUniformOfItsClass)
{
    VXGLVF_ResolveReads();
    for (const std::string& missing : VXGLVF_UnresolvedReads())
        ADD_FAILURE() << "no such uniform in the class: " << missing;
    for (const STVXGLVF_FILTER_ROW& row : VXGLVF_FilterRows()) {
        SCOPED_TRACE(row.id);
        const auto index = VXGLVF_ReadUniforms(row);
        ASSERT_EQ(index.size(), row.Reads().size());
        for (size_t k = 0; k < index.size(); ++k)
            if (index[k] >= 0)
                EXPECT_STREQ(row.effect->Values()[index[k]].name, row.Reads()[k].uniform);
    }
}

TEST(EffectRecords, FilterRowsAreTheirRecordsServices)
{
    for (const STVXGLVF_FILTER_ROW& row : VXGLVF_FilterRows()) {
        SCOPED_TRACE(row.id);
        ASSERT_NE(row.effect, nullptr);
        EXPECT_EQ(row.effect, VXGLVF_FindEffectRow(row.typeId));
        EXPECT_EQ(row.effect->family, EVXGLVF_FAMILY_VIDEO);
        EXPECT_STREQ(row.effect->service.id, row.id);
        EXPECT_EQ(VXGLVF_FindFilterRow(row.id), &row);
    }
    const STVXGLVF_FILTER_ROW& saturation = VXGLVF_SaturationRow();
    EXPECT_STREQ(saturation.id, "VXGLVF.Saturation");
    EXPECT_EQ(saturation.effect, VXGLVF_FindEffectRow(18));
    EXPECT_EQ(VXGLVF_ReadUniforms(saturation).size(), saturation.Reads().size());
}

TEST(EffectRecords, CountsHold)
{
    EXPECT_EQ(VXGLVF_EffectRows().size(), 295u);
    EXPECT_EQ(VXGLVF_FilterRows().size(), kVXGLVFFilterCount);
    EXPECT_EQ(kVXGLVFFilterCount, 198u);
    const auto order = VXGLVF_FilterOrder();
    ASSERT_EQ(order.size(), 200u);
    // Each listed identifier is served by exactly one record, in its place.
    std::set<std::string> listed;
    for (size_t k = 0; k < order.size(); ++k) {
        EXPECT_TRUE(listed.insert(order[k]).second) << order[k];
        int records = 0;
        for (const STVXGLVF_EFFECT_ROW& row : VXGLVF_EffectRows())
            if (row.service.id && std::strcmp(row.service.id, order[k]) == 0) {
                ++records;
                EXPECT_EQ(row.service.order, static_cast<int>(k)) << order[k];
            }
        EXPECT_EQ(records, 1) << order[k];
    }
    EXPECT_EQ(order.front(), std::string("VXGLVF.Flip"));
    // The transitions: each its own record's service, in the list's order.
    const auto transitions = VXGLVF_TransitionRows();
    ASSERT_EQ(transitions.size(), 39u);
    for (size_t k = 0; k < transitions.size(); ++k) {
        SCOPED_TRACE(transitions[k].id);
        ASSERT_NE(transitions[k].effect, nullptr);
        EXPECT_EQ(transitions[k].effect, VXGLVF_FindEffectRow(transitions[k].typeId));
        EXPECT_STREQ(transitions[k].effect->transition.id, transitions[k].id);
        EXPECT_EQ(transitions[k].effect->transition.order, static_cast<int>(k));
    }
    EXPECT_EQ(order.back(), std::string("VXGLVF.Swirl.Fade"));
}

// The background and shape lists: each row its own record's generator
// service, in the list's place, of the list's family, every named read a
// uniform of the class; the shape mask blur is a generator without a place.
TEST(EffectRecords, GeneratorRowsAreTheirRecordsServices)
{
    auto check = [](const STVXGLVF_GEN_ROW& row, EVXGLVF_FAMILY family, int place) {
        SCOPED_TRACE(row.id);
        ASSERT_NE(row.effect, nullptr);
        EXPECT_EQ(row.effect, VXGLVF_FindEffectRow(row.typeId));
        EXPECT_EQ(row.effect->family, family);
        EXPECT_STREQ(row.effect->generator.id, row.id);
        EXPECT_EQ(row.effect->generator.order, place);
        EXPECT_EQ(static_cast<size_t>(row.readCount), row.Reads().size());
        const auto values = row.effect->Values();
        // Each named read resolved to its own uniform, the unnamed to none.
        const STVXGLVF_GEN_UNIFORMS& uniforms = VXGLVF_GenUniforms(row);
        ASSERT_EQ(uniforms.reads.size(), row.Reads().size());
        for (size_t k = 0; k < uniforms.reads.size(); ++k) {
            const char* uniform = row.Reads()[k].uniform;
            if (!uniform) {
                EXPECT_EQ(uniforms.reads[k], -1);
                continue;
            }
            ASSERT_GE(uniforms.reads[k], 0) << "no such uniform in the class: " << uniform;
            EXPECT_STREQ(values[uniforms.reads[k]].name, uniform);
        }
        if (uniforms.resolution >= 0)
            EXPECT_STREQ(values[uniforms.resolution].name, "u_resolution");
        // A hook's uniforms in the order of its names; those its class uses
        // resolved.
        const auto names = VXGLVF_GenHookUniformNames(row.hook);
        ASSERT_EQ(uniforms.hook.size(), names.size());
        for (size_t k = 0; k < names.size(); ++k)
            if (uniforms.hook[k] >= 0)
                EXPECT_STREQ(values[uniforms.hook[k]].name, names[k]);
        auto has = [&](size_t k) { return uniforms.hook[k] >= 0; };
        switch (row.hook) {
        case EVXGLVF_GHOOK_PIECHART:
            for (size_t k = 0; k < names.size(); ++k)
                EXPECT_TRUE(has(k)) << names[k];
            break;
        case EVXGLVF_GHOOK_ANALOGCLOCK:
        case EVXGLVF_GHOOK_DIGITALCLOCK:
            EXPECT_TRUE(has(0) && has(1) && has(2) && (has(3) || has(4)));
            break;
        case EVXGLVF_GHOOK_VALUECTOR: // the colour checker's or the grass's
            EXPECT_TRUE((has(0) && uniforms.resolution >= 0) || (has(1) && has(2)));
            break;
        default: break;
        }
    };
    const std::pair<std::span<const STVXGLVF_GEN_ROW>, EVXGLVF_FAMILY> lists[] = {
        {VXGLVF_BackgroundRows(), EVXGLVF_FAMILY_BACKGROUND}, {VXGLVF_ShapeRows(), EVXGLVF_FAMILY_SHAPE}};
    ASSERT_EQ(lists[0].first.size(), 32u);
    ASSERT_EQ(lists[1].first.size(), 24u);
    size_t generators = 0;
    for (const auto& [rows, family] : lists)
        for (size_t k = 0; k < rows.size(); ++k, ++generators)
            check(rows[k], family, static_cast<int>(k));
    check(VXGLVF_MaskBlurRow(), EVXGLVF_FAMILY_SHAPE, -1);
    EXPECT_TRUE(VXGLVF_UnresolvedGenUniforms().empty());
    // A row of no list has nothing resolved.
    const STVXGLVF_GEN_ROW stranger = VXGLVF_MaskBlurRow();
    EXPECT_TRUE(VXGLVF_GenUniforms(stranger).reads.empty());
    EXPECT_STREQ(VXGLVF_MaskBlurRow().id, "VXGLVF.Shape.Mask.Blur");
    // No other record carries a generator service.
    const auto records = VXGLVF_EffectRows();
    EXPECT_EQ(static_cast<size_t>(std::count_if(records.begin(), records.end(),
                                                [](const STVXGLVF_EFFECT_ROW& r) { return r.generator.id != nullptr; })),
              generators + 1);
}

} // namespace
} // namespace vxtest
