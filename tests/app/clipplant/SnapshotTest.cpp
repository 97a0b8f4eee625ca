// Edit snapshots on the real engine: a track clip's place and filters and a
// transition's range come back when the snapshot is applied, and the answer
// says what changed.
#include <gtest/gtest.h>

#include "EngineSuite.h"
#include "ZEBackData.h"

using namespace plantest;

namespace {

// The edit of one clip (or one transition) on the manager's first audio
// track, read and moved through the engine.
class ClipEdit : public CZEObjEditData {
public:
    // The pointers are borrowed and must outlive the edit. A clip edit passes a null feature and a
    // transition edit a null clip.
    ClipEdit(CZEClipMgr* mgr, CZETrackData* clip, CZEEIFFeatureUnit* feature) : m_mgr(mgr), m_clip(clip), m_feature(feature) {}
    CZETrackData* GetTrackItem() override { return m_clip; }
    CVXIFObject* GetTrack() override { return m_mgr->GetClipTrack(1, 0)->m_pTrack; }
    int GetClipIndex() override { return 0; }
    int GetPosition() override { return m_mgr->Engine()->GetClipStartPosition(GetTrack(), 0); }
    // GetTrackClip hands out an object that has to be given back, so the section is read first and
    // the clip released after it.
    void GetSection(int& in, int& out) override
    {
        CVXIFObject* clip = m_mgr->Engine()->GetTrackClip(GetTrack(), 0);
        m_mgr->Engine()->GetSection(clip, &in, &out);
        m_mgr->Engine()->ReleaseObject(&clip);
    }
    // The position is ignored, since the single clip stays at index 0. The engine's nonzero answer
    // means success.
    bool MoveClip(int, int in, int out) override { return m_mgr->SetTrackClipSection(1, 0, 0, in, out) != 0; }
    CZEEIFFeatureUnit* GetFeature() override { return m_feature; }
    // The old range is read before it is overwritten, so the answer tells whether either end
    // really moved. It needs a feature, so a clip edit can't use it.
    bool SetRange(int first, int last) override
    {
        int in = 0, out = 0;
        m_feature->GetSection(in, out);
        m_feature->SetSection(first, last);
        return in != first || out != last;
    }

    CZEClipMgr* m_mgr;
    CZETrackData* m_clip;
    CZEEIFFeatureUnit* m_feature;
};

class Snapshots : public EngineSuite {};

TEST_F(Snapshots, ATrackClipComesBackByMode)
{
    CZEMediaData* tone = m_mgr->LoadMediaFile(ZE_FromUtf8(TestMedia::Wav().c_str()).GetString(), -1, -1);
    ASSERT_NE(tone, nullptr);
    m_mgr->AppendTrack(1);
    int index = 0;
    CZETrackData* clip = m_mgr->InsertTrackMedia(m_mgr->GetAudioTracks(), 0, tone, 1, index, 0, 24);
    ASSERT_NE(clip, nullptr);
    CVXIFObject* track = m_mgr->GetClipTrack(1, 0)->m_pTrack;
    // Kept to check later that the snapshot puts back this very filter object and not an equal
    // one.
    CZEEIFFilter* first = m_mgr->AddClipFilter(track, 0, clip, 2, 1);
    ASSERT_NE(m_mgr->AddClipFilter(track, 0, clip, 2, 2), nullptr);

    CZEBackDataMgr backs(s_plant);
    ClipEdit edit(m_mgr.get(), clip, nullptr);
    // No snapshot is made without an edit, nor for kind 1. Kind 2 takes the clip.
    EXPECT_EQ(backs.Take(2, nullptr), nullptr);
    EXPECT_EQ(backs.Take(1, &edit), nullptr);
    CZEBackHandle* handle = backs.Take(2, &edit);
    ASSERT_NE(handle, nullptr);
    // The kind asked for must match the one the handle was taken with, otherwise the answer is
    // null.
    EXPECT_EQ(ZE_GetBackDataOfKind(3, handle), nullptr);
    EXPECT_EQ(ZE_GetBackDataOfKind(2, nullptr), nullptr);
    CZEBackData* back = ZE_GetBackDataOfKind(2, handle);
    ASSERT_NE(back, nullptr);

    // Unchanged: no attribute bits; the filter list is always rebuilt.
    EXPECT_EQ(back->Apply(2, &edit), 0);
    EXPECT_EQ(back->Apply(3, &edit), 0x300);
    EXPECT_EQ(back->Apply(4, &edit), 0x300);
    ASSERT_EQ(clip->m_pFilters->GetCount(), 2);
    EXPECT_EQ(clip->GetFilterAt(0), first); // taken back, not made anew

    // A new section and a lost filter come back.
    ASSERT_NE(m_mgr->SetTrackClipSection(1, 0, 0, 3, 20), 0);
    m_mgr->RemoveClipFilter(track, 0, clip, 1);
    // Mode 3 brings back the filters and leaves the section alone, so it still starts at 3. Mode 2
    // then restores 0 to 24 and reports the change as 0x12, where an unchanged clip gave 0.
    EXPECT_EQ(back->Apply(3, &edit), 0x300);
    EXPECT_EQ(clip->m_pFilters->GetCount(), 2);
    int in = 0, out = 0;
    edit.GetSection(in, out);
    EXPECT_EQ(in, 3);
    EXPECT_EQ(back->Apply(2, &edit), 0x12);
    edit.GetSection(in, out);
    EXPECT_EQ(in, 0);
    EXPECT_EQ(out, 24);
    // Applying must not leave the engine's refresh locked behind it.
    EXPECT_FALSE(s_plant->IsRefreshLocked());

    // Drops the snapshots while their clip still exists. The handle and back pointers must not be
    // used after this.
    backs.Clear();
    EXPECT_EQ(backs.GetCount(), 0);
    m_mgr->RemoveTrackClip(0, 0, clip);
}

TEST_F(Snapshots, ATransitionsRangeComesBack)
{
    m_mgr->AppendTrack(0);
    m_mgr->AppendTrack(0);
    int index = -1;
    // The 20 is an exclusive end: the range reads back as 10 to 19.
    CZEEIFTransition* transition = m_mgr->GetClipTrack(0, 1)->AddTransition(1, false, 1, index, 10, 20);
    ASSERT_NE(transition, nullptr);
    CZEBackDataMgr backs(s_plant);
    ClipEdit edit(m_mgr.get(), nullptr, transition);
    CZEBackHandle* handle = backs.Take(3, &edit);
    ASSERT_NE(handle, nullptr);
    // The index is the snapshot's place in the manager, in the order taken: this one is 0 and the
    // next one 1.
    EXPECT_EQ(handle->index, 0);
    CZEBackData* back = ZE_GetBackDataOfKind(3, handle);
    EXPECT_EQ(back->Apply(4, &edit), 0);
    // Mode 5 answers 8 even when nothing moved. After the move to 12 and 25 it adds the bits of 3,
    // giving 8 + 3 = 11, and the old range is back. Mode 4 answers 0 for this kind.
    EXPECT_EQ(back->Apply(5, &edit), 8);
    transition->SetSection(12, 25);
    EXPECT_EQ(back->Apply(5, &edit), 11);
    int in = 0, out = 0;
    transition->GetSection(in, out);
    EXPECT_EQ(in, 10);
    EXPECT_EQ(out, 19);

    // A second kind of snapshot can be taken from the same edit; applied with nothing changed, it
    // reports 0.
    CZEBackHandle* filterHandle = backs.Take(4, &edit);
    ASSERT_NE(filterHandle, nullptr);
    EXPECT_EQ(filterHandle->index, 1);
    EXPECT_EQ(ZE_GetBackDataOfKind(4, filterHandle)->Apply(6, &edit), 0);
}

} // namespace
