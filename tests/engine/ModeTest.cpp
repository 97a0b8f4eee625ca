/*
 * Checks which mode the engine reports and which producer it shows after calls that change the
 * preview. The fixture puts one clip on a track and keeps another beside it, and Enter brings the
 * engine into a starting mode through the interface call that leads there. One test runs a table
 * of switches from four starting modes; the others cover showing a clip, releasing a clip that is
 * shown or placed, and the blank preview. What is shown is judged by comparing producer pointers
 * with the engine's own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "InterfaceTestSupport.h"
#include "VXPartTractor.h"
#include "VXRTRTorProcucer.h"
#include "VXRTrackClip.h"
#include "VXVirtualTractor.h"

namespace {

using vxtest::Handle;

// A timeline of one video track holding a red clip, with a blue clip beside
// it. No window: the consumer runs without drawing.
class ModeTest : public vxtest::EngineInterfaceTest {
protected:
    void SetUp() override
    {
        // Runs first because it sets m_if, which each call below goes through.
        EngineInterfaceTest::SetUp();
        m_track = VideoTrack();
        Handle red = Clip("red");
        // In and out points are both inclusive: 0 to 24 is 25 frames, the whole one-second clip at
        // 25 fps. The answer is the clip's index in the track, 0 for the first.
        ASSERT_EQ(m_if->InsertClip(m_track.get(), red.get(), 0, 24, -1), 0);
        m_trackClip = Handle(m_if->GetTrackClip(m_track.get(), 0));
        m_clip = Clip("blue");
        ASSERT_TRUE(m_trackClip);
        ASSERT_TRUE(m_clip);
    }
    void TearDown() override
    {
        // Assigning an empty Handle swaps, so the temporary takes the old object and releases it
        // within this statement. The handles go before the base class drops the timeline handle.
        m_trackClip = Handle();
        m_clip = Handle();
        m_track = Handle();
        EngineInterfaceTest::TearDown();
    }

public:
    // The table's switches reach these through a reference to the fixture.
    using EngineInterfaceTest::m_if;
    CVXRProducer* Shown() { return Controller()->GetShownProducer(); }
    CVXRProducer* TimelineView() { return CVXRTRTorProcucer::GetTractorProducer(Tractor()); }
    // Needs m_clip to hold a clip; a test that has released it compares with the black producer
    // instead.
    CVXRProducer* ClipProducer() { return static_cast<CVXRProducer*>(m_clip.get()->GetObject()); }

    // The engine in a mode, by the operation that enters it.
    void Enter(int mode)
    {
        switch (mode) {
        case EVX_ENGINE_MODE_CLIP:
            m_if->PreviewClip(m_clip.get());
            break;
        case EVX_ENGINE_MODE_TIMELINE:
            m_if->PreviewTimeline(0);
            break;
        case EVX_ENGINE_MODE_TRACKCLIP:
            m_if->PreviewTrackClip(m_trackClip.get(), 1);
            break;
        case EVX_ENGINE_MODE_PLACEMENT: {
            // Passing through the timeline ends a placement left by an earlier switch, so the
            // overlay below starts a new one.
            m_if->PreviewTimeline(0);
            CVXIFObject* tracks[] = {m_track.get()};
            m_if->PreviewOverlay(m_clip.get(), tracks, 1);
            break;
        }
        }
        // A failure here returns from Enter only; the calling test goes on.
        ASSERT_EQ(m_if->GetEngineMode(), mode);
    }

    Handle m_track;
    Handle m_trackClip;
    Handle m_clip;
};

struct Switch {
    const char* what;
    std::function<void(ModeTest&)> run;
    int to;                                         // 0: the mode stays
    // Called after run, since a producer such as the part tractor's may exist only once the switch
    // is made.
    std::function<CVXRProducer*(ModeTest&)> shown; // null: not checked
};

TEST_F(ModeTest, SwitchesFollowTheModeTable)
{
    auto& self = *this;
    const Switch switches[] = {
        {"a clip", [](ModeTest& t) { t.m_if->PreviewClip(t.m_clip.get()); }, EVX_ENGINE_MODE_CLIP,
         [](ModeTest& t) { return t.ClipProducer(); }},
        {"a track clip as a clip shows black",
         [](ModeTest& t) { t.m_if->PreviewClip(t.m_trackClip.get()); }, EVX_ENGINE_MODE_CLIP,
         [](ModeTest&) { return g_pVXEngine->GetBlackProducer(); }},
        {"the timeline", [](ModeTest& t) { t.m_if->PreviewTimeline(-1); }, EVX_ENGINE_MODE_TIMELINE,
         [](ModeTest& t) { return t.TimelineView(); }},
        {"a track clip alone", [](ModeTest& t) { t.m_if->PreviewTrackClip(t.m_trackClip.get(), 1); },
         EVX_ENGINE_MODE_TRACKCLIP, [](ModeTest&) {
             return CVXRTRTorProcucer::GetTractorProducer(g_pVXEngine->GetTimeline()->GetPartTractor());
         }},
        {"an overlay",
         [](ModeTest& t) {
             CVXIFObject* tracks[] = {t.m_track.get()};
             t.m_if->PreviewOverlay(t.m_clip.get(), tracks, 1);
         },
         EVX_ENGINE_MODE_PLACEMENT, [](ModeTest& t) { return t.TimelineView(); }},
        {"a track clip placed at its track",
         [](ModeTest& t) { t.m_if->PreviewTrackClipAt(t.m_trackClip.get(), 0, 0); },
         EVX_ENGINE_MODE_PLACEMENT, [](ModeTest& t) { return t.TimelineView(); }},
        {"the blank preview", [](ModeTest& t) { t.m_if->SetBlankPreview(1); }, EVX_ENGINE_MODE_CLIP,
         [](ModeTest&) { return g_pVXEngine->GetBlackProducer(); }},
        {"leaving the blank preview", [](ModeTest& t) { t.m_if->SetBlankPreview(0); }, 0, nullptr},
    };
    // Relies on the four modes having consecutive values from CLIP to PLACEMENT, none of them 0,
    // the table's mark for an unchanged mode.
    for (int from = EVX_ENGINE_MODE_CLIP; from <= EVX_ENGINE_MODE_PLACEMENT; ++from) {
        for (const Switch& s : switches) {
            SCOPED_TRACE(std::string(s.what) + " from mode " + std::to_string(from));
            // Entered anew for each row, because the row before may have left another mode. The
            // last row also turns off the blank preview that the row before it turned on, so the
            // next starting mode begins without it.
            Enter(from);
            s.run(self);
            // Leaving the blank preview has 0 here, so from the timeline mode the timeline mode is
            // expected again.
            const int expected = s.to ? s.to : from;
            EXPECT_EQ(m_if->GetEngineMode(), expected);
            if (s.shown) {
                EXPECT_EQ(Shown(), s.shown(self));
            }
            // Every switch into modes 1-3 ends the placement; leaving mode 3
            // for the timeline deletes the part tractor.
            if (expected != EVX_ENGINE_MODE_PLACEMENT) {
                EXPECT_EQ(g_pVXEngine->GetActivePlacement(), nullptr);
            }
            if (from == EVX_ENGINE_MODE_TRACKCLIP && expected == EVX_ENGINE_MODE_TIMELINE) {
                EXPECT_EQ(Timeline()->GetPartTractor(), nullptr);
            }
        }
    }
}

TEST_F(ModeTest, ShowClipActsOnlyInTheClipModes)
{
    for (int mode : {EVX_ENGINE_MODE_TIMELINE, EVX_ENGINE_MODE_PLACEMENT}) {
        SCOPED_TRACE(mode);
        Enter(mode);
        CVXVirtualTractor* placement = g_pVXEngine->GetActivePlacement();
        CVXRProducer* before = Shown();
        // The answer is 1 here as well as in the track clip mode below, so only the shown producer
        // tells whether the call acted.
        EXPECT_EQ(m_if->ShowClip(m_clip.get()), 1);
        EXPECT_EQ(Shown(), before);
        EXPECT_EQ(g_pVXEngine->GetActivePlacement(), placement); // not even the placement ends
    }
    Enter(EVX_ENGINE_MODE_TRACKCLIP);
    EXPECT_EQ(m_if->ShowClip(m_clip.get()), 1);
    EXPECT_EQ(Shown(), ClipProducer());
    EXPECT_EQ(m_if->GetEngineMode(), EVX_ENGINE_MODE_TRACKCLIP);
}

TEST_F(ModeTest, ReleasingTheShownClipShowsBlack)
{
    Enter(EVX_ENGINE_MODE_CLIP);
    // The release happens in this statement, while the clip's producer is still the one shown.
    m_clip = Handle();
    EXPECT_EQ(Shown(), g_pVXEngine->GetBlackProducer());
    EXPECT_EQ(m_if->GetEngineMode(), EVX_ENGINE_MODE_CLIP);
}

TEST_F(ModeTest, ReleasingThePlacedClipEndsThePlacement)
{
    Enter(EVX_ENGINE_MODE_PLACEMENT);
    // Counted during the placement, so it includes the temporary track.
    const int trackCount = Tractor()->GetCount();
    m_clip = Handle();
    EXPECT_EQ(g_pVXEngine->GetActivePlacement(), nullptr);
    // The temporary track is gone again.
    EXPECT_EQ(Tractor()->GetCount(), trackCount - 1);
}

TEST_F(ModeTest, BlankPreviewSetsThreeHundredSeconds)
{
    Enter(EVX_ENGINE_MODE_TIMELINE); // the blank preview needs a consumer
    const int fps = int(m_if->GetFPS());
    // Starts from a length other than 300 seconds so that the change shows. At 25 fps this is
    // 10000 frames and the blank preview makes it 7500, which is also the length after a load;
    // without this step a call that left the length alone could pass.
    m_if->SetTimelineLength(fps * 400);
    ASSERT_EQ(m_if->GetTimelineLength(), fps * 400);
    m_if->SetBlankPreview(1);
    EXPECT_EQ(m_if->GetTimelineLength(), fps * 300);
    EXPECT_TRUE(Controller()->GetFlags() & CVXXController::kFlagClearGPUData);
    m_if->SetBlankPreview(0);
    EXPECT_FALSE(Controller()->GetFlags() & CVXXController::kFlagClearGPUData);
}

} // namespace
