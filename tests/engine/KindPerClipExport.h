// Fixture of the export tests that put each effect kind on its own two-frame
// clip of one timeline: the clips and filters it made are detached and
// released after each test, and every kind of a list can be exported in one
// small MP4 whose frames are all checked to be there.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "EffectTestMedia.h"
#include "EffectTestSupport.h"
#include "ExportTestSupport.h"
#include "TempDir.h"

namespace vxtest {

class KindPerClipExportTest : public EffectEngineTest {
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

    // Each kind on its own red clip; the MP4 export of the timeline renders
    // every frame of every clip through its filter. The picture is tiny: the
    // software rasteriser runs each effect's shader per pixel, and some loop
    // over hundreds of particles. The limit only catches a hang: a busy
    // machine takes many minutes.
    void ExpectEveryFrameExported(const std::vector<int>& kinds, const char* name, std::chrono::seconds limit)
    {
        m_track = VideoTrack();
        for (int kind : kinds)
            AddKind(EffectMedia::Solid("red"), kind);
        m_if->PreviewTimeline(0);
        SetSmallVideoExport(1, 96, 54);
        const std::string file = m_dir.File(name);
        m_if->StartExport(file.c_str());
        EXPECT_TRUE(WaitForExportEnd(limit));
        m_if->StopExport();
        const ProbeResult probe = Probe(file);
        ASSERT_FALSE(probe.streams.empty());
        EXPECT_EQ(probe.streams.front().first, "video");
        EXPECT_EQ(probe.videoFrames, 2 * int(kinds.size()));
    }

    TempDir m_dir;
    Handle m_track;
    std::vector<Handle> m_clips;
    std::vector<std::pair<Handle, FilterPtr>> m_filters;
};

} // namespace vxtest
