// The pictures of everyday media against ffmpeg's own decode of them, through
// the engine interface: clips tagged with SD primaries drawn through the GL
// effects, odd widths in 4:2:0 and 4:4:4, and the colours of frame pictures.
// Media are made with ffmpeg once per program.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "EffectTestSupport.h"
#include "ExportTestSupport.h"
#include "TempDir.h"
#include "VXFrame.h"
#include "VXIFObject.h"
#include "VXMIDefs.h"

namespace vxtest {
namespace {

// Mean absolute difference of the red, green and blue of two RGBA pictures of
// one size; a large number when their sizes differ.
double Mad(const Picture& a, const Picture& b)
{
    if (a.size() != b.size() || a.empty())
        return 1e9;
    double sum = 0;
    size_t count = 0;
    for (size_t i = 0; i < a.size(); i += 4)
        for (size_t c = 0; c < 3; ++c, ++count)
            sum += std::abs(int(a[i + c]) - int(b[i + c]));
    return sum / double(count);
}


// The BT.709 transfer curve, from light to the coded value and back.
double Encode709(double light)
{
    light = std::clamp(light, 0.0, 1.0);
    return light < 0.018 ? 4.5 * light : 1.099 * std::pow(light, 0.45) - 0.099;
}
double Decode709(double value)
{
    value = std::clamp(value, 0.0, 1.0);
    return value < 0.081 ? value / 4.5 : std::pow((value + 0.099) / 1.099, 1.0 / 0.45);
}

using Matrix = std::array<std::array<double, 3>, 3>;

Matrix Multiply(const Matrix& a, const Matrix& b)
{
    Matrix m{};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            for (int k = 0; k < 3; ++k)
                m[r][c] += a[r][k] * b[k][c];
    return m;
}

Matrix Inverse(const Matrix& m)
{
    const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                       m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                       m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    Matrix inv{};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            const int r1 = (c + 1) % 3, r2 = (c + 2) % 3, c1 = (r + 1) % 3, c2 = (r + 2) % 3;
            inv[r][c] = (m[r1][c1] * m[r2][c2] - m[r1][c2] * m[r2][c1]) / det;
        }
    return inv;
}

// RGB to XYZ of primaries (x, y of red, green, blue) with the D65 white.
Matrix ToXyz(const std::array<std::array<double, 2>, 3>& primaries)
{
    Matrix m{};
    for (int c = 0; c < 3; ++c) {
        const auto [x, y] = primaries[c];
        m[0][c] = x / y;
        m[1][c] = 1.0;
        m[2][c] = (1 - x - y) / y;
    }
    const std::array<double, 3> white{0.3127 / 0.3290, 1.0, (1 - 0.3127 - 0.3290) / 0.3290};
    const Matrix inverse = Inverse(m);
    for (int c = 0; c < 3; ++c) {
        double scale = 0;
        for (int k = 0; k < 3; ++k)
            scale += inverse[c][k] * white[k];
        for (int r = 0; r < 3; ++r)
            m[r][c] *= scale;
    }
    return m;
}

const std::array<std::array<double, 2>, 3> kBt709{{{0.64, 0.33}, {0.30, 0.60}, {0.15, 0.06}}};
const std::array<std::array<double, 2>, 3> kSmpte170m{{{0.630, 0.340}, {0.310, 0.595}, {0.155, 0.070}}};
const std::array<std::array<double, 2>, 3> kBt470bg{{{0.64, 0.33}, {0.29, 0.60}, {0.15, 0.06}}};

using Rgb = std::array<int, 3>;

// A colour of those primaries in BT.709's, converted in linear light.
Rgb ToBt709(const Rgb& colour, const std::array<std::array<double, 2>, 3>& primaries)
{
    const Matrix m = Multiply(Inverse(ToXyz(kBt709)), ToXyz(primaries));
    std::array<double, 3> light;
    for (int c = 0; c < 3; ++c)
        light[c] = Decode709(colour[c] / 255.0);
    Rgb out;
    for (int r = 0; r < 3; ++r)
        out[r] = int(std::lround(255.0 * Encode709(m[r][0] * light[0] + m[r][1] * light[1] + m[r][2] * light[2])));
    return out;
}

// Four bars of colours side by side (80 x 240 each), five frames at 25 fps,
// H.264 without loss in 4:2:0, with ffmpeg's further options.
std::string Bars(const std::string& name, const std::array<Rgb, 4>& colours, std::vector<std::string> options = {})
{
    std::string graph;
    for (size_t i = 0; i < colours.size(); ++i) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "0x%02X%02X%02X", colours[i][0], colours[i][1], colours[i][2]);
        graph += std::string("color=c=") + hex + ":s=80x240:r=25:d=0.2[c" + std::to_string(i) + "];";
    }
    graph += "[c0][c1][c2][c3]hstack=4";
    return Media::Make(name, Join({{"-f", "lavfi", "-i", graph, "-vf", "format=yuv420p", "-c:v", "libx264", "-qp", "0"},
                                   options}));
}

// The mean colour of the middle of each bar (40 x 200) of a 320 x 240 picture.
std::array<std::array<double, 3>, 4> BarColours(const Picture& picture)
{
    std::array<std::array<double, 3>, 4> means{};
    for (int bar = 0; bar < 4; ++bar) {
        Picture part;
        for (int y = 20; y < 220; ++y)
            part.insert(part.end(), picture.begin() + (y * 320 + bar * 80 + 20) * 4,
                        picture.begin() + (y * 320 + bar * 80 + 60) * 4);
        means[bar] = MeanColour(part);
    }
    return means;
}

class RealMediaPictureTest : public EffectEngineTest {
protected:
    void TearDown() override
    {
        TearDownClips();
        EffectEngineTest::TearDown();
    }
    // The track, its clips and their filters go.
    void TearDownClips()
    {
        m_if->StopExport();
        for (auto& [view, filter] : m_filters)
            m_if->DetachClipFilter(view.get(), filter.get());
        m_filters.clear();
        m_clips.clear();
        m_track = Handle();
        while (Tractor() && Tractor()->GetCount() > 1)
            m_if->RemoveTrack(0);
    }

    Handle Open(const std::string& file) { return Handle(m_if->CreateClip(file.c_str(), EVX_OBJ_VIDEO, 0, 0.0f, -1, 0, 0)); }

    // The whole clip at the end of the track, with a filter of kind on it
    // unless kind is 0.
    void Add(const std::string& file, int kind = 0)
    {
        if (!m_track)
            m_track = VideoTrack();
        Handle clip = Open(file);
        ASSERT_TRUE(clip);
        const int index = m_if->InsertClip(m_track.get(), clip.get(), 0, -1, -1);
        ASSERT_GE(index, 0);
        if (kind) {
            Handle view(m_if->GetTrackClip(m_track.get(), index));
            ASSERT_TRUE(view);
            FilterPtr filter = Make(1, kind);
            ASSERT_TRUE(filter);
            EXPECT_EQ(m_if->AttachClipFilter(view.get(), filter.get()), 1);
            m_filters.emplace_back(std::move(view), std::move(filter));
        }
        m_clips.push_back(std::move(clip));
    }

    // The timeline exported at width x height from a project of that size;
    // the file, or empty when the export did not end.
    std::string Export(const std::string& name, int width, int height)
    {
        ST_SIZE project{width, height};
        m_if->SetProjectSize(&project);
        CVXMIProfile* profile = Controller()->GetPreviewProfile();
        profile->SetWidth(width);
        profile->SetHeight(height);
        m_if->PreviewTimeline(0);
        SetSmallVideoExport(1, width, height);
        const std::string file = m_dir.File(name);
        m_if->StartExport(file.c_str());
        const bool ended = WaitForExportEnd();
        m_if->StopExport();
        EXPECT_TRUE(ended) << name;
        return ended ? file : std::string();
    }

    // The RGBA picture of a clip's frame at position, as the host reads a
    // frame object; empty when there is none.
    Picture FramePicture(const Handle& clip, int position, int* width = nullptr, int* height = nullptr)
    {
        Handle frame(m_if->GetClipFrame(clip.get(), position));
        if (!frame)
            return {};
        SVX_IMGDATA image;
        if (!m_if->RenderFrameImage(frame.get(), 0, EVX_FRAME_FORMAT_RGBA, &image) || !image.pixels)
            return {};
        if (width)
            *width = image.width;
        if (height)
            *height = image.height;
        return Picture(image.pixels, image.pixels + size_t(image.width) * image.height * 4);
    }

    TempDir m_dir;
    Handle m_track;
    std::vector<Handle> m_clips;
    std::vector<std::pair<Handle, FilterPtr>> m_filters;
};

// A clip tagged with SD primaries is drawn through the GL effects as the
// same colours, untagged, in BT.709's primaries: in the export under Invert
// and in a frame picture, with their alpha opaque.
TEST_F(RealMediaPictureTest, SdPrimariesDrawAsTheirColoursInBt709)
{
    const std::array<Rgb, 4> colours{{{200, 48, 50}, {40, 180, 60}, {50, 60, 190}, {128, 128, 128}}};
    struct Case {
        const char* tag;
        std::array<std::array<double, 2>, 3> primaries;
    };
    const Case cases[] = {{"smpte170m", kSmpte170m}, {"bt470bg", kBt470bg}};
    constexpr int kInvert = 23;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        std::array<Rgb, 4> converted;
        for (size_t i = 0; i < colours.size(); ++i)
            converted[i] = ToBt709(colours[i], c.primaries);
        const std::string tagged = Bars(std::string("bars_") + c.tag + ".mp4", colours, {"-color_primaries", c.tag});
        const std::string plain = Bars(std::string("bars_as_709_") + c.tag + ".mp4", converted);

        for (const std::string& file : {tagged, plain})
            Add(file, kInvert);
        const std::string exported = Export(std::string("invert_") + c.tag + ".mp4", 320, 240);
        ASSERT_FALSE(exported.empty());
        EXPECT_EQ(Probe(exported).videoFrames, 10);
        for (int frame = 0; frame < 5; ++frame) {
            SCOPED_TRACE(frame);
            const auto drawn = BarColours(ExportedPicture(exported, frame, 320, 240));
            const auto expected = BarColours(ExportedPicture(exported, frame + 5, 320, 240));
            for (int bar = 0; bar < 4; ++bar) {
                EXPECT_LE(ColourDistance(drawn[bar], expected[bar]), 4.5)
                    << "bar " << bar << ": " << drawn[bar][0] << " " << drawn[bar][1] << " " << drawn[bar][2];
                // Inverted, not black.
                EXPECT_GT(drawn[bar][0] + drawn[bar][1] + drawn[bar][2], 150.0) << "bar " << bar;
            }
        }

        int width = 0, height = 0;
        const Picture drawn = FramePicture(m_clips[m_clips.size() - 2], 2, &width, &height);
        ASSERT_EQ(width, 320);
        ASSERT_EQ(height, 240);
        const Picture expected = FramePicture(m_clips.back(), 2);
        const auto drawnBars = BarColours(drawn);
        const auto expectedBars = BarColours(expected);
        for (int bar = 0; bar < 4; ++bar)
            EXPECT_LE(ColourDistance(drawnBars[bar], expectedBars[bar]), 4.0)
                << "bar " << bar << ": " << drawnBars[bar][0] << " " << drawnBars[bar][1] << " " << drawnBars[bar][2];
        size_t transparent = 0;
        for (size_t i = 3; i < drawn.size(); i += 4)
            transparent += drawn[i] != 255;
        EXPECT_EQ(transparent, 0u);
        TearDownClips();
    }
}

// Frame pictures have the colours ffmpeg decodes, as thumbnails and the
// export do: five grey bars from near black to near white, in video and in
// full range (H.264 tagged full, JPEG, planar-RGB VP9).
TEST_F(RealMediaPictureTest, FramePicturesThumbnailsAndTheExportHaveTheSourcesColours)
{
    std::string bars;
    const int levels[] = {16, 48, 80, 192, 240};
    for (int i = 0; i < 5; ++i) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "0x%02X%02X%02X", levels[i], levels[i], levels[i]);
        bars += std::string("color=c=") + hex + ":s=64x96:r=25:d=0.2[c" + std::to_string(i) + "];";
    }
    bars += "[c0][c1][c2][c3][c4]hstack=5";
    const std::vector<std::string> source = {"-f", "lavfi", "-i", bars};
    struct Case {
        const char* name;
        std::vector<std::string> options;
    };
    const Case cases[] = {
        {"grey_video_range.mp4", {"-vf", "format=yuv420p", "-c:v", "libx264", "-qp", "0"}},
        {"grey_full_range.mp4",
         {"-vf", "scale=out_range=full,format=yuvj420p", "-c:v", "libx264", "-qp", "0", "-color_range", "pc"}},
        {"grey_jpeg.mov", {"-c:v", "mjpeg", "-q:v", "1", "-pix_fmt", "yuvj420p"}},
        {"grey_rgb.webm", {"-c:v", "libvpx-vp9", "-lossless", "1", "-pix_fmt", "gbrp"}},
    };
    std::vector<std::string> files;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        files.push_back(Media::Make(c.name, Join({source, c.options})));
        Handle clip = Open(files.back());
        ASSERT_TRUE(clip);
        int width = 0, height = 0;
        const Picture frame = FramePicture(clip, 2, &width, &height);
        ASSERT_EQ(width, 320);
        ASSERT_EQ(height, 96);
        const Picture decoded = ExportedPicture(files.back(), 2, width, height);
        EXPECT_LE(Mad(frame, decoded), 2.0);
        SVX_IMGDATA thumb;
        Handle image(m_if->RenderFrameImage(clip.get(), 2, EVX_FRAME_FORMAT_RGBA, &thumb));
        ASSERT_TRUE(image);
        const Picture thumbnail(thumb.pixels, thumb.pixels + size_t(thumb.width) * thumb.height * 4);
        EXPECT_LE(Mad(thumbnail, ExportedPicture(files.back(), 2, thumb.width, thumb.height)), 2.0);
        Add(files.back());
    }
    const std::string exported = Export("greys.mp4", 320, 96);
    ASSERT_FALSE(exported.empty());
    for (size_t i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_LE(Mad(ExportedPicture(exported, int(i) * 5 + 2, 320, 96), ExportedPicture(files[i], 2, 320, 96)), 2.0);
    }
}

// Odd widths (and a single pixel) in 4:2:0 and 4:4:4 have ffmpeg's pictures:
// as frame pictures at their own size, and exported at four times it (the
// single red pixel at 16 x 16), where each colour plane must lie under the
// luma, not displaced a column per row.
TEST_F(RealMediaPictureTest, OddWidthsHaveFfmpegsPictures)
{
    const std::vector<std::string> vp9 = {"-c:v", "libvpx-vp9", "-lossless", "1", "-deadline", "realtime"};
    const std::vector<std::string> h264 = {"-c:v", "libx264", "-qp", "0", "-preset", "ultrafast"};
    const std::vector<std::string> mpeg4 = {"-c:v", "mpeg4", "-q:v", "2"};
    struct Case {
        std::string file;
        int width, height; // of the source
        int scale;         // of the export
    };
    const Case cases[] = {
        {Media::Waves(321, 48, "yuv420p", vp9, "webm"), 321, 48, 4},
        {Media::Waves(321, 48, "yuv444p", h264, "mp4"), 321, 48, 4},
        {Media::Waves(1279, 12, "yuv420p", mpeg4, "mov"), 1279, 12, 4},
        {Media::Waves(1279, 12, "yuv444p", h264, "mp4"), 1279, 12, 4},
        {Media::Make("red_1x1.webm", Join({{"-f", "lavfi", "-i", "color=c=red:s=16x16:r=25:d=0.2,scale=1:1",
                                            "-pix_fmt", "yuv420p"},
                                           vp9})),
         1, 1, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Handle clip = Open(c.file);
        ASSERT_TRUE(clip);
        int width = 0, height = 0;
        const Picture frame = FramePicture(clip, 2, &width, &height);
        ASSERT_EQ(width, c.width);
        ASSERT_EQ(height, c.height);
        // Even widths come within 5 of ffmpeg's decode on these waves (its
        // chroma interpolation is not the GL effects'); a displaced plane
        // gives 30 to 110.
        EXPECT_LE(Mad(frame, ExportedPicture(c.file, 2, width, height)), 6.0);

        Add(c.file);
        const int w = c.width * c.scale, h = c.height * c.scale;
        const std::string exported = Export("odd_" + std::filesystem::path(c.file).filename().string() + ".mp4", w, h);
        ASSERT_FALSE(exported.empty());
        for (int i = 0; i < 5; ++i)
            EXPECT_LE(Mad(ExportedPicture(exported, i, w, h), ExportedPicture(c.file, i, w, h)), 5.0) << "frame " << i;
        TearDownClips();
    }
}

// Frames whose GL effects could not be drawn are no pictures: the effects
// mark such a frame (its picture is a transparent stand-in) and count it on
// their manager. A frame picture of a marked frame is refused, and an export
// during which one is drawn fails with its record telling the host, instead
// of carrying transparent frames.
TEST_F(RealMediaPictureTest, FramesTheEffectsCouldNotDrawAreReportedNotShown)
{
    const std::string file = Media::Pattern(2, 64, 48);
    Handle clip = Open(file);
    ASSERT_TRUE(clip);
    for (const bool undrawn : {false, true}) {
        SCOPED_TRACE(undrawn);
        Handle frame(m_if->GetClipFrame(clip.get(), 2));
        ASSERT_TRUE(frame);
        if (undrawn)
            static_cast<CVXFrame*>(frame.get()->GetObject(EVX_IFOBJ_FRAME))->Set("vx.effects_undrawn", 1);
        SVX_IMGDATA image;
        EXPECT_EQ(m_if->RenderFrameImage(frame.get(), 0, EVX_FRAME_FORMAT_RGBA, &image) != nullptr, !undrawn);
    }

    mlt_filter manager = mlt_factory_filter(Controller()->GetPreviewProfile()->GetHandle(), "VXGLVFilter", nullptr);
    ASSERT_NE(manager, nullptr);
    std::unique_ptr<mlt_filter_s, void (*)(mlt_filter)> closer(manager, mlt_filter_close);
    Add(file);
    ST_SIZE project{64, 48};
    m_if->SetProjectSize(&project);
    Controller()->GetPreviewProfile()->SetWidth(64);
    Controller()->GetPreviewProfile()->SetHeight(48);
    m_if->PreviewTimeline(0);
    SetSmallVideoExport(1, 64, 48);
    // The effects fail a frame while the fifth is reported.
    s_host->ClearCalls();
    s_host->SetOnCall([manager](const HostCall& call) {
        mlt_properties props = MLT_FILTER_PROPERTIES(manager);
        if (call.type == 0 && call.position == 4)
            mlt_properties_set_int(props, "_vxglvf.undrawn", mlt_properties_get_int(props, "_vxglvf.undrawn") + 1);
    });
    m_if->StartExport(m_dir.File("undrawn.mp4").c_str());
    bool failed = false;
    int reported = 0;
    EXPECT_TRUE(WaitFor([&] {
        SVX_EXPORT_FRAME_INFO info;
        while (m_if->CallNamedCommand("GetExportFrameInfo", VXValue::Object(&info)).boolValue) {
            std::free(info.image.pixels);
            failed = failed || info.failed != 0;
            reported = std::max(reported, info.position);
        }
        return failed || m_if->CallNamedCommand("IsEncodeStopped", VXValue()).intValue == 1;
    }));
    s_host->SetOnCall(nullptr);
    m_if->StopExport();
    EXPECT_TRUE(failed);
    EXPECT_LT(reported, 49);
}

// The pictures at a clip's last positions, asked for directly: thumbnails
// (each from a fresh producer that seeks there) and frame pictures show the
// source's frame there, as playing does; a GIF of 20 frames at 10 fps lasts
// 50 frames at 25 fps, its last frame held to the end, as is a video's whose
// sound outlasts it.
TEST_F(RealMediaPictureTest, TheLastPositionsShowTheirOwnPictures)
{
    struct Case {
        const char* name;
        std::vector<std::string> options;
        double rate; // of the source
    };
    const Case cases[] = {
        {"turn_60.mp4",
         {"-f", "lavfi", "-i", "testsrc2=size=160x90:rate=25,hue=h=t*180", "-frames:v", "60", "-c:v", "libx264", "-bf",
          "3", "-pix_fmt", "yuv420p"},
         25},
        {"turn_20.gif", {"-f", "lavfi", "-i", "testsrc2=size=160x90:rate=10,hue=h=t*180", "-frames:v", "20"}, 10},
        // 40 frames of H.264 with 2.4 s of sound: the last 20 positions hold
        // the last picture.
        {"turn_40_longer_sound.mp4",
         {"-f", "lavfi", "-i", "testsrc2=size=160x90:rate=25,hue=h=t*180", "-f", "lavfi", "-i",
          "sine=frequency=440:duration=2.4", "-frames:v", "40", "-c:v", "libx264", "-bf", "3", "-pix_fmt", "yuv420p",
          "-c:a", "aac"},
         25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = Media::Make(c.name, c.options);
        Handle clip = Open(file);
        ASSERT_TRUE(clip);
        const int length = m_if->GetClipLength(clip.get());
        const int frames = m_if->GetClipOriginalFrames(clip.get());
        ASSERT_GT(length, 10);
        const auto sourceFrame = [&](int position) {
            return std::min(frames - 1, int(position * c.rate / Controller()->GetPreviewProfile()->GetFPS()));
        };
        for (int position : {length - 1, length / 2, length - 2, length - 1}) {
            SCOPED_TRACE(position);
            int width = 0, height = 0;
            const Picture frame = FramePicture(clip, position, &width, &height);
            // The frame's 4:2:0 colours are interpolated by the GL effects,
            // ffmpeg's by its own scaler: a few levels apart on this pattern.
            EXPECT_LE(Mad(frame, ExportedPicture(file, sourceFrame(position), width, height)), 8.0);
            SVX_IMGDATA thumb;
            Handle image(m_if->RenderFrameImage(clip.get(), position, EVX_FRAME_FORMAT_RGBA, &thumb));
            ASSERT_TRUE(image);
            const Picture thumbnail(thumb.pixels, thumb.pixels + size_t(thumb.width) * thumb.height * 4);
            EXPECT_LE(Mad(thumbnail, ExportedPicture(file, sourceFrame(position), thumb.width, thumb.height)), 2.0);
        }
    }
}

} // namespace
} // namespace vxtest
