// The normalising resize and resample filters and the motion and text
// filters on real MLT and the GL chain: a 4:3 picture padded into a 16:9
// frame, a colour clip's phase kept while its colour and size stay, a
// picture scaled by "factor", the motion record's values in the motion and
// text effects, and the text filter's texture limit.
#include "ServiceTestSupport.h"

#include "VXInterfaceHostFacts.h"
#include "VXGLVFBitmapEffect.h"
#include "VXGLVFFlatInput.h"
#include "VXGLVFMotionEffect.h"
#include "VXGLVFPhase.h"
#include "VXGLVFServiceGlue.h"
#include "VXGLVFTextEffect.h"
#include "VXMotionData.h"
#include "VXNullInterface.h"

#include <functional>

namespace vxtest {
namespace {

class CoreFilterTest : public ServiceTest {
protected:
    // The picture of the producer at 0 as width × height, the frame's own
    // picture size set to pictureWidth × pictureHeight as a decoder sets it.
    std::vector<uint8_t> Frame(mlt_producer producer, int* width, int* height, int pictureWidth = 0,
                               int pictureHeight = 0, const std::function<void(mlt_properties)>& prepare = {})
    {
        mlt_producer_seek(producer, 0);
        mlt_frame frame = nullptr;
        mlt_service_get_frame(MLT_PRODUCER_SERVICE(producer), &frame, 0);
        std::vector<uint8_t> pixels;
        if (!frame)
            return pixels;
        mlt_properties props = MLT_FRAME_PROPERTIES(frame);
        mlt_properties_set(props, "consumer.color_trc", "bt709");
        if (pictureWidth) {
            mlt_properties_set_int(props, "width", pictureWidth);
            mlt_properties_set_int(props, "height", pictureHeight);
        }
        if (prepare)
            prepare(props);
        mlt_image_format format = mlt_image_rgba;
        uint8_t* image = nullptr;
        if (mlt_frame_get_image(frame, &image, &format, width, height, 0) == 0 && image && format == mlt_image_rgba)
            pixels.assign(image, image + *width * *height * 4);
        mlt_frame_close(frame);
        return pixels;
    }
    // The motion or text effect the filter left on its chain.
    static CVXGLVFBitmapEffect* Bitmap(mlt_filter filter)
    {
        CVXGLVFEFData* data = ChainData(filter);
        if (!data)
            return nullptr;
        for (const auto& [key, e] : data->GetEffects())
            if (key.first == MLT_FILTER_PROPERTIES(filter))
                return dynamic_cast<CVXGLVFBitmapEffect*>(e);
        return nullptr;
    }
};

// A 4:3 picture (72 × 54) asked as 96 × 54: it keeps its aspect, 12 columns
// of transparent border on each side.
TEST_F(CoreFilterTest, ResizePadsA43PictureInto169)
{
    mlt_producer producer = nullptr;
    mlt_filter resize = Clip("VXGLVF.Resize", &producer);
    ASSERT_NE(resize, nullptr);
    int width = kWidth, height = kHeight;
    const auto pixels = Frame(producer, &width, &height, 72, 54);
    ASSERT_EQ(width, kWidth);
    ASSERT_EQ(height, kHeight);
    ASSERT_EQ(pixels.size(), static_cast<size_t>(kWidth * kHeight * 4));
    const auto at = [&](int x, int y) { return &pixels[(static_cast<size_t>(y) * kWidth + x) * 4]; };
    EXPECT_LT(at(2, 27)[3], 8);        // border
    EXPECT_LT(at(kWidth - 3, 27)[3], 8);
    EXPECT_GT(at(48, 27)[3], 247);     // picture
    EXPECT_NEAR(at(48, 27)[0], 255, 3);
    EXPECT_NEAR(at(48, 27)[1], 128, 3);
    EXPECT_GT(at(16, 27)[3], 247);
}

// Two frames of one clip through one resize, as a preview's frame beside a
// frame taken from the clip: the first has had its pass (a picture of the
// frame's own aspect, nothing padded) when the second, a 4:3 picture padded
// into the frame, renders whole. The first then renders with its own
// placement, not the one the second left in the filter's store.
TEST_F(CoreFilterTest, ResizeRendersEachFrameWithItsOwnPlacement)
{
    mlt_producer producer = nullptr;
    ASSERT_NE(Clip("VXGLVF.Resize", &producer), nullptr);
    mlt_producer_seek(producer, 0);
    mlt_frame first = nullptr;
    mlt_service_get_frame(MLT_PRODUCER_SERVICE(producer), &first, 0);
    ASSERT_NE(first, nullptr);
    std::unique_ptr<mlt_frame_s, void (*)(mlt_frame)> closer(first, mlt_frame_close);
    mlt_properties_set(MLT_FRAME_PROPERTIES(first), "consumer.color_trc", "bt709");
    int width = kWidth, height = kHeight;
    uint8_t* image = nullptr;
    mlt_image_format format = VXGLVF_FORMAT_CHAIN;
    ASSERT_EQ(mlt_frame_get_image(first, &image, &format, &width, &height, 0), 0);
    ASSERT_EQ(format, VXGLVF_FORMAT_CHAIN);

    int paddedWidth = kWidth, paddedHeight = kHeight;
    const auto padded = Frame(producer, &paddedWidth, &paddedHeight, 72, 54);
    ASSERT_EQ(padded.size(), static_cast<size_t>(kWidth * kHeight * 4));
    EXPECT_LT(padded[(27 * kWidth + 2) * 4 + 3], 8); // its border

    ASSERT_NE(first->convert_image, nullptr);
    ASSERT_EQ(first->convert_image(first, &image, &format, mlt_image_rgba), 0);
    ASSERT_EQ(format, mlt_image_rgba);
    ASSERT_NE(image, nullptr);
    for (int x : {2, 48, kWidth - 3}) {
        SCOPED_TRACE(x);
        const uint8_t* pixel = image + (27 * kWidth + x) * 4;
        EXPECT_GT(pixel[3], 247);
        EXPECT_NEAR(pixel[0], 255, 3);
        EXPECT_NEAR(pixel[1], 128, 3);
    }
}

// A chain is kept for one output curve: the same filter asked for a frame
// in sRGB after one in BT.709 (an effect tile after a frame picture) builds
// anew and gives what a fresh chain gives in sRGB.
TEST_F(CoreFilterTest, AChainIsKeptForOneOutputCurve)
{
    const auto curve = [](const char* name) {
        return [name](mlt_properties props) { mlt_properties_set(props, "consumer.color_trc", name); };
    };
    const auto green = [](const std::vector<uint8_t>& pixels) { return int(pixels[(27 * kWidth + 48) * 4 + 1]); };
    mlt_producer producer = nullptr, fresh = nullptr;
    ASSERT_NE(Clip("VXGLVF.Resize", &producer), nullptr);
    ASSERT_NE(Clip("VXGLVF.Resize", &fresh), nullptr);
    int width = kWidth, height = kHeight;
    const auto bt709 = Frame(producer, &width, &height, 72, 54, curve("bt709"));
    const auto srgb = Frame(producer, &width, &height, 72, 54, curve("iec61966-2-1"));
    const auto freshSrgb = Frame(fresh, &width, &height, 72, 54, curve("iec61966-2-1"));
    ASSERT_EQ(bt709.size(), size_t(kWidth * kHeight * 4));
    ASSERT_EQ(srgb.size(), bt709.size());
    ASSERT_EQ(freshSrgb.size(), bt709.size());
    EXPECT_GT(std::abs(green(freshSrgb) - green(bt709)), 4);
    EXPECT_NEAR(green(srgb), green(freshSrgb), 1);
}

// A colour clip resized to its own size, as the timeline's background is:
// MLT's colour producer hands every frame a fresh copy of its picture, and
// the phase of the chain's input keeps what it drew while the colour and
// the size stay. A new colour (an edit, a key frame), a new opacity or a
// new size draws anew; each frame is what a fresh clip of that colour
// gives at that size.
TEST_F(CoreFilterTest, AColourClipIsDrawnAgainOnlyWhenItsColourOrSizeChanges)
{
    struct Step {
        const char* colour;
        int width, height;
        bool kept;
    };
    constexpr Step kSteps[] = {
        {"0x000000ff", kWidth, kHeight, false}, {"0x000000ff", kWidth, kHeight, true},
        {"0x204060ff", kWidth, kHeight, false}, {"0x204060ff", kWidth, kHeight, true},
        {"0x20406080", kWidth, kHeight, false}, {"0x20406080", 64, 36, false},
        {"0x20406080", 64, 36, true},
    };
    // The preview's curve.
    const auto srgb = [](mlt_properties props) { mlt_properties_set(props, "consumer.color_trc", "iec61966-2-1"); };
    mlt_producer producer = nullptr;
    mlt_filter resize = Clip("VXGLVF.Resize", &producer, kSteps[0].colour);
    ASSERT_NE(resize, nullptr);
    for (size_t i = 0; i < std::size(kSteps); ++i) {
        const Step& step = kSteps[i];
        SCOPED_TRACE(i);
        mlt_properties_set(MLT_PRODUCER_PROPERTIES(producer), "resource", step.colour);
        int width = step.width, height = step.height;
        const std::vector<uint8_t> pixels = Frame(producer, &width, &height, 0, 0, srgb);
        ASSERT_EQ(pixels.size(), size_t(step.width * step.height * 4));
        mlt_producer fresh = nullptr;
        ASSERT_NE(Clip("VXGLVF.Resize", &fresh, step.colour), nullptr);
        EXPECT_EQ(pixels, Frame(fresh, &width, &height, 0, 0, srgb));
        ASSERT_NE(ChainData(resize), nullptr);
        const CVXGLVFChain* chain = ChainData(resize)->GetChain();
        ASSERT_NE(chain, nullptr);
        const CVXGLVFPhase* holder = nullptr;
        for (const auto& phase : chain->GetPhases())
            for (const CVXGLVFNode* node : phase->m_nodes)
                if (node->GetTypeId() == CVXGLVFFlatInput::kTypeId)
                    holder = phase.get();
        ASSERT_NE(holder, nullptr);
        EXPECT_EQ(holder->KeptLastPicture(), step.kept);
    }
}

// "factor" 0.5 scales the picture to half the request; 0 or less counts as 1.
TEST_F(CoreFilterTest, ResampleScalesByItsFactor)
{
    mlt_producer producer = nullptr;
    mlt_filter scale = Clip("VXGLVF.Resample", &producer);
    ASSERT_NE(scale, nullptr);
    mlt_properties_set_double(MLT_FILTER_PROPERTIES(scale), "factor", 0.5);
    int width = kWidth, height = kHeight;
    auto pixels = Frame(producer, &width, &height);
    EXPECT_EQ(width, kWidth / 2);
    EXPECT_EQ(height, kHeight / 2);
    ASSERT_EQ(pixels.size(), static_cast<size_t>(width * height * 4));
    EXPECT_NEAR(Mean(pixels)[1], 128, 3);

    mlt_properties_set_double(MLT_FILTER_PROPERTIES(scale), "factor", -2.0);
    width = kWidth, height = kHeight;
    pixels = Frame(producer, &width, &height);
    EXPECT_EQ(width, kWidth);
    EXPECT_EQ(height, kHeight);
}

// What the resample asks of its source for a video's picture size, in and
// outside an export. A filter attached ahead of it records the request and
// fails the picture, so no large picture is ever made.
class ResampleRequestTest : public CoreFilterTest {
protected:
    struct Engine : CVXNullInterface {
        void GetOutputSize(int* size, int* isExport) override
        {
            size[0] = output[0], size[1] = output[1];
            *isExport = exporting;
        }
        int output[2] = {0, 0};
        int exporting = 0;
    };
    void TearDown() override
    {
        VXHost_SetFacts(nullptr);
        CoreFilterTest::TearDown();
    }
    static int Record(mlt_frame frame, uint8_t**, mlt_image_format*, int* width, int* height, int)
    {
        mlt_properties props = MLT_FRAME_PROPERTIES(frame);
        mlt_properties_set_int(props, "_test.asked_width", *width);
        mlt_properties_set_int(props, "_test.asked_height", *height);
        return 1;
    }
    static mlt_frame Recorder(mlt_filter, mlt_frame frame)
    {
        mlt_frame_push_get_image(frame, Record);
        return frame;
    }
    Engine m_engine;
    CVXInterfaceHostFacts m_facts{&m_engine};
};

TEST_F(ResampleRequestTest, LargeVideosAreHalvedOutsideExportsAndOnlyAbove4KDuringThem)
{
    struct Case {
        const char* name;
        int exporting;
        std::array<int, 2> source, output;
        int alpha;
        std::array<int, 2> asked;
    };
    for (const Case& c : {
             Case{"previewing 2560 x 1440", 0, {2560, 1440}, {1920, 1080}, 0, {640, 360}},
             Case{"previewing a tall 1080 x 1920", 0, {1080, 1920}, {1920, 1080}, 0, {540, 960}},
             Case{"previewing a picture with alpha", 0, {2560, 1440}, {1920, 1080}, 1, {2560, 1440}},
             Case{"exporting 1920 x 1080 stays whole", 1, {1920, 1080}, {1920, 1080}, 0, {1920, 1080}},
             Case{"exporting 2560 x 1440 to 1920 x 1080", 1, {2560, 1440}, {1920, 1080}, 0, {2560, 1440}},
             Case{"exporting 7680 x 4320 to 1920 x 1080", 1, {7680, 4320}, {1920, 1080}, 0, {3840, 2160}},
             Case{"exporting 7680 x 4320 to 3840 x 2160", 1, {7680, 4320}, {3840, 2160}, 0, {3840, 2160}},
         }) {
        SCOPED_TRACE(c.name);
        m_engine.exporting = c.exporting;
        m_engine.output[0] = c.output[0], m_engine.output[1] = c.output[1];
        VXHost_SetFacts(&m_facts);
        mlt_producer producer = nullptr;
        Clip(nullptr, &producer);
        ASSERT_NE(producer, nullptr);
        mlt_properties_set_int(MLT_PRODUCER_PROPERTIES(producer), "sv_obj", 2);
        mlt_properties_set_int(MLT_PRODUCER_PROPERTIES(producer), "avfmt_has_alpha", c.alpha);
        mlt_filter recorder = mlt_filter_new();
        ASSERT_NE(recorder, nullptr);
        recorder->process = Recorder;
        mlt_producer_attach(producer, recorder);
        mlt_filter_close(recorder);
        ASSERT_NE(Attach(producer, "VXGLVF.Resample"), nullptr);

        mlt_producer_seek(producer, 0);
        mlt_frame frame = nullptr;
        mlt_service_get_frame(MLT_PRODUCER_SERVICE(producer), &frame, 0);
        ASSERT_NE(frame, nullptr);
        mlt_properties props = MLT_FRAME_PROPERTIES(frame);
        mlt_properties_set_int(props, "meta.media.width", c.source[0]);
        mlt_properties_set_int(props, "meta.media.height", c.source[1]);
        mlt_image_format format = mlt_image_rgba;
        uint8_t* image = nullptr;
        int width = c.output[0], height = c.output[1];
        mlt_frame_get_image(frame, &image, &format, &width, &height, 0);
        EXPECT_EQ(mlt_properties_get_int(props, "_test.asked_width"), c.asked[0]);
        EXPECT_EQ(mlt_properties_get_int(props, "_test.asked_height"), c.asked[1]);
        mlt_frame_close(frame);
    }
}

// The motion record's ease types pass lowered by one from 2 on, and the end
// position adds half the scaled picture measured in frame widths.
TEST_F(CoreFilterTest, MotionTakesTheRecordsValues)
{
    mlt_producer producer = nullptr;
    mlt_filter motion = Clip("VXGLVF.Motion", &producer);
    ASSERT_NE(motion, nullptr);
    CVXMotionData record;
    record.SetEnterEffect(3, 1.0f, 2);
    record.SetOutEffect(4, 0.5f, 5);
    record.SetPosition({0.1f, 0.2f});
    record.SetScale({2.0f, 1.0f});
    mlt_properties_set_data(MLT_PRODUCER_PROPERTIES(producer), "motion.data", &record, 0, nullptr, nullptr);
    int width = kWidth, height = kHeight;
    Frame(producer, &width, &height);
    CVXGLVFBitmapEffect* effect = Bitmap(motion);
    ASSERT_NE(effect, nullptr);
    const auto& f = effect->GetFields();
    EXPECT_EQ(f.enterMovement, 3);
    EXPECT_EQ(f.enterEase, 1);
    EXPECT_EQ(f.outEase, 4);
    EXPECT_EQ(f.maxRotateAngle, 360);
    // No picture on the frame: null, size 0, the end position the record's own.
    EXPECT_EQ(f.bitmap, nullptr);
    EXPECT_FLOAT_EQ(f.endPosX, 0.1f);
    EXPECT_EQ(effect->GetFlags(), 0x301u);

    // A 400 × 200 picture at scale (2, 1): the end position moves by half
    // the scaled picture in frame units.
    std::vector<uint8_t> picture(400 * 200 * 4, 255);
    Frame(producer, &width, &height, 0, 0, [&](mlt_properties props) {
        mlt_properties_set_data(props, "TEXImg.Data", picture.data(), 0, nullptr, nullptr);
        mlt_properties_set_int(props, "TEXImg.cx", 400);
        mlt_properties_set_int(props, "TEXImg.cy", 200);
    });
    effect = Bitmap(motion);
    ASSERT_NE(effect, nullptr);
    EXPECT_FLOAT_EQ(effect->GetFields().endPosX, 0.1f + 800.0f / kWidth * 0.5f);
    EXPECT_FLOAT_EQ(effect->GetFields().endPosY, 0.2f + 200.0f / kHeight * 0.5f);
    mlt_properties_set_data(MLT_PRODUCER_PROPERTIES(producer), "motion.data", nullptr, 0, nullptr, nullptr);
}

// Both services, with and without "Edit.Mode": editing stops both movements
// but keeps the fades, durations and angle; a text sits at the frame's own
// "pos_x" and "pos_y" with no scale or opacity; both effects carry
// the base flag, 0x100 and 0x200 and nothing else.
TEST_F(CoreFilterTest, MotionAndTextTakeTheirValuesWithAndWithoutEditMode)
{
    struct Case {
        const char* id;
        int editMode;
    };
    for (const Case& c : {Case{"VXGLVF.Motion", 0}, Case{"VXGLVF.Motion", 1}, Case{"VXGLVF.Text", 0},
                          Case{"VXGLVF.Text", 1}}) {
        SCOPED_TRACE(std::string(c.id) + " edit mode " + std::to_string(c.editMode));
        const bool text = std::strcmp(c.id, "VXGLVF.Text") == 0;
        mlt_producer producer = nullptr;
        mlt_filter filter = Clip(c.id, &producer);
        ASSERT_NE(filter, nullptr);
        CVXTextMotionData textRecord;
        CVXMotionData pictureRecord;
        CVXMotionData& record = text ? textRecord : pictureRecord;
        record.SetEnterEffect(3, 1.5f, 1);
        record.SetOutEffect(4, 0.5f, 0);
        record.SetFade(1, 1);
        record.SetRoateAngle(45);
        record.SetOpacity(70);
        record.SetPosition({0.1f, 0.2f});
        record.SetScale({2.0f, 1.0f});
        mlt_properties producerProps = MLT_PRODUCER_PROPERTIES(producer);
        mlt_properties_set_data(producerProps, "motion.data", &record, 0, nullptr, nullptr);
        mlt_properties_set_int(producerProps, "Edit.Mode", c.editMode);

        std::vector<uint8_t> picture(400 * 200 * 4, 255);
        int width = kWidth, height = kHeight;
        Frame(producer, &width, &height, 0, 0, [&](mlt_properties props) {
            mlt_properties_set_data(props, text ? "DREND.TextImg" : "TEXImg.Data", picture.data(), 0, nullptr,
                                    nullptr);
            mlt_properties_set_int(props, text ? "DREND.TextImg.cx" : "TEXImg.cx", 400);
            mlt_properties_set_int(props, text ? "DREND.TextImg.cy" : "TEXImg.cy", 200);
            mlt_properties_set_double(props, "pos_x", 0.3);
            mlt_properties_set_double(props, "pos_y", 0.4);
        });
        CVXGLVFBitmapEffect* effect = Bitmap(filter);
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->GetTypeId(), text ? CVXGLVFTextEffect::kTypeId : CVXGLVFMotionEffect::kTypeId);
        const auto& f = effect->GetFields();
        EXPECT_EQ(f.enterMovement, c.editMode ? 0 : 3);
        EXPECT_EQ(f.outMovement, c.editMode ? 0 : 4);
        EXPECT_EQ(f.editMode, c.editMode);
        EXPECT_EQ(f.enterEase, 1);
        EXPECT_EQ(f.outEase, 0);
        EXPECT_EQ(f.enterFade, 1);
        EXPECT_EQ(f.outFade, 1);
        EXPECT_FLOAT_EQ(f.enterDuration, 1.5f);
        EXPECT_FLOAT_EQ(f.outDuration, 0.5f);
        EXPECT_EQ(f.angle, 45);
        EXPECT_EQ(f.bitmap, picture.data());
        EXPECT_FLOAT_EQ(f.bitmapSize[0], 400.0f);
        EXPECT_FLOAT_EQ(f.bitmapSize[1], 200.0f);
        if (text) {
            EXPECT_FLOAT_EQ(f.endPosX, 0.3f + 400.0f / kWidth * 0.5f);
            EXPECT_FLOAT_EQ(f.endPosY, 0.4f + 200.0f / kHeight * 0.5f);
            EXPECT_EQ(f.opacity, 0);
            EXPECT_FLOAT_EQ(f.outVector[0], 0.0f);
        } else {
            EXPECT_FLOAT_EQ(f.endPosX, 0.1f + 800.0f / kWidth * 0.5f);
            EXPECT_FLOAT_EQ(f.endPosY, 0.2f + 200.0f / kHeight * 0.5f);
            EXPECT_EQ(f.opacity, 70);
            EXPECT_FLOAT_EQ(f.outVector[0], 800.0f);
            EXPECT_FLOAT_EQ(f.outVector[1], 200.0f);
        }
        const uint32_t flags = effect->GetFlags();
        for (uint32_t bit : {0x1u, 0x100u, 0x200u})
            EXPECT_NE(flags & bit, 0u) << std::hex << bit;
        EXPECT_EQ(flags & ~0x301u, 0u) << std::hex << flags;
        mlt_properties_set_data(producerProps, "motion.data", nullptr, 0, nullptr, nullptr);
        Release();
    }
}

// A text filter made before the GL side is initialised carries "max_tex_size"
// 0; one made after carries the context's largest texture side. A manager of
// its own, released first, so that it starts uninitialised.
class TextBeforeGLTest : public MltTest {};

TEST_F(TextBeforeGLTest, TextFilterCarriesTheTextureLimitOnlyOnceGLStarts)
{
    ASSERT_NE(VXI_CreateResLoader(), nullptr);
    GLChainEnvironment::ReleaseManager();
    CVXGLVFManager* manager = VXGLVF_GetManager(0);
    ASSERT_NE(manager, nullptr);
    ASSERT_FALSE(manager->IsInitialised());
    auto before = static_cast<mlt_filter>(VXGLVF_Text_Init(nullptr, mlt_service_filter_type, "VXGLVF.Text", nullptr));
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(mlt_properties_get_int(MLT_FILTER_PROPERTIES(before), "max_tex_size"), 0);
    mlt_filter_close(before);

    mlt_events_fire(MLT_FILTER_PROPERTIES(manager->GetFilterHandle()), "VXGLVF_INIT", mlt_event_data_none());
    ASSERT_TRUE(manager->IsInitialised());
    ASSERT_GT(manager->GetMaxTexSize(), 0);
    auto after = static_cast<mlt_filter>(VXGLVF_Text_Init(nullptr, mlt_service_filter_type, "VXGLVF.Text", nullptr));
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(mlt_properties_get_int(MLT_FILTER_PROPERTIES(after), "max_tex_size"), manager->GetMaxTexSize());
    mlt_filter_close(after);
}

} // namespace
} // namespace vxtest
