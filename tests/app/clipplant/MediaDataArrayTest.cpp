// The media list of drags and commands on the real engine: whether its media
// suit an audio or a video row, their total length, and the indexes of the
// records in their pools.
#include <gtest/gtest.h>

#include "EngineSuite.h"
#include "ZEMediaDataArray.h"

using namespace plantest;

namespace {

class MediaDataArray : public EngineSuite {};

TEST_F(MediaDataArray, KindsSuitARowOnlyWhenEveryRecordDoes)
{
    CZEMediaData* video = LoadVideo();
    CZEMediaData* sample = m_mgr->LoadAudioFileKind10(ZE_FromUtf8(TestMedia::Wav().c_str()).GetString(), u"Tone", 7);
    CZEMediaData* picture = m_mgr->LoadMediaFile(ZE_FromUtf8(TestMedia::Png().c_str()).GetString(), -1, -1);
    CZEMediaData* tone = m_mgr->LoadMediaFile(ZE_FromUtf8(TestMedia::Wav().c_str()).GetString(), -1, -1);
    ASSERT_TRUE(video && sample && picture && tone);
    ASSERT_EQ(sample->GetKind(), 10);
    const struct {
        const char* name;
        std::vector<CZEMediaData*> media;
        bool audioRow, videoRow;
    } cases[] = {
        {"empty", {}, false, false},
        {"a video and a sample sound", {video, sample}, true, false},
        {"a video alone", {video}, true, true},
        {"a video and a picture", {video, picture}, false, true},
        {"a sound", {tone}, true, false},
        {"a picture and a sound", {picture, tone}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CZEMediaDataArray list;
        for (CZEMediaData* m : c.media)
            list.Add(m);
        EXPECT_EQ(list.CheckMediaKinds(true), c.audioRow);
        EXPECT_EQ(list.CheckMediaKinds(false), c.videoRow);
    }
}

TEST_F(MediaDataArray, LengthsAndPoolIndexes)
{
    CZEMediaData* video = LoadVideo();
    CZEMediaData* background = m_mgr->CreateNormalUnitData(8, 0, nullptr, 1, u"Back", 0, 30, -1);
    ASSERT_TRUE(video && background);
    int index = -1;
    CVXIFObject* producer = s_plant->CreateUnitProducer(9, 0, nullptr, 0, 40);
    ASSERT_NE(producer, nullptr);
    CZEMediaData* owned = m_mgr->GetOwnedPool()->NewUnit(producer, 9, 2, u"Owned", index);
    ASSERT_NE(owned, nullptr);
    CZEMediaUnitData unit(nullptr); // no producer: its unit length counts
    unit.SetUnitLength(12);

    CZEMediaDataArray list;
    EXPECT_EQ(list.GetTotalLength(Engine()), 0);
    EXPECT_EQ(list.Add(background, 9), 0);
    EXPECT_EQ(list.Add(owned, 8), 1);
    EXPECT_EQ(list.Add(video), 2);
    EXPECT_EQ(list.Add(&unit, 5), 3);
    EXPECT_EQ(list.GetIndexAt(0), 9);
    EXPECT_EQ(list.GetIndexAt(2), -1); // added without one
    EXPECT_EQ(list.GetIndexAt(3), 5);
    EXPECT_EQ(list.GetTotalLength(Engine()), 30 + 40 + 101 + 12);

    list.CollectPoolIndexes(m_mgr.get());
    EXPECT_EQ(list.GetIndexAt(0), 1); // the video came first
    EXPECT_EQ(list.GetIndexAt(1), 0);
    EXPECT_EQ(list.GetIndexAt(2), 0);
    EXPECT_EQ(list.GetIndexAt(3), -1); // a media unit is in no pool

    list.RemoveAll();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.GetIndexAt(0), -1);
}

} // namespace
