// Export through the engine interface with the real "avformat" consumer and
// FFmpeg's encoders: a 48-frame two-track timeline to MP4, FLV and MP3, the
// progress count, the queued frame records with their pictures, and pause,
// resume and stop while paused. Output checked with ffprobe.
#include <gtest/gtest.h>

#include <sched.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "ExportTestSupport.h"
#include "FilterTestSupport.h"
#include "InterfaceTestSupport.h"
#include "TempDir.h"
#include "VXExportCommands.h"
#include "VXExportController.h"
#include "VXExportSettings.h"
#include "VXFrameCentreEffects.h"
#include "VXMIConsumer.h"
#include "VXMIProfile.h"
#include "VXMIProperty.h"
#include "VXRProducer.h"
#include "VXVEFrameCenter.h"
#include "vxmlcore.h"

namespace {

using vxtest::FFmpegErrors;
using vxtest::Handle;
using namespace std::chrono_literals;

// Each colour clip's part on the timeline, and the timeline's length: past
// the 40th frame, so that a second preview picture is due.
constexpr int kClipFrames = 12;
constexpr int kFrames = 4 * kClipFrames;
// The remaining count of the 11th frame's progress call, where the pause tests
// hold the encoder.
constexpr int kPauseAt = kFrames - 11;

class ExportTest : public vxtest::EngineInterfaceTest {
protected:
    void SetUp() override
    {
        EngineInterfaceTest::SetUp();
        s_host->ClearCalls();
        // Four clips of 12 frames over two tracks: red, green, blue, then
        // yellow from 36 on the upper track; 48 frames (1.92 s) in all.
        m_video = VideoTrack();
        m_upper = VideoTrack();
        for (const char* colour : {"red", "green", "blue"}) {
            m_clips.push_back(Clip(colour));
            ASSERT_GE(m_if->InsertClip(m_video.get(), m_clips.back().get(), 0, kClipFrames - 1, -1), 0);
        }
        m_clips.push_back(Clip("yellow"));
        ASSERT_GE(m_if->InsertBlank(m_upper.get(), -1, 3 * kClipFrames), 0);
        ASSERT_GE(m_if->InsertClip(m_upper.get(), m_clips.back().get(), 0, kClipFrames - 1, -1), 0);
        m_if->PreviewTimeline(0);
        ASSERT_EQ(m_if->GetEngineMode(), EVX_ENGINE_MODE_TIMELINE);
    }
    void TearDown() override
    {
        s_host->SetOnCall(nullptr);
        m_if->StopExport();
        VXExport_SetPreviewImages(0);
        m_clips.clear();
        m_upper = Handle();
        m_video = Handle();
        EngineInterfaceTest::TearDown();
    }

    // H.264 in a small picture, or MP3 alone.
    void SetVideoSettings(uint8_t encoder = 1)
    {
        SetSmallVideoExport(encoder);
        SVX_EXPORT_FORMAT both;
        m_if->SetExportSettings(EVX_EXPORT_FORMAT, &both);
    }
    void SetAudioOnly()
    {
        SetVideoSettings();
        SVX_EXPORT_AUDIO audio;
        audio.codec = 1;
        audio.bitRate = 64;
        m_if->SetExportSettings(EVX_EXPORT_AUDIO, &audio);
        SVX_EXPORT_FORMAT format;
        format.format = 2;
        m_if->SetExportSettings(EVX_EXPORT_FORMAT, &format);
    }

    static int ExportState(int* grab)
    {
        return g_pVXIFHandler->GetExportController()->GetExportState(Engine()->GetMode(), grab);
    }
    static bool LengthApplied() { return Timeline()->GetFlags() & CVXMultiTrack::kLengthApplied; }

    // The remaining counts of the type-0 calls so far.
    static std::vector<int> Progress()
    {
        std::vector<int> remaining;
        for (const vxtest::HostCall& call : s_host->Calls())
            if (call.type == 0)
                remaining.push_back(call.position);
        return remaining;
    }
    static int ProgressCount() { return int(Progress().size()); }
    // Waits for the encoder's own end.
    static bool WaitForEnd() { return vxtest::WaitForExportEnd(); }
    // Exports to name and stops; the file's probe.
    vxtest::ProbeResult Export(const std::string& name)
    {
        const std::string file = m_dir.File(name);
        m_if->StartExport(file.c_str());
        int grab = -1;
        EXPECT_EQ(ExportState(&grab), VXExport_IsEncodeStopped() ? 0 : EVX_ENGINE_MODE_TIMELINE);
        EXPECT_EQ(grab, 0);
        EXPECT_TRUE(WaitForEnd());
        m_if->StopExport();
        return vxtest::Probe(file);
    }

    TempDir m_dir;
    Handle m_video;
    Handle m_upper;
    std::vector<Handle> m_clips;
};

TEST_F(ExportTest, TimelineExportsToMp4AndFlvWithH264AndAac)
{
    SetVideoSettings();
    FFmpegErrors errors;
    for (const char* name : {"out.mp4", "out.flv"}) {
        SCOPED_TRACE(name);
        s_host->ClearCalls();
        const vxtest::ProbeResult probe = Export(name);
        EXPECT_EQ(FFmpegErrors::Take(), std::vector<std::string>{});
        using Stream = std::pair<std::string, std::string>;
        EXPECT_EQ(probe.streams, (std::vector<Stream>{{"video", "h264"}, {"audio", "aac"}}));
        EXPECT_EQ(probe.videoFrames, kFrames);
        EXPECT_NEAR(probe.duration, kFrames / 25.0, 0.1);
        // Progress counts down to 0, one call per frame.
        std::vector<int> expected;
        for (int i = kFrames - 1; i >= 0; --i)
            expected.push_back(i);
        EXPECT_EQ(Progress(), expected);
    }
    // The preview has its producer again and the timeline its length.
    EXPECT_EQ(VXExport_IsEncodeStopped(), 1);
    EXPECT_EQ(ExportState(nullptr), 0);
    EXPECT_TRUE(Controller()->GetConsumer()->IsConnected(Controller()->GetShownProducer()));
    EXPECT_TRUE(LengthApplied());
}

// The encoder's frames are rendered a frame ahead of it only where the
// process may run on more than two cores (the cores of the thread starting
// the export), unless the choice is made; every frame reaches the file.
TEST_F(ExportTest, FramesAreRenderedAheadOnlyOnMoreThanTwoCores)
{
    SetVideoSettings();
    cpu_set_t all;
    CPU_ZERO(&all);
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    const auto firstCores = [&all](int n) {
        cpu_set_t set;
        CPU_ZERO(&set);
        for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < n; ++cpu)
            if (CPU_ISSET(cpu, &all))
                CPU_SET(cpu, &set), ++taken;
        return set;
    };
    CVXExportController* exporter = g_pVXIFHandler->GetExportController();
    struct Row {
        int cores;
        int choice; // -1 by the cores, 0 off, 1 on
        const char* realTime;
    };
    for (const Row& row : {Row{2, -1, "0"}, Row{3, -1, "-1"}, Row{2, 1, "-1"}, Row{3, 0, "0"}}) {
        if (CPU_COUNT(&all) < row.cores)
            continue;
        SCOPED_TRACE(std::to_string(row.cores) + " cores, choice " + std::to_string(row.choice));
        if (row.choice < 0)
            exporter->SetRenderAheadByCores();
        else
            exporter->SetRenderAhead(row.choice == 1);
        const cpu_set_t cores = firstCores(row.cores);
        ASSERT_EQ(sched_setaffinity(0, sizeof cores, &cores), 0);
        const std::string file = m_dir.File("ahead.mp4");
        m_if->StartExport(file.c_str());
        ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
        ASSERT_NE(exporter->GetConsumer(), nullptr);
        EXPECT_STREQ(exporter->GetConsumer()->Get("real_time"), row.realTime);
        EXPECT_TRUE(WaitForEnd());
        m_if->StopExport();
        EXPECT_EQ(vxtest::Probe(file).videoFrames, kFrames);
    }
    exporter->SetRenderAheadByCores();
}

// The clips' decoders keep no copies of their last pictures while an export
// runs (it reads each picture once), and have them again after it, whether
// the encoder ended on its own or was stopped while paused.
TEST_F(ExportTest, ClipsKeepNoPictureCopiesWhileAnExportRuns)
{
    SetVideoSettings();
    for (const bool stopped : {false, true}) {
        SCOPED_TRACE(stopped ? "stopped while paused" : "ended on its own");
        s_host->ClearCalls();
        s_host->SetOnCall([](const vxtest::HostCall& call) {
            if (call.type == 0 && call.position == kPauseAt)
                VXExport_EncodePause();
        });
        ASSERT_EQ(vxmlcore_image_caches(), 1);
        const std::string file = m_dir.File(stopped ? "stopped.mp4" : "ended.mp4");
        m_if->StartExport(file.c_str());
        ASSERT_TRUE(s_host->WaitFor([](const std::vector<vxtest::HostCall>& calls) {
            return !calls.empty() && calls.back().type == 0 && calls.back().position == kPauseAt;
        }));
        s_host->SetOnCall(nullptr);
        EXPECT_EQ(vxmlcore_image_caches(), 0);
        if (!stopped) {
            EXPECT_EQ(VXExport_EncodePlay(), 1);
            ASSERT_TRUE(WaitForEnd());
        }
        m_if->StopExport();
        EXPECT_EQ(vxmlcore_image_caches(), 1);
        if (!stopped)
            EXPECT_EQ(vxtest::Probe(file).videoFrames, kFrames);
    }
}

// Blocks of size's class that the framework's pool holds released, as its
// statistics give them (at the verbose level of its log).
int PooledBlocks(int size)
{
    std::FILE* stream = std::tmpfile();
    const int level = mlt_log_get_level();
    mlt_log_set_level(MLT_LOG_VERBOSE);
    mlt_log_set_streamptr(stream);
    mlt_pool_stat();
    mlt_log_set_streamptr(nullptr); // as the engine leaves it
    mlt_log_set_level(level);
    std::rewind(stream);
    int pooled = 0;
    char line[512];
    while (std::fgets(line, sizeof line, stream)) {
        int classSize = 0, allocated = 0, returned = 0;
        const char* at = std::strstr(line, "size ");
        if (at && std::sscanf(at, "size %d allocated %d returned %d", &classSize, &allocated, &returned) == 3 &&
            classSize >= size && classSize < 2 * size)
            pooled += returned;
    }
    std::fclose(stream);
    return pooled;
}

// The pictures the preview released into the framework's pool go back to
// the system when an export starts, instead of staying through it.
TEST_F(ExportTest, AnExportStartsWithTheFrameworksPoolEmptied)
{
    SetVideoSettings();
    // A class of block no picture of the test's clips takes.
    constexpr int kBlock = 48 << 20;
    mlt_pool_release(mlt_pool_alloc(kBlock));
    ASSERT_EQ(PooledBlocks(kBlock), 1);
    const std::string file = m_dir.File("purged.mp4");
    m_if->StartExport(file.c_str());
    EXPECT_EQ(PooledBlocks(kBlock), 0);
    ASSERT_TRUE(WaitForEnd());
    m_if->StopExport();
    EXPECT_EQ(vxtest::Probe(file).videoFrames, kFrames);
}

TEST_F(ExportTest, AudioOnlyExportWritesMp3)
{
    SetAudioOnly();
    const vxtest::ProbeResult probe = Export("out.mp3");
    using Stream = std::pair<std::string, std::string>;
    EXPECT_EQ(probe.streams, (std::vector<Stream>{{"audio", "mp3"}}));
    EXPECT_NEAR(probe.duration, kFrames / 25.0, 0.15);
}

TEST_F(ExportTest, EveryFortiethFrameCarriesAPictureWhenPreviewImagesAreWanted)
{
    SetVideoSettings();
    VXExport_SetPreviewImages(1);
    std::mutex lock;
    std::map<int, SVX_EXPORT_FRAME_INFO> taken;
    // The host polls from its callback, so that no record is dropped.
    s_host->SetOnCall([&](const vxtest::HostCall& call) {
        if (call.type != 0)
            return;
        SVX_EXPORT_FRAME_INFO info;
        std::lock_guard<std::mutex> hold(lock);
        while (VXExport_GetFrameInfo(&info))
            taken[info.position] = info;
    });
    Export("images.mp4");
    s_host->SetOnCall(nullptr);
    ASSERT_EQ(taken.size(), size_t(kFrames));
    for (auto& [position, info] : taken) {
        EXPECT_EQ(info.last, kFrames - 1);
        const bool picture = position % 40 == 0;
        EXPECT_EQ(info.image.pixels != nullptr, picture) << position;
        if (picture) {
            EXPECT_EQ(info.image.width, 160);
            EXPECT_EQ(info.image.height, 90);
            // RGBA of the frame handed to the encoder, in the middle: the lit
            // channels of the clip at that frame (red, green (0, 128, 0), blue,
            // yellow): red at 0, yellow at 40.
            constexpr std::array<std::array<bool, 3>, 4> kLit = {
                {{true, false, false}, {false, true, false}, {false, false, true}, {true, true, false}}};
            const std::array<bool, 3>& lit = kLit.at(size_t(position / kClipFrames));
            const uint8_t* centre = info.image.pixels + (size_t(45) * 160 + 80) * 4;
            for (int ch = 0; ch < 3 && info.image.pixels && info.image.width == 160; ++ch) {
                if (lit[ch])
                    EXPECT_GE(centre[ch], 100) << position << " channel " << ch;
                else
                    EXPECT_LE(centre[ch], 60) << position << " channel " << ch;
            }
        }
        std::free(info.image.pixels);
    }
    SVX_EXPORT_FRAME_INFO untouched;
    untouched.position = 1234;
    EXPECT_EQ(VXExport_GetFrameInfo(&untouched), 0);
    EXPECT_EQ(untouched.position, 1234);
}

TEST_F(ExportTest, PausedEncoderStandsStillUntilPlayAndStopsCleanlyWhilePaused)
{
    SetVideoSettings();
    // Pause from the callback of frame 10 (remaining kPauseAt): the encoder
    // then holds before the next frame.
    s_host->SetOnCall([](const vxtest::HostCall& call) {
        if (call.type == 0 && call.position == kPauseAt)
            VXExport_EncodePause();
    });
    const std::string file = m_dir.File("paused.mp4");
    m_if->StartExport(file.c_str());
    ASSERT_TRUE(s_host->WaitFor([](const std::vector<vxtest::HostCall>& calls) {
        return !calls.empty() && calls.back().type == 0 && calls.back().position == kPauseAt;
    }));
    std::this_thread::sleep_for(100ms);
    const int held = ProgressCount();
    std::this_thread::sleep_for(400ms);
    EXPECT_EQ(ProgressCount(), held);
    EXPECT_EQ(held, 11); // none past the pause, though the next is rendered
    EXPECT_EQ(VXExport_IsEncodeStopped(), 0);

    s_host->SetOnCall(nullptr);
    EXPECT_EQ(VXExport_EncodePlay(), 1);
    ASSERT_TRUE(WaitForEnd());
    EXPECT_EQ(Progress().back(), 0);
    m_if->StopExport();
    EXPECT_EQ(vxtest::Probe(file).videoFrames, kFrames);

    // Paused again and stopped while paused: the stop releases the encoder.
    s_host->ClearCalls();
    s_host->SetOnCall([](const vxtest::HostCall& call) {
        if (call.type == 0 && call.position == kPauseAt)
            VXExport_EncodePause();
    });
    m_if->StartExport(m_dir.File("stopped.mp4").c_str());
    ASSERT_TRUE(s_host->WaitFor([](const std::vector<vxtest::HostCall>& calls) {
        return !calls.empty() && calls.back().position == kPauseAt;
    }));
    m_if->StopExport();
    EXPECT_EQ(VXExport_IsEncodeStopped(), 1);
    EXPECT_LT(ProgressCount(), kFrames);
    EXPECT_TRUE(Controller()->GetConsumer()->IsConnected(Controller()->GetShownProducer()));
}

// While an export runs the size queries answer from its profile and the
// preview draws nothing; the stop gives both back to the preview.
TEST_F(ExportTest, WhileExportingSizesComeFromTheExportProfileAndThePreviewRests)
{
    SetVideoSettings();
    s_host->SetOnCall([](const vxtest::HostCall& call) {
        if (call.type == 0 && call.position == kPauseAt)
            VXExport_EncodePause();
    });
    m_if->StartExport(m_dir.File("sizes.mp4").c_str());
    ASSERT_TRUE(s_host->WaitFor([](const std::vector<vxtest::HostCall>& calls) {
        return !calls.empty() && calls.back().type == 0 && calls.back().position == kPauseAt;
    }));
    s_host->SetOnCall(nullptr);
    EXPECT_EQ(Controller()->HasExportProducer(), 1);

    // The encoder's output size (160 x 90) went into the export profile; the
    // preview keeps its own.
    const CVXMIProfile* preview = Controller()->GetPreviewProfile();
    const int previewSize[2] = {preview->GetWidth(), preview->GetHeight()};
    ASSERT_NE(previewSize[0], 160);
    int size[2] = {};
    int isExport = -1;
    m_if->GetPreviewSize(size, &isExport);
    EXPECT_EQ(isExport, 1);
    EXPECT_EQ(size[0], 160);
    EXPECT_EQ(size[1], 90);
    size[0] = size[1] = 0;
    m_if->GetProfileSize(size);
    EXPECT_EQ(size[0], 160);
    EXPECT_EQ(size[1], 90);
    ST_SIZE square{100, 100};
    ST_SIZE fitted;
    m_if->FitSize(&square, &fitted);
    EXPECT_EQ(fitted.width, 90);
    EXPECT_EQ(fitted.height, 90);
    // A geometry effect made now is made for the export's frame, centred in it.
    vxtest::FilterPtr crop(m_if->CreateFilter(1, 65));
    ASSERT_NE(crop, nullptr);
    const CVXVEFrameCenter* box = VXEffect_FrameCenterOf(*static_cast<CVXIEFilter*>(crop.get()));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Fields().clipSize[0], 160);
    EXPECT_EQ(box->Fields().clipSize[1], 90);
    EXPECT_EQ(box->Fields().centre[0], 80);
    EXPECT_EQ(box->Fields().centre[1], 45);

    m_if->StopExport();
    EXPECT_EQ(Controller()->HasExportProducer(), 0);
    m_if->GetPreviewSize(size, &isExport);
    EXPECT_EQ(isExport, 0);
    EXPECT_EQ(size[0], previewSize[0]);
    m_if->GetProfileSize(size);
    EXPECT_EQ(size[0], previewSize[0]);
    m_if->FitSize(&square, &fitted);
    EXPECT_EQ(fitted.width, std::min(previewSize[0], previewSize[1]));
    // The preview shows frames again.
    s_host->ClearCalls();
    m_if->Seek(5);
    EXPECT_TRUE(s_host->WaitFor([](const std::vector<vxtest::HostCall>& calls) {
        return !calls.empty() && calls.back().type == EVX_HOST_FRAME_SHOWN && calls.back().position == 5;
    }));
}

// The preview's threads read the export's state while they render (its
// profile for the output size, its consumer for the state). When the export
// stops, all of it is released before the preview's consumer runs again: the
// preview's first thread finds no export profile, producer or state.
TEST_F(ExportTest, ThePreviewRunsAgainOnlyAfterTheExportIsReleased)
{
    SetVideoSettings();
    // Held at its first frame: the stop comes while the encoder still runs.
    s_host->SetOnCall([](const vxtest::HostCall& call) {
        if (call.type == 0)
            VXExport_EncodePause();
    });
    m_if->StartExport(m_dir.File("release.mp4").c_str());
    ASSERT_TRUE(s_host->WaitFor([](const std::vector<vxtest::HostCall>& calls) {
        return !calls.empty() && calls.back().type == 0;
    }));
    s_host->SetOnCall(nullptr);
    struct Seen {
        std::atomic<int> starts{0};
        std::atomic<int> exporting{0};
    } seen;
    mlt_properties preview = Controller()->GetConsumer()->GetPropertyHandle();
    mlt_events_listen(preview, &seen, "consumer-thread-started", [](mlt_properties, void* self, mlt_event_data) {
        auto* s = static_cast<Seen*>(self);
        CVXExportController* exporter = g_pVXIFHandler->GetExportController();
        const bool left = exporter->GetFlags() != 0 || exporter->GetActiveProfile() != nullptr ||
                          exporter->GetProfile() != nullptr || Controller()->HasExportProducer();
        s->exporting += left ? 1 : 0;
        ++s->starts;
    });
    m_if->StopExport();
    // The preview's thread announces itself from its own stack, so on a busy
    // machine it may do so after StopExport has returned.
    EXPECT_TRUE(vxtest::WaitFor([&] { return seen.starts.load() > 0; }));
    mlt_events_disconnect(preview, &seen);
    EXPECT_EQ(seen.starts.load(), 1);
    EXPECT_EQ(seen.exporting.load(), 0);
    EXPECT_EQ(ExportState(nullptr), 0);
}

TEST_F(ExportTest, AProjectThatDoesNotFillTheOutputIsLetterBoxed)
{
    SetVideoSettings();
    CVXExportController* exporter = g_pVXIFHandler->GetExportController();
    struct Row {
        ST_SIZE project;
        ST_RECT rect; // empty: none passed
    };
    // 4:3 into 160 x 90: 120 x 90 centred; 16:9 fills it.
    for (const Row& row : {Row{{160, 120}, {20, 0, 140, 90}}, Row{{320, 180}, {}}}) {
        SCOPED_TRACE(row.project.width);
        ST_SIZE project = row.project;
        m_if->SetProjectSize(&project);
        m_if->PreviewTimeline(0);
        m_if->StartExport(m_dir.File("boxed.mp4").c_str());
        const ST_RECT& rect = exporter->GetPictureRect();
        EXPECT_EQ(rect.left, row.rect.left);
        EXPECT_EQ(rect.top, row.rect.top);
        EXPECT_EQ(rect.right, row.rect.right);
        EXPECT_EQ(rect.bottom, row.rect.bottom);
        const bool boxed = row.rect.right != 0;
        EXPECT_EQ(Tractor()->GetData("rf_rect") != nullptr, boxed);
        if (boxed) {
            EXPECT_EQ(Tractor()->GetInt("rf_cx"), 120);
            EXPECT_EQ(Tractor()->GetInt("rf_cy"), 90);
        }
        int size[2] = {};
        if (exporter->GetOutputSize(size)) { // unless the encoder already ended
            EXPECT_EQ(size[0], boxed ? 120 : 160);
            EXPECT_EQ(size[1], 90);
        }
        m_if->StopExport();
        EXPECT_EQ(Tractor()->GetData("rf_rect"), nullptr);
    }
}

// A clip shown alone exports alone: its own frames, never letter-boxed
// through the timeline; at its own size (64 x 48) it goes to the encoder in
// its own format, at another size as RGBA.
TEST_F(ExportTest, AClipShownAloneExportsAloneInItsOwnFormatAtItsOwnSize)
{
    struct Row {
        int width, height;
        bool ownFormat;
    };
    for (const Row& row : {Row{64, 48, true}, Row{160, 90, false}}) {
        SCOPED_TRACE(row.width);
        SetVideoSettings();
        SVX_EXPORT_VIDEO video;
        ASSERT_EQ(m_if->GetExportSettings(EVX_EXPORT_VIDEO, &video), 1);
        video.width = row.width;
        video.height = row.height;
        m_if->SetExportSettings(EVX_EXPORT_VIDEO, &video);
        m_if->PreviewClip(m_clips[0].get());
        ASSERT_EQ(m_if->GetEngineMode(), EVX_ENGINE_MODE_CLIP);
        CVXRProducer* clip = Controller()->GetShownProducer();
        s_host->ClearCalls();
        // Held before its second frame, so that the set-up can be read.
        s_host->SetOnCall([](const vxtest::HostCall& call) {
            if (call.type == 0 && call.position == 24)
                VXExport_EncodePause();
        });

        const std::string file = m_dir.File("clip.mp4");
        m_if->StartExport(file.c_str());
        ASSERT_TRUE(s_host->WaitFor([](const std::vector<vxtest::HostCall>& calls) {
            return !calls.empty() && calls.back().type == 0 && calls.back().position == 24;
        }));
        s_host->SetOnCall(nullptr);
        EXPECT_EQ(ExportState(nullptr), EVX_ENGINE_MODE_CLIP);
        CVXExportController* exporter = g_pVXIFHandler->GetExportController();
        EXPECT_EQ(clip->GetInt("notuse_rgb_format"), row.ownFormat ? 1 : 0);
        EXPECT_EQ(clip->GetInt("exp_target"), row.ownFormat ? 1 : 0);
        EXPECT_STREQ(Controller()->GetConsumer()->Get("mlt_image_format"), row.ownFormat ? "yuv422" : "rgba");
        const char* format = exporter->GetConsumer()->Get("mlt_image_format");
        EXPECT_EQ(format ? std::string(format) : std::string(), row.ownFormat ? "" : "rgba");
        EXPECT_EQ(Tractor()->GetData("rf_rect"), nullptr);
        EXPECT_EQ(exporter->GetPictureRect().right, 0);

        EXPECT_EQ(VXExport_EncodePlay(), 1);
        ASSERT_TRUE(WaitForEnd());
        m_if->StopExport();
        EXPECT_EQ(Progress().front(), 24);
        EXPECT_EQ(Progress().back(), 0);
        EXPECT_EQ(vxtest::Probe(file).videoFrames, 25);
        // The preview takes its own format back.
        EXPECT_EQ(clip->GetInt("notuse_rgb_format"), 0);
        EXPECT_EQ(clip->GetInt("exp_target"), 0);
        EXPECT_STREQ(Controller()->GetConsumer()->Get("mlt_image_format"), "rgba");
        EXPECT_TRUE(Controller()->GetConsumer()->IsConnected(clip));
    }
}

TEST_F(ExportTest, NoExportWithoutATargetOrWithoutAnEngineObject)
{
    SetVideoSettings();
    m_if->StartExport(nullptr);
    EXPECT_EQ(ExportState(nullptr), 0);
    EXPECT_EQ(VXExport_IsEncodeStopped(), 1);
    EXPECT_TRUE(LengthApplied()); // the length came back
    EXPECT_EQ(VXExport_EncodePause(), 0);
    EXPECT_TRUE(Controller()->GetConsumer()->IsConnected(Controller()->GetShownProducer()));
    EXPECT_FALSE(Controller()->GetConsumer()->IsStopped()); // the preview plays on
}

TEST_F(ExportTest, PresetsAreTheFrameworksAndThoseOfTheCustomFolder)
{
    std::filesystem::create_directories(m_dir.File("custom"));
    std::ofstream(m_dir.File("custom/Small MP4")) << "f=mp4\nvcodec=libx264\nacodec=aac\n";
    VXExport_LoadPresets(m_dir.Path().c_str());
    CVXMIProperty* presets = VXExport_GetPresets();
    ASSERT_NE(presets, nullptr);
    EXPECT_NE(presets->GetData("consumer/avformat/Flash"), nullptr); // one of MLT's own
    auto* custom = static_cast<mlt_properties>(presets->GetData("custom/Small MP4"));
    ASSERT_NE(custom, nullptr);
    EXPECT_STREQ(mlt_properties_get(custom, "vcodec"), "libx264");
    const int count = presets->GetCount();
    VXExport_LoadPresets(nullptr); // the framework's alone, the old list dropped
    EXPECT_EQ(VXExport_GetPresets()->GetCount(), count - 1);
}

TEST_F(ExportTest, SettingsTravelThroughTheInterface)
{
    const float rate = 29.97f;
    m_if->SetExportValue(1, 1, const_cast<float*>(&rate));
    double back = 0;
    EXPECT_EQ(m_if->GetExportValue(1, 1, &back), 1);
    EXPECT_EQ(back, double(rate));
    int32_t value = 0;
    EXPECT_EQ(m_if->GetExportValue(4, 21, &value), 1);
    EXPECT_EQ(value, 2);
    EXPECT_EQ(m_if->GetExportValue(4, 5, &value), 1);
    EXPECT_EQ(value, 4);
    EXPECT_EQ(m_if->GetExportValue(7, 1, &value), 0);
}

} // namespace
