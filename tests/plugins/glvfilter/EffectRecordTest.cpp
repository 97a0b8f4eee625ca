// The GL effect records as a whole: every read of a filter service names a
// uniform its class has (a misspelt name would otherwise set nothing, frame
// after frame), the derived service rows build their own record's class, and
// the counts of records, plain filters, the filter list and the transitions
// hold.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "VXGLVFCatalogRow.h"
#include "VXGLVFFilterRow.h"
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

} // namespace
} // namespace vxtest
