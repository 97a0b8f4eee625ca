// An export at a frame rate other than the project's keeps the timeline's
// duration: a 25 fps timeline of 125 frames (5 s) exported at 25, 30 and
// 30000/1001 fps, its frame count, rate and duration, the audio's duration
// beside the video's, and the progress counting the exported frames. Real
// "avformat" consumer and FFmpeg; checked with ffprobe.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ExportTestSupport.h"
#include "InterfaceTestSupport.h"
#include "TempDir.h"
#include "VXExportCommands.h"
#include "VXExportSettings.h"
#include "VXMIConsumer.h"
#include "VXMIProfile.h"
#include "VXRProducer.h"

namespace {

using vxtest::Handle;

// The duration of a file's first stream of a kind, in seconds; -1 when none.
double StreamDuration(const std::string& file, const std::string& kind)
{
    const std::string report = file + "." + kind + ".txt";
    if (!vxtest::RunProgram({VX_FFPROBE_PROGRAM, "-v", "error", "-select_streams", kind == "video" ? "v:0" : "a:0",
                             "-show_entries", "stream=duration", "-of", "default=noprint_wrappers=1:nokey=1", file},
                            report))
        return -1;
    std::ifstream text(report);
    double seconds = -1;
    text >> seconds;
    return seconds;
}

class ExportRateTest : public vxtest::EngineInterfaceTest {
protected:
    void SetUp() override
    {
        EngineInterfaceTest::SetUp();
        s_host->ClearCalls();
        // Five one-second clips: 125 frames at the project's 25 fps.
        m_video = VideoTrack();
        for (const char* colour : {"red", "green", "blue", "yellow", "white"}) {
            m_clips.push_back(Clip(colour));
            ASSERT_GE(m_if->InsertClip(m_video.get(), m_clips.back().get(), 0, 24, -1), 0);
        }
        m_if->PreviewTimeline(0);
        ASSERT_EQ(m_if->GetEngineMode(), EVX_ENGINE_MODE_TIMELINE);
    }
    void TearDown() override
    {
        m_if->StopExport();
        m_clips.clear();
        m_video = Handle();
        EngineInterfaceTest::TearDown();
    }

    // The remaining counts of the progress calls so far.
    static std::vector<int> Progress()
    {
        std::vector<int> remaining;
        for (const vxtest::HostCall& call : s_host->Calls())
            if (call.type == 0)
                remaining.push_back(call.position);
        return remaining;
    }

    // The small H.264 export at rate.
    void SetRate(double rate)
    {
        SetSmallVideoExport();
        SVX_EXPORT_VIDEO video;
        ASSERT_NE(m_if->GetExportSettings(EVX_EXPORT_VIDEO, &video), 0);
        video.frameRate = rate;
        m_if->SetExportSettings(EVX_EXPORT_VIDEO, &video);
    }

    TempDir m_dir;
    Handle m_video;
    std::vector<Handle> m_clips;
};

TEST_F(ExportRateTest, TheExportKeepsTheTimelinesDurationAtTheChosenRate)
{
    struct Case {
        double rate; // as the export dialog stores it
        const char* probedRate;
        double fps;
        int frames;
    };
    const Case cases[] = {
        {25.0, "25/1", 25.0, 125},
        {30.0, "30/1", 30.0, 150},
        {29.97, "30000/1001", 30000.0 / 1001.0, 150},
    };
    ASSERT_NEAR(Controller()->GetPreviewProfile()->GetFPS(), 25.0, 1e-9);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.probedRate);
        SetRate(c.rate);
        s_host->ClearCalls();

        const std::string file = m_dir.File("rate" + std::to_string(int(c.rate * 100)) + ".mp4");
        m_if->StartExport(file.c_str());
        ASSERT_EQ(VXExport_IsEncodeStopped(), 0);
        ASSERT_TRUE(vxtest::WaitForExportEnd());
        m_if->StopExport();

        const vxtest::ProbeResult probe = vxtest::Probe(file);
        EXPECT_EQ(probe.rate, c.probedRate);
        EXPECT_NEAR(probe.videoFrames, c.frames, 1);
        const double frame = 1.0 / c.fps;
        const double videoSeconds = StreamDuration(file, "video");
        EXPECT_NEAR(videoSeconds, 5.0, frame + 1e-6);
        EXPECT_NEAR(StreamDuration(file, "audio"), videoSeconds, frame + 1e-6);
        // One progress call per exported frame, counting down to 0 in order.
        std::vector<int> expected;
        for (int i = probe.videoFrames - 1; i >= 0; --i)
            expected.push_back(i);
        EXPECT_EQ(Progress(), expected);
        // The project keeps its own rate.
        EXPECT_NEAR(Controller()->GetPreviewProfile()->GetFPS(), 25.0, 1e-9);
    }
}

// A converted export stopped half-way ends at once and gives the preview its
// producer back; its progress counted the output's 150 frames.
TEST_F(ExportRateTest, AConvertedExportStopsCleanlyHalfWay)
{
    SetRate(30.0);
    m_if->StartExport(m_dir.File("stopped.mp4").c_str());
    ASSERT_EQ(VXExport_IsEncodeStopped(), 0);
    ASSERT_TRUE(s_host->WaitFor([](const std::vector<vxtest::HostCall>& calls) {
        return !calls.empty() && calls.back().type == 0 && calls.back().position <= 100;
    }));
    m_if->StopExport();
    EXPECT_EQ(VXExport_IsEncodeStopped(), 1);
    EXPECT_EQ(Controller()->HasExportProducer(), 0);
    EXPECT_TRUE(Controller()->GetConsumer()->IsConnected(Controller()->GetShownProducer()));
    const std::vector<int> progress = Progress();
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.front(), 149);
}

} // namespace
