// A clip's 4:2:0 picture on its way to the encoder is packed into 4:2:2
// here, each chroma row serving its two picture rows (the encoder's 4:2:0
// then averages them back into the source's own chroma), and only where the
// Y'CbCr can stay as it is; elsewhere the framework's converter runs.
#include "ServiceTestSupport.h"

#include "VXGLVFChainData.h"
#include "VXGLVFYuvPass.h"
#include "VXGLVFYuvRepack.h"

namespace vxtest {
// Named after the file: its helpers share unity batches with other tests.
namespace yuvrepack {

// A 4:2:0 picture whose every sample differs: luma 1.., Cb 100.., Cr 180..
std::vector<uint8_t> Numbered(int width, int height)
{
    std::vector<uint8_t> bytes(size_t(VXGLVF_Yuv420Size(width, height)));
    uint8_t* planes[3];
    int strides[3];
    VXGLVF_Yuv420Planes(bytes.data(), width, height, planes, strides);
    for (int i = 0; i < width * height; ++i)
        planes[0][i] = uint8_t(1 + i);
    for (int i = 0; i < strides[1] * ((height + 1) / 2); ++i) {
        planes[1][i] = uint8_t(100 + i);
        planes[2][i] = uint8_t(180 + i);
    }
    return bytes;
}

TEST(YuvRepack, PacksEachChromaRowForItsTwoPictureRows)
{
    const struct {
        int width, height;
        std::vector<uint8_t> packed; // Y0 Cb Y1 Cr, rows top first
    } cases[] = {
        {4, 2, {1, 100, 2, 180, 3, 101, 4, 181, 5, 100, 6, 180, 7, 101, 8, 181}},
        // An odd height: the last row has a chroma row of its own.
        {2, 3, {1, 100, 2, 180, 3, 100, 4, 180, 5, 101, 6, 181}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        const std::vector<uint8_t> source = Numbered(c.width, c.height);
        std::vector<uint8_t> packed(size_t(c.width * c.height * 2), 0);
        VXGLVF_PackYuv420(source.data(), c.width, c.height, packed.data());
        EXPECT_EQ(packed, c.packed);
    }
}

class YuvRepackFrame : public ServiceTest {
protected:
    // A frame holding a numbered 4:2:0 picture of width x height.
    mlt_frame Frame(int width, int height, bool fullRange)
    {
        mlt_frame frame = mlt_frame_init(nullptr);
        const std::vector<uint8_t> bytes = Numbered(width, height);
        auto* image = static_cast<uint8_t*>(mlt_pool_alloc(int(bytes.size())));
        std::memcpy(image, bytes.data(), bytes.size());
        mlt_frame_set_image(frame, image, int(bytes.size()), mlt_pool_release);
        mlt_properties properties = MLT_FRAME_PROPERTIES(frame);
        mlt_properties_set_int(properties, "width", width);
        mlt_properties_set_int(properties, "height", height);
        mlt_properties_set_int(properties, "format", mlt_image_yuv420p);
        mlt_properties_set_int(properties, "full_range", fullRange ? 1 : 0);
        return frame;
    }
};

TEST_F(YuvRepackFrame, RepacksOnlyWhereTheCodesCanStayAsTheyAre)
{
    const struct {
        const char* name;
        int width;
        bool fullRange;
        const char* consumerRange; // null: the encoder's studio range
        bool repacked;
    } cases[] = {
        {"studio range to a studio-range encoder", 4, false, nullptr, true},
        {"full range to a full-range encoder", 4, true, "full", true},
        {"full range to a studio-range encoder", 4, true, nullptr, false},
        {"studio range to a full-range encoder", 4, false, "pc", false},
        {"an odd width", 3, false, nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mlt_frame frame = Frame(c.width, 2, c.fullRange);
        if (c.consumerRange)
            mlt_properties_set(MLT_FRAME_PROPERTIES(frame), "consumer.color_range", c.consumerRange);
        auto* image = static_cast<uint8_t*>(mlt_properties_get_data(MLT_FRAME_PROPERTIES(frame), "image", nullptr));
        uint8_t* const before = image;
        mlt_image_format format = mlt_image_yuv420p;
        EXPECT_EQ(VXGLVF_RepackYuv420(frame, &image, &format), c.repacked);
        if (c.repacked) {
            EXPECT_EQ(format, mlt_image_yuv422);
            EXPECT_EQ(mlt_properties_get_int(MLT_FRAME_PROPERTIES(frame), "format"), mlt_image_yuv422);
            EXPECT_EQ(mlt_properties_get_data(MLT_FRAME_PROPERTIES(frame), "image", nullptr), image);
            const std::vector<uint8_t> expected = {1, 100, 2, 180, 3, 101, 4, 181, 5, 100, 6, 180, 7, 101, 8, 181};
            EXPECT_EQ(std::vector<uint8_t>(image, image + expected.size()), expected);
        } else {
            EXPECT_EQ(format, mlt_image_yuv420p);
            EXPECT_EQ(image, before);
        }
        mlt_frame_close(frame);
    }
}

// The conversion service takes the repacking for the encoder's format: a
// frame without the framework's converter (which the service would need for
// any other conversion) still gets its 4:2:2 picture.
TEST_F(YuvRepackFrame, TheServicesConversionToTheEncodersFormatRepacks)
{
    mlt_frame frame = Frame(4, 2, false);
    uint8_t* image = static_cast<uint8_t*>(mlt_properties_get_data(MLT_FRAME_PROPERTIES(frame), "image", nullptr));
    mlt_image_format format = mlt_image_yuv420p;
    EXPECT_EQ(VXGLVF_CPUConvert(frame, &image, &format, mlt_image_yuv422), 0);
    EXPECT_EQ(format, mlt_image_yuv422);
    format = mlt_image_yuv420p;
    EXPECT_NE(VXGLVF_CPUConvert(frame, &image, &format, mlt_image_rgba), 0) << "no converter for the rest";
    mlt_frame_close(frame);
}

} // namespace yuvrepack
} // namespace vxtest
