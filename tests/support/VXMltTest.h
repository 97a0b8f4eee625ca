// Test support for programs that run MLT: MLT started on the test module
// folder (with the test-only services of tests/platform/mltcore/module) by the
// first test that needs it, small media made with ffmpeg, frame pictures.
// Use it with vx_use_mlt_test_support(<test program>) in CMake; derive test
// fixtures from vxtest::MltTest. Test thread only.
#pragma once

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "MltProfile.h"
#include "TempDir.h"
#include "vxmlcore.h"

extern char** environ;

namespace vxtest {

// MLT, started on the test module folder (through our start function and
// MLT_REPOSITORY) by the first test that needs it, closed after the last test.
class MltEnvironment : public ::testing::Environment {
public:
    static void Start()
    {
        if (s_started)
            return;
        setenv("MLT_REPOSITORY", VX_MLT_TEST_MODULE_DIR, 0);
        PinModules(getenv("MLT_REPOSITORY"));
        s_started = vxmlcore_factory_init(nullptr) != nullptr;
        ASSERT_TRUE(s_started);
    }
    void TearDown() override
    {
        if (s_started)
            mlt_factory_close();
        s_started = false;
    }

private:
    // MLT unloads its modules when it closes; kept mapped, the leak check can
    // name the module of each third-party leak (see tests/lsan.supp).
    static void PinModules(const char* folder)
    {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error))
            if (entry.path().extension() == ".so")
                dlopen(entry.path().c_str(), RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
    }

    static inline bool s_started = false;
};

// Closes MLT after the last test of the program.
inline ::testing::Environment* const g_mltEnvironment =
    ::testing::AddGlobalTestEnvironment(new MltEnvironment);

// Base of the tests that need MLT running.
class MltTest : public ::testing::Test {
protected:
    void SetUp() override { MltEnvironment::Start(); }
};

inline bool RunProgram(std::vector<std::string> args)
{
    std::vector<char*> argv;
    for (auto& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// One-second clips of a solid colour with a tone, made once per program.
class Media {
public:
    static std::string Clip(const std::string& colour)
    {
        static TempDir dir;
        const std::string file = dir.File(colour + ".mp4");
        if (!std::filesystem::exists(file)) {
            const bool made = RunProgram({VX_FFMPEG_PROGRAM, "-v", "error", "-y", "-f", "lavfi", "-i",
                                          "color=c=" + colour + ":s=64x48:r=25:d=1", "-f", "lavfi",
                                          "-i", "sine=frequency=440:duration=1", "-c:v", "mpeg4",
                                          "-q:v", "2", "-c:a", "aac", "-shortest", file});
            EXPECT_TRUE(made) << "ffmpeg could not make " << file;
        }
        return file;
    }
};

using Picture = std::vector<uint8_t>;

// The RGBA picture of a frame (empty when it has none); the frame stays the caller's.
inline Picture PictureOf(mlt_frame frame, mlt_profile profile)
{
    mlt_image_format format = mlt_image_rgba;
    int width = profile->width;
    int height = profile->height;
    uint8_t* image = nullptr;
    if (mlt_frame_get_image(frame, &image, &format, &width, &height, 0) != 0 || !image ||
        format != mlt_image_rgba)
        return {};
    return Picture(image, image + static_cast<size_t>(width) * height * 4);
}

// The picture a producer gives at a position.
inline Picture PictureAt(mlt_producer producer, mlt_position position, mlt_profile profile)
{
    mlt_producer_seek(producer, position);
    mlt_frame frame = nullptr;
    if (mlt_service_get_frame(MLT_PRODUCER_SERVICE(producer), &frame, 0) != 0 || !frame)
        return {};
    Picture picture = PictureOf(frame, profile);
    mlt_frame_close(frame);
    return picture;
}

// Mean red, green and blue of a picture.
inline std::array<double, 3> MeanColour(const Picture& picture)
{
    std::array<double, 3> sum{};
    const size_t pixels = picture.size() / 4;
    for (size_t i = 0; i < pixels; ++i)
        for (size_t c = 0; c < 3; ++c)
            sum[c] += picture[i * 4 + c];
    for (double& s : sum)
        s /= pixels ? static_cast<double>(pixels) : 1.0;
    return sum;
}

inline double ColourDistance(const std::array<double, 3>& a, const std::array<double, 3>& b)
{
    double largest = 0;
    for (size_t c = 0; c < 3; ++c)
        largest = std::max(largest, std::abs(a[c] - b[c]));
    return largest;
}

} // namespace vxtest

// MLT and its modules are built without frame pointers: only the slow unwinder
// gives leak reports the whole stack that tests/lsan.supp matches against.
extern "C" __attribute__((visibility("default"), used)) inline const char* __asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}
