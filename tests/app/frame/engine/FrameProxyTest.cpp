// The program's background proxies: a 1280 x 720 clip loaded into the clip
// manager gets a 540-line proxy from the real ffmpeg, which the engine uses
// once the frame has run the proxy work's command; a 1279 x 720 one gets none.
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "EngineFrame.h"
#include "MainFrm.h"
#include "TempDir.h"
#include "ZEMediaFileKey.h"
#include "ZEProxyMediaList.h"
#include "ZEProxyWork.h"
#include "ZEQtText.h"

namespace {

// Starts the frame with its background work on, loads clips that ffmpeg has just made, and drains
// the posted queue until the proxy list reports the proxy in use. The fixture keeps the source
// paths in load order, because the test later derives the proxy's file name from the source path
// and has ffprobe measure that file. Teardown closes the frame and expects the proxy work to be
// gone with it.
class FrameProxy : public vxtest::MltTest {
protected:
    void SetUp() override
    {
        vxtest::MltTest::SetUp();
        frametest::PrepareEngineFrame();
        m_frame = std::make_unique<CMainFrame>(0);
        // Set before InitFrame, since the proxy work is expected to exist as soon as that call
        // returns.
        m_frame->m_bBackgroundWork = true;
        ASSERT_TRUE(m_frame->InitFrame());
        ui::testkit::DrainPosted();
        m_manager = m_frame->ClipManager();
        ASSERT_NE(m_manager, nullptr);
        ASSERT_NE(ZE_GetProxyWork(), nullptr);
    }
    void TearDown() override
    {
        frametest::CloseEngineFrame(m_frame);
        EXPECT_EQ(ZE_GetProxyWork(), nullptr) << "the frame stopped its proxy work";
    }
    CZEMediaData* Load(const char* name, const char* size)
    {
        const std::string video = vxtest::Media::Make(
            name, {"-f", "lavfi", "-i", std::string("testsrc2=size=") + size + ":rate=25:duration=2", "-f", "lavfi",
                   "-i", "sine=frequency=440:duration=2", "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt",
                   "yuv420p", "-c:a", "aac", "-shortest"});
        m_paths.push_back(video);
        return m_manager->LoadMediaFile(ZE_FromUtf8(video.c_str()).GetString(), -1, -1);
    }
    bool InUse(CZEMediaData* media)
    {
        // An entry in the list is not enough: its use value must be 1, and -1 stands when Find
        // writes none.
        int use = -1;
        return m_manager->GetProxyList()->Find(media, &use) && use == 1;
    }

    PrivateHome m_home;
    std::unique_ptr<CMainFrame> m_frame;
    CZEClipMgr* m_manager = nullptr;
    std::vector<std::string> m_paths;
};

} // namespace

TEST_F(FrameProxy, AnHdClipsProxyIs540LinesHighAndPlaysOnceTheFrameHasRunItsCommand)
{
    const int size[2] = {1280, 720};
    m_manager->ChangeProfile(size, 25, false);
    CZEMediaData* narrow = Load("proxy_1279x720.mp4", "1279x720");
    CZEMediaData* hd = Load("proxy_1280x720.mp4", "1280x720");
    ASSERT_NE(narrow, nullptr);
    ASSERT_NE(hd, nullptr);
    EXPECT_EQ(ZE_GetProxyWork()->IsProxyCandidate(narrow), 0);
    EXPECT_EQ(ZE_GetProxyWork()->IsProxyCandidate(hd), 1);
    EXPECT_FALSE(InUse(hd)) << "no proxy before the encode";
    // The proxy work posts the frame command; the frame's queue runs it.
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(4);
    // Draining on this thread lets the posted command run, so sleeping alone would not do. The
    // deadline only ends a hang, which the assertion below then reports.
    while (!InUse(hd) && std::chrono::steady_clock::now() < until) {
        ui::testkit::DrainPosted();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_TRUE(InUse(hd));
    EXPECT_FALSE(InUse(narrow));
    char name[24];
    // The name is the key of the second loaded path in lower-case hex without leading zeros: a key
    // of 0x00ab12 gives "ab12.mp4".
    std::snprintf(name, sizeof name, "%x.mp4", unsigned(ZE_MediaFileKey(ZE_FromUtf8(m_paths[1].c_str()).GetString())));
    const std::string proxy = ZE_ToUtf8(ZE_GetProxyWork()->GetProxyFolder().GetString()) + name;
    TempDir dir;
    // The csv form with p=0 prints the bare height, so the stream below can read it straight into
    // an int.
    const std::string probe = "ffprobe -v error -select_streams v:0 -show_entries stream=height -of csv=p=0 '" +
                              proxy + "' > '" + dir.File("probe.txt") + "'";
    ASSERT_EQ(std::system(probe.c_str()), 0);
    std::ifstream answer(dir.File("probe.txt"));
    int height = 0;
    answer >> height;
    EXPECT_EQ(height, 540);
}
