// An encoder's 4:2:0 or packed 4:2:2 picture drawn by the chain's last pass
// agrees with the same chain's RGBA picture converted by the framework's CPU
// converter, the path every export took before: a real picture (a golden sheet: faces,
// sky gradient, colour bars, sharp edges), even and odd sizes, both
// matrices and both ranges, opaque and half transparent.
#include "ServiceTestSupport.h"

#include <QImage>

#include "VXGLVFRender.h"
#include "VXGLVFYuvPass.h"

namespace vxtest {
namespace {

// The picture the clip's decoder hands over: the top-left of the sheet at
// the size asked, its alpha scaled by g_alpha / 255.
QImage g_sheet;
int g_alpha = 255;

int SheetPicture(mlt_frame frame, uint8_t** image, mlt_image_format* format, int* width, int* height, int)
{
    const int size = *width * *height * 4;
    auto* bytes = static_cast<uint8_t*>(mlt_pool_alloc(size));
    if (!bytes || *width > g_sheet.width() || *height > g_sheet.height())
        return 1;
    for (int y = 0; y < *height; ++y) {
        std::memcpy(bytes + size_t(y) * *width * 4, g_sheet.constScanLine(y), size_t(*width) * 4);
        for (int x = 0; x < *width; ++x) {
            uint8_t& a = bytes[(size_t(y) * *width + x) * 4 + 3];
            a = uint8_t(a * g_alpha / 255);
        }
    }
    mlt_frame_set_image(frame, bytes, size, mlt_pool_release);
    *image = bytes;
    *format = mlt_image_rgba;
    return 0;
}

struct PlaneGap {
    double mean = 0;
    int most = 0;
};

class ServiceYuvOutputTest : public ServiceTest {
protected:
    void SetUp() override
    {
        ServiceTest::SetUp();
        g_sheet = QImage(QString(VX_SOURCE_DIR) + "/tests/plugins/glvfilter/golden/ColorBalance.png")
                      .convertToFormat(QImage::Format_RGBA8888);
        ASSERT_FALSE(g_sheet.isNull());
    }
    void TearDown() override
    {
        for (mlt_filter filter : m_filters)
            mlt_filter_close(filter);
        m_filters.clear();
        ServiceTest::TearDown();
    }

    // The Y'CbCr bytes (yuv: 4:2:0 or packed 4:2:2) of one frame of the
    // sheet under a GL filter: asked in yuv straight away (the chain's pass),
    // or first as RGBA and then in yuv (the CPU converter on the chain's
    // RGBA). Empty when none came.
    std::vector<uint8_t> Planes(bool viaRgba, int width, int height, const char* range, int* colorspace,
                                mlt_image_format yuv = mlt_image_yuv420p)
    {
        mlt_producer producer = nullptr;
        Clip(nullptr, &producer);
        std::vector<uint8_t> planes;
        if (!producer)
            return planes;
        mlt_frame frame = mlt_frame_init(MLT_PRODUCER_SERVICE(producer));
        mlt_properties props = MLT_FRAME_PROPERTIES(frame);
        mlt_properties_set_data(props, "_producer", producer, 0, nullptr, nullptr);
        if (range)
            mlt_properties_set(props, "consumer.color_range", range);
        Process(frame, "movit.convert");
        mlt_frame_push_get_image(frame, SheetPicture);
        for (const char* effect : m_effects)
            Process(frame, effect);
        uint8_t* image = nullptr;
        mlt_image_format format = viaRgba ? mlt_image_rgba : yuv;
        int w = width, h = height;
        int result = mlt_frame_get_image(frame, &image, &format, &w, &h, 0);
        if (viaRgba && result == 0) {
            EXPECT_EQ(format, mlt_image_rgba);
            format = yuv;
            result = mlt_frame_get_image(frame, &image, &format, &w, &h, 0);
        }
        if (result == 0 && image && format == yuv && w == width && h == height) {
            planes.assign(image, image + (yuv == mlt_image_yuv420p ? VXGLVF_Yuv420Size(width, height)
                                                                   : width * height * 2));
            *colorspace = mlt_properties_get_int(props, "colorspace");
        }
        mlt_frame_close(frame);
        return planes;
    }
    void Process(mlt_frame frame, const char* id)
    {
        mlt_filter filter = mlt_factory_filter(m_profile.get(), id, nullptr);
        ASSERT_NE(filter, nullptr) << id;
        m_filters.push_back(filter);
        mlt_filter_process(filter, frame);
    }

    // Per plane (Y, Cb, Cr) the mean and largest difference of two 4:2:0
    // pictures in the framework's layout.
    static std::array<PlaneGap, 3> Gaps(std::vector<uint8_t>& a, std::vector<uint8_t>& b, int width, int height)
    {
        uint8_t* pa[3] = {};
        uint8_t* pb[3] = {};
        int strides[3] = {};
        VXGLVF_Yuv420Planes(a.data(), width, height, pa, strides);
        VXGLVF_Yuv420Planes(b.data(), width, height, pb, strides);
        std::array<PlaneGap, 3> gaps{};
        for (int p = 0; p < 3; ++p) {
            const int w = p ? (width + 1) / 2 : width;
            const int h = p ? (height + 1) / 2 : height;
            double sum = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const int gap = std::abs(pa[p][y * strides[p] + x] - pb[p][y * strides[p] + x]);
                    sum += gap;
                    gaps[p].most = std::max(gaps[p].most, gap);
                }
            gaps[p].mean = w * h ? sum / (w * h) : 0;
        }
        return gaps;
    }

    std::vector<mlt_filter> m_filters;
    std::vector<const char*> m_effects = {"VXGLVF.Saturation"}; // the chain, in order
};

// Tolerances: luma is the same sum on both sides, off by one where the two
// round differently. Chroma differs in its vertical filter: the CPU
// converter's bicubic taps reach the rows beside the pair the pass averages,
// so at the sheet's sharp horizontal edges a sample can differ by a few
// levels (at most 9 measured); across the picture the mean stays under half
// a level. At an odd size the CPU converter resamples chroma by size /
// ((size + 1) / 2), so its samples drift off their 2 x 2 blocks (by nearly a
// pixel at the far edge) while the pass keeps them on their blocks: edges
// then differ by up to 43 levels, a level and a half on average. (An
// encoder of 4:2:0 takes even sizes only.)
TEST_F(ServiceYuvOutputTest, TheChainsPlanesMatchTheCpuConversion)
{
    struct Case {
        const char* name;
        int width, height;
        int colorspace;
        const char* range;
        int alpha;
    };
    const Case cases[] = {
        {"BT.709 studio range", 160, 90, 709, nullptr, 255},
        {"BT.601 studio range", 160, 90, 601, nullptr, 255},
        {"BT.709 full range", 160, 90, 709, "jpeg", 255},
        {"odd width and height", 157, 89, 709, nullptr, 255},
        {"odd height, rows of single samples", 150, 89, 601, nullptr, 255},
        {"even, rows of single samples", 158, 90, 709, nullptr, 255},
        {"half transparent", 160, 90, 709, nullptr, 128},
        {"clear", 96, 54, 709, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_profile->colorspace = c.colorspace;
        g_alpha = c.alpha;
        int cpuSpace = 0, gpuSpace = 0;
        std::vector<uint8_t> cpu = Planes(true, c.width, c.height, c.range, &cpuSpace);
        std::vector<uint8_t> gpu = Planes(false, c.width, c.height, c.range, &gpuSpace);
        ASSERT_FALSE(cpu.empty());
        ASSERT_FALSE(gpu.empty());
        EXPECT_EQ(Manager()->GetRender()->GetReadFormat(), mlt_image_yuv420p) << "the chain did not draw the planes";
        EXPECT_EQ(gpuSpace, cpuSpace);
        const std::array<PlaneGap, 3> gaps = Gaps(gpu, cpu, c.width, c.height);
        const char* planes[] = {"Y", "Cb", "Cr"};
        for (int p = 0; p < 3; ++p) {
            SCOPED_TRACE(planes[p]);
            const bool odd = (c.width | c.height) & 1;
            EXPECT_LE(gaps[p].mean, !p ? 0.05 : odd ? 2.0 : 0.6);
            EXPECT_LE(gaps[p].most, !p ? 1 : odd ? 48 : 12);
        }
        Release();
    }
    g_alpha = 255;
}

// Packed 4:2:2 (Y0 Cb Y1 Cr), as the export hands the encoder its pictures:
// both sides take each pair's mean for chroma, so every sample is within
// the one level the two round apart (measured: means under 0.03).
TEST_F(ServiceYuvOutputTest, ThePackedPictureMatchesTheCpuConversion)
{
    struct Case {
        const char* name;
        int width, height;
        int colorspace;
        const char* range;
    };
    const Case cases[] = {
        {"BT.709 studio range", 160, 90, 709, nullptr},
        {"BT.601 full range", 160, 90, 601, "jpeg"},
        {"odd height, width of single pairs", 158, 89, 709, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_profile->colorspace = c.colorspace;
        int cpuSpace = 0, gpuSpace = 0;
        std::vector<uint8_t> cpu = Planes(true, c.width, c.height, c.range, &cpuSpace, mlt_image_yuv422);
        std::vector<uint8_t> gpu = Planes(false, c.width, c.height, c.range, &gpuSpace, mlt_image_yuv422);
        ASSERT_FALSE(cpu.empty());
        ASSERT_EQ(gpu.size(), cpu.size());
        EXPECT_EQ(Manager()->GetRender()->GetReadFormat(), mlt_image_yuv422) << "the chain did not draw the picture";
        EXPECT_EQ(gpuSpace, cpuSpace);
        // Even bytes luma, odd bytes chroma.
        PlaneGap gaps[2];
        for (size_t i = 0; i < gpu.size(); ++i) {
            const int gap = std::abs(gpu[i] - cpu[i]);
            gaps[i % 2].mean += gap;
            gaps[i % 2].most = std::max(gaps[i % 2].most, gap);
        }
        for (PlaneGap& gap : gaps)
            gap.mean /= double(gpu.size() / 2);
        for (const PlaneGap& gap : gaps) {
            EXPECT_LE(gap.mean, 0.1);
            EXPECT_LE(gap.most, 1);
        }
        Release();
    }
}

// Packed 4:2:2 drawn by the chain's last phase itself (a fragment per pixel
// pair, no RGBA picture) against the same chain's RGBA picture converted by
// the pass after it: the same sums in another float order, so a byte is off
// by one level at most and almost every byte agrees.
TEST_F(ServiceYuvOutputTest, TheLastPhasesPackedPictureIsThePasss)
{
    struct Case {
        const char* name;
        std::vector<const char*> effects;
        int width, height;
        int colorspace;
        const char* range;
    };
    const Case cases[] = {
        {"saturation", {"VXGLVF.Saturation"}, 160, 90, 709, nullptr},
        {"saturation, blur, vignette", {"VXGLVF.Saturation", "VXGLVF.Blur", "VXGLVF.Vignette.Circle"}, 160, 90, 709,
         nullptr},
        {"grading and vignette, BT.601 full range, odd height",
         {"VXGLVF.Lift.Gain.Gamma", "VXGLVF.Saturation", "VXGLVF.Vignette.Circle"}, 158, 89, 601, "jpeg"},
        {"blur last", {"VXGLVF.Vignette.Circle", "VXGLVF.Blur"}, 96, 54, 709, nullptr},
    };
    // The shipped pack: the blur's, vignette's and mosaic's sources are in it.
    ASSERT_NE(Shipped(), nullptr);
    VXGLVF_SetShaderLib(Shipped());
    if (!Shipped()->IsLoaded())
        ASSERT_EQ(Shipped()->LoadCoreSources(), 1);
    CVXGLVFRender* render = Manager()->GetRender();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_effects = c.effects;
        m_profile->colorspace = c.colorspace;
        int passSpace = 0, phaseSpace = 0;
        render->SetPacksInLastPhase(false);
        std::vector<uint8_t> pass = Planes(false, c.width, c.height, c.range, &passSpace, mlt_image_yuv422);
        EXPECT_FALSE(render->DrewPackedInLastPhase());
        render->SetPacksInLastPhase(true);
        std::vector<uint8_t> phase = Planes(false, c.width, c.height, c.range, &phaseSpace, mlt_image_yuv422);
        EXPECT_TRUE(render->DrewPackedInLastPhase());
        ASSERT_FALSE(pass.empty());
        ASSERT_EQ(phase.size(), pass.size());
        EXPECT_EQ(phaseSpace, passSpace);
        int most = 0;
        size_t differ = 0;
        for (size_t i = 0; i < pass.size(); ++i) {
            const int gap = std::abs(phase[i] - pass[i]);
            most = std::max(most, gap);
            differ += gap ? 1 : 0;
        }
        EXPECT_LE(most, 1);
        EXPECT_LE(double(differ) / double(pass.size()), 0.002) << differ << " bytes of " << pass.size() << " differ";
        Release();
    }
    m_effects = {"VXGLVF.Saturation"};
}

} // namespace
} // namespace vxtest
