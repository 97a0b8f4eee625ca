// The resample normaliser over a clip whose decoder hands over a picture
// larger than the frame shows it, in a preview and in an export: both upload
// the picture at the size shown or exported (no chain pass draws at the
// source's size), but an export of a clip under an effect that may magnify
// it keeps it whole for the chain's resample; and the two pictures look the
// same, also under the blur, whose reach depends on the size. An export
// scales a smaller picture up before the upload the same way, where a
// preview leaves it to the chain.
#include "ServiceTestSupport.h"

#include <cstdlib>

#include "VXGLVFFrameKeys.h"
#include "VXGLVFImgData.h"
#include "VXGLVFServiceGlue.h"
#include "VXInterfaceHostFacts.h"
#include "VXNullInterface.h"

namespace vxtest {
namespace {

constexpr int kSourceWidth = kWidth * 2;
constexpr int kSourceHeight = kHeight * 2;

constexpr const char* kSourceWidthKey = "_test.source_width";
constexpr const char* kSourceHeightKey = "_test.source_height";

// A decoder's 4:2:0 picture at the source's size, whatever was asked: a
// soft diagonal ramp in luma, a bright bar a tenth of the width wide, and
// chroma that varies across the picture.
int DecodedPicture(mlt_frame frame, uint8_t** image, mlt_image_format* format, int* width, int* height, int)
{
    const int w = mlt_properties_get_int(MLT_FRAME_PROPERTIES(frame), kSourceWidthKey);
    const int h = mlt_properties_get_int(MLT_FRAME_PROPERTIES(frame), kSourceHeightKey);
    const int size = mlt_image_format_size(mlt_image_yuv420p, w, h, nullptr);
    auto* bytes = static_cast<uint8_t*>(mlt_pool_alloc(size));
    if (!bytes)
        return 1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool bar = x >= w * 4 / 10 && x < w / 2;
            bytes[y * w + x] = static_cast<uint8_t>(bar ? 200 : 40 + (x + y) * 120 / (w + h));
        }
    uint8_t* cb = bytes + w * h;
    uint8_t* cr = cb + (w / 2) * (h / 2);
    for (int y = 0; y < h / 2; ++y)
        for (int x = 0; x < w / 2; ++x) {
            cb[y * (w / 2) + x] = static_cast<uint8_t>(96 + x * 64 / (w / 2));
            cr[y * (w / 2) + x] = static_cast<uint8_t>(160 - y * 64 / (h / 2));
        }
    mlt_frame_set_image(frame, bytes, size, mlt_pool_release);
    *image = bytes;
    *format = mlt_image_yuv420p;
    *width = w, *height = h;
    return 0;
}

class PreviewScaleTest : public ServiceTest {
protected:
    struct Engine : CVXNullInterface {
        void GetOutputSize(int* size, int* isExport) override
        {
            size[0] = kWidth, size[1] = kHeight;
            *isExport = exporting;
        }
        int exporting = 0;
    };
    void SetUp() override
    {
        ServiceTest::SetUp();
        // The shipped pack: the blur's source is in it.
        ASSERT_NE(Shipped(), nullptr);
        VXGLVF_SetShaderLib(Shipped());
        if (!Shipped()->IsLoaded())
            ASSERT_EQ(Shipped()->LoadCoreSources(), 1);
        VXHost_SetFacts(&m_facts);
    }
    void TearDown() override
    {
        VXHost_SetFacts(nullptr);
        for (mlt_filter filter : m_filters)
            mlt_filter_close(filter);
        m_filters.clear();
        ServiceTest::TearDown();
    }
    // A frame of a video clip (not a uniform colour) through "movit.convert"
    // and the decoder, then the filters of ids, the first nearest the picture.
    mlt_frame Frame(std::initializer_list<const char*> ids, int sourceWidth = kSourceWidth,
                    int sourceHeight = kSourceHeight)
    {
        mlt_producer producer = nullptr;
        Clip(nullptr, &producer);
        if (!producer)
            return nullptr;
        mlt_properties_set_int(MLT_PRODUCER_PROPERTIES(producer), "sv_obj", 2);
        mlt_frame frame = mlt_frame_init(MLT_PRODUCER_SERVICE(producer));
        mlt_properties props = MLT_FRAME_PROPERTIES(frame);
        mlt_properties_set_data(props, "_producer", producer, 0, nullptr, nullptr);
        mlt_properties_set(props, "consumer.color_trc", "bt709");
        mlt_properties_set_int(props, "meta.media.width", sourceWidth);
        mlt_properties_set_int(props, "meta.media.height", sourceHeight);
        mlt_properties_set_int(props, kSourceWidthKey, sourceWidth);
        mlt_properties_set_int(props, kSourceHeightKey, sourceHeight);
        Process(frame, "movit.convert");
        mlt_frame_push_get_image(frame, DecodedPicture);
        for (const char* id : ids)
            Process(frame, id);
        return frame;
    }
    // Puts a crop on the frame's clip, as the engine attaches a user's
    // effect (the frame built here runs only the filters it processes: the
    // crop marks the clip as one whose effects may magnify it).
    void AttachMagnifier(mlt_frame frame)
    {
        mlt_producer parent = VXGLVF_ClipParent(frame);
        ASSERT_NE(parent, nullptr);
        mlt_filter crop = mlt_factory_filter(m_profile.get(), "VXGLVF.Crop.Rect", nullptr);
        ASSERT_NE(crop, nullptr);
        ASSERT_EQ(mlt_producer_attach(parent, crop), 0);
        mlt_filter_close(crop);
    }
    void Process(mlt_frame frame, const char* id)
    {
        mlt_filter filter = mlt_factory_filter(m_profile.get(), id, nullptr);
        ASSERT_NE(filter, nullptr) << id;
        m_filters.push_back(filter);
        mlt_filter_process(filter, frame);
    }
    // The frame's RGBA picture at the profile's size (empty when none came).
    static std::vector<uint8_t> Rgba(mlt_frame frame)
    {
        int width = kWidth, height = kHeight;
        mlt_image_format format = mlt_image_rgba;
        uint8_t* image = nullptr;
        std::vector<uint8_t> pixels;
        if (mlt_frame_get_image(frame, &image, &format, &width, &height, 0) == 0 && image &&
            format == mlt_image_rgba && width == kWidth && height == kHeight)
            pixels.assign(image, image + kWidth * kHeight * 4);
        return pixels;
    }

    Engine m_engine;
    CVXInterfaceHostFacts m_facts{&m_engine};
    std::vector<mlt_filter> m_filters;
};

// What reaches the chain: the clip's own picture at the size shown or
// exported, with no resample pass left for the chain, also where the
// preview's halved request of a large source is the size shown; in an
// export of a clip under a magnifying effect the whole picture under a
// pending resample.
TEST_F(PreviewScaleTest, APreviewUploadsThePictureAtTheSizeItShows)
{
    struct Case {
        const char* name;
        int exporting;
        bool magnifier; // a crop on the clip
        std::array<int, 2> source, shown;
        bool bare;                  // the clip's own picture, no pass pending
        std::array<int, 2> upload; // the picture the chain uploads
    };
    const std::array<int, 2> small{kSourceWidth, kSourceHeight}, large{2048, 1152}, smaller{48, 28};
    for (const Case& c : {
             Case{"previewing", 0, false, small, {kWidth, kHeight}, true, {kWidth, kHeight}},
             Case{"exporting", 1, false, small, {kWidth, kHeight}, true, {kWidth, kHeight}},
             Case{"exporting under a crop", 1, true, small, {kWidth, kHeight}, false, small},
             Case{"previewing under a crop", 0, true, small, {kWidth, kHeight}, true, {kWidth, kHeight}},
             Case{"previewing at the halved request", 0, false, large, {1024, 576}, true, {1024, 576}},
             Case{"exporting at half the size", 1, false, large, {1024, 576}, true, {1024, 576}},
             Case{"exporting at half the size under a crop", 1, true, large, {1024, 576}, false, large},
             Case{"exporting a smaller picture", 1, false, smaller, {kWidth, kHeight}, true, {kWidth, kHeight}},
             Case{"exporting a smaller picture under a crop", 1, true, smaller, {kWidth, kHeight}, false, smaller},
             Case{"previewing a smaller picture", 0, false, smaller, {kWidth, kHeight}, false, smaller},
         }) {
        SCOPED_TRACE(c.name);
        m_engine.exporting = c.exporting;
        mlt_frame frame = Frame({"VXGLVF.Resample"}, c.source[0], c.source[1]);
        ASSERT_NE(frame, nullptr);
        std::unique_ptr<mlt_frame_s, void (*)(mlt_frame)> closer(frame, mlt_frame_close);
        if (c.magnifier)
            AttachMagnifier(frame);
        int width = c.shown[0], height = c.shown[1];
        mlt_image_format format = VXGLVF_FORMAT_CHAIN;
        uint8_t* image = nullptr;
        ASSERT_EQ(mlt_frame_get_image(frame, &image, &format, &width, &height, 0), 0);
        ASSERT_EQ(format, VXGLVF_FORMAT_CHAIN);
        EXPECT_EQ(image == VXGLVF_FRAME_IMAGE, c.bare);
        if (c.bare) {
            EXPECT_EQ(width, c.shown[0]);
            EXPECT_EQ(height, c.shown[1]);
        }
        mlt_producer parent = VXGLVF_ClipParent(frame);
        ASSERT_NE(parent, nullptr);
        const CVXGLVFImgData* record = VXGLVF_FindImgData(MLT_PRODUCER_PROPERTIES(parent), frame);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->GetWidth(), c.upload[0]);
        EXPECT_EQ(record->GetHeight(), c.upload[1]);
    }
}

// The picture scaled before the upload against the one the chain resamples:
// a larger picture shrunk for the preview against the export's under a
// magnifying effect, and a smaller one enlarged for the export against the
// preview's; alone and under the blur at its strongest (it reaches further
// on a larger picture; both draw it at the size shown).
// Levels differ by what scaling in the picture's own curve rather than in
// linear light makes of the bar's edges: a level or two on average, and at
// the edge pixels an enlarged bar takes most (its steps are drawn twice as
// wide).
TEST_F(PreviewScaleTest, APreviewLooksAsTheExportOfTheSameSize)
{
    struct Case {
        const char* name;
        std::vector<const char*> above;
        int sourceWidth = kSourceWidth, sourceHeight = kSourceHeight;
        bool magnifiedExport = true; // the export's clip under a crop
        int most = 16;               // the largest difference of a level
    };
    for (const Case& c : {Case{"the picture alone", {}}, Case{"under the blur", {"VXGLVF.Blur"}},
                          Case{"a smaller picture alone", {}, 48, 28, false, 40},
                          Case{"a smaller picture under the blur", {"VXGLVF.Blur"}, 48, 28, false, 24}}) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> pictures[2];
        for (int exporting : {0, 1}) {
            m_engine.exporting = exporting;
            mlt_frame frame = Frame({"VXGLVF.Resample"}, c.sourceWidth, c.sourceHeight);
            ASSERT_NE(frame, nullptr);
            std::unique_ptr<mlt_frame_s, void (*)(mlt_frame)> closer(frame, mlt_frame_close);
            if (exporting && c.magnifiedExport)
                AttachMagnifier(frame);
            for (const char* id : c.above) {
                Process(frame, id);
                mlt_properties_set_int(MLT_FILTER_PROPERTIES(m_filters.back()), "intensity", 100);
            }
            pictures[exporting] = Rgba(frame);
            ASSERT_EQ(pictures[exporting].size(), static_cast<size_t>(kWidth * kHeight * 4));
        }
        double sum = 0.0;
        int most = 0;
        for (size_t i = 0; i < pictures[0].size(); ++i) {
            const int d = std::abs(int(pictures[0][i]) - int(pictures[1][i]));
            sum += d;
            most = std::max(most, d);
        }
        EXPECT_LT(sum / double(pictures[0].size()), 1.5);
        EXPECT_LE(most, c.most);
    }
}

} // namespace
} // namespace vxtest
