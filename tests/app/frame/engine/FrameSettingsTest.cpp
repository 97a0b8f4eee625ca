// The main frame hands the real engine the export settings of the settings
// store as whole records when it starts, once per process.
#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

#include "../FrameScreen.h"
#include "EngineTestServices.h"
#include "MainFrm.h"
#include "PrivateHome.h"
#include "VXExportSettings.h"
#include "VXInterface.h"
#include "VXMltTest.h"
#include "ZEAppEnv.h"
#include "ZEClipPlant.h"
#include "ZEDocumentServices.h"
#include "ZEScale.h"
#include "ZEVisualManager.h"
#include "ui/Screen.h"
#include "ui/testkit/TestKit.h"

namespace {

const bool g_softwareRasteriser = setenv("GALLIUM_DRIVER", "softpipe", 0) == 0;
const bool g_dummyAudio = setenv("SDL_AUDIODRIVER", "dummy", 0) == 0;

class FrameSettings : public vxtest::MltTest {
protected:
    void SetUp() override
    {
        vxtest::MltTest::SetUp();
        vxtest::RegisterEngineStandIns();
        ui::testkit::EnsureApp();
        frametest::UseFullHdScreen();
        ZE_InstallVisualManager();
    }
    void TearDown() override
    {
        m_frame.reset();
        ui::testkit::DrainPosted();
        ZE_DestroyAppEnv();
        ui::Screen::ClearOverride();
        CZEScaleInfo().Init();
    }

    PrivateHome m_home;
    std::unique_ptr<CMainFrame> m_frame;
};

// Values set in the store before the engine loads reach the engine's records
// (the video record's doubles and bytes too); the untouched ones arrive with
// their defaults. A later call hands nothing: the engine keeps what it has.
TEST_F(FrameSettings, TheEngineGetsTheStoresRecordsOnceAtStart)
{
    m_frame = std::make_unique<CMainFrame>(0);
    CZEAppSettingStore& store = ZE_GetDocumentServices()->Settings();
    store.SetValue(1, 10, int32_t(5000)); // video bit rate
    store.SetValue(1, 1, 29.97);          // frame rate
    store.SetValue(1, 2, uint8_t(0));     // video encoder: mpeg4
    store.SetValue(2, 12, int32_t(44100)); // sample rate
    store.SetValue(2, 2, uint8_t(1));     // audio codec: MP3
    store.SetValue(3, 3, uint8_t(2));     // audio only
    store.SetValue(7, 5, int32_t(3));     // transition duration
    ASSERT_TRUE(m_frame->InitFrame()); // the real engine
    ui::testkit::DrainPosted();
    CVXInterface* engine = ZE_GetClipPlant() ? ZE_GetClipPlant()->GetEngine() : nullptr;
    ASSERT_NE(engine, nullptr);
    EXPECT_TRUE(store.IsHandedToEngine());

    SVX_EXPORT_VIDEO video;
    ASSERT_EQ(engine->GetExportSettings(EVX_EXPORT_VIDEO, &video), 1);
    EXPECT_EQ(video.bitRate, 5000);
    EXPECT_NEAR(video.frameRate, 29.97, 1e-3);
    EXPECT_EQ(video.encoder, 0);
    EXPECT_EQ(video.gop, 125);
    EXPECT_EQ(video.rateControl, 2);
    EXPECT_EQ(video.bufferSize, 16000);
    SVX_EXPORT_AUDIO audio;
    ASSERT_EQ(engine->GetExportSettings(EVX_EXPORT_AUDIO, &audio), 1);
    EXPECT_EQ(audio.sampleRate, 44100);
    EXPECT_EQ(audio.codec, 1);
    EXPECT_EQ(audio.rateControl, 1); // the file's "Channel"
    EXPECT_EQ(audio.channels, 2);    // the file's "Profile"
    EXPECT_EQ(audio.bitRate, 192);
    SVX_EXPORT_FORMAT format;
    ASSERT_EQ(engine->GetExportSettings(EVX_EXPORT_FORMAT, &format), 1);
    EXPECT_EQ(format.format, 2);
    SVX_EXPORT_EXTRA durations;
    durations.values[5] = 0;
    ASSERT_EQ(engine->GetExportSettings(EVX_EXPORT_EXTRA, &durations), 1);
    EXPECT_EQ(durations.values[5], 3);
    EXPECT_EQ(durations.values[6], 2);

    store.SetValue(1, 10, int32_t(9000));
    m_frame->ApplyDefaultFonts();
    ASSERT_EQ(engine->GetExportSettings(EVX_EXPORT_VIDEO, &video), 1);
    EXPECT_EQ(video.bitRate, 5000) << "handed once per process";
}

} // namespace
