/*
 * Checks the play list wrapper with real media: a test pattern as the video source and a tone as
 * the audio source. Most cases begin with AddThreeClips, which lays out 25-frame clips starting at
 * 0, 25 and 50, and then edit the list and compare indexes, starts and lengths. Sections include
 * their out frame, and calls that return an index fail with -1 while yes-or-no calls fail with 0.
 * Other cases follow reference counts, nested append runs and transition filters.
 */
#include <memory>

#include "ObjectLayerTest.h"
#include "VXMIPlayList.h"
#include "VXMITransFilter.h"

namespace {

// Exposes the protected list operations.
class TestPlayList : public CVXMIPlayList {
public:
    using CVXMIPlayList::CVXMIPlayList;
    using CVXMIPlayList::GetClipHandle;
    using CVXMIPlayList::Load;
    using CVXMIPlayList::Unload;
    using CVXMIPlayList::UpdateList;
};

class PlayListTest : public vxtest::ObjectLayerTest {
protected:
    void SetUp() override
    {
        ObjectLayerTest::SetUp();
        m_list = std::make_unique<TestPlayList>(m_profile.get());
        ASSERT_EQ(m_video.Open(m_profile.get(), vxtest::Media::Pattern().c_str(), EVX_OBJ_VIDEO), 1);
        ASSERT_EQ(m_tone.Open(m_profile.get(), vxtest::Media::Tone().c_str(), EVX_OBJ_AUDIO), 1);
    }
    // The list goes first, while the two producers and the profile it was made with still exist.
    void TearDown() override { m_list.reset(); }

    // Three clips of 25 frames each.
    void AddThreeClips()
    {
        ASSERT_EQ(m_list->Add(&m_video, 0, 24), 0);
        ASSERT_EQ(m_list->Add(&m_tone, 0, 24), 1);
        ASSERT_EQ(m_list->Add(&m_video, 25, 49), 2);
    }

    CVXMIProducer m_video;
    CVXMIProducer m_tone;
    std::unique_ptr<TestPlayList> m_list;
};

TEST_F(PlayListTest, AddCarriesTheObjectTypeAndTellsVideoSourcesTheirTrack)
{
    AddThreeClips();
    CVXMIProducer firstCut(m_list->GetClipHandle(0));
    CVXMIProducer toneCut(m_list->GetClipHandle(1));
    EXPECT_EQ(firstCut.IsCut(), 1);
    EXPECT_EQ(firstCut.GetObjectType(), EVX_OBJ_VIDEO);
    EXPECT_EQ(toneCut.GetObjectType(), EVX_OBJ_AUDIO);
    // The list is recorded on the video source itself, not on the cut made from it, and an audio
    // source gets no such entry.
    EXPECT_EQ(m_video.GetData("HTrack"), m_list->GetPlayListHandle());
    EXPECT_EQ(firstCut.GetData("HTrack"), nullptr);
    EXPECT_EQ(m_tone.GetData("HTrack"), nullptr);
}

TEST_F(PlayListTest, ClipFactsAreGuardedByIndex)
{
    AddThreeClips();
    EXPECT_EQ(m_list->GetCount(), 3);
    EXPECT_EQ(m_list->GetStartPosition(1), 25);
    EXPECT_EQ(m_list->GetStartPosition(3), -1);
    EXPECT_EQ(m_list->GetStartPosition(-1), -1);
    EXPECT_EQ(m_list->GetClipLength(2), 25);
    EXPECT_EQ(m_list->GetClipLength(3), 0);
    int in = -1;
    int out = -1;
    EXPECT_EQ(m_list->GetSection(2, in, out), 1);
    EXPECT_EQ(in, 25);
    EXPECT_EQ(out, 49);
    EXPECT_EQ(m_list->GetSection(3, in, out), 0);
    // Frames 30 to 39 make 10, so the whole list is now 25 + 25 + 10 = 60 frames long. The
    // position checks below rely on that.
    EXPECT_EQ(m_list->SetSection(2, 30, 39), 1);
    EXPECT_EQ(m_list->GetClipLength(2), 10);

    ST_RANGE range;
    SVX_MTIME start;
    SVX_MTIME end;
    EXPECT_EQ(m_list->GetPlayTime(0, range, start, end), 1);
    EXPECT_EQ(range.start, 0);
    // The range ends one past the last frame, while the end time names the last frame itself: 0
    // seconds and 24 frames.
    EXPECT_EQ(range.end, 25);
    EXPECT_EQ(end.seconds, 0);
    EXPECT_EQ(end.frames, 24);
    EXPECT_EQ(m_list->GetPlayTime(3, range, start, end), 0);

    // Position 30 lies in the second clip, which covers 25 up to but not including 50. Position 60
    // is the first one past the shortened list.
    EXPECT_EQ(m_list->GetPlayPosRange(30, range), 1);
    EXPECT_EQ(range.start, 25);
    EXPECT_EQ(range.end, 50);
    EXPECT_EQ(m_list->GetPlayPosRange(60, range), 0);
}

TEST_F(PlayListTest, MovesAndBlanksAreChecked)
{
    AddThreeClips();
    // The source index must name a clip; the target only must not be negative.
    EXPECT_EQ(m_list->Move(3, 0), 0);
    EXPECT_EQ(m_list->Move(0, -1), 0);
    EXPECT_EQ(m_list->Move(1, 0), 1);
    CVXMIProducer moved(m_list->GetClipHandle(0));
    EXPECT_EQ(moved.GetObjectType(), EVX_OBJ_AUDIO);

    EXPECT_EQ(m_list->InsertBlank(1, -1), -1);
    EXPECT_EQ(m_list->GetCount(), 3);
    // The argument is the blank's last frame, not its length: 9 makes 10 frames. The clip after it
    // then starts at 25 + 10 = 35.
    EXPECT_EQ(m_list->InsertBlank(1, 9), 1);
    EXPECT_EQ(m_list->GetClipLength(1), 10);
    EXPECT_EQ(m_list->GetStartPosition(2), 35);
    EXPECT_EQ(m_list->AddBlank(4), 4);
    EXPECT_EQ(m_list->AddBlank(-1), -1);

    // An index past the end appends.
    EXPECT_EQ(m_list->Insert(&m_tone, 99, 0, 9), 5);
    CVXMIProducer inserted(m_list->GetClipHandle(5));
    EXPECT_EQ(inserted.GetObjectType(), EVX_OBJ_AUDIO);
    EXPECT_EQ(m_list->Remove(5), 1);
    EXPECT_EQ(m_list->Remove(5), 0);
}

TEST_F(PlayListTest, ReplacingWithABlankClosesOrHandsOverTheClip)
{
    AddThreeClips();
    // Each cut of m_video in the list counts as one reference to it, so the count shows whether a
    // replaced clip was really let go.
    const int before = m_video.HandleRefCount();
    EXPECT_EQ(m_list->ReplaceToBlank(2), 1);
    EXPECT_EQ(m_video.HandleRefCount(), before - 1);
    EXPECT_EQ(m_list->GetCount(), 3);
    EXPECT_EQ(m_list->GetClipLength(2), 25);
    EXPECT_EQ(m_list->ReplaceToBlank(3), 0);

    // Here the clip is handed to the caller, who must close it; only then is the second reference
    // gone. ReplaceToBlank above closes the clip itself.
    mlt_producer taken = m_list->ReplaceWithBlank(0);
    ASSERT_NE(taken, nullptr);
    mlt_producer_close(taken);
    EXPECT_EQ(m_video.HandleRefCount(), before - 2);
    EXPECT_EQ(m_list->ReplaceWithBlank(-1), nullptr);
}

TEST_F(PlayListTest, UpdateListTakesUpAClipChangedOutsideTheList)
{
    AddThreeClips();
    mlt_producer cut = m_list->GetClipHandle(0);
    // This goes straight to the cut, behind the list's back. UpdateList then makes the list take
    // up the new 10 frames, which moves the next clip's start from 25 to 10.
    mlt_producer_set_in_and_out(cut, 5, 14);
    EXPECT_EQ(m_list->UpdateList(0), 1);
    EXPECT_EQ(m_list->GetClipLength(0), 10);
    EXPECT_EQ(m_list->GetStartPosition(1), 10);
    EXPECT_EQ(m_list->UpdateList(3), 0);
}

// A run of appends (a track read from a file) gives the same list, and the
// list takes up what its new cuts changed behind it when the run ends, as the
// core's next append would.
TEST_F(PlayListTest, AnAppendRunTakesUpItsCutsChangesAtItsEnd)
{
    mlt_properties properties = m_list->GetPropertyHandle();
    m_list->BeginAppendRun();
    m_list->BeginAppendRun(); // runs nest
    AddThreeClips();
    EXPECT_EQ(m_list->AddBlank(9), 3);
    EXPECT_EQ(m_list->Add(&m_tone, 0, 4), 4);
    EXPECT_EQ(m_list->GetStartPosition(3), 75);
    // Three clips of 25, a blank of 10 and a tone of 5 frames: 90.
    EXPECT_EQ(mlt_properties_get_position(properties, "length"), 90);
    mlt_producer_set_in_and_out(m_list->GetClipHandle(0), 5, 14);
    EXPECT_EQ(m_list->Remove(4), 1); // a cut the run holds leaves the list
    // Closes the inner run only, so the following Add still belongs to the outer one. The
    // shortened first clip is taken up when that ends too.
    m_list->EndAppendRun();
    EXPECT_EQ(m_list->Add(&m_video, 0, 4), 4);
    m_list->EndAppendRun();
    EXPECT_EQ(m_list->GetClipLength(0), 10);
    EXPECT_EQ(m_list->GetStartPosition(1), 10);
    // The first clip now counts 10 frames instead of 25: 10 + 25 + 25 + 10 + 5 = 75.
    EXPECT_EQ(mlt_properties_get_position(properties, "length"), 75);

    m_list->EndAppendRun(); // an end without a run changes nothing
    EXPECT_EQ(m_list->Add(&m_tone, 0, 9), 5);
    EXPECT_EQ(mlt_properties_get_position(properties, "length"), 85);
}

TEST_F(PlayListTest, AListClosedInARunLetsItsCutsGo)
{
    const int before = mlt_properties_ref_count(m_video.GetPropertyHandle());
    m_list->BeginAppendRun();
    AddThreeClips();
    // The run is still open here, so closing the list must also release the cuts the run holds;
    // otherwise the video source's count would stay above its starting value.
    m_list.reset();
    EXPECT_EQ(mlt_properties_ref_count(m_video.GetPropertyHandle()), before);
}

TEST_F(PlayListTest, AWrapperWithoutAPlayListAnswersFailureValues)
{
    TestPlayList empty;
    EXPECT_EQ(empty.GetCount(), 0);
    EXPECT_EQ(empty.GetCurrentIndex(), -1);
    EXPECT_EQ(empty.AddBlank(10), -1);
    EXPECT_EQ(empty.InsertBlank(0, 10), -1);
    EXPECT_EQ(empty.Add(&m_video, 0, 10), -1);
    EXPECT_EQ(empty.Insert(&m_video, 0, 0, 10), -1);
    EXPECT_EQ(empty.Move(0, 0), 0);
    EXPECT_EQ(empty.SetSection(0, 0, 1), 0);
    ST_RANGE range;
    EXPECT_EQ(empty.GetPlayPosRange(0, range), 0);
    EXPECT_EQ(empty.UpdateTransFiltersSection(), 0);
    EXPECT_EQ(empty.Load(m_profile.get()), 1);
    // This 0 is the index of the first clip, not a failure: after Load the wrapper has a list to
    // add to.
    EXPECT_EQ(empty.Add(&m_video, 0, 10), 0);
    empty.Unload();
    EXPECT_EQ(empty.GetPlayListHandle(), nullptr);
}

TEST_F(PlayListTest, TransitionFiltersSitBetweenClipsWithoutMovingThem)
{
    AddThreeClips();
    CVXMITransFilter mix(m_profile.get(), "VXTEST.Mix", nullptr);
    ASSERT_NE(mix.GetTransFilterHandle(), nullptr);
    // The section is in list positions: 20 to 29 spans the join at 25. The clips keep their starts
    // at 25 and 50, so the filter takes no time of its own.
    mix.SetSection(20, 29);
    EXPECT_EQ(m_list->InsertTransFilter(nullptr, 0), 0);
    EXPECT_EQ(m_list->InsertTransFilter(&mix, 0), 1);
    EXPECT_EQ(mlt_playlist_transfilter_count(m_list->GetPlayListHandle()), 1);
    EXPECT_EQ(m_list->GetStartPosition(1), 25);
    EXPECT_EQ(m_list->GetStartPosition(2), 50);

    EXPECT_EQ(m_list->SetTransFilterSection(0, ST_SECTION{15, 34}), 1);
    int in = 0;
    int out = 0;
    // The section set through the list by index is read back from the filter object, which shows
    // that both work on the same filter.
    mix.GetSection(in, out);
    EXPECT_EQ(in, 15);
    EXPECT_EQ(out, 34);
    EXPECT_EQ(m_list->SetTransFilterSection(1, ST_SECTION{15, 34}), 0);
    EXPECT_EQ(m_list->MoveTransFilter(0, 0, ST_SECTION{45, 54}), 1);
    // Changes the filter directly, so the list is asked to update, first for this one filter and
    // then for all of them.
    mix.SetSection(40, 59);
    EXPECT_EQ(m_list->UpdateTransFilterSection(0), 1);
    EXPECT_EQ(m_list->UpdateTransFiltersSection(), 1);

    // Removal goes by the filter object, not by index, and a null one is accepted without effect.
    m_list->RemoveTransFilter(&mix);
    EXPECT_EQ(mlt_playlist_transfilter_count(m_list->GetPlayListHandle()), 0);
    m_list->RemoveTransFilter(nullptr);
}

} // namespace
