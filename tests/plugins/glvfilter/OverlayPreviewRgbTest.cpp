// A decoded clip that covers the frame, under the track overlay, asked in
// RGBA as the preview's window asks it: the preview's cheaper conversion (in
// Y'CbCr to the size shown, then to RGB; bilinear chroma at one size) keeps
// each colour exact away from its edges, in the clip's colour space, with
// nothing moved, swapped or shifted in range.
#include "ServiceTestSupport.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <cstdlib>

#include "VXGLVFServiceGlue.h"
#include "VXInterfaceHostFacts.h"
#include "VXNullInterface.h"

namespace vxtest {
namespace {

constexpr const char* kSourceWidthKey = "_test.source_width";
constexpr const char* kSourceHeightKey = "_test.source_height";

// A decoder's 4:2:0 picture at the source's size, whatever was asked: flat
// luma kLuma, neutral chroma in the left quarter (a grey), then chroma
// stripes of kStripe source pixels, colours kStripes alternating.
constexpr int kLuma = 120;
constexpr int kStripe = 24;
struct Chroma {
    int cb, cr;
};
constexpr Chroma kGrey{128, 128};
constexpr Chroma kStripes[2] = {{90, 180}, {170, 100}};

Chroma ChromaAt(int sourceX, int sourceWidth)
{
    return sourceX < sourceWidth / 4 ? kGrey : kStripes[(sourceX / kStripe) % 2];
}

int DecodedPicture(mlt_frame frame, uint8_t** image, mlt_image_format* format, int* width, int* height, int)
{
    const int w = mlt_properties_get_int(MLT_FRAME_PROPERTIES(frame), kSourceWidthKey);
    const int h = mlt_properties_get_int(MLT_FRAME_PROPERTIES(frame), kSourceHeightKey);
    const int size = mlt_image_format_size(mlt_image_yuv420p, w, h, nullptr);
    auto* bytes = static_cast<uint8_t*>(mlt_pool_alloc(size));
    if (!bytes)
        return 1;
    std::memset(bytes, kLuma, size_t(w) * size_t(h));
    uint8_t* cb = bytes + w * h;
    uint8_t* cr = cb + (w / 2) * (h / 2);
    for (int y = 0; y < h / 2; ++y)
        for (int x = 0; x < w / 2; ++x) {
            const Chroma c = ChromaAt(x * 2, w);
            cb[y * (w / 2) + x] = static_cast<uint8_t>(c.cb);
            cr[y * (w / 2) + x] = static_cast<uint8_t>(c.cr);
        }
    mlt_frame_set_image(frame, bytes, size, mlt_pool_release);
    *image = bytes;
    *format = mlt_image_yuv420p;
    *width = w, *height = h;
    return 0;
}

// The BT.709 limited-range conversion of one pixel, rounded.
std::array<int, 3> Rgb709(int y, Chroma c)
{
    const double l = (y - 16) * 255.0 / 219.0, u = (c.cb - 128) * 255.0 / 224.0, v = (c.cr - 128) * 255.0 / 224.0;
    const auto put = [](double x) { return int(std::lround(std::clamp(x, 0.0, 255.0))); };
    return {put(l + 1.5748 * v), put(l - 0.1873 * u - 0.4681 * v), put(l + 1.8556 * u)};
}

// The decoder of a video clip of the source's size, as the clip's own filter.
mlt_frame DecoderProcess(mlt_filter filter, mlt_frame frame)
{
    mlt_properties own = MLT_FILTER_PROPERTIES(filter);
    mlt_properties props = MLT_FRAME_PROPERTIES(frame);
    for (const char* key : {kSourceWidthKey, kSourceHeightKey})
        mlt_properties_set_int(props, key, mlt_properties_get_int(own, key));
    mlt_properties_set_int(props, "meta.media.width", mlt_properties_get_int(own, kSourceWidthKey));
    mlt_properties_set_int(props, "meta.media.height", mlt_properties_get_int(own, kSourceHeightKey));
    mlt_properties_set_int(props, "colorspace", 709);
    mlt_frame_push_get_image(frame, DecodedPicture);
    return frame;
}

class OverlayPreviewRgbTest : public ServiceTest {
protected:
    struct Engine : CVXNullInterface {
        int GetExportState(int* grab) override
        {
            if (grab)
                *grab = 0;
            return exporting;
        }
        void GetOutputSize(int* size, int* isExport) override
        {
            size[0] = width, size[1] = height;
            *isExport = exporting;
        }
        int exporting = 0;
        int width = kWidth, height = kHeight;
    };
    void SetUp() override
    {
        ServiceTest::SetUp();
        VXHost_SetFacts(&m_facts);
    }
    void TearDown() override
    {
        VXHost_SetFacts(nullptr);
        for (mlt_tractor t : m_tractors)
            mlt_tractor_close(t);
        m_tractors.clear();
        ServiceTest::TearDown();
    }
    // A colour track under a decoded clip of the source's size (with its
    // resample normaliser, as the loader gives a clip), the overlay planted.
    mlt_tractor Timeline(int sourceWidth, int sourceHeight)
    {
        mlt_tractor tractor = mlt_tractor_new();
        m_tractors.push_back(tractor);
        mlt_producer bottom = nullptr, clip = nullptr;
        Clip(nullptr, &bottom, "0x204080ff");
        Clip(nullptr, &clip, "0x000000ff");
        if (!bottom || !clip)
            return nullptr;
        mlt_properties_set_int(MLT_PRODUCER_PROPERTIES(clip), "sv_obj", 2);
        mlt_filter decoder = mlt_filter_new();
        if (!decoder)
            return nullptr;
        decoder->process = DecoderProcess;
        mlt_properties_set_int(MLT_FILTER_PROPERTIES(decoder), kSourceWidthKey, sourceWidth);
        mlt_properties_set_int(MLT_FILTER_PROPERTIES(decoder), kSourceHeightKey, sourceHeight);
        mlt_producer_attach(clip, decoder);
        mlt_filter_close(decoder);
        Attach(clip, "VXGLVF.Resample");
        mlt_tractor_set_track(tractor, bottom, 0);
        mlt_tractor_set_track(tractor, clip, 1);
        mlt_transition overlay = mlt_factory_transition(m_profile.get(), "VXGLVF.Overlay", nullptr);
        if (!overlay)
            return nullptr;
        mlt_transition_set_in_and_out(overlay, 0, 0);
        mlt_field_plant_transition(mlt_tractor_field(tractor), overlay, 0, 1);
        mlt_transition_close(overlay);
        return tractor;
    }

    Engine m_engine;
    CVXInterfaceHostFacts m_facts{&m_engine};
    std::vector<mlt_tractor> m_tractors;
};

// Away from the stripes' edges each pixel is the exact conversion of its
// source colour within a level or two, the greys neutral; where the overlay
// itself shrinks the picture (the one step and the two give the same
// scaler's results) the export's picture of the frame agrees within a level.
TEST_F(OverlayPreviewRgbTest, APreviewsRgbPictureIsTheExactConversionAwayFromEdges)
{
    struct Case {
        const char* name;
        int sourceWidth, sourceHeight;
        int outputHeight; // the profile's; an odd one keeps the clip's whole picture for the overlay
        bool againstExport;
    };
    const Case cases[] = {
        {"shrunk before the overlay: chroma interpolated at one size", kWidth * 2, kHeight * 2, kHeight, false},
        {"shrunk by the overlay: through 4:4:4 at the size shown", kWidth * 2, kHeight * 2, kHeight - 1, true},
        {"a picture of the output's size", kWidth, kHeight, kHeight, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_profile->height = c.outputHeight;
        m_engine.height = c.outputHeight;
        std::vector<uint8_t> pictures[2];
        for (int exporting : {0, 1}) {
            if (exporting && !c.againstExport)
                continue;
            m_engine.exporting = exporting;
            mlt_tractor tractor = Timeline(c.sourceWidth, c.sourceHeight);
            ASSERT_NE(tractor, nullptr);
            pictures[exporting] = Picture(MLT_TRACTOR_PRODUCER(tractor), 0, kWidth, c.outputHeight);
            ASSERT_EQ(pictures[exporting].size(), size_t(kWidth) * size_t(c.outputHeight) * 4u);
        }
        const std::vector<uint8_t>& shown = pictures[0];
        const double scale = double(c.sourceWidth) / kWidth;
        int checked = 0;
        for (int x = 0; x < kWidth; ++x) {
            // The source columns the pixel reads all of one colour: the
            // scalers' reach of three either side, and chroma's at half
            // the size, shrunk and interpolated again.
            const int from = std::max(0, int((x - 3) * scale) - 6);
            const int to = std::min(c.sourceWidth - 1, int((x + 4) * scale) + 6);
            const Chroma colour = ChromaAt(from, c.sourceWidth);
            if (ChromaAt(to, c.sourceWidth).cb != colour.cb || ChromaAt((from + to) / 2, c.sourceWidth).cb != colour.cb)
                continue;
            const std::array<int, 3> want = Rgb709(kLuma, colour);
            for (int y = 0; y < c.outputHeight; y += 3) {
                const uint8_t* p = &shown[(size_t(y) * kWidth + x) * 4];
                for (int k = 0; k < 3; ++k)
                    ASSERT_NEAR(p[k], want[k], 2) << "pixel " << x << "," << y << " channel " << k;
                ASSERT_EQ(p[3], 255);
                ++checked;
            }
        }
        EXPECT_GT(checked, kWidth * c.outputHeight / 3 / 6) << "too few pixels away from edges";
        if (c.againstExport) {
            int most = 0;
            for (size_t i = 0; i < shown.size(); ++i)
                most = std::max(most, std::abs(int(shown[i]) - int(pictures[1][i])));
            EXPECT_LE(most, 1);
        }
    }
    m_profile->height = kHeight;
}

} // namespace
} // namespace vxtest
