// Drawing through a context: bitmaps in Windows row order blit upright,
// alpha blends keep transparent pixels out, pictures land where asked, and
// the UI font's face follows the language setting.
#include <gtest/gtest.h>

#include <cstring>
#include <thread>

#include "GuiApp.h"
#include "ZEDib.h"
#include "ZEDraw.h"
#include "ZEImageHelpers.h"
#include "ZESettingStore.h"
#include "ZEThreadMainWindow.h"
#include "ZEUIFont.h"

namespace {

class Surface : public ::testing::Test {
protected:
    void SetUp() override
    {
        vxtest::EnsureGuiApp();
        // A new QImage holds undefined pixels, and the blends below need a known, opaque
        // background.
        m_surface.fill(0xFF000000u);
    }
    QImage m_surface{8, 8, QImage::Format_ARGB32_Premultiplied};
    // The context draws into m_surface through a pointer, so the surface is declared first and
    // destroyed last.
    gdi::Dc m_dc{&m_surface, QPoint(0, 0), QRegion(0, 0, 8, 8)};
};

// A 2 x 2 bottom-up DIB: picture row 0 red, row 1 half-transparent white.
SZE_DIB TwoRows()
{
    // The caller has to release the result with ZE_FreeDIB.
    SZE_DIB dib;
    ZE_InitDIB(dib, gdi::SIZE{2, 2});
    // Premultiplied means that colour is scaled by alpha: white at half alpha is 0x80 in each
    // channel. A row of two pixels takes 8 bytes, which is the offset of the second row below.
    const uint8_t white[4] = {0x80, 0x80, 0x80, 0x80}, red[4] = {0, 0, 0xFF, 0xFF}; // premultiplied B, G, R, A
    for (int x = 0; x < 2; ++x) {
        std::memcpy(dib.pixels + x * 4, white, 4);     // memory row 0 = bottom
        std::memcpy(dib.pixels + 8 + x * 4, red, 4);   // memory row 1 = top
    }
    return dib;
}

TEST_F(Surface, BottomUpBitmapsBlitUpright)
{
    SZE_DIB dib = TwoRows();
    ZE_BlitBitmap(&m_dc, dib.bitmap, gdi::POINT{3, 3}, gdi::SIZE{2, 2});
    EXPECT_EQ(m_surface.pixel(3, 3), 0xFFFF0000u);
    EXPECT_EQ(qAlpha(m_surface.pixel(3, 4)), 0x80); // a plain copy keeps the bottom row's alpha
    // The plain copy left translucent pixels behind, so the black ground is restored before
    // blending.
    m_surface.fill(0xFF000000u);
    // The 2 x 2 bitmap is doubled to 4 x 4, so surface rows 0 and 1 come from the red row and rows
    // 2 and 3 from the white one.
    ZE_AlphaBlendBitmap(&m_dc, dib.bitmap, gdi::POINT{0, 0}, gdi::SIZE{4, 4}, gdi::POINT{0, 0}, gdi::SIZE{2, 2});
    EXPECT_EQ(m_surface.pixel(0, 0), 0xFFFF0000u);
    EXPECT_NEAR(qRed(m_surface.pixel(0, 3)), 0x80, 2); // half white over black
    // A null context must simply be ignored. Returning without a crash is all that is tested here.
    ZE_BlitBitmapWhole(nullptr, dib.bitmap);
    ZE_FreeDIB(dib);
}

TEST_F(Surface, PicturesAtStretchedAndMirrored)
{
    QImage picture(2, 1, QImage::Format_ARGB32);
    // Red on the left and green on the right make the picture lopsided, so a mirrored result
    // cannot pass for an upright one.
    picture.setPixel(0, 0, 0xFFFF0000u);
    picture.setPixel(1, 0, 0xFF00FF00u);
    ZE_DrawImageAt(&m_dc, &picture, gdi::POINT{1, 1});
    EXPECT_EQ(m_surface.pixel(1, 1), 0xFFFF0000u);
    EXPECT_EQ(m_surface.pixel(2, 1), 0xFF00FF00u);
    ZE_DrawImageMirrored(&m_dc, &picture, gdi::POINT{1, 2});
    EXPECT_EQ(m_surface.pixel(1, 2), 0xFF00FF00u);
    EXPECT_EQ(m_surface.pixel(2, 2), 0xFFFF0000u);
    // The single green pixel at (1, 0) is enlarged to 3 x 3 from (4, 4), so it reaches as far as
    // (6, 6).
    ZE_DrawImagePart(&m_dc, &picture, gdi::POINT{4, 4}, gdi::SIZE{3, 3}, gdi::POINT{1, 0}, gdi::SIZE{1, 1});
    EXPECT_EQ(m_surface.pixel(6, 6), 0xFF00FF00u);
    ZE_DrawImageStretched(&m_dc, &picture, gdi::RECT{0, 6, 8, 8});
    // The outermost columns are checked because smoothing may mix red and green near the middle.
    EXPECT_EQ(qRed(m_surface.pixel(0, 7)), 255);
    EXPECT_EQ(qGreen(m_surface.pixel(7, 7)), 255);
    ZE_DrawImageAt(&m_dc, nullptr, gdi::POINT{0, 0});
}

TEST_F(Surface, CopyCentredIntoADib)
{
    m_surface.fill(0xFF00FF00u);
    SZE_DIB dib;
    ASSERT_EQ(ZE_InitDIB(dib, gdi::SIZE{12, 12}), 1);
    // The margin is (12 - 8) / 2 = 2 on each side, so the copy fills pixels 2 to 9 and pixel 1
    // stays transparent.
    EXPECT_EQ(ZE_CopyDCCentered(dib, &m_dc, gdi::SIZE{8, 8}), 1);
    const QImage copy = dib.bitmap->Picture();
    EXPECT_EQ(copy.pixel(2, 2), 0xFF00FF00u);
    EXPECT_EQ(copy.pixel(9, 9), 0xFF00FF00u);
    EXPECT_EQ(qAlpha(copy.pixel(1, 1)), 0);
    EXPECT_EQ(ZE_CopyDCCentered(dib, nullptr, gdi::SIZE{8, 8}), 0);
    ZE_FreeDIB(dib);
}

class LanguageStore : public CZESettingStore {
public:
    explicit LanguageStore(uint8_t language) : m_language(language) {}
    void GetValue(int section, int key, uint8_t& value) const override
    {
        // For other keys the value is left alone, so whatever the caller put there beforehand
        // stands.
        if (section == 4 && key == 0)
            value = m_language;
    }
    void GetValue(int, int, CVXWString&) const override {}

private:
    uint8_t m_language;
};

TEST(UIFontFace, FollowsTheLanguageSetting)
{
    vxtest::EnsureGuiApp();
    const struct {
        uint8_t language;
        const char16_t* face;
    } cases[] = {{3, u"Yu Gothic UI"}, {2, u"NanumGothic"}, {1, u"NanumGothic"}, {0, u"NanumGothic"}};
    for (const auto& c : cases) {
        LanguageStore store(c.language);
        ZE_SetSettingStore(&store);
        EXPECT_EQ(std::u16string(ZE_GetDefaultFaceName()), c.face);
        // The store is a local of this loop, so it is taken out again before it is destroyed.
        ZE_SetSettingStore(nullptr);
    }
    // The Japanese face resolves to an installed Japanese font.
    LanguageStore japanese(3);
    // The store is set before the cache is built and removed only after the release, so each font
    // made in between sees the Japanese setting.
    ZE_SetSettingStore(&japanese);
    ZE_CreateUIFontCache();
    gdi::HFONT font = ZE_GetUIFont(9, 0);
    ASSERT_NE(font, nullptr);
    EXPECT_GT(ZE_GetTextWidth(u"新しい", font), 0);
    ZE_ReleaseUIFontCache();
    ZE_SetSettingStore(nullptr);
}

TEST(ThreadMainWindow, EachThreadHasItsOwn)
{
    // The address is only a marker to compare and is never followed.
    auto* window = reinterpret_cast<ui::HWND>(0x1234);
    ZE_SetThreadMainWindow(window);
    // Starting from the marker shows that the worker really read a null, and the join makes the
    // result ready to compare.
    ui::HWND seenByWorker = window;
    std::thread([&] { seenByWorker = ZE_GetThreadMainWindow(); }).join();
    EXPECT_EQ(seenByWorker, nullptr);
    EXPECT_EQ(ZE_GetThreadMainWindow(), window);
    ZE_SetThreadMainWindow(nullptr);
}

} // namespace
