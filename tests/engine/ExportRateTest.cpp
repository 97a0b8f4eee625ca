// An export at a frame rate other than the project's keeps the timeline's
// duration: a 25 fps timeline of 50 frames (2 s) exported at 25, 30 and
// 30000/1001 fps, its frame count, rate and duration, the audio's duration
// beside the video's, and the progress counting the exported frames. Real
// "avformat" consumer and FFmpeg; checked with ffprobe.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ExportTestSupport.h"
#include "InterfaceTestSupport.h"
#include "TempDir.h"
#include "VXExportCommands.h"
#include "VXExportRate.h"
#include "VXExportSettings.h"
#include "VXMIConsumer.h"
#include "VXMIProfile.h"
#include "VXRProducer.h"

namespace {

using vxtest::Handle;

// Each colour clip's part on the timeline: five make 50 frames, 2 s.
constexpr int kRateClipFrames = 10;
constexpr double kSeconds = 5 * kRateClipFrames / 25.0;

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
        // Five clips of 10 frames: 50 frames at the project's 25 fps.
        m_video = VideoTrack();
        for (const char* colour : {"red", "green", "blue", "yellow", "white"}) {
            m_clips.push_back(Clip(colour));
            ASSERT_GE(m_if->InsertClip(m_video.get(), m_clips.back().get(), 0, kRateClipFrames - 1, -1), 0);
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
        {25.0, "25/1", 25.0, 50},
        {30.0, "30/1", 30.0, 60},
        {29.97, "30000/1001", 30000.0 / 1001.0, 60},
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
        EXPECT_NEAR(videoSeconds, kSeconds, frame + 1e-6);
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
// producer back; its progress counted the output's 60 frames.
TEST_F(ExportRateTest, AConvertedExportStopsCleanlyHalfWay)
{
    SetRate(30.0);
    m_if->StartExport(m_dir.File("stopped.mp4").c_str());
    ASSERT_EQ(VXExport_IsEncodeStopped(), 0);
    // The limit only stops a hung export, as the export's own end's does: on
    // a loaded machine 30 frames took longer than the host's default minute.
    ASSERT_TRUE(s_host->WaitFor(
        [](const std::vector<vxtest::HostCall>& calls) {
            return !calls.empty() && calls.back().type == 0 && calls.back().position <= 30;
        },
        std::chrono::seconds(900)));
    m_if->StopExport();
    EXPECT_EQ(VXExport_IsEncodeStopped(), 1);
    EXPECT_EQ(Controller()->HasExportProducer(), 0);
    EXPECT_TRUE(Controller()->GetConsumer()->IsConnected(Controller()->GetShownProducer()));
    const std::vector<int> progress = Progress();
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.front(), 59);
}


// A converted export shows at each moment the picture the timeline shows
// then, to the frame, to the timeline's end and with a track over the main
// one: from frame 10 to 34 a clip on a track above whose frames each have a
// grey of their own, after it the main track's colours again (B-frames,
// as the shipped presets use them). Export frame n shows timeline frame
// floor(n * 25 / 30), so timeline frame f shows first in frame ceil(f * 30 / 25);
// every fifth timeline frame shows twice, the second time as the kept copy
// of the first (timeline frames 10 and 20 in export frames 13 and 25).
TEST_F(ExportRateTest, EachConvertedFrameShowsTheTimelinesFrameOfItsMoment)
{
    // Frame k of two seconds at 25 fps has the grey 20 + 4k (limited range):
    // about 4.7 levels of RGB apart from frame to frame.
    const std::string ramp = vxtest::Media::Make(
        "grey_ramp.mp4", {"-f", "lavfi", "-i", "color=c=black:s=160x90:r=25:d=2,format=yuv420p,geq=lum='20+N*4':cb=128:cr=128",
                          "-c:v", "libx264", "-preset", "ultrafast", "-qp", "0", "-pix_fmt", "yuv420p"});
    Handle upper = VideoTrack();
    Handle rampClip(m_if->CreateClip(ramp.c_str(), EVX_OBJ_VIDEO, 0, 0.0f, -1, 0, 0));
    ASSERT_TRUE(rampClip);
    ASSERT_GE(m_if->InsertBlank(upper.get(), 0, kRateClipFrames), 0);
    ASSERT_GE(m_if->InsertClip(upper.get(), rampClip.get(), 0, 24, -1), 0);
    m_if->PreviewTimeline(0);
    SetRate(30.0);
    SVX_EXPORT_VIDEO video;
    ASSERT_NE(m_if->GetExportSettings(EVX_EXPORT_VIDEO, &video), 0);
    video.bFrames = 3;
    video.gop = 125;
    m_if->SetExportSettings(EVX_EXPORT_VIDEO, &video);
    const std::string file = m_dir.File("frames30.mp4");
    m_if->StartExport(file.c_str());
    ASSERT_TRUE(vxtest::WaitForExportEnd());
    m_if->StopExport();
    ASSERT_EQ(vxtest::Probe(file).rate, "30/1");

    // The mean colour of a frame's middle columns (the 4:3 colour clips stand
    // between black bands in the 16:9 output).
    const auto middle = [](const std::string& video, int index) {
        const vxtest::Picture picture = vxtest::ExportedPicture(video, index, 160, 90);
        if (picture.empty())
            return std::array<double, 3>{-255, -255, -255};
        vxtest::Picture part;
        for (int y = 0; y < 90; ++y)
            part.insert(part.end(), picture.begin() + (y * 160 + 40) * 4, picture.begin() + (y * 160 + 120) * 4);
        return vxtest::MeanColour(part);
    };
    struct Row {
        int frame;         // timeline frame
        std::string media; // shown there
        int at;            // its frame
    };
    const std::string yellow = vxtest::Media::Clip("yellow"), white = vxtest::Media::Clip("white");
    const Row rows[] = {
        {11, ramp, 1},   {17, ramp, 7},   {21, ramp, 11}, {23, ramp, 13}, {29, ramp, 19},
        {33, ramp, 23},  {39, yellow, 9}, {40, white, 0}, {49, white, 9},
    };
    for (const Row& row : rows) {
        const int first = int(std::ceil(row.frame * 30.0 / 25 - 1e-6));
        // On the ramp the export frame before shows the grey before.
        for (const int n : {first, first - 1}) {
            const int at = row.at - (n < first ? 1 : 0);
            if (n < first && row.media != ramp)
                continue;
            SCOPED_TRACE("timeline frame " + std::to_string(row.frame) + ", export frame " + std::to_string(n));
            const std::array<double, 3> shown = middle(file, n);
            const double near = vxtest::ColourDistance(shown, middle(row.media, at));
            EXPECT_LT(near, row.media == ramp ? 3.0 : 12.0);
            if (row.media == ramp)
                for (const int other : {at - 1, at + 1})
                    if (other >= 0 && other < 50)
                        EXPECT_LT(near, vxtest::ColourDistance(shown, middle(ramp, other))) << "ramp frame " << other;
        }
    }
}

// The converter keeps a copy of a picture the next output frame shows again
// (25 into 30 fps: output frames 0 and 1 both show source frame 0) only when
// the frame holds what it says: a mask or picture stored smaller than the
// picture's size is not copied (reading it would run past its end), and the
// repeat draws itself. Plain MLT: a 25 fps colour source whose pictures get a
// mask (or a stored picture size) from a filter.
struct Holding {
    int maskBytes;    // the mask given to each 64 x 36 picture; 0: none
    int pictureBytes; // the picture's size as stored; 0: as drawn
    int draws;        // source pictures drawn for output frames 0 and 1
};
Holding g_holding;
int g_draws = 0;

int HeldImage(mlt_frame frame, uint8_t** image, mlt_image_format* format, int* width, int* height, int writable)
{
    const int error = mlt_frame_get_image(frame, image, format, width, height, writable);
    if (error || !*image)
        return error;
    ++g_draws;
    if (g_holding.maskBytes > 0) {
        auto* mask = static_cast<uint8_t*>(mlt_pool_alloc(g_holding.maskBytes));
        std::memset(mask, 200, static_cast<size_t>(g_holding.maskBytes));
        mlt_frame_set_alpha(frame, mask, g_holding.maskBytes, mlt_pool_release);
    }
    if (g_holding.pictureBytes > 0) {
        // The same bytes, stored as a smaller picture (the frame owns a copy).
        const int size = mlt_image_format_size(*format, *width, *height, nullptr);
        auto* copy = static_cast<uint8_t*>(mlt_pool_alloc(size));
        std::memcpy(copy, *image, static_cast<size_t>(size));
        mlt_frame_set_image(frame, copy, g_holding.pictureBytes, mlt_pool_release);
        *image = copy;
    }
    return 0;
}

class ExportRateKeep : public vxtest::MltTest {};

TEST_F(ExportRateKeep, ARepeatShowsTheKeptPictureOnlyWhenItsFrameHoldsWhatItSays)
{
    constexpr int kWidth = 64, kHeight = 36, kPixels = kWidth * kHeight;
    const Holding rows[] = {
        {0, 0, 1},                     // no mask: kept, the repeat shows the copy
        {kPixels, 0, 1},               // a mask of the picture's size: kept with it
        {kPixels / 2, 0, 2},           // a smaller mask: not kept
        {0, kPixels * 2 - 1, 2},       // a smaller stored picture (yuv422): not kept
    };
    for (const Holding& row : rows) {
        SCOPED_TRACE(::testing::Message() << "mask " << row.maskBytes << ", picture " << row.pictureBytes);
        g_holding = row;
        g_draws = 0;
        mlt_profile source = mlt_profile_init(nullptr), output = mlt_profile_init(nullptr);
        for (auto [profile, fps] : {std::pair{source, 25}, std::pair{output, 30}}) {
            profile->width = kWidth, profile->height = kHeight;
            profile->frame_rate_num = fps, profile->frame_rate_den = 1;
        }
        mlt_producer colour = mlt_factory_producer(source, "color", "0x336699ff");
        ASSERT_NE(colour, nullptr);
        mlt_properties_set_int(MLT_PRODUCER_PROPERTIES(colour), "length", 25);
        mlt_producer_set_in_and_out(colour, 0, 24);
        mlt_filter holder = mlt_filter_new();
        holder->process = [](mlt_filter, mlt_frame frame) {
            mlt_frame_push_get_image(frame, HeldImage);
            return frame;
        };
        mlt_producer_attach(colour, holder);
        {
            VXExportRateProducer rate = VXExport_NewRateProducer(output, colour);
            ASSERT_TRUE(rate);
            std::array<mlt_frame, 2> frames{};
            for (int at = 0; at < 2; ++at) {
                mlt_producer_seek(rate.get(), at);
                ASSERT_EQ(mlt_service_get_frame(MLT_PRODUCER_SERVICE(rate.get()), &frames[at], 0), 0);
            }
            std::array<std::vector<uint8_t>, 2> pictures, masks;
            for (int at = 0; at < 2; ++at) {
                uint8_t* image = nullptr;
                mlt_image_format format = mlt_image_yuv422;
                int width = kWidth, height = kHeight;
                ASSERT_EQ(mlt_frame_get_image(frames[at], &image, &format, &width, &height, 0), 0);
                ASSERT_EQ(format, mlt_image_yuv422);
                ASSERT_EQ(width * height, kPixels);
                pictures[at].assign(image, image + kPixels * 2);
                int maskSize = 0;
                if (const uint8_t* mask = mlt_frame_get_alpha_size(frames[at], &maskSize))
                    masks[at].assign(mask, mask + std::min(maskSize, kPixels));
            }
            EXPECT_EQ(g_draws, row.draws);
            EXPECT_EQ(pictures[1], pictures[0]);
            EXPECT_EQ(masks[1], masks[0]);
            for (mlt_frame frame : frames)
                mlt_frame_close(frame);
        }
        mlt_filter_close(holder);
        mlt_producer_close(colour);
        mlt_profile_close(source);
        mlt_profile_close(output);
    }
}

} // namespace
