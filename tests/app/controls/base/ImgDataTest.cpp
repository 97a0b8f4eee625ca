// Skin image records drawn into pictures: the one-segment rule with and
// without corner masks, the three-part rules, the frames and the face cache.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include "GuiApp.h"
#include "TempDir.h"
#include "ZEImgData.h"
#include "ZEImageHelpers.h"
#include "ZEPngResources.h"

namespace {

// Differs from both the paint and the background colour, so a pixel still holding it was not
// touched.
constexpr QRgb kOld = 0xFF123456u; // what a surface held before drawing
// A COLORREF is laid out as 0x00BBGGRR and Qt's pixels as 0xAARRGGBB. kBack is therefore blue, and
// the ARGB constants below spell the same two colours in Qt's order.
constexpr gdi::COLORREF kRed = 0x0000FF, kGreen = 0x00FF00, kBack = 0xFF0000;
constexpr QRgb kRedArgb = 0xFFFF0000u, kBackArgb = 0xFF0000FFu;

// Segments: 101 a 4 x 4 corner whose top-left pixel is transparent (the
// rounding), 102 a 3 x 2 cap, 103 a 2 x 2 middle, 104 a 1 x 4 side edge,
// 105 a 4 x 1 top edge, 106 a 4 x 4 right corner, transparent at its
// top-right.
class ImgData : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The application comes first, then the pictures, and the folder is installed as the
        // source last, when all six files exist.
        vxtest::EnsureGuiApp();
        QImage corner = Solid(4, 4);
        corner.setPixel(0, 0, 0);
        Save(101, corner);
        Save(102, Solid(3, 2));
        Save(103, Solid(2, 2));
        Save(104, Solid(1, 4));
        Save(105, Solid(4, 1));
        QImage right = Solid(4, 4);
        right.setPixel(3, 0, 0);
        Save(106, right);
        ZE_SetPngResourceSource(&m_source);
    }
    // The source is a plain pointer to a member of this fixture, so it is taken out before the
    // member is destroyed.
    void TearDown() override { ZE_SetPngResourceSource(nullptr); }

    // White and opaque throughout; the records replace the white with the paint colour, so only
    // the transparency of a segment matters as its shape.
    static QImage Solid(int width, int height)
    {
        QImage picture(width, height, QImage::Format_ARGB32);
        picture.fill(0xFFFFFFFFu);
        return picture;
    }
    // The id becomes the file name, so 101 is stored as 101.png in the folder that m_source
    // serves.
    void Save(int id, const QImage& picture) { picture.save(QString::fromStdString(m_dir.File(std::to_string(id) + ".png"))); }

    // A 20 x 12 surface holding kOld, drawn on through rect.
    static QImage Draw(CZEImgData& record, const gdi::RECT& rect, int* answer = nullptr)
    {
        QImage surface(20, 12, QImage::Format_ARGB32);
        surface.fill(kOld);
        // Declared after the surface, so the painter is destroyed first and never outlives what it
        // paints on.
        QPainter graphics(&surface);
        // The first colour paints the segments, the second fills behind them. The answer is 1 when
        // the segments were drawn and 0 when not.
        const int drawn = record.DrawInRect(&graphics, rect, SZE_IMG_COLORS{kRed, kBack});
        if (answer)
            *answer = drawn;
        return surface;
    }

    TempDir m_dir;
    // Built from the path of m_dir, so it has to stay declared after it.
    CZEPngFolderSource m_source{QString::fromStdString(m_dir.Path().string())};
};

TEST_F(ImgData, OneSegmentRoundsAllFourCorners)
{
    CZE1SegImgData record;
    record.m_nCornerId = 101;
    gdi::SIZE size;
    // The record's natural size is that of its corner segment.
    record.GetSize(size);
    EXPECT_EQ(size.cx, 4);
    int answer = 0;
    const QImage surface = Draw(record, gdi::RECT{0, 0, 20, 12}, &answer);
    EXPECT_EQ(answer, 1);
    // The rounding shows the background fill; everything else is red.
    for (const QPoint corner : {QPoint(0, 0), QPoint(19, 0), QPoint(0, 11), QPoint(19, 11)})
        EXPECT_EQ(surface.pixel(corner), kBackArgb) << corner.x() << "," << corner.y();
    // (1, 0) and (18, 11) lie right beside a rounded pixel. They show that the corner is mirrored
    // into place and only its single transparent pixel lets the background through.
    for (const QPoint inside : {QPoint(1, 0), QPoint(10, 0), QPoint(10, 6), QPoint(18, 11)})
        EXPECT_EQ(surface.pixel(inside), kRedArgb);
}

TEST_F(ImgData, MissingCornerDrawsNothingButThePaintStillFills)
{
    CZE1SegImgData record; // corner id 0
    // Starts at 1 so that the expected 0 can only come from the call.
    int answer = 1;
    const QImage surface = Draw(record, gdi::RECT{2, 2, 10, 10}, &answer);
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(surface.pixel(5, 5), kBackArgb);
    // Without a corner no bitmap is made, not even one holding just the background.
    EXPECT_EQ(record.CreateHBitmap(gdi::SIZE{8, 8}, kRed, kBack), nullptr);
}

TEST_F(ImgData, CornerMaskTable)
{
    // The bits stand for top left 1, top right 2, bottom left 4 and bottom right 8. A clear bit
    // leaves that corner square, filled with the paint colour.
    const struct {
        uint8_t mask;
        bool topLeft, topRight, bottomLeft, bottomRight; // rounded
    } cases[] = {
        {0x0, false, false, false, false}, {0x1, true, false, false, false}, {0x2, false, true, false, false},
        {0x4, false, false, true, false},  {0x8, false, false, false, true}, {0xF, true, true, true, true},
    };
    for (const auto& c : cases) {
        CZE1SegImgXWayData record;
        record.m_nCornerId = 101;
        record.m_nRoundCorners = c.mask;
        const QImage surface = Draw(record, gdi::RECT{0, 0, 20, 12});
        // A rounded corner shows the background through the transparent pixel, a square one the
        // paint colour.
        const auto expect = [&](QPoint p, bool rounded) {
            EXPECT_EQ(surface.pixel(p), rounded ? kBackArgb : kRedArgb) << "mask " << int(c.mask) << " at " << p.x() << "," << p.y();
        };
        expect(QPoint(0, 0), c.topLeft);
        expect(QPoint(19, 0), c.topRight);
        expect(QPoint(0, 11), c.bottomLeft);
        expect(QPoint(19, 11), c.bottomRight);
        EXPECT_EQ(surface.pixel(10, 6), kRedArgb);
    }
}

TEST_F(ImgData, LeftCapDrawsOnlyInItsMode)
{
    CZE1SegImgData record;
    record.m_nCornerId = 101;
    QImage surface(20, 12, QImage::Format_ARGB32);
    surface.fill(kOld);
    QPainter graphics(&surface);
    // Outside the left cap mode the call answers 0 and draws nothing, so the surface is still
    // untouched for the second call.
    EXPECT_EQ(record.DrawLeftCap(&graphics, kRed, gdi::RECT{0, 0, 20, 12}), 0);
    EXPECT_EQ(record.SetLeftCapMode(1), 1);
    EXPECT_EQ(record.IsLeftCapMode(), 1);
    EXPECT_EQ(record.DrawLeftCap(&graphics, kRed, gdi::RECT{0, 0, 20, 12}), 1);
    // The painter is closed before the pixels of its surface are read.
    graphics.end();
    // Column 2 lies within the 4-pixel cap at the left, while column 10 keeps its old colour, so
    // neither a middle nor a right part is drawn.
    EXPECT_EQ(surface.pixel(2, 6), kRedArgb);
    EXPECT_EQ(surface.pixel(10, 6), kOld);
}

TEST_F(ImgData, RowWithoutSegmentsFillsTheRectangle)
{
    CZEHorz3SegImgData record;
    int answer = 0;
    const QImage surface = Draw(record, gdi::RECT{0, 0, 20, 12}, &answer);
    // A row without ids counts as drawn and paints the whole rectangle, unlike the one-segment
    // record, which answers 0 without its corner.
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(surface.pixel(0, 0), kRedArgb);
    EXPECT_EQ(surface.pixel(19, 11), kRedArgb);
}

TEST_F(ImgData, RowStretchesCapsAndMiddle)
{
    CZEHorz3SegImgData record;
    record.m_nFirstId = 102;
    record.m_nMiddleId = 103;
    record.m_nLastId = 102;
    gdi::SIZE size;
    record.GetSize(size);
    // The size reported is that of the 3 x 2 cap, not of the 2 x 2 middle.
    EXPECT_EQ(size.cx, 3);
    EXPECT_EQ(size.cy, 2);
    const QImage surface = Draw(record, gdi::RECT{0, 0, 20, 12});
    // The caps take columns 0 to 2 and 17 to 19, the middle 3 to 16, so the samples sit on both
    // sides of each seam. The last row shows that segments 2 high are stretched over all 12 rows.
    for (int x : {0, 2, 3, 10, 16, 17, 19})
        EXPECT_EQ(surface.pixel(x, 11), kRedArgb) << x;
}

TEST_F(ImgData, RowWhoseCapsCoverTheWidthLeavesNoMiddle)
{
    CZEHorz3SegImgData record;
    record.m_nFirstId = 102;
    record.m_nLastId = 102;
    int answer = 0;
    // Two caps of 3 fill the 6 columns exactly and the middle has width 0. Columns 2 and 3 are the
    // seam between them.
    QImage surface(6, 4, QImage::Format_ARGB32);
    surface.fill(kOld);
    QPainter graphics(&surface);
    answer = record.Draw(&graphics, kRed, gdi::RECT{0, 0, 6, 4});
    graphics.end();
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(surface.pixel(2, 3), kRedArgb);
    EXPECT_EQ(surface.pixel(3, 3), kRedArgb);
}

TEST_F(ImgData, ColumnPlacesCapsTopAndBottom)
{
    CZEVert3SegImgData record;
    // The caps take rows 0 to 1 and 10 to 11. Column 5 lies beyond the segment's own 3 pixels, so
    // the caps have to be stretched across the width.
    record.m_nFirstId = 102; // 2 high
    record.m_nLastId = 102;
    QImage surface(6, 12, QImage::Format_ARGB32);
    surface.fill(kOld);
    QPainter graphics(&surface);
    record.Draw(&graphics, kGreen, gdi::RECT{0, 0, 6, 12});
    graphics.end();
    EXPECT_EQ(surface.pixel(5, 0), 0xFF00FF00u);
    EXPECT_EQ(surface.pixel(5, 6), 0xFF00FF00u); // no middle: filled
    EXPECT_EQ(surface.pixel(5, 11), 0xFF00FF00u);
}

TEST_F(ImgData, FrameLeavesItsCentreAndDrawsNoBackground)
{
    CZECNLTSegFrameImgData record;
    record.m_nCornerId = 101;
    record.m_nSideId = 104;
    record.m_nTopId = 105;
    int answer = 0;
    const QImage surface = Draw(record, gdi::RECT{0, 0, 20, 12}, &answer);
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(surface.pixel(10, 6), kOld);           // centre untouched
    // The background colour is passed in as for the other records, but a frame ignores it, so what
    // was beneath shows through the rounding and the centre.
    EXPECT_EQ(surface.pixel(0, 0), kOld);            // rounding: no background fill
    EXPECT_EQ(surface.pixel(19, 11), kOld);
    EXPECT_EQ(surface.pixel(10, 0), kRedArgb);       // top edge
    // One top segment and one side segment serve both edges, the bottom and the opposite side
    // being drawn from the same pictures.
    EXPECT_EQ(surface.pixel(10, 11), kRedArgb);      // bottom edge
    EXPECT_EQ(surface.pixel(19, 6), kRedArgb);       // right side
    // PaintSize on a frame does not clear the surface first.
    QImage picture(20, 12, QImage::Format_ARGB32);
    picture.fill(kOld);
    QPainter graphics(&picture);
    record.DrawAtSize(&graphics, gdi::SIZE{20, 12}, SZE_IMG_COLORS{kRed, kBack});
    graphics.end();
    EXPECT_EQ(picture.pixel(10, 6), kOld);
    // The top and corner segments still load, yet the top edge stays untouched below: one missing
    // segment must stop the drawing before any part of the frame appears.
    record.m_nSideId = 999; // missing segment: nothing at all
    const QImage untouched = Draw(record, gdi::RECT{0, 0, 20, 12}, &answer);
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(untouched.pixel(10, 0), kOld);
}

TEST_F(ImgData, TwoCornerFrameTakesTheRightCornersFromTheirSegment)
{
    CZEClCrLTSegFrameImgData record;
    record.m_nLeftCornerId = 106; // transparent at its top-right
    record.m_nRightCornerId = 101; // transparent at its top-left
    record.m_nSideId = 104;
    record.m_nTopId = 105;
    const QImage surface = Draw(record, gdi::RECT{0, 0, 20, 12});
    // Left corners: 106 as it is (top-left) and mirrored Y; right corners:
    // 101 mirrored X (top-right) and X and Y.
    EXPECT_EQ(surface.pixel(0, 0), kRedArgb);
    // The transparent pixel of 106 is at its own top right, so on the left it falls on column 3
    // and not on the outer corner.
    EXPECT_EQ(surface.pixel(3, 0), kOld);
    EXPECT_EQ(surface.pixel(19, 0), kOld);
    EXPECT_EQ(surface.pixel(19, 11), kOld);
    EXPECT_EQ(surface.pixel(3, 11), kOld);
    // The right corner covers columns 16 to 19. Had 106 been mirrored here instead of 101, column
    // 16 would be transparent and column 19 red.
    EXPECT_EQ(surface.pixel(16, 0), kRedArgb);
}

TEST_F(ImgData, CacheSharesFacesBetweenButtonsOfOneSize)
{
    auto* face = new CZE1SegImgData;
    face->m_nCornerId = 101;
    // The colours are the normal face, the hot face and the background. Being greys, they read the
    // same as a COLORREF and as a Qt pixel.
    CZESegHBitmapCache cache(face, 0x353535, 0x444444, 0x222222);
    CZEXBitmapData* first = cache.GetFaces(gdi::SIZE{30, 20});
    ASSERT_NE(first, nullptr);
    // The same size must answer the same object, not an equal copy, since buttons of one size
    // share it.
    EXPECT_EQ(cache.GetFaces(gdi::SIZE{30, 20}), first);
    EXPECT_NE(cache.GetFaces(gdi::SIZE{40, 20}), first);
    EXPECT_EQ(cache.GetCount(), 2);
    // The first entry is used after a second size was added, so growing the cache must not move or
    // drop entries already handed out.
    ASSERT_NE(first->m_hNormal, nullptr);
    ASSERT_NE(first->m_hHot, nullptr);
    const QImage normal = first->m_hNormal->Picture();
    EXPECT_EQ(normal.pixel(15, 10), 0xFF353535u);
    EXPECT_EQ(normal.pixel(0, 0), 0xFF222222u); // the rounding over the background
    EXPECT_EQ(first->m_hHot->Picture().pixel(15, 10), 0xFF444444u);

    CZESegHBitmapCache noHot(new CZE1SegImgData, 0x353535, ZE_NO_COLOR, 0x222222);
    // The record has no corner, so the normal face cannot be made and the cache answers null
    // instead of an entry with empty faces.
    EXPECT_EQ(noHot.GetFaces(gdi::SIZE{10, 10}), nullptr); // corner id 0: no face
}

} // namespace
