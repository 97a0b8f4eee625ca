// The text and graphic producers: the object a unit lends them, its
// placement and the pixels they hand to the GL filters beside blank frames.
#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "DRenderTestSupport.h"
#include "VXDRGPProducer.h"
#include "VXGCUnitMgr.h"
#include "VXGPImg.h"
#include "VXGPPaint.h"
#include "VXGPText.h"
#include "VXLogFont.h"
#include "VXLogImg.h"
#include "VXMotionData.h"

namespace {

// Checks where a grid cell puts a box, and then the producers themselves, made through the MLT
// factory. A test lends a producer an object with SetData kind 3, pulls frames, and compares the
// properties of producer and frame with what the object reports. The test keeps ownership of the
// object, and each test that lends one sends kind 4 before it closes the producer. A lent text is
// changed under the producer's service lock, and the change shows in the next frame pulled.
TEST(DRTextPlacementTest, GridCells)
{
    struct Case {
        int type;
        double x, y;
    } cases[] = {
        {1, 0.0, 0.0}, {2, 0.375, 0.0}, {3, 0.75, 0.0}, {5, 0.375, 0.4375},
        {7, 0.0, 0.875}, {9, 0.75, 0.875}, {10, 0.0, 0.0}, {-1, 0.0, 0.0},
    };
    // A 320 x 90 box in 1280 x 720.
    const float c = 320.0f / 1280.0f;
    // The box takes 0.25 of the width and 0.125 of the height. The middle column therefore starts
    // at (1 - 0.25) / 2 = 0.375 and the right one at 0.75, the middle row at 0.4375 and the bottom
    // one at 0.875. These shares are exact in a float, which is why the results can be compared as
    // equal doubles. Types outside 1 to 9 give 0, 0.
    const float d = 90.0f / 720.0f;
    for (const Case& k : cases) {
        // Starts at -1 so that an expected 0 proves the function wrote its result.
        double x = -1.0;
        double y = -1.0;
        VXDR_GridPosition(k.type, c, d, x, y);
        EXPECT_DOUBLE_EQ(x, k.x) << k.type;
        EXPECT_DOUBLE_EQ(y, k.y) << k.type;
    }
}

class DRGPProducerTest : public vxtest::MltTest {
protected:
    // The cache of realised fonts and brushes the texts draw with.
    static void SetUpTestSuite()
    {
        vxtest::EnsureGuiApp();
        // Made once for the suite, after the application and before the first text, and deleted
        // only when the last test is done.
        CVXGCUnitMgr::Create();
    }
    static void TearDownTestSuite() { CVXGCUnitMgr::Delete(); }

    void SetUp() override
    {
        vxtest::MltTest::SetUp();
        vxtest::EnsureGuiApp();
        drtest::RegisterFilterStandIns();
        m_profile = vxtest::SmallProfile();
        // Producers are made from this profile. A test that wants another output size changes it
        // before calling Make.
        m_profile->width = 1280;
        m_profile->height = 720;
    }

    mlt_producer Make(const char* id) { return mlt_factory_producer(m_profile.get(), id, nullptr); }

    static std::unique_ptr<CVXGPText> Text(const char16_t* string)
    {
        auto text = std::make_unique<CVXGPText>(nullptr);
        CVXLogFont font(u"NanumGothic", 0, 100);
        // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and cannot
        // be used in a function that returns one.
        EXPECT_EQ(text->Create(&font), 1);
        text->SetPageRes(ST_SIZE{1920, 1080});
        text->SetMaxPageSize(4096);
        EXPECT_GT(text->InputString(string, -1), 0);
        return text;
    }

    // SetData as the engine calls it: under the producer's service lock.
    static int SetData(mlt_producer producer, int kind, void* data)
    {
        CVXDRProducer* object = CVXDRProducer::FromProducer(producer);
        // Answers -1 for a producer with no object of this kind behind it, a value apart from the
        // 0 and 1 that the tests expect.
        if (!object)
            return -1;
        mlt_service_lock(MLT_PRODUCER_SERVICE(producer));
        const int answer = object->SetData(kind, data);
        mlt_service_unlock(MLT_PRODUCER_SERVICE(producer));
        return answer;
    }

    static double Double(mlt_producer producer, const char* name)
    {
        return mlt_properties_get_double(MLT_PRODUCER_PROPERTIES(producer), name);
    }

    vxtest::ProfilePtr m_profile;
};

TEST_F(DRGPProducerTest, TextProducerOpensWithItsFilterAndLength)
{
    mlt_producer producer = Make("VXDRENDER.GPTEXT");
    ASSERT_NE(producer, nullptr);
    mlt_properties properties = MLT_PRODUCER_PROPERTIES(producer);
    EXPECT_EQ(mlt_properties_get_int(properties, "length"), 100);
    // Positions count from 0, so a length of 100 ends at 99.
    EXPECT_EQ(mlt_properties_get_int(properties, "out"), 99);
    EXPECT_EQ(mlt_properties_get_int(properties, "unlmt_len"), 1);
    // The text filter's largest texture side: the stand-in's, or the effects
    // module's (0 until its GL side is initialised).
    auto text = static_cast<mlt_filter>(mlt_properties_get_data(properties, "VXGLVF.Text", nullptr));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(mlt_properties_get_int(properties, "max_tex_size"),
              mlt_properties_get_int(MLT_FILTER_PROPERTIES(text), "max_tex_size"));
    EXPECT_NE(mlt_properties_get_data(properties, "motion.data", nullptr), nullptr);
    EXPECT_EQ(SetData(producer, 2, nullptr), 0);
    // Detaching when nothing has been lent still answers 1.
    EXPECT_EQ(SetData(producer, 4, nullptr), 1);
    mlt_producer_close(producer);
}

// The title's page is 1920 x 1080 fitted into the output.
TEST_F(DRGPProducerTest, TextPageFollowsTheOutput)
{
    struct Case {
        int width, height, pageWidth, pageHeight;
    } cases[] = {{1280, 720, 1280, 720}, {1080, 1920, 1080, 608}};
    for (const Case& c : cases) {
        m_profile->width = c.width;
        m_profile->height = c.height;
        mlt_producer producer = Make("VXDRENDER.GPTEXT");
        auto text = Text(u"Page");
        ASSERT_EQ(SetData(producer, 3, text.get()), 1);
        // The page is already fitted when SetData returns, before a frame is pulled. For the 1080
        // wide output the scale is 1080 / 1920 = 0.5625, and 1080 x 0.5625 = 607.5 is rounded up
        // to 608.
        EXPECT_EQ(text->GetPageRes()->width, c.pageWidth);
        EXPECT_EQ(text->GetPageRes()->height, c.pageHeight);
        drtest::Pulled pulled = drtest::Pull(producer, 0, c.width, c.height);
        EXPECT_EQ(pulled.error, 0);
        EXPECT_EQ(text->GetPageRes()->width, c.pageWidth);
        SetData(producer, 4, nullptr);
        mlt_producer_close(producer);
    }
}

// A grid cell places the box; the box's share of the frame is published.
TEST_F(DRGPProducerTest, TextInAGridCellSitsInIt)
{
    mlt_producer producer = Make("VXDRENDER.GPTEXT");
    auto text = Text(u"Corner");
    text->SetPosType(EVX_POS_BOTTOM_RIGHT);
    SetData(producer, 3, text.get());
    drtest::Pulled pulled = drtest::Pull(producer, 0, 1280, 720);
    ASSERT_EQ(pulled.error, 0);
    // Read after the pull and divided by the output size, because the text's page was fitted to
    // 1280 x 720 when it was lent.
    const CVXSize box = text->GetTextBox();
    ASSERT_GT(box.width, 0);
    const float c = float(box.width) / 1280.0f;
    const float d = float(box.height) / 720.0f;
    EXPECT_NEAR(Double(producer, "FBoxCX"), c, 1e-6);
    EXPECT_NEAR(Double(producer, "FBoxCY"), d, 1e-6);
    // In the bottom right cell the box ends at the frame's edges, so it starts at 1 minus its
    // share, and the right edge, pos_2_x, comes out as 1.
    EXPECT_NEAR(Double(producer, "pos_x"), 1.0 - c, 1e-6);
    EXPECT_NEAR(Double(producer, "pos_y"), 1.0 - d, 1e-6);
    EXPECT_NEAR(Double(producer, "pos_2_x"), 1.0, 1e-6);
    SetData(producer, 4, nullptr);
    mlt_producer_close(producer);
}

// A free centred title grows about its centre until the user moves it.
TEST_F(DRGPProducerTest, FreeCentredTitleGrowsAboutItsCentre)
{
    mlt_producer producer = Make("VXDRENDER.GPTEXT");
    auto text = Text(u"Title");
    text->SeHorTextAlign(EVX_HOR_ALIGN_CENTER);
    SetData(producer, 3, text.get());
    mlt_properties_set_double(MLT_PRODUCER_PROPERTIES(producer), "pos_x", 0.3);
    mlt_properties_set_double(MLT_PRODUCER_PROPERTIES(producer), "pos_y", 0.4);
    drtest::Pull(producer, 0, 1280, 720);
    // The first layout works the centre out from the position just set. The later pulls are
    // measured against it.
    const double cx = Double(producer, "CenterXPos");
    const double cy = Double(producer, "CenterYPos");
    const double x = Double(producer, "pos_x");
    EXPECT_DOUBLE_EQ(x, 0.3);

    mlt_service_lock(MLT_PRODUCER_SERVICE(producer));
    EXPECT_EQ(text->SetString(u"A much longer title", 19), 1);
    mlt_service_unlock(MLT_PRODUCER_SERVICE(producer));
    drtest::Pull(producer, 1, 1280, 720);
    EXPECT_NEAR(Double(producer, "CenterXPos"), cx, 1e-6);
    EXPECT_NEAR(Double(producer, "CenterYPos"), cy, 1e-3);
    // The centre stays and the box gets wider, so its left edge has to move to the left of 0.3.
    EXPECT_LT(Double(producer, "pos_x"), x) << text->GetTextBox().width << " align " << int(text->GeHorTextAlign()) << " fbox " << Double(producer, "FBoxCX");

    // Moved by hand: the next layout keeps the move and clears the mark.
    mlt_properties_set_double(MLT_PRODUCER_PROPERTIES(producer), "pos_x", 0.05);
    // The mark tells the next layout that the position was chosen by hand and must not be worked
    // out from the kept centre.
    mlt_properties_set_int(MLT_PRODUCER_PROPERTIES(producer), "pos_changed", 1);
    drtest::Pull(producer, 2, 1280, 720);
    EXPECT_DOUBLE_EQ(Double(producer, "pos_x"), 0.05);
    EXPECT_EQ(mlt_properties_get_int(MLT_PRODUCER_PROPERTIES(producer), "pos_changed"), 0);
    SetData(producer, 4, nullptr);
    mlt_producer_close(producer);
}

// "DREND.TextImg" holds what the base library draws; an unchanged title is
// not drawn again, and a frame keeps its pixels through a redraw. Each
// drawing carries a serial of its own ("DREND.TextImg.serial"), and the
// blank frame one serial throughout (readers keep their uploads by them).
TEST_F(DRGPProducerTest, TextPixelsAreTheBaseLibrarysDrawing)
{
    mlt_producer producer = Make("VXDRENDER.GPTEXT");
    auto text = Text(u"Qor 나눔");
    SetData(producer, 3, text.get());
    drtest::Pulled pulled = drtest::Pull(producer, 0, 1280, 720);
    ASSERT_EQ(pulled.error, 0);
    // The producer's own image stays blank; the drawing travels beside it as a property of the
    // frame.
    EXPECT_TRUE(drtest::AllZero(pulled.image, 1280 * 720 * 4));
    mlt_properties frame = MLT_FRAME_PROPERTIES(pulled.frame.get());
    int bytes = 0;
    auto* pixels = static_cast<uint8_t*>(mlt_properties_get_data(frame, "DREND.TextImg", &bytes));
    ASSERT_NE(pixels, nullptr);
    const CVXSize bounds = text->GetBoundSize();
    EXPECT_EQ(mlt_properties_get_double(frame, "DREND.TextImg.cx"), bounds.width);
    EXPECT_EQ(mlt_properties_get_double(frame, "DREND.TextImg.cy"), bounds.height);
    ASSERT_EQ(bytes, bounds.width * bounds.height * 4);
    auto* motion = static_cast<CVXMotionData*>(
        mlt_properties_get_data(MLT_PRODUCER_PROPERTIES(producer), "motion.data", nullptr));
    EXPECT_FLOAT_EQ(float(mlt_properties_get_double(frame, "pos_x")), motion->GetPositionX());

    auto reference = Text(u"Qor 나눔");
    // Lending the text changed its page from 1920 x 1080 to the fitted one. The reference needs
    // the same page, or its bounds and pixels would not match.
    reference->SetPageRes(ST_SIZE{text->GetPageRes()->width, text->GetPageRes()->height});
    CVXGPPaint paint;
    paint.SetSize(reference->GetBoundSize());
    paint.Draw(ST_POINT{0, 0}, reference.get());
    int referenceBytes = 0;
    const uint8_t* expected = paint.GetBitDataPtr(referenceBytes);
    ASSERT_EQ(referenceBytes, bytes);
    EXPECT_EQ(std::memcmp(expected, pixels, size_t(bytes)), 0);
    // VXDR_SHOT_DIR keeps the drawing to look at.
    if (const char* folder = getenv("VXDR_SHOT_DIR"))
        QImage(pixels, bounds.width, bounds.height, bounds.width * 4, QImage::Format_ARGB32_Premultiplied)
            .save(QString::fromUtf8(folder) + "/drender_title.png");

    CVXDRProducer* object = CVXDRProducer::FromProducer(producer);
    drtest::Pulled again = drtest::Pull(producer, 1, 1280, 720);
    int againBytes = 0;
    // The same address as in the first frame: the drawing is shared between frames, not copied,
    // and the draw count stays at 1.
    EXPECT_EQ(mlt_properties_get_data(MLT_FRAME_PROPERTIES(again.frame.get()), "DREND.TextImg", &againBytes), pixels);
    EXPECT_EQ(object->GetDrawCount(), 1);
    const auto serial = [](const drtest::Pulled& p, const char* name) {
        return mlt_properties_get_int64(MLT_FRAME_PROPERTIES(p.frame.get()), name);
    };
    EXPECT_NE(serial(pulled, "DREND.TextImg.serial"), 0);
    EXPECT_EQ(serial(again, "DREND.TextImg.serial"), serial(pulled, "DREND.TextImg.serial"));
    EXPECT_NE(serial(pulled, "vx.picture_serial"), 0);
    EXPECT_EQ(serial(again, "vx.picture_serial"), serial(pulled, "vx.picture_serial"));

    // A change redraws into new pixels: the queued frame keeps its own.
    std::vector<uint8_t> before(pixels, pixels + bytes);
    mlt_service_lock(MLT_PRODUCER_SERVICE(producer));
    EXPECT_EQ(text->SetString(u"Changed", 7), 1);
    mlt_service_unlock(MLT_PRODUCER_SERVICE(producer));
    drtest::Pulled changed = drtest::Pull(producer, 2, 1280, 720);
    EXPECT_EQ(object->GetDrawCount(), 2);
    // The two earlier frames still hold the first drawing, so its memory cannot have been reused
    // and a different address does mean new pixels.
    EXPECT_NE(mlt_properties_get_data(MLT_FRAME_PROPERTIES(changed.frame.get()), "DREND.TextImg", nullptr), pixels);
    EXPECT_EQ(std::memcmp(before.data(), pixels, before.size()), 0);
    EXPECT_NE(serial(changed, "DREND.TextImg.serial"), serial(pulled, "DREND.TextImg.serial"));
    EXPECT_NE(serial(changed, "DREND.TextImg.serial"), 0);
    EXPECT_EQ(serial(changed, "vx.picture_serial"), serial(pulled, "vx.picture_serial"));
    // The frames keep the drawing alive, so the pixels pointer must not be read after this.
    pulled.frame.reset();
    again.frame.reset();
    changed.frame.reset();
    SetData(producer, 4, nullptr);
    mlt_producer_close(producer);
}

// Without an object, frames are blank and carry no drawing.
TEST_F(DRGPProducerTest, DetachedObjectIsNotDrawn)
{
    for (const char* id : {"VXDRENDER.GPTEXT", "VXDRENDER.GPIMAGE"}) {
        mlt_producer producer = Make(id);
        ASSERT_NE(producer, nullptr) << id;
        drtest::Pulled pulled = drtest::Pull(producer, 0, 320, 180);
        ASSERT_EQ(pulled.error, 0);
        mlt_properties frame = MLT_FRAME_PROPERTIES(pulled.frame.get());
        // Both names are looked up for both producers, so neither may hand out a drawing under the
        // other's name.
        EXPECT_EQ(mlt_properties_get_data(frame, "DREND.TextImg", nullptr), nullptr);
        EXPECT_EQ(mlt_properties_get_data(frame, "TEXImg.Data", nullptr), nullptr);
        EXPECT_EQ(mlt_properties_get_int(frame, "progressive"), 1);
        mlt_producer_close(producer);
    }
}

// The graphic producer fits its picture into the frame and hands it as
// "TEXImg.Data"; while the object's page differs from the frame it redraws.
TEST_F(DRGPProducerTest, GraphicProducerHandsItsPicture)
{
    const std::string path = drtest::Pictures::Solid("graphic.png", 200, 100, QColor(200, 20, 40), "png");
    mlt_producer producer = Make("VXDRENDER.GPIMAGE");
    ASSERT_NE(producer, nullptr);
    mlt_properties properties = MLT_PRODUCER_PROPERTIES(producer);
    EXPECT_EQ(mlt_properties_get_int(properties, "clip_option"), 1);
    EXPECT_EQ(mlt_properties_get_int(properties, "length"), 0);
    const std::u16string wide = QString::fromStdString(path).toStdU16String();
    CVXLogImg picture(wide.c_str(), 0);
    auto img = std::make_unique<CVXGPImg>(nullptr);
    img->Create(&picture);
    SetData(producer, 3, img.get());
    drtest::Pulled first = drtest::Pull(producer, 0, 320, 180);
    ASSERT_EQ(first.error, 0);
    mlt_properties frame = MLT_FRAME_PROPERTIES(first.frame.get());
    // A 200 x 100 picture fits into 320 x 180 by the smaller of 320 / 200 = 1.6 and 180 / 100 =
    // 1.8, which gives 320 x 160.
    EXPECT_EQ(mlt_properties_get_int(frame, "TEXImg.cx"), 320);
    EXPECT_EQ(mlt_properties_get_int(frame, "TEXImg.cy"), 160);
    int bytes = 0;
    auto* pixels = static_cast<uint8_t*>(mlt_properties_get_data(frame, "TEXImg.Data", &bytes));
    ASSERT_EQ(bytes, 320 * 160 * 4);
    // Row 80, column 160, at four bytes a pixel. The bytes lie in the order blue, green, red,
    // alpha, so index 2 is the red of 200 and index 0 the blue of 40. The tolerance of 2 leaves
    // room for scaling.
    const uint8_t* centre = pixels + (80 * 320 + 160) * 4;
    EXPECT_NEAR(centre[2], 200, 2);
    EXPECT_NEAR(centre[0], 40, 2);
    CVXDRProducer* object = CVXDRProducer::FromProducer(producer);
    drtest::Pull(producer, 1, 320, 180);
    // Two pulls give two drawings here, unlike the unchanged title, whose count stays at 1.
    EXPECT_EQ(object->GetDrawCount(), 2);
    first.frame.reset();
    SetData(producer, 4, nullptr);
    mlt_producer_close(producer);
}

} // namespace
