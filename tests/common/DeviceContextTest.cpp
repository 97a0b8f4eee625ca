/*
 * Draws through a CVXDC into an in-memory CVXBitmap and judges the result by reading pixels back,
 * either one at a time or by counting an exact colour. The bitmap must be created and attached
 * with SetBitmap before a drawing call has an effect, and pens and brushes are handed over as raw
 * pointers that the tests keep owning. The fixtures supply a zeroed 400 x 200 bitmap with a
 * context attached, and the path fixture adds a font and the outline of one letter. Expected
 * values follow from rectangle edges, where right and bottom are exclusive.
 */
#include <algorithm>
#include <cstring>
#include <memory>
#include <thread>

#include <QImage>
#include <gtest/gtest.h>

#include "GuiApp.h"
#include "TempDir.h"
#include "VXBitmap.h"
#include "VXBrush.h"
#include "VXDC.h"
#include "VXFont.h"
#include "VXImage.h"
#include "VXLogFont.h"
#include "VXPath.h"
#include "VXPen.h"
#include "VXStrMeasure.h"

namespace {

// Rows are taken as packed, without padding, so pixel (10, 10) of a 100 wide bitmap starts at byte
// (10 * 100 + 10) * 4 = 4040. There is no range check: the bitmap must have pixels and x, y must
// lie inside it. The memcpy avoids an unaligned or aliasing read through a cast pointer.
uint32_t PixelAt(CVXBitmap& bitmap, int x, int y)
{
    ST_SIZE size;
    const uint8_t* bytes = bitmap.GetBitDataPtr(size);
    uint32_t value = 0;
    std::memcpy(&value, bytes + (size_t(y) * size_t(size.width) + size_t(x)) * 4, 4);
    return value; // 0xAARRGGBB from B, G, R, A bytes
}

// Only exact matches count, so edge pixels blended by antialiasing are left out. Tests that want
// every touched pixel count the zero ones and subtract.
int CountPixels(CVXBitmap& bitmap, uint32_t value)
{
    ST_SIZE size;
    bitmap.GetBitDataPtr(size);
    int count = 0;
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            count += PixelAt(bitmap, x, y) == value;
    return count;
}

TEST(BitmapTest, CreateGivesZeroedPixelsThatDrawingChanges)
{
    CVXBitmap bitmap;
    // Starts at -1 so that the zero expected below proves the call wrote the size even though it
    // had no pixels to return.
    int bytes = -1;
    EXPECT_EQ(bitmap.GetBitDataPtr(bytes), nullptr);
    EXPECT_EQ(bytes, 0);
    ASSERT_EQ(bitmap.Create(ST_SIZE{100, 50}, 1), 1);
    const uint8_t* pixels = bitmap.GetBitDataPtr(bytes);
    // 100 * 50 pixels at 4 bytes each.
    ASSERT_EQ(bytes, 20000);
    EXPECT_EQ(std::count(pixels, pixels + bytes, 0), 20000);

    std::unique_ptr<CVXDC> dc(VXI_CreateDC());
    dc->SetBitmap(&bitmap);
    dc->FillSolidRect(ST_RECT{10, 10, 20, 20}, 0xFF336699);
    EXPECT_EQ(PixelAt(bitmap, 10, 10), 0xFF336699u);
    // Right and bottom edges are exclusive: the fill covers 10 to 19 both ways, which is 10 * 10 =
    // 100 pixels, and (20, 20) stays zero.
    EXPECT_EQ(PixelAt(bitmap, 20, 20), 0u);
    EXPECT_EQ(CountPixels(bitmap, 0xFF336699), 100);
}

TEST(BitmapTest, SameSizeClearsAndKeepsTheFirstFormat)
{
    CVXBitmap bitmap;
    ASSERT_EQ(bitmap.Create(ST_SIZE{8, 4}, 1), 1);
    // Makes the pixels non-zero first; otherwise the count after the second Create would not show
    // that it cleared them.
    bitmap.Clear(nullptr, 1);
    ASSERT_EQ(bitmap.Create(ST_SIZE{8, 4}, 0), 1);
    EXPECT_EQ(CountPixels(bitmap, 0), 32);
    // The second Create passed 0 instead of 1, yet the format of the first call stays because the
    // size did not change.
    EXPECT_EQ(static_cast<QImage*>(bitmap.GetHandle())->format(), QImage::Format_ARGB32_Premultiplied);

    // A new size reallocates; an attached context draws into the new pixels.
    std::unique_ptr<CVXDC> dc(VXI_CreateDC());
    dc->SetBitmap(&bitmap);
    ASSERT_EQ(bitmap.Create(ST_SIZE{16, 16}, 0), 1);
    dc->FillSolidRect(ST_RECT{0, 0, 16, 16}, 0xFF00FF00);
    EXPECT_EQ(CountPixels(bitmap, 0xFF00FF00), 256);
}

TEST(BitmapTest, BadSizesAnswerZero)
{
    CVXBitmap bitmap;
    // Covers a negative side, one zero side, both zero, and 65536 * 65536 = 2^32 pixels, a product
    // that wraps to 0 in 32 bits.
    for (ST_SIZE size : {ST_SIZE{-1, 5}, ST_SIZE{5, 0}, ST_SIZE{0, 0}, ST_SIZE{65536, 65536}})
        EXPECT_EQ(bitmap.Create(size, 1), 0);
    EXPECT_EQ(bitmap.GetHandle(), nullptr);
    bitmap.Clear(nullptr, 1); // nothing to clear
}

TEST(BitmapTest, ClearSetsTheRectangleOnlyAndClipsIt)
{
    CVXBitmap bitmap;
    ASSERT_EQ(bitmap.Create(ST_SIZE{6, 5}, 1), 1);
    // Covers columns 2 and 3 in rows 1 and 2, so four pixels; column 4 is already outside.
    ST_RECT rect{2, 1, 4, 3};
    bitmap.Clear(&rect, 1);
    EXPECT_EQ(CountPixels(bitmap, 0xFFFFFFFF), 4);
    EXPECT_EQ(PixelAt(bitmap, 2, 1), 0xFFFFFFFFu);
    EXPECT_EQ(PixelAt(bitmap, 3, 2), 0xFFFFFFFFu);
    EXPECT_EQ(PixelAt(bitmap, 4, 2), 0u);

    ST_RECT outside{-3, 3, 100, 100}; // whole rows 3 and 4
    bitmap.Clear(&outside, 1);
    // Clipping leaves columns 0 to 5 in rows 3 and 4, 12 pixels. They do not overlap the first
    // rectangle, which ended at row 2, so the counts add up to 16.
    EXPECT_EQ(CountPixels(bitmap, 0xFFFFFFFF), 4 + 12);
    bitmap.Clear(nullptr, 0);
    EXPECT_EQ(CountPixels(bitmap, 0), 30);
}

// Gives each test its own zeroed bitmap with the context attached, plus a pen and a brush that are
// neither created nor selected yet. A test has to do both before it can draw with them.
class DeviceContextTest : public ::testing::Test {
protected:
    // Runs once before the tests of the suite, because Qt needs its GUI application object before
    // fonts are used.
    static void SetUpTestSuite() { vxtest::EnsureGuiApp(); }
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running against a bitmap without pixels.
        ASSERT_EQ(m_bitmap.Create(ST_SIZE{400, 200}, 1), 1);
        m_dc->SetBitmap(&m_bitmap);
    }

    // Declared before the context so that it is destroyed after it; the context holds a pointer to
    // this bitmap.
    CVXBitmap m_bitmap;
    std::unique_ptr<CVXDC> m_dc{VXI_CreateDC()};
    std::unique_ptr<CVXPen> m_pen{VXI_CreatePen()};
    std::unique_ptr<CVXBrush> m_brush{VXI_CreateBrush()};
};

TEST_F(DeviceContextTest, NothingDrawsWithoutBitmapOrTools)
{
    std::unique_ptr<CVXDC> bare(VXI_CreateDC());
    bare->FillSolidRect(ST_RECT{0, 0, 10, 10}, 0xFFFFFFFF);
    CVXBitmap empty;
    // SetBitmap returns the bitmap attached before: null on this first call, and the empty one on
    // the next. A bitmap without pixels is thus still attached, but fills into it do nothing.
    EXPECT_EQ(bare->SetBitmap(&empty), nullptr);
    bare->FillSolidRect(ST_RECT{0, 0, 10, 10}, 0xFFFFFFFF);
    EXPECT_EQ(bare->SetBitmap(nullptr), &empty);

    m_dc->DrawRect(ST_RECT{0, 0, 50, 50}); // no pen, no brush
    m_dc->DrawPath(ST_FPOINT{}, nullptr, 1);
    m_dc->DrawImage(ST_POINT{}, nullptr);
    EXPECT_EQ(CountPixels(m_bitmap, 0), 400 * 200);
}

TEST_F(DeviceContextTest, DrawRectSkipsNullPenOrNullBrush)
{
    ASSERT_EQ(m_brush->CreateSolidBrush(0xFF0000FF, nullptr), 1);
    // The null pen keeps the border from adding or recolouring pixels, so the count is exactly 20
    // * 10 = 200.
    ASSERT_EQ(m_pen->CreateNullPen(), 1);
    m_dc->SetBrush(m_brush.get());
    m_dc->SetPen(m_pen.get());
    m_dc->DrawRect(ST_RECT{10, 10, 30, 20});
    EXPECT_EQ(CountPixels(m_bitmap, 0xFF0000FF), 200);

    m_bitmap.Clear(nullptr, 0);
    // Pen and brush are re-created in place while still selected, and the next DrawRect uses their
    // new content without another SetBrush or SetPen.
    ASSERT_EQ(m_brush->CreateNullBrush(), 1);
    ASSERT_EQ(m_pen->CreateSolidPen(0xFFFF0000, 1.0f, nullptr), 1);
    m_dc->DrawRect(ST_RECT{10, 10, 30, 20});
    EXPECT_EQ(PixelAt(m_bitmap, 20, 15), 0u); // hollow
    // The outline of a 20 x 10 rectangle is about 60 pixels long. The two bounds accept 41 to 79
    // changed pixels, and counting zeros lets blended edge pixels count as changed.
    EXPECT_GT(CountPixels(m_bitmap, 0), 400 * 200 - 80); // an outline only
    EXPECT_LT(CountPixels(m_bitmap, 0), 400 * 200 - 40);
}

TEST_F(DeviceContextTest, FillRectStartsBrushAtTheCornerWithoutTransform)
{
    // The gradient is as wide as the rectangles filled below, so each column of a fill has its own
    // place in the colour run.
    const ST_SIZE width{100, 20};
    ASSERT_EQ(m_brush->CreateGradientBrush(0xFFFF0000, 0xFF0000FF, EVX_GRADIENT_HORIZONTAL, &width, nullptr), 1);
    m_dc->SetBrush(m_brush.get());
    CVXBitmap reference;
    ASSERT_EQ(reference.Create(ST_SIZE{400, 200}, 1), 1);
    std::unique_ptr<CVXDC> plain(VXI_CreateDC());
    plain->SetBitmap(&reference);
    plain->SetBrush(m_brush.get());
    // The reference fill starts at the origin without a transform, so its column x shows what the
    // brush gives x pixels from its start.
    plain->FillRect(ST_RECT{0, 0, 100, 20});

    // If FillRect followed this transform, the left edge would land at 50 + 300 * 2 = 650, beyond
    // the 400 wide bitmap, and the comparisons below would fail.
    m_dc->Transform(ST_FRECT2{50, 50, 2, 2});
    m_dc->FillRect(ST_RECT{300, 40, 400, 60});
    // Row 45 is 5 below the top edge at 40 and so matches row 5 of the reference. The columns
    // sampled include both ends, where a shifted brush origin would show.
    for (int x : {0, 1, 50, 98, 99})
        EXPECT_EQ(PixelAt(m_bitmap, 300 + x, 45), PixelAt(reference, x, 5)) << x;
    // Equal pixels alone would also pass with two blank or single-coloured fills; differing ends
    // prove that a gradient was drawn.
    EXPECT_NE(PixelAt(m_bitmap, 300, 45), PixelAt(m_bitmap, 399, 45));
    EXPECT_EQ(PixelAt(m_bitmap, 299, 45), 0u);
}

TEST_F(DeviceContextTest, TransformsMoveAndScaleLaterDrawing)
{
    m_dc->Transform(ST_FRECT2{100, 50, 2, 3});
    m_dc->Transform(ST_FPOINT{1, 1}); // in scaled units: (2, 3) pixels
    m_dc->FillSolidRect(ST_RECT{0, 0, 10, 10}, 0xFFFFFFFF);
    // The corner is (100 + 1 * 2, 50 + 1 * 3) = (102, 53). The 10 x 10 square becomes 20 x 30
    // pixels, so its last pixel is (121, 82).
    EXPECT_EQ(PixelAt(m_bitmap, 102, 53), 0xFFFFFFFFu);
    EXPECT_EQ(PixelAt(m_bitmap, 121, 82), 0xFFFFFFFFu);
    EXPECT_EQ(PixelAt(m_bitmap, 122, 83), 0u);
    EXPECT_EQ(CountPixels(m_bitmap, 0xFFFFFFFF), 20 * 30);
    m_dc->SetBitmap(&m_bitmap); // attaching anew drops the transform
    m_dc->FillSolidRect(ST_RECT{0, 0, 1, 1}, 0xFFFFFFFF);
    EXPECT_EQ(PixelAt(m_bitmap, 0, 0), 0xFFFFFFFFu);
}

// Adds the outline of a single bold H to the drawing fixture. Its thick straight strokes leave
// plenty of fully covered pixels, which the exact colour checks depend on.
class PathDrawingTest : public DeviceContextTest {
protected:
    void SetUp() override
    {
        // Must come first: the bitmap is created and attached there.
        DeviceContextTest::SetUp();
        CVXLogFont logical(u"DejaVu Sans", EVX_FONT_BOLD, 120);
        ASSERT_EQ(m_pFont->Create(&logical), 1);
        ASSERT_EQ(m_path->SetString(m_pFont.get(), u"H", 1), 1);
    }

    std::unique_ptr<CVXFont> m_pFont{VXI_CreateFont()};
    std::unique_ptr<CVXPath> m_path{VXI_CreatePath()};
};

TEST_F(PathDrawingTest, OutlineOriginIsTheLineTopLeft)
{
    ASSERT_EQ(m_brush->CreateSolidBrush(0xFFFFFFFF, nullptr), 1);
    m_dc->SetBrush(m_brush.get());
    m_dc->DrawPath(ST_FPOINT{20, 10}, m_path.get(), 1);
    int top = -1;
    // The inner break leaves only the current row; the test on top then ends the outer loop. If
    // nothing was drawn, top stays -1 and the check below fails.
    for (int y = 0; y < 200 && top < 0; ++y)
        for (int x = 0; x < 400; ++x)
            if (PixelAt(m_bitmap, x, y) == 0xFFFFFFFF) {
                top = y;
                break;
            }
    // The cap height in pixels is 120 * 1493 / 2048, about 87.5, so the first row should be near
    // 10 + ascent - 87.5. The tolerance of 2 allows for a partly covered top row, which is not
    // pure white and is skipped.
    std::unique_ptr<CVXStrMeasure> measure(VXI_CreateStrMeasure(m_pFont.get()));
    // The cap top lies (ascent - cap height) below the line top; DejaVu Sans
    // Bold: cap height 1493 of 2048 units per em.
    EXPECT_NEAR(top, 10 + measure->GetAscent() - 120 * 1493 / 2048.0f, 2.0);
}

TEST_F(PathDrawingTest, FillFirstLeavesTheWholeOutlineVisible)
{
    ASSERT_EQ(m_brush->CreateSolidBrush(0xFF0000FF, nullptr), 1);
    // A pen 8 wide is centred on the outline: about 4 pixels lie outside the letter and 4 inside,
    // where they compete with the fill.
    ASSERT_EQ(m_pen->CreateSolidPen(0xFFFF0000, 8.0f, nullptr), 1);
    m_dc->SetBrush(m_brush.get());
    m_dc->SetPen(m_pen.get());
    // The last argument 1 fills first and strokes on top; 0 further down strokes first, so the
    // fill then hides the inner part of the stroke.
    m_dc->DrawPath(ST_FPOINT{20, 10}, m_path.get(), 1);
    const int outlineOver = CountPixels(m_bitmap, 0xFFFF0000);
    const int fillUnder = CountPixels(m_bitmap, 0xFF0000FF);
    // Without this the outline of the first drawing would still be there and be counted again.
    m_bitmap.Clear(nullptr, 0);
    m_dc->DrawPath(ST_FPOINT{20, 10}, m_path.get(), 0);
    // The fill covers the inner half of the outline.
    EXPECT_GT(outlineOver, CountPixels(m_bitmap, 0xFFFF0000) * 3 / 2);
    // With the fill on top, the band formerly hidden under the stroke shows as blue, so the blue
    // count must grow.
    EXPECT_GT(CountPixels(m_bitmap, 0xFF0000FF), fillUnder);
}

TEST_F(DeviceContextTest, ImagesCoverTheirRectangleInTrueColours)
{
    TempDir dir;
    QImage picture(40, 30, QImage::Format_ARGB32);
    picture.fill(QColor(255, 0, 0));
    // PNG is lossless, so the exact red survives saving and loading and can be compared for
    // equality.
    const std::string file = dir.File("red.png");
    ASSERT_TRUE(picture.save(QString::fromStdString(file)));
    CVXImage image;
    const std::u16string path = QString::fromStdString(file).toStdU16String();
    ASSERT_EQ(image.Load(path.c_str(), 0, nullptr), 1);

    m_dc->DrawImage(ST_POINT{10, 5}, &image);
    EXPECT_EQ(PixelAt(m_bitmap, 10, 5), 0xFFFF0000u); // red, although the loader keeps R, G, B, A
    // The last covered pixel is (10 + 40 - 1, 5 + 30 - 1) = (49, 34); the next two checks look
    // just past the right and bottom edges.
    EXPECT_EQ(PixelAt(m_bitmap, 49, 34), 0xFFFF0000u);
    EXPECT_EQ(PixelAt(m_bitmap, 50, 20), 0u);
    EXPECT_EQ(PixelAt(m_bitmap, 30, 35), 0u);
    EXPECT_EQ(CountPixels(m_bitmap, 0xFFFF0000), 40 * 30);
}

TEST_F(PathDrawingTest, MeasuresAndPaintsOnAWorkerThread)
{
    // Plain variables are enough: the worker writes them and this thread reads them only after
    // join. They stay 0 if the worker returns early, so a failed setup fails the checks at the
    // end.
    float width = 0.0f;
    int covered = 0;
    std::thread worker([&] {
        std::unique_ptr<CVXFont> font(VXI_CreateFont());
        CVXLogFont logical(u"NanumGothic", 0, 48);
        if (!font->Create(&logical))
            return;
        std::unique_ptr<CVXStrMeasure> measure(VXI_CreateStrMeasure(font.get()));
        // The length is in UTF-16 units: two Hangul syllables, a space and four letters make 7.
        width = measure->GetStrWidth(u"한글 Text", 7);
        std::unique_ptr<CVXPath> path(VXI_CreatePath());
        path->SetString(font.get(), u"한글 Text", 7);
        CVXBitmap bitmap;
        std::unique_ptr<CVXBrush> brush(VXI_CreateBrush());
        std::unique_ptr<CVXDC> dc(VXI_CreateDC());
        if (!bitmap.Create(ST_SIZE{300, 80}, 1) || !brush->CreateSolidBrush(0xFFFFFFFF, nullptr))
            return;
        dc->SetBitmap(&bitmap);
        dc->SetBrush(brush.get());
        dc->DrawPath(ST_FPOINT{4, 4}, path.get(), 1);
        // Counts whatever is no longer zero, blended edge pixels included, out of 24000.
        covered = 300 * 80 - CountPixels(bitmap, 0);
    });
    worker.join();
    EXPECT_GT(width, 100.0f);
    EXPECT_GT(covered, 500);
}

} // namespace
