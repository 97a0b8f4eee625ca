/*
 * Realises logical brushes, pens and fonts through the common wrappers and checks the Qt objects
 * that come out. In each test a wrapper's Create, or one of its shortcut creators, takes a
 * description, and GetHandle then exposes the QBrush, QPen or QFont built from it. Wrappers are
 * reused within a test, so the checks also show what a later call does to the object realised
 * before. A return of 1 does not promise a handle: empty pens and fonts that are not installed
 * succeed with a null one.
 */
#include <memory>

#include <QBrush>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>

#include <gtest/gtest.h>

#include "GuiApp.h"
#include "TempDir.h"
#include "VXBrush.h"
#include "VXExtLogObject.h"
#include "VXFont.h"
#include "VXLogBorder.h"
#include "VXLogBrush.h"
#include "VXLogFont.h"
#include "VXLogImgBrush.h"
#include "VXLogPen.h"
#include "VXPen.h"

namespace {

// The cast is unchecked and the pointer stays the wrapper's own. It is null after a failed Create,
// so assert success before dereferencing it.
const QBrush* BrushOf(CVXBrush& brush) { return static_cast<const QBrush*>(brush.GetHandle()); }

// The brush filled over a w x h premultiplied surface.
QImage Fill(const QBrush& brush, int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, and the brush blends over whatever is there.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.fillRect(0, 0, w, h, brush);
    return image;
}

TEST(BrushTest, GradientThroughASizeRunsOverThatSize)
{
    std::unique_ptr<CVXBrush> brush(VXI_CreateBrush());
    // The reversed direction puts blue, the second colour, at the left. Pixel centres sit half a
    // pixel in: x = 198 is 198.5 / 200 = 0.9925 of the way, so red is about 253 and blue about 2,
    // within the bounds below.
    CVXLogGradientBrush gradient(0xFFFF0000u, 0xFF0000FFu, EVX_GRADIENT_HORIZONTAL_REVERSE);
    CVXExtSizeLogObject sized(&gradient, ST_SIZE{200, 50});
    ASSERT_EQ(brush->Create(&sized), 1);
    EXPECT_EQ(brush->GetHashCode(), sized.GetHashCode());
    const QImage image = Fill(*BrushOf(*brush), 200, 50);
    EXPECT_GT(qBlue(image.pixel(0, 25)), 250); // colour 2 at x = 0
    EXPECT_LT(qRed(image.pixel(0, 25)), 5);
    EXPECT_GT(qRed(image.pixel(198, 25)), 240); // colour 1 at x = 200
    EXPECT_LT(qBlue(image.pixel(198, 25)), 15);

    ASSERT_EQ(brush->Create(&gradient), 1); // no size: solid colour 1
    EXPECT_EQ(BrushOf(*brush)->style(), Qt::SolidPattern);
    EXPECT_EQ(BrushOf(*brush)->color().rgba(), 0xFFFF0000u);

    // A type outside the enum is refused, and the failure also drops the solid brush realised just
    // before: neither the handle nor the logical object survives.
    CVXLogGradientBrush unknown(0xFFFF0000u, 0xFF0000FFu, EVX_GRADIENT_TYPE(7));
    EXPECT_EQ(brush->Create(&unknown), 0);
    EXPECT_EQ(brush->GetHandle(), nullptr);
    EXPECT_EQ(brush->GetLogObject(), nullptr);
}

TEST(BrushTest, ImageBrushUsesAQuarterSizeTextureStretchedOverTheSize)
{
    TempDir dir;
    QImage picture(1920, 1080, QImage::Format_ARGB32);
    picture.fill(0xFF20A040u);
    const std::string file = dir.File("large.png");
    ASSERT_TRUE(picture.save(QString::fromStdString(file)));
    const std::u16string path = QString::fromStdString(file).toStdU16String();

    std::unique_ptr<CVXBrush> brush(VXI_CreateBrush());
    const ST_SIZE size{100, 100};
    // Each side is quartered, 1920 / 4 = 480 and 1080 / 4 = 270, and the brush transform stretches
    // that texture to 100 x 100. The two scales differ (about 0.21 and 0.37), so the picture's
    // proportions are not kept. The picture is opaque, so the texture's alpha is the 128 passed
    // here, give or take rounding.
    ASSERT_EQ(brush->CreateImageBrush(path.c_str(), 128, &size, nullptr), 1);
    const QBrush* realised = BrushOf(*brush);
    EXPECT_EQ(realised->textureImage().size(), QSize(480, 270));
    EXPECT_DOUBLE_EQ(realised->transform().m11(), 100.0 / 480);
    EXPECT_DOUBLE_EQ(realised->transform().m22(), 100.0 / 270);
    EXPECT_NEAR(qAlpha(realised->textureImage().pixel(10, 10)), 128, 1);

    // A file that cannot be loaded fails with a size and without one.
    EXPECT_EQ(brush->CreateImageBrush(u"/no/such/picture.png", 255, &size, nullptr), 0);
    EXPECT_EQ(brush->CreateImageBrush(u"/no/such/picture.png", 255, nullptr, nullptr), 0);
}

TEST(BrushTest, PatternBrushIsATwoColourTileOfItsStyle)
{
    std::unique_ptr<CVXBrush> brush(VXI_CreateBrush());
    ASSERT_EQ(brush->CreatePatternBrush(0xFFFFFFFFu, 0xFF000000u, 0, nullptr), 1); // horizontal lines
    // Sixteen rows hold two periods of the tile: rows 0 and 8 carry the line colour, row 4 the
    // background.
    const QImage image = Fill(*BrushOf(*brush), 16, 16);
    EXPECT_EQ(image.pixel(3, 0), 0xFFFFFFFFu);
    EXPECT_EQ(image.pixel(3, 8), 0xFFFFFFFFu);
    EXPECT_EQ(image.pixel(3, 4), 0xFF000000u);
    EXPECT_EQ(brush->GetBrushType(), EVX_BRUSH_PATTERN);
    // Style 53 is refused, and the wrapper is left null instead of keeping the earlier pattern.
    EXPECT_EQ(brush->CreatePatternBrush(0xFFFFFFFFu, 0xFF000000u, 53, nullptr), 0);
    EXPECT_EQ(brush->IsNullBrush(), 1);
}

TEST(PenTest, EmptyPensAndBordersRealiseAsNull)
{
    std::unique_ptr<CVXPen> pen(VXI_CreatePen());
    // Either a zero width or a zero alpha makes a pen empty. Create still returns 1, so IsNullPen
    // is what tells an empty pen from a drawable one.
    CVXLogSolidPen thin(0xFF000000u, 0.0f);
    CVXLogSolidPen clear(0x00FF0000u, 2.0f);
    for (CVXLogSolidPen* empty : {&thin, &clear}) {
        ASSERT_EQ(pen->Create(empty), 1);
        EXPECT_EQ(pen->IsNullPen(), 1);
        EXPECT_EQ(pen->GetHandle(), nullptr);
    }
    CVXLogSolidPen solid(0xFF00FF00u, 3.5f);
    ASSERT_EQ(pen->Create(&solid), 1);
    EXPECT_EQ(pen->IsNullPen(), 0);
    // 3.5 is exact in both float and double, so plain equality holds here; the border widths below
    // need a tolerance.
    EXPECT_EQ(static_cast<QPen*>(pen->GetHandle())->widthF(), 3.5);
    EXPECT_EQ(static_cast<QPen*>(pen->GetHandle())->joinStyle(), Qt::RoundJoin);
}

TEST(PenTest, BorderWidthIsItsRatioTimesTheBaseWidth)
{
    std::unique_ptr<CVXPen> pen(VXI_CreatePen());
    CVXLogSolidBorder border(0xFF123456u, 0.1f);
    // The realised width is 0.1 x 20 = 2, while GetWidth goes on reporting the ratio 0.1.
    CVXExtFVLogObject scaled(&border, 20.0f);
    ASSERT_EQ(pen->Create(&scaled), 1);
    EXPECT_NEAR(static_cast<QPen*>(pen->GetHandle())->widthF(), 2.0, 1e-6);
    EXPECT_EQ(pen->GetHashCode(), scaled.GetHashCode());
    EXPECT_FLOAT_EQ(pen->GetWidth(), 0.1f);
    EXPECT_EQ(pen->CreateBorderPen(0xFF123456u, 0.5f, 8.0f, nullptr), 1);
    EXPECT_NEAR(static_cast<QPen*>(pen->GetHandle())->widthF(), 4.0, 1e-6);
}

// Qt needs a GUI application before fonts can be used, so the suite sets one up first. Each test
// gets its own fixture object and so starts with a fresh, unrealised font.
class FontTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { vxtest::EnsureGuiApp(); }
    static const QFont* FontOf(CVXFont& font) { return static_cast<const QFont*>(font.GetHandle()); }
    std::unique_ptr<CVXFont> m_pFont{VXI_CreateFont()};
};

TEST_F(FontTest, InstalledFamilyRealisesAtItsPixelSize)
{
    CVXLogFont logical(u"DejaVu Sans", EVX_FONT_ITALIC, 40);
    ASSERT_EQ(m_pFont->Create(&logical), 1);
    ASSERT_NE(FontOf(*m_pFont), nullptr);
    EXPECT_EQ(FontOf(*m_pFont)->family(), QString("DejaVu Sans"));
    EXPECT_TRUE(FontOf(*m_pFont)->italic());
    EXPECT_FLOAT_EQ(m_pFont->GetFontHeight(), 40.0f);
    // DejaVu Sans's line spacing is about 1.16 em.
    EXPECT_NEAR(m_pFont->GetPixelHeight(), 46.6f, 1.5f);
    EXPECT_FLOAT_EQ(m_pFont->GetFontMargin(), m_pFont->GetPixelHeight() * 0.37f);
    // A return of 0 here is not a failure: the font realised above stays in place.
    EXPECT_EQ(m_pFont->Create(&logical), 0); // already realised: no change

    // The factor scales the height, 40 x 0.5 = 20, and makes this a different description, so
    // Create realises again and returns 1.
    CVXExtFVLogObject half(&logical, 0.5f);
    ASSERT_EQ(m_pFont->Create(&half), 1);
    EXPECT_FLOAT_EQ(m_pFont->GetFontHeight(), 20.0f);
    EXPECT_EQ(m_pFont->GetHashCode(), half.GetHashCode());
}

TEST_F(FontTest, BoldSemilightBecomesNanumGothicWithoutBold)
{
    // Bold with this family name is the case that is swapped: the QFont gets another family and
    // loses its bold, while IsBold still answers from the logical font.
    CVXLogFont bold(u"맑은 고딕 Semilight", EVX_FONT_BOLD, 30);
    ASSERT_EQ(m_pFont->Create(&bold), 1);
    ASSERT_NE(FontOf(*m_pFont), nullptr);
    EXPECT_EQ(FontOf(*m_pFont)->family(), QString("NanumGothic"));
    EXPECT_FALSE(FontOf(*m_pFont)->bold());
    EXPECT_EQ(m_pFont->IsBold(), 1); // the held logical font is unchanged

    // Not bold, it keeps its own name, which is not installed here.
    CVXLogFont plain(u"맑은 고딕 Semilight", 0, 30);
    ASSERT_EQ(m_pFont->Create(&plain), 1);
    EXPECT_EQ(FontOf(*m_pFont), nullptr);
}

TEST_F(FontTest, UnknownFamilyRealisesWithoutAFont)
{
    // No fallback family is substituted. Create returns 1 with a null handle and zero metrics, so
    // callers must check the handle before drawing.
    CVXLogFont unknown(u"No Such Family Anywhere", 0, 30);
    ASSERT_EQ(m_pFont->Create(&unknown), 1);
    EXPECT_EQ(m_pFont->GetHandle(), nullptr);
    EXPECT_EQ(m_pFont->GetPixelHeight(), 0.0f);
    EXPECT_EQ(m_pFont->GetFontMargin(), 0.0f);
    EXPECT_EQ(m_pFont->GetHashCode(), unknown.GetHashCode());
}

TEST_F(FontTest, UnderlineChangesTheHashButNotTheFont)
{
    CVXLogFont plain(u"DejaVu Sans", 0, 24);
    CVXLogFont underlined(u"DejaVu Sans", EVX_FONT_UNDERLINE, 24);
    EXPECT_NE(plain.GetHashCode(), underlined.GetHashCode());
    ASSERT_EQ(m_pFont->Create(&plain), 1);
    // Copied by value, because the next Create may replace the QFont behind the pointer.
    const QFont first = *FontOf(*m_pFont);
    ASSERT_EQ(m_pFont->Create(&underlined), 1);
    // QFont equality takes underlining into account, so a match means the QFont carries no
    // underline; only the logical font reports it.
    EXPECT_EQ(*FontOf(*m_pFont), first);
    EXPECT_EQ(m_pFont->IsUnderline(), 1);
}

} // namespace
