// CZEEngInterface over the real engine: rendered frames, media information,
// audio levels and handles given back once; the engine's start after the
// program's preload.
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "EngineTestServices.h"
#include "TempDir.h"
#include "VXIEG.h"
#include "VXLog.h"
#include "VXMIDefs.h"
#include "VXMltTest.h"
#include "ZEChildProcess.h"
#include "ZEEngInterface.h"

namespace {

// 1 s of H.264 at 25 fps with AAC sound, made once per size.
std::string MadeClip(int width, int height)
{
    static TempDir dir;
    static std::map<std::pair<int, int>, std::string> paths;
    std::string& path = paths[{width, height}];
    if (path.empty()) {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        const std::string file = dir.File("clip" + size + ".mp4");
        std::unique_ptr<SZE_CHILD_PROCESS> ffmpeg;
        if (ZE_RunChildProcess(ffmpeg, {VX_FFMPEG_PROGRAM, "-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i",
                                        "testsrc=s=" + size + ":r=25:d=1", "-f", "lavfi", "-i",
                                        "sine=frequency=440:sample_rate=48000:d=1", "-c:v", "libx264", "-preset",
                                        "ultrafast", "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest", file})) {
            int code = -1;
            if (ffmpeg->Wait(-1, &code) && code == 0)
                path = file;
        }
    }
    return path;
}

std::string Clip720() { return MadeClip(1280, 720); }

class EngineHolder : public vxtest::MltTest {
protected:
    static void SetUpTestSuite()
    {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        vxtest::MltEnvironment::Start();
        vxtest::RegisterEngineStandIns();
        s_engine = VXIEG_Load(nullptr);
    }
    static void TearDownTestSuite()
    {
        VXIEG_Unload();
        vxmlcore_factory_init(nullptr);
    }
    void SetUp() override
    {
        vxtest::MltTest::SetUp();
        ASSERT_NE(s_engine, nullptr);
        m_holder = std::make_unique<CZEEngInterface>(s_engine);
    }
    void TearDown() override { m_holder.reset(); }

    CZEIFObject Clip(const std::string& path = Clip720())
    {
        EXPECT_FALSE(path.empty());
        return CZEIFObject(s_engine->CreateClip(path.c_str(), EVX_OBJ_VIDEO, 0, 0.0f, -1, 0, 0));
    }

    static inline CVXInterface* s_engine = nullptr;
    std::unique_ptr<CZEEngInterface> m_holder;
};

} // namespace

TEST_F(EngineHolder, MediaInformationOfAnH264Clip)
{
    CZEIFObject clip = Clip();
    ASSERT_TRUE(clip.m_pObject);
    SZE_MEDIA_INFO info;
    ASSERT_TRUE(m_holder->GetMediaInfo(clip.m_pObject, info));
    EXPECT_EQ(info.resource, Clip720());
    ASSERT_NE(info.video, nullptr);
    EXPECT_EQ(info.video->width, 1280);
    EXPECT_EQ(info.video->height, 720);
    EXPECT_DOUBLE_EQ(info.video->frameRate, 25.0);
    EXPECT_EQ(info.videoCodec, "h264");
    ASSERT_NE(info.audio, nullptr);
    EXPECT_EQ(info.audioCodec, "aac");
    EXPECT_EQ(info.audio->sampleRate, 48000);
    EXPECT_EQ((info.duration >> 16) & 0xFF, 1u); // one second
    EXPECT_FALSE(m_holder->GetMediaInfo(nullptr, info));
}

TEST_F(EngineHolder, RenderedFramesAreTopDownRecords)
{
    // Small: the picture goes through the GL effects, here on Mesa's software rasteriser.
    CZEIFObject clip = Clip(MadeClip(320, 180));
    ASSERT_TRUE(clip.m_pObject);
    CZEIFObject frame(s_engine->GetClipFrame(clip.m_pObject, 3));
    ASSERT_TRUE(frame.m_pObject);
    SZE_RAW_PICTURE picture;
    EXPECT_EQ(m_holder->RenderFrame(frame.m_pObject, picture), frame.m_pObject);
    EXPECT_EQ(picture.format, 1); // the engine's 0: red first
    EXPECT_EQ(picture.width, 320);
    EXPECT_EQ(picture.height, -180);
    EXPECT_NE(picture.pixels, nullptr);
    EXPECT_EQ(m_holder->RenderFrame(nullptr, picture), nullptr);
}

TEST_F(EngineHolder, AudioLevelsAndUnits)
{
    CZEIFObject clip = Clip();
    ASSERT_TRUE(clip.m_pObject);
    int values[3] = {-7, -7, -7};
    ASSERT_TRUE(m_holder->GetAudioLevelInfo(clip.m_pObject, values));
    EXPECT_GE(values[1], values[0]);
    EXPECT_EQ(values[2], 100); // the speed in percent
    int untouched[3] = {-7, -7, -7};
    EXPECT_FALSE(m_holder->GetAudioLevelInfo(nullptr, untouched));
    EXPECT_EQ(untouched[0], -7);
    // No clip units yet: the seam answers null.
    EXPECT_EQ(m_holder->NewUnitObject(clip.m_pObject, 0), nullptr);
    EXPECT_EQ(m_holder->NewUnitObject(nullptr, 0), nullptr);
}

TEST(EngineKinds, UnitAndMediaKindMaps)
{
    const int units[][2] = {{2, 1}, {4, 3}, {10, 3}, {8, 5}, {9, 6}, {11, 7}, {12, 8}, {13, 9},
                            {0, 2}, {1, 2}, {3, 2},  {5, 2}, {99, 2}, {-1, 2}};
    for (const auto& u : units) {
        int sub = 77;
        EXPECT_EQ(ZE_ToEngineUnitKind(u[0], sub), u[1]) << u[0];
        EXPECT_EQ(sub, 77);
    }
    const int media[][2] = {{0, 0}, {1, 1}, {3, 3}, {4, 4}, {10, 10}, {100, 10}, {2, 2}, {5, 2}, {-3, 2}, {11, 2}};
    for (const auto& m : media)
        EXPECT_EQ(ZE_NormalizeMediaKind(m[0]), m[1]) << m[0];
}

namespace {

// The program opens the engine's modules and GL display on a worker before it
// loads the engine (VXIEG_Preload). Each case runs in a process of its own:
// a preload is once a process, before MLT has started.
class EnginePreload : public ::testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

// Preloads and loads the engine and renders a clip's frame through it; ends
// the process with 0 when every step worked.
[[noreturn]] void PreloadLoadAndRender()
{
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("MLT_REPOSITORY", VX_MLT_TEST_MODULE_DIR, 0);
    const std::string path = MadeClip(320, 180);
    VXIEG_Preload();
    CVXInterface* engine = VXIEG_Load(nullptr);
    int code = 1;
    if (engine && !path.empty()) {
        vxtest::MltEnvironment::UseTestModules(); // kept mapped for the leak check
        CZEEngInterface holder(engine);
        CZEIFObject clip(engine->CreateClip(path.c_str(), EVX_OBJ_VIDEO, 0, 0.0f, -1, 0, 0));
        CZEIFObject frame(clip.m_pObject ? engine->GetClipFrame(clip.m_pObject, 3) : nullptr);
        SZE_RAW_PICTURE picture;
        if (frame.m_pObject && holder.RenderFrame(frame.m_pObject, picture) == frame.m_pObject &&
            picture.width == 320 && picture.height == -180 && picture.pixels)
            code = 0;
    }
    VXIEG_Unload();
    std::exit(code);
}

// The engine's start without a graphics driver, preloaded or not.
[[noreturn]] void LoadWithoutGraphics(bool preload)
{
    setenv("LIBGL_DRIVERS_PATH", "/nonexistent", 1);
    setenv("MLT_REPOSITORY", VX_MLT_TEST_MODULE_DIR, 0);
    CVXLog::Open(nullptr, EVX_LOG_WARNING); // the engine's reports go to standard error
    if (preload)
        VXIEG_Preload();
    CVXInterface* engine = VXIEG_Load(nullptr);
    VXIEG_Unload();
    std::exit(engine ? 1 : 0);
}

} // namespace

// (Without a preload, the suite above renders.)
TEST_F(EnginePreload, APreloadedEngineRenders)
{
    EXPECT_EXIT(PreloadLoadAndRender(), ::testing::ExitedWithCode(0), "");
}

// The preload reports nothing itself: the engine's start does the failed step
// again and reports what it reported without a preload.
TEST_F(EnginePreload, AFailedPreloadReportsWhatTheEnginesStartReports)
{
    for (const bool preload : {false, true}) {
        SCOPED_TRACE(preload ? "preloaded" : "not preloaded");
        EXPECT_EXIT(LoadWithoutGraphics(preload), ::testing::ExitedWithCode(0),
                    "engine: no graphics device; the engine does not start");
    }
}
