// Every video effect kind with a geometry family (frame centre, inline
// centre, four points) on real media: each on its own two-frame clip of one
// timeline, attached so that it fits the clip into the frame; the MP4 export
// of the timeline renders every frame through the filters.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "EffectTestMedia.h"
#include "EffectTestSupport.h"
#include "ExportTestSupport.h"
#include "TempDir.h"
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

class GeometryExportTest : public EffectEngineTest {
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

    // A two-frame clip of file at the end of the track carrying a new filter
    // of kind.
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

TEST_F(GeometryExportTest, EveryKindRendersAndExportsOnItsOwnClip)
{
    const std::vector<int> kinds = GeometryKinds();
    ASSERT_EQ(kinds.size(), 33u);
    m_track = VideoTrack();
    for (int kind : kinds)
        AddKind(EffectMedia::Solid("red"), kind);
    m_if->PreviewTimeline(0);

    const int frames = 2 * int(kinds.size());
    SetSmallVideoExport();
    const std::string file = m_dir.File("geometry.mp4");
    m_if->StartExport(file.c_str());
    EXPECT_TRUE(WaitForExportEnd(std::chrono::seconds(120)));
    m_if->StopExport();
    const ProbeResult probe = Probe(file);
    ASSERT_FALSE(probe.streams.empty());
    EXPECT_EQ(probe.streams.front().first, "video");
    EXPECT_EQ(probe.videoFrames, frames);
}

} // namespace
} // namespace vxtest
