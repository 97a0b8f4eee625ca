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

#include "EffectTestMedia.h"
#include "EffectTestSupport.h"
#include "EngineTestServices.h"
#include "ExportTestSupport.h"
#include "TempDir.h"
#include "VideoCatalogueFixture.h"

namespace vxtest {
namespace {

class VideoCatalogueExportTest : public EffectEngineTest {
protected:
    void TearDown() override
    {
        m_if->StopExport();
        for (auto& [view, filter] : m_filters)
            m_if->DetachClipFilter(view.get(), filter.get());
        m_filters.clear();
        m_clips.clear();
        m_track = Handle();
        while (Tractor() && Tractor()->GetCount() > 1)
            m_if->RemoveTrack(0);
        EffectEngineTest::TearDown();
    }

    // A two-frame clip of file at the end of the track carrying a new
    // filter of kind.
    void AddKind(const std::string& file, int kind)
    {
        Handle clip(m_if->CreateClip(file.c_str(), EVX_OBJ_VIDEO, 0, 0.0f, -1, 0, 0));
        ASSERT_TRUE(clip);
        const int index = m_if->InsertClip(m_track.get(), clip.get(), 0, 1, -1);
        ASSERT_GE(index, 0) << kind;
        Handle view(m_if->GetTrackClip(m_track.get(), index));
        ASSERT_TRUE(view) << kind;
        FilterPtr filter = Make(1, kind);
        ASSERT_TRUE(filter) << kind;
        EXPECT_EQ(m_if->AttachClipFilter(view.get(), filter.get()), 1) << kind;
        m_clips.push_back(std::move(clip));
        m_filters.emplace_back(std::move(view), std::move(filter));
    }

    TempDir m_dir;
    Handle m_track;
    std::vector<Handle> m_clips;
    std::vector<std::pair<Handle, FilterPtr>> m_filters;
};

TEST_F(VideoCatalogueExportTest, EveryKindRendersAndExportsOnItsOwnClip)
{
    std::set<int> kinds;
    for (const CatalogueCopy& copy : kVideoCatalogueCopies)
        kinds.insert(copy.kind);
    ASSERT_EQ(kinds.size(), 161u);
    m_track = VideoTrack();
    for (int kind : kinds)
        AddKind(EffectMedia::Solid("red"), kind);
    m_if->PreviewTimeline(0);

    // The export renders every frame of every clip through its filter.
    const int frames = 2 * int(kinds.size());
    SetSmallVideoExport();
    const std::string file = m_dir.File("catalogue.mp4");
    m_if->StartExport(file.c_str());
    EXPECT_TRUE(WaitForExportEnd(std::chrono::seconds(240)));
    m_if->StopExport();
    const ProbeResult probe = Probe(file);
    ASSERT_FALSE(probe.streams.empty());
    EXPECT_EQ(probe.streams.front().first, "video");
    EXPECT_EQ(probe.videoFrames, frames);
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
