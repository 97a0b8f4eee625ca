/*
 * Checks how a text actor lays out, paints and reports its picture. The layout arithmetic is
 * tested first through static functions, with no actor. The other tests drive an actor through the
 * wrapper that the handler hands out, then look at the pixels or at the pens and brushes of the
 * actor behind it. A font is set before each of these tests, and a picture exists only once Render
 * has run. Colours are counted as exact values, so blended edge pixels belong to no colour.
 */
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "GuiApp.h"
#include "VXExtLogObject.h"
#include "VXIETextActor.h"
#include "VXIFHandler.h"
#include "VXLogBrush.h"
#include "VXMIDefs.h"
#include "VXTextActor.h"

namespace {

// Written as alpha, red, green, blue from the top byte down, and opaque, so that drawn pixels keep
// exactly this value. In the image bytes kRed reads 0, 0, 255, 255.
constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kGreen = 0xFF00FF00;
constexpr uint32_t kBlue = 0xFF0000FF;

TEST(TextActorLayoutTest, CanvasFollowsTheBox)
{
    struct Case {
        ST_SIZE text, box, canvas;
        ST_POINT offset;
    };
    // The offset is half the space left over, cut towards zero: (39 - 100) / 2 gives -30, not -31,
    // and (39 - 20) / 2 gives 9. When the box is no taller than the text, the box width is ignored
    // too: text 20 x 30 gets a 30 x 30 canvas and an x offset of (30 - 20) / 2 = 5. One zero side
    // is enough to count as no box.
    const Case cases[] = {
        {{100, 20}, {39, 39}, {39, 39}, {-30, 9}}, // wider than the box: clipped
        {{20, 30}, {39, 20}, {30, 30}, {5, 0}},    // box not taller: a square of the text height
        {{20, 30}, {39, 30}, {30, 30}, {5, 0}},
        {{20, 30}, {41, 31}, {41, 31}, {10, 0}},
        {{64, 18}, {0, 0}, {64, 18}, {0, 0}}, // no box
        {{64, 18}, {50, 0}, {64, 18}, {0, 0}},
        {{64, 18}, {0, 50}, {64, 18}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text.width << "x" << c.text.height << " in " << c.box.width << "x"
                                        << c.box.height);
        const CVXTextActor::Placement place = CVXTextActor::PlaceText(c.text, c.box);
        EXPECT_EQ(place.canvas.width, c.canvas.width);
        EXPECT_EQ(place.canvas.height, c.canvas.height);
        EXPECT_EQ(place.offset.x, c.offset.x);
        EXPECT_EQ(place.offset.y, c.offset.y);
    }
}

TEST(TextActorLayoutTest, ShadowOffsetByType)
{
    const int d = 3;
    // Types 1 to 9 form a grid of three rows, left to right and top to bottom, with 5 in the
    // middle: type 3 is up and to the right, 3, -3. Types outside the grid give no offset.
    const ST_POINT expected[] = {{0, 0},  {-d, -d}, {0, -d}, {d, -d}, {-d, 0}, {0, 0},
                                 {d, 0},  {-d, d},  {0, d},  {d, d},  {0, 0}};
    for (int type = 0; type <= 10; ++type) {
        const ST_POINT offset = CVXTextActor::ShadowOffset(type, d);
        EXPECT_EQ(offset.x, expected[type].x) << type;
        EXPECT_EQ(offset.y, expected[type].y) << type;
    }
    EXPECT_EQ(CVXTextActor::ShadowOffset(-1, d).x, 0);
}

// The actor through the engine interface, drawing with the platform's fonts.
class TextActorTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { vxtest::EnsureGuiApp(); }

    // If one of the assertions fails, the test body is skipped but TearDown still runs, so
    // releasing a null wrapper has to be harmless.
    void SetUp() override
    {
        m_wrapper = m_handler.CreateTextActor(0);
        ASSERT_NE(m_wrapper, nullptr);
        // Borrowed from the wrapper, which TearDown releases; don't use it after that.
        m_actor = static_cast<CVXIETextActor*>(m_wrapper)->GetActor();
        ASSERT_NE(m_actor, nullptr);
        m_wrapper->SetFont(u"DejaVu Sans", 40, 0);
    }
    void TearDown() override
    {
        m_handler.ReleaseTextActor(&m_wrapper);
        EXPECT_EQ(m_wrapper, nullptr);
    }

    // Render has to come first, since GetImage answers 0 while nothing is drawn. The check isn't
    // fatal because the ASSERT macros can't be used in a function that returns a value.
    SVX_IMGDATA Rendered()
    {
        m_wrapper->Render();
        SVX_IMGDATA image;
        EXPECT_EQ(m_wrapper->GetImage(&image), 1);
        return image;
    }
    // B, G, R, A bytes of the pixel.
    static const uint8_t* Pixel(const SVX_IMGDATA& image, int x, int y)
    {
        // Rows follow each other without padding. The cast comes before the multiplication so that
        // the offset is computed in size_t.
        return image.pixels + (static_cast<size_t>(y) * image.width + x) * 4;
    }
    static int CountPixels(const SVX_IMGDATA& image, uint32_t argb)
    {
        int count = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                const uint8_t* p = Pixel(image, x, y);
                // Puts the four bytes back into the order of the colour constants, with byte 3,
                // alpha, on top.
                const uint32_t value = uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
                count += value == argb ? 1 : 0;
            }
        return count;
    }
    ST_SIZE TextSize() const
    {
        ST_SIZE size;
        m_actor->GetTextPath()->GetBoxSize(size);
        return size;
    }

    CVXIFHandler m_handler;
    CVXIFTextActor* m_wrapper = nullptr;
    CVXTextActor* m_actor = nullptr;
};

TEST_F(TextActorTest, CreationFlagAndRelease)
{
    EXPECT_EQ(m_handler.CreateTextActor(1), nullptr);
    EXPECT_EQ(m_wrapper->IsShared(), 0);
    CVXIFTextActor* none = nullptr;
    m_handler.ReleaseTextActor(&none);
    m_handler.ReleaseTextActor(nullptr);

    // Nothing drawn yet: the record is cleared.
    SVX_IMGDATA image{1, reinterpret_cast<uint8_t*>(&image), 5, 5};
    // The record went in with a non-null pointer and 5 x 5, so the zeros below can only come from
    // GetImage.
    EXPECT_EQ(m_wrapper->GetImage(&image), 0);
    EXPECT_EQ(image.pixels, nullptr);
    EXPECT_EQ(image.width, 0);
    EXPECT_EQ(image.height, 0);
    EXPECT_EQ(m_wrapper->GetImage(nullptr), 0);
}

TEST_F(TextActorTest, DrawsTheTextOnItsCanvas)
{
    m_wrapper->SetText(u"Ab", 2);
    m_wrapper->SetTextColor(kRed);
    // Without a box the canvas is exactly the text's size, so this measure gives the expected
    // picture size.
    const ST_SIZE text = TextSize();
    ASSERT_GT(text.width, 0);
    ASSERT_GT(text.height, 0);

    SVX_IMGDATA image = Rendered();
    EXPECT_EQ(image.rgbOrder, 1);
    EXPECT_EQ(image.width, text.width);
    EXPECT_EQ(image.height, text.height);
    EXPECT_GT(CountPixels(image, kRed), 20);

    // A taller box becomes the canvas; the background fills all of it.
    m_wrapper->SetBox({text.width + 40, text.height + 60});
    m_wrapper->SetBackColor(kBlue);
    image = Rendered();
    EXPECT_EQ(image.width, text.width + 40);
    EXPECT_EQ(image.height, text.height + 60);
    // Smoothed glyph edges are neither pure blue nor pure red, so nine tenths is asked for and not
    // the full area.
    EXPECT_EQ(CountPixels(image, kBlue) + CountPixels(image, kRed) > image.width * image.height * 9 / 10, true);
    // The box is 60 rows taller than the text, which leaves 30 above it, so row 10 below must be
    // background across its full width.
    const uint8_t* corner = Pixel(image, 0, 0);
    EXPECT_EQ(corner[0], 255);
    EXPECT_EQ(corner[2], 0);
    // The text sits centred: the top band holds only background.
    for (int x = 0; x < image.width; ++x)
        ASSERT_EQ(Pixel(image, x, 10)[0], 255) << x;
}

TEST_F(TextActorTest, ShadowAndOutlineWidenTheLines)
{
    // Font height 40: shadow distance 40 / 25 = 1, outline width
    // roundf(40 x 0.5 x factor) adding half of itself per side.
    struct Case {
        int shadowType;
        float outlineFactor;
        float margin;
    };
    // The margins add up: factor 0.2 gives an outline of roundf(40 x 0.5 x 0.2) = 4, half of which
    // is 2, and a shadow adds its distance of 1, making 3 for the last case. Type 5 counts the
    // distance too, although its offset is zero.
    const Case cases[] = {{0, 0.0f, 0.0f}, {3, 0.0f, 1.0f}, {5, 0.0f, 1.0f}, {0, 0.2f, 2.0f}, {9, 0.2f, 3.0f}};
    m_wrapper->SetText(u"Ab", 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shadowType * 10 + c.outlineFactor);
        m_wrapper->SetShadow(kGreen, 0.1f, c.shadowType);
        m_wrapper->SetOutline(c.outlineFactor != 0.0f ? kBlue : 0, c.outlineFactor);
        EXPECT_FLOAT_EQ(m_actor->GetLineMargin(), c.margin);
    }
    // Type 5 and types past 9 draw the shadow right under the text.
    m_wrapper->SetTextColor(kRed);
    m_wrapper->SetOutline(0, 0.0f);
    // Copies the bytes out, so that a picture can be compared after later renders. The shadow type
    // stays set on the actor afterwards.
    const auto pictureFor = [&](int type) {
        m_wrapper->SetShadow(kGreen, 0.1f, type);
        const SVX_IMGDATA image = Rendered();
        return std::vector<uint8_t>(image.pixels, image.pixels + size_t(image.width) * image.height * 4);
    };
    const std::vector<uint8_t> under = pictureFor(5);
    EXPECT_EQ(pictureFor(10), under);
    EXPECT_NE(pictureFor(6), under);
    // The last call left type 6 in force, which moves the shadow one pixel to the right, so green
    // shows beside the red text.
    EXPECT_GT(CountPixels(Rendered(), kGreen), 0);
    // Colour 0 takes the shadow away.
    m_wrapper->SetShadow(0, 0.1f, 6);
    EXPECT_EQ(m_actor->GetShadowPen()->IsNullPen(), 1);
    EXPECT_EQ(CountPixels(Rendered(), kGreen), 0);
}

// Pen widths are half the font height times the factor: 40 x 0.5 x 0.2 = 4 and 40 x 0.5 x 0.5 =
// 10. Setting a font of twice the height later must double both without setting the pens again.
TEST_F(TextActorTest, PensFollowTheFontHeight)
{
    m_wrapper->SetOutline(kBlue, 0.2f);
    EXPECT_FLOAT_EQ(m_actor->GetOutlinePen()->GetWidth(), 4.0f);
    m_wrapper->SetShadow(kGreen, 0.5f, 9);
    EXPECT_FLOAT_EQ(m_actor->GetShadowPen()->GetWidth(), 10.0f);
    m_wrapper->SetFont(u"DejaVu Sans", 80, 0);
    EXPECT_FLOAT_EQ(m_actor->GetOutlinePen()->GetWidth(), 8.0f);
    EXPECT_FLOAT_EQ(m_actor->GetShadowPen()->GetWidth(), 20.0f);
    EXPECT_EQ(m_actor->IsTextChanged(), 1);
    // The same font again changes nothing.
    m_wrapper->SetText(u"x", 1);
    // SetText brings the flag back to 0, so the 0 after the repeated SetFont shows that an equal
    // font doesn't raise it.
    EXPECT_EQ(m_actor->IsTextChanged(), 0);
    m_wrapper->SetFont(u"DejaVu Sans", 80, 0);
    EXPECT_EQ(m_actor->IsTextChanged(), 0);
}

TEST_F(TextActorTest, BrushSettersKeepWhatIsEqual)
{
    // 0 on a null text brush changes nothing.
    CVXBrush* brush = m_actor->GetTextBrush();
    ASSERT_EQ(brush->IsNullBrush(), 1);
    m_wrapper->SetTextColor(0);
    EXPECT_EQ(brush->IsNullBrush(), 1);

    m_wrapper->SetTextColor(kRed);
    // Equal colours must leave the brush's object in place, so its address is compared and not its
    // content.
    const CVXLogObject* held = brush->GetLogObject();
    m_wrapper->SetTextColor(kRed);
    EXPECT_EQ(brush->GetLogObject(), held);
    m_wrapper->SetTextColor(0);
    EXPECT_EQ(brush->IsNullBrush(), 1);

    // A gradient spans the text and follows it to its new size.
    m_wrapper->SetText(u"A", 1);
    m_wrapper->SetTextGradient(kRed, kBlue, EVX_GRADIENT_HORIZONTAL, 1);
    EXPECT_EQ(brush->GetBrushType(), EVX_BRUSH_GRADIENT);
    m_wrapper->SetText(u"A longer text", 13);
    // Builds the brush that is expected after the change: same colours, direction and tiling, but
    // the size of the longer text. A gradient still sized for "A" wouldn't be equal.
    const CVXLogObjFlag tiled(1);
    CVXLogGradientBrush gradient(kRed, kBlue, EVX_GRADIENT_HORIZONTAL, &tiled);
    CVXExtSizeLogObject sized(&gradient, TextSize());
    EXPECT_EQ(brush->IsEqual(sized), 1);
    m_wrapper->SetTextGradient(0, 0, EVX_GRADIENT_HORIZONTAL, 0);
    EXPECT_EQ(brush->IsNullBrush(), 1);
}

} // namespace
