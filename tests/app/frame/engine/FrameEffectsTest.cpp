// The main frame over the real engine puts a video effect, a transition and
// a trans-filter on a timeline through the calls the contents pages and the
// effect rows make: each is the program's own wrapper, and the timeline's
// rendered picture changes with each.
#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "../FrameScreen.h"
#include "EngineTestServices.h"
#include "MainFrm.h"
#include "PrivateHome.h"
#include "VXInterface.h"
#include "VXMIDefs.h"
#include "VXMltTest.h"
#include "VXTextFunc.h"
#include "ZEAppEnv.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEClipTrack.h"
#include "ZEEIFTransitionClasses.h"
#include "ZEEIFVEffectClasses.h"
#include "ZEScale.h"
#include "ZETrackData.h"
#include "ZEVisualManager.h"
#include "ui/Screen.h"
#include "ui/testkit/TestKit.h"

namespace {

const bool g_softwareRasteriser = setenv("GALLIUM_DRIVER", "softpipe", 0) == 0;
const bool g_dummyAudio = setenv("SDL_AUDIODRIVER", "dummy", 0) == 0;

class FrameEffects : public vxtest::MltTest {
protected:
    void SetUp() override
    {
        vxtest::MltTest::SetUp();
        vxtest::RegisterEngineStandIns();
        ui::testkit::EnsureApp();
        frametest::UseFullHdScreen();
        ZE_InstallVisualManager();
        m_frame = std::make_unique<CMainFrame>(0);
        ASSERT_TRUE(m_frame->InitFrame()); // the real engine
        ui::testkit::DrainPosted();
        m_manager = m_frame->ClipManager();
        m_plant = ZE_GetClipPlant();
        ASSERT_NE(m_manager, nullptr);
        ASSERT_NE(m_plant, nullptr);
    }
    void TearDown() override
    {
        m_frame.reset();
        ui::testkit::DrainPosted();
        ZE_DestroyAppEnv();
        ui::Screen::ClearOverride();
        CZEScaleInfo().Init();
    }

    // The timeline's picture at position, RGBA.
    std::vector<uint8_t> Picture(int position)
    {
        CVXInterface* engine = m_plant->GetEngine();
        CVXIFObject* frame = engine->GetClipFrame(m_plant->GetTimeline(), position);
        std::vector<uint8_t> pixels;
        if (!frame)
            return pixels;
        SVX_IMGDATA image;
        if (engine->RenderFrameImage(frame, 0, 2, &image) && image.pixels)
            pixels.assign(image.pixels, image.pixels + size_t(image.width) * size_t(image.height) * 4);
        engine->ReleaseObject(&frame);
        return pixels;
    }

    PrivateHome m_home;
    std::unique_ptr<CMainFrame> m_frame;
    CZEClipMgr* m_manager = nullptr;
    CZEClipPlant* m_plant = nullptr;
};

// The mean difference of two pictures per channel value.
double MeanDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
{
    if (a.size() != b.size() || a.empty())
        return 0;
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i)
        sum += std::abs(int(a[i]) - int(b[i]));
    return sum / double(a.size());
}

} // namespace

TEST_F(FrameEffects, AnEffectATransitionAndATransFilterChangeTheRenderedPicture)
{
    const int size[2] = {160, 90}; // small pictures: the software rasteriser is slow
    m_manager->ChangeProfile(size, 25, false);
    const std::string video = vxtest::Media::Make(
        "testsrc2_60.mp4", {"-f", "lavfi", "-i", "testsrc2=size=160x90:rate=25", "-frames:v", "60", "-c:v", "libx264",
                            "-preset", "ultrafast", "-pix_fmt", "yuv420p"});
    CZEMediaData* media = m_manager->LoadMediaFile(ZE_FromUtf8(video.c_str()).GetString(), -1, -1);
    ASSERT_NE(media, nullptr);
    ASSERT_NE(m_manager->AppendTrack(0), nullptr);
    int clipIndex = 0;
    CZETrackData* clip = m_manager->InsertTrackMedia(m_manager->GetVideoTracks(), 0, media, 0, clipIndex, 0, 49);
    ASSERT_NE(clip, nullptr);
    CZEClipTrack* track = m_manager->GetClipTrack(0, 0);
    ASSERT_NE(track, nullptr);
    const std::vector<uint8_t> own = Picture(10);
    ASSERT_FALSE(own.empty());

    // The effect rows' call: video effect 47, a colour lookup table.
    CZEEIFFilter* effect = m_manager->AddClipFilter(track->m_pTrack, clipIndex, clip, 1, 47);
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(typeid(*effect) == typeid(CZEEIFVEFColorLookupTable));
    EXPECT_EQ(effect->GetEffectId(), 47);
    const std::vector<uint8_t> withEffect = Picture(10);
    EXPECT_GT(MeanDifference(withEffect, own), 1.0) << "the effect shows";

    // The contents pages' trans-filter 57 over the clip's start.
    int index = -1;
    CZEEIFTransFilter* transFilter = track->AddTransFilter(0, 30, false, 57, index);
    ASSERT_NE(transFilter, nullptr);
    EXPECT_TRUE(typeid(*transFilter) == typeid(CZEEIFVETFilterBlindCollect01));
    EXPECT_EQ(transFilter->GetId(), 57);
    const std::vector<uint8_t> withTransFilter = Picture(10);
    EXPECT_GT(MeanDifference(withTransFilter, withEffect), 1.0) << "the trans-filter shows";

    // Transition 66 (a blend mode) between a second track's clip and this one.
    ASSERT_NE(m_manager->AppendTrack(0), nullptr);
    int upperIndex = 0;
    ASSERT_NE(m_manager->InsertTrackMedia(m_manager->GetVideoTracks(), 1, media, 0, upperIndex, 0, 49), nullptr);
    CZEClipTrack* upper = m_manager->GetClipTrack(0, 1);
    ASSERT_NE(upper, nullptr);
    const std::vector<uint8_t> twoTracks = Picture(10);
    index = -1;
    CZEEIFTransition* transition = upper->AddTransition(1, false, 66, index, 0, 40);
    ASSERT_NE(transition, nullptr);
    EXPECT_TRUE(typeid(*transition) == typeid(CZEEIFVETBlendPhotoshop));
    EXPECT_EQ(transition->GetId(), 66);
    EXPECT_EQ(transition->GetNameTextId(), 6207);
    EXPECT_EQ(transition->GetImageId(), 1619);
    EXPECT_GT(MeanDifference(Picture(10), twoTracks), 1.0) << "the transition shows";
}
