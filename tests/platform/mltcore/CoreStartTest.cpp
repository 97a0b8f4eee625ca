#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "VXMltTest.h"

namespace {

using CoreStartTest = vxtest::MltTest;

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

// MLT's avformat producers keep their decoders in one shared cache. A producer
// pushed out of it while frames of its are still in flight gets a new decoder,
// and the release of those older frames counts against the new one: it is
// freed under the newest frame, whose audio then reads a dead decoder. The
// preview's read-ahead holds several frames while other media open (tracks,
// thumbnails), so the cache must hold every decoder in use.
TEST_F(CoreStartTest, FramesInFlightKeepTheirDecoderWhileOtherMediaOpen)
{
    const vxtest::ProfilePtr profile = vxtest::SmallProfile();
    const std::string tone = vxtest::Media::Tone();
    mlt_producer playing = mlt_factory_producer(profile.get(), "avformat", tone.c_str());
    ASSERT_NE(playing, nullptr);
    mlt_frame older[2] = {};
    for (mlt_frame& frame : older)
        ASSERT_EQ(mlt_service_get_frame(MLT_PRODUCER_SERVICE(playing), &frame, 0), 0);

    std::vector<mlt_producer> others;
    for (int i = 0; i < 5; ++i) { // one more than MLT's default room
        others.push_back(mlt_factory_producer(profile.get(), "avformat", tone.c_str()));
        ASSERT_NE(others.back(), nullptr);
        mlt_frame frame = nullptr;
        ASSERT_EQ(mlt_service_get_frame(MLT_PRODUCER_SERVICE(others.back()), &frame, 0), 0);
        mlt_frame_close(frame);
    }

    mlt_frame latest = nullptr;
    ASSERT_EQ(mlt_service_get_frame(MLT_PRODUCER_SERVICE(playing), &latest, 0), 0);
    for (mlt_frame frame : older)
        mlt_frame_close(frame);
    mlt_audio_format format = mlt_audio_s16;
    int frequency = 48000, channels = 2, samples = 1920;
    void* buffer = nullptr;
    EXPECT_EQ(mlt_frame_get_audio(latest, &buffer, &format, &frequency, &channels, &samples), 0);
    EXPECT_GT(samples, 0);
    mlt_frame_close(latest);
    for (mlt_producer producer : others)
        mlt_producer_close(producer);
    mlt_producer_close(playing);
}

} // namespace
