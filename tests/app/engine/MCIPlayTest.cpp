// Sound preview through MLT's audio consumer (SDL's dummy driver): a sample
// plays to its end and the notify window hears MM_MCINOTIFY.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "QFMCIPlay.h"
#include "VXMltTest.h"
#include "ZEQtText.h"
#include "ZEResData.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace {

std::vector<unsigned char> SampleBytes(const char* path)
{
    CZEResData* pack = ZE_GetResDataLoader()->GetPack();
    if (!pack)
        return {};
    const int size = pack->OpenStream(path);
    std::vector<unsigned char> bytes(size_t(size > 0 ? size : 0));
    if (size <= 0 || pack->GetStream()->Read(pack->GetScratch(), bytes.data(), size) != size)
        bytes.clear();
    pack->ReleaseStream();
    return bytes;
}

class MCIPlay : public vxtest::MltTest {
protected:
    static void SetUpTestSuite()
    {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        vxtest::MltEnvironment::Start();
    }
};

} // namespace

TEST_F(MCIPlay, ASamplePlaysToItsEndThenNotifies)
{
    ui::testkit::EnsureApp();
    ui::testkit::SpyParent window;
    const std::vector<unsigned char> bytes = SampleBytes("effect/notice_01.mp3"); // 1 s
    ASSERT_FALSE(bytes.empty());
    CQFMCIPlay player(window.GetSafeHwnd());
    ASSERT_EQ(player.Load(bytes.data(), int(bytes.size())), 1);
    EXPECT_NE(player.GetDeviceId(), 0u);
    const std::string temp = ZE_ToUtf8(player.GetTempPath());
    EXPECT_TRUE(std::filesystem::exists(temp));

    const auto begin = std::chrono::steady_clock::now();
    player.Play();
    while (window.Of(ZE_MM_MCINOTIFY).empty() && std::chrono::steady_clock::now() - begin < std::chrono::seconds(20)) {
        ui::testkit::DrainPosted();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const auto notified = window.Of(ZE_MM_MCINOTIFY);
    ASSERT_EQ(notified.size(), 1u);
    EXPECT_EQ(notified[0].wParam, ZE_MCI_NOTIFY_SUCCESSFUL);
    EXPECT_EQ(uint32_t(notified[0].lParam), player.GetDeviceId());
    EXPECT_TRUE(notified[0].posted);
    EXPECT_GE(std::chrono::steady_clock::now() - begin, std::chrono::milliseconds(800)); // played, not skipped

    player.Close();
    EXPECT_EQ(player.GetDeviceId(), 0u);
    EXPECT_FALSE(std::filesystem::exists(temp));
}

TEST_F(MCIPlay, BadInputOpensNothing)
{
    CQFMCIPlay player;
    EXPECT_EQ(player.Load(nullptr, 0), 0);
    EXPECT_EQ(player.Load("", 0), 0);
    EXPECT_EQ(player.GetDeviceId(), 0u);
    EXPECT_EQ(player.Open(nullptr), 0);
    EXPECT_EQ(player.Open(u"/nonexistent/sound.mp3"), 0);
    const char noise[] = "this is not a sound file at all";
    EXPECT_EQ(player.Load(noise, int(sizeof noise)), 0);
    player.Play(); // nothing open: nothing happens
    // A temporary file removed from outside closes quietly.
    const std::vector<unsigned char> bytes = SampleBytes("effect/crow.mp3");
    ASSERT_EQ(player.Load(bytes.data(), int(bytes.size())), 1);
    std::filesystem::remove(ZE_ToUtf8(player.GetTempPath()));
    player.Close();
    EXPECT_TRUE(player.GetTempPath().IsEmpty());
}
