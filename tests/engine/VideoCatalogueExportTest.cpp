// Every video effect kind without a geometry family on real media: each on
// its own two-frame clip of one timeline, the MP4 export of the timeline
// renders every frame; with the effects module, Invert turns red into cyan in
// an export that no preview preceded.
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "EngineTestServices.h"
#include "KindPerClipExport.h"
#include "VideoCatalogueFixture.h"

namespace vxtest {
namespace {

using VideoCatalogueExportTest = KindPerClipExportTest;

TEST_F(VideoCatalogueExportTest, EveryKindRendersAndExportsOnItsOwnClip)
{
    std::set<int> kinds;
    for (const CatalogueCopy& copy : kVideoCatalogueCopies)
        kinds.insert(copy.kind);
    ASSERT_EQ(kinds.size(), 161u);
    ExpectEveryFrameExported(std::vector<int>(kinds.begin(), kinds.end()), "catalogue.mp4", std::chrono::seconds(1800));
}

TEST_F(VideoCatalogueExportTest, InvertTurnsRedCyan)
{
    if (IsStandIn("VXGLVF.Invert"))
        GTEST_SKIP() << "the Invert service has not landed";
    if (!ShaderSourceLanded("effects/color_adjust/invert.frag"))
        GTEST_SKIP() << "the Invert shader source has not landed";
    m_track = VideoTrack();
    AddKind(EffectMedia::Solid("red"), 23);
    const std::vector<Picture> pictures = ExportTimeline("invert.mp4", {0, 1});
    for (const Picture& picture : pictures) {
        ASSERT_FALSE(picture.empty());
        EXPECT_LE(ColourDistance(MeanColour(picture), {0.0, 255.0, 255.0}), 6.0);
    }
}

} // namespace
} // namespace vxtest
