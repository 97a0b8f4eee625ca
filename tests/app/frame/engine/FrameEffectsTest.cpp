// The main frame over the real engine puts a video effect, a transition and
// a trans-filter on a timeline through the calls the contents pages and the
// effect rows make, each followed by the preview refresh the timeline asks
// for: each is the program's own wrapper; the effect and the trans-filter
// (with no clip before it) change the picture the player shows, and the
// transition changes a frame the player has shown already. A fade on a
// track's first clip runs from black, or from the track below.
#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <typeinfo>
#include <chrono>
#include <vector>

#include <QImage>

#include <gtest/gtest.h>

#include "EngineFrame.h"
#include "EngineTimeline.h"
#include "MainFrm.h"
#include "PrivateHome.h"
#include "VXInterface.h"
#include "ZEPlayerWnd.h"
#include "ZEPreviewWnd.h"
#include "VXMltTest.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEClipTrack.h"
#include "ZEEngineEvents.h"
#include "ZEEIFTransitionClasses.h"
#include "ZEEIFVEffectClasses.h"
#include "ZEQtText.h"
#include "ZETrackData.h"
#include "ui/testkit/TestKit.h"

namespace {

// The mean difference of two pictures per channel value.
double MeanByteDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.isNull())
        return 0;
    double sum = 0;
    const qsizetype bytes = qsizetype(a.width()) * 4;
    for (int row = 0; row < a.height(); ++row) {
        const uchar* p = a.constScanLine(row);
        const uchar* q = b.constScanLine(row);
        for (qsizetype i = 0; i < bytes; ++i)
            sum += std::abs(int(p[i]) - int(q[i]));
    }
    return sum / double(bytes * a.height());
}

class FrameEffects : public frametest::EngineFrameTest<frametest::TimelineFrame> {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(EngineFrameTest::SetUp());
        ASSERT_NE(m_frame->Player(), nullptr);
    }
    void TearDown() override
    {
        // The consumer stops before the effects it draws go; the clips go
        // with their filters, as the timeline removes them.
        frametest::StopPreview(m_plant);
        if (m_manager && m_upper)
            m_manager->RemoveTrackClip(1, 0, m_upper);
        if (m_manager && m_lower)
            m_manager->RemoveTrackClip(0, 0, m_lower);
        ui::testkit::DrainPosted();
        EngineFrameTest::TearDown();
    }

    QImage Picture(int position) { return frametest::ShownPicture(m_frame.get(), position); }
    // The picture at position once it differs from other: the first paint
    // after an edit may still be a frame the consumer made before it.
    QImage PictureUnlike(int position, const QImage& other)
    {
        QImage picture;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        do
            picture = Picture(position);
        while (!picture.isNull() && MeanByteDifference(picture, other) <= 1.0 && std::chrono::steady_clock::now() < until);
        return picture;
    }
    // What the timeline asks of the engine after an effect edit.
    void RefreshPreview() { m_plant->GetEngine()->RefreshPreview(0, 0, 0); }

    CZETrackData* m_lower = nullptr;
    CZETrackData* m_upper = nullptr;
};

// The mean red, green and blue of the picture's middle (inside the clip's
// place whatever its shape).
std::array<double, 3> MiddleColour(const QImage& picture)
{
    std::array<double, 3> sum{};
    int count = 0;
    for (int y = picture.height() / 2 - 4; y <= picture.height() / 2 + 4; ++y)
        for (int x = picture.width() / 2 - 4; x <= picture.width() / 2 + 4; ++x, ++count) {
            const QRgb p = picture.pixel(x, y);
            sum[0] += qRed(p), sum[1] += qGreen(p), sum[2] += qBlue(p);
        }
    for (double& c : sum)
        c /= count ? count : 1;
    return sum;
}

} // namespace

// A fade (trans-filter 1) over the first 20 frames of a track's first red
// clip, with nothing before it, runs from black as it runs from the clip
// before it at a cut: dimmed early in its section, whole after it; on the
// lowest track and on one above a blue clip.
TEST_F(FrameEffects, AFadeOnATracksFirstClipRunsFromBlack)
{
    auto load = [&](const char* colour) {
        return m_manager->LoadMediaFile(ZE_FromUtf8(vxtest::Media::Clip(colour).c_str()).GetString(), -1, -1);
    };
    auto colourAt = [&](int position) { return MiddleColour(Picture(position)); };
    CZEMediaData* red = load("red");
    CZEMediaData* blue = load("blue");
    ASSERT_TRUE(red && blue);
    ASSERT_NE(m_manager->AppendTrack(0), nullptr);
    int index = 0;
    m_lower = m_manager->InsertTrackMedia(m_manager->GetVideoTracks(), 0, red, 0, index, 0, 24);
    ASSERT_NE(m_lower, nullptr);
    const int start = 0;
    m_manager->SetPreviewMode(ZE_PREVIEW_TIMELINE, nullptr, &start);
    int at = -1;
    ASSERT_NE(m_manager->GetClipTrack(0, 0)->AddTransFilter(0, 20, false, 1, at), nullptr);
    RefreshPreview();
    struct Look {
        const char* where;
        std::array<double, 3> early, late, after; // at 5, 15 and 22
    };
    std::vector<Look> looks;
    looks.push_back({"the lowest track", colourAt(5), colourAt(15), colourAt(22)});

    // The same red clip and fade on a track above a blue clip.
    ASSERT_NE(m_manager->AppendTrack(0), nullptr);
    int upperIndex = 0;
    m_upper = m_manager->InsertTrackMedia(m_manager->GetVideoTracks(), 1, red, 0, upperIndex, 0, 24);
    ASSERT_NE(m_upper, nullptr);
    m_manager->RemoveTrackClip(0, 0, m_lower);
    index = 0;
    m_lower = m_manager->InsertTrackMedia(m_manager->GetVideoTracks(), 0, blue, 0, index, 0, 24);
    ASSERT_NE(m_lower, nullptr);
    at = -1;
    ASSERT_NE(m_manager->GetClipTrack(0, 1)->AddTransFilter(0, 20, false, 1, at), nullptr);
    RefreshPreview();
    looks.push_back({"a track above", colourAt(5), colourAt(15), colourAt(22)});

    for (const Look& look : looks) {
        SCOPED_TRACE(look.where);
        EXPECT_GT(look.after[0], 200.0) << "the red whole after the section";
        EXPECT_LT(look.after[2], 40.0);
        EXPECT_LT(look.early[0], look.after[0] - 60.0) << "early in the section the red is dimmed";
        EXPECT_LT(look.late[0], look.after[0] - 20.0) << "late in it still a little";
        EXPECT_GT(look.late[0], look.early[0]) << "it comes up";
    }
}

TEST_F(FrameEffects, TheProgramsWrappersGoOnAndTheEffectAndTransitionShow)
{
    CZEMediaData* media = frametest::LoadSmallVideo(m_manager);
    ASSERT_NE(media, nullptr);
    ASSERT_NE(m_manager->AppendTrack(0), nullptr);
    int clipIndex = 0;
    CZETrackData* clip = m_lower = m_manager->InsertTrackMedia(m_manager->GetVideoTracks(), 0, media, 0, clipIndex, 0, 49);
    ASSERT_NE(clip, nullptr);
    CZEClipTrack* track = m_manager->GetClipTrack(0, 0);
    ASSERT_NE(track, nullptr);
    const int start = 0;
    m_manager->SetPreviewMode(ZE_PREVIEW_TIMELINE, nullptr, &start);
    const QImage own = Picture(10);
    ASSERT_FALSE(own.isNull());

    // The effect rows' call: video effect 47, a colour lookup table.
    CZEEIFFilter* effect = m_manager->AddClipFilter(track->m_pTrack, clipIndex, clip, 1, 47);
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(typeid(*effect) == typeid(CZEEIFVEFColorLookupTable));
    EXPECT_EQ(effect->GetEffectId(), 47);
    RefreshPreview();
    const QImage withEffect = PictureUnlike(10, own);
    EXPECT_GT(MeanByteDifference(withEffect, own), 1.0) << "the effect shows";

    // The contents pages' trans-filter 57 over the clip's start.
    int index = -1;
    CZEEIFTransFilter* transFilter = track->AddTransFilter(0, 30, false, 57, index);
    ASSERT_NE(transFilter, nullptr);
    EXPECT_TRUE(typeid(*transFilter) == typeid(CZEEIFVETFilterBlindCollect01));
    EXPECT_EQ(transFilter->GetId(), 57);
    RefreshPreview();
    const QImage withTransFilter = PictureUnlike(10, withEffect);
    // With nothing before the clip the trans-filter runs from nothing.
    EXPECT_GT(MeanByteDifference(withTransFilter, withEffect), 1.0) << "the trans-filter shows";

    // Transition 66 (a blend mode) between a second track's clip (the same
    // video from frame 10 on) and this one.
    ASSERT_NE(m_manager->AppendTrack(0), nullptr);
    int upperIndex = 0;
    m_upper = m_manager->InsertTrackMedia(m_manager->GetVideoTracks(), 1, media, 0, upperIndex, 10, 59);
    ASSERT_NE(m_upper, nullptr);
    CZEClipTrack* upper = m_manager->GetClipTrack(0, 1);
    ASSERT_NE(upper, nullptr);
    // The player shows the stacked frame before the transition comes.
    const QImage stacked = Picture(20);
    ASSERT_FALSE(stacked.isNull());
    index = -1;
    CZEEIFTransition* transition = upper->AddTransition(1, false, 66, index, 0, 40);
    ASSERT_NE(transition, nullptr);
    EXPECT_TRUE(typeid(*transition) == typeid(CZEEIFVETBlendPhotoshop));
    EXPECT_EQ(transition->GetId(), 66);
    EXPECT_EQ(transition->GetNameTextId(), 6207);
    EXPECT_EQ(transition->GetImageId(), 1619);
    int in = -1, out = -1;
    transition->GetSection(in, out);
    EXPECT_EQ(in, 0);
    EXPECT_EQ(out, 39);
    RefreshPreview();
    EXPECT_GT(MeanByteDifference(PictureUnlike(20, stacked), stacked), 1.0) << "the blend shows on the frame shown before";
}
