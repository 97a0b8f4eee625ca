// The conversion service between CPU pictures and the GL chain, through MLT
// frames made by hand where a frame must carry what no producer of ours
// makes: a picture that claims the chain format but holds bytes.
#include "ServiceTestSupport.h"

#include <algorithm>
#include <cstdlib>

#include "VXGLVFImgData.h"
#include "VXGLVFTexture.h"

namespace vxtest {
namespace {

constexpr int kSmallWidth = 48;
constexpr int kSmallHeight = 28;
constexpr uint8_t kStaleByte = 0x7f;

// An upstream that answers the chain format with bytes: what a frame gives
// when its picture (MLT's test card, or one left under a stale "format")
// is read again. The frame owns the bytes.
int StaleChainPicture(mlt_frame frame, uint8_t** image, mlt_image_format* format, int* width, int* height, int)
{
    const int size = *width * *height * 4;
    auto* bytes = static_cast<uint8_t*>(mlt_pool_alloc(size));
    if (!bytes)
        return 1;
    std::memset(bytes, kStaleByte, static_cast<size_t>(size));
    mlt_frame_set_image(frame, bytes, size, mlt_pool_release);
    *image = bytes;
    *format = mlt_image_movit;
    return 0;
}

int StaleTestCard(mlt_frame frame, uint8_t** image, mlt_image_format* format, int* width, int* height, int writable)
{
    mlt_properties_set_int(MLT_FRAME_PROPERTIES(frame), "test_image", 1);
    return StaleChainPicture(frame, image, format, width, height, writable);
}

// A clip picture in RGBA whose top half is white and bottom half black.
int TopHalfWhite(mlt_frame frame, uint8_t** image, mlt_image_format* format, int* width, int* height, int)
{
    const int size = *width * *height * 4;
    auto* bytes = static_cast<uint8_t*>(mlt_pool_alloc(size));
    if (!bytes)
        return 1;
    for (int y = 0; y < *height; ++y)
        std::memset(bytes + static_cast<size_t>(y) * *width * 4, y < *height / 2 ? 0xff : 0x00,
                    static_cast<size_t>(*width) * 4);
    for (int i = 3; i < size; i += 4)
        bytes[i] = 0xff;
    mlt_frame_set_image(frame, bytes, size, mlt_pool_release);
    *image = bytes;
    *format = mlt_image_rgba;
    return 0;
}

// The same in 4:2:2 YUV (studio range), as decoders hand pictures over.
int TopHalfWhiteYuv422(mlt_frame frame, uint8_t** image, mlt_image_format* format, int* width, int* height, int)
{
    const int size = *width * *height * 2;
    auto* bytes = static_cast<uint8_t*>(mlt_pool_alloc(size));
    if (!bytes)
        return 1;
    for (int y = 0; y < *height; ++y) {
        uint8_t* row = bytes + static_cast<size_t>(y) * *width * 2;
        for (int x = 0; x < *width; ++x) {
            row[2 * x] = y < *height / 2 ? 235 : 16;
            row[2 * x + 1] = 128;
        }
    }
    mlt_frame_set_image(frame, bytes, size, mlt_pool_release);
    *image = bytes;
    *format = mlt_image_yuv422;
    return 0;
}

// The same in planar 4:2:0 YUV.
int TopHalfWhiteYuv420(mlt_frame frame, uint8_t** image, mlt_image_format* format, int* width, int* height, int)
{
    const int luma = *width * *height;
    const int size = luma + 2 * ((*width + 1) / 2) * ((*height + 1) / 2);
    auto* bytes = static_cast<uint8_t*>(mlt_pool_alloc(size));
    if (!bytes)
        return 1;
    for (int y = 0; y < *height; ++y)
        std::memset(bytes + static_cast<size_t>(y) * *width, y < *height / 2 ? 235 : 16, static_cast<size_t>(*width));
    std::memset(bytes + luma, 128, static_cast<size_t>(size - luma));
    mlt_frame_set_image(frame, bytes, size, mlt_pool_release);
    *image = bytes;
    *format = mlt_image_yuv420p;
    return 0;
}

// A clip picture in RGBA that is transparent everywhere.
int Transparent(mlt_frame frame, uint8_t** image, mlt_image_format* format, int* width, int* height, int)
{
    const int size = *width * *height * 4;
    auto* bytes = static_cast<uint8_t*>(mlt_pool_alloc(size));
    if (!bytes)
        return 1;
    std::memset(bytes, 0, static_cast<size_t>(size));
    mlt_frame_set_image(frame, bytes, size, mlt_pool_release);
    *image = bytes;
    *format = mlt_image_rgba;
    return 0;
}

// A picture in 4:2:2 with a transparent mask of its own (a title's
// background), at the size asked or at a smaller size of its own (a still
// picture may keep its own). The mask holds exactly its bytes, so that a
// read past its end is one for ASan.
int MaskedPicture(mlt_frame frame, uint8_t** image, mlt_image_format* format, int* width, int* height, bool small)
{
    if (small)
        *width = kSmallWidth, *height = kSmallHeight;
    const int pixels = *width * *height;
    auto* bytes = static_cast<uint8_t*>(mlt_pool_alloc(pixels * 2));
    auto* mask = static_cast<uint8_t*>(std::calloc(static_cast<size_t>(pixels), 1));
    if (!bytes || !mask) {
        mlt_pool_release(bytes);
        std::free(mask);
        return 1;
    }
    for (int i = 0; i < pixels; ++i)
        bytes[2 * i] = 16, bytes[2 * i + 1] = 128;
    mlt_frame_set_image(frame, bytes, pixels * 2, mlt_pool_release);
    mlt_frame_set_alpha(frame, mask, pixels, std::free);
    *image = bytes;
    *format = mlt_image_yuv422;
    return 0;
}

int MaskedAtTheSizeAsked(mlt_frame frame, uint8_t** image, mlt_image_format* format, int* width, int* height, int)
{
    return MaskedPicture(frame, image, format, width, height, false);
}

int MaskedAtItsOwnSize(mlt_frame frame, uint8_t** image, mlt_image_format* format, int* width, int* height, int)
{
    return MaskedPicture(frame, image, format, width, height, true);
}

// A normaliser whose pass waits for the chain: it asks the picture below
// in the chain format and answers the size it was asked, whatever the
// picture's own.
int PromisedSize(mlt_frame frame, uint8_t** image, mlt_image_format* format, int* width, int* height, int writable)
{
    const int promisedWidth = *width, promisedHeight = *height;
    *format = mlt_image_movit;
    const int error = mlt_frame_get_image(frame, image, format, width, height, writable);
    *width = promisedWidth;
    *height = promisedHeight;
    mlt_properties_set_int(MLT_FRAME_PROPERTIES(frame), "width", promisedWidth);
    mlt_properties_set_int(MLT_FRAME_PROPERTIES(frame), "height", promisedHeight);
    return error;
}

class ServiceConvertTest : public ServiceTest {
protected:
    void TearDown() override
    {
        for (mlt_filter filter : m_filters)
            mlt_filter_close(filter);
        m_filters.clear();
        ServiceTest::TearDown();
    }

    // A frame of an orange clip processed by "movit.convert", with get-image
    // below every filter of ids (in order, the first nearest the picture).
    mlt_frame Frame(mlt_get_image get_image, std::initializer_list<const char*> ids)
    {
        mlt_producer producer = nullptr;
        Clip(nullptr, &producer);
        return producer ? Frame(producer, get_image, ids) : nullptr;
    }
    // The same for a frame of producer.
    mlt_frame Frame(mlt_producer producer, mlt_get_image get_image, std::initializer_list<const char*> ids)
    {
        mlt_frame frame = mlt_frame_init(MLT_PRODUCER_SERVICE(producer));
        mlt_properties_set_data(MLT_FRAME_PROPERTIES(frame), "_producer", producer, 0, nullptr, nullptr);
        Process(frame, "movit.convert");
        mlt_frame_push_get_image(frame, get_image);
        for (const char* id : ids)
            Process(frame, id);
        return frame;
    }
    void Process(mlt_frame frame, const char* id)
    {
        mlt_filter filter = mlt_factory_filter(m_profile.get(), id, nullptr);
        ASSERT_NE(filter, nullptr) << id;
        m_filters.push_back(filter);
        mlt_filter_process(filter, frame);
    }

    std::vector<mlt_filter> m_filters;
};

// Bytes under the chain format are never walked as a chain: below the
// conversion alone, below a plain filter, a background and a shape (which
// would attach them as their input), as MLT's test card or without its mark,
// the frame reads back as a transparent picture of the size asked for.
TEST_F(ServiceConvertTest, BytesUnderTheChainFormatAreNoChainHandle)
{
    struct Case {
        const char* name;
        mlt_get_image upstream;
        std::initializer_list<const char*> filters;
    };
    const Case cases[] = {
        {"the conversion alone", StaleChainPicture, {}},
        {"the conversion alone, test card", StaleTestCard, {}},
        {"a plain filter", StaleChainPicture, {"VXGLVF.Saturation"}},
        {"a plain filter, test card", StaleTestCard, {"VXGLVF.Saturation"}},
        {"two plain filters", StaleChainPicture, {"VXGLVF.Saturation", "VXGLVF.Blur"}},
        {"a background", StaleChainPicture, {"VXGLVF.BG.Mono.Color"}},
        {"a shape", StaleTestCard, {"VXGLVF.Shaep.Circle"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mlt_frame frame = Frame(c.upstream, c.filters);
        ASSERT_NE(frame, nullptr);
        mlt_image_format format = mlt_image_rgba;
        uint8_t* image = nullptr;
        int width = kSmallWidth, height = kSmallHeight;
        EXPECT_EQ(mlt_frame_get_image(frame, &image, &format, &width, &height, 0), 0);
        EXPECT_EQ(format, mlt_image_rgba);
        ASSERT_NE(image, nullptr);
        ASSERT_EQ(width, kSmallWidth);
        ASSERT_EQ(height, kSmallHeight);
        const uint8_t* begin = image;
        const uint8_t* end = begin + width * height * 4;
        EXPECT_TRUE(std::all_of(begin, end, [](uint8_t b) { return b == 0; }))
            << "the stale bytes went on as a picture";
        mlt_frame_close(frame);
        Release();
    }
}

// A clip's picture keeps its rows in order through the GL chain: top row
// first in, top row first out, whether no GL service, one or two stand
// above it. The chain's own row order is GL's (bottom up), so
// a read-back that forgot to turn it over shows the clip upside down.
TEST_F(ServiceConvertTest, PicturesKeepTheirRowOrderThroughTheChain)
{
    struct Case {
        const char* name;
        std::initializer_list<const char*> filters;
        mlt_get_image picture = TopHalfWhite;
    };
    const Case cases[] = {
        {"no GL service", {}},
        {"a plain filter", {"VXGLVF.Saturation"}},
        {"two plain filters", {"VXGLVF.Saturation", "VXGLVF.Saturation"}},
        {"a plain filter over 4:2:2", {"VXGLVF.Saturation"}, TopHalfWhiteYuv422},
        {"a plain filter over 4:2:0", {"VXGLVF.Saturation"}, TopHalfWhiteYuv420},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mlt_frame frame = Frame(c.picture, c.filters);
        ASSERT_NE(frame, nullptr);
        mlt_image_format format = mlt_image_rgba;
        uint8_t* image = nullptr;
        int width = kWidth, height = kHeight;
        ASSERT_EQ(mlt_frame_get_image(frame, &image, &format, &width, &height, 0), 0);
        ASSERT_EQ(format, mlt_image_rgba);
        ASSERT_NE(image, nullptr);
        ASSERT_EQ(height, kHeight);
        const auto at = [&](int y) { return image[(static_cast<size_t>(y) * width + width / 2) * 4]; };
        EXPECT_GE(at(2), 250) << "the top row is not the clip's top";
        EXPECT_LE(at(height - 3), 5) << "the bottom row is not the clip's bottom";
        mlt_frame_close(frame);
        Release();
    }
}

// The RGBA bytes of a GL texture, in GL's row order (bottom row first).
std::vector<uint8_t> TextureBytes(GLuint name, int width, int height)
{
    std::vector<uint8_t> bytes(static_cast<size_t>(width) * height * 4);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    return bytes;
}

// A texture request renders the clip's picture, or the picture a GL service
// left, into a texture in GL's row order (the clip's top row last, as GL
// draws it upright); the clip's upload chain stays on the clip while its
// size holds and is made anew for another size.
TEST_F(ServiceConvertTest, TexturesHoldTheClipPictureUpright)
{
    struct Case {
        const char* name;
        std::initializer_list<const char*> filters;
    };
    const Case cases[] = {
        {"a CPU picture", {}},
        {"below a plain filter", {"VXGLVF.Saturation"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mlt_producer producer = nullptr;
        Clip(nullptr, &producer);
        ASSERT_NE(producer, nullptr);
        const void* firstModel = nullptr;
        for (int size : {1, 1, 2}) {
            SCOPED_TRACE(size);
            mlt_frame frame = Frame(producer, TopHalfWhite, c.filters);
            ASSERT_NE(frame, nullptr);
            mlt_image_format format = mlt_image_opengl_texture;
            uint8_t* image = nullptr;
            int width = kSmallWidth * size, height = kSmallHeight * size;
            ASSERT_EQ(mlt_frame_get_image(frame, &image, &format, &width, &height, 0), 0);
            ASSERT_EQ(format, mlt_image_opengl_texture);
            ASSERT_NE(image, nullptr);
            const GLuint name = *reinterpret_cast<const GLuint*>(image);
            ASSERT_NE(name, 0u);
            const std::vector<uint8_t> bytes = TextureBytes(name, width, height);
            const auto at = [&](int y) { return bytes[(static_cast<size_t>(y) * width + width / 2) * 4]; };
            EXPECT_LE(at(2), 5) << "GL's first row is not the clip's bottom";
            EXPECT_GE(at(height - 3), 250) << "GL's last row is not the clip's top";
            mlt_properties clip = MLT_PRODUCER_PROPERTIES(producer);
            const void* model = mlt_properties_get_data(clip, "VXGLVF.Model", nullptr);
            const auto* record =
                static_cast<const CVXGLVFImgData*>(mlt_properties_get_data(clip, "VXGLVF.ImageData", nullptr));
            if (c.filters.size() == 0) {
                ASSERT_NE(model, nullptr);
                ASSERT_NE(record, nullptr);
                EXPECT_EQ(record->GetWidth(), width) << "the upload chain kept another size";
                if (!firstModel)
                    firstModel = model;
                else if (size == 1)
                    EXPECT_EQ(model, firstModel) << "the upload chain was not kept";
            }
            mlt_frame_close(frame);
        }
        Release();
    }
}

// A frame that names a texture of its own with "movit.convert.use_texture"
// gets that texture, unrendered; without the switch its picture is rendered.
TEST_F(ServiceConvertTest, AFramesOwnTextureIsHandedOutUnrendered)
{
    CVXGLVFFrmTex own;
    ASSERT_TRUE(own.Create(kSmallWidth, kSmallHeight));
    for (int use : {1, 0}) {
        SCOPED_TRACE(use);
        mlt_frame frame = Frame(TopHalfWhite, {});
        ASSERT_NE(frame, nullptr);
        mlt_properties props = MLT_FRAME_PROPERTIES(frame);
        mlt_properties_set_data(props, "movit.convert.texture", &own, 0, nullptr, nullptr);
        mlt_properties_set_int(props, "movit.convert.use_texture", use);
        mlt_image_format format = mlt_image_opengl_texture;
        uint8_t* image = nullptr;
        int width = kSmallWidth, height = kSmallHeight;
        ASSERT_EQ(mlt_frame_get_image(frame, &image, &format, &width, &height, 0), 0);
        EXPECT_EQ(format, mlt_image_opengl_texture);
        if (use) {
            EXPECT_EQ(image, reinterpret_cast<uint8_t*>(&own.m_nName));
            EXPECT_EQ(mlt_properties_get_data(props, "movit.convert.fence", nullptr), nullptr) << "it rendered";
        } else {
            ASSERT_NE(image, nullptr);
            EXPECT_NE(image, reinterpret_cast<uint8_t*>(&own.m_nName));
            EXPECT_NE(mlt_properties_get_data(props, "movit.convert.fence", nullptr), nullptr);
        }
        mlt_frame_close(frame);
        Release();
    }
}

// Pictures handed straight to the overlay, with no resize or resample
// between the decoder and the chain (as a timeline opened without the
// loader's tables has them), keep their rows in order: top row first in,
// top row first out, from either side and under a filter.
TEST_F(ServiceConvertTest, TheOverlayKeepsTheRowOrderOfPicturesWithoutNormalisers)
{
    struct Case {
        const char* name;
        mlt_get_image below, above;
        std::initializer_list<const char*> aboveFilters;
    };
    const Case cases[] = {
        {"the upper picture shows", Transparent, TopHalfWhite, {}},
        {"the lower picture shows", TopHalfWhite, Transparent, {}},
        {"the upper picture under a filter", Transparent, TopHalfWhite, {"VXGLVF.Saturation"}},
        {"the upper picture in 4:2:2", Transparent, TopHalfWhiteYuv422, {}},
        {"the upper picture in 4:2:0", Transparent, TopHalfWhiteYuv420, {}},
        {"the lower picture in 4:2:2", TopHalfWhiteYuv422, Transparent, {}},
        {"the lower picture in 4:2:0", TopHalfWhiteYuv420, Transparent, {}},
    };
    mlt_transition overlay = mlt_factory_transition(m_profile.get(), "VXGLVF.Overlay", nullptr);
    ASSERT_NE(overlay, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mlt_producer lower = nullptr;
        mlt_producer upper = nullptr;
        Clip(nullptr, &lower);
        Clip(nullptr, &upper);
        ASSERT_TRUE(lower && upper);
        mlt_frame a = Frame(lower, c.below, {});
        mlt_frame b = Frame(upper, c.above, c.aboveFilters);
        ASSERT_TRUE(a && b);
        mlt_frame frame = mlt_transition_process(overlay, a, b);
        mlt_properties_set_data(MLT_FRAME_PROPERTIES(frame), "_test.b", b, 0,
                                reinterpret_cast<mlt_destructor>(mlt_frame_close), nullptr);
        mlt_image_format format = mlt_image_rgba;
        uint8_t* image = nullptr;
        int width = kWidth, height = kHeight;
        ASSERT_EQ(mlt_frame_get_image(frame, &image, &format, &width, &height, 0), 0);
        ASSERT_EQ(format, mlt_image_rgba);
        ASSERT_NE(image, nullptr);
        ASSERT_EQ(height, kHeight);
        const auto at = [&](int y) { return image[(static_cast<size_t>(y) * width + width / 2) * 4]; };
        EXPECT_GE(at(2), 250) << "the top row is not the picture's top";
        EXPECT_LE(at(height - 3), 5) << "the bottom row is not the picture's bottom";
        mlt_frame_close(frame);
        Release();
    }
    mlt_transition_close(overlay);
}


// The overlay keeps both pictures' rows in order whatever normalises them
// first: none, MLT's CPU resize (what a clip gets without the program's
// loader) or the GL ones, the picture below or over a transparent one, the
// other picture normalised alike or not at all.
TEST_F(ServiceConvertTest, TheOverlayKeepsTheRowOrderOfBothPictures)
{
    using Ids = std::initializer_list<const char*>;
    const Ids normalisers[] = {
        {}, {"resize"}, {"VXGLVF.Resize"}, {"VXGLVF.Resample"}, {"VXGLVF.Resample", "VXGLVF.Resize"},
        {"VXGLVF.Saturation"},
    };
    struct Layers {
        const char* name;
        bool pictureOnTop;
        bool otherNormalised;
    };
    const Layers layers[] = {
        {"the picture below", false, false},
        {"the picture below, both normalised", false, true},
        {"the picture on top", true, false},
        {"the picture on top, both normalised", true, true},
    };
    for (const Ids& ids : normalisers) {
        for (const Layers& l : layers) {
            SCOPED_TRACE(testing::Message() << l.name << ", normalisers " << ids.size() << " "
                                            << (ids.size() ? *ids.begin() : ""));
            const Ids other = l.otherNormalised ? ids : Ids{};
            mlt_frame a = l.pictureOnTop ? Frame(Transparent, other) : Frame(TopHalfWhite, ids);
            mlt_frame b = l.pictureOnTop ? Frame(TopHalfWhite, ids) : Frame(Transparent, other);
            mlt_transition t = mlt_factory_transition(m_profile.get(), "VXGLVF.Overlay", nullptr);
            ASSERT_NE(t, nullptr);
            mlt_transition_process(t, a, b);
            mlt_image_format format = mlt_image_rgba;
            uint8_t* image = nullptr;
            int width = kWidth, height = kHeight;
            ASSERT_EQ(mlt_frame_get_image(a, &image, &format, &width, &height, 0), 0);
            ASSERT_EQ(format, mlt_image_rgba);
            ASSERT_EQ(height, kHeight);
            const auto at = [&](int y) { return image[(static_cast<size_t>(y) * width + width / 2) * 4]; };
            EXPECT_GE(at(2), 250) << "the top row is not the picture's top";
            EXPECT_LE(at(height - 3), 5) << "the bottom row is not the picture's bottom";
            mlt_frame_close(b);
            mlt_frame_close(a);
            mlt_transition_close(t);
            Release();
        }
    }
}

// An opaque clip without effects that fills the frame covers a picture with
// a mask of its own, also one kept at a smaller size under a normaliser's
// promise: the frame then shows the clip's picture, and any mask it shows is
// of the frame's size and opaque everywhere (the picture below's mask, of
// its shape and its size, once stayed, and a reader of the mask in 4:2:2,
// 4:2:0 or RGB read past its end).
TEST_F(ServiceConvertTest, ACoveringClipLeavesNoMaskOfThePictureBelow)
{
    struct Case {
        const char* name;
        mlt_get_image below;
        mlt_image_format asked;
    };
    const Case cases[] = {
        {"4:2:2, a mask of the size asked", MaskedAtTheSizeAsked, mlt_image_yuv422},
        {"4:2:2, a mask of a smaller picture", MaskedAtItsOwnSize, mlt_image_yuv422},
        {"4:2:0, a mask of a smaller picture", MaskedAtItsOwnSize, mlt_image_yuv420p},
        {"RGB, a mask of a smaller picture", MaskedAtItsOwnSize, mlt_image_rgb},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mlt_producer lower = nullptr, upper = nullptr;
        Clip(nullptr, &lower);
        Clip(nullptr, &upper);
        ASSERT_TRUE(lower && upper);
        mlt_frame a = Frame(lower, c.below, {});
        mlt_frame b = Frame(upper, TopHalfWhiteYuv422, {});
        if (a && c.below == MaskedAtItsOwnSize)
            mlt_frame_push_get_image(a, PromisedSize);
        mlt_transition overlay = mlt_factory_transition(m_profile.get(), "VXGLVF.Overlay", nullptr);
        ASSERT_TRUE(a && b && overlay);
        mlt_transition_process(overlay, a, b);
        mlt_image_format format = c.asked;
        uint8_t* image = nullptr;
        int width = kWidth, height = kHeight;
        ASSERT_EQ(mlt_frame_get_image(a, &image, &format, &width, &height, 0), 0);
        EXPECT_EQ(format, c.asked);
        EXPECT_EQ(width, kWidth);
        int size = 0;
        const uint8_t* mask = mlt_frame_get_alpha_size(a, &size);
        if (mask) {
            EXPECT_EQ(size, kWidth * kHeight) << "a mask of another size than the picture";
            if (size == kWidth * kHeight)
                EXPECT_TRUE(std::all_of(mask, mask + size, [](uint8_t m) { return m == 255; }))
                    << "the mask is not the covering clip's";
        }
        mlt_frame_close(b);
        mlt_frame_close(a);
        mlt_transition_close(overlay);
        Release();
    }
}

} // namespace
} // namespace vxtest
