#include <memory>
#include <vector>

#include "ModelTestSupport.h"
#include "VXMultiTrack.h"
#include "VXTractor.h"
#include "VXTrack.h"

namespace {

using vxtest::Planted;
using vxtest::PlantedTransitions;

class TimelineTest : public vxtest::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        m_timeline = std::make_unique<CVXMultiTrack>(m_profile.get());
    }

    mlt_tractor Tractor() const { return m_timeline->GetTractor()->GetTractorHandle(); }

    // Adds a track and keeps its wrapper.
    CVXTrack* Add(int video, int index = -1)
    {
        CVXTrack* track = index == -1 ? m_timeline->AddTrack(video) : m_timeline->InsertTrack(video, index);
        if (track)
            m_tracks.emplace_back(track);
        return track;
    }

    // "V" or "A" per tractor index from 1, from the tracks' "VIDEO".
    std::string Layout() const
    {
        std::string layout;
        const int count = m_timeline->GetTractor()->GetCount();
        for (int i = 1; i < count; ++i) {
            mlt_producer track = mlt_tractor_get_track(Tractor(), i);
            layout += mlt_properties_get_int(MLT_PRODUCER_PROPERTIES(track), "VIDEO") ? 'V' : 'A';
        }
        return layout;
    }

    // The engine's transitions of tractor index t: {mix, overlay} present.
    std::pair<int, int> EngineTransitionsOf(int t) const
    {
        int mixes = 0;
        int overlays = 0;
        for (const Planted& p : PlantedTransitions(Tractor())) {
            if (p.b != t || p.a != 0)
                continue;
            mixes += p.engineType == 1 && p.service == "mix";
            overlays += p.engineType == 2 && p.service == "VXGLVF.Overlay";
        }
        return {mixes, overlays};
    }

    // Every user track has its mix, every video track its overlay too.
    void ExpectEngineTransitionsPlanted() const
    {
        const std::string layout = Layout();
        for (size_t i = 0; i < layout.size(); ++i) {
            const auto [mixes, overlays] = EngineTransitionsOf(static_cast<int>(i) + 1);
            EXPECT_EQ(mixes, 1) << "track " << i + 1 << " of " << layout;
            EXPECT_EQ(overlays, layout[i] == 'V' ? 1 : 0) << "track " << i + 1 << " of " << layout;
        }
    }

    std::unique_ptr<CVXMultiTrack> m_timeline;
    std::vector<std::unique_ptr<CVXTrack>> m_tracks;
};

TEST_F(TimelineTest, FirstTrackBringsTheBlackBaseTrackAndTheBlankProducer)
{
    EXPECT_EQ(m_timeline->GetTractor(), nullptr);
    CVXTrack* track = Add(1);
    ASSERT_NE(track, nullptr);
    CVXTractor* tractor = m_timeline->GetTractor();
    ASSERT_NE(tractor, nullptr);
    EXPECT_EQ(tractor->GetCount(), 2);
    EXPECT_EQ(tractor->GetBaseLength(), CVXBaseTractor::kBaseLength);
    EXPECT_EQ(mlt_producer_get_length(mlt_tractor_producer(Tractor())), CVXBaseTractor::kBaseLength);
    ASSERT_NE(m_timeline->GetBlankProducer(), nullptr);
    EXPECT_EQ(track->GetData("blank_clip"), m_timeline->GetBlankProducer()->GetProducerHandle());
    EXPECT_EQ(track->GetInt("VIDEO"), 1);

    // The base track is black and silent in the timeline's picture.
    const auto picture = vxtest::PictureAt(mlt_tractor_producer(Tractor()), 10, m_profile->GetHandle());
    ASSERT_FALSE(picture.empty());
    EXPECT_LT(vxtest::ColourDistance(vxtest::MeanColour(picture), {0, 0, 0}), 2.0);
}

// Kinds added in order and the layout of the tractor after each (index 1 up).
TEST_F(TimelineTest, TracksLandWhereTheirKindBelongs)
{
    struct Step {
        int video;
        int index;
        const char* layout;
    };
    const Step steps[] = {
        {0, -1, "A"},    // audio on top
        {1, -1, "VA"},   // the first video track goes to index 1 even above audio
        {1, -1, "VVA"},  // later video tracks go right above the video block
        {0, -1, "VVAA"}, // audio always on top
        {1, 0, "VVVAA"}, // an interface index is tractor index + 1
    };
    for (const Step& step : steps) {
        ASSERT_NE(Add(step.video, step.index), nullptr);
        EXPECT_EQ(Layout(), step.layout);
        ExpectEngineTransitionsPlanted();
    }
    EXPECT_EQ(m_timeline->GetTractor()->GetFirstVideoIndex(), 1);
    EXPECT_EQ(m_timeline->GetTractor()->GetVideoCount(), 3);
    // Audio tracks never show their picture.
    mlt_producer audio = mlt_tractor_get_track(Tractor(), 4);
    EXPECT_EQ(mlt_properties_get_int(MLT_PRODUCER_PROPERTIES(audio), "hide") & 1, 1);
}

TEST_F(TimelineTest, RemovingTheOnlyTrackStartsTheVideoBlockAgain)
{
    Add(1);
    m_timeline->GetTractor()->RemoveTrackAt(0);
    EXPECT_EQ(m_timeline->GetTractor()->GetCount(), 1);
    EXPECT_EQ(m_timeline->GetTractor()->GetFirstVideoIndex(), -1);
    EXPECT_TRUE(PlantedTransitions(Tractor()).empty());
    Add(0);
    Add(1);
    EXPECT_EQ(Layout(), "VA");
    ExpectEngineTransitionsPlanted();
}

// A user transition between the two upper video tracks follows them down when
// a track below goes, and stays before the overlays.
TEST_F(TimelineTest, UserTransitionsFollowTheirTracksAndStayBeforeOverlays)
{
    Add(1);
    Add(1);
    Add(1);
    Add(0);
    ASSERT_EQ(Layout(), "VVVA");
    CVXMITransition user(m_profile.get(), "luma", nullptr);
    m_timeline->GetTractor()->PlantUserTransition(&user, 3);
    auto chain = PlantedTransitions(Tractor());
    ASSERT_FALSE(chain.empty());
    // Every overlay comes after the last user transition.
    auto lastUser = std::find_if(chain.rbegin(), chain.rend(), [](const Planted& p) { return p.engineType == 0; });
    auto firstOverlay = std::find_if(chain.begin(), chain.end(), [](const Planted& p) { return p.engineType == 2; });
    ASSERT_NE(lastUser, chain.rend());
    EXPECT_LT(chain.rend() - lastUser - 1, firstOverlay - chain.begin());
    EXPECT_EQ(*lastUser, (Planted{"luma", 0, 3, 2}));

    m_timeline->GetTractor()->RemoveTrackAt(0); // the lowest video track
    EXPECT_EQ(Layout(), "VVA");
    ExpectEngineTransitionsPlanted();
    chain = PlantedTransitions(Tractor());
    const auto moved = std::find_if(chain.begin(), chain.end(), [](const Planted& p) { return p.engineType == 0; });
    ASSERT_NE(moved, chain.end());
    EXPECT_EQ(*moved, (Planted{"luma", 0, 2, 1}));
    EXPECT_EQ(m_timeline->GetTractor()->GetVideoCount(), 2);

    // Inserting below lifts it up again, still before the overlays.
    Add(1, 0);
    EXPECT_EQ(Layout(), "VVVA");
    ExpectEngineTransitionsPlanted();
    chain = PlantedTransitions(Tractor());
    const auto lifted = std::find_if(chain.begin(), chain.end(), [](const Planted& p) { return p.engineType == 0; });
    ASSERT_NE(lifted, chain.end());
    EXPECT_EQ(*lifted, (Planted{"luma", 0, 3, 2}));

    m_timeline->GetTractor()->RemoveTransition(&user);
    chain = PlantedTransitions(Tractor());
    EXPECT_EQ(std::count_if(chain.begin(), chain.end(), [](const Planted& p) { return p.engineType == 0; }), 0);
    ExpectEngineTransitionsPlanted();
}

// A red clip on a video track shows over the black base track.
TEST_F(TimelineTest, VideoTracksAreCompositedOverTheBase)
{
    CVXTrack* track = Add(1);
    auto red = Colour("red", 50);
    ASSERT_EQ(track->AppendClip(red.get(), 0, 24), 0);
    const auto shown = vxtest::PictureAt(mlt_tractor_producer(Tractor()), 10, m_profile->GetHandle());
    EXPECT_LT(vxtest::ColourDistance(vxtest::MeanColour(shown), {255, 0, 0}), 2.0);
    const auto after = vxtest::PictureAt(mlt_tractor_producer(Tractor()), 30, m_profile->GetHandle());
    EXPECT_LT(vxtest::ColourDistance(vxtest::MeanColour(after), {0, 0, 0}), 2.0);
}

// 25 fps: the minimum is the larger of 300 s (7500) and content + 60 s.
TEST_F(TimelineTest, TimelineLengthKeepsItsMinimum)
{
    CVXTrack* track = Add(1);
    struct Case {
        int content; // frames on the track before the request
        int request;
        int expected;
    };
    const Case cases[] = {
        {0, 7499, 7500},     // below 300 s
        {0, 7500, 7500},     // equal to the current length
        {0, 9000, 9000},     // accepted
        {0, 7500, 7500},     // back down to 300 s
        {8000, 9400, 7500},  // below content + 60 s (9500)
        {8000, 9500, 9500},  // exactly content + 60 s
    };
    int content = 0;
    std::vector<std::unique_ptr<CVXMIProducer>> clips;
    for (const Case& c : cases) {
        if (c.content > content) {
            clips.push_back(Colour("blue", c.content - content));
            track->AppendClip(clips.back().get(), 0, c.content - content - 1);
            content = c.content;
        }
        m_timeline->SetLength(c.request);
        EXPECT_EQ(m_timeline->GetLength(), c.expected) << "request " << c.request;
        EXPECT_EQ(m_timeline->GetTractor()->GetBaseLength(), c.expected) << "request " << c.request;
    }
    EXPECT_EQ(m_timeline->GetTractor()->GetContentLength(0), 8000);
    EXPECT_EQ(m_timeline->GetTractor()->GetContentLength(1), 9500);
}

TEST_F(TimelineTest, LengthSetBeforeTheFirstTrackHoldsForTheBaseTrack)
{
    m_timeline->SetLength(9000);
    EXPECT_EQ(m_timeline->GetLength(), 9000);
    Add(1);
    EXPECT_EQ(m_timeline->GetTractor()->GetBaseLength(), 9000);
}

TEST_F(TimelineTest, TracksHideTheirPictureAndSoundSeparately)
{
    CVXTrack* track = Add(1);
    track->SetHide(0, 1);
    EXPECT_EQ(track->GetHide(), 1);
    track->SetHide(1, 1);
    EXPECT_EQ(track->GetHide(), 3);
    track->SetHide(2, 0); // anything but 1 is the picture
    EXPECT_EQ(track->GetHide(), 2);
}

TEST_F(TimelineTest, OverlayTrackGoesOnTopWithItsOverlay)
{
    Add(1);
    Add(0);
    auto overlayTrack = std::make_unique<CVXTrack>(m_profile.get());
    EXPECT_EQ(m_timeline->GetTractor()->AddOverlayTrack(m_profile.get(), overlayTrack.get()), 3);
    const auto chain = PlantedTransitions(Tractor());
    EXPECT_EQ(chain.back(), (Planted{"VXGLVF.Overlay", 2, 0, 3}));
    EXPECT_EQ(m_timeline->GetTractor()->AddOverlayTrack(m_profile.get(), nullptr), -1);
}

} // namespace

namespace {

class TrackTest : public vxtest::ModelTest {};

// A track makes its framework play list on first use; before that every
// operation answers its failure value.
TEST_F(TrackTest, PlayListIsMadeOnFirstUse)
{
    CVXTrack track(m_profile.get());
    EXPECT_EQ(track.GetPlayListHandle(), nullptr);
    EXPECT_EQ(track.Remove(0), 0);
    EXPECT_EQ(track.ReplaceToBlank(0), 0);
    EXPECT_EQ(track.GetTrackClip(0, 1, 1), nullptr);
    EXPECT_EQ(track.ReplaceSource(nullptr, 0, 0), 0);
    track.SetHide(1, 1);
    track.Clear();
    track.Unload();
    EXPECT_EQ(track.GetPlayListHandle(), nullptr);
    EXPECT_EQ(track.AddBlank(9), 0);
    ASSERT_NE(track.GetPlayListHandle(), nullptr);
    EXPECT_EQ(track.GetClipLength(0), 10);
    EXPECT_EQ(track.AppendClip(nullptr, 0, 5), -1);
}

} // namespace
