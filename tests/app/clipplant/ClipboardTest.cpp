// The internal clipboard on the real engine: one record at a time, failed
// copies leave it empty, pastes make independent copies, and removing a
// media that the record uses empties it. The program's clipboard query
// answers from it.
#include <functional>

#include <gtest/gtest.h>

#include "EngineSuite.h"
#include "VXIEFilter.h"
#include "VXIFKFrameValueData.h"
#include "ZEClipboardData.h"

using namespace plantest;

namespace {

// The clipboard is built on the manager and published for ZE_GetClipboard, so it is created after
// the base has set up the manager and destroyed before the base takes it down. The tests can then
// compare the clipboard itself with the program's query.
class Clipboard : public EngineSuite {
protected:
    void SetUp() override
    {
        EngineSuite::SetUp();
        m_clipboard = std::make_unique<CZEClipboard>(m_mgr.get());
        ZE_SetClipboard(m_clipboard.get());
    }
    void TearDown() override
    {
        // A test may already have destroyed the clipboard itself; resetting an empty pointer does
        // nothing.
        m_clipboard.reset();
        EngineSuite::TearDown();
    }
    // A generated unit can be copied into a new media, unlike a file, so the tests use it where
    // copying has to succeed.
    CZEMediaData* Unit(const char16_t* name)
    {
        return m_mgr->CreateNormalUnitData(8, 0, nullptr, 1, name, 0, 50, -1);
    }

    std::unique_ptr<CZEClipboard> m_clipboard;
};

// An effect whose key at an index has one value (7): authoring key frames
// needs the parameter panels.
class KeyedFilter : public CVXIEFilter {
public:
    KeyedFilter() : CVXIEFilter(nullptr) {}
    CVXIFFilter* SplitAt(int) override { return nullptr; }
    CVXIFFilter* Clone() override { return nullptr; }
    // Each call makes a new object, so the clipboard record gets values of its own. Splitting and
    // cloning are not needed here and answer null.
    CVXIFKFrameValueData* CopyKeyFrameValues(int index) override
    {
        auto* values = new CVXIFKFrameValueData(index);
        values->Add(7);
        return values;
    }
};

TEST_F(Clipboard, CopyingMediaWhereOneCannotBeCopiedLeavesItEmpty)
{
    CZEMediaData* a = Unit(u"first");
    CZEMediaData* c = Unit(u"third");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(c, nullptr);
    CVXPTRArray<CZEMediaData> items;
    items.Add(a);
    items.Add(c);
    ASSERT_EQ(m_clipboard->CopyClips(items), 1);
    EXPECT_TRUE(ZE_GetClipboard()->HasDataLike({4, 0, 0}));
    EXPECT_FALSE(ZE_GetClipboard()->HasDataLike({1, 0, 0}));
    // A pasted item belongs to the caller, who has to delete it. Asking for another kind than the
    // one held, as with 2 below, gives null.
    CQFObject* pasted = m_clipboard->GetItemOfKind(4, nullptr);
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(static_cast<CZEObjArray*>(pasted)->GetCount(), 2);
    delete pasted;
    EXPECT_EQ(m_clipboard->GetItemOfKind(2, nullptr), nullptr);

    CZEMediaData* video = LoadVideo(); // a file: no copy of its own
    ASSERT_NE(video, nullptr);
    // The file goes between two units that can be copied, so the failure comes in the middle of
    // the list. Neither a partial copy nor the record of the earlier success may remain.
    items.Insert(1, video);
    EXPECT_EQ(m_clipboard->CopyClips(items), 0);
    EXPECT_EQ(m_clipboard->GetData(), nullptr);
    EXPECT_FALSE(ZE_GetClipboard()->HasDataLike({4, 0, 0}));
}

TEST_F(Clipboard, ATrackClipPastedTwiceGivesTwoCopiesAndGoesWithItsMedia)
{
    CZEMediaData* video = LoadVideo();
    ASSERT_NE(video, nullptr);
    m_mgr->AppendTrack(1);
    int index = 0;
    CZETrackData* clip = m_mgr->InsertTrackMedia(m_mgr->GetAudioTracks(), 0, video, 1, index, 5, 24);
    ASSERT_NE(clip, nullptr);
    ASSERT_EQ(m_clipboard->CopyTrackClip(clip, m_mgr->GetClipTrack(1, 0)->m_pTrack, index), 1);
    // The second number is the track kind. The clip was copied from an audio track, so 1 matches
    // and 0 does not.
    EXPECT_TRUE(ZE_GetClipboard()->HasDataLike({2, 1, 0}));
    EXPECT_FALSE(ZE_GetClipboard()->HasDataLike({2, 0, 0}));
    int section[2] = {};
    ASSERT_EQ(static_cast<CZETrackUnitCBData*>(m_clipboard->GetData())->GetSection(section), 1);
    EXPECT_EQ(section[0], 5);
    EXPECT_EQ(section[1], 24);

    // The options are filled in by the paste with the copied section, 5 to 24, and a speed of -1
    // as the clip has no speed of its own. They are optional, as the second paste shows by passing
    // null.
    SZE_TRACK_CLIP_OPT options;
    CQFObject* one = m_clipboard->GetItemOfKind(2, &options);
    CQFObject* two = m_clipboard->GetItemOfKind(2, nullptr);
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    EXPECT_NE(one, two);
    EXPECT_EQ(static_cast<CZETrackData*>(one)->m_pMedia, video);
    EXPECT_EQ(options.clipIndex.m_nType, 0);
    EXPECT_EQ(options.in, 5);
    EXPECT_EQ(options.out, 24);
    EXPECT_EQ(options.speedPercent, -1);
    // Deleting the pasted records leaves their media alone, since they only refer to it; the clip
    // on the track still plays the same video.
    delete one;
    delete two;

    // The clip goes first so that the track no longer uses the media. The clipboard's record does
    // not keep the media alive: the release empties the clipboard, and the pool ends up empty too.
    m_mgr->RemoveTrackClip(0, index, clip);
    m_mgr->ReleaseMediaChecked(video);
    EXPECT_EQ(m_clipboard->GetData(), nullptr);
    EXPECT_EQ(m_mgr->GetNormalPool()->GetCount(), 0);
}

TEST_F(Clipboard, KeyFrameValuesMatchOnlyTheirEffect)
{
    CZEEIFFilter filter(new KeyedFilter, 2, 1, Engine());
    EXPECT_EQ(m_clipboard->CopyKeyFrameValues(nullptr, 0), 0);
    ASSERT_EQ(m_clipboard->CopyKeyFrameValues(&filter, 0), 1);
    EXPECT_TRUE(ZE_GetClipboard()->HasDataLike({5, 2, 1}));
    // Kind and effect number must both agree with the filter copied from, 2 and 1. The first query
    // differs in the number alone and the next in the kind alone, and each is enough for a
    // refusal.
    EXPECT_FALSE(ZE_GetClipboard()->HasDataLike({5, 2, 2}));
    EXPECT_FALSE(ZE_GetClipboard()->HasDataLike({5, 1, 1}));
    EXPECT_FALSE(ZE_GetClipboard()->HasDataLike({8, 0, 0}));
    CQFObject* values = m_clipboard->GetItemOfKind(5, nullptr);
    ASSERT_NE(values, nullptr);
    ASSERT_NE(static_cast<CZEEIFKFValues*>(values)->GetData(), nullptr);
    EXPECT_EQ(static_cast<CZEEIFKFValues*>(values)->GetData()->GetCount(), 1);
    delete values;
    // Destroying the clipboard also clears the published pointer, so a later query gets null and
    // not a dangling address.
    m_clipboard.reset();
    EXPECT_EQ(ZE_GetClipboard(), nullptr);
}

// Transitions and transition filters: every paste is a new engine object of
// the same effect with the section held at the copy; the records match track
// kind 0 only.
TEST_F(Clipboard, TransitionsAndTransFiltersPasteAsNewEngineObjects)
{
    // No track takes these objects over, so the test owns them and must keep them alive while the
    // table below refers to them.
    std::unique_ptr<CZEEIFTransition> transition(ZE_NewTransition(1, Engine()));
    std::unique_ptr<CZEEIFTransFilter> filter(ZE_NewTransFilter(1, Engine()));
    ASSERT_TRUE(transition && filter);
    transition->SetSection(10, 39);
    filter->SetSection(5, 14);
    const struct {
        int kind;
        CZEEIFFeatureUnit* source;
        std::function<int()> copy;
        int in, out;
    } cases[] = {
        {3, transition.get(), [&] { return m_clipboard->CopyTransition(transition.get()); }, 10, 39},
        {6, filter.get(), [&] { return m_clipboard->CopyTransFilter(filter.get()); }, 5, 14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        ASSERT_EQ(c.copy(), 1);
        EXPECT_TRUE(ZE_GetClipboard()->HasDataLike({c.kind, 0, 0}));
        EXPECT_FALSE(ZE_GetClipboard()->HasDataLike({c.kind, 1, 0}));
        // The query for the other kind is false in both rounds. In the second it also shows that
        // the trans-filter has replaced the transition copied before it.
        EXPECT_FALSE(ZE_GetClipboard()->HasDataLike({c.kind == 3 ? 6 : 3, 0, 0}));
        // Changing the source after the copy must not reach the record: it still answers 10 to 39
        // or 5 to 14, and so do the objects pasted from it.
        c.source->SetSection(0, 3); // the record holds its own copy
        int section[2] = {};
        ASSERT_EQ(static_cast<CZETrackUnitCBData*>(m_clipboard->GetData())->GetSection(section), 1);
        EXPECT_EQ(section[0], c.in);
        EXPECT_EQ(section[1], c.out);

        std::unique_ptr<CQFObject> one(m_clipboard->GetItemOfKind(c.kind, nullptr));
        std::unique_ptr<CQFObject> two(m_clipboard->GetItemOfKind(c.kind, nullptr));
        auto* a = dynamic_cast<CZEEIFFeatureUnit*>(one.get());
        auto* b = dynamic_cast<CZEEIFFeatureUnit*>(two.get());
        ASSERT_TRUE(a && b);
        // The two pastes and the source are three separate engine objects, so each can be placed
        // and changed alone, yet they are of the same effect.
        EXPECT_NE(a->GetFeature(), b->GetFeature());
        EXPECT_NE(a->GetFeature(), c.source->GetFeature());
        EXPECT_TRUE(a->IsSameKind(*c.source));
        int in = 0, out = 0;
        a->GetSection(in, out);
        EXPECT_EQ(in, c.in);
        EXPECT_EQ(out, c.out);
    }
    // A failed copy empties the clipboard as well; the trans-filter from the last round is gone.
    EXPECT_EQ(m_clipboard->CopyTransition(nullptr), 0);
    EXPECT_EQ(m_clipboard->GetData(), nullptr);
}

// A copied multi-selection as the timeline's unit tractor gives it: it
// refers to one media.
class TractorDouble : public CZECBUnitTractor {
public:
    // The media pointer is only compared, never used or deleted, so a clone can carry the same
    // address.
    explicit TractorDouble(const void* media) : m_media(media) {}
    CZECBUnitTractor* Clone() const override { return new TractorDouble(m_media); }
    // The clipboard depends on this answer when a media is released: a nonzero result makes it
    // drop the record.
    int RefersTo(const void* object) const override { return object == m_media; }
    const void* m_media;
};

TEST_F(Clipboard, AMultiSelectionPastesCopiesAndGoesWithItsMedia)
{
    CZEMediaData* video = LoadVideo();
    CZEMediaData* other = Unit(u"other");
    ASSERT_TRUE(video && other);
    EXPECT_EQ(m_clipboard->CopyUnits(nullptr), 0);
    TractorDouble selection(video);
    ASSERT_EQ(m_clipboard->CopyUnits(&selection), 1);
    EXPECT_TRUE(ZE_GetClipboard()->HasDataLike({7, 0, 0}));
    // For a multi-selection the two further numbers do not matter, so 1 and 5 match as well as 0
    // and 0.
    EXPECT_TRUE(ZE_GetClipboard()->HasDataLike({7, 1, 5}));
    auto* held = static_cast<CZECBUTractorCBData*>(m_clipboard->GetData())->GetTractor();
    // The record holds a clone and not the caller's object, which here lives on the stack. Each
    // paste clones again, so the pasted copy differs from the held one too.
    EXPECT_NE(held, &selection);
    std::unique_ptr<CQFObject> pasted(m_clipboard->GetItemOfKind(7, nullptr));
    auto* copy = dynamic_cast<TractorDouble*>(pasted.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, held);
    EXPECT_EQ(copy->m_media, video);

    // Releasing a media that the selection does not refer to leaves the record in place. Only the
    // release of the video empties the clipboard.
    m_mgr->ReleaseMediaChecked(other);
    EXPECT_NE(m_clipboard->GetData(), nullptr);
    m_mgr->ReleaseMediaChecked(video);
    EXPECT_EQ(m_clipboard->GetData(), nullptr);
}

// A copied track clip takes its edge trans-filters along: a shared start one
// only when the copied row holds it (a pack then marks the start shared), a
// shared end one never.
TEST_F(Clipboard, ATrackClipCarriesItsEdgeTransFilters)
{
    CZEMediaData* video = LoadVideo();
    ASSERT_NE(video, nullptr);
    m_mgr->AppendTrack(0);
    CZEClipTrack* row = m_mgr->GetClipTrack(0, 0);
    int index = 0;
    CZETrackData* clip = m_mgr->InsertTrackMedia(m_mgr->GetVideoTracks(), 0, video, 0, index, 0, 49);
    ASSERT_NE(clip, nullptr);
    int at = -1;
    ASSERT_NE(row->AddTransFilter(0, 9, false, 1, at), nullptr);
    ASSERT_NE(row->AddTransFilter(30, 39, false, 1, at), nullptr);
    clip->m_pStartTransFilter = row->GetTransFilter(0);
    clip->m_pEndTransFilter = row->GetTransFilter(1);

    // The start answers 1 without the row and 17, which is 1 plus 16, with it, whether or not the
    // filter is shared. A shared start without the row gives 0, and a shared end gives 0 even with
    // the row. When both edges drop out, no pack is made at all, which -1 stands for.
    const struct {
        bool startShared, endShared, withRow;
        int start, end; // edge kinds answered, 0 none; -1 no record
    } cases[] = {{false, false, false, 1, 2}, {false, false, true, 17, 2}, {true, false, true, 17, 2},
                 {true, false, false, 0, 2},  {false, true, false, 1, 0},  {true, true, true, 17, 0},
                 {true, true, false, -1, -1}};
    int startIn = 0, startOut = 0, endIn = 0, endOut = 0;
    clip->m_pStartTransFilter->GetSection(startIn, startOut);
    clip->m_pEndTransFilter->GetSection(endIn, endOut);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.startShared << c.endShared << c.withRow);
        clip->m_pStartTransFilter->m_bShared = c.startShared;
        clip->m_pEndTransFilter->m_bShared = c.endShared;
        // Each case fills a fresh record outside the clipboard, so no pack from the case before
        // can be mistaken for its result.
        CZETrackClipCBData record(m_clipboard.get());
        ASSERT_EQ(record.CopyFromTrackClip(c.withRow ? row : nullptr, clip, row->m_pTrack, index), 1);
        ASSERT_EQ(record.m_pTransFilters != nullptr, c.start >= 0);
        if (!record.m_pTransFilters)
            continue;
        int edge = 0;
        const CZETransFilterAtt* att = record.m_pTransFilters->GetStartAtt(&edge);
        // The edge kind counts only when an attribute is returned; otherwise the comparison uses 0
        // for no filter at that edge.
        EXPECT_EQ(att ? edge : 0, c.start);
        if (att)
            EXPECT_EQ(att->m_nEnd, startOut);
        att = record.m_pTransFilters->GetEndAtt(&edge);
        EXPECT_EQ(att ? edge : 0, c.end);
        if (att)
            EXPECT_EQ(att->m_nStart, endIn);
        SZE_TRACK_CLIP_OPT options;
        std::unique_ptr<CQFObject> pasted(record.MakeItem(&options));
        // The options receive the record's own pack and not a copy, so they share it with the
        // record.
        EXPECT_EQ(options.transFilters, record.m_pTransFilters);
    }
    // Both filters go back to unshared before the clip is removed, so the last case does not
    // affect how the removal treats them.
    clip->m_pStartTransFilter->m_bShared = clip->m_pEndTransFilter->m_bShared = false;
    m_mgr->RemoveTrackClip(0, index, clip);
}

} // namespace
