/*
 * Checks how pictures are loaded, measured and turned upright by their EXIF orientation, and how
 * screen dumps are written as image files. The first fixture writes a small JPEG with orientation
 * 6 and asks the VXI_ functions about it. Loading leaves the pixels as stored and only notes the
 * orientation as image text under kVXImageOrientationKey; VXI_OrgOrientation later turns the
 * pixels and removes that key, so a picture is turned once at most. The dump tests find their
 * output by comparing the dump folder's listing before and after the call.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>

#include <set>
#include <string>

#include <unistd.h>

#include "DumpFolder.h"
#include "PictureBytes.h"
#include "TempDir.h"
#include "VXImageFunc.h"

namespace {

QByteArray OrientedJpeg(const QImage& picture, int orientation)
{
    return QByteArray::fromStdString(picture_bytes::JpegWithOrientation(picture, orientation));
}

// 16 x 8: the left half red, the right half blue.
QImage RedBlue()
{
    QImage picture(16, 8, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            picture.setPixel(x, y, qRgb(255, 0, 0));
    return picture;
}

// JPEG is lossy, so the colours come back near 255 and 0 but not exactly there. These margins
// allow for that, and the tests sample pixels away from the border between red and blue.
bool IsReddish(QRgb c) { return qRed(c) > 200 && qBlue(c) < 60; }
bool IsBluish(QRgb c) { return qBlue(c) > 200 && qRed(c) < 60; }

class PictureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_path = m_dir.File("turned.jpg");
        QFile file(QString::fromStdString(m_path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The QFile destructor closes the file when SetUp ends, so the bytes are on disk before a
        // test body opens the path.
        file.write(OrientedJpeg(RedBlue(), 6));
    }

    std::u16string Path() const { return QString::fromStdString(m_path).toStdU16String(); }

    TempDir m_dir;
    std::string m_path;
};

} // namespace

// Checks the test data with Qt's own reader: if the EXIF block were malformed, the orientation
// tests below would fail for a reason outside the VXI_ functions.
TEST_F(PictureTest, TheHandMadeExifBlockIsSeenByTheReader)
{
    QImageReader reader(QString::fromStdString(m_path));
    reader.setAutoTransform(false);
    EXPECT_EQ(reader.transformation(), QImageIOHandler::TransformationRotate90);
}

TEST_F(PictureTest, BitmapSizeSwapsForAQuarterTurnWhenAsked)
{
    ST_SIZE size{};
    // The last argument decides whether the orientation counts: 0 gives the stored 16 x 8, 1 gives
    // the size once upright, 8 x 16.
    EXPECT_EQ(VXI_GetBitmapSize(Path().c_str(), size, 0), 1);
    EXPECT_EQ(size.width, 16);
    EXPECT_EQ(size.height, 8);
    EXPECT_EQ(VXI_GetBitmapSize(Path().c_str(), size, 1), 1);
    EXPECT_EQ(size.width, 8);
    EXPECT_EQ(size.height, 16);
}

TEST_F(PictureTest, EveryStoredOrientationIsKeptOnTheLoadedPicture)
{
    for (int orientation = 1; orientation <= 8; ++orientation) {
        const std::string path = m_dir.File("o" + std::to_string(orientation) + ".jpg");
        {
            // The inner scope closes the file, which flushes it, before the picture is loaded from
            // the same path.
            QFile file(QString::fromStdString(path));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(OrientedJpeg(RedBlue(), orientation));
        }
        const std::u16string wide = QString::fromStdString(path).toStdU16String();
        gdi::Image picture;
        ASSERT_EQ(VXI_LoadPicture(wide.c_str(), picture), 1);
        EXPECT_EQ(picture.size(), QSize(16, 8));
        // Orientation 1 is already upright, so no key is stored for it and text() answers an empty
        // string.
        EXPECT_EQ(picture.text(kVXImageOrientationKey), orientation == 1 ? "" : QString::number(orientation));
        ST_SIZE size{};
        ASSERT_EQ(VXI_GetBitmapSize(wide.c_str(), size, 1), 1);
        // Orientations 5 to 8 contain a quarter turn and swap the sides, 16 x 8 to 8 x 16; 2 to 4
        // only mirror or turn by half, so the width stays 16.
        EXPECT_EQ(size.width, orientation >= 5 ? 8 : 16) << orientation;
    }
}

TEST_F(PictureTest, UnreadablePicturesAnswerZero)
{
    const std::string garbage = m_dir.File("garbage.png");
    {
        QFile file(QString::fromStdString(garbage));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a picture at all");
    }
    for (const std::string& path : {garbage, m_dir.File("missing.png")}) {
        const std::u16string wide = QString::fromStdString(path).toStdU16String();
        // Starts at 7 x 7 so that the zeros below prove the failed call wrote to the size, not
        // that it was zero before.
        ST_SIZE size{7, 7};
        EXPECT_EQ(VXI_GetBitmapSize(wide.c_str(), size, 1), 0) << path;
        EXPECT_EQ(size.width, 0);
        EXPECT_EQ(size.height, 0);
        // Starts as a real picture, since a failed load must also clear what the caller's object
        // held.
        gdi::Image picture(4, 4, QImage::Format_RGB32);
        EXPECT_EQ(VXI_LoadPicture(wide.c_str(), picture), 0);
        EXPECT_TRUE(picture.isNull());
    }
    ST_SIZE size{};
    EXPECT_EQ(VXI_GetBitmapSize(nullptr, size, 0), 0);
    gdi::Image picture;
    EXPECT_EQ(VXI_LoadPicture(nullptr, picture), 0);
}

TEST_F(PictureTest, LoadedPictureIsTurnedUprightOnce)
{
    gdi::Image picture;
    ASSERT_EQ(VXI_LoadPicture(Path().c_str(), picture), 1);
    EXPECT_EQ(picture.size(), QSize(16, 8));
    EXPECT_EQ(picture.text(kVXImageOrientationKey), "6");

    // The answer is the kind of turn made, which is 1 for orientation 6, as in the table of
    // OrientationTest.
    EXPECT_EQ(VXI_OrgOrientation(&picture), 1);
    ASSERT_EQ(picture.size(), QSize(8, 16));
    // A quarter turn clockwise brings the left (red) half to the top.
    EXPECT_TRUE(IsReddish(picture.pixel(4, 3)));
    // In the upright 8 x 16 picture red fills rows 0 to 7 and blue rows 8 to 15, so rows 3 and 12
    // lie in the middle of their halves.
    EXPECT_TRUE(IsBluish(picture.pixel(4, 12)));
    EXPECT_FALSE(picture.textKeys().contains(kVXImageOrientationKey));

    // The first call removed the key, so the second finds no orientation, answers 0 and leaves the
    // size alone.
    EXPECT_EQ(VXI_OrgOrientation(&picture), 0);
    EXPECT_EQ(picture.size(), QSize(8, 16));
    EXPECT_EQ(VXI_OrgOrientation(nullptr), 0);
}

// Every stored orientation against its EXIF meaning: where the stored
// picture's first row and first column end up once upright. Stored 3 x 2:
// A at (0, 0), B at the end of the first row, C at the start of the second.
TEST(OrientationTest, EachStoredOrientationComesOutUpright)
{
    const QRgb A = qRgb(255, 0, 0), B = qRgb(0, 255, 0), C = qRgb(0, 0, 255), other = qRgb(9, 9, 9);
    struct Case {
        int orientation;
        int type;
        QPoint a, b, c; // upright positions; "r"/"b" = last column/row
    };
    const int r2 = 2, b1 = 1; // last column and row of the 3 x 2 size
    const int r1 = 1, b2 = 2; // ... and of the turned 2 x 3 size
    // Three marked corners are enough to tell all eight cases apart. For orientation 6 a stored
    // pixel (x, y) goes to (1 - y, x): A (0, 0) to (1, 0), B (2, 0) to (1, 2) and C (0, 1) to (0,
    // 0).
    const Case cases[] = {
        {1, 0, {0, 0}, {r2, 0}, {0, b1}},    {2, 4, {r2, 0}, {0, 0}, {r2, b1}},
        {3, 2, {r2, b1}, {0, b1}, {r2, 0}},  {4, 6, {0, b1}, {r2, b1}, {0, 0}},
        {5, 5, {0, 0}, {0, b2}, {r1, 0}},    {6, 1, {r1, 0}, {r1, b2}, {0, 0}},
        {7, 7, {r1, b2}, {r1, 0}, {0, b2}},  {8, 3, {0, b2}, {0, 0}, {r1, b2}},
    };
    for (const Case& c : cases) {
        gdi::Image picture(3, 2, QImage::Format_RGB32);
        picture.fill(other);
        picture.setPixel(0, 0, A);
        picture.setPixel(2, 0, B);
        picture.setPixel(0, 1, C);
        picture.setText(kVXImageOrientationKey, QString::number(c.orientation));
        // A second text entry, to show that turning removes the orientation key alone and carries
        // other texts over.
        picture.setText("Comment", "kept");

        EXPECT_EQ(VXI_OrgOrientation(&picture), c.type) << c.orientation;
        const bool quarter = c.orientation >= 5;
        EXPECT_EQ(picture.size(), quarter ? QSize(2, 3) : QSize(3, 2)) << c.orientation;
        EXPECT_EQ(picture.pixel(c.a), A) << c.orientation;
        EXPECT_EQ(picture.pixel(c.b), B) << c.orientation;
        EXPECT_EQ(picture.pixel(c.c), C) << c.orientation;
        EXPECT_FALSE(picture.textKeys().contains(kVXImageOrientationKey));
        EXPECT_EQ(picture.text("Comment"), "kept");
    }
}

TEST(OrientationTest, UnknownOrientationDoesNothingButDropTheKey)
{
    gdi::Image picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // EXIF orientations run from 1 to 8, so 9 asks for no turn. The key still goes, as it does
    // after a real turn.
    picture.setText(kVXImageOrientationKey, "9");
    EXPECT_EQ(VXI_OrgOrientation(&picture), 0);
    EXPECT_EQ(picture.size(), QSize(3, 2));
    EXPECT_FALSE(picture.textKeys().contains(kVXImageOrientationKey));
}

namespace {

// The dumps this process wrote, by name.
std::set<std::string> ScreenDumps()
{
    std::set<std::string> names;
    // The process id keeps out dumps of test processes running at the same time, and the closing
    // underscore keeps id 12 from matching a file of id 123.
    const std::string prefix = "screen_" + std::to_string(getpid()) + "_";
    std::error_code ec;
    // With the error code, a folder that does not exist yet gives an empty range instead of an
    // exception, so the answer is an empty set.
    for (const auto& entry : std::filesystem::directory_iterator(DumpFolder::Path(), ec))
        if (entry.path().filename().string().rfind(prefix, 0) == 0)
            names.insert(entry.path().filename().string());
    return names;
}

class ScreenDumpTest : public ::testing::Test {
protected:
    // Runs dump and answers the picture it wrote (null when none).
    template <class F>
    QImage Dumped(F dump)
    {
        // Earlier dumps of this process may still be listed, so only names that appear after
        // dump() count as its output.
        const std::set<std::string> before = ScreenDumps();
        dump();
        QImage written;
        for (const std::string& name : ScreenDumps())
            if (!before.count(name)) {
                EXPECT_TRUE(written.isNull()) << "more than one dump";
                written.load(QString::fromStdString(m_dump.Claim(name).string()));
            }
        return written;
    }

    DumpFolder m_dump;
};

} // namespace

TEST_F(ScreenDumpTest, RawPixelsAreWrittenUprightFromBottomUpRows)
{
    // Two rows: the first in memory is the bottom one.
    const uint32_t pixels[] = {0xFF0000FF, 0xFF0000FF, 0xFFFF0000, 0xFFFF0000};
    // Blue comes first in memory and red second, so an upright file has red in row 0 and blue in
    // row 1.
    const QImage written = Dumped([&] { VXI_DumpRawData(2, 2, reinterpret_cast<const unsigned char*>(pixels)); });
    ASSERT_EQ(written.size(), QSize(2, 2));
    // The mask drops alpha, leaving only the colour to compare.
    EXPECT_EQ(written.pixel(0, 0) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(written.pixel(1, 1) & 0xFFFFFF, 0x0000FFu);
}

TEST_F(ScreenDumpTest, DrawSizeScalesAndBitmapsKeepTheirSize)
{
    const std::vector<uint32_t> pixels(6, 0xFF00FF00);
    const auto* bytes = reinterpret_cast<const unsigned char*>(pixels.data());
    EXPECT_EQ(Dumped([&] { VXI_DumpRawData(3, 2, bytes, 5, 5, 6, 4); }).size(), QSize(6, 4));
    // A draw size with a zero side is ignored: 0 x 4 gives the pixels' own 3 x 2, while 6 x 4
    // above scales to 6 x 4.
    EXPECT_EQ(Dumped([&] { VXI_DumpRawData(3, 2, bytes, 5, 5, 0, 4); }).size(), QSize(3, 2));
    gdi::Image bitmap(5, 7, QImage::Format_ARGB32_Premultiplied);
    bitmap.fill(Qt::green);
    EXPECT_EQ(Dumped([&] { VXI_DumpBitmap(&bitmap, 0, 0); }).size(), QSize(5, 7));
}

TEST_F(ScreenDumpTest, NothingIsWrittenForMissingPixels)
{
    const uint32_t pixel = 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(&pixel);
    // The calls share one Dumped, so a file written by any one of them would make the answer a
    // picture instead of null.
    EXPECT_TRUE(Dumped([&] {
        VXI_DumpRawData(4, 4, nullptr);
        VXI_DumpRawData(0, 1, bytes);
        VXI_DumpRawData(1, -1, bytes);
        VXI_DumpRawData(1, 1, nullptr, 0, 0, 0, 0);
        VXI_DumpBitmap(nullptr, 0, 0);
        gdi::Image empty;
        VXI_DumpBitmap(&empty, 0, 0);
    }).isNull());
}
