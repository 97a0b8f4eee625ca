// The AI voice's speech on this machine. BM_ServiceAnswer: QorVantelVoice
// answering one 200-character synthesis over TLS (the protocol has no cap),
// with counters for the same text spoken by `espeak-ng -w` alone and by that
// plus FFmpeg's MP3 encode, timed in the same run (ratio_espeak,
// ratio_espeak_ffmpeg: the service's time over theirs). BM_LongestJob: a
// 120-character job from Submit to the MP3 written as the bin's file.
// BM_ServiceStart: the service's start to its first answer (the login).
// BM_VoiceListAt100, BM_VoiceListAt150 (one UI scale per process, as
// scripts/bench.sh runs each family): the voice page's refresh of its 110
// cards and one wheel step over them, each with the list painted; p99 and
// mean in ms (one 60 Hz frame is 16.7 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <QTemporaryDir>

#include "VoiceSynth.h"
#include "ZEAIVoiceContext.h"
#include "ZEAIVoiceMainDlg.h"
#include "ZEChildProcess.h"
#include "ZEHttpPost.h"
#include "ZEImageHelpers.h"
#include "ZEScale.h"
#include "ZESettingStore.h"
#include "ZETTSClient.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ZEVisualManager.h"
#include "ZEVoiceServiceHost.h"
#include "ui/Screen.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace {

using Clock = std::chrono::steady_clock;

// Must stay plain ASCII without quotes or backslashes, because Body pastes it into JSON unescaped
// and BM_LongestJob widens it byte by byte. That benchmark takes the first 120 characters, so the
// text must not get shorter than that.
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
    // The clock starts before the launch, so the time includes creating the process, as a caller
    // of the program would pay it. A program that cannot be launched counts as 0.
    const auto start = Clock::now();
    SZE_CHILD_PROCESS child;
    if (ZE_RunProcessWithPipes(arguments, &child) != 0)
        return 0;
    char buffer[4096];
    // The output is read only to be thrown away: a child whose pipe is full would block and never
    // end.
    while (child.output->ReadRaw(buffer, sizeof buffer) > 0) {
    }
    while (child.errors->ReadRaw(buffer, sizeof buffer) > 0) {
    }
    child.Wait(-1);
    return Seconds(Clock::now() - start);
}

// Construction does all the work: it starts the service, then logs in with the password
// EnsureRunning put into the endpoint. A failure on the way leaves token empty, which is what the
// benchmarks test.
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
            // The searched key with its quotes and colon is 16 characters long, so the token
            // starts at + 16 and runs to the next quote. In {"access_token":"abc"} at is 1, the
            // closing quote is at 20, and 20 - 1 - 16 gives the length 3.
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
    // Made outside the loop, so the start and the login are not part of the synthesis time.
    Service service;
    if (service.token.empty()) {
        state.SkipWithError("the voice service did not start");
        return;
    }
    const std::string body = Body(kText200);
    const std::u16string auth = u"Authorization:Bearer " + std::u16string(service.token.begin(), service.token.end());
    // The process id in the name keeps benchmarks running side by side from overwriting each
    // other's a.wav and a.mp3.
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
        // The library's clock stands still while the reference programs run; their times reach the
        // result only through the counters.
        state.PauseTiming();
        // The order matters: FFmpeg encodes the a.wav that espeak-ng has just written.
        const double wav = RunTimed({"espeak-ng", "-v", "en-us", "-w", folder + "/a.wav", kText200});
        const double mp3 = RunTimed({"ffmpeg", "-loglevel", "error", "-y", "-i", folder + "/a.wav", "-ar", "24000",
                                     "-c:a", "libmp3lame", "-b:a", "64k", folder + "/a.mp3"});
        espeak += wav;
        both += wav + mp3;
        state.ResumeTiming();
    }
    std::filesystem::remove_all(folder);
    // Ratios of the summed times, not means of per-pass ratios: 3 s of ours against 2 s of theirs
    // gives 1.5. A reference that took no time, as when it could not be launched, gives 0 instead
    // of a division by zero.
    state.counters["ratio_espeak"] = espeak > 0 ? ours / espeak : 0;
    state.counters["ratio_espeak_ffmpeg"] = both > 0 ? ours / both : 0;
}
// The count is fixed because the library would otherwise choose its own from the unpaused time,
// and each pass also launches two more programs.
BENCHMARK(BM_ServiceAnswer)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_LongestJob(benchmark::State& state)
{
    SZE_TTS_SETTINGS settings;
    settings.serviceCode = "947API582";
    settings.serviceProgram = QV_VOICE_SERVICE;
    CZETTSClient client(settings);
    client.StartWorker();
    // Waits until the client is idle, so that work set going by StartWorker is not charged to the
    // first job.
    while (client.m_nBusy.load())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    SZE_TTS_JOB job;
    job.m_nVoice = 0;
    job.m_nLanguage = 1;
    const std::u16string text(kText200.begin(), kText200.begin() + 120);
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "aivoice-bench-longest.mp3";
    // The speed runs 0, 1, 0, 1, so a job differs from the one just before it, not from all
    // earlier ones.
    int speed = 0;
    for (auto _ : state) {
        job.m_nSpeed = (speed++ % 2); // a changed job every time
        ZE_TTSJobSetText(&job, text.c_str(), int(text.size()));
        int started = 0;
        client.Submit(&job, started);
        // The reply is read only once the client is idle again. Polling every 200 microseconds can
        // add about that much to a job's time.
        while (client.m_nBusy.load())
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        // The stream is a temporary that closes at the end of the statement, so flushing the file
        // is timed too.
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
        // Stopped while the clock is halted: the shutdown stays out of the figure, and the service
        // is gone before the next pass builds its own.
        state.PauseTiming();
        service.host.Stop();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ServiceStart)->Unit(benchmark::kMillisecond)->Iterations(5);

// ---- the voice list ----

double Ms(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// Takes a copy because it sorts. With 300 samples the index is 297, the third largest; with 100 or
// fewer it is the largest, and the min keeps the index inside the vector.
double P99(std::vector<double> samples)
{
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    return samples[std::min(samples.size() - 1, size_t(double(samples.size()) * 0.99))];
}

double Mean(const std::vector<double>& samples)
{
    double sum = 0;
    for (double x : samples)
        sum += x;
    return samples.empty() ? 0 : sum / double(samples.size());
}

// English, the rest at their defaults.
class EnglishStore : public CZESettingStore {
public:
    // For other keys value is left untouched, so the caller keeps what it held before the call.
    void GetValue(int section, int key, uint8_t& value) const override
    {
        if (section == 4 && key == 0)
            value = ZE_LANGUAGE_ENGLISH;
    }
    void GetValue(int, int, CVXWString&) const override {}
};

// The process at dpi with the program's texts, fonts, looks and the voice
// catalogue, its favourites file in a folder of its own; false when the
// process already holds another scale.
bool PrepareScale(int dpi)
{
    // Holds the dpi of the first call, 0 before it. After 96, another call with 96 answers true
    // without a second setup, and 144 answers false.
    static int prepared = 0;
    if (prepared)
        return prepared == dpi;
    prepared = dpi;
    // Static, so the folder lasts until the process exits; the variable is set before the voice
    // context below is made.
    static QTemporaryDir data;
    setenv("XDG_DATA_HOME", data.path().toUtf8().constData(), 1);
    ui::testkit::EnsureApp();
    // The made-up monitor is installed before the scale, the fonts and the looks are set up, so
    // they do not depend on the real screen.
    ui::ScreenOverride screen;
    screen.dpi = dpi;
    screen.monitors.push_back({ui::RECT {0, 0, 1920, 1080}, ui::RECT {0, 0, 1920, 1040}});
    ui::Screen::SetOverride(screen);
    CZEScaleInfo scale;
    scale.Init();
    static CZEUIResources resources;
    resources.LoadLanguageModule(ZE_LANGUAGE_ENGLISH);
    ZE_CreateUIFontCache();
    ZE_InstallVisualManager();
    // The store and the context are static because their addresses are handed on and used after
    // this function returns.
    static EnglishStore store;
    ZE_SetSettingStore(&store);
    static CZEAIVoiceContext context {SZE_TTS_SETTINGS {}};
    context.FillVoiceList();
    ZE_SetAIVoiceContext(&context);
    return true;
}

void VoiceList(benchmark::State& state, int dpi)
{
    if (!PrepareScale(dpi)) {
        state.SkipWithError("this process holds another UI scale (run each family alone)");
        return;
    }
    // The contents page at the window's size, as the window lays it out.
    ui::testkit::SpyParent host {{}, ZE_ScaleInt(890), ZE_ScaleInt(550)};
    auto page = std::make_unique<CZEAIVoiceContentsDlg>(&host);
    if (!page->Create(ZE_AIVOICE_CONTENTS_TEMPLATE, &host)) {
        state.SkipWithError("the voice page was not made");
        return;
    }
    // Size, show and drain the posted messages first, so that the page's initial layout does not
    // fall into the first sample.
    page->MoveWindow(0, 0, ZE_ScaleInt(890), ZE_ScaleInt(550));
    page->ShowWindow(ui::SW_SHOW);
    ui::testkit::DrainPosted();
    CZEAIVoiceListDlg& listPage = *page->GetListPage();
    CZEAIVoiceListCtrl& list = *listPage.GetListCtrl();
    const ui::HWND handle = list.GetSafeHwnd();
    std::vector<double> refresh, wheel;
    int direction = -1, steps = 0, moved = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        listPage.Refresh(0, 1);
        benchmark::DoNotOptimize(ui::testkit::Render(handle));
        refresh.push_back(Ms(Clock::now() - start));
        // One notch down the list, back up from its end.
        const int before = list.m_nContentTop;
        start = Clock::now();
        // The high word carries the wheel delta, 120 for one notch; a negative one scrolls down.
        list.SendMessage(ui::WM_MOUSEWHEEL, ui::WPARAM(ui::MAKELPARAM(0, direction * 120)), 0);
        benchmark::DoNotOptimize(ui::testkit::Render(handle));
        wheel.push_back(Ms(Clock::now() - start));
        moved += list.m_nContentTop != before;
        // The direction turns at the second notch that moves nothing: the first leaves steps at 1,
        // the second makes it 2, flips the direction and starts the count again.
        if (list.m_nContentTop == before && ++steps > 1) {
            direction = -direction;
            steps = 0;
        }
    }
    state.counters["refresh_p99_ms"] = P99(refresh);
    state.counters["refresh_mean_ms"] = Mean(refresh);
    state.counters["wheel_p99_ms"] = P99(wheel);
    state.counters["wheel_mean_ms"] = Mean(wheel);
    // Tells how many wheel samples really scrolled, since a notch at the end of the list repaints
    // an unmoved one.
    state.counters["wheel_steps_moved"] = moved;
    state.counters["cards"] = list.GetItemCount();
    state.counters["content_height"] = list.m_nContentHeight;
    state.counters["portraits"] = ZE_LoadPngResource(4401) != nullptr;
    // The window goes and its last messages are handled while page and host still exist.
    page->DestroyWindow();
    ui::testkit::DrainPosted();
}

// 96 dpi is the 100 % scale, and 144 / 96 makes 150 %.
void BM_VoiceListAt100(benchmark::State& state) { VoiceList(state, 96); }
void BM_VoiceListAt150(benchmark::State& state) { VoiceList(state, 144); }
BENCHMARK(BM_VoiceListAt100)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_VoiceListAt150)->Unit(benchmark::kMillisecond)->Iterations(300);

} // namespace
