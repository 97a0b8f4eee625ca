// A clip that needs nothing but its size is scaled into the export on the
// CPU; its pictures match the GL chain's within the scalers' difference, its
// greys level by level. Each clip is exported alone on the timeline both
// ways ("VXGLVF_GL_SCALE" 1 keeps it in the chain) and the decoded frames
// are compared. Both ways the encoded file shows a clip's colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "EffectTestSupport.h"
#include "EngineTestServices.h"
#include "ExportTestSupport.h"
#include "TempDir.h"
#include "VXIFFeatureUnit.h"

namespace vxtest {
namespace {

struct ScaledCase {
    const char* name;
    const char* source; // lavfi input
    const char* codec;  // with its pixel format
    int bands = 0;      // columns of one grey each, compared level by level
};

// Eight studio-range greys from Y 24 to 220 in 12-pixel columns of a 16:9
// clip: 20-pixel columns in the output.
constexpr int kBands = 8;
constexpr const char* kGreyBands =
    "color=c=black:s=96x54:r=25:d=1,format=yuv420p,geq=lum='24+28*floor(X/12)':cb=128:cr=128";

// 160 x 90 exports: a 16:9 clip scaled up to fill; a 4:3 clip pillarboxed
// over the base track; a 3:2 clip whose place (135 x 90) is odd; an odd
// sized clip; a half transparent clip, which must blend in the chain; the
// grey bands, losslessly coded.
const ScaledCase kScaledCases[] = {
    {"fills", "testsrc2=s=96x54:r=25:d=1", "-c:v mpeg4 -q:v 2"},
    {"pillarboxed", "testsrc2=s=120x90:r=25:d=1", "-c:v mpeg4 -q:v 2"},
    {"odd-place", "testsrc2=s=90x60:r=25:d=1", "-c:v mpeg4 -q:v 2"},
    {"odd-size", "testsrc2=s=95x53:r=25:d=1", "-c:v png"},
    {"alpha", "testsrc2=s=120x90:r=25:d=1,format=rgba,colorchannelmixer=aa=0.5", "-c:v png"},
    {"grey-bands", kGreyBands, "-c:v libx264 -qp 0 -pix_fmt yuv420p", kBands},
};

std::string MakeClip(const ScaledCase& c)
{
    static TempDir dir;
    const std::string file = dir.File(std::string(c.name) + ".mov");
    if (!std::filesystem::exists(file)) {
        std::vector<std::string> args = {VX_FFMPEG_PROGRAM, "-v", "error", "-y", "-f", "lavfi", "-i", c.source};
        std::string codec = c.codec;
        for (size_t at = 0, next; at < codec.size(); at = next + 1) {
            next = codec.find(' ', at);
            next = next == std::string::npos ? codec.size() : next;
            args.push_back(codec.substr(at, next - at));
        }
        args.push_back(file);
        EXPECT_TRUE(RunProgram(args)) << "ffmpeg could not make " << file;
    }
    return file;
}

// Sets an environment variable for a scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : m_name(name) { setenv(name, value, 1); }
    ~ScopedEnv() { unsetenv(m_name); }

private:
    const char* m_name;
};

// One clip alone on a video track, taken away after each test.
class ClipExportTest : public EffectEngineTest {
protected:
    void TearDown() override
    {
        m_if->StopExport();
        m_clip = Handle();
        m_track = Handle();
        while (Tractor() && Tractor()->GetCount() > 1)
            m_if->RemoveTrack(0);
        EffectEngineTest::TearDown();
    }

    Handle m_track;
    Handle m_clip;
};

class ScaledClipExportTest : public ClipExportTest, public ::testing::WithParamInterface<ScaledCase> {};

// A case's name as a test name ('-' is no character of one).
template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info)
{
    std::string name = info.param.name;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

struct Difference {
    double mean = 0.0; // mean absolute difference per channel
    double psnr = 0.0; // dB
};

Difference Compare(const Picture& a, const Picture& b)
{
    double sum = 0.0, squares = 0.0;
    size_t count = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (i % 4 == 3)
            continue;
        const double d = double(a[i]) - double(b[i]);
        sum += std::abs(d);
        squares += d * d;
        ++count;
    }
    const double mse = count ? squares / double(count) : 0.0;
    return {count ? sum / double(count) : 0.0, mse > 0.0 ? 10.0 * std::log10(255.0 * 255.0 / mse) : 99.0};
}

// The mean of each band's middle eight columns (rows 10 to 79), per channel.
std::vector<double> BandLevels(const Picture& p, int bands, int width)
{
    const int step = width / bands;
    std::vector<double> levels;
    for (int band = 0; band < bands; ++band)
        for (int ch = 0; ch < 3; ++ch) {
            double sum = 0.0;
            int count = 0;
            for (int y = 10; y < 80; ++y)
                for (int x = band * step + step / 2 - 4; x < band * step + step / 2 + 4; ++x, ++count)
                    sum += p[(size_t(y) * width + x) * 4 + ch];
            levels.push_back(sum / count);
        }
    return levels;
}

// The tolerance: libswscale's Lanczos against the chain's (with its own
// chroma siting and soft picture border), each through an H.264 encode at
// 160 x 90, on a test card of hard colour edges and small text, differ by a
// mean of 5-9 of 255 (PSNR 21.5-27.5 dB); a misplaced picture or plane
// differs by 30 and more (12 dB).
constexpr double kMeanTolerance = 10.0;
constexpr double kPsnrTolerance = 20.0;

TEST_P(ScaledClipExportTest, PicturesMatchTheChainsWithinTheScalersDifference)
{
    const ScaledCase& c = GetParam();
    m_track = VideoTrack();
    m_clip = Handle(m_if->CreateClip(MakeClip(c).c_str(), EVX_OBJ_VIDEO, 0, 0.0f, -1, 0, 0));
    ASSERT_TRUE(m_clip);
    ASSERT_GE(m_if->InsertClip(m_track.get(), m_clip.get(), 0, 24, -1), 0);

    const std::vector<Picture> cpu = ExportTimeline(std::string(c.name) + "-cpu.mp4", {0, 12, 24});
    std::vector<Picture> gl;
    {
        ScopedEnv chain("VXGLVF_GL_SCALE", "1");
        gl = ExportTimeline(std::string(c.name) + "-gl.mp4", {0, 12, 24});
    }
    ASSERT_EQ(cpu.size(), gl.size());
    for (size_t i = 0; i < cpu.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(cpu[i].size(), size_t(kExportWidth) * kExportHeight * 4);
        ASSERT_EQ(gl[i].size(), cpu[i].size());
        const Difference d = Compare(cpu[i], gl[i]);
        EXPECT_LE(d.mean, kMeanTolerance) << c.name;
        EXPECT_GE(d.psnr, kPsnrTolerance) << c.name;
        std::printf("%s frame %zu: mean %.2f psnr %.1f\n", c.name, i, d.mean, d.psnr);
        // Flat greys show a shift of levels that the scalers' difference
        // hides (2 % dark is 3 levels in the middle): each band within a
        // level of the chain's.
        if (c.bands == 0)
            continue;
        const std::vector<double> a = BandLevels(cpu[i], c.bands, kExportWidth);
        const std::vector<double> b = BandLevels(gl[i], c.bands, kExportWidth);
        for (size_t k = 0; k < a.size(); ++k)
            EXPECT_NEAR(a[k], b[k], 1.0) << "band " << k / 3 << " channel " << k % 3;
    }
    // Where a pillarbox leaves room the base track shows black on both sides.
    if (std::string(c.name) != "pillarboxed")
        return;
    for (const Picture& p : {cpu[0], gl[0]}) {
        for (int y : {0, 45, 89})
            for (int x : {0, 10, 150, 159})
                for (int ch = 0; ch < 3; ++ch)
                    EXPECT_LE(p[(size_t(y) * kExportWidth + x) * 4 + ch], 12) << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Clips, ScaledClipExportTest, ::testing::ValuesIn(kScaledCases), CaseName<ScaledCase>);

// A cross-fade ("Fade", the transition filter of kind 1) from a clip that only
// needs its size into one of the output's size, centred on the cut as the
// timeline puts it. At the section's first frame the mix shows the first
// clip alone: as the frame before the section shows it, scaled on the CPU,
// not drawn by the chain's resample. The clip is a still of the test card,
// so both frames show one picture: the same scaling through the chain's
// colour conversion and 4:2:0 reading differs from the frame before by a
// mean of 2.4 of 255, the chain's resample by 4.8.
class ScaledFadeExportTest : public ClipExportTest {
protected:
    void TearDown() override
    {
        if (m_fade) {
            m_if->RemoveTransFilter(m_track.get(), m_fade);
            m_if->ReleaseTransFilter(&m_fade);
        }
        m_next = Handle();
        ClipExportTest::TearDown();
    }

    Handle m_next;
    CVXIFTransFilter* m_fade = nullptr;
};

constexpr double kSameScalerMean = 3.5;

TEST_F(ScaledFadeExportTest, TheFadeStartsWithTheScaledClipAsTheFrameBeforeItShowsIt)
{
    ASSERT_FALSE(IsTransFilterStandIn("VXGLVF.Fade")) << "the GL module's transition filter is needed";
    const ScaledCase still{"still-card", "testsrc2=s=96x54:r=25:d=0.04,loop=loop=49:size=1,setpts=N/25/TB",
                           "-c:v libx264 -qp 0 -pix_fmt yuv420p"};
    const ScaledCase grey{"grey-160x90", "color=c=gray:s=160x90:r=25:d=2", "-c:v png"};
    m_track = VideoTrack();
    m_clip = Handle(m_if->CreateClip(MakeClip(still).c_str(), EVX_OBJ_VIDEO, 0, 0.0f, -1, 0, 0));
    m_next = Handle(m_if->CreateClip(MakeClip(grey).c_str(), EVX_OBJ_VIDEO, 0, 0.0f, -1, 0, 0));
    ASSERT_TRUE(m_clip && m_next);
    ASSERT_GE(m_if->InsertClip(m_track.get(), m_clip.get(), 0, 24, -1), 0);
    ASSERT_GE(m_if->InsertClip(m_track.get(), m_next.get(), 0, 24, -1), 0);
    // 25 frames centred on the cut at 25: 12 to 36.
    m_fade = m_if->CreateTransFilter(0, 1);
    ASSERT_NE(m_fade, nullptr);
    m_fade->SetSection(12, 36);
    ASSERT_EQ(m_if->InsertTransFilter(m_track.get(), 0, m_fade), 1);

    const std::vector<Picture> pictures = ExportTimeline("scaled-fade.mp4", {11, 12, 24, 37});
    ASSERT_EQ(pictures.size(), 4u);
    for (const Picture& p : pictures)
        ASSERT_EQ(p.size(), size_t(kExportWidth) * kExportHeight * 4);
    const Difference start = Compare(pictures[0], pictures[1]);
    std::printf("before the section against its first frame: mean %.2f psnr %.1f\n", start.mean, start.psnr);
    EXPECT_LE(start.mean, kSameScalerMean);
    // The section mixes: half way the picture is neither clip's.
    EXPECT_GT(Compare(pictures[2], pictures[0]).mean, 10.0);
    EXPECT_GT(Compare(pictures[2], pictures[3]).mean, 10.0);
}

// Four columns, red, green, blue and a light grey, of a lossless 4:2:0 clip
// at the output's size (copied into place) or smaller (scaled), handed to
// the encoder without GL or through the chain: the encoded file, decoded,
// shows each column's colour. A picture handed over in a layout the encoder
// reads otherwise (a misplaced chroma plane) turns red into a dark blue-grey,
// 100 levels off; a wrong matrix or range moves the colours by 10 and more.
struct ColourCase {
    const char* name;
    int width, height;
    bool chain; // "VXGLVF_GL_SCALE" 1
};

const ColourCase kColourCases[] = {
    {"own-size", 160, 90, false},
    {"scaled", 96, 54, false},
    {"own-size-chain", 160, 90, true},
    {"scaled-chain", 96, 54, true},
};

constexpr int kColumns = 4;
constexpr int kColumnColours[kColumns][3] = {{200, 30, 30}, {30, 200, 30}, {30, 30, 200}, {200, 200, 200}};

std::string ColourClip(int width, int height)
{
    static TempDir dir;
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    const std::string file = dir.File("columns-" + size + ".mov");
    if (!std::filesystem::exists(file)) {
        // Column k of four: 200 in the channels it shows, 30 in the others.
        auto channel = [](int shown) {
            return "'if(eq(floor(4*X/W)," + std::to_string(shown) + ")+eq(floor(4*X/W),3),200,30)'";
        };
        const std::string source = "color=c=black:s=" + size + ":r=25:d=1,format=gbrp,geq=r=" + channel(0) +
                                   ":g=" + channel(1) + ":b=" + channel(2);
        EXPECT_TRUE(RunProgram({VX_FFMPEG_PROGRAM, "-v", "error", "-y", "-f", "lavfi", "-i", source, "-vf",
                                "scale=out_color_matrix=bt709:out_range=tv", "-c:v", "libx264", "-qp", "0",
                                "-pix_fmt", "yuv420p", "-colorspace", "bt709", "-color_primaries", "bt709",
                                "-color_trc", "bt709", file}))
            << "ffmpeg could not make " << file;
    }
    return file;
}

class EncodedColourTest : public ClipExportTest, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(EncodedColourTest, TheEncodedFileShowsTheClipsColours)
{
    const ColourCase& c = GetParam();
    m_track = VideoTrack();
    m_clip = Handle(m_if->CreateClip(ColourClip(c.width, c.height).c_str(), EVX_OBJ_VIDEO, 0, 0.0f, -1, 0, 0));
    ASSERT_TRUE(m_clip);
    ASSERT_GE(m_if->InsertClip(m_track.get(), m_clip.get(), 0, 24, -1), 0);
    std::vector<Picture> pictures;
    {
        std::optional<ScopedEnv> chain;
        if (c.chain)
            chain.emplace("VXGLVF_GL_SCALE", "1");
        pictures = ExportTimeline(std::string(c.name) + ".mp4", {0, 24});
    }
    for (size_t i = 0; i < pictures.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(pictures[i].size(), size_t(kExportWidth) * kExportHeight * 4);
        const std::vector<double> levels = BandLevels(pictures[i], kColumns, kExportWidth);
        for (int k = 0; k < kColumns; ++k)
            for (int ch = 0; ch < 3; ++ch)
                EXPECT_NEAR(levels[size_t(k) * 3 + ch], kColumnColours[k][ch], 6.0)
                    << "column " << k << " channel " << ch;
    }
}

INSTANTIATE_TEST_SUITE_P(Clips, EncodedColourTest, ::testing::ValuesIn(kColourCases), CaseName<ColourCase>);

} // namespace
} // namespace vxtest
