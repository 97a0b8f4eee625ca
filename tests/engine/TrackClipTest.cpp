#include <cstring>
#include <memory>

#include "ModelTestSupport.h"
#include "VXRObjUnit.h"
#include "VXRTrackClip.h"
#include "VXRTrackClipUnit.h"
#include "VXTrack.h"

namespace {

using ViewPtr = vxtest::RefPtr<CVXRTrackClip>;

class TrackClipTest : public vxtest::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        m_track = std::make_unique<CVXTrack>(m_profile.get());
        m_track->Set("VIDEO", 1);
    }

    // A colour producer posing as a time-warped clip of 100 media frames.
    std::unique_ptr<CVXMIProducer> Warped(double speed)
    {
        auto producer = Colour("green", static_cast<int>(100 / speed));
        producer->Set("mlt_service", "VXSERVICE.TimeWarp");
        producer->Set("warp_speed", speed);
        producer->Set("media_len", 100);
        producer->Set("strm_duration", "4000000"); // 100 frames at 25 fps, in microseconds
        return producer;
    }

    std::unique_ptr<CVXTrack> m_track;
};

TEST_F(TrackClipTest, SharedViewsAreFoundAgainThroughTheRegistry)
{
    auto blue = Colour("blue", 50);
    ASSERT_EQ(m_track->AppendClip(blue.get(), 0, 49), 0);
    ViewPtr first(m_track->GetTrackClip(0, 1, 0));
    ASSERT_NE(first, nullptr);
    ViewPtr again(m_track->GetTrackClip(0, 1, 0));
    EXPECT_EQ(again.get(), first.get());
    EXPECT_EQ(first->GetRef(), 2);
    again.release()->Release();
    ViewPtr privateView(m_track->GetTrackClip(0, 0, 0));
    EXPECT_NE(privateView.get(), first.get());
    EXPECT_EQ(m_track->GetRegisteredCount(), 1);
    first.reset();
    EXPECT_EQ(m_track->GetRegisteredCount(), 0);
    EXPECT_EQ(m_track->GetTrackClip(5, 1, 0), nullptr);
}

// A view outliving the wrapper of its track no longer reaches back into it.
TEST_F(TrackClipTest, ViewOutlivesItsPlayListWrapper)
{
    auto blue = Colour("blue", 50);
    m_track->AppendClip(blue.get(), 0, 49);
    ViewPtr view(m_track->GetTrackClip(0, 1, 1));
    ASSERT_NE(view, nullptr);
    m_track.reset();
    EXPECT_EQ(view->GetPlayList(), nullptr);
    EXPECT_EQ(view->GetLength(), 50);
}

TEST_F(TrackClipTest, CutsCarryATrackClipUnitHeldByTheCut)
{
    auto media = MediaClip("red");
    ASSERT_EQ(m_track->AppendClip(media.get(), 5, 19), 0);
    ViewPtr view(m_track->GetTrackClip(0, 1, 1));
    ASSERT_NE(view, nullptr);
    CVXRObjUnit* unit = view->GetObjUnit();
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->GetProducer(), view.get());
    EXPECT_EQ(unit->GetRef(), 2); // the cut's and the view's
    int subKind = 0;
    EXPECT_EQ(unit->GetUnitKind(&subKind), 5);
    EXPECT_EQ(subKind, -1);
    EXPECT_EQ(unit->HasVolume(), 1);
    // The unit's length is the whole source's, the view's the cut's.
    EXPECT_EQ(unit->GetLength(), media->GetClipLength());
    EXPECT_EQ(view->GetLength(), 15);
    view.reset();
    // The unit outlives the view without pointing at it.
    EXPECT_EQ(unit->GetProducer(), nullptr);
    EXPECT_EQ(unit->GetRef(), 1);

    // A later view finds the same unit through "ounit"; removal frees it.
    ViewPtr later(m_track->GetTrackClip(0, 1, 1));
    EXPECT_EQ(later->GetObjUnit(), unit);
    EXPECT_EQ(unit->GetProducer(), later.get());
    mlt_producer cut = later->GetProducerHandle();
    mlt_properties_inc_ref(MLT_PRODUCER_PROPERTIES(cut));
    later.reset();
    ASSERT_EQ(m_track->Remove(0), 1);
    EXPECT_EQ(mlt_properties_get_data(MLT_PRODUCER_PROPERTIES(cut), "ounit", nullptr), nullptr);
    mlt_producer_close(cut);
}

TEST_F(TrackClipTest, UnitReferencesCountThroughTheView)
{
    auto media = MediaClip("red");
    m_track->AppendClip(media.get(), 0, 9);
    ViewPtr view(m_track->GetTrackClip(0, 0, 1));
    EXPECT_EQ(view->IncObjUnitRef(), 2);
    EXPECT_EQ(view->DecObjUnitRef(), 2);
    // Dropping the cut's hold leaves the view's reference only: the next
    // decrement frees the unit.
    CVXRObjUnit::DropHold(view.get());
    EXPECT_EQ(view->DecObjUnitRef(), 0);
    EXPECT_EQ(view->GetObjUnit(), nullptr);
    EXPECT_EQ(view->DecObjUnitRef(), 0);
}

TEST_F(TrackClipTest, DurationIsTheCutsTimeText)
{
    auto blue = Colour("blue", 200);
    m_track->AppendClip(blue.get(), 10, 10 + 62 - 1); // 62 frames: 2 s 12 frames
    ViewPtr view(m_track->GetTrackClip(0, 0, 0));
    SVX_MTIME time;
    EXPECT_EQ(view->GetDuration(time), 62);
    EXPECT_EQ(time.seconds, 2);
    EXPECT_EQ(time.frames, 12);
}

// Removing a cut ends the cross-fades that touch it: its own and those of
// its direct neighbours.
TEST_F(TrackClipTest, RemovingACutClearsOnlyTheMixesThatTouchIt)
{
    struct Case {
        int removed;
        std::vector<int> clearedAfter; // indexes (after removal) whose mix is cleared
    };
    const Case cases[] = {{0, {0}}, {1, {0, 1}}, {3, {2}}};
    for (const Case& c : cases) {
        CVXTrack track(m_profile.get());
        std::vector<std::unique_ptr<CVXMIProducer>> clips;
        for (int i = 0; i < 4; ++i) {
            clips.push_back(Colour("blue", 10));
            track.AppendClip(clips.back().get(), 0, 9);
            mlt_properties cut = MLT_PRODUCER_PROPERTIES(track.GetClipHandle(i));
            mlt_properties_set_int(cut, "mix_in", 5);
            mlt_properties_set_int(cut, "mix_out", 5);
        }
        ASSERT_EQ(track.Remove(c.removed), 1);
        for (int i = 0; i < 3; ++i) {
            const bool cleared =
                std::find(c.clearedAfter.begin(), c.clearedAfter.end(), i) != c.clearedAfter.end();
            mlt_properties cut = MLT_PRODUCER_PROPERTIES(track.GetClipHandle(i));
            EXPECT_EQ(mlt_properties_get_int(cut, "mix_in"), cleared ? 0 : 5) << c.removed << " " << i;
            EXPECT_EQ(mlt_properties_get_int(cut, "mix_out"), cleared ? 0 : 5) << c.removed << " " << i;
        }
    }
}

TEST_F(TrackClipTest, ReplaceToBlankLeavesABlankAsLongAsTheCut)
{
    auto a = Colour("blue", 40);
    auto b = Colour("red", 40);
    m_track->AppendClip(a.get(), 0, 16); // 17 frames
    m_track->AppendClip(b.get(), 0, 9);
    ASSERT_EQ(m_track->ReplaceToBlank(0), 1);
    EXPECT_EQ(m_track->GetCount(), 2);
    EXPECT_EQ(mlt_playlist_is_blank(m_track->GetPlayListHandle(), 0), 1);
    EXPECT_EQ(m_track->GetClipLength(0), 17);
    EXPECT_EQ(m_track->GetStartPosition(1), 17);
    EXPECT_EQ(m_track->ReplaceToBlank(7), 0);
}

TEST_F(TrackClipTest, ReCalcDurationAnswersZeroForNothingToDo)
{
    EXPECT_EQ(m_track->ReCalcDuration(25.0, 30.0), 0); // empty
    auto blue = Colour("blue", 50);
    m_track->AppendClip(blue.get(), 0, 49);
    EXPECT_EQ(m_track->ReCalcDuration(25.0, 25.0), 0);
    EXPECT_EQ(m_track->GetClipLength(0), 50);
}

// A frame-rate change re-times every cut and the play list follows.
TEST_F(TrackClipTest, ReCalcDurationRetimesCutsToTheNewRate)
{
    auto media = MediaClip("red"); // 25 frames at 25 fps
    ASSERT_EQ(media->GetClipLength(), 25);
    m_track->AppendClip(media.get(), 5, 14); // 10 frames
    EXPECT_EQ(m_track->ReCalcDuration(25.0, 50.0), 1);
    ViewPtr view(m_track->GetTrackClip(0, 0, 0));
    EXPECT_EQ(view->GetIn(), 10);
    EXPECT_EQ(view->GetOut(), 28);
    EXPECT_EQ(view->GetCutParentLength(), 50);
    EXPECT_EQ(m_track->GetClipLength(0), view->GetLength());
}

// Cuts of one media share their parent: a frame-rate change re-times it
// once, on one track or over several, even when its length is all there is
// to go by (no stream duration), and every cut takes the same section.
TEST_F(TrackClipTest, ReCalcDurationRetimesASharedParentOnce)
{
    for (const bool twoTracks : {false, true}) {
        SCOPED_TRACE(twoTracks ? "over two tracks" : "on one track");
        auto media = Colour("blue", 50);
        CVXTrack other(m_profile.get());
        CVXTrack& second = twoTracks ? other : *m_track;
        m_track->AppendClip(media.get(), 5, 14);
        m_track->AppendClip(media.get(), 5, 14);
        second.AppendClip(media.get(), 5, 14);
        CVXRetimedParents retimed;
        EXPECT_EQ(m_track->ReCalcDuration(25.0, 50.0, retimed), 1);
        if (twoTracks)
            EXPECT_EQ(second.ReCalcDuration(25.0, 50.0, retimed), 1);
        ViewPtr first(m_track->GetTrackClip(0, 0, 0));
        EXPECT_EQ(first->GetCutParentLength(), 100);
        for (CVXTrack* track : {m_track.get(), &second})
            for (int i = 0; i < track->GetCount(); ++i) {
                ViewPtr view(track->GetTrackClip(i, 0, 0));
                EXPECT_EQ(view->GetIn(), first->GetIn()) << i;
                EXPECT_EQ(view->GetOut(), first->GetOut()) << i;
            }
        m_track = std::make_unique<CVXTrack>(m_profile.get());
    }
}

// Re-timing a cut of 100 media frames: the speed left alone, halved up to the
// media's end or inside it, doubled, held to one frame, and reversed.
TEST_F(TrackClipTest, SetWarpSpeedRetimesTheCut)
{
    struct Case {
        int cutIn;
        int cutOut;
        int percent;
        int maxSpan;
        int reverse;
        int answer;
        int in;
        int out;
        int valueWritten; // "set_warp_speed_value", 0 when not written
    };
    const Case cases[] = {
        {10, 99, 100, -1, 0, 0, 10, 99, 0},   // unchanged: no speed, 100 %
        {10, 99, 50, -1, 0, 1, 20, 199, 50},  // out at the media's end: the re-timed last frame
        {10, 59, 50, -1, 0, 1, 20, 119, 50},  // 50 frames inside the media take 100
        {0, 74, 50, -1, 0, 1, 0, 149, 50},    // 75 take 150
        {0, 74, 200, -1, 0, 1, 0, 37, 200},   // and 38 at twice the speed (37.5 to even)
        {0, 74, 25, -1, 0, 1, 0, 299, 25},    // 300 at a quarter
        {10, 99, 50, 0, 0, 1, 20, 20, 50},    // maxSpan 0: one frame
        {0, 99, 50, 0, 0, 1, 0, 0, 50},       // also from the first frame
        {10, 99, 50, -1, 1, 1, 20, 199, -50}, // reversed
    };
    for (const Case& c : cases) {
        CVXTrack track(m_profile.get());
        auto media = Colour("green", 100);
        media->Set("media_len", 100);
        media->Set("strm_duration", "4000000");
        track.AppendClip(media.get(), c.cutIn, c.cutOut);
        ViewPtr view(track.GetTrackClip(0, 1, 1));
        double rate = 25.0;
        EXPECT_EQ(view->SetWarpSpeed(c.percent, c.maxSpan, c.reverse, &rate, 0), c.answer) << c.percent;
        EXPECT_EQ(view->GetIn(), c.in) << c.percent << " " << c.maxSpan << " " << c.reverse;
        EXPECT_EQ(view->GetOut(), c.out) << c.percent << " " << c.maxSpan << " " << c.reverse;
        mlt_properties parent = MLT_PRODUCER_PROPERTIES(view->GetCutParent());
        EXPECT_EQ(mlt_properties_get_int(parent, "set_warp_speed_value"), c.valueWritten);
        if (c.valueWritten) {
            EXPECT_DOUBLE_EQ(mlt_properties_get_double(parent, "warp_speed"), c.valueWritten / 100.0);
        }
    }
}

TEST_F(TrackClipTest, ApplyClipSpeedKeepsThePlayListInStep)
{
    auto warped = Warped(0.5); // 200 frames at half speed
    m_track->AppendClip(warped.get(), 0, 199);
    double rate = 25.0;
    m_track->ApplyClipSpeed(0, 100, -1, 0, 1, &rate, 0);
    ViewPtr view(m_track->GetTrackClip(0, 1, 0));
    EXPECT_EQ(m_track->GetClipLength(0), view->GetLength());
    EXPECT_EQ(view->GetLength(), 100);
    EXPECT_EQ(view->GetWarpPitch(), 1);
}

TEST_F(TrackClipTest, ReplaceSourceGivesTheCutNewMedia)
{
    auto blue = Colour("blue", 50);
    auto red = Colour("red", 30);
    m_track->AppendClip(blue.get(), 0, 49);
    EXPECT_EQ(m_track->ReplaceSource(red.get(), 0, 0), 1);
    ViewPtr view(m_track->GetTrackClip(0, 0, 0));
    EXPECT_EQ(view->GetCutParent(), red->GetProducerHandle());
    EXPECT_EQ(m_track->GetClipLength(0), 30);
    const auto picture = vxtest::PictureAt(m_track->GetProducerHandle(), 3, m_profile->GetHandle());
    EXPECT_LT(vxtest::ColourDistance(vxtest::MeanColour(picture), {255, 0, 0}), 2.0);

    EXPECT_EQ(m_track->ReplaceSource(nullptr, 0, 0), 0);
    EXPECT_EQ(m_track->GetClipLength(0), 30);
    EXPECT_EQ(m_track->ReplaceSource(red.get(), 9, 0), 0);
}

} // namespace
