// Every video effect kind with a geometry family (frame centre, inline
// centre, four points) on real media: each on its own two-frame clip of one
// timeline, attached so that it fits the clip into the frame; the MP4 export
// of the timeline renders every frame through the filters.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "KindPerClipExport.h"
#include "VXEffectDescriptor.h"
#include "VXVideoEffectKinds.h"

namespace vxtest {
namespace {

struct FamilyKind {
    int kind;
    EVX_EFFECT_FAMILY family;
};

// Read from the engine's own kind table, so a kind moved into a family is
// exported here too.
#define VX_FAMILY_KIND(kind, Name, service, FAMILY) {kind, EVX_EFFAM_##FAMILY},
constexpr FamilyKind kAllKinds[] = {VX_VIDEO_EFFECT_KINDS(VX_FAMILY_KIND)};
#undef VX_FAMILY_KIND

std::vector<int> GeometryKinds()
{
    std::vector<int> kinds;
    for (const FamilyKind& row : kAllKinds)
        if (row.family != EVX_EFFAM_NONE)
            kinds.push_back(row.kind);
    return kinds;
}

using GeometryExportTest = KindPerClipExportTest;

TEST_F(GeometryExportTest, EveryKindRendersAndExportsOnItsOwnClip)
{
    const std::vector<int> kinds = GeometryKinds();
    ASSERT_EQ(kinds.size(), 33u);
    ExpectEveryFrameExported(kinds, "geometry.mp4", std::chrono::seconds(900));
}

} // namespace
} // namespace vxtest
