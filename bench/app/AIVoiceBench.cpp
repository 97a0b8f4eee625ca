// The AI voice's speech on this machine. BM_ServiceAnswer: QorVantelVoice
// answering one 200-character synthesis over TLS (the protocol has no cap),
// with counters for the same text spoken by `espeak-ng -w` alone and by that
// plus FFmpeg's MP3 encode, timed in the same run (ratio_espeak,
// ratio_espeak_ffmpeg: the service's time over theirs). BM_LongestJob: a
// 120-character job from Submit to the MP3 written as the bin's file.
// BM_ServiceStart: the service's start to its first answer (the login).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "VoiceSynth.h"
#include "ZEChildProcess.h"
#include "ZEHttpPost.h"
#include "ZETTSClient.h"
#include "ZEVoiceServiceHost.h"

namespace {

using Clock = std::chrono::steady_clock;

const std::string kText200 =
    "The morning light spread slowly over the quiet harbour while the fishing boats came home one by one, their "
    "engines humming softly as gulls circled above the nets and the town began to wake up.";

std::string Body(const std::string& text)
{
    return "{\n\"voiceName\":\"vos-kt64\",\n\"emotion\":\"neutral\",\n\"language\":\"en\",\n\"pitch\":1.0,\n"
           "\"speed\":1.0,\n\"fileFormat\":\"MP3\",\n\"sampleRate\":24000,\n\"text\":\"" +
           text + "\"\n}\n";
}

double Seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// Runs a program to its end; its time.
double RunTimed(const std::vector<std::string>& arguments)
{
    const auto start = Clock::now();
    SZE_CHILD_PROCESS child;
    if (ZE_RunProcessWithPipes(arguments, &child) != 0)
        return 0;
    char buffer[4096];
    while (child.output->ReadRaw(buffer, sizeof buffer) > 0) {
    }
    while (child.errors->ReadRaw(buffer, sizeof buffer) > 0) {
    }
    child.Wait(-1);
    return Seconds(Clock::now() - start);
}

struct Service {
    Service() : host(QV_VOICE_SERVICE)
    {
        bool restarted = false;
        if (!host.EnsureRunning(endpoint, restarted))
            return;
        CZEHttpPost post;
        SZE_RECV_DATA reply;
        const std::string login = "{\"email\":\"bench\",\"password\":\"" + endpoint.password + "\"}";
        if (post.Post(endpoint.baseUrl + "/api/v1/token/authenticate", CVXWString(u""), login.data(),
                      int(login.size()), &reply, &endpoint.caPem)) {
            const std::string answer(reinterpret_cast<char*>(reply.m_pData), reply.m_nDataLength);
            const size_t at = answer.find("\"access_token\":\"");
            if (at != std::string::npos)
                token = answer.substr(at + 16, answer.find('"', at + 16) - at - 16);
        }
    }
    CZEVoiceServiceHost host;
    SZE_VOICE_ENDPOINT endpoint;
    std::string token;
};

void BM_ServiceAnswer(benchmark::State& state)
{
    Service service;
    if (service.token.empty()) {
        state.SkipWithError("the voice service did not start");
        return;
    }
    const std::string body = Body(kText200);
    const std::u16string auth = u"Authorization:Bearer " + std::u16string(service.token.begin(), service.token.end());
    const std::string folder = std::filesystem::temp_directory_path() / ("aivoice-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    double ours = 0, espeak = 0, both = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        CZEHttpPost post;
        SZE_RECV_DATA reply;
        post.Post(service.endpoint.baseUrl + "/api/v1/voice-synthesis", CVXWString(auth.c_str()), body.data(),
                  int(body.size()), &reply, &service.endpoint.caPem);
        ours += Seconds(Clock::now() - start);
        state.PauseTiming();
        const double wav = RunTimed({"espeak-ng", "-v", "en-us", "-w", folder + "/a.wav", kText200});
        const double mp3 = RunTimed({"ffmpeg", "-loglevel", "error", "-y", "-i", folder + "/a.wav", "-ar", "24000",
                                     "-c:a", "libmp3lame", "-b:a", "64k", folder + "/a.mp3"});
        espeak += wav;
        both += wav + mp3;
        state.ResumeTiming();
    }
    std::filesystem::remove_all(folder);
    state.counters["ratio_espeak"] = espeak > 0 ? ours / espeak : 0;
    state.counters["ratio_espeak_ffmpeg"] = both > 0 ? ours / both : 0;
}
BENCHMARK(BM_ServiceAnswer)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_LongestJob(benchmark::State& state)
{
    SZE_TTS_SETTINGS settings;
    settings.serviceCode = "947API582";
    settings.serviceProgram = QV_VOICE_SERVICE;
    CZETTSClient client(settings);
    client.StartWorker();
    while (client.m_nBusy.load())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    SZE_TTS_JOB job;
    job.m_nVoice = 0;
    job.m_nLanguage = 1;
    const std::u16string text(kText200.begin(), kText200.begin() + 120);
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "aivoice-bench-longest.mp3";
    int speed = 0;
    for (auto _ : state) {
        job.m_nSpeed = (speed++ % 2); // a changed job every time
        ZE_TTSJobSetText(&job, text.c_str(), int(text.size()));
        int started = 0;
        client.Submit(&job, started);
        while (client.m_nBusy.load())
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(job.m_pReply->m_pData), std::streamsize(job.m_pReply->m_nDataLength));
    }
    std::filesystem::remove(file);
    if (client.m_nStatus.load() != 0)
        state.SkipWithError("the job failed");
}
BENCHMARK(BM_LongestJob)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_ServiceStart(benchmark::State& state)
{
    for (auto _ : state) {
        Service service;
        if (service.token.empty())
            state.SkipWithError("the voice service did not start");
        state.PauseTiming();
        service.host.Stop();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ServiceStart)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
