// Image and drawing helpers: loading PNG resources, recolouring, resizing,
// fitting, DIB sections in Windows row order, raw pictures, text blended
// with alpha, the level curve and rounded paths.
#include <gtest/gtest.h>

#include <cstring>

#include "PngFixture.h"
#include "ZEDib.h"
#include "ZEDraw.h"
#include "ZEImageHelpers.h"
#include "ZEUIFont.h"

namespace {

// Small pictures with known pixels go through the image and drawing helpers, and single pixels,
// sizes or return values are compared with results worked out by hand. Resources are registered in
// a PngResources object first and then loaded by id. DIB tests write straight into the pixel
// memory and pair each successful ZE_InitDIB with ZE_FreeDIB. Colours passed to the helpers are
// COLORREF (0x00BBGGRR), while pixels read back are ARGB, so red is 0x0000FF going in and
// 0xFFFF0000 coming out.
QRgb At(const gdi::Image& picture, int x, int y) { return picture.pixel(x, y); }

TEST(FitAspect, SpecifiedCases)
{
    gdi::POINT offset;
    gdi::SIZE size;
    ZE_FitAspectSize(gdi::SIZE{1920, 1080}, gdi::SIZE{1000, 1000}, &offset, &size);
    EXPECT_EQ(size.cx, 1000);
    EXPECT_EQ(size.cy, 563); // 562 plus 1: the width ratio was the smaller
    EXPECT_EQ(offset.x, 0);
    // The rest is halved and cut: (1000 - 563) / 2 = 218.5 gives 218.
    EXPECT_EQ(offset.y, 218);
    // Signs are ignored, so this fits 100 x 200 into 100 x 100. The height ratio 0.5 is the
    // smaller one, which gives 50 x 100 and a left offset of (100 - 50) / 2 = 25.
    ZE_FitAspectSize(gdi::SIZE{-100, 200}, gdi::SIZE{100, -100}, &offset, &size);
    EXPECT_EQ(size.cx, 50);
    EXPECT_EQ(size.cy, 100);
    EXPECT_EQ(offset.x, 25);
    EXPECT_EQ(offset.y, 0);
    QRect rect;
    ZE_FitAspectRect(gdi::SIZE{1920, 1080}, gdi::SIZE{1000, 1000}, rect);
    // The rectangle form does not add the extra 1: the height stays 562 and the top is (1000 -
    // 562) / 2 = 219.
    EXPECT_EQ(rect, QRect(0, 219, 1000, 562));
    ZE_FitAspectRect(gdi::SIZE{0, 10}, gdi::SIZE{10, 10}, rect);
    EXPECT_TRUE(rect.isNull());
}

TEST(PngResource, LoadingAndRecolouring)
{
    PngResources resources;
    QImage picture = PngResources::Solid(4, 2, 0xFF102030);
    picture.setPixel(1, 0, 0x80FF0000); // half transparent
    picture.setPixel(2, 0, 0x00000000); // transparent
    resources.Add(7, picture);
    gdi::SIZE size;
    ZEImagePtr loaded = ZE_LoadPngResource(7, &size);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(size.cx, 4);
    EXPECT_EQ(size.cy, 2);
    EXPECT_EQ(At(*loaded, 0, 0), 0xFF102030u);
    EXPECT_FALSE(ZE_LoadPngResource(8, &size));
    // A failed load also resets the size, which still held 4 x 2 from the load before.
    EXPECT_EQ(size.cx, 0);
    // With a factor of 1 the scaled load is the picture itself.
    ZEImagePtr scaled = ZE_LoadScaledPngResource(7, &size);
    ASSERT_TRUE(scaled);
    EXPECT_EQ(*scaled, *loaded);

    EXPECT_FALSE(ZE_LoadPngResourceDpi(0, 0x0000FF));
    ZEImagePtr tinted = ZE_LoadPngResourceDpi(7, 0x0000FF); // red as COLORREF
    ASSERT_TRUE(tinted);
    // The tint replaces the colour 0x102030 and keeps the full alpha.
    EXPECT_EQ(At(*tinted, 0, 0), 0xFFFF0000u);
    EXPECT_EQ(qAlpha(At(*tinted, 1, 0)), 0x80); // partial alpha kept
    EXPECT_EQ(qRed(At(*tinted, 1, 0)), 0xFF);
    EXPECT_EQ(At(*tinted, 2, 0), 0x00000000u); // transparent stays
    // ZE_NO_COLOR skips the tint, so the stored colour comes back.
    ZEImagePtr kept = ZE_LoadPngResourceDpi(7, ZE_NO_COLOR);
    ASSERT_TRUE(kept);
    EXPECT_EQ(At(*kept, 0, 0), 0xFF102030u);
    EXPECT_EQ(ZE_TintImage(nullptr, 0), 0);
}

TEST(PngResource, BrokenResourceAnswersNull)
{
    PngResources resources;
    resources.Add(9, QImage()); // an empty picture writes no file
    EXPECT_FALSE(ZE_LoadPngResource(9));
}

TEST(ResizeImage, CentreOffDrawsUnscaledAtTheOrigin)
{
    const QImage picture = PngResources::Solid(4, 4, 0xFF00FF00);
    const gdi::COLORREF blue = 0xFF0000;
    // With centring off the 4 x 4 picture covers x and y from 0 to 3. That makes (3, 3) its last
    // pixel and (4, 0) the first one showing the background.
    ZEImagePtr canvas = ZE_ResizeImage(&picture, gdi::SIZE{10, 6}, &blue, false, true);
    ASSERT_TRUE(canvas);
    EXPECT_EQ(canvas->size(), QSize(10, 6));
    EXPECT_EQ(At(*canvas, 3, 3), 0xFF00FF00u);
    EXPECT_EQ(At(*canvas, 4, 0), 0xFF0000FFu);
    // Without a background colour the area around the picture stays transparent.
    ZEImagePtr transparent = ZE_ResizeImage(&picture, gdi::SIZE{10, 6}, nullptr, false, false);
    EXPECT_EQ(qAlpha(At(*transparent, 9, 5)), 0);
}

TEST(ResizeImage, CentredKeepsTheAspectInEvenSizes)
{
    const QImage picture = PngResources::Solid(20, 10, 0xFFFF0000);
    // The scale is 30 / 20 = 1.5. A content height of 14 leaves (30 - 14) / 2 = 8 rows above, so
    // the content runs from row 8 to row 21 and rows 7 and 22 are clear.
    ZEImagePtr canvas = ZE_ResizeImage(&picture, gdi::SIZE{30, 30}, nullptr, true, true);
    ASSERT_TRUE(canvas);
    // Content 30 x 15 rounded down to 30 x 14, centred at y = 8.
    EXPECT_EQ(qAlpha(At(*canvas, 15, 7)), 0);
    EXPECT_EQ(At(*canvas, 15, 8), 0xFFFF0000u);
    EXPECT_EQ(At(*canvas, 15, 21), 0xFFFF0000u);
    EXPECT_EQ(qAlpha(At(*canvas, 15, 22)), 0);
    // A content that fills the box is answered as it is.
    ZEImagePtr exact = ZE_ResizeImage(&picture, gdi::SIZE{40, 20}, nullptr, true, true);
    EXPECT_EQ(exact->size(), QSize(40, 20));
}

TEST(Dib, PositiveHeightKeepsRowsBottomUp)
{
    SZE_DIB dib;
    ASSERT_EQ(ZE_InitDIB(dib, gdi::SIZE{3, 2}), 1);
    EXPECT_TRUE(dib.bitmap->BottomUp());
    // Every byte becomes 0xFF, alpha included, so ZE_HasAlpha has to answer false until one alpha
    // byte is lowered.
    std::memset(dib.pixels, 0xFF, 3 * 2 * 4);
    // Memory row 0 is the bottom row of the picture.
    dib.pixels[0] = 0x11;
    EXPECT_EQ(qBlue(dib.bitmap->Picture().pixel(0, 1)), 0x11);
    EXPECT_FALSE(ZE_HasAlpha(dib.bitmap));
    // Byte 23 is the alpha of the sixth and last pixel. A single value below 255 is enough.
    dib.pixels[4 * 5 + 3] = 0x80;
    EXPECT_TRUE(ZE_HasAlpha(dib.bitmap));
    ZE_FreeDIB(dib);
    EXPECT_EQ(dib.bitmap, nullptr);
    EXPECT_EQ(dib.pixels, nullptr);
    // A zero width is refused with 0, so there is no ZE_FreeDIB to pair with this call.
    EXPECT_EQ(ZE_InitDIB(dib, gdi::SIZE{0, 5}), 0);
    EXPECT_FALSE(ZE_HasAlpha(nullptr));
}

TEST(Dib, ClearClampsItsRectangle)
{
    SZE_DIB dib;
    ASSERT_EQ(ZE_InitDIB(dib, gdi::SIZE{4, 3}), 1);
    const struct {
        gdi::RECT rect;
        int cleared; // pixels zeroed out of 12
    } cases[] = {
        {{1, 1, 3, 2}, 2}, {{-5, -5, 2, 1}, 2}, {{2, 1, 100, 100}, 4}, {{5, 0, 9, 3}, 0}, {{3, 2, 1, 1}, 0},
    };
    for (const auto& c : cases) {
        // The refill keeps pixels cleared by the previous case out of this count.
        std::memset(dib.pixels, 0xAB, 4 * 3 * 4);
        ZE_ClearDIBPixels(dib, &c.rect);
        int zero = 0;
        for (int i = 0; i < 12; ++i)
            zero += dib.pixels[i * 4] == 0 ? 1 : 0;
        EXPECT_EQ(zero, c.cleared) << c.rect.left << "," << c.rect.top << "," << c.rect.right << "," << c.rect.bottom;
    }
    // Rows count in memory order.
    std::memset(dib.pixels, 0xAB, 4 * 3 * 4);
    const gdi::RECT firstRow{0, 0, 4, 1};
    ZE_ClearDIBPixels(dib, &firstRow);
    EXPECT_EQ(dib.pixels[0], 0);
    // A row is 4 pixels of 4 bytes, so byte 16 starts the second row in memory and must be
    // untouched.
    EXPECT_EQ(dib.pixels[16], 0xAB);
    ZE_ClearDIBPixels(dib, nullptr);
    // A null rectangle means the whole DIB; byte 47 is the last of its 48.
    EXPECT_EQ(dib.pixels[47], 0);
    ZE_FreeDIB(dib);
}

TEST(RawImage, FormatsBecomeBitmaps)
{
    vxtest::EnsureGuiApp();
    const uint8_t bgra[4] = {0x30, 0x20, 0x10, 0xFF}; // one pixel 0x102030
    const uint8_t rgba[4] = {0x10, 0x20, 0x30, 0xFF};
    const gdi::COLORREF white = 0xFFFFFF;
    // Format 0 stores blue first and format 1 red first, so both arrays describe the same colour.
    for (const auto& [format, pixels] : {std::pair{0, bgra}, std::pair{1, rgba}}) {
        // The 1 x 1 source is stretched to 2 x 2, so pixel (1, 1) is filled only if the scaling
        // took place.
        gdi::HBITMAP bitmap = ZE_CreateHBitmapFromRaw(SZE_RAW_IMAGE{format, 1, 1, pixels}, gdi::SIZE{2, 2}, &white);
        ASSERT_NE(bitmap, nullptr);
        EXPECT_EQ(bitmap->Picture().pixel(1, 1), 0xFF102030u) << format;
        gdi::DeleteObject(bitmap);
    }
    // 24-bit, bottom-up: the first row in memory is the picture's bottom row.
    const uint8_t rows[8] = {0, 0, 0xFF, 0, 0, 0xFF, 0, 0}; // B, G, R: a red row, then a green row, padded to 4 bytes
    gdi::HBITMAP bitmap = ZE_CreateHBitmapFromRaw(SZE_RAW_IMAGE{2, 1, 2, rows}, gdi::SIZE{1, 2}, &white);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->Picture().pixel(0, 0), 0xFF00FF00u);
    EXPECT_EQ(bitmap->Picture().pixel(0, 1), 0xFFFF0000u);
    gdi::DeleteObject(bitmap);
    // An unknown format and null pixel data both answer null instead of a bitmap.
    EXPECT_EQ(ZE_CreateHBitmapFromRaw(SZE_RAW_IMAGE{3, 1, 1, rows}, gdi::SIZE{1, 1}, nullptr), nullptr);
    EXPECT_EQ(ZE_CreateHBitmapFromRaw(SZE_RAW_IMAGE{0, 1, 1, nullptr}, gdi::SIZE{1, 1}, nullptr), nullptr);
}

TEST(TextToBitmap, GlyphsAddAlphaInsideTheBoxOnly)
{
    vxtest::EnsureGuiApp();
    ZE_CreateUIFontCache();
    SZE_DIB dib;
    ASSERT_EQ(ZE_InitDIB(dib, gdi::SIZE{60, 30}), 1);
    // Starting from zero means that any alpha found later comes from the glyphs.
    ZE_ClearDIBPixels(dib, nullptr);
    // Centred in a rectangle that reaches past the DIB: only the inside is blended.
    ZE_DrawTextToBitmap(dib, u"WWW", gdi::RECT{-20, -10, 80, 40}, ZE_GetUIFont(12, ZE_FONT_BOLD), 0x0000FF);
    const QImage picture = dib.bitmap->Picture();
    // On a transparent target one glyph pass reaches alpha 254, its colour red.
    int covered = 0, solidRed = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 60; ++x) {
            const QRgb pixel = picture.pixel(x, y);
            covered += qAlpha(pixel) > 0 ? 1 : 0;
            solidRed += qAlpha(pixel) >= 254 && qRed(pixel) == 255 && qBlue(pixel) == 0 ? 1 : 0;
        }
    // The limits are low on purpose of comparison: exact pixel counts depend on the font and its
    // smoothing.
    EXPECT_GT(covered, 20);
    EXPECT_GT(solidRed, 5);
    ZE_FreeDIB(dib);
    ZE_ReleaseUIFontCache();
}

TEST(AudioWaveform, FillsBelowTheLevels)
{
    vxtest::EnsureGuiApp();
    gdi::Image picture(4, 256, QImage::Format_ARGB32);
    picture.fill(0);
    // A level is measured up from the bottom of the 256 rows: level 64 gives y = 256 - 64 = 192.
    CVXArray<int> levels{0, 128, 255, 64};
    ZE_DrawAudioWaveform(&picture, levels, 0, 4, 1.0);
    // Points (0, 256), (1, 128), (2, 1), (3, 192), closed at x = 4.
    EXPECT_EQ(At(picture, 0, 250), 0xFF664E96u);
    EXPECT_EQ(qAlpha(At(picture, 0, 100)), 0);
    // Between (2, 1) and (3, 192) the edge is near y = 96 at the middle of this column, so row 120
    // lies below it and is filled.
    EXPECT_EQ(At(picture, 2, 120), 0xFF664E96u);
    // The last level holds up to the closing edge at x = 4, so row 150 is above the shape and row
    // 200 inside it.
    EXPECT_EQ(qAlpha(At(picture, 3, 150)), 0);
    EXPECT_EQ(At(picture, 3, 200), 0xFF664E96u);
    ZE_DrawAudioWaveform(&picture, levels, 2, 9, 1.0); // past the list: nothing
}

TEST(RoundRectPath, SizeZeroUsesHalfTheShorterSide)
{
    vxtest::EnsureGuiApp();
    // Half the shorter side is 20 / 2 = 10, used as the width and height of each corner arc.
    auto path = ZE_CreateRoundRectPath(0, 0, 40, 20, 0);
    ASSERT_TRUE(path);
    EXPECT_EQ(path->boundingRect(), QRectF(0, 0, 40, 20));
    // Arcs of 10 x 10 (radius 5): the corner point is outside, the inset one inside.
    EXPECT_FALSE(path->contains(QPointF(0.5, 0.5)));
    EXPECT_TRUE(path->contains(QPointF(3, 3)));
    EXPECT_TRUE(path->contains(QPointF(20, 0.5)));
    // Size 1 gives a radius of 0.5, so a point 0.7 in from both edges is already past the curve.
    auto sharp = ZE_CreateRoundRectPath(0, 0, 40, 20, 1);
    EXPECT_TRUE(sharp->contains(QPointF(0.7, 0.7)));
}

TEST(Drawing, FramesFillsAndCorners)
{
    vxtest::EnsureGuiApp();
    QImage surface(20, 20, QImage::Format_ARGB32_Premultiplied);
    surface.fill(0xFF000000);
    gdi::Dc dc(&surface, QPoint(0, 0), QRegion(0, 0, 20, 20));
    // A border width of 0 draws nothing.
    ZE_DrawFrameBorder(&dc, gdi::RECT{0, 0, 20, 20}, 0xFFFFFF, 0);
    EXPECT_EQ(surface.pixel(0, 0), 0xFF000000u);
    ZE_DrawFrameBorder(&dc, gdi::RECT{0, 0, 20, 20}, 0x0000FF, 2);
    // Width 2 paints columns 0 and 1; column 2 keeps the background.
    EXPECT_EQ(surface.pixel(1, 10), 0xFFFF0000u);
    EXPECT_EQ(surface.pixel(2, 10), 0xFF000000u);
    ZE_DrawRectOutline(&dc, gdi::RECT{5, 5, 10, 10}, 0x00FF00);
    // The right edge is exclusive: the outline of a rectangle ending at 10 is drawn in column 9,
    // and its inside stays unpainted.
    EXPECT_EQ(surface.pixel(9, 7), 0xFF00FF00u);
    EXPECT_EQ(surface.pixel(7, 7), 0xFF000000u);
    ZE_FillRectAlpha(&dc, gdi::RECT{12, 12, 14, 14}, 0xFFFFFF, 255);
    EXPECT_EQ(surface.pixel(12, 12), 0xFFFFFFFFu);
    ZE_FillRectAlpha(&dc, gdi::RECT{14, 14, 16, 16}, 0xFFFFFF, 0);
    EXPECT_EQ(surface.pixel(14, 14), 0xFF000000u);
    // A null context must be accepted; the call only has to return.
    ZE_DrawFrameBorder(nullptr, gdi::RECT{0, 0, 1, 1}, 0, 1);

    QImage corners(20, 20, QImage::Format_ARGB32_Premultiplied);
    corners.fill(0);
    QPainter graphics(&corners);
    gdi::RECT rect{0, 0, 20, 20};
    // The rectangle is passed by reference and comes back one smaller on the right and bottom. The
    // fill therefore ends at column and row 18, which is why the square corners are sampled there
    // and not at 19.
    ZE_FillRoundRectCorners(&graphics, rect, 6, 0xFFFFFF, ZE_CORNER_TOP_LEFT);
    graphics.end();
    EXPECT_EQ(rect.right, 19);
    EXPECT_EQ(rect.bottom, 19);
    EXPECT_EQ(qAlpha(corners.pixel(0, 0)), 0);   // rounded corner
    EXPECT_EQ(qAlpha(corners.pixel(18, 0)), 255); // square corner
    EXPECT_EQ(qAlpha(corners.pixel(18, 18)), 255);
}

} // namespace
