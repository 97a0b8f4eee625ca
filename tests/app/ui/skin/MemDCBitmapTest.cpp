// CZEBitmap and CZEResBitmap: loads with the alpha test, sizing, clones,
// drawing, and saving through the encoders under output names.
#include <filesystem>

#include <gtest/gtest.h>

#include <QImageReader>

#include "PngFixture.h"
#include "ZEBitmap.h"
#include "ZEImageEncoders.h"
#include "ZEQtText.h"

namespace {

// Bitmaps are loaded from registered resources or created from a colour, then drawn, cloned,
// cleared and saved, and the results are read back as pixels or files. The fixture registers one
// opaque picture and one with a single clear pixel, which lead to a plain copy or to blending. An
// object holds either a handle, after a load, or a picture, after Create, and drawing and cloning
// are checked against that. Saving goes on through the encoder for the chosen type and an output
// path that replaces the folder text passed in.
constexpr int kOpaque = 5001, kOneClear = 5002, kMissing = 5999;

// Gives each test its own set of resources. Nothing is registered under kMissing, so loading it
// takes the failure path.
class BitmapTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_png.Add(kOpaque, PngResources::Solid(8, 6, 0xFF3060A0));
        QImage clear = PngResources::Solid(8, 6, 0xFF3060A0);
        // This one pixel is the only difference between the two resources, so a different flag or
        // drawing result can only come from it.
        clear.setPixel(0, 0, 0x00000000);
        m_png.Add(kOneClear, clear);
    }
    // Draws bitmap at (2, 2) over a white 16 x 12 surface.
    static QImage DrawnOverWhite(const CZEBitmap& bitmap)
    {
        QImage surface(16, 12, QImage::Format_ARGB32_Premultiplied);
        surface.fill(Qt::white);
        gdi::Dc dc(&surface, QPoint(0, 0), QRegion(surface.rect()));
        bitmap.Draw(&dc, {2, 2});
        return surface;
    }

    // Holds the registered pictures for as long as the test runs.
    PngResources m_png;
};

TEST_F(BitmapTest, AnOpaquePictureIsCopiedAndOneClearPixelMakesItBlend)
{
    CZEBitmap opaque, blended;
    ASSERT_EQ(opaque.LoadPngResource(kOpaque), 1);
    ASSERT_EQ(blended.LoadPngResource(kOneClear), 1);
    EXPECT_EQ(opaque.GetFlags() & CZEBitmap::FLAG_ALPHA, 0);
    EXPECT_EQ(blended.GetFlags() & CZEBitmap::FLAG_ALPHA, CZEBitmap::FLAG_ALPHA);
    EXPECT_EQ(opaque.GetSize().cx, 8);
    EXPECT_EQ(opaque.GetSize().cy, 6);
    EXPECT_EQ(opaque.GetPicture(), nullptr) << "loads keep only the handle";

    // Drawing starts at (2, 2), so surface pixel (4, 4) shows bitmap pixel (2, 2). The mask drops
    // the alpha byte from the comparison.
    EXPECT_EQ(DrawnOverWhite(opaque).pixel(4, 4) & 0xFFFFFF, 0x3060A0u);
    const QImage over = DrawnOverWhite(blended);
    // Surface pixel (2, 2) is bitmap pixel (0, 0), the clear one.
    EXPECT_EQ(over.pixel(2, 2) & 0xFFFFFF, 0xFFFFFFu) << "the clear pixel lets the white through";
    EXPECT_EQ(over.pixel(5, 5) & 0xFFFFFF, 0x3060A0u);
}

TEST_F(BitmapTest, SizedLoadsResampleOnlyWhenTheSizeDiffers)
{
    CZEBitmap natural, larger;
    // 8 x 6 is the picture's own size, so the colour must come through exactly.
    ASSERT_EQ(natural.LoadPngResourceSized(kOpaque, {8, 6}, nullptr, true, false), 1);
    EXPECT_EQ(DrawnOverWhite(natural).pixel(2, 2) & 0xFFFFFF, 0x3060A0u) << "unchanged pixels";
    const gdi::COLORREF background = 0x1C1C1C;
    ASSERT_EQ(larger.LoadPngResourceSized(kOpaque, {16, 12}, &background, true, false), 1);
    EXPECT_EQ(larger.GetSize().cx, 16);
    EXPECT_EQ(larger.GetSize().cy, 12);
}

TEST_F(BitmapTest, FailedLoadsLeaveTheObjectClearedAndTheScaleBitKept)
{
    CZEBitmap bitmap;
    bitmap.SetFlags(CZEBitmap::FLAG_SCALED);
    ASSERT_EQ(bitmap.LoadPngResource(kOneClear), 1);
    // Loading over a bitmap that already holds a blended picture shows that the old handle, size
    // and FLAG_ALPHA all go, and only FLAG_SCALED stays.
    EXPECT_EQ(bitmap.LoadPngResource(kMissing), 0);
    EXPECT_TRUE(bitmap.IsEmpty());
    EXPECT_EQ(bitmap.GetSize().cx, 0);
    EXPECT_EQ(bitmap.GetFlags(), CZEBitmap::FLAG_SCALED);
    // A zero width is refused even though the resource exists.
    EXPECT_EQ(bitmap.LoadPngResourceSized(kOpaque, {0, 4}, nullptr, true, true), 0);
}

TEST_F(BitmapTest, CreateClearsToTheColourWithItsAlpha)
{
    CZEBitmap bitmap({4, 3}, 0x00332211, 0x80);
    ASSERT_NE(bitmap.GetPicture(), nullptr);
    EXPECT_EQ(bitmap.GetPicture()->pixel(1, 1), 0x80112233u) << "COLORREF 0x00BBGGRR becomes ARGB";
    // A refused Create also drops the picture the object held before.
    EXPECT_EQ(bitmap.Create({0, 3}, 0, 255), 0);
    EXPECT_TRUE(bitmap.IsEmpty());
}

TEST_F(BitmapTest, ClonesCopyEitherFormIndependently)
{
    CZEBitmap loaded;
    ASSERT_EQ(loaded.LoadPngResource(kOneClear), 1);
    std::unique_ptr<CZEBitmap> copy(loaded.Clone());
    ASSERT_NE(copy, nullptr);
    // The clone has a handle of its own, so clearing the source must leave the copy drawable. The
    // caller owns the clone, hence the unique_ptr.
    EXPECT_NE(copy->GetHandle(), loaded.GetHandle());
    EXPECT_EQ(copy->GetFlags(), loaded.GetFlags());
    loaded.Clear();
    EXPECT_EQ(DrawnOverWhite(*copy).pixel(5, 5) & 0xFFFFFF, 0x3060A0u);

    // A created bitmap holds a picture instead of just a handle, so this takes the other way
    // through Clone.
    CZEBitmap made({2, 2}, 0x0000FF, 255);
    std::unique_ptr<CZEBitmap> madeCopy(made.Clone());
    ASSERT_NE(madeCopy, nullptr);
    ASSERT_NE(madeCopy->GetPicture(), nullptr);
    EXPECT_EQ(madeCopy->GetPicture()->pixel(0, 0), 0xFFFF0000u);
    // An empty bitmap has nothing to copy and answers null.
    EXPECT_EQ(CZEBitmap().Clone(), nullptr);
}

TEST_F(BitmapTest, ResBitmapsRememberTheirIdAndRefuseCreation)
{
    // The constructor loads at once and sets FLAG_SCALED.
    CZEResBitmap bitmap(kOpaque);
    EXPECT_EQ(bitmap.GetResourceId(), kOpaque);
    EXPECT_EQ(bitmap.GetFlags() & CZEBitmap::FLAG_SCALED, CZEBitmap::FLAG_SCALED);
    EXPECT_EQ(bitmap.Create({2, 2}, 0, 255), 0);
    EXPECT_EQ(bitmap.GetResourceId(), kOpaque) << "a refused Create changes nothing";
    bitmap.Clear();
    // Id 0 means no resource is loaded; a failed load in the constructor ends in the same state.
    EXPECT_EQ(bitmap.GetResourceId(), 0);
    CZEResBitmap missing(kMissing);
    EXPECT_EQ(missing.GetResourceId(), 0);
    EXPECT_TRUE(missing.IsEmpty());
}

TEST(Encoders, LookUpIsExactAndCaseSensitive)
{
    SZE_ENCODER encoder;
    // The answer is 0 or more when an encoder is found and -1 otherwise, so 0 counts as success.
    EXPECT_GE(ZE_GetEncoderClsid(u"image/png", &encoder), 0);
    EXPECT_STREQ(encoder.format, "png");
    EXPECT_GE(ZE_GetEncoderClsid(u"image/gif", &encoder), 0);
    EXPECT_EQ(ZE_GetEncoderClsid(u"IMAGE/PNG", &encoder), -1);
    EXPECT_EQ(ZE_GetEncoderClsid(u"image/x-none", &encoder), -1);
    EXPECT_EQ(ZE_GetEncoderClsid(nullptr, &encoder), -1);
}

TEST_F(BitmapTest, SaveWritesEachTypeWithItsExtension)
{
    // The extension and the format name can differ, as with jpg and jpeg. A type outside 0 to 3,
    // here 9, is saved as bmp.
    const struct { int type; const char* extension; const char* format; } cases[] = {
        {0, "bmp", "bmp"}, {1, "jpg", "jpeg"}, {2, "gif", "gif"}, {3, "png", "png"}, {9, "bmp", "bmp"},
    };
    TempDir dir;
    CZEBitmap bitmap;
    ASSERT_EQ(bitmap.LoadPngResource(kOpaque), 1);
    for (const auto& c : cases) {
        // SaveToFile writes the full path into this text, so each round has to start again from
        // the plain folder.
        CVXWString folder = ZE_FromQString(QString::fromStdString(dir.Path().string()));
        const CVXWString name = ZE_FromQString(QStringLiteral("shot%1").arg(c.type));
        ASSERT_TRUE(bitmap.SaveToFile(folder, name.GetString(), c.type, true)) << c.type;
        const std::string path = dir.File("shot" + std::to_string(c.type) + "." + c.extension);
        EXPECT_EQ(ZE_ToUtf8(folder.GetString()), path) << "the folder text becomes the full path";
        // The reader opens the written file itself, so format and size are taken from disk and not
        // from the bitmap.
        QImageReader reader(QString::fromStdString(path));
        EXPECT_EQ(reader.format(), QByteArray(c.format)) << c.type;
        EXPECT_EQ(reader.size(), QSize(8, 6)) << c.type;
    }
}

TEST_F(BitmapTest, OutputNamesAvoidTakenFilesUnlessOverwriting)
{
    TempDir dir;
    const CVXWString base = ZE_FromQString(QString::fromStdString(dir.Path().string()));
    CZEBitmap bitmap;
    ASSERT_EQ(bitmap.LoadPngResource(kOpaque), 1);

    // Each save gets a fresh copy of base. The first takes clip.png, the second finds it taken and
    // moves to clip (1).png, and the third may overwrite and so returns to clip.png.
    CVXWString first = base;
    ASSERT_TRUE(bitmap.SaveToFile(first, u"clip", 3, false));
    CVXWString second = base;
    ASSERT_TRUE(bitmap.SaveToFile(second, u"clip", 3, false));
    EXPECT_EQ(ZE_ToUtf8(second.GetString()), dir.File("clip (1).png"));
    CVXWString again = base;
    ASSERT_TRUE(bitmap.SaveToFile(again, u"clip", 3, true));
    EXPECT_EQ(ZE_ToUtf8(again.GetString()), dir.File("clip.png"));

    CVXWString unnamed = base;
    const CVXWString name = ZE_MakeOutputFilePath(unnamed, u"", u"png", false);
    // An empty name is replaced by a generated one. Only its start is compared: rfind with
    // position 0 answers 0 exactly when the text begins with the prefix.
    EXPECT_EQ(ZE_ToUtf8(name.GetString()).rfind("QorVantel_", 0), 0u) << ZE_ToUtf8(name.GetString());

    CVXWString noFolder;
    // Without a folder the name comes back as given, with no extension added, and the folder text
    // stays empty.
    EXPECT_EQ(ZE_ToUtf8(ZE_MakeOutputFilePath(noFolder, u"kept", u"png", false).GetString()), "kept");
    EXPECT_TRUE(noFolder.IsEmpty());
}

TEST(BitmapSave, NothingToSaveAnswersFalse)
{
    CZEBitmap empty;
    CVXWString folder(u"/tmp");
    EXPECT_FALSE(empty.SaveToFile(folder, u"x", 3, true));
}

TEST(Encoders, PicturesFromHandlesAreUprightCopies)
{
    // Windows row order: a positive height keeps the bottom row first in memory.
    for (const bool bottomUp : {true, false}) {
        SCOPED_TRACE(bottomUp ? "bottom-up" : "top-down");
        void* bits = nullptr;
        // A negative height asks for the top row first in memory, a positive one for the bottom
        // row first.
        gdi::HBITMAP handle = gdi::CreateDIBSection32(3, bottomUp ? 2 : -2, &bits);
        ASSERT_NE(handle, nullptr);
        auto* pixels = static_cast<uint32_t*>(bits);
        pixels[0] = 0xFF0000FFu; // first row in memory
        // Rows are 3 pixels wide, so index 3 is the first pixel of the second row.
        pixels[3] = 0xFF00FF00u; // second row in memory
        ZEImagePtr picture = ZE_NewBitmapFromHBITMAP(handle);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->size(), QSize(3, 2));
        // For the bottom-up handle, memory row 0 is the lower row of the picture, y = 1. For the
        // top-down one it is y = 0.
        EXPECT_EQ(picture->pixel(0, bottomUp ? 1 : 0), 0xFF0000FFu);
        EXPECT_EQ(picture->pixel(0, bottomUp ? 0 : 1), 0xFF00FF00u);
        // The picture is a copy: later drawing into the handle leaves it alone.
        pixels[0] = 0;
        EXPECT_EQ(picture->pixel(0, bottomUp ? 1 : 0), 0xFF0000FFu);
        // Making the picture does not take over the handle, so it is still deleted here.
        gdi::DeleteObject(handle);
    }
    EXPECT_EQ(ZE_NewBitmapFromHBITMAP(nullptr), nullptr);
}

} // namespace
