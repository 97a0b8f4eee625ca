// Still pictures (CVXPicImgLoader: upright, fitted, on a background colour),
// the loader factory's choice by extension and by first bytes, and CVXImage
// keeping or replacing its loader.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <QColor>
#include <QImage>

#include "PictureBytes.h"
#include "QVExtRes.h"
#include "TempDir.h"
#include "VXImage.h"
#include "VXLogImg.h"
#include "VXPLGIFLoader.h"
#include "VXPNGLoader.h"
#include "VXPicImgLoader.h"
#include "VXResMgr.h"

namespace {

using namespace picture_bytes;

constexpr QRgb kGreen = 0xFF00FF00;

QImage Filled(int w, int h, QRgb argb)
{
    QImage picture(w, h, QImage::Format_ARGB32);
    // QColor's constructor from a QRgb ignores the alpha byte. Going through fromRgba keeps it, so
    // 0x00000000 fills with transparent pixels and not with opaque black.
    picture.fill(QColor::fromRgba(argb));
    return picture;
}

// 16 x 8: the left half red, the right half blue.
QImage RedBlueImage()
{
    QImage picture = Filled(16, 8, 0xFF0000FF);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            picture.setPixel(x, y, qRgb(255, 0, 0));
    return picture;
}

std::u16string U16Path(const std::string& path) { return QString::fromStdString(path).toStdU16String(); }

// The pixels of a loader's current frame as a QImage copy.
QImage Pixels(CVXImgLoader& loader)
{
    ST_SIZE size;
    loader.GetLoadSize(size);
    int bytes = 0;
    const unsigned char* p = loader.LockDataPtr(bytes);
    // This QImage constructor only wraps the loader's memory, so copy() has to run before the
    // unlock below. A failed lock gives a null image. Reading as ARGB32 suits the B, G, R, A bytes
    // of a still loader; the R, G, B, A bytes of an animated one would come out with red and blue
    // swapped.
    QImage copy = p ? QImage(p, size.width, size.height, size.width * 4, QImage::Format_ARGB32).copy() : QImage();
    loader.UnLockDataPtr();
    return copy;
}

// The bounding box and count of the pixels of one colour.
struct Found {
    QRect box;
    int count = 0;
};
Found Find(const QImage& picture, QRgb colour)
{
    Found found;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) == colour) {
                // A union with a null rectangle gives the other rectangle, so the first match
                // starts the box. Without a match the box stays equal to QRect(), which the
                // fitting cases use for "nothing drawn".
                found.box |= QRect(x, y, 1, 1);
                ++found.count;
            }
    return found;
}

// The returned pointer takes over the loader that Create hands out as a raw pointer. It is empty
// when the bytes cannot be decoded, so callers assert it before use.
std::unique_ptr<CVXPicImgLoader> Still(const std::string& bytes, const ST_SIZE* fit, const VXCOLORREF* colour)
{
    return std::unique_ptr<CVXPicImgLoader>(
        CVXPicImgLoader::Create(reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()), fit, colour));
}

// The sequence numbers run through the Fctl and Fdat chunks together: 0 for the first frame's
// control, 1 for the second's and 2 for the second's data. Idat, which holds the first frame, has
// none. Both frames have the same colour, so the expected pixels do not depend on the current
// frame.
std::string AnimatedPng(uint32_t rgba)
{
    return kPngSignature + Ihdr(2, 2) + Actl(2) + Fctl({0, 2, 2}) + Idat(RgbaData(2, 2, rgba)) + Fctl({1, 2, 2}) +
        Fdat(2, RgbaData(2, 2, rgba)) + Iend();
}

// One frame is enough here: the factory tests expect the animated loader for a GIF however few
// frames it has.
std::string StillGif() { return Gif(2, 2, {0xFF0000}, {GifFrame{0, 0, 2, 2, {0, 0, 0, 0}, 10, -1, 1}}); }

} // namespace

TEST(PicImgLoaderTest, FitsCentredKeepingTheAspect)
{
    // For 400 x 300 into 100 x 300 the ratio is 0.25. The height of 75 goes down to 74 and the top
    // edge is (300 - 74) / 2 = 113.
    const struct {
        ST_SIZE source, fit;
        QRect drawn; // empty: nothing drawn
    } cases[] = {
        {{400, 300}, {200, 200}, QRect(0, 25, 200, 150)},
        {{400, 300}, {100, 300}, QRect(0, 113, 100, 74)}, // 75 rounded down to even
        {{300, 400}, {200, 200}, QRect(25, 0, 150, 200)},
        {{100, 1}, {100, 10}, QRect()}, // a fitted height of 1 becomes 0
        {{50, 50}, {50, 50}, QRect(0, 0, 50, 50)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.source.width) + "x" + std::to_string(c.source.height));
        auto loader = Still(Encoded(Filled(c.source.width, c.source.height, kGreen), "png"), &c.fit, nullptr);
        ASSERT_TRUE(loader);
        EXPECT_EQ(loader->IsSteamLoader(), 0);
        EXPECT_EQ(loader->GetDuration(), -1);
        // The answer 1 goes with B, G, R, A bytes in memory. The animated PNG loader stores R, G,
        // B, A and answers 0.
        EXPECT_EQ(loader->IsRGBOrder(), 1);
        // The answer is 0 even where transparent bands surround the drawn picture, so it does not
        // promise that every pixel is opaque.
        EXPECT_EQ(loader->IsHasAlpha(), 0);
        ST_SIZE loaded;
        loader->GetLoadSize(loaded);
        // The loaded size is the whole canvas, bands included, while GetImgSize keeps the size of
        // the source picture.
        EXPECT_EQ(loaded.width, c.fit.width);
        EXPECT_EQ(loaded.height, c.fit.height);
        ASSERT_NE(loader->GetImgSize(), nullptr);
        EXPECT_EQ(loader->GetImgSize()->width, c.source.width);
        const QImage pixels = Pixels(*loader);
        const Found green = Find(pixels, kGreen);
        EXPECT_EQ(green.box, c.drawn);
        EXPECT_EQ(green.count, c.drawn.width() * c.drawn.height());
        // Green and fully transparent pixels must add up to the whole canvas, so a single blended
        // pixel at an edge fails the test as well.
        EXPECT_EQ(Find(pixels, 0).count, c.fit.width * c.fit.height - green.count); // transparent elsewhere
    }
}

TEST(PicImgLoaderTest, AOnePixelWideFitStaysOnePixelWide)
{
    // The ratio is 1, so the width stays 1. Only the height is brought down to an even number; the
    // same rounding on the width would leave nothing to draw.
    const ST_SIZE fit{10, 100};
    auto loader = Still(Encoded(Filled(1, 100, kGreen), "png"), &fit, nullptr);
    ASSERT_TRUE(loader);
    const Found green = Find(Pixels(*loader), kGreen);
    EXPECT_EQ(green.box.width(), 1);
    EXPECT_EQ(green.count, 100);
}

TEST(PicImgLoaderTest, BackgroundColourGoesUnderTransparentPixels)
{
    QImage picture = Filled(4, 4, 0x00000000);
    picture.setPixel(1, 1, kGreen);
    const std::string png = Encoded(picture, "png");
    const VXCOLORREF blue = 0x00FF0000; // 0x00BBGGRR
    // The top byte is ignored: both colours have to give the same opaque blue.
    const VXCOLORREF blueWithTopByte = 0x7FFF0000;

    auto plain = Still(png, nullptr, nullptr);
    ASSERT_TRUE(plain);
    EXPECT_EQ(Pixels(*plain), picture);

    for (const VXCOLORREF* colour : {&blue, &blueWithTopByte}) {
        auto coloured = Still(png, nullptr, colour);
        ASSERT_TRUE(coloured);
        const QImage pixels = Pixels(*coloured);
        EXPECT_EQ(pixels.size(), QSize(4, 4));
        EXPECT_EQ(pixels.pixel(1, 1), kGreen);
        EXPECT_EQ(pixels.pixel(0, 0), 0xFF0000FFu);
        EXPECT_EQ(Find(pixels, 0xFF0000FF).count, 15);
    }
    // The 4 x 4 picture keeps its scale in the middle of 8 x 4. The colour fills the side bands as
    // well as the transparent pixels, which makes 32 - 1 = 31.
    const ST_SIZE fit{8, 4};
    auto fitted = Still(png, &fit, &blue);
    ASSERT_TRUE(fitted);
    EXPECT_EQ(Find(Pixels(*fitted), 0xFF0000FF).count, 31);

    // In memory: B, G, R, A bytes.
    int bytes = 0;
    const unsigned char* p = fitted->LockDataPtr(bytes);
    EXPECT_EQ(bytes, 8 * 4 * 4);
    // A second lock before the unlock answers the same address, and one unlock follows both. The
    // first pixel lies in the blue band, so byte 0 is full and byte 2, the red one, is zero.
    EXPECT_EQ(fitted->LockDataPtr(bytes), p);
    EXPECT_EQ(p[0], 0xFF);
    EXPECT_EQ(p[2], 0x00);
    EXPECT_EQ(p[3], 0xFF);
    fitted->UnLockDataPtr();
    EXPECT_EQ(static_cast<gdi::Image*>(fitted->GetBitmapHandle())->size(), QSize(8, 4));
}

TEST(PicImgLoaderTest, ExifOrientationTurnsThePictureUpright)
{
    TempDir dir;
    const std::string path = dir.File("turned.jpg");
    // Orientation 6 means that the stored picture needs a quarter turn clockwise to stand upright.
    // The turn swaps the sides of the loaded size, while GetImgSize goes on reporting the stored
    // 16 x 8.
    WriteFile(path, JpegWithOrientation(RedBlueImage(), 6));
    const std::u16string wide = U16Path(path);
    std::unique_ptr<CVXPicImgLoader> loader(CVXPicImgLoader::Create(wide.c_str(), nullptr, nullptr));
    ASSERT_TRUE(loader);
    ASSERT_NE(loader->GetImgSize(), nullptr);
    EXPECT_EQ(loader->GetImgSize()->width, 16); // as stored
    EXPECT_EQ(loader->GetImgSize()->height, 8);
    ST_SIZE loaded;
    loader->GetLoadSize(loaded);
    EXPECT_EQ(loaded.width, 8);
    EXPECT_EQ(loaded.height, 16);
    // A quarter turn clockwise puts the left (red) half on top.
    const QImage pixels = Pixels(*loader);
    // JPEG is lossy, so the colours are tested against a threshold, at points well away from the
    // seam between the halves at row 8.
    EXPECT_GT(qRed(pixels.pixel(4, 2)), 200);
    EXPECT_GT(qBlue(pixels.pixel(4, 13)), 200);

    // Turned before fitting: 8 x 16 into 16 x 16 is drawn 8 wide, centred.
    const ST_SIZE fit{16, 16};
    std::unique_ptr<CVXPicImgLoader> fitted(CVXPicImgLoader::Create(wide.c_str(), &fit, nullptr));
    ASSERT_TRUE(fitted);
    const QImage fittedPixels = Pixels(*fitted);
    // The left edge is (16 - 8) / 2 = 4, so columns 4 to 11 are drawn and columns 3 and 12 are the
    // nearest transparent ones.
    EXPECT_EQ(qAlpha(fittedPixels.pixel(3, 8)), 0);
    EXPECT_EQ(qAlpha(fittedPixels.pixel(4, 8)), 255);
    EXPECT_EQ(qAlpha(fittedPixels.pixel(12, 8)), 0);
    EXPECT_EQ(fitted->GetImgSize()->width, 16);
}

TEST(PicImgLoaderTest, UndecodableInputAnswersNull)
{
    EXPECT_FALSE(Still("", nullptr, nullptr));
    EXPECT_FALSE(Still("BM and then nothing useful", nullptr, nullptr));
    EXPECT_EQ(CVXPicImgLoader::Create(nullptr, 4, nullptr, nullptr), nullptr);
    EXPECT_EQ(CVXPicImgLoader::Create(nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(CVXPicImgLoader::Create(u"/no/such/picture.png", nullptr, nullptr), nullptr);
    // A fit size without area, or too large to allocate, keeps the picture.
    const std::string png = Encoded(Filled(3, 3, kGreen), "png");
    // The load succeeds at the natural size instead of failing, so a caller has to ask GetLoadSize
    // and cannot assume that it got the size it wanted.
    for (const ST_SIZE fit : {ST_SIZE{0, 10}, ST_SIZE{-5, -5}, ST_SIZE{100000, 100000}}) {
        auto loader = Still(png, &fit, nullptr);
        ASSERT_TRUE(loader);
        ST_SIZE loaded;
        loader->GetLoadSize(loaded);
        EXPECT_EQ(loaded.width, 3);
    }
}

TEST(ImgLoaderFactoryTest, ByExtension)
{
    TempDir dir;
    const std::string png = Encoded(Filled(4, 4, kGreen), "png");
    // Inside this test Still names the enumerator and hides the helper function of the same name.
    enum Kind {
        None,
        Still,
        Apng,
        GifKind
    };
    // The extension decides whether a file is opened as a picture at all, and the content then
    // decides the loader. The same PNG bytes load as still.PNG and even as png-named.gif, but not
    // as picture.tif.
    const struct {
        const char* name;
        std::string bytes;
        Kind kind;
    } cases[] = {
        {"still.PNG", png, Still},
        {"anim.png", AnimatedPng(0xFF0000FF), Apng},
        {"anim.gif", StillGif(), GifKind},
        {"png-named.gif", png, Still}, // refused as GIF, read by its content
        {"photo.JPG", Encoded(Filled(4, 4, kGreen), "jpeg"), Still},
        {"plain.bmp", Encoded(Filled(4, 4, kGreen), "bmp"), Still},
        {"picture.tif", png, None}, // no decoder is tried
        {"noextension", png, None},
        {"garbage.jpg", "not a picture", None},
        {"missing.png", "", None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.File(c.name);
        // The row with empty bytes writes no file, so its path really is missing.
        if (!c.bytes.empty())
            WriteFile(path, c.bytes);
        const std::u16string wide = U16Path(path);
        std::unique_ptr<CVXImgLoader> loader(CVXImgLoader::Create(wide.c_str(), nullptr, nullptr));
        // A dynamic_cast of a null pointer is null, so a row of kind None expects all three casts
        // to fail, and any other row expects exactly one to succeed.
        EXPECT_EQ(loader != nullptr, c.kind != None);
        EXPECT_EQ(dynamic_cast<CVXPicImgLoader*>(loader.get()) != nullptr, c.kind == Still);
        EXPECT_EQ(dynamic_cast<CVXPNGLoader*>(loader.get()) != nullptr, c.kind == Apng);
        EXPECT_EQ(dynamic_cast<CVXPLGIFLoader*>(loader.get()) != nullptr, c.kind == GifKind);
    }
    // The casts pick the overload, since a bare nullptr does not say which one is meant.
    EXPECT_EQ(CVXImgLoader::Create(static_cast<const VXWChar*>(nullptr), nullptr, nullptr), nullptr);
    EXPECT_EQ(CVXImgLoader::Create(static_cast<const CVXLogImg*>(nullptr), nullptr), nullptr);
}

TEST(ImgLoaderFactoryTest, ByFirstBytes)
{
    const std::string png = Encoded(Filled(4, 4, kGreen), "png");
    const struct {
        const char* name;
        std::string bytes;
        bool still, animated;
    } cases[] = {
        {"six bytes", png.substr(0, 6), false, false},
        {"BM and junk", "BM12345", false, false},
        {"still png", png, true, false},
        {"apng", AnimatedPng(0xFF0000FF), false, true},
        {"gif", StillGif(), false, true},
        {"jpeg", Encoded(Filled(4, 4, kGreen), "jpeg"), true, false},
        {"unknown", "ABCDEFGHIJ", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CVXImgLoader> loader(CVXImgLoader::Create(
            reinterpret_cast<const unsigned char*>(c.bytes.data()), int(c.bytes.size()), nullptr, nullptr));
        // A null loader makes both sides false, so a row with two false columns means that nothing
        // was created.
        EXPECT_EQ(loader && !loader->IsSteamLoader(), c.still);
        EXPECT_EQ(loader && loader->IsSteamLoader(), c.animated);
    }
}

class ImageTest : public ::testing::Test {
protected:
    std::u16string Write(const std::string& name, const std::string& bytes)
    {
        const std::string path = m_dir.File(name);
        WriteFile(path, bytes);
        return U16Path(path);
    }

    // Members are destroyed in reverse order, so the image goes before the directory that holds
    // its files. Each test gets a new fixture and starts with an empty image.
    TempDir m_dir;
    CVXImage m_image;
};

TEST_F(ImageTest, AnEmptyImageAnswersItsFailureValues)
{
    // The count starts at 5 so that the failed lock is seen to reset it to 0. The unlock and the
    // release that follow have nothing to undo and must be accepted all the same.
    int bytes = 5;
    EXPECT_EQ(m_image.LockDataPtr(bytes), nullptr);
    EXPECT_EQ(bytes, 0);
    m_image.UnLockDataPtr();
    EXPECT_EQ(m_image.IsRGBOrder(), 0);
    EXPECT_EQ(m_image.GetBitmapHandle(), nullptr);
    m_image.ReleaseBitmapHandle(nullptr);
    EXPECT_EQ(m_image.GetDuration(), -1);
    EXPECT_EQ(m_image.SetCurFrame(3, 25.0f, 0), 0);
    EXPECT_EQ(m_image.GetSize().width, 0);
    EXPECT_EQ(m_image.GetImageSize(), nullptr);
    EXPECT_EQ(m_image.GetHandle(), nullptr);
    EXPECT_EQ(m_image.Create(nullptr), 0);
    EXPECT_EQ(m_image.ReLoad(ST_SIZE{4, 4}, 0), 0);
}

TEST_F(ImageTest, ReLoadKeepsAStillPictureAtTheSameSizeAndColour)
{
    const std::u16string path = Write("still.png", Encoded(Filled(40, 30, kGreen), "png"));
    const ST_SIZE size{20, 20};
    ASSERT_EQ(m_image.Load(path.c_str(), 0, &size), 1);
    CVXImgLoader* first = m_image.GetLoader();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(m_image.GetSize().width, 20);
    ASSERT_NE(m_image.GetImageSize(), nullptr);
    EXPECT_EQ(m_image.GetImageSize()->width, 40);
    EXPECT_NE(m_image.GetLogObject(), nullptr);
    EXPECT_EQ(m_image.IsRGBOrder(), 1);

    // The loader's address shows whether it was kept. Equal size and colour keep it; changing
    // either one builds another.
    EXPECT_EQ(m_image.ReLoad(size, 0), 1);
    EXPECT_EQ(m_image.GetLoader(), first);
    EXPECT_EQ(m_image.ReLoad(ST_SIZE{10, 10}, 0), 1);
    EXPECT_NE(m_image.GetLoader(), first);
    EXPECT_EQ(m_image.GetSize().width, 10);
    CVXImgLoader* second = m_image.GetLoader();
    EXPECT_EQ(m_image.ReLoad(ST_SIZE{10, 10}, 0x0000FF), 1);
    EXPECT_NE(m_image.GetLoader(), second);
    // The red background now fills the bands above and below.
    EXPECT_EQ(static_cast<gdi::Image*>(m_image.GetBitmapHandle())->pixel(5, 0), 0xFFFF0000u);
}

TEST_F(ImageTest, FailedLoadsAndMinusOneEmptyTheImage)
{
    const std::u16string path = Write("still.png", Encoded(Filled(4, 4, kGreen), "png"));
    const std::u16string tif = Write("still.tif", Encoded(Filled(4, 4, kGreen), "png"));
    // Each step first loads a good picture again, so an empty image afterwards can only come from
    // the call under test. A failed load does not keep the previous picture.
    auto loaded = [&] { return m_image.Load(path.c_str(), 0, nullptr) == 1 && m_image.GetLoader(); };

    ASSERT_TRUE(loaded());
    EXPECT_EQ(m_image.Load(tif.c_str(), 0, nullptr), 0);
    EXPECT_EQ(m_image.GetLoader(), nullptr);
    EXPECT_EQ(m_image.GetLogObject(), nullptr);

    ASSERT_TRUE(loaded());
    EXPECT_EQ(m_image.Load(-1, 0, nullptr), 0);
    EXPECT_EQ(m_image.GetLoader(), nullptr);

    ASSERT_TRUE(loaded());
    EXPECT_EQ(m_image.Load(static_cast<const VXWChar*>(nullptr), 0, nullptr), 0);
    EXPECT_EQ(m_image.GetLogObject(), nullptr);

    ASSERT_TRUE(loaded());
    m_image.Delete();
    EXPECT_EQ(m_image.GetLoader(), nullptr);

    // Without a resource manager an image-pack number loads nothing.
    EXPECT_EQ(m_image.Load(5, 0, nullptr), 0);
}

TEST_F(ImageTest, AnAnimatedLoaderStaysForAnotherColourButNotForAnotherPicture)
{
    const std::u16string red = Write("red.png", AnimatedPng(0xFF0000FF));
    const std::u16string blue = Write("blue.png", AnimatedPng(0x0000FFFF));
    CVXLogImg redImage(red.c_str(), 0);
    ASSERT_EQ(m_image.Create(&redImage), 1);
    CVXImgLoader* first = m_image.GetLoader();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(m_image.IsRGBOrder(), 0);
    EXPECT_EQ(m_image.GetDuration(), 200000);
    EXPECT_EQ(m_image.SetCurFrame(3, 25.0f, 0), 1);

    // A new background colour rebuilds a still loader but leaves an animated one in place. Only
    // another picture replaces it.
    EXPECT_EQ(m_image.Load(red.c_str(), 0x123456, nullptr), 1);
    EXPECT_EQ(m_image.GetLoader(), first);
    EXPECT_EQ(m_image.Load(blue.c_str(), 0, nullptr), 1);
    EXPECT_NE(m_image.GetLoader(), first);
    int bytes = 0;
    const unsigned char* p = m_image.LockDataPtr(bytes);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p[2], 0xFF); // R, G, B, A: blue
}

TEST_F(ImageTest, StickersComeThroughTheResourceManager)
{
    // The manager has to exist before the sticker resources load, and the two are released in the
    // opposite order.
    ASSERT_NE(VXI_CreateResMgr(), nullptr);
    ASSERT_EQ(QVER_Load(), 1);
    CVXLogImg sticker(CVXResUnitID(0, 3, EVX_RES_FIELD_EXTRA), 0);
    EXPECT_EQ(m_image.Create(&sticker), 1);
    EXPECT_GT(m_image.GetSize().width, 0);
    CVXLogImg none(CVXResUnitID(0, 4, EVX_RES_FIELD_EXTRA), 0);
    EXPECT_EQ(m_image.Create(&none), 0);
    // The failed Create has dropped the loader of the sticker before it, so the image holds none
    // when the resources are unloaded.
    EXPECT_EQ(m_image.GetLoader(), nullptr);
    QVER_UnLoad();
    VXI_ReleaseResMgr();
}
