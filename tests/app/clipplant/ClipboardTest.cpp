// The internal clipboard on the real engine: one record at a time, failed
// copies leave it empty, pastes make independent copies, and removing a
// media that the record uses empties it. The program's clipboard query
// answers from it.
#include <gtest/gtest.h>

#include "EngineSuite.h"
#include "VXIEFilter.h"
#include "VXIFKFrameValueData.h"
#include "ZEClipboardData.h"

using namespace plantest;

namespace {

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
        m_clipboard.reset();
        EngineSuite::TearDown();
    }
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
    CQFObject* pasted = m_clipboard->GetItemOfKind(4, nullptr);
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(static_cast<CZEObjArray*>(pasted)->GetCount(), 2);
    delete pasted;
    EXPECT_EQ(m_clipboard->GetItemOfKind(2, nullptr), nullptr);

    CZEMediaData* video = LoadVideo(); // a file: no copy of its own
    ASSERT_NE(video, nullptr);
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
    EXPECT_TRUE(ZE_GetClipboard()->HasDataLike({2, 1, 0}));
    EXPECT_FALSE(ZE_GetClipboard()->HasDataLike({2, 0, 0}));
    int section[2] = {};
    ASSERT_EQ(static_cast<CZETrackUnitCBData*>(m_clipboard->GetData())->GetSection(section), 1);
    EXPECT_EQ(section[0], 5);
    EXPECT_EQ(section[1], 24);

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
    delete one;
    delete two;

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
    EXPECT_FALSE(ZE_GetClipboard()->HasDataLike({5, 2, 2}));
    EXPECT_FALSE(ZE_GetClipboard()->HasDataLike({5, 1, 1}));
    EXPECT_FALSE(ZE_GetClipboard()->HasDataLike({8, 0, 0}));
    CQFObject* values = m_clipboard->GetItemOfKind(5, nullptr);
    ASSERT_NE(values, nullptr);
    ASSERT_NE(static_cast<CZEEIFKFValues*>(values)->GetData(), nullptr);
    EXPECT_EQ(static_cast<CZEEIFKFValues*>(values)->GetData()->GetCount(), 1);
    delete values;
    m_clipboard.reset();
    EXPECT_EQ(ZE_GetClipboard(), nullptr);
}

} // namespace
