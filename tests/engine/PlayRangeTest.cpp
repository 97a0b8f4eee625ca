// The tractor's producer record and its play range, the track-clip preview's
// part tractor and the temporary placements over a real timeline.
#include <gtest/gtest.h>

#include "TimelineFixture.h"
#include "VXMIField.h"
#include "VXMltTest.h"
#include "VXPartTractor.h"
#include "VXRTRTorProcucer.h"
#include "VXRTrackClip.h"
#include "VXVirtualTrack.h"

namespace {

// Each test builds a small timeline from colour clips through the fixture, drives one object over
// it and checks both the result and the way back. The range tests read the section and length from
// the producer record that Record() looks up for the tractor. The part tractor test watches the
// reference count of the clip's cut to see who still holds it. The placement tests save the
// tracks' "hide" values and the transition count first, then compare them after Clear, so those
// snapshots must be taken before anything is placed.
class PlayRangeTest : public vxtest::MltTest {
protected:
    void SetUp() override
    {
        vxtest::MltTest::SetUp();
        // The fixture is given the raw pointer of this copy, so the copy has to exist before the
        // fixture is built.
        m_profile = std::make_unique<CVXMIProfile>(*vxtest::SmallProfile());
        m_fixture = std::make_unique<vxtest::TimelineFixture>(m_profile.get());
    }
    void TearDown() override { m_fixture.reset(); }

    CVXRTRTorProcucer* Record() { return CVXRTRTorProcucer::GetTractorProducer(m_fixture->Tractor()); }

    // The "hide" of every tractor track.
    std::vector<int> Hides()
    {
        std::vector<int> hides;
        for (int i = 0; i < m_fixture->Tractor()->GetCount(); ++i) {
            // GetTrack hands out an object the caller deletes, so each one is held in a
            // unique_ptr. A track that cannot be read counts as -1, which keeps the list's indexes
            // equal to the tractor's.
            std::unique_ptr<CVXTrack> track(m_fixture->Tractor()->GetTrack(i));
            hides.push_back(track ? track->GetInt("hide") : -1);
        }
        return hides;
    }
    int TransitionCount()
    {
        std::unique_ptr<CVXMIField> field(m_fixture->Tractor()->GetField());
        int count = 0;
        std::unique_ptr<CVXMIService> node(field->GetRootProducer());
        // The walk goes down the chain of services from the field's root and ends at the first one
        // that is not a transition, so it counts the unbroken run of transitions at the head of
        // the chain.
        while (node && node->GetType() == mlt_service_transition_type) {
            ++count;
            node.reset(node->GetNextProducer());
        }
        return count;
    }

    // Declared before m_fixture so that it is destroyed after it.
    std::unique_ptr<CVXMIProfile> m_profile;
    std::unique_ptr<vxtest::TimelineFixture> m_fixture;
};

TEST_F(PlayRangeTest, ArmedRangeBecomesTheProducersSection)
{
    m_fixture->Track(1, m_fixture->Clip("color:red", 40));
    m_fixture->Tractor()->SetBaseLength(60); // positions 0 .. 59
    CVXRTRTorProcucer* record = Record();
    ASSERT_NE(record, nullptr);
    // A second lookup gives the same record, so state set through one pointer is seen by later
    // lookups.
    EXPECT_EQ(Record(), record);

    struct Case {
        uint8_t mode;
        int in, out;
    };
    // Bit 1 of the mode applies the range's start and bit 2 its end; a side that is not applied
    // falls back to the whole length. The stored end is exclusive: range 10, 20 with mode 3 gives
    // 10 to 19, which is 10 frames, and mode 1 gives 10 to 59, which is 50.
    const Case cases[] = {{3, 10, 19}, {1, 10, 59}, {2, 0, 19}, {0, 0, 59}};
    record->SetRange(10, 20);
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.mode));
        record->Arm(c.mode);
        int in = 0;
        int out = 0;
        record->GetSection(in, out);
        EXPECT_EQ(in, c.in);
        EXPECT_EQ(out, c.out);
        record->GetAppliedSection(in, out);
        EXPECT_EQ(in, c.in);
        EXPECT_EQ(out, c.out);
        EXPECT_EQ(record->GetLength(), c.out - c.in + 1);
    }
    // Disarming takes the applied section away, reported as -1 for both ends, and the length
    // returns to the full 60 frames.
    record->Disarm();
    int in = 0;
    int out = 0;
    record->GetAppliedSection(in, out);
    EXPECT_EQ(in, -1);
    EXPECT_EQ(out, -1);
    EXPECT_EQ(record->GetLength(), 60);
}

TEST_F(PlayRangeTest, SetPlayRangeArmsOnlyWithLoop)
{
    m_fixture->Track(1, m_fixture->Clip("color:red", 40));
    m_fixture->Tractor()->SetBaseLength(60);
    CVXRTRTorProcucer* record = Record();
    // Set beforehand so the test can see that SetPlayRange clears the kept range, which then reads
    // -1 with rate 0.
    record->SetKeptRange(3, 4, 30.0f);

    const int range[2] = {10, 20};
    record->SetPlayRange(range, 0); // not armed: only stored
    EXPECT_FALSE(record->IsArmed());
    int in = 0;
    int out = 0;
    record->GetRange(in, out);
    EXPECT_EQ(in, 10);
    EXPECT_EQ(out, 20);
    float rate = 1.0f;
    record->GetKeptRange(in, out, rate);
    EXPECT_EQ(in, -1);
    EXPECT_EQ(rate, 0.0f);
    record->GetSection(in, out);
    // The stored range 10, 20 has no effect while the record is not armed, so the section still
    // ends at the last frame.
    EXPECT_EQ(out, 59);

    // Arming with both ends first makes the next check count: the loop call has to bring the mode
    // from 3 down to 0.
    record->Arm(3);
    record->SetPlayRange(range, 1); // loop: armed over the whole length
    EXPECT_TRUE(record->IsArmed());
    EXPECT_EQ(record->GetMode(), 0);
    record->GetAppliedSection(in, out);
    EXPECT_EQ(in, 0);
    EXPECT_EQ(out, 59);

    record->SetPlayRange(range, 0); // disarmed again
    EXPECT_FALSE(record->IsArmed());
    // A null range forgets the stored one.
    record->SetPlayRange(nullptr, 0);
    EXPECT_FALSE(record->HasRange());
    EXPECT_EQ(CVXRTRTorProcucer::GetTractorProducer(nullptr), nullptr);
}

TEST_F(PlayRangeTest, PartTractorCarriesTheCutAloneAndIsReplaced)
{
    CVXTrack* track = m_fixture->Track(1, m_fixture->Clip("color:red", 30));
    CVXRTrackClip* clip = track->GetTrackClip(0, 0, 0);
    ASSERT_NE(clip, nullptr);
    mlt_properties cut = MLT_PRODUCER_PROPERTIES(clip->GetProducerHandle());
    // Taken while the test already holds the clip, so a higher count later comes from the part
    // tractor.
    const int references = mlt_properties_ref_count(cut);

    // The last argument chooses the track that gets the cut: 1 the video track, 0 the audio track.
    CVXRTRTorProcucer* first = CVXPartTractor::Create(m_fixture->Timeline(), clip, 1);
    ASSERT_NE(first, nullptr);
    auto* part = static_cast<CVXPartTractor*>(m_fixture->Timeline()->GetPartTractor());
    EXPECT_EQ(part->GetCount(), 3); // base, video, audio
    EXPECT_EQ(first->GetLength(), 30);
    EXPECT_EQ(part->GetVideoTrack()->GetCount(), 1);
    const int held = mlt_properties_ref_count(cut);
    EXPECT_GT(held, references);

    CVXRTRTorProcucer* second = CVXPartTractor::Create(m_fixture->Timeline(), clip, 0);
    ASSERT_NE(second, nullptr);
    // The second Create replaced the timeline's part tractor, so the earlier pointer must not be
    // used again and is fetched anew.
    part = static_cast<CVXPartTractor*>(m_fixture->Timeline()->GetPartTractor());
    EXPECT_EQ(part->GetAudioTrack()->GetCount(), 1);
    EXPECT_EQ(mlt_properties_ref_count(cut), held); // the first let go of the cut

    // Taking the part tractor off the timeline gives up its hold on the cut, so the count returns
    // to where it began.
    m_fixture->Timeline()->SetPartTractor(nullptr);
    EXPECT_EQ(mlt_properties_ref_count(cut), references);
    EXPECT_EQ(CVXPartTractor::Create(m_fixture->Timeline(), nullptr, 1), nullptr);
    clip->Release();
}

// Every track a placement touched gets its own state back from Clear.
TEST_F(PlayRangeTest, PlacementsRestoreEveryTrack)
{
    CVXRProducer* placed = m_fixture->Clip("color:blue", 20);
    CVXTrack* lowest = m_fixture->Track(1, placed);
    CVXTrack* upper = m_fixture->Track(1, m_fixture->Clip("color:red", 30));
    m_fixture->Track(0, m_fixture->Clip("color:green", 30));
    // With a value of its own here, a Clear that merely showed every track would fail the
    // comparison with the saved list.
    upper->SetHide(1, 1); // its own sound hidden
    CVXTractor* tractor = m_fixture->Tractor();
    CVXVirtualTractor* placement = m_fixture->Timeline()->GetPlacementTractor();
    ASSERT_NE(placement, nullptr);
    const int tracks = tractor->GetCount();
    const std::vector<int> hides = Hides();
    const int transitions = TransitionCount();

    // An overlay at the cursor 5: a blank on the temporary track before it, a
    // blank on the listed track before its cut of the same producer.
    tractor->Seek(5);
    CVXTrack* listed[] = {lowest};
    ASSERT_EQ(placement->PlaceAt(m_profile.get(), placed, listed, 1), 1);
    EXPECT_EQ(placement->GetKind(), CVXVirtualTractor::kOverlay);
    EXPECT_EQ(placement->GetTempTrackIndex(), tracks);
    EXPECT_EQ(placement->GetStart(), 5);
    // 20 frames from position 5 end at 5 + 20 - 1 = 24.
    EXPECT_EQ(placement->GetEnd(), 24);
    // The leading blank is entry 0 of the temporary track, so the placed producer is entry 1.
    EXPECT_EQ(placement->GetPlacedIndex(), 1);
    EXPECT_EQ(tractor->GetCount(), tracks + 1);
    EXPECT_EQ(placement->GetChangedCount(), 1);
    EXPECT_EQ(lowest->GetCount(), 2);
    EXPECT_EQ(lowest->GetClipLength(0), 20);
    EXPECT_EQ(placement->GetLowerCount(), 3);
    EXPECT_EQ(placement->ShowTracks(CVXVirtualTractor::kOverlay, 0), 1);
    // The temporary track sits at index tracks, so tracks - 1 is the last of the timeline's own.
    // Its "hide" of 3 turns off both picture and sound.
    std::unique_ptr<CVXTrack> top(tractor->GetTrack(tracks - 1));
    EXPECT_EQ(top->GetInt("hide"), 3);
    placement->Clear();
    EXPECT_EQ(tractor->GetCount(), tracks);
    EXPECT_EQ(lowest->GetCount(), 1);
    EXPECT_EQ(Hides(), hides);
    EXPECT_EQ(TransitionCount(), transitions);
    EXPECT_EQ(placement->GetKind(), CVXVirtualTractor::kNone);

    // At the cursor 0 no leading blank.
    tractor->Seek(0);
    // The list of tracks may be null when its count is 0.
    ASSERT_EQ(placement->PlaceAt(m_profile.get(), placed, nullptr, 0), 1);
    EXPECT_EQ(placement->GetPlacedIndex(), 0);
    placement->Clear();
    EXPECT_EQ(Hides(), hides);

    // A track clip on the lowest track hides the video tracks above it.
    CVXRTrackClip* clip = lowest->GetTrackClip(0, 0, 0);
    ASSERT_EQ(placement->PlaceTrackClip(m_profile.get(), clip, 0, 0), 1);
    EXPECT_EQ(placement->GetClipTrackIndex(), 1);
    EXPECT_EQ(placement->GetEnd(), 19);
    EXPECT_EQ(placement->GetChangedCount(), 1);
    EXPECT_EQ(Hides()[2], 3);
    EXPECT_EQ(placement->ShowTracks(CVXVirtualTractor::kTrackClip, 1), 1);
    // Showing the tracks again gives back the saved value, not 0, since this track had its own
    // state before the placement.
    EXPECT_EQ(Hides()[2], hides[2]);
    // ShowTracks answers 0 when the kind asked for is not the one in place, here an overlay while
    // a track clip is placed.
    EXPECT_EQ(placement->ShowTracks(CVXVirtualTractor::kOverlay, 1), 0);
    placement->Clear();
    EXPECT_EQ(tractor->GetCount(), tracks);
    EXPECT_EQ(Hides(), hides);
    EXPECT_EQ(TransitionCount(), transitions);
    clip->Release();
}

// A track added while a track clip is placed alone: the placement's own
// track stays the last, the added one is hidden with the others above the
// clip, and Clear takes the temporary track (not a user track) away and
// gives every track its own state back.
TEST_F(PlayRangeTest, ATrackAddedDuringATrackClipPlacementIsHiddenAndKept)
{
    CVXTrack* lowest = m_fixture->Track(1, m_fixture->Clip("color:blue", 20));
    CVXTrack* sound = m_fixture->Track(0, m_fixture->Clip("color:green", 30));
    CVXTractor* tractor = m_fixture->Tractor();
    CVXVirtualTractor* placement = m_fixture->Timeline()->GetPlacementTractor();
    ASSERT_NE(placement, nullptr);
    CVXRTrackClip* clip = lowest->GetTrackClip(0, 0, 0);
    ASSERT_EQ(placement->PlaceTrackClip(m_profile.get(), clip, 0, 0), 1);
    // Counted after the placement, so the temporary track is included. Adding a track makes it
    // tracks + 1, and Clear brings it back to tracks with the added track in place of the
    // temporary one.
    const int tracks = tractor->GetCount();
    // A video track with a clip, above the lowest and below the audio track.
    CVXTrack* added = m_fixture->Track(1, m_fixture->Clip("color:red", 30));
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(tractor->GetCount(), tracks + 1);
    EXPECT_EQ(placement->GetTempTrackIndex(), tractor->GetCount() - 1) << "the temporary track is still the last";
    EXPECT_EQ(added->GetInt("hide") & 3, 3) << "the added track is hidden above the lone clip";
    placement->Clear();
    EXPECT_EQ(tractor->GetCount(), tracks) << "only the temporary track went";
    std::unique_ptr<CVXTrack> second(tractor->GetTrack(2));
    ASSERT_NE(second, nullptr);
    // GetTrack returns a separate object for the same track, so the playlist handles are compared
    // and not the object pointers.
    EXPECT_EQ(second->GetPlayListHandle(), added->GetPlayListHandle()) << "the added track is kept";
    std::unique_ptr<CVXTrack> last(tractor->GetTrack(tractor->GetCount() - 1));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->GetPlayListHandle(), sound->GetPlayListHandle()) << "the audio track is kept";
    EXPECT_EQ(added->GetInt("hide") & 3, 0) << "shown again";
    clip->Release();
}

} // namespace
