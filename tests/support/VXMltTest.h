// Test support for programs that run MLT: the test module folder (our modules
// and the test-only services of tests/platform/mltcore/module) with its
// modules pinned, MLT started on it by the first test that needs it, media
// made with ffmpeg, ffprobe's view of a written file, and frame pictures.
// Use it with vx_use_mlt_test_support(<test program>) in CMake; derive test
// fixtures from vxtest::MltTest. Test thread only.
#pragma once

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "MltProfile.h"
#include "TempDir.h"
#include "vxmlcore.h"

extern char** environ;

namespace vxtest {

// MLT on the test module folder: MLT_REPOSITORY names it (unless set), and
// its modules are loaded once for the whole program. MLT unloads its modules
// when it closes; kept mapped, the leak check can still name the module of
// each third-party leak (see tests/lsan.supp).
class MltEnvironment : public ::testing::Environment {
public:
    static void UseTestModules()
    {
        setenv("MLT_REPOSITORY", VX_MLT_TEST_MODULE_DIR, 0);
        static const bool pinned = [] {
            std::error_code error;
            for (const auto& entry : std::filesystem::directory_iterator(getenv("MLT_REPOSITORY"), error))
                if (entry.path().extension() == ".so")
                    dlopen(entry.path().c_str(), RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
            return true;
        }();
        (void)pinned;
    }
    // Starts MLT through our start function unless it runs (a test that
    // closed it gets it back with the next start).
    static void Start()
    {
        if (mlt_factory_repository())
            return;
        UseTestModules();
        ASSERT_NE(vxmlcore_factory_init(nullptr), nullptr);
    }
    // Closes MLT after the last test.
    void TearDown() override
    {
        if (mlt_factory_repository())
            mlt_factory_close();
    }
};

inline ::testing::Environment* const g_mltEnvironment =
    ::testing::AddGlobalTestEnvironment(new MltEnvironment);

// Base of the tests that need MLT running.
class MltTest : public ::testing::Test {
protected:
    void SetUp() override { MltEnvironment::Start(); }
};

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

// ffmpeg's H.264 output options for made media, and argument lists joined
// from parts.
inline const std::vector<std::string> kH264 = {"-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"};
inline std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Media made with ffmpeg once per test program, in a private folder.
class Media {
public:
    // One second of a solid colour (64 x 48 at 25 fps, MPEG-4) with a tone.
    static std::string Clip(const std::string& colour)
    {
        return Make(colour + ".mp4", {"-f", "lavfi", "-i", "color=c=" + colour + ":s=64x48:r=25:d=1", "-f", "lavfi",
                                      "-i", "sine=frequency=440:duration=1", "-c:v", "mpeg4", "-q:v", "2", "-c:a",
                                      "aac", "-shortest"});
    }

    // The test pattern with a tone (H.264): seconds long, width x height at
    // rate frames per second.
    static std::string Pattern(int seconds = 2, int width = 160, int height = 90, int rate = 25)
    {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        const std::string duration = std::to_string(seconds);
        return Make("pattern_" + duration + "_" + size + "_" + std::to_string(rate) + ".mp4",
                    {"-f", "lavfi", "-i", "testsrc=size=" + size + ":rate=" + std::to_string(rate) + ":duration=" + duration,
                     "-f", "lavfi", "-i", "sine=frequency=440:duration=" + duration, "-c:v", "libx264", "-preset",
                     "ultrafast", "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest"});
    }

    // Two seconds of the test pattern as H.264 at 1280 x 720 and 30000/1001
    // frames per second with AAC at 48 kHz in stereo, under name (which may
    // hold any character a file name takes, "&" among them).
    static std::string HdClip(const std::string& name = "hd_ntsc.mp4")
    {
        return Make(name, Join({{"-f", "lavfi", "-i", "testsrc2=size=1280x720:rate=30000/1001:duration=2", "-f", "lavfi",
                                 "-i", "sine=frequency=440:duration=2:sample_rate=48000", "-ac", "2"},
                                kH264,
                                {"-c:a", "aac", "-ar", "48000", "-shortest"}}));
    }

    // The same picture without any audio stream.
    static std::string SilentClip()
    {
        return Make("silent_160x90.mp4", Join({{"-f", "lavfi", "-i", "testsrc2=size=160x90:rate=25:duration=1"}, kH264}));
    }

    // One 320 x 240 picture of the test pattern in the format its name's
    // extension gives ffmpeg (png, jpg, bmp, gif, webp).
    static std::string Picture(const std::string& name)
    {
        return Make(name, {"-f", "lavfi", "-i", "testsrc2=s=320x240:d=1", "-frames:v", "1"});
    }

    // Two seconds of tone only.
    static std::string Tone()
    {
        return Make("tone.wav", {"-f", "lavfi", "-i", "sine=frequency=440:duration=2", "-c:a", "pcm_s16le"});
    }

    // One frame's length (40 ms) of tone: quick to open by the hundred.
    static std::string Blip()
    {
        return Make("blip.wav", {"-f", "lavfi", "-i", "sine=frequency=440:duration=0.04", "-c:a", "pcm_s16le"});
    }

    // Five frames (25 fps) of smooth colour waves, width x height, that run
    // across the rows and down the columns (a plane displaced by a column or
    // a row changes most pixels, ffmpeg's and the GL effects' interpolation
    // differ little), converted to pixelFormat and encoded with options.
    static std::string Waves(int width, int height, const std::string& pixelFormat,
                             const std::vector<std::string>& options, const std::string& extension)
    {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        std::string name = "waves_" + size + "_" + pixelFormat;
        for (const std::string& option : options)
            if (option.find_first_of("-:/ ") == std::string::npos)
                name += "_" + option;
        return Make(name + "." + extension,
                    Join({{"-f", "lavfi", "-i",
                           "nullsrc=s=" + size + ":r=25:d=0.2,format=rgb24,geq=r='128+100*sin(X/9)':"
                           "g='128+100*sin(Y/5+X/13)':b='128+100*cos(X/7+Y/11)',format=" + pixelFormat},
                          options}));
    }

    // Two seconds (50 frames at 25 fps, 160 x 90) of the test pattern with its
    // hue turning once around: every region changes from frame to frame.
    static std::string HueTurn()
    {
        return Make("hue_turn_160x90.mp4", {"-f", "lavfi", "-i", "testsrc2=size=160x90:rate=25,hue=h=t*180", "-frames:v",
                                            "50", "-c:v", "libx264", "-preset", "ultrafast", "-qp", "0", "-pix_fmt",
                                            "yuv420p"});
    }
    // Frame n of a video as a PNG (ffmpeg's own decoding and conversion).
    static std::string FrameOf(const std::string& video, int n)
    {
        const std::string base = std::filesystem::path(video).stem().string();
        return Make(base + "_frame" + std::to_string(n) + ".png",
                    {"-i", video, "-vf", "select=eq(n\\," + std::to_string(n) + ")", "-frames:v", "1"});
    }

    // One picture of the test pattern (width x height) as PNG bytes, under
    // name whatever its extension says ("still.mp4" is a PNG too).
    static std::string Still(const std::string& name, int width = 320, int height = 240)
    {
        return Make(name, {"-f", "lavfi", "-i",
                           "testsrc2=s=" + std::to_string(width) + "x" + std::to_string(height) + ":d=1",
                           "-frames:v", "1", "-c:v", "png", "-f", "image2pipe"});
    }

    // A logo: a PNG picture with alpha, width x height, clear but for a white
    // box of half its height in the middle (fully opaque).
    static std::string Logo(int width = 160, int height = 90)
    {
        const std::string w = std::to_string(width), h = std::to_string(height);
        const std::string box = "between(X," + std::to_string(width / 2 - height / 4) + "," +
                                std::to_string(width / 2 + height / 4 - 1) + ")*between(Y," +
                                std::to_string(height / 4) + "," + std::to_string(height * 3 / 4 - 1) + ")";
        return Make("logo_" + w + "x" + h + ".png",
                    {"-f", "lavfi", "-i", "color=c=white:s=" + w + "x" + h + ",format=rgba,geq=r=255:g=255:b=255:a='255*" +
                                              box + "'",
                     "-frames:v", "1"});
    }

    // The first half of the bytes of file, as "half_<its name>": a file made
    // with its header in front (MP4 with "-movflags +faststart") still opens,
    // but its pictures stop in the middle.
    static std::string CutAtHalf(const std::string& file)
    {
        const std::filesystem::path source(file);
        const std::string cut = Dir().File("half_" + source.filename().string());
        if (std::filesystem::exists(cut))
            return cut;
        std::ifstream in(file, std::ios::binary);
        std::vector<char> bytes(static_cast<size_t>(std::filesystem::file_size(source)) / 2);
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        std::ofstream(cut, std::ios::binary).write(bytes.data(), in.gcount());
        return cut;
    }

    // Two seconds (160 x 90 at 25 fps) of WebM as browsers and screen
    // recorders write it, by kind: "vp8" and "vp9" the test pattern with an
    // Opus tone; "vp9-live" the same written as a stream (no duration, no
    // index: the muxer could not go back); "vp9-alpha" a half-transparent red
    // whose alpha VP9 carries beside the picture.
    static std::string WebM(const std::string& kind)
    {
        const std::vector<std::string> pattern = {"-f",     "lavfi", "-i", "testsrc2=size=160x90:rate=25:duration=2",
                                                  "-f",     "lavfi", "-i", "sine=frequency=440:duration=2",
                                                  "-c:a",   "libopus", "-b:v", "200k", "-shortest"};
        if (kind == "vp8")
            return Make("vp8.webm", Join({pattern, {"-c:v", "libvpx"}}));
        if (kind == "vp9")
            return Make("vp9.webm", Join({pattern, {"-c:v", "libvpx-vp9", "-deadline", "realtime"}}));
        if (kind == "vp9-alpha")
            return Make("vp9_alpha.webm", {"-f", "lavfi", "-i", "color=c=red@0.5:s=160x90:r=25:d=2,format=yuva420p",
                                           "-c:v", "libvpx-vp9", "-deadline", "realtime", "-pix_fmt", "yuva420p"});
        // Streamed: ffmpeg writes to its standard output, which cannot seek.
        const std::string file = Dir().File("vp9_live.webm");
        if (!std::filesystem::exists(file)) {
            std::vector<std::string> args = {VX_FFMPEG_PROGRAM, "-v", "error", "-y"};
            const std::vector<std::string> options =
                Join({pattern, {"-c:v", "libvpx-vp9", "-deadline", "realtime", "-f", "webm", "pipe:1"}});
            args.insert(args.end(), options.begin(), options.end());
            EXPECT_TRUE(RunProgram(args, file)) << "ffmpeg could not make " << file;
        }
        return file;
    }

    // The file name made by ffmpeg with options (its inputs and encoders),
    // once: a second call with the same name answers the first file.
    static std::string Make(const std::string& name, const std::vector<std::string>& options)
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

    static std::string Folder() { return Dir().Path().string(); }

private:
    static TempDir& Dir()
    {
        static TempDir dir;
        return dir;
    }
};

// What ffprobe reads from a media file.
struct ProbeResult {
    std::vector<std::pair<std::string, std::string>> streams; // {codec_type, codec_name} in file order
    int videoFrames = -1;                                     // frames of the last video stream
    double duration = 0;                                      // of the container, in seconds
    int width = 0, height = 0;                                // of the last video stream
    std::string rate;                                         // its frame rate, "25/1"
};

inline ProbeResult Probe(const std::string& file)
{
    const std::string report = file + ".probe.txt";
    ProbeResult probe;
    if (!RunProgram({VX_FFPROBE_PROGRAM, "-v", "error", "-count_frames", "-show_entries",
                     "stream=codec_type,codec_name,width,height,r_frame_rate,nb_read_frames:format=duration", "-of",
                     "default=noprint_wrappers=1", file},
                    report))
        return probe;
    std::ifstream text(report);
    std::string line;
    std::string name;
    while (std::getline(text, line)) {
        const auto eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        const std::string key = line.substr(0, eq);
        const std::string value = line.substr(eq + 1);
        if (key == "codec_name") {
            name = value;
        } else if (key == "codec_type") {
            probe.streams.emplace_back(value, name);
        } else if (key == "nb_read_frames" && !probe.streams.empty() && probe.streams.back().first == "video") {
            probe.videoFrames = std::atoi(value.c_str());
        } else if ((key == "width" || key == "height" || key == "r_frame_rate") && !probe.streams.empty() &&
                   probe.streams.back().first == "video") {
            if (key == "r_frame_rate")
                probe.rate = value;
            else
                (key == "width" ? probe.width : probe.height) = std::atoi(value.c_str());
        } else if (key == "duration") {
            std::istringstream(value) >> probe.duration;
        }
    }
    return probe;
}

// Waits (generously) until done() holds; false when it never did. Frames
// rendered on the software rasteriser of a busy two-core machine take many
// seconds: the limit only catches what never happens.
template <typename Done>
bool WaitFor(Done done, std::chrono::seconds limit = std::chrono::seconds(90))
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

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

// The sanitizer records a stack at every allocation. OpenSSL's key
// derivation allocates at each of its rounds, and every open of an encrypted
// database (SQLCipher) derives its key with tens of thousands of rounds: with
// full stacks an open of the asset databases took minutes. OpenSSL lets a
// process choose its allocator before its first allocation; its blocks come
// from glibc's own allocator, which the sanitizer does not record. libcrypto
// is not instrumented and keeps no block of ours, so nothing the tests check
// goes unseen.
extern "C" void* __libc_malloc(size_t size);
extern "C" void* __libc_realloc(void* block, size_t size);
extern "C" void __libc_free(void* block);

namespace vxtest {

inline void* OpenSslMalloc(size_t size, const char*, int) { return __libc_malloc(size); }
inline void* OpenSslRealloc(void* block, size_t size, const char*, int) { return __libc_realloc(block, size); }
inline void OpenSslFree(void* block, const char*, int) { __libc_free(block); }

// True when OpenSSL took the allocator (false when it had allocated already
// or is not in the process: then it keeps its own).
inline const bool g_openSslOnLibcHeap = [] {
    using Set = int (*)(void* (*)(size_t, const char*, int), void* (*)(void*, size_t, const char*, int),
                        void (*)(void*, const char*, int));
    const auto set = reinterpret_cast<Set>(dlsym(RTLD_DEFAULT, "CRYPTO_set_mem_functions"));
    return set && set(OpenSslMalloc, OpenSslRealloc, OpenSslFree) == 1;
}();

} // namespace vxtest
