// An export of a short timeline that carries every colour filter, audio
// filter, transition and transition-filter kind the engine makes; the same
// pictures whether the export renders ahead of its encoder or not.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "EffectTestMedia.h"
#include "EffectTestSupport.h"
#include "ExportTestSupport.h"
#include "TempDir.h"
#include "VXExportController.h"
#include "VXExportSettings.h"
#include "VXIFHandler.h"
#include "VXIFFeatureUnit.h"

namespace vxtest {
namespace {

class EffectExportTest : public EffectEngineTest {
protected:
    void TearDown() override
    {
        // The export ends first, because it reads the timeline that is taken apart next. Filters
        // are detached before their objects are destroyed, and transitions and transition filters
        // are removed while their track handles are still held. The tracks themselves go last.
        m_if->StopExport();
        for (auto& [track, filter] : m_filters)
            m_if->DetachFilterAt(track, 0, filter.get());
        m_filters.clear();
        for (CVXIFTransition* t : m_transitions) {
            m_if->RemoveTransition(t);
            m_if->ReleaseTransition(&t);
        }
        for (CVXIFTransFilter* f : m_transFilters) {
            m_if->RemoveTransFilter(m_lower.get(), f);
            m_if->ReleaseTransFilter(&f);
        }
        m_clips.clear();
        m_lower = Handle();
        m_upper = Handle();
        m_audio = Handle();
        // Takes tracks from the front until a single one is left in the tractor.
        while (Tractor() && Tractor()->GetCount() > 1)
            m_if->RemoveTrack(0);
        EffectEngineTest::TearDown();
    }

    Handle AddClip(const Handle& track, const std::string& file, int type, int in, int out)
    {
        Handle clip(m_if->CreateClip(file.c_str(), type, 0, 0.0f, -1, 0, 0));
        EXPECT_TRUE(clip);
        // Position -1 appends, so on the lower track the second clip follows the first. The checks
        // are EXPECT because ASSERT cannot be used in a function that returns a value.
        EXPECT_GE(m_if->InsertClip(track.get(), clip.get(), in, out, -1), 0);
        return clip;
    }
    void Attach(const Handle& track, int category, int kind)
    {
        // A failed ASSERT here leaves only this helper, not the calling test. The filter is moved
        // into the list after it is attached. The move hands over ownership and not the object
        // itself, so the attached pointer stays valid.
        FilterPtr filter = Make(category, kind);
        ASSERT_TRUE(filter) << category << "/" << kind;
        EXPECT_EQ(m_if->AttachFilterAt(track.get(), 0, filter.get()), 1) << category << "/" << kind;
        m_filters.emplace_back(track.get(), std::move(filter));
    }

    // Exports the timeline shown to name, the encoder's frames rendered on
    // their own thread ahead of it or on the encoder's own; each decoded
    // video frame's checksum in order.
    std::vector<std::string> ExportedFrameSums(const std::string& name, bool renderAhead)
    {
        CVXExportController* exporter = g_pVXIFHandler->GetExportController();
        // The mode is set before the export starts and handed back to the choice by cores
        // afterwards, so that it does not carry over into a later export.
        exporter->SetRenderAhead(renderAhead);
        const std::string file = m_dir.File(name);
        m_if->StartExport(file.c_str());
        EXPECT_TRUE(WaitForExportEnd(std::chrono::seconds(600)));
        m_if->StopExport();
        exporter->SetRenderAheadByCores();
        const std::string sums = file + ".framemd5";
        // ffmpeg decodes only the video stream and writes one line per frame to the sums file.
        // Lines starting with # are headers and are dropped below. A line also holds the frame's
        // timestamps, so a shift in timing would show up as well as a changed picture.
        EXPECT_TRUE(RunProgram({VX_FFMPEG_PROGRAM, "-v", "error", "-i", file, "-map", "0:v", "-f", "framemd5", "-"},
                               sums));
        std::vector<std::string> lines;
        std::ifstream in(sums);
        for (std::string line; std::getline(in, line);)
            if (!line.empty() && line[0] != '#')
                lines.push_back(line);
        return lines;
    }

    TempDir m_dir;
    Handle m_lower;
    Handle m_upper;
    Handle m_audio;
    std::vector<Handle> m_clips;
    // The track is kept with its filter because detaching needs both. It is a plain pointer, valid
    // only while the track's handle is held.
    std::vector<std::pair<CVXIFObject*, FilterPtr>> m_filters;
    std::vector<CVXIFTransition*> m_transitions;
    std::vector<CVXIFTransFilter*> m_transFilters;
};

TEST_F(EffectExportTest, ATimelineWithEveryKindExportsToMp4)
{
    // 100 frames: the tone clip cut in two on the lower track, bars above it,
    // the tone again on an audio track.
    m_lower = VideoTrack();
    m_upper = VideoTrack();
    m_audio = AudioTrack();
    m_clips.push_back(AddClip(m_lower, EffectMedia::Tone(-12), EVX_OBJ_VIDEO, 0, 49));
    m_clips.push_back(AddClip(m_lower, EffectMedia::Tone(-12), EVX_OBJ_VIDEO, 50, 99));
    m_clips.push_back(AddClip(m_upper, EffectMedia::Bars(), EVX_OBJ_VIDEO, 0, 99));
    m_clips.push_back(AddClip(m_audio, EffectMedia::Tone(-12), EVX_OBJ_AUDIO, 0, 99));
    for (const KindRow& row : kColourKinds)
        Attach(m_upper, 0, row.kind);
    // Audio kind 4 goes on the first clip of the lower video track, the others on the clip of the
    // audio track.
    for (const KindRow& row : kAudioKinds)
        Attach(row.kind == 4 ? m_lower : m_audio, 2, row.kind);
    for (const KindRow& row : kTransitionKinds) {
        CVXIFTransition* t = m_if->CreateTransition(0, row.kind);
        ASSERT_NE(t, nullptr) << row.kind;
        // Two frames per kind, side by side without overlap: kind 1 covers 2..3 and kind 38 covers
        // 76..77, within the 100 frames.
        t->SetSection(row.kind * 2, row.kind * 2 + 1);
        EXPECT_EQ(m_if->PlantTransition(t, 1), 1) << row.kind;
        m_transitions.push_back(t);
    }
    for (const KindRow& row : kTransFilterKinds) {
        CVXIFTransFilter* f = m_if->CreateTransFilter(0, row.kind);
        ASSERT_NE(f, nullptr) << row.kind;
        // Two frames per kind again, starting later: kind 1 covers 17..18 and kind 35 covers
        // 85..86. The insert index counts from 0, so it is the kind less one.
        f->SetSection(15 + row.kind * 2, 16 + row.kind * 2);
        EXPECT_EQ(m_if->InsertTransFilter(m_lower.get(), row.kind - 1, f), 1) << row.kind;
        m_transFilters.push_back(f);
    }
    m_if->PreviewTimeline(0);

    SetSmallVideoExport();
    SVX_EXPORT_FORMAT both;
    m_if->SetExportSettings(EVX_EXPORT_FORMAT, &both);
    const std::string file = m_dir.File("everything.mp4");
    m_if->StartExport(file.c_str());
    EXPECT_TRUE(WaitForGrowingExportEnd(file));
    m_if->StopExport();

    const ProbeResult probe = Probe(file);
    using Stream = std::pair<std::string, std::string>;
    // The default format settings are expected to give one video and one audio stream, in this
    // order.
    EXPECT_EQ(probe.streams, (std::vector<Stream>{{"video", "h264"}, {"audio", "aac"}}));
    EXPECT_EQ(probe.videoFrames, 100);
}

// Rendering a frame ahead of the encoder changes no picture: a clip with a GL
// colour effect over another, a transition between the two tracks, a cut.
TEST_F(EffectExportTest, RenderingAheadOfTheEncoderChangesNoPicture)
{
    m_lower = VideoTrack();
    m_upper = VideoTrack();
    m_clips.push_back(AddClip(m_lower, EffectMedia::Tone(-12), EVX_OBJ_VIDEO, 0, 24));
    // Taking up the source at 50 after 24 makes a visible cut at timeline frame 25. The two pieces
    // of 25 frames match the 50 frames of bars above them.
    m_clips.push_back(AddClip(m_lower, EffectMedia::Tone(-12), EVX_OBJ_VIDEO, 50, 74));
    m_clips.push_back(AddClip(m_upper, EffectMedia::Bars(), EVX_OBJ_VIDEO, 0, 49));
    Attach(m_upper, 0, kColourKinds[0].kind);
    CVXIFTransition* t = m_if->CreateTransition(0, kTransitionKinds[0].kind);
    ASSERT_NE(t, nullptr);
    // Ten frames that end before the cut at 25, so the transition and the cut are tested apart.
    t->SetSection(10, 19);
    EXPECT_EQ(m_if->PlantTransition(t, 1), 1);
    m_transitions.push_back(t);
    m_if->PreviewTimeline(0);
    SetSmallVideoExport();
    SVX_EXPORT_FORMAT both;
    m_if->SetExportSettings(EVX_EXPORT_FORMAT, &both);

    const std::vector<std::string> ahead = ExportedFrameSums("ahead.mp4", true);
    const std::vector<std::string> inTurn = ExportedFrameSums("in-turn.mp4", false);
    // Two failed exports would give two empty lists that compare equal, so the count of 50 is
    // required first. The equal sizes on the next line keep the loop's index valid for both lists.
    ASSERT_EQ(ahead.size(), 50u);
    ASSERT_EQ(inTurn.size(), ahead.size());
    for (size_t i = 0; i < ahead.size(); ++i)
        EXPECT_EQ(ahead[i], inTurn[i]) << "frame " << i;
}

} // namespace
} // namespace vxtest
