#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

#include "InterfaceTestSupport.h"
#include "TempDir.h"
#include "VXEngineHandler.h"
#include "VXH264Probe.h"
#include "VXRProducer.h"

namespace {

using vxtest::Handle;

int OtherCallback(unsigned, void*, void*)
{
    return 0;
}

// Loads and unloads by hand; each test leaves MLT running as it found it.
class LoadTest : public vxtest::MltTest {
protected:
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 0); }
    void SetUp() override
    {
        MltTest::SetUp();
        vxtest::RegisterEngineStandIns();
    }
    void TearDown() override
    {
        VXIEG_Unload();
        vxmlcore_factory_init(nullptr);
    }

    vxtest::PreviewHost m_host;
};

TEST_F(LoadTest, SecondLoadAnswersTheFirstInterfaceAndKeepsItsCallback)
{
    CVXInterface* first = VXIEG_Load(m_host.GetHostCallback());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(g_pEngIFHandler, first);
    EXPECT_EQ(VXIEG_Load(&OtherCallback), first);
    EXPECT_EQ(g_pVXEngine->GetHostCallback(), m_host.GetHostCallback());
}

// A module folder without the framework core (here an empty one) is a load
// that fails with a line in the log, not a crash.
TEST_F(LoadTest, WithoutTheFrameworkCoreTheLoadFails)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const TempDir empty;
    EXPECT_EXIT(
        {
            mlt_factory_close();
            setenv("MLT_REPOSITORY", empty.Path().c_str(), 1);
            const bool failed = VXIEG_Load(m_host.GetHostCallback()) == nullptr;
            std::fflush(stderr);
            // No exit handlers: the leak check would weigh what MLT keeps.
            std::_Exit(failed ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "the framework core does not start");
}

TEST_F(LoadTest, UnloadFreesTheEngineAndALaterLoadStartsAgain)
{
    VXIEG_Unload(); // nothing loaded: nothing happens
    EXPECT_EQ(g_pEngIFHandler, nullptr);

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        CVXInterface* engine = VXIEG_Load(m_host.GetHostCallback());
        ASSERT_NE(engine, nullptr);
        ASSERT_NE(g_pVXEngine, nullptr);
        // Something to free: a track with a clip, and a shown clip.
        Handle track(engine->AddTrack(1));
        Handle clip(engine->OpenPreviewClip(vxtest::Media::Clip("blue").c_str(), EVX_OBJ_VIDEO));
        ASSERT_TRUE(clip);
        EXPECT_EQ(engine->InsertClip(track.get(), clip.get(), 0, 9, -1), 0);
        track = Handle();
        clip = Handle();
        VXIEG_Unload();
        EXPECT_EQ(g_pEngIFHandler, nullptr);
        EXPECT_EQ(g_pVXEngine, nullptr);
        vxmlcore_factory_init(nullptr);
        vxtest::RegisterEngineStandIns();
    }
}

// An unload while the timeline plays: each round holds the consumer thread
// in the host callback of a shown frame while the engine unloads, and lets it
// go when its consumer is told to stop or when the export settings store
// (which the effects' normalisers read on the consumer's render thread) is
// freed. Every consumer thread must stop before anything it reads goes. The
// picture has the preview's aspect, so the GL resize asks for the export
// state with every frame; with AddressSanitizer the rounds also catch a read
// of freed engine parts by the render thread.
TEST_F(LoadTest, UnloadStopsThePlayingPreviewBeforeItsStateGoes)
{
    // Forty seconds: a real-time preview drops late frames, and on a busy
    // machine a short clip can play out before one frame is shown.
    const std::string media = vxtest::Media::Pattern(40, 64, 36);
    constexpr int kRounds = 2;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        CVXInterface* engine = VXIEG_Load(m_host.GetHostCallback());
        ASSERT_NE(engine, nullptr);
        {
            Handle track(engine->AddTrack(1));
            Handle clip(engine->CreateClip(media.c_str(), EVX_OBJ_VIDEO, 0, 0.0f, -1, 0, 0));
            ASSERT_TRUE(clip);
            ASSERT_EQ(engine->InsertClip(track.get(), clip.get(), 0, 999, -1), 0);
        }
        engine->PreviewTimeline(0);
        m_host.ClearCalls();
        engine->Play();
        ASSERT_TRUE(m_host.WaitFor([](const std::vector<vxtest::HostCall>& calls) {
            for (const vxtest::HostCall& call : calls)
                if (call.type == EVX_HOST_FRAME_SHOWN && call.playing == 1)
                    return true;
            return false;
        })) << "the timeline did not play; the host heard (type/position/playing):" << [&] {
            std::string heard;
            for (const vxtest::HostCall& call : m_host.Calls())
                heard += " " + std::to_string(call.type) + "/" + std::to_string(call.position) + "/" +
                         std::to_string(call.playing);
            return heard;
        }();

        std::mutex lock;
        std::condition_variable changed;
        bool held = false;
        bool storeGoneFirst = false;
        std::atomic<bool> armed{true};
        CVXGLController* controller = g_pVXEngine->GetController();
        m_host.SetOnCall([&](const vxtest::HostCall&) {
            if (!armed.exchange(false))
                return;
            {
                std::lock_guard<std::mutex> hold(lock);
                held = true;
            }
            changed.notify_all();
            // A guard against a hang only: a sound unload ends the wait at once.
            const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            for (;;) {
                if (!g_pVXIFHandler->GetExportStore()) {
                    storeGoneFirst = true;
                    break;
                }
                if ((controller->GetFlags() & CVXXController::kFlagConsumerStopped) ||
                    std::chrono::steady_clock::now() > guard)
                    break;
                std::this_thread::yield();
            }
        });
        {
            std::unique_lock<std::mutex> hold(lock);
            ASSERT_TRUE(changed.wait_for(hold, std::chrono::seconds(60), [&] { return held; }))
                << "no frame was shown while playing";
        }
        VXIEG_Unload();
        m_host.SetOnCall(nullptr);
        EXPECT_FALSE(storeGoneFirst) << "the export store was freed while the consumer ran";
        EXPECT_EQ(g_pEngIFHandler, nullptr);
        vxmlcore_factory_init(nullptr);
        vxtest::RegisterEngineStandIns();
    }
}

// In a child process: an export of forty seconds started, and the program
// ended by exit() while it encodes, as Qt ends it when its display goes. The
// framework's exit-time clean-up then unloads the modules the encoder's
// threads run in: the export stops before it.
[[noreturn]] void ExitWhileExporting(vxtest::PreviewHost& host)
{
    CVXInterface* engine = VXIEG_Load(host.GetHostCallback());
    if (!engine)
        std::exit(2);
    {
        Handle track(engine->AddTrack(1));
        Handle clip(engine->CreateClip(vxtest::Media::Pattern(40, 64, 36).c_str(), EVX_OBJ_VIDEO, 0, 0.0f, -1, 0, 0));
        if (!clip || engine->InsertClip(track.get(), clip.get(), 0, 999, -1) != 0)
            std::exit(3);
    }
    engine->PreviewTimeline(0);
    SVX_EXPORT_VIDEO video;
    video.encoder = 1;
    video.rateControl = 2;
    video.quality = 30;
    video.gop = 25;
    video.bFrames = 0;
    video.profile = 1;
    video.width = 160;
    video.height = 90;
    engine->SetExportSettings(EVX_EXPORT_VIDEO, &video);
    // Removed at exit (the encoder writes on into its open file).
    static TempDir dir;
    host.ClearCalls();
    engine->StartExport(dir.File("exit.mp4").c_str());
    const bool encoding = host.WaitFor([](const std::vector<vxtest::HostCall>& calls) {
        for (const vxtest::HostCall& call : calls)
            if (call.type == 0)
                return true;
        return false;
    });
    std::exit(encoding ? 0 : 4);
}

TEST_F(LoadTest, AnExportRunningAtExitStopsBeforeTheFrameworkCleansUp)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // 1: a sanitizer report (ASan's exit code); 2-4: the export did not run.
    EXPECT_EXIT(ExitWhileExporting(m_host), ::testing::ExitedWithCode(0), "");
}

TEST_F(LoadTest, StartLeavesTheEngineAsTheHostExpectsIt)
{
    CVXInterface* engine = VXIEG_Load(m_host.GetHostCallback());
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(engine->GetEngineMode(), EVX_ENGINE_MODE_NONE);
    EXPECT_EQ(engine->GetTimelineLength(), 7500);
    EXPECT_EQ(engine->GetVolume(), 1.0);
    EXPECT_EQ(engine->HasPreviewProducer(), 0);
    EXPECT_EQ(engine->GetShownFramePosition(), -1);
    EXPECT_EQ(g_pVXEngine->GetTimeline()->GetTractor(), nullptr); // made by the first track

    Handle timeline(engine->GetMultiTrack());
    ASSERT_TRUE(timeline);
    EXPECT_EQ(timeline.get()->GetKind(), EVX_IFOBJ_TIMELINE);

    // The preview size limit follows the hardware H.264 probe.
    const bool hardware = VXEG_ProbeH264Decoder(g_vxH264DecodeRows, 3) != nullptr;
    int size[2] = {0, 0};
    int isExport = -1;
    engine->GetPreviewSize(size, &isExport);
    EXPECT_EQ(size[0], hardware ? 960 : 576);
    EXPECT_EQ(size[1], hardware ? 540 : 324);
    EXPECT_EQ(isExport, 0);
    EXPECT_EQ(g_pVXEngine->GetHWDecodeName() == nullptr, !hardware);

    // The black producer: one frame, silent.
    CVXRProducer* black = g_pVXEngine->GetBlackProducer();
    ASSERT_NE(black, nullptr);
    EXPECT_EQ(black->GetInt("length"), 1);
    EXPECT_STREQ(black->Get("id"), "black");
    EXPECT_EQ(black->GetInt("test_audio"), 0);

    // The framework encoder's video codecs, listed once at load.
    EXPECT_EQ(g_pVXIFHandler->GetCodecNames().count("libx264"), 1u);
    // The named commands are registered at load.
    VXValue answer = engine->CallNamedCommand("Flush", VXValue());
    EXPECT_EQ(answer.type, VXValue::kBool);
    EXPECT_EQ(answer.boolValue, 1);
}

TEST(H264ProbeTable, TriesCudaThenD3D11ThenDxva2)
{
    const SVX_HWDECODE_ROW expected[] = {
        {AV_HWDEVICE_TYPE_CUDA, AV_PIX_FMT_CUDA, "cuda"},
        {AV_HWDEVICE_TYPE_D3D11VA, AV_PIX_FMT_D3D11, "d3d11va"},
        {AV_HWDEVICE_TYPE_DXVA2, AV_PIX_FMT_DXVA2_VLD, "dxva2"},
    };
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(g_vxH264DecodeRows[i].deviceType, expected[i].deviceType);
        EXPECT_EQ(g_vxH264DecodeRows[i].pixelFormat, expected[i].pixelFormat);
        EXPECT_STREQ(g_vxH264DecodeRows[i].name, expected[i].name);
    }
    EXPECT_EQ(VXEG_ProbeH264Decoder(nullptr, 3), nullptr);
    EXPECT_EQ(VXEG_ProbeH264Decoder(g_vxH264DecodeRows, 0), nullptr);
}

} // namespace
