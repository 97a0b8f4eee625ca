#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <deque>
#include <string>
#include <thread>
#include <vector>

#include "VXMltTest.h"

namespace {

using CoreStartTest = vxtest::MltTest;

// The samples of a frame's audio, -1 when it has none.
int AudioSamples(mlt_frame frame)
{
    mlt_audio_format format = mlt_audio_s16;
    int frequency = 48000, channels = 2, samples = 1920;
    void* buffer = nullptr;
    return mlt_frame_get_audio(frame, &buffer, &format, &frequency, &channels, &samples) == 0 ? samples : -1;
}

TEST_F(CoreStartTest, ModuleFolderComesFromMltRepository)
{
    char folder[4096];
    ASSERT_EQ(vxmlcore_module_directory(folder, sizeof folder), 0);
    EXPECT_STREQ(folder, getenv("MLT_REPOSITORY"));
    char tiny[4];
    EXPECT_NE(vxmlcore_module_directory(tiny, sizeof tiny), 0);
    EXPECT_NE(vxmlcore_module_directory(nullptr, 10), 0);
}

TEST_F(CoreStartTest, StartedOnThatFolderWithOurLoaderAsDefaultProducer)
{
    EXPECT_STREQ(mlt_factory_directory(), getenv("MLT_REPOSITORY"));
    EXPECT_STREQ(mlt_environment("MLT_PRODUCER"), VXMLCORE_LOADER);
    // Starting again keeps the running core and our default.
    EXPECT_EQ(vxmlcore_factory_init(nullptr), mlt_factory_repository());
    EXPECT_STREQ(mlt_environment("MLT_PRODUCER"), VXMLCORE_LOADER);
}

TEST_F(CoreStartTest, LogGoesToTheChosenStreamOrNowhere)
{
    FILE* stream = tmpfile();
    ASSERT_NE(stream, nullptr);
    mlt_log_set_streamptr(stream);
    mlt_log_error(nullptr, "first %d\n", 1);
    mlt_log_debug(nullptr, "below the level\n");
    mlt_log_set_streamptr(nullptr);
    mlt_log_error(nullptr, "second\n");

    rewind(stream);
    std::string text(256, '\0');
    text.resize(fread(text.data(), 1, text.size(), stream));
    fclose(stream);
    EXPECT_EQ(text, "first 1\n");
}

// MLT's avformat producers keep their decoders in one shared cache, which
// drops its least recently used entry even while frames of that producer are
// in flight: the producer gets a new decoder, and the release of those older
// frames counts against the new one, which is freed under the newest frame
// (whose audio then reads a dead decoder). The preview's read-ahead holds
// frames while other media open (tracks, thumbnails, an import of hundreds of
// files), so only decoders no frame holds may close, and those open again.
TEST_F(CoreStartTest, FramesInFlightKeepTheirDecoderWhileOtherMediaOpen)
{
    const vxtest::ProfilePtr profile = vxtest::SmallProfile();
    const std::string tone = vxtest::Media::Tone();
    const std::string blip = vxtest::Media::Blip();
    const int openBefore = vxmlcore_open_decoders();
    mlt_producer playing = mlt_factory_producer(profile.get(), "avformat", tone.c_str());
    ASSERT_NE(playing, nullptr);
    mlt_frame older[2] = {};
    for (mlt_frame& frame : older)
        ASSERT_EQ(mlt_service_get_frame(MLT_PRODUCER_SERVICE(playing), &frame, 0), 0);

    std::vector<mlt_producer> others;
    for (int i = 0; i < 250; ++i) { // more than MLT's cache can hold
        others.push_back(mlt_factory_producer(profile.get(), "avformat", blip.c_str()));
        ASSERT_NE(others.back(), nullptr);
        mlt_frame frame = nullptr;
        ASSERT_EQ(mlt_service_get_frame(MLT_PRODUCER_SERVICE(others.back()), &frame, 0), 0);
        mlt_frame_close(frame);
    }
    EXPECT_LE(vxmlcore_open_decoders() - openBefore, VXMLCORE_OPEN_DECODERS);

    mlt_frame latest = nullptr;
    ASSERT_EQ(mlt_service_get_frame(MLT_PRODUCER_SERVICE(playing), &latest, 0), 0);
    for (mlt_frame frame : older)
        mlt_frame_close(frame);
    EXPECT_GT(AudioSamples(latest), 0);
    mlt_frame_close(latest);

    // The first of the others lost its decoder while idle; it opens again.
    mlt_frame again = nullptr;
    ASSERT_EQ(mlt_service_get_frame(MLT_PRODUCER_SERVICE(others.front()), &again, 0), 0);
    EXPECT_GT(AudioSamples(again), 0);
    mlt_frame_close(again);
    EXPECT_LE(vxmlcore_open_decoders() - openBefore, VXMLCORE_OPEN_DECODERS);

    for (mlt_producer producer : others)
        mlt_producer_close(producer);
    EXPECT_EQ(vxmlcore_open_decoders() - openBefore, 1);
    mlt_producer_close(playing);
    EXPECT_EQ(vxmlcore_open_decoders(), openBefore);
}

// On two threads: a read-ahead over more media than the cache keeps open
// (as a preview over many tracks) takes each medium's next frame while its
// previous one is still ahead and reads each frame's audio later, while an
// import opens and reads 300 media (every fifth closed again, as thumbnails
// are). The read-ahead's decoders stay; the import's close and open again.
TEST_F(CoreStartTest, AReadAheadKeepsItsDecodersWhileAnImportOpensMedia)
{
    const vxtest::ProfilePtr profile = vxtest::SmallProfile();
    const std::string blip = vxtest::Media::Blip();
    const int openBefore = vxmlcore_open_decoders();
    std::vector<mlt_producer> playing;
    for (int i = 0; i < VXMLCORE_OPEN_DECODERS + 8; ++i) {
        playing.push_back(mlt_factory_producer(profile.get(), "avformat", blip.c_str()));
        ASSERT_NE(playing.back(), nullptr);
    }
    std::atomic<bool> importing{true};
    std::atomic<int> silent{0}, read{0};
    std::thread readAhead([&] {
        std::deque<mlt_frame> ahead;
        for (size_t n = 0; importing.load() || n < 3 * playing.size(); ++n) {
            mlt_producer producer = playing[n % playing.size()];
            mlt_producer_seek(producer, 0);
            mlt_frame frame = nullptr;
            if (mlt_service_get_frame(MLT_PRODUCER_SERVICE(producer), &frame, 0) == 0)
                ahead.push_back(frame);
            if (ahead.size() > playing.size() + 1) {
                silent += AudioSamples(ahead.front()) > 0 ? 0 : 1;
                ++read;
                mlt_frame_close(ahead.front());
                ahead.pop_front();
            }
        }
        for (mlt_frame frame : ahead)
            mlt_frame_close(frame);
    });
    std::vector<mlt_producer> imported;
    for (int i = 0; i < 300; ++i) {
        mlt_producer producer = mlt_factory_producer(profile.get(), "avformat", blip.c_str());
        ASSERT_NE(producer, nullptr);
        mlt_frame frame = nullptr;
        if (mlt_service_get_frame(MLT_PRODUCER_SERVICE(producer), &frame, 0) == 0)
            mlt_frame_close(frame);
        if (i % 5 == 4)
            mlt_producer_close(producer);
        else
            imported.push_back(producer);
    }
    // Open beyond the room only while in use.
    EXPECT_LE(vxmlcore_open_decoders() - openBefore, static_cast<int>(playing.size()));
    importing = false;
    readAhead.join();
    EXPECT_GT(read.load(), 0);
    EXPECT_EQ(silent.load(), 0);
    for (mlt_producer producer : imported)
        mlt_producer_close(producer);
    for (mlt_producer producer : playing)
        mlt_producer_close(producer);
    EXPECT_EQ(vxmlcore_open_decoders(), openBefore);
}

// A play list of 300 clips of 300 media played through with a read-ahead of
// six frames: each clip's audio is read, and no more decoders than the room
// stay open however many media have played.
TEST_F(CoreStartTest, APlayThroughOfThreeHundredMediaKeepsItsRoomOfDecoders)
{
    const vxtest::ProfilePtr profile = vxtest::SmallProfile();
    const std::string blip = vxtest::Media::Blip();
    const int openBefore = vxmlcore_open_decoders();
    mlt_playlist list = mlt_playlist_new(profile.get());
    ASSERT_NE(list, nullptr);
    for (int i = 0; i < 300; ++i) {
        mlt_producer producer = mlt_factory_producer(profile.get(), "avformat", blip.c_str());
        ASSERT_NE(producer, nullptr);
        mlt_playlist_append(list, producer);
        mlt_producer_close(producer); // the list holds it
    }
    const int length = mlt_producer_get_playtime(MLT_PLAYLIST_PRODUCER(list));
    ASSERT_GE(length, 300);
    std::deque<mlt_frame> ahead;
    int silent = 0, read = 0, mostOpen = 0;
    for (int position = 0; position < length || !ahead.empty(); ++position) {
        if (position < length) {
            mlt_producer_seek(MLT_PLAYLIST_PRODUCER(list), position);
            mlt_frame frame = nullptr;
            ASSERT_EQ(mlt_service_get_frame(MLT_PLAYLIST_SERVICE(list), &frame, 0), 0);
            ahead.push_back(frame);
        }
        if (ahead.size() > 6 || position >= length) {
            silent += AudioSamples(ahead.front()) > 0 ? 0 : 1;
            ++read;
            mlt_frame_close(ahead.front());
            ahead.pop_front();
        }
        mostOpen = std::max(mostOpen, vxmlcore_open_decoders() - openBefore);
    }
    EXPECT_EQ(read, length);
    EXPECT_EQ(silent, 0);
    EXPECT_LE(mostOpen, VXMLCORE_OPEN_DECODERS);
    mlt_playlist_close(list);
    EXPECT_EQ(vxmlcore_open_decoders(), openBefore);
}

} // namespace
