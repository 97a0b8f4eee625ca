// Real exports through the export dialog: the records its export start hands
// to the engine give files whose codec, size and rate ffprobe reads back.
#include <gtest/gtest.h>

#include <sstream>

#include "ExportFixture.h"
#include "VXExportSettings.h"
#include "VXValue.h"
#include "ZEExportDlg.h"
#include "ZEExportSetDlg.h"
#include "ZEExportSetVideoDlg.h"
#include "ZEExportSetWnd.h"
#include "ZEExportValues.h"
#include "ZEPresetWnd.h"

using namespace exporttest;

namespace {

// The streams of a file as "type:codec:WxH:rate" lines (ffprobe's own words).
std::vector<std::string> Streams(const std::string& file)
{
    const std::string report = file + ".streams.txt";
    if (!vxtest::RunProgram({VX_FFPROBE_PROGRAM, "-v", "error", "-show_entries",
                             "stream=codec_type,codec_name,width,height,r_frame_rate", "-of", "csv=p=0", file},
                            report))
        return {};
    std::ifstream in(report);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            lines.push_back(line);
    return lines;
}

class RealExport : public ExportSuite {};

TEST_F(RealExport, TheDialogsChoicesReachTheFile)
{
    // Small and short: every frame goes through the software rasteriser.
    SetProject(320, 180, 25.0);
    PutClip(10);
    struct Case {
        const char* name;
        std::function<void(CZEExportDlg&)> choose;
        const char* extension;
        std::vector<std::string> streams; // ffprobe's csv lines, in file order
    };
    const Case cases[] = {
        {"defaults", [](CZEExportDlg&) {}, "mp4",
         {"h264,video,320,180,25/1", "aac,audio"}},
        {"mpeg4-640x480-30",
         [this](CZEExportDlg& dialog) {
             CZEExportSetDlg settings(s_plant, dialog.GetExportSettings(), &dialog);
             RunModal(settings, [&] {
                 CZEExportSetVideoDlg* video = settings.GetTabDlg()->GetVideoPage();
                 video->OnCodecChanged(0);
                 video->OnResolutionChanged(1);
                 video->OnFrameRateChanged(5);
                 video->OnModeChanged(ZE_RATE_BITRATE);
                 video->OnBitRateChanged(0);
                 settings.OnOK();
             });
         },
         "mp4", {"mpeg4,video,640,480,30/1", "aac,audio"}},
        {"flv", [](CZEExportDlg& dialog) { dialog.GetSetWnd()->OnFormatChanged(1); }, "flv",
         {"h264,video,320,180,25/1", "aac,audio"}},
        {"audio",
         [](CZEExportDlg& dialog) {
             dialog.GetPresetWnd()->SelectCategory(9);
             dialog.GetPresetWnd()->ApplyPreset(9, false);
         },
         "mp3", {"mp3,audio"}},
    };
    for (const Case& c : cases) {
        CZEExportDlg dialog(m_mgr.get(), ZE_FromUtf8(c.name).GetString(), &m_spy);
        const intptr_t result = RunModal(dialog, [&] {
            c.choose(dialog);
            EXPECT_TRUE(dialog.OnExport()) << c.name;
        });
        ASSERT_EQ(result, 1) << c.name;
        // The engine holds the store's records.
        SVX_EXPORT_VIDEO video;
        ASSERT_TRUE(Engine()->GetExportSettings(EVX_EXPORT_VIDEO, &video));
        EXPECT_EQ(video.width, StoreInt<int32_t>(1, 14)) << c.name;
        EXPECT_EQ(video.height, StoreInt<int32_t>(1, 15)) << c.name;
        EXPECT_EQ(video.rateControl, StoreInt<int32_t>(1, 5)) << c.name;
        EXPECT_EQ(video.encoder, StoreInt<uint8_t>(1, 2)) << c.name;
        SVX_EXPORT_AUDIO audio;
        ASSERT_TRUE(Engine()->GetExportSettings(EVX_EXPORT_AUDIO, &audio));
        EXPECT_EQ(audio.codec, StoreInt<uint8_t>(2, 2)) << c.name;
        EXPECT_EQ(audio.bitRate, StoreInt<int32_t>(2, 10)) << c.name;

        const std::string file = ZE_ToUtf8(dialog.m_strOutFolder) + "/" + ZE_ToUtf8(dialog.m_strOutName) + "." + c.extension;
        Engine()->StartExport(file.c_str());
        // The limit only catches a hung encoder: on a loaded machine the
        // 640 x 480 case alone renders for minutes through the software rasteriser.
        ASSERT_TRUE(vxtest::WaitFor([] { return s_plant->CallCommand("IsEncodeStopped", VXValue()).intValue != 0; },
                                    std::chrono::seconds(900)))
            << c.name;
        Engine()->StopExport();
        std::vector<std::string> streams = Streams(file);
        // Audio lines carry empty size and a rate of 0/0: compare their start.
        for (std::string& line : streams)
            if (line.rfind("aac,audio", 0) == 0 || line.rfind("mp3,audio", 0) == 0)
                line = line.substr(0, 9);
        EXPECT_EQ(streams, c.streams) << c.name;
    }
}

} // namespace
