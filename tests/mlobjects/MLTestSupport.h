// Shared set-up of the object-layer tests: the framework core started by a
// factory per test suite on the test module folder, a small explicit profile,
// media made with ffmpeg at test time, and ffprobe's view of a written file.
#pragma once

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "TempDir.h"
#include "VXEngineHandler.h"
#include "VXNullInterface.h"
#include "VXMIFactory.h"
#include "VXMIProfile.h"

extern char** environ;

namespace vxtest {

// Runs a program from an argument vector (no shell); its standard output goes
// to outputFile when one is given. True when it exits with 0.
inline bool RunProgram(std::vector<std::string> args, const std::string& outputFile = {})
{
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!outputFile.empty())
        posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Media made once per test program in a private folder.
class Media {
public:
    // A clip of the test pattern with a tone: seconds long, width x height at
    // rate frames per second.
    static std::string Clip(int seconds = 2, int width = 160, int height = 90, int rate = 25)
    {
        const std::string name = "clip_" + std::to_string(seconds) + "_" + std::to_string(width) + "x" +
                                 std::to_string(height) + "_" + std::to_string(rate) + ".mp4";
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        const std::string duration = std::to_string(seconds);
        return Make(name, {"-f", "lavfi", "-i", "testsrc=size=" + size + ":rate=" + std::to_string(rate) +
                                                    ":duration=" + duration,
                           "-f", "lavfi", "-i", "sine=frequency=440:duration=" + duration, "-c:v", "libx264",
                           "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest"});
    }

    // Two seconds of tone only.
    static std::string Tone()
    {
        return Make("tone.wav", {"-f", "lavfi", "-i", "sine=frequency=440:duration=2", "-c:a", "pcm_s16le"});
    }

    static std::string Folder() { return Dir().Path().string(); }

private:
    static TempDir& Dir()
    {
        static TempDir dir;
        return dir;
    }

    static std::string Make(const std::string& name, std::vector<std::string> options)
    {
        const std::string file = Dir().File(name);
        if (std::filesystem::exists(file))
            return file;
        std::vector<std::string> args = {VX_FFMPEG_PROGRAM, "-v", "error", "-y"};
        args.insert(args.end(), options.begin(), options.end());
        args.push_back(file);
        EXPECT_TRUE(RunProgram(args)) << "ffmpeg could not make " << file;
        return file;
    }
};

// What ffprobe reads from a media file.
struct ProbeResult {
    int videoStreams = 0;
    int audioStreams = 0;
    int videoFrames = 0;
};

inline ProbeResult Probe(const std::string& file)
{
    const std::string report = file + ".probe.txt";
    ProbeResult result;
    if (!RunProgram({VX_FFPROBE_PROGRAM, "-v", "error", "-count_frames", "-show_entries",
                     "stream=codec_type,nb_read_frames", "-of", "csv=p=0", file},
                    report))
        return result;
    std::ifstream in(report);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream row(line);
        std::string kind;
        std::string frames;
        std::getline(row, kind, ',');
        std::getline(row, frames, ',');
        if (kind == "video") {
            ++result.videoStreams;
            result.videoFrames = std::atoi(frames.c_str());
        } else if (kind == "audio") {
            ++result.audioStreams;
        }
    }
    return result;
}

// A profile of 64 x 48 at 25 fps, explicit, so nothing adapts it.
inline std::unique_ptr<CVXMIProfile> SmallProfile()
{
    auto profile = std::make_unique<CVXMIProfile>("vxtest", 1);
    profile->SetWidth(64);
    profile->SetHeight(48);
    profile->SetDisplayAspect(4, 3);
    return profile;
}

// Waits (generously) until done() holds; false when it never did.
template <typename Done>
bool WaitFor(Done done, std::chrono::seconds limit = std::chrono::seconds(20))
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Keeps every module of the test module folder loaded for the whole program.
// The core unloads its modules when it closes, and the leak checker then
// loses both the roots the modules keep in their own globals and the names of
// their functions: what they hold would show as our leaks, unnamed.
inline void PinModules()
{
    static const bool pinned = [] {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(VX_MLT_TEST_MODULE_DIR, ec))
            dlopen(entry.path().c_str(), RTLD_NOW | RTLD_NODELETE);
        return true;
    }();
    (void)pinned;
}

// The core runs for each test suite, started through the factory on the test
// module folder.
class MLTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        setenv("MLT_REPOSITORY", VX_MLT_TEST_MODULE_DIR, 0);
        PinModules();
        s_factory = new CVXMIFactory;
    }
    static void TearDownTestSuite()
    {
        delete s_factory;
        s_factory = nullptr;
    }

    void SetUp() override { m_profile = SmallProfile(); }

    std::unique_ptr<CVXMIProfile> m_profile;

private:
    static inline CVXMIFactory* s_factory = nullptr;
};

// Sets the engine's interface for one test and clears it afterwards.
class ScopedEngine {
public:
    explicit ScopedEngine(CVXInterface* engine) { g_pEngIFHandler = engine; }
    ScopedEngine(const ScopedEngine&) = delete;
    ScopedEngine& operator=(const ScopedEngine&) = delete;
    ~ScopedEngine() { g_pEngIFHandler = nullptr; }
};

// An engine that answers a fixed preview size.
class PreviewSizeEngine : public CVXNullInterface {
public:
    PreviewSizeEngine(int width, int height) : m_width(width), m_height(height) {}
    void GetPreviewSize(int* size, int* flag) override
    {
        size[0] = m_width;
        size[1] = m_height;
        if (flag)
            *flag = 0;
    }

private:
    int m_width;
    int m_height;
};

} // namespace vxtest

// MLT and its modules are built without frame pointers: only the slow unwinder
// gives leak reports the whole stack that tests/lsan.supp matches against.
extern "C" __attribute__((visibility("default"), used)) inline const char* __asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}
