// An export renders the GL effects the user set even when no preview consumer
// thread ever started (the preview consumer could not be made), so nothing
// but the export readied the effects module's GL side: the real "VXGLVF.Invert"
// on a red clip exports cyan.
//
// The timeline's pictures reach the encoder in its Y'CbCr, drawn by the GL
// chain's last pass, or as RGBA that the encoder's own converter turns into
// Y'CbCr (the path exports took before): both files decode to the same
// planes. A real picture (SMPTE HD bars: saturated steps across and down, a
// ramp, levels below black) under a real GL colour effect, nearly lossless
// H.264, at sizes a multiple of 16 and not, small and 720p. The planes are
// compared as means of 4 x 4 sample blocks: the two chroma filters and the
// encodes differ at a sharp edge, not over a block, while Cb and Cr swapped,
// chroma a sample off or the wrong range move the blocks at the bars' edges
// or everywhere by far more than the tolerance (at least 15 against 2).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <framework/mlt.h>

#include "EngineTestServices.h"
#include "ExportTestSupport.h"
#include "PreviewTestSupport.h"
#include "TempDir.h"
#include "VXExportController.h"
#include "VXExportSettings.h"
#include "VXExportStore.h"
#include "VXMIFilter.h"
#include "VXString.h"

namespace vxtest {
namespace {

// A preview whose consumer cannot be made: a shown producer never starts a
// consumer thread.
class NoConsumerController : public CVXGLController {
public:
    using CVXGLController::CVXGLController;
    int CreateConsumer(IVXHostTarget*) override { return 0; }
};

// An export of one clip through the GL effects: the export, the clip shown
// and the folder the files go to, released in that order.
class EffectsExportFixture : public PreviewTest {
protected:
    void TearDown() override
    {
        m_export.ReleaseExport(1);
        if (m_clip) {
            m_controller->DetachProducer(1);
            m_clip->Release();
        }
        PreviewTest::TearDown();
    }

    CVXExportController m_export;
    CVXRProducer* m_clip = nullptr;
    TempDir m_dir;
};

class ExportEffectsTest : public EffectsExportFixture {
protected:
    void SetUp() override
    {
        PreviewTest::SetUp();
        m_controller = std::make_unique<NoConsumerController>(&m_host);
        m_controller->SetManagerFilter(new CVXMIFilter(Profile(), "VXGLVFilter"));
    }
};

TEST_F(ExportEffectsTest, AnExportWithoutAPreviewThreadRendersTheClipsEffects)
{
    if (IsStandIn("VXGLVF.Invert") || IsStandIn("VXGLVFilter"))
        GTEST_SKIP() << "the effects module does not serve Invert";
    if (!ShaderSourceLanded("effects/color_adjust/invert.frag"))
        GTEST_SKIP() << "the Invert shader source has not landed";
    m_clip = NewClip("color:red", 2);
    ASSERT_NE(m_clip, nullptr);
    mlt_filter invert = mlt_factory_filter(Profile()->GetHandle(), "VXGLVF.Invert", nullptr);
    ASSERT_NE(invert, nullptr);
    mlt_producer_attach(m_clip->GetProducerHandle(), invert);
    mlt_filter_close(invert);
    EXPECT_EQ(m_controller->SetProducer(m_clip, nullptr, 0), 0);
    ASSERT_EQ(m_controller->GetShownProducer(), m_clip);

    CVXExportStore store;
    SVX_EXPORT_VIDEO video;
    video.encoder = 1;
    video.rateControl = 2;
    video.quality = 30;
    video.gop = 25;
    video.bFrames = 0;
    video.width = 64;
    video.height = 36;
    store.SetSettings(EVX_EXPORT_VIDEO, &video);
    const std::string file = m_dir.File("invert.mp4");
    ASSERT_EQ(m_export.StartExport(m_controller.get(), nullptr, store, file.c_str(), 0), 1);
    ASSERT_TRUE(WaitFor([&] { return m_export.IsEncodeStopped() != 0; }, std::chrono::seconds(120)));
    m_export.StopEncoding();

    const Picture picture = ExportedPicture(file, 0, 64, 36);
    ASSERT_FALSE(picture.empty());
    EXPECT_LE(ColourDistance(MeanColour(picture), {0.0, 255.0, 255.0}), 6.0);
}

// The effects module did not load: the manager filter the engine asks for
// is not served, so the clip's effect could only draw stand-ins. The export
// does not start (no file of empty frames reported as done).
class MissingEffectsModuleTest : public EffectsExportFixture {
protected:
    void SetUp() override
    {
        PreviewTest::SetUp();
        m_controller = std::make_unique<NoConsumerController>(&m_host);
        m_controller->SetManagerFilter(new CVXMIFilter(Profile(), "VXGLVFilter.NotLoaded"));
    }
};

TEST_F(MissingEffectsModuleTest, AnExportWithAnEffectWhoseModuleIsMissingDoesNotStart)
{
    m_clip = NewClip("color:red", 2);
    ASSERT_NE(m_clip, nullptr);
    if (mlt_filter invert = mlt_factory_filter(Profile()->GetHandle(), "VXGLVF.Invert", nullptr)) {
        mlt_producer_attach(m_clip->GetProducerHandle(), invert);
        mlt_filter_close(invert);
    }
    EXPECT_EQ(m_controller->SetProducer(m_clip, nullptr, 0), 0);
    ASSERT_EQ(m_controller->GetShownProducer(), m_clip);
    ASSERT_TRUE(m_controller->EffectsUnavailable());

    CVXExportStore store;
    SVX_EXPORT_VIDEO video;
    video.width = 64;
    video.height = 36;
    store.SetSettings(EVX_EXPORT_VIDEO, &video);
    const std::string file = m_dir.File("missing.mp4");
    EXPECT_EQ(m_export.StartExport(m_controller.get(), nullptr, store, file.c_str(), 0), 0);
    EXPECT_EQ(m_export.IsEncodeStopped(), 1);
    EXPECT_FALSE(std::filesystem::exists(file));
}

// Largest difference of two files' 4 x 4 block means, per plane, in code
// values: rounding and the encodes stay well under it.
constexpr double kHandOverBlockTolerance = 2.0;

struct HandOverPlanes {
    int width = 0, height = 0;
    std::vector<uint8_t> bytes; // Y, then Cb and Cr at half size both ways
    const uint8_t* Plane(int i) const
    {
        const size_t luma = size_t(width) * height;
        return bytes.data() + (i == 0 ? 0 : luma + (i - 1) * luma / 4);
    }
};

// Frame index of file as ffmpeg decodes it, 4:2:0 as the encoder wrote it.
HandOverPlanes DecodedPlanes(const std::string& file, int index, int width, int height)
{
    HandOverPlanes planes{width, height, {}};
    const std::string raw = file + ".yuv";
    if (!RunProgram({VX_FFMPEG_PROGRAM, "-v", "error", "-y", "-i", file, "-vsync", "0", "-frames:v",
                     std::to_string(index + 1), "-f", "rawvideo", "-pix_fmt", "yuv420p", raw}))
        return planes;
    std::ifstream in(raw, std::ios::binary);
    const std::vector<uint8_t> all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t frame = size_t(width) * height * 3 / 2;
    if (all.size() >= frame * (index + 1))
        planes.bytes.assign(all.begin() + frame * index, all.begin() + frame * (index + 1));
    return planes;
}

// The largest difference of the 4 x 4 block means of plane i of a and b.
double LargestBlockGap(const HandOverPlanes& a, const HandOverPlanes& b, int i)
{
    const int w = i == 0 ? a.width : a.width / 2;
    const int h = i == 0 ? a.height : a.height / 2;
    double largest = 0;
    for (int by = 0; by + 4 <= h; by += 4)
        for (int bx = 0; bx + 4 <= w; bx += 4) {
            double sum = 0;
            for (int y = by; y < by + 4; ++y)
                for (int x = bx; x < bx + 4; ++x)
                    sum += double(a.Plane(i)[y * w + x]) - double(b.Plane(i)[y * w + x]);
            largest = std::max(largest, std::abs(sum / 16.0));
        }
    return largest;
}

class ExportHandOverTest : public EffectsExportFixture {
protected:
    void SetUp() override
    {
        PreviewTest::SetUp();
        m_controller->SetManagerFilter(new CVXMIFilter(Profile(), "VXGLVFilter"));
    }

    // Shows the bars of width x height under the saturation effect at 150.
    bool ShowBars(int width, int height)
    {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        const std::string media =
            Media::Make("bars_" + size + ".mp4", Join({{"-f", "lavfi", "-i", "smptehdbars=s=" + size + ":r=25:d=1",
                                                        "-f", "lavfi", "-i", "sine=frequency=440:duration=1"},
                                                       kH264,
                                                       {"-qp", "0", "-c:a", "aac", "-shortest"}}));
        Profile()->SetWidth(width);
        Profile()->SetHeight(height);
        CVXString resource;
        CVXRProducer::MakeProducerResource(resource, media.c_str(), EVX_OBJ_VIDEO, 0.0f, nullptr);
        m_clip = new CVXRProducer();
        if (!m_clip->Open(Profile(), resource.GetBuffer(), EVX_OBJ_VIDEO)) {
            ADD_FAILURE() << "the bars do not open: " << media;
            return false;
        }
        m_clip->SetSection(0, 4);
        mlt_filter saturation = mlt_factory_filter(Profile()->GetHandle(), "VXGLVF.Saturation", nullptr);
        if (!saturation) {
            ADD_FAILURE() << "no VXGLVF.Saturation";
            return false;
        }
        mlt_properties_set_int(MLT_FILTER_PROPERTIES(saturation), "ivalue", 150);
        mlt_producer_attach(m_clip->GetProducerHandle(), saturation);
        mlt_filter_close(saturation);
        EXPECT_EQ(m_controller->SetProducer(m_clip, nullptr, 0), 1);
        return m_controller->GetShownProducer() == m_clip;
    }

    // Exports the shown clip at width x height to name, handing the encoder
    // its Y'CbCr or RGBA; the file, empty when the export did not end.
    std::string Export(const std::string& name, int width, int height, bool yCbCr)
    {
        CVXExportStore store;
        SVX_EXPORT_VIDEO video;
        video.encoder = 1;
        video.rateControl = 2;
        video.quality = 1;
        video.gop = 25;
        video.bFrames = 0;
        video.width = width;
        video.height = height;
        store.SetSettings(EVX_EXPORT_VIDEO, &video);
        const std::string file = m_dir.File(name);
        m_export.SetYCbCrHandOver(yCbCr);
        const bool started = m_export.StartExport(m_controller.get(), nullptr, store, file.c_str(), 0) == 1;
        const bool ended =
            started && WaitFor([&] { return m_export.IsEncodeStopped() != 0; }, std::chrono::seconds(300));
        m_export.StopEncoding();
        m_export.ReleaseExport(1);
        m_export.SetYCbCrHandOver(true);
        EXPECT_TRUE(ended) << name;
        return ended ? file : std::string();
    }
};

TEST_F(ExportHandOverTest, TheEncodersYCbCrFromTheChainDecodesAsTheRGBAPathsPicture)
{
    if (IsStandIn("VXGLVF.Saturation") || IsStandIn("VXGLVFilter"))
        GTEST_SKIP() << "the effects module does not serve Saturation";
    struct Case {
        int width, height;
    };
    // 328 x 186: neither side a multiple of 16, an odd count of chroma rows;
    // 1280 x 720: a size the framework takes as BT.709.
    const Case cases[] = {{320, 180}, {328, 186}, {1280, 720}};
    for (const Case& c : cases) {
        const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
        SCOPED_TRACE(size);
        ASSERT_TRUE(ShowBars(c.width, c.height));
        const std::string handed = Export("ycbcr-" + size + ".mp4", c.width, c.height, true);
        const std::string rgba = Export("rgba-" + size + ".mp4", c.width, c.height, false);
        m_controller->DetachProducer(1);
        m_clip->Release();
        m_clip = nullptr;
        ASSERT_FALSE(handed.empty());
        ASSERT_FALSE(rgba.empty());
        const HandOverPlanes a = DecodedPlanes(handed, 2, c.width, c.height);
        const HandOverPlanes b = DecodedPlanes(rgba, 2, c.width, c.height);
        ASSERT_FALSE(a.bytes.empty());
        ASSERT_FALSE(b.bytes.empty());
        const char* names[] = {"Y", "Cb", "Cr"};
        for (int i = 0; i < 3; ++i) {
            const double gap = LargestBlockGap(a, b, i);
            RecordProperty(size + "-" + names[i], std::to_string(gap));
            EXPECT_LE(gap, kHandOverBlockTolerance) << names[i];
        }
    }
}

} // namespace
} // namespace vxtest
