#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

#include <EGL/egl.h>

#include "GLTestSupport.h"
#include "VXGPDevice.h"
#include "VXGPSource.h"
#include "VXIFGPDevice.h"
#include "VXIFGPSource.h"

using vxtest::CCapturingTarget;
using vxtest::CTestFrame;
using vxtest::Filled;

namespace {

constexpr int kWidth = 576;
constexpr int kHeight = 324;
constexpr uint32_t kBackground = 0xFF1C1C1C;

// The preview as the engine sets it up: a 576 x 324 window device, a source
// and a frame over the test's engine frame.
class VXGPDeviceTest : public vxtest::GraphicSuite {
protected:
    void SetUp() override
    {
        GraphicSuite::SetUp();
        m_pDevice = VXIGP_CreateDevice();
        m_pSource = VXIGP_CreateSource();
        ASSERT_NE(m_pDevice, nullptr);
        ASSERT_NE(m_pSource, nullptr);
        ASSERT_EQ(m_pDevice->Create(&m_window, kWidth, kHeight), 1);
    }
    void TearDown() override
    {
        VXIGP_DeleteFrame(&m_pFrame);
        VXIGP_DeleteSource(&m_pSource);
        VXIGP_DeleteDevice(&m_pDevice);
    }

    // Shows one picture: upload it and draw it; the host's picture.
    QImage Show(const QImage& picture, int colorSpace = EVX_COLOR_SPACE_BT709, int fullRange = 0)
    {
        VXIGP_DeleteFrame(&m_pFrame);
        m_pEngineFrame = new CTestFrame(picture, colorSpace, fullRange);
        m_pFrame = VXIGP_CreateFrame(m_pEngineFrame);
        EXPECT_EQ(m_pSource->Upload(m_pFrame), 1);
        m_pDevice->DrawSource(m_pSource);
        return m_window.Take();
    }

    CCapturingTarget m_window{QSize(kWidth, kHeight)};
    CVXIFGPDevice* m_pDevice = nullptr;
    CVXIFGPSource* m_pSource = nullptr;
    CVXIFGPFrame* m_pFrame = nullptr;
    CTestFrame* m_pEngineFrame = nullptr; // owned by m_pFrame
};

// Each of r, g, b within tolerance of the expected colour.
::testing::AssertionResult Near(QRgb actual, uint32_t expected, int tolerance = 1)
{
    const int deltas[] = {qRed(actual) - qRed(expected), qGreen(actual) - qGreen(expected),
                          qBlue(actual) - qBlue(expected), qAlpha(actual) - qAlpha(expected)};
    for (int delta : deltas)
        if (std::abs(delta) > tolerance)
            return ::testing::AssertionFailure()
                   << std::hex << "0x" << actual << " is not within " << std::dec << tolerance
                   << " of 0x" << std::hex << expected;
    return ::testing::AssertionSuccess();
}

// Columns [first, last] of every row hold colour, all others the background.
void ExpectColumns(const QImage& image, int first, int last, uint32_t colour)
{
    ASSERT_EQ(image.size(), QSize(kWidth, kHeight));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const bool inside = x >= first && x <= last;
            ASSERT_TRUE(Near(image.pixel(x, y), inside ? colour : kBackground, inside ? 1 : 0))
                << "at " << x << "," << y;
        }
}

} // namespace

TEST_F(VXGPDeviceTest, PresentShowsOnlyTheBackground)
{
    m_pDevice->Present();
    const QImage image = m_window.Take();
    ExpectColumns(image, 0, -1, 0);
}

TEST_F(VXGPDeviceTest, FitsPicturesIntoTheWindow)
{
    constexpr uint32_t kColour = 0xFF3366CC;
    struct {
        int width, height;
        int first, last;
    } const cases[] = {
        {1920, 1080, 0, kWidth - 1}, // fills the window
        {1080, 1920, 197, 378},      // 182 x 324, centred
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
        ExpectColumns(Show(Filled(c.width, c.height, kColour)), c.first, c.last, kColour);
    }
}

TEST_F(VXGPDeviceTest, KeepsThePictureUpright)
{
    QImage picture = Filled(1920, 1080, 0xFFFF0000);
    for (int y = 540; y < 1080; ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        std::fill(row, row + 1920, 0xFF0000FFu);
    }
    const QImage image = Show(picture);
    ASSERT_FALSE(image.isNull());
    // Rows next to the seam may blend; the halves away from it must not.
    for (int x = 0; x < kWidth; x += 25) {
        EXPECT_TRUE(Near(image.pixel(x, 10), 0xFFFF0000)) << "top at " << x;
        EXPECT_TRUE(Near(image.pixel(x, kHeight - 10), 0xFF0000FF)) << "bottom at " << x;
    }
}

TEST_F(VXGPDeviceTest, ColoursSurviveTheRoundTrip)
{
    for (const uint32_t colour :
         {0xFF000000u, 0xFFFFFFFFu, 0xFF3366CCu, 0xFF010203u, 0xFFFEFDFCu}) {
        SCOPED_TRACE(::testing::Message() << std::hex << colour);
        const QImage image = Show(Filled(192, 108, colour));
        ASSERT_FALSE(image.isNull());
        for (const QPoint at :
             {QPoint(0, 0), QPoint(kWidth / 2, kHeight / 2), QPoint(kWidth - 1, kHeight - 1)})
            EXPECT_TRUE(Near(image.pixel(at), colour)) << at.x() << "," << at.y();
    }
}

// Frames of either colour order (1: blue before red in each pixel), one
// after the other on the same upload texture, show their true colour.
TEST_F(VXGPDeviceTest, BlueFirstPicturesShowInTheirTrueColours)
{
    constexpr uint32_t kRed = 0xFFE03030;
    const QImage picture = Filled(192, 108, kRed);
    for (const int order : {0, 1, 1, 0, 1}) {
        SCOPED_TRACE(::testing::Message() << "colour order " << order);
        VXIGP_DeleteFrame(&m_pFrame);
        m_pEngineFrame = new CTestFrame(order ? picture.rgbSwapped() : picture);
        m_pEngineFrame->Image().nColorOrder = order;
        m_pFrame = VXIGP_CreateFrame(m_pEngineFrame);
        ASSERT_EQ(m_pSource->Upload(m_pFrame), 1);
        m_pDevice->DrawSource(m_pSource);
        const QImage image = m_window.Take();
        ASSERT_FALSE(image.isNull());
        EXPECT_TRUE(Near(image.pixel(kWidth / 2, kHeight / 2), kRed));
    }
}

TEST_F(VXGPDeviceTest, SetSizeRedrawsAtTheNewSize)
{
    EXPECT_EQ(m_pDevice->SetSize(320, 180), 1);
    const QImage image = Show(Filled(1920, 1080, 0xFF3366CC));
    ASSERT_EQ(image.size(), QSize(320, 180));
    EXPECT_TRUE(Near(image.pixel(319, 179), 0xFF3366CC));

    CVXGPDevice unbound(Graphic());
    EXPECT_EQ(unbound.SetSize(320, 180), 0);
}

TEST_F(VXGPDeviceTest, CreateKeepsTheSwapChainOnlyForTheSameWindowAndSize)
{
    auto* device = static_cast<CVXGPDevice*>(m_pDevice);
    const CVXGLWinSwapChain* first = device->GetSwapChain();
    EXPECT_EQ(m_pDevice->Create(&m_window, kWidth, kHeight), 1);
    EXPECT_EQ(device->GetSwapChain(), first);
    EXPECT_EQ(m_pDevice->Create(&m_window, 320, 180), 1);
    EXPECT_NE(device->GetSwapChain(), nullptr);
    EXPECT_EQ(m_pDevice->Create(nullptr, 320, 180), 0);
    EXPECT_EQ(device->GetSwapChain(), nullptr);
}

// A frame whose colour space changes at an unchanged size gets the new range
// at once (the range is read on every upload).
TEST_F(VXGPDeviceTest, UploadReadsTheColourRangeOfEveryFrame)
{
    const float limitedMin = 16.0f / 255.0f;
    struct {
        int colorSpace, fullRange;
        float min0, max0, max1;
    } const cases[] = {
        {EVX_COLOR_SPACE_BT709, 0, limitedMin, 235.0f / 255.0f, 240.0f / 255.0f},
        {EVX_COLOR_SPACE_BT601, 1, 0.0f, 1.0f, 1.0f},
        {EVX_COLOR_SPACE_NONE, 0, 0.0f, 0.0f, 0.0f},
    };
    auto* source = static_cast<CVXGPSource*>(m_pSource);
    m_pEngineFrame = new CTestFrame(Filled(64, 36, 0xFF808080));
    m_pFrame = VXIGP_CreateFrame(m_pEngineFrame);
    for (const auto& c : cases) {
        m_pEngineFrame->SetColorSpace(c.colorSpace, c.fullRange);
        ASSERT_EQ(m_pSource->Upload(m_pFrame), 1);
        EXPECT_EQ(source->GetColorSpace(), c.colorSpace);
        EXPECT_FLOAT_EQ(source->GetRangeMin()[0], c.min0);
        EXPECT_FLOAT_EQ(source->GetRangeMax()[0], c.max0);
        EXPECT_FLOAT_EQ(source->GetRangeMax()[1], c.max1);
    }
}

// Frames the source cannot take answer 0 and leave the last picture shown.
TEST_F(VXGPDeviceTest, RefusedUploadsKeepThePreviousPicture)
{
    constexpr uint32_t kShown = 0xFF3366CC;
    ASSERT_FALSE(Show(Filled(1920, 1080, kShown)).isNull());
    EXPECT_EQ(m_pSource->Upload(nullptr), 0);

    // The record is fetched first and then broken; the source's own fetch of
    // the same format leaves it as it is.
    struct {
        const char* what;
        void (*breakIt)(SVX_FRAME_IMAGE&);
    } const cases[] = {
        {"rows shorter than the width", [](SVX_FRAME_IMAGE& image) { image.nStride = 100; }},
        {"record and size disagree", [](SVX_FRAME_IMAGE& image) { image.nHeight = 2000; }},
        {"no pixels", [](SVX_FRAME_IMAGE& image) { image.pPixels = nullptr; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* engineFrame = new CTestFrame(Filled(1920, 1080, 0xFFFF0000));
        CVXIFGPFrame* frame = VXIGP_CreateFrame(engineFrame);
        engineFrame->LoadImage(EVX_FRAME_FORMAT_RGBA);
        c.breakIt(engineFrame->Image());
        EXPECT_EQ(m_pSource->Upload(frame), 0);
        VXIGP_DeleteFrame(&frame);
    }
    CVXIFGPFrame* empty = VXIGP_CreateFrame(new CTestFrame(QImage()));
    EXPECT_EQ(m_pSource->Upload(empty), 0);
    VXIGP_DeleteFrame(&empty);

    m_pDevice->DrawSource(m_pSource);
    EXPECT_TRUE(Near(m_window.Take().pixel(kWidth / 2, kHeight / 2), kShown));
}

// The engine draws from the consumer thread and the UI thread, one at a time
// under its preview lock: the context moves between threads.
TEST_F(VXGPDeviceTest, DrawsFromAnotherThreadOnceReleased)
{
    std::mutex previewLock;
    EGLContext heldByA = EGL_NO_CONTEXT;
    std::thread a([&] {
        std::lock_guard<std::mutex> hold(previewLock);
        Graphic()->MakeCurrent();
        eglBindAPI(EGL_OPENGL_API);
        heldByA = eglGetCurrentContext();
        Graphic()->DoneCurrent();
    });
    a.join();
    EXPECT_NE(heldByA, EGL_NO_CONTEXT);
    QImage image;
    std::thread b([&] {
        std::lock_guard<std::mutex> hold(previewLock);
        image = Show(Filled(1920, 1080, 0xFF3366CC));
    });
    b.join();
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(Near(image.pixel(kWidth / 2, kHeight / 2), 0xFF3366CC));
}

// Every pixel its own colour and a translucent alpha, blue first when order
// is 1: sharp steps where the red wraps, smooth runs between.
QImage Patterned(int width, int height, int order)
{
    QImage picture(width, height, QImage::Format_RGBA8888);
    for (int y = 0; y < height; ++y) {
        uchar* pixel = picture.scanLine(y);
        for (int x = 0; x < width; ++x, pixel += 4) {
            pixel[0] = uchar(x * 7);
            pixel[1] = uchar(y * 5 + 1);
            pixel[2] = uchar(x ^ y);
            pixel[3] = uchar(x + 3 * y);
        }
    }
    return order ? picture.rgbSwapped() : picture;
}

// A picture at the fitted size is copied into the window's picture rather
// than drawn: byte for byte what the GL draw shows (its alpha dropped, its
// rows and bars where GL puts them), for pictures that fill the window, that
// leave bars at the sides or below and above (an odd number of rows: the
// lower bar takes the extra row), blue-first ones.
TEST_F(VXGPDeviceTest, APictureAtItsOwnSizeIsCopiedAsTheDrawShowsIt)
{
    struct {
        const char* what;
        int width, height, order;
        bool copied;
    } const cases[] = {
        {"the window's size", kWidth, kHeight, 0, true},
        {"blue first", kWidth, kHeight, 1, true},
        {"bars at the sides", 182, kHeight, 0, true},
        {"one row short", kWidth, kHeight - 1, 0, true},
        {"three rows short, blue first", kWidth, kHeight - 3, 1, true},
    };
    auto* device = static_cast<CVXGPDevice*>(m_pDevice);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QImage bytes = Patterned(c.width, c.height, c.order);
        auto show = [&](bool copies) {
            // A first draw tells the source which copy to keep.
            device->SetCopiesPictures(copies);
            m_pDevice->DrawSource(m_pSource);
            m_window.Take();
            VXIGP_DeleteFrame(&m_pFrame);
            m_pEngineFrame = new CTestFrame(bytes);
            m_pEngineFrame->Image().nColorOrder = c.order;
            m_pFrame = VXIGP_CreateFrame(m_pEngineFrame);
            EXPECT_EQ(m_pSource->Upload(m_pFrame), 1);
            m_pDevice->DrawSource(m_pSource);
            return m_window.Take();
        };
        const int before = device->GetUnscaledCopies();
        const QImage copied = show(true);
        EXPECT_EQ(device->GetUnscaledCopies() - before, c.copied ? 1 : 0);
        const QImage drawn = show(false);
        // A window drawn through GL keeps no copy of the next upload.
        EXPECT_EQ(m_pSource->Upload(m_pFrame), 1);
        EXPECT_TRUE(static_cast<CVXGPSource*>(m_pSource)->GetPicture().isNull());
        ASSERT_EQ(drawn.size(), QSize(kWidth, kHeight));
        ASSERT_EQ(copied.format(), drawn.format());
        EXPECT_NE(drawn.pixel(kWidth / 2, kHeight / 2), kBackground);
        for (int y = 0; y < kHeight; ++y)
            ASSERT_EQ(std::memcmp(copied.constScanLine(y), drawn.constScanLine(y), size_t(kWidth) * 4), 0)
                << "row " << y;
    }
    device->SetCopiesPictures(true);
}

// While the window copies pictures, a shown picture reaches the upload texture
// only when a draw through GL needs it: that draw (the window no longer
// copying, as during a resize) shows the last picture taken, not the one the
// texture held, byte for byte as when it was uploaded for GL at once, in both
// colour orders.
TEST_F(VXGPDeviceTest, AGLDrawAfterCopiedPicturesShowsTheLastPictureTaken)
{
    auto* device = static_cast<CVXGPDevice*>(m_pDevice);
    auto upload = [&](const QImage& bytes, int order) {
        VXIGP_DeleteFrame(&m_pFrame);
        m_pEngineFrame = new CTestFrame(bytes);
        m_pEngineFrame->Image().nColorOrder = order;
        m_pFrame = VXIGP_CreateFrame(m_pEngineFrame);
        EXPECT_EQ(m_pSource->Upload(m_pFrame), 1);
    };
    for (int order : {0, 1}) {
        SCOPED_TRACE(order);
        const QImage first = Patterned(kWidth, kHeight, 0);
        const QImage last = Patterned(kWidth, kHeight, order).mirrored(true, false);
        // The GL draw of the last picture uploaded for GL at once.
        device->SetCopiesPictures(false);
        m_pDevice->DrawSource(m_pSource);
        upload(last, order);
        m_pDevice->DrawSource(m_pSource);
        const QImage want = m_window.Take();
        // The first picture drawn through GL, the last one shown while
        // copying, then a GL draw without an upload.
        upload(first, 0);
        m_pDevice->DrawSource(m_pSource);
        m_window.Take();
        device->SetCopiesPictures(true);
        m_pDevice->DrawSource(m_pSource);
        upload(last, order);
        m_pDevice->DrawSource(m_pSource);
        const QImage copied = m_window.Take();
        device->SetCopiesPictures(false);
        m_pDevice->DrawSource(m_pSource);
        const QImage drawn = m_window.Take();
        ASSERT_EQ(drawn.size(), want.size());
        EXPECT_NE(drawn.pixel(kWidth / 2, kHeight / 2), kBackground);
        for (int y = 0; y < kHeight; ++y) {
            ASSERT_EQ(std::memcmp(drawn.constScanLine(y), want.constScanLine(y), size_t(kWidth) * 4), 0) << "row " << y;
            ASSERT_EQ(std::memcmp(copied.constScanLine(y), want.constScanLine(y), size_t(kWidth) * 4), 0) << "row " << y;
        }
    }
    device->SetCopiesPictures(true);
}

// A picture that does not fit at its own size is scaled on the CPU as the GL
// draw samples it: within 2 of its values at every pixel (the texture unit's
// own weight rounding), the bars exactly the background, for pictures made
// smaller (by a third, near 1 as the preview into the player, into a window
// the player's size at 1.5), made larger, and fitted with bars at the sides
// or above and below; a redraw after a resize scales the kept picture.
TEST_F(VXGPDeviceTest, APictureToBeScaledIsCopiedAsTheDrawShowsIt)
{
    struct {
        const char* what;
        int width, height, order;
        QSize window;
    } const cases[] = {
        {"a third", 1920, 1080, 0, QSize(kWidth, kHeight)},
        {"near 1, blue first", kWidth, kHeight, 1, QSize(552, 311)},
        {"the player at 1.5", kWidth, kHeight, 0, QSize(444, 250)},
        {"a pixel larger", kWidth + 1, kHeight + 1, 0, QSize(kWidth, kHeight)},
        {"made larger", 480, 270, 0, QSize(kWidth, kHeight)},
        {"bars at the sides", 1080, 1920, 1, QSize(kWidth, kHeight)},
        {"bars above and below, odd", 300, 101, 0, QSize(kWidth, kHeight)},
    };
    auto* device = static_cast<CVXGPDevice*>(m_pDevice);
    auto* source = static_cast<CVXGPSource*>(m_pSource);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(m_pDevice->SetSize(c.window.width(), c.window.height()), 1);
        auto show = [&](bool copies) {
            // A first draw tells the source which copy to keep.
            device->SetCopiesPictures(copies);
            m_pDevice->DrawSource(m_pSource);
            m_window.Take();
            VXIGP_DeleteFrame(&m_pFrame);
            m_pEngineFrame = new CTestFrame(Patterned(c.width, c.height, c.order));
            m_pEngineFrame->Image().nColorOrder = c.order;
            m_pFrame = VXIGP_CreateFrame(m_pEngineFrame);
            EXPECT_EQ(m_pSource->Upload(m_pFrame), 1);
            m_pDevice->DrawSource(m_pSource);
            return m_window.Take();
        };
        const QImage drawn = show(false);
        const int before = device->GetScaledCopies();
        const QImage copied = show(true);
        EXPECT_EQ(device->GetScaledCopies() - before, 1);
        ASSERT_FALSE(source->GetPicture().isNull());
        ASSERT_EQ(drawn.size(), c.window);
        ASSERT_EQ(copied.size(), c.window);
        ASSERT_EQ(copied.format(), drawn.format());
        int worst = 0;
        for (int y = 0; y < c.window.height(); ++y)
            for (int x = 0; x < c.window.width(); ++x) {
                const QRgb want = drawn.pixel(x, y);
                const QRgb got = copied.pixel(x, y);
                const int tolerance = want == kBackground ? 0 : 2;
                ASSERT_TRUE(Near(got, want, tolerance)) << "at " << x << "," << y;
                worst = std::max({worst, std::abs(qRed(got) - qRed(want)), std::abs(qGreen(got) - qGreen(want)),
                                  std::abs(qBlue(got) - qBlue(want))});
            }
        RecordProperty(c.what, worst);
        // The window resized redraws from the kept picture, scaled anew.
        ASSERT_EQ(m_pDevice->SetSize(c.window.width() / 2, c.window.height() / 2), 1);
        m_pDevice->DrawSource(m_pSource);
        const QImage redrawn = m_window.Take();
        ASSERT_EQ(redrawn.size(), QSize(c.window.width() / 2, c.window.height() / 2));
        EXPECT_EQ(device->GetScaledCopies() - before, 2);
    }
    device->SetCopiesPictures(true);
    m_pDevice->SetSize(kWidth, kHeight);
}
