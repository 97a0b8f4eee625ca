// A 540-line proxy of the 10 s 1080p25 testsrc2 clip with its tone
// (EngineBenchMedia.h) made by the background proxy work, from the request
// to the job reported ready (ffmpeg started with an argument list, its
// "-stats" read for frame numbers, the encode renamed into place), against
// the ffmpeg program run directly with the same arguments
// (CZEBackProxyWork::Arguments, CPU encoder) and waited for. Wall time per
// proxy; the counter work_to_ffmpeg is the ratio of the last two (the aim:
// within 1.1). --benchmark_enable_random_interleaving=true alternates them.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../engine/EngineBenchMedia.h"
#include "ZEBackProxyWork.h"
#include "ZEItemData.h"
#include "ZEQtText.h"

extern char** environ;

namespace {

constexpr int kFrames = 250;
using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

double g_last[2] = {}; // the last work and ffmpeg times, for the ratio

void Report(benchmark::State& state, int which, double seconds)
{
    state.SetIterationTime(seconds);
    g_last[which] = seconds;
    if (g_last[0] > 0 && g_last[1] > 0)
        state.counters["work_to_ffmpeg"] = g_last[0] / g_last[1];
}

// The media the work passes around: only the seams read it.
struct BenchMedia {
    std::string path;
};

void BM_ProxyByTheWork(benchmark::State& state)
{
    BenchMedia media{vxbench::Media("testsrc2")};
    const std::filesystem::path folder = vxbench::BenchFolder("qvbench-proxy") / "work";
    for (auto _ : state) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::atomic<bool> finished{false};
        CZEBackProxyWork::Seams seams;
        seams.facts = [](CZEMediaData* data, SZE_PROXY_FACTS& facts) {
            facts.video = true;
            facts.width = 1920;
            facts.height = 1080;
            facts.path = ZE_FromUtf8(reinterpret_cast<BenchMedia*>(data)->path.c_str());
            return true;
        };
        seams.sourceInfo = [](CZEMediaData*, SZE_PROXY_SOURCE_INFO& info) {
            info = {true, kFrames, false};
            return true;
        };
        seams.hardwareEncoder = [] { return false; };
        seams.mustPause = [] { return false; };
        seams.finished = [&finished] { finished = true; };
        CZEBackProxyWork work(ZE_FromUtf8((folder.string() + "/").c_str()), seams);
        CVXWString path;
        const Clock::time_point start = Clock::now();
        if (!work.RequestProxy(reinterpret_cast<CZEMediaData*>(&media), path)) {
            state.SkipWithError("no job was made");
            return;
        }
        while (!finished.load() && Since(start) < 600)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const double seconds = Since(start);
        bool made = false;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            made = made || (entry.path().extension() == ".mp4" && entry.file_size() > 0);
        if (!finished.load() || !made) {
            state.SkipWithError("the proxy was not made");
            return;
        }
        Report(state, 0, seconds);
        work.Stop();
    }
}

void BM_ProxyByFfmpeg(benchmark::State& state)
{
    const std::string input = vxbench::Media("testsrc2");
    const std::filesystem::path folder = vxbench::BenchFolder("qvbench-proxy");
    const std::string output = (folder / "ffmpeg.mp4").string();
    std::vector<std::string> args = CZEBackProxyWork::Arguments(input, output, false, false,
                                                                int(std::thread::hardware_concurrency()));
    args.insert(args.begin(), "ffmpeg");
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    for (auto _ : state) {
        std::filesystem::remove(output);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const Clock::time_point start = Clock::now();
        pid_t pid = 0;
        int status = 0;
        const bool ran = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0 &&
                         waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        const double seconds = Since(start);
        posix_spawn_file_actions_destroy(&actions);
        if (!ran) {
            state.SkipWithError("ffmpeg failed");
            return;
        }
        Report(state, 1, seconds);
    }
}

BENCHMARK(BM_ProxyByFfmpeg)->Iterations(1)->Repetitions(3)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_ProxyByTheWork)->Iterations(1)->Repetitions(3)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace
