// The pictures of a timeline export, read back from the written file: a
// timeline that fills the output is drawn over the whole picture; a letter-
// boxed one (a 4:3 project into a 16:9 output) only inside its rectangle,
// black around it. The clip is 16:9, so that inside a 4:3 rectangle it keeps
// black bands of its own above and below: without the rectangle it would
// fill the output.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ExportTestSupport.h"
#include "InterfaceTestSupport.h"
#include "TempDir.h"
#include "VXExportController.h"

namespace vxtest {
namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 90;

class ExportPictureTest : public EngineInterfaceTest {
protected:
    void TearDown() override
    {
        m_if->StopExport();
        m_clip = Handle();
        m_track = Handle();
        EngineInterfaceTest::TearDown();
    }

    // Five frames of a 16:9 red clip on one track.
    void MakeTimeline()
    {
        MakeTimelineOf(Media::Make("red_16x9.mp4", {"-f", "lavfi", "-i", "color=c=red:s=96x54:r=25:d=1", "-f", "lavfi",
                                                    "-i", "sine=frequency=440:duration=1", "-c:v", "mpeg4", "-q:v",
                                                    "2", "-c:a", "aac", "-shortest"}));
    }

    void MakeTimelineOf(const std::string& file)
    {
        m_track = VideoTrack();
        m_clip = Handle(m_if->CreateClip(file.c_str(), EVX_OBJ_VIDEO, 0, 0.0f, -1, 0, 0));
        ASSERT_TRUE(m_clip);
        ASSERT_GE(m_if->InsertClip(m_track.get(), m_clip.get(), 0, 4, -1), 0);
    }

    // Exports the timeline of a project of that size to name in the test's
    // folder; the file, or empty when the export did not end.
    std::string ExportProject(ST_SIZE project, const std::string& name)
    {
        m_if->SetProjectSize(&project);
        m_if->PreviewTimeline(0);
        const std::string file = m_dir.File(name);
        m_if->StartExport(file.c_str());
        const bool ended = WaitForExportEnd();
        m_if->StopExport();
        if (!ended)
            ADD_FAILURE() << "the export of " << name << " did not end";
        return ended ? file : std::string();
    }

    TempDir m_dir;
    Handle m_track;
    Handle m_clip;
};

// The mean colour of the columns [x0, x1) of the rows [y0, y1).
std::array<double, 3> MeanOf(const Picture& picture, int x0, int x1, int y0, int y1)
{
    Picture part;
    for (int y = y0; y < y1; ++y)
        part.insert(part.end(), picture.begin() + (y * kWidth + x0) * 4, picture.begin() + (y * kWidth + x1) * 4);
    return MeanColour(part);
}

TEST_F(ExportPictureTest, ALetterBoxedTimelineIsDrawnIntoItsRectangleWithBlackAroundIt)
{
    MakeTimeline();
    SetSmallVideoExport(1, kWidth, kHeight);
    const std::array<double, 3> red{255.0, 0.0, 0.0};
    const std::array<double, 3> black{0.0, 0.0, 0.0};
    struct Area {
        int x0, x1, y0, y1;
        bool red;
    };
    struct Row {
        ST_SIZE project;
        std::vector<Area> areas; // kept 4 pixels off every edge of colour
    };
    // 16:9 fills the output. 4:3 goes into 120 x 90 at x 20; the clip fills
    // 120 x 67 of it, rows 11 to 78.
    const Row rows[] = {
        {{320, 180}, {{0, 16, 4, 86, true}, {40, 120, 0, 90, true}, {144, 160, 4, 86, true}}},
        {{160, 120},
         {{0, 16, 0, 90, false},
          {144, 160, 0, 90, false},
          {24, 136, 0, 7, false},
          {24, 136, 83, 90, false},
          {24, 136, 15, 75, true}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.project.width);
        const std::string file = ExportProject(row.project, "picture" + std::to_string(row.project.width) + ".mp4");
        ASSERT_FALSE(file.empty());
        const Picture picture = ExportedPicture(file, 2, kWidth, kHeight);
        ASSERT_FALSE(picture.empty());
        for (const Area& area : row.areas)
            EXPECT_LE(ColourDistance(MeanOf(picture, area.x0, area.x1, area.y0, area.y1), area.red ? red : black), 12.0)
                << "x " << area.x0 << ".." << area.x1 << ", y " << area.y0 << ".." << area.y1;
    }
}

// A clip as wide as 1280, red above and blue below (tagged BT.709, as MLT
// takes a picture this tall to be), exported small: the picture keeps its
// top row at the top and its colours.
TEST_F(ExportPictureTest, ALargeClipKeepsItsTopAtTheTopAndItsColours)
{
    MakeTimelineOf(Media::Make("red_over_blue_720p.mp4",
                               {"-f", "lavfi", "-i",
                                "color=c=red:s=1280x360:r=25:d=1[a];color=c=blue:s=1280x360:r=25:d=1[b];[a][b]vstack",
                                "-f", "lavfi", "-i", "sine=frequency=440:duration=1", "-vf",
                                "scale=out_color_matrix=bt709,format=yuv420p", "-colorspace", "bt709", "-c:v", "mpeg4",
                                "-q:v", "2", "-c:a", "aac", "-shortest"}));
    SetSmallVideoExport(1, kWidth, kHeight);
    const std::string file = ExportProject({1280, 720}, "red-over-blue.mp4");
    ASSERT_FALSE(file.empty());
    const Picture picture = ExportedPicture(file, 2, kWidth, kHeight);
    ASSERT_FALSE(picture.empty());
    const auto top = MeanOf(picture, 8, 152, 6, 38);
    const auto bottom = MeanOf(picture, 8, 152, 52, 84);
    EXPECT_LE(ColourDistance(top, {255.0, 0.0, 0.0}), 12.0) << "top half " << top[0] << " " << top[1] << " " << top[2];
    EXPECT_LE(ColourDistance(bottom, {0.0, 0.0, 255.0}), 12.0)
        << "bottom half " << bottom[0] << " " << bottom[1] << " " << bottom[2];
}

// A timeline of one picture (a 320 x 180 PNG, opened as the program opens
// a picture) exported from a 1280 x 720 project at the project's size: every
// frame reaches the encoder at the output's size (frames of another size
// stopped the program inside the encoder's scaler); the first shows the
// picture filling it in its own colour.
TEST_F(ExportPictureTest, APictureAloneExportsAtTheOutputsSizeInItsColour)
{
    const std::string png =
        Media::Make("blue_320x180.png", {"-f", "lavfi", "-i", "color=c=0x3080D0:s=320x180:d=1", "-frames:v", "1"});
    constexpr int kPictureType = 1; // a picture file, as the program opens one
    m_track = VideoTrack();
    m_clip = Handle(m_if->CreateClip(png.c_str(), kPictureType, 0, 0.0f, 25, 0, 1));
    ASSERT_TRUE(m_clip);
    ASSERT_GE(m_if->InsertClip(m_track.get(), m_clip.get(), 0, 24, -1), 0);
    SetSmallVideoExport(1, 1280, 720);
    const std::string file = ExportProject({1280, 720}, "picture.mp4");
    ASSERT_FALSE(file.empty());
    const ProbeResult probe = Probe(file);
    EXPECT_EQ(probe.width, 1280);
    EXPECT_EQ(probe.height, 720);
    EXPECT_EQ(probe.videoFrames, 25);
    for (int frame : {0, 1, 12, 24}) {
        SCOPED_TRACE(frame);
        const Picture picture = ExportedPicture(file, frame, kWidth, kHeight);
        ASSERT_FALSE(picture.empty());
        const auto mean = MeanOf(picture, 4, kWidth - 4, 4, kHeight - 4);
        EXPECT_LE(ColourDistance(mean, {48.0, 128.0, 208.0}), 12.0)
            << "mean " << mean[0] << " " << mean[1] << " " << mean[2];
    }
}

// A logo (a picture transparent but for a small box) on V2 over the clip:
// the export draws the overlay's program in the box and, around it, one
// without the logo's reads; the frames are those of the whole draw
// (VXGLVF_WHOLE_PHASES) to the bit, the logo in its place.
TEST_F(ExportPictureTest, ALogoOverAClipExportsAsDrawnWhole)
{
    MakeTimeline();
    const std::string png = Media::Make(
        "logo_box_320x180.png",
        {"-f", "lavfi", "-i",
         "color=c=black@0.0:s=320x180,format=rgba,geq=r='if(between(X,220,299)*between(Y,20,59),255,0)':"
         "g='if(between(X,220,299)*between(Y,20,59),160,0)':b=0:a='if(between(X,220,299)*between(Y,20,59),204,0)'",
         "-frames:v", "1"});
    constexpr int kPictureType = 1;
    Handle logoTrack = VideoTrack();
    Handle logo(m_if->CreateClip(png.c_str(), kPictureType, 0, 0.0f, 25, 0, 1));
    ASSERT_TRUE(logo);
    ASSERT_GE(m_if->InsertClip(logoTrack.get(), logo.get(), 0, 4, -1), 0);
    SetSmallVideoExport(1, 320, 180);
    setenv("VXGLVF_WHOLE_PHASES", "1", 1);
    const std::string whole = ExportProject({320, 180}, "logo-whole.mp4");
    unsetenv("VXGLVF_WHOLE_PHASES");
    const std::string split = ExportProject({320, 180}, "logo-split.mp4");
    ASSERT_FALSE(whole.empty());
    ASSERT_FALSE(split.empty());
    for (int frame : {0, 2, 4}) {
        SCOPED_TRACE(frame);
        const Picture a = ExportedPicture(whole, frame, 320, 180);
        const Picture b = ExportedPicture(split, frame, 320, 180);
        ASSERT_FALSE(a.empty());
        EXPECT_TRUE(a == b) << "the split draw's frame differs from the whole draw's";
        // Orange at 80 % over red inside the box, the clip's red outside.
        const auto at = [&b](int x, int y) { return b.begin() + (y * 320 + x) * 4; };
        EXPECT_GT(at(260, 40)[1], 90) << "the logo is drawn";
        EXPECT_LT(at(100, 120)[1], 40) << "the clip shows around it";
    }
}

// Two pictures in a row, then a video, on one track, exported small: every
// clip's frames show its own colour, not only the first frame of the export.
TEST_F(ExportPictureTest, PicturesInARowThenAVideoExportInTheirColours)
{
    constexpr int kPictureType = 1;
    struct Clip {
        std::string file;
        int type;
        std::array<double, 3> colour;
    };
    const Clip clips[] = {
        {Media::Make("blue_320x180.png", {"-f", "lavfi", "-i", "color=c=0x3080D0:s=320x180:d=1", "-frames:v", "1"}),
         kPictureType, {48.0, 128.0, 208.0}},
        {Media::Make("orange_320x180.png", {"-f", "lavfi", "-i", "color=c=0xE08020:s=320x180:d=1", "-frames:v", "1"}),
         kPictureType, {224.0, 128.0, 32.0}},
        {Media::Make("red_16x9.mp4", {"-f", "lavfi", "-i", "color=c=red:s=96x54:r=25:d=1", "-f", "lavfi", "-i",
                                      "sine=frequency=440:duration=1", "-c:v", "mpeg4", "-q:v", "2", "-c:a", "aac",
                                      "-shortest"}),
         EVX_OBJ_VIDEO, {255.0, 0.0, 0.0}},
    };
    constexpr int kFrames = 8; // of each clip
    m_track = VideoTrack();
    std::vector<Handle> made;
    for (const Clip& clip : clips) {
        made.emplace_back(m_if->CreateClip(clip.file.c_str(), clip.type, 0, 0.0f, 25, 0, 1));
        ASSERT_TRUE(made.back());
        ASSERT_GE(m_if->InsertClip(m_track.get(), made.back().get(), 0, kFrames - 1, -1), 0);
    }
    SetSmallVideoExport(1, 320, 180);
    const std::string file = ExportProject({320, 180}, "pictures-then-video.mp4");
    ASSERT_FALSE(file.empty());
    const int frames = Probe(file).videoFrames;
    EXPECT_GE(frames, 3 * kFrames - 1) << frames;
    for (int c = 0; c < 3; ++c)
        for (int frame : {c * kFrames + 1, c * kFrames + kFrames - 2}) {
            SCOPED_TRACE(frame);
            const Picture picture = ExportedPicture(file, frame, kWidth, kHeight);
            ASSERT_FALSE(picture.empty());
            const auto mean = MeanOf(picture, 4, kWidth - 4, 4, kHeight - 4);
            EXPECT_LE(ColourDistance(mean, clips[c].colour), 12.0)
                << "mean " << mean[0] << " " << mean[1] << " " << mean[2];
        }
    made.clear();
}

} // namespace
} // namespace vxtest
