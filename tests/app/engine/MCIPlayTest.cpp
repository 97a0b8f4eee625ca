// Sound preview through MLT's audio consumer (SDL's dummy driver): a sample
// plays to its end and the notify window hears MM_MCINOTIFY; a bed mixes in
// through the same consumer; one player plays at a time.
#include <chrono>
#include <dlfcn.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <framework/mlt.h>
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

// The soonest a play of the sound at path can have been heard to its end:
// its frames at 25 fps but the paused last one, less the consumer's early
// showing of a frame (20 ms) and a frame. The consumer reads up to most of
// a second ahead of what is heard; an end at the reading comes sooner.
std::chrono::milliseconds HeardAtTheEarliest(const CVXWString& path)
{
    mlt_profile profile = mlt_profile_init("atsc_720p_25");
    mlt_producer sound = mlt_factory_producer(profile, nullptr, ("avformat:" + ZE_ToUtf8(path)).c_str());
    const int frames = sound ? mlt_producer_get_length(sound) : 0;
    if (sound)
        mlt_producer_close(sound);
    mlt_profile_close(profile);
    EXPECT_GT(frames, 10) << "a sound of some length";
    return std::chrono::milliseconds((frames - 2) * 40 - 40);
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
    const std::vector<unsigned char> bytes = SampleBytes("effect/notice_01.mp3"); // 2.16 s
    ASSERT_FALSE(bytes.empty());
    CQFMCIPlay player(window.GetSafeHwnd());
    ASSERT_EQ(player.OpenData(bytes.data(), int(bytes.size())), 1);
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
    EXPECT_GE(std::chrono::steady_clock::now() - begin, HeardAtTheEarliest(player.GetTempPath()))
        << "the end came before the sound was heard";

    player.Close();
    EXPECT_EQ(player.GetDeviceId(), 0u);
    EXPECT_FALSE(std::filesystem::exists(temp));
}

TEST_F(MCIPlay, BadInputOpensNothing)
{
    CQFMCIPlay player;
    EXPECT_EQ(player.OpenData(nullptr, 0), 0);
    EXPECT_EQ(player.OpenData("", 0), 0);
    EXPECT_EQ(player.GetDeviceId(), 0u);
    EXPECT_EQ(player.OpenFile(nullptr), 0);
    EXPECT_EQ(player.OpenFile(u"/nonexistent/sound.mp3"), 0);
    const char noise[] = "this is not a sound file at all";
    EXPECT_EQ(player.OpenData(noise, int(sizeof noise)), 0);
    player.Play(); // nothing open: nothing happens
    // A temporary file removed from outside closes quietly.
    const std::vector<unsigned char> bytes = SampleBytes("effect/crow.mp3");
    ASSERT_EQ(player.OpenData(bytes.data(), int(bytes.size())), 1);
    std::filesystem::remove(ZE_ToUtf8(player.GetTempPath()));
    player.Close();
    EXPECT_TRUE(player.GetTempPath().IsEmpty());
}

namespace {

// Pumps the posted messages until window heard of an end, or 20 s.
void WaitForNotice(ui::testkit::SpyParent& window)
{
    const auto begin = std::chrono::steady_clock::now();
    while (window.Of(ZE_MM_MCINOTIFY).empty() && std::chrono::steady_clock::now() - begin < std::chrono::seconds(20)) {
        ui::testkit::DrainPosted();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

} // namespace

// The voice preview's speech over its sound bed: one consumer plays both, the
// shorter's end ends both; another player's start supersedes a playing one
// (two of SDL's audio consumers opening at once crashed the program).
TEST_F(MCIPlay, ABedMixesInAndOnePlayerPlaysAtATime)
{
    ui::testkit::EnsureApp();
    const std::vector<unsigned char> shortSound = SampleBytes("effect/notice_01.mp3"); // 2.16 s
    const std::vector<unsigned char> longSound = SampleBytes("effect/crow.mp3");
    ASSERT_FALSE(shortSound.empty());
    ASSERT_FALSE(longSound.empty());
    CQFMCIPlay bedFile;
    ASSERT_EQ(bedFile.OpenData(longSound.data(), int(longSound.size())), 1);
    const CVXWString bed = bedFile.GetTempPath();

    {
        ui::testkit::SpyParent window;
        CQFMCIPlay player(window.GetSafeHwnd());
        EXPECT_EQ(player.AddBed(bed.GetString()), 0) << "nothing open";
        ASSERT_EQ(player.OpenData(shortSound.data(), int(shortSound.size())), 1);
        EXPECT_EQ(player.AddBed(u"/nonexistent/bed.mp3"), 0);
        ASSERT_EQ(player.AddBed(bed.GetString()), 1);
        const auto begin = std::chrono::steady_clock::now();
        player.Play();
        WaitForNotice(window);
        const auto notified = window.Of(ZE_MM_MCINOTIFY);
        ASSERT_EQ(notified.size(), 1u);
        EXPECT_EQ(notified[0].wParam, ZE_MCI_NOTIFY_SUCCESSFUL);
        EXPECT_GE(std::chrono::steady_clock::now() - begin, HeardAtTheEarliest(player.GetTempPath()))
            << "the speech's end was not heard";
        // Played again from its start, with the bed.
        window.Clear();
        player.Play();
        WaitForNotice(window);
        ASSERT_EQ(window.Of(ZE_MM_MCINOTIFY).size(), 1u);
        EXPECT_EQ(window.Of(ZE_MM_MCINOTIFY)[0].wParam, ZE_MCI_NOTIFY_SUCCESSFUL);
    }
    {
        ui::testkit::SpyParent first, second;
        CQFMCIPlay one(first.GetSafeHwnd()), two(second.GetSafeHwnd());
        ASSERT_EQ(one.OpenData(longSound.data(), int(longSound.size())), 1);
        ASSERT_EQ(two.OpenData(shortSound.data(), int(shortSound.size())), 1);
        const uint32_t oneId = one.GetDeviceId();
        one.Play();
        two.Play();
        EXPECT_EQ(one.GetDeviceId(), 0u) << "the first player still holds its device";
        WaitForNotice(first);
        ASSERT_EQ(first.Of(ZE_MM_MCINOTIFY).size(), 1u);
        EXPECT_EQ(first.Of(ZE_MM_MCINOTIFY)[0].wParam, ZE_MCI_NOTIFY_SUPERSEDED);
        EXPECT_EQ(uint32_t(first.Of(ZE_MM_MCINOTIFY)[0].lParam), oneId);
        WaitForNotice(second);
        ASSERT_EQ(second.Of(ZE_MM_MCINOTIFY).size(), 1u);
        EXPECT_EQ(second.Of(ZE_MM_MCINOTIFY)[0].wParam, ZE_MCI_NOTIFY_SUCCESSFUL);
    }
}

// The program's preview holds SDL's audio with a consumer of its own while a
// project is open. With a driver that opens a device per consumer (SDL's disk
// driver here, as a desktop's sound server does), a player's restart and its
// close must close the device its consumer opened: MLT's consumer leaves that
// to SDL's audio shutting down, and the device left open went on calling the
// freed consumer (the program ended at the voice preview's end). Run by the
// .diskaudio test; SDL's dummy driver opens one device only.
TEST_F(MCIPlay, AClosedPlayerLeavesNoAudioDeviceBesideAnotherConsumer)
{
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    if (!driver || std::string(driver) != "disk")
        GTEST_SKIP() << "needs SDL's disk driver (SDL_AUDIODRIVER=disk)";
    ui::testkit::EnsureApp();
    mlt_profile profile = mlt_profile_init("atsc_720p_25");
    mlt_producer tone = mlt_factory_producer(profile, nullptr, "tone");
    mlt_consumer holder = mlt_factory_consumer(profile, "sdl2_audio", nullptr);
    ASSERT_NE(tone, nullptr);
    ASSERT_NE(holder, nullptr);
    mlt_properties_set_int(MLT_CONSUMER_PROPERTIES(holder), "video_off", 1);
    mlt_consumer_connect(holder, MLT_PRODUCER_SERVICE(tone));
    void* sdl = dlopen("libSDL2-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
    ASSERT_NE(sdl, nullptr) << "the consumer's module loads SDL";
    auto status = reinterpret_cast<int (*)(uint32_t)>(dlsym(sdl, "SDL_GetAudioDeviceStatus"));
    ASSERT_NE(status, nullptr);
    const auto openDevices = [&] {
        int count = 0;
        for (uint32_t id = 1; id <= 16; ++id)
            count += status(id) != 0;
        return count;
    };
    const auto waitForDevices = [&](int count) {
        for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
             openDevices() != count && std::chrono::steady_clock::now() < until;)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return openDevices();
    };
    ASSERT_EQ(mlt_consumer_start(holder), 0);
    ASSERT_EQ(waitForDevices(1), 1) << "the holder's device";

    const std::vector<unsigned char> bytes = SampleBytes("effect/notice_01.mp3");
    ASSERT_FALSE(bytes.empty());
    ui::testkit::SpyParent window;
    CQFMCIPlay player(window.GetSafeHwnd());
    ASSERT_EQ(player.OpenData(bytes.data(), int(bytes.size())), 1);
    player.Play();
    EXPECT_EQ(waitForDevices(2), 2) << "the player's device beside the holder's";
    // Played again before its end: the restart closes the first device.
    player.Play();
    std::this_thread::sleep_for(std::chrono::milliseconds(300)); // the consumer's new device opens meanwhile
    EXPECT_EQ(waitForDevices(2), 2) << "one device of the player's after a restart";
    WaitForNotice(window);
    ASSERT_FALSE(window.Of(ZE_MM_MCINOTIFY).empty());
    player.Close();
    EXPECT_EQ(openDevices(), 1) << "the closed player's device is left open";

    mlt_consumer_stop(holder);
    mlt_consumer_close(holder);
    mlt_producer_close(tone);
    mlt_profile_close(profile);
}
