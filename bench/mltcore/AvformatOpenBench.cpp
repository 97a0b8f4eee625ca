// Opening media with "VXCORE.avformat" (MLT's avformat producer plus the
// facts it carries from its creation) against MLT's own "avformat", in turns
// within one run: milliseconds per open of each and their ratio, for a
// seekable 1080p25 H.264 + AAC MP4, a 1080p WebM written without a duration
// (VP8 + Opus, to a non-seekable output) and a 1080p MOV with PCM audio, each
// 10 s long and made once with ffmpeg in the temporary folder.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "../engine/EngineBenchMedia.h"
#include "vxmlcore.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string Made(const std::string& name, std::vector<std::string> args)
{
    const std::string file = (vxbench::BenchFolder("vxbench-media") / name).string();
    if (!std::filesystem::exists(file)) {
        args.insert(args.begin(), {"ffmpeg", "-v", "error", "-y"});
        args.push_back(file);
        vxbench::RunProgram(args);
    }
    return file;
}

std::string Mp4()
{
    return vxbench::Media("testsrc2");
}

std::string StreamedWebm()
{
    return Made("testsrc2-streamed.webm",
                {"-f", "lavfi", "-i", "testsrc2=s=1920x1080:r=25:d=10", "-f", "lavfi", "-i",
                 "sine=frequency=440:duration=10", "-c:v", "libvpx", "-deadline", "realtime",
                 "-cpu-used", "8", "-b:v", "4M", "-c:a", "libopus", "-f", "webm", "-seekable", "0"});
}

std::string PcmMov()
{
    return Made("testsrc2-pcm.mov", {"-i", Mp4(), "-c:v", "copy", "-c:a", "pcm_s16le"});
}

// Milliseconds to open and close file with service; negative when it fails.
double OpenMs(mlt_profile profile, const char* service, const std::string& file)
{
    const auto start = Clock::now();
    mlt_producer producer = mlt_factory_producer(profile, service, file.c_str());
    const auto opened = Clock::now();
    if (!producer)
        return -1;
    mlt_producer_close(producer);
    return std::chrono::duration<double, std::milli>(opened - start).count();
}

void BM_OpenAgainstMlt(benchmark::State& state, std::string (*media)())
{
    const std::string file = media();
    if (!vxmlcore_factory_init(nullptr) || !std::filesystem::exists(file)) {
        state.SkipWithError("MLT did not start or the media is missing");
        return;
    }
    mlt_profile profile = mlt_profile_init("atsc_1080p_25");
    // The first opens of a process set up libavformat and fill the page cache.
    OpenMs(profile, "VXCORE.avformat", file);
    OpenMs(profile, "avformat", file);
    double ours = 0;
    double mlts = 0;
    for (auto _ : state) {
        const double a = OpenMs(profile, "VXCORE.avformat", file);
        const double b = OpenMs(profile, "avformat", file);
        if (a < 0 || b < 0) {
            state.SkipWithError("the media did not open");
            break;
        }
        ours += a;
        mlts += b;
        state.SetIterationTime((a + b) / 1000.0);
    }
    mlt_profile_close(profile);
    const double n = static_cast<double>(state.iterations());
    state.counters["vxcore_ms"] = n ? ours / n : 0.0;
    state.counters["avformat_ms"] = n ? mlts / n : 0.0;
    state.counters["ratio"] = mlts > 0 ? ours / mlts : 0.0;
}

BENCHMARK_CAPTURE(BM_OpenAgainstMlt, mp4_1080p, Mp4)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenAgainstMlt, webm_no_duration, StreamedWebm)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenAgainstMlt, mov_pcm, PcmMov)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
