// UI fonts and the font catalogue: the cache by size and style, the face
// and size rule, the measures, and the loader thread's pools.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include <QFontDatabase>
#include <QFontInfo>

#include "GuiApp.h"
#include "QVExtRes.h"
#include "TempDir.h"
#include "ZEFontInfoMgr.h"
#include "ZEUIFont.h"
#include "gdi/FontType.h"

namespace {

class UIFonts : public ::testing::Test {
protected:
    void SetUp() override
    {
        vxtest::EnsureGuiApp();
        ZE_CreateUIFontCache();
    }
    // Each test gives its cache back, so the test that expects no cache passes in whatever order
    // the tests run.
    void TearDown() override { ZE_ReleaseUIFontCache(); }
};

TEST_F(UIFonts, CachedBySizeAndStyle)
{
    gdi::HFONT bold = ZE_GetUIFont(9, ZE_FONT_BOLD);
    ASSERT_NE(bold, nullptr);
    // Comparing handles shows that the same font object is shared, not an equal one built again.
    // The cache keeps the fonts, so the tests do not free them.
    EXPECT_EQ(ZE_GetUIFont(9, ZE_FONT_BOLD), bold);
    gdi::HFONT plain = ZE_GetUIFont(9, 0);
    EXPECT_NE(plain, bold);
    EXPECT_NE(ZE_GetUIFont(10, 0), plain);
    EXPECT_EQ(bold->Log().lfWeight, gdi::FW_BOLD);
    EXPECT_EQ(plain->Log().lfWeight, gdi::FW_NORMAL);
    gdi::HFONT styled = ZE_GetUIFont(9, ZE_FONT_ITALIC | ZE_FONT_UNDERLINE);
    EXPECT_EQ(styled->Log().lfItalic, 1);
    EXPECT_EQ(styled->Log().lfUnderline, 1);
}

TEST_F(UIFonts, NanumGothicAtTheScreenDpi)
{
    // The pixel sizes below hold only at 96 dots per inch, so this is checked first.
    EXPECT_EQ(ZE_GetScreenDPI(), 96);
    // -MulDiv(point size, 96, 72): 9 pt is 12 pixels, 10 pt 13 (13.33 rounded).
    const struct {
        int points, pixels;
    } cases[] = {{9, 12}, {10, 13}, {12, 16}, {14, 19}};
    for (const auto& c : cases) {
        gdi::HFONT font = ZE_GetUIFont(c.points, 0);
        ASSERT_NE(font, nullptr);
        // A negative lfHeight asks for the character height, without the internal leading. For 14
        // points that is 14 * 96 / 72 = 18.67, rounded to 19.
        EXPECT_EQ(font->Log().lfHeight, -c.pixels);
        EXPECT_EQ(std::u16string(font->Log().lfFaceName), u"NanumGothic");
        // QFontInfo names the font that was really matched, so a silent substitute for a missing
        // NanumGothic would show up here.
        EXPECT_EQ(QFontInfo(font->QtFont()).family(), QStringLiteral("NanumGothic"));
    }
}

TEST_F(UIFonts, MeasuresGrowWithTheText)
{
    gdi::HFONT font = ZE_GetUIFont(10, 0);
    EXPECT_EQ(ZE_GetTextWidth(u"", font), 0);
    EXPECT_EQ(ZE_GetTextWidth(u"abc", nullptr), 0);
    const int one = ZE_GetTextWidth(u"M", font), three = ZE_GetTextWidth(u"MMM", font);
    EXPECT_GT(one, 0);
    // The slack of 2 allows for rounding of the single widths.
    EXPECT_NEAR(three, 3 * one, 2);
    // 10 points are 13 pixels here, and a line cannot be lower than its font size.
    EXPECT_GE(ZE_GetFontLineHeight(font), 13);
    EXPECT_EQ(ZE_GetFontLineHeight(nullptr), 0);
    EXPECT_GT(ZE_GetTextWidth(u"가나다", ZE_GetUIFont(10, ZE_FONT_BOLD)), 0);
}

TEST(UIFontCache, NoFontWithoutTheCache)
{
    vxtest::EnsureGuiApp();
    // This is a plain TEST because the fixture would create the very cache that has to be missing.
    EXPECT_EQ(ZE_GetUIFont(9, 0), nullptr);
}

TEST(FontPool, AddSystemFontRefusesVerticalAndRasterFaces)
{
    // A leading "@" marks the vertical variant of a face. The raster bit rules a face out even
    // when the TrueType bit is set with it.
    const struct {
        const char16_t* face;
        int type;
        bool added;
    } cases[] = {
        {u"NanumGothic", ZE_TRUETYPE_FONTTYPE, true}, {u"Device Face", ZE_DEVICE_FONTTYPE, true},
        {u"@NanumGothic", ZE_TRUETYPE_FONTTYPE, false}, {u"Fixed", ZE_RASTER_FONTTYPE, false},
        {u"Odd", ZE_TRUETYPE_FONTTYPE | ZE_RASTER_FONTTYPE, false},
    };
    for (const auto& c : cases) {
        // A new pool for each case keeps the expected count at 0 or 1.
        CZESysFontInfoPool pool;
        gdi::LOGFONTW font;
        font.lfFaceName = c.face;
        EXPECT_EQ(pool.AddSystemFont(&font, c.type), c.added);
        EXPECT_EQ(pool.GetCount(), c.added ? 1 : 0);
    }
    CZESysFontInfoPool pool;
    EXPECT_FALSE(pool.AddSystemFont(nullptr, ZE_TRUETYPE_FONTTYPE));
}

TEST(FontPool, AHashHitCountsOnlyWithEqualNames)
{
    // "Ab" and "BA" share a hash (65 × 33 + 98 = 66 × 33 + 65).
    ASSERT_EQ(CZEFontInfo::HashOf(u"Ab"), CZEFontInfo::HashOf(u"BA"));
    CZESysFontInfoPool pool;
    gdi::LOGFONTW font;
    font.lfFaceName = u"Ab";
    pool.AddSystemFont(&font, ZE_TRUETYPE_FONTTYPE);
    // The pool holds only "Ab" so far, whose hash equals that of "BA". A lookup trusting the hash
    // alone would answer 0.
    EXPECT_EQ(pool.IndexOf(u"BA"), -1);
    font.lfFaceName = u"BA";
    pool.AddSystemFont(&font, ZE_TRUETYPE_FONTTYPE);
    EXPECT_EQ(pool.IndexOf(u"BA"), 1);
    // The LOGFONT was changed to "BA" in the meantime, so finding "Ab" shows that the entry keeps
    // a name of its own.
    EXPECT_EQ(pool.IndexOf(u"Ab"), 0);
    EXPECT_EQ(pool[1]->GetKind(), 0);
    EXPECT_EQ(pool[1]->GetDisplayName(), nullptr);
}

// Waits for the loader without asserting how long it takes.
bool WaitLoaded(CZEFontInfoMgr& catalogue)
{
    // The limit is 3000 waits of 10 ms, about 30 seconds, so a loader that hangs fails the test
    // instead of blocking it.
    for (int i = 0; i < 3000 && !catalogue.IsLoaded(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return catalogue.IsLoaded();
}

TEST(FontCatalogue, LoaderFillsThePoolsFromTheFontDatabaseAndTheLibrary)
{
    vxtest::EnsureGuiApp();
    CZEFontInfoMgr catalogue;
    EXPECT_EQ(catalogue.FindFont(u"NanumGothic"), nullptr); // not started
    ASSERT_TRUE(catalogue.Start());
    ASSERT_TRUE(WaitLoaded(catalogue));
    CZEFontInfo* nanum = catalogue.FindFont(u"NanumGothic");
    ASSERT_NE(nanum, nullptr);
    EXPECT_EQ(nanum->GetKind(), 0);
    EXPECT_GE(catalogue.GetIndexInPool(catalogue.GetHangulPool(), u"NanumGothic"), 0); // Hangul coverage
    // An installed face goes into one of the two pools by its Hangul coverage, so NanumGothic must
    // not show up in the other one as well.
    EXPECT_EQ(catalogue.GetIndexInPool(catalogue.GetOtherPool(), u"NanumGothic"), -1);
    EXPECT_GE(catalogue.GetIndexInPool(catalogue.GetOtherPool(), u"DejaVu Sans"), 0);
    EXPECT_EQ(std::u16string(catalogue.GetDefaultFace()), u"NanumGothic");
    // The default index counts within one pool, and the flag checked next tells which. With the
    // bit clear it is the Hangul pool.
    EXPECT_EQ(catalogue.GetDefaultFaceIndex(), catalogue.GetIndexInPool(catalogue.GetHangulPool(), u"NanumGothic"));
    EXPECT_EQ(catalogue.GetFlags() & ZE_FONTS_DEFAULT_IN_SECOND_POOL, 0);
    EXPECT_EQ(catalogue.FindFont(u"No Such Face"), nullptr);
    EXPECT_EQ(catalogue.FindFont(nullptr), nullptr);

    // The embedded pools hold the library's sets in its order.
    for (int set = 0; set < 2; ++set) {
        int count = 0;
        CQVERIFFont** fonts = QVER_GetFonts(set == 0 ? EQVER_FONT_TYPE_NORMAL : EQVER_FONT_TYPE_EXTRA, count);
        // The two getters return different types, so the cast brings the first one to the common
        // base.
        const CZEFontInfoPool& pool = set == 0 ? static_cast<CZEFontInfoPool&>(catalogue.GetEmbeddedPool())
                                               : catalogue.GetSecondEmbeddedPool();
        ASSERT_EQ(pool.GetCount(), count);
        // The lines below use the first and the last entry, so an empty set has to stop the test
        // here.
        ASSERT_GT(count, 0);
        // Kind 1 stands for the normal set and 2 for the extra one, while installed faces have
        // kind 0.
        EXPECT_EQ(pool[0]->GetKind(), set + 1);
        EXPECT_EQ(pool[0]->GetFaceName(), fonts[0]->GetFamilyName());
        CZEFontInfo* found = catalogue.FindFont(fonts[count - 1]->GetFamilyName());
        ASSERT_NE(found, nullptr);
        // The pool's hash is signed, so the library's value is converted before the two are
        // compared.
        EXPECT_EQ(found->GetHash(), static_cast<int32_t>(fonts[count - 1]->GetNameHash()));
    }
    catalogue.Stop();
    EXPECT_FALSE(catalogue.IsLoaded());
    EXPECT_EQ(catalogue.FindFont(u"NanumGothic"), nullptr);
}

// The current face is set only among the loaded catalogue's installed faces:
// never before loading, never to an embedded face.
TEST(FontCatalogue, TheCurrentFaceIsAnInstalledFaceOfTheLoadedCatalogue)
{
    vxtest::EnsureGuiApp();
    CZEFontInfoMgr catalogue;
    EXPECT_FALSE(catalogue.SetCurrentFace(u"NanumGothic")); // not started
    ASSERT_TRUE(catalogue.Start());
    ASSERT_TRUE(WaitLoaded(catalogue));
    // The index is kept to show that a refused change leaves the default where it was.
    const int index = catalogue.GetDefaultFaceIndex();
    ASSERT_GT(catalogue.GetEmbeddedPool().GetCount(), 0);
    const std::u16string embedded = catalogue.GetEmbeddedPool()[0]->GetFaceName();
    // The catalogue does know this face, so the refusal that follows is due to its being embedded
    // and not to an unknown name.
    ASSERT_NE(catalogue.FindFont(embedded.c_str()), nullptr);
    EXPECT_FALSE(catalogue.SetCurrentFace(embedded.c_str()));
    EXPECT_EQ(catalogue.GetDefaultFaceIndex(), index);
    EXPECT_EQ(std::u16string(catalogue.GetDefaultFace()), u"NanumGothic");
}

int FaceCount(CZEFontInfoMgr& catalogue)
{
    return catalogue.GetHangulPool().GetCount() + catalogue.GetOtherPool().GetCount() +
           catalogue.GetEmbeddedPool().GetCount() + catalogue.GetSecondEmbeddedPool().GetCount();
}

// Stop joins the loader wherever it stands: afterwards no loader runs, so the
// pools Stop emptied stay empty; a catalogue deleted while loading joins it
// too.
TEST(FontCatalogue, StopRightAfterStartJoinsTheLoader)
{
    vxtest::EnsureGuiApp();
    // Several rounds give Stop more than one chance to meet the loader at a different point of its
    // work.
    for (int i = 0; i < 3; ++i) {
        CZEFontInfoMgr catalogue;
        ASSERT_TRUE(catalogue.Start());
        EXPECT_TRUE(catalogue.HasLoader());
        catalogue.Stop();
        EXPECT_FALSE(catalogue.HasLoader());
        // The lock goes away with the loader. The pools can be counted without it from here on,
        // because no other thread touches them any more.
        EXPECT_EQ(catalogue.GetLock(), nullptr);
        EXPECT_EQ(FaceCount(catalogue), 0);
        EXPECT_FALSE(catalogue.IsLoaded());
        EXPECT_EQ(catalogue.GetDefaultFaceIndex(), -1);
    }
    // Stop is left out on purpose, so the join falls to the destructor. A loader outliving the
    // catalogue would fill pools that no longer exist.
    CZEFontInfoMgr destroyedWhileLoading;
    destroyedWhileLoading.Start();
}

// While the loader has added faces but not finished, the lookups answer
// nothing for them.
TEST(FontCatalogue, LookupsAnswerNothingWhileTheLoaderRuns)
{
    vxtest::EnsureGuiApp();
    CZEFontInfoMgr catalogue;
    std::u16string face;
    bool unfinished = false;
    // Looked at from the loader itself, under its lock, once the first face
    // has joined its pool.
    catalogue.SetFaceAddedHook([&] {
        // The hook runs for each added face, but only the first one is looked at.
        if (!face.empty())
            return;
        // One face has been added so far, so if the Hangul pool is empty it must be in the other
        // pool.
        CZESysFontInfoPool& pool =
            catalogue.GetHangulPool().IsEmpty() ? catalogue.GetOtherPool() : catalogue.GetHangulPool();
        face = pool[pool.GetCount() - 1]->GetFaceName();
        unfinished = !catalogue.IsLoaded();
        // The pool itself already finds the face. The catalogue's lookups below must still refuse
        // it, because they depend on the loader having finished.
        EXPECT_EQ(pool.IndexOf(face.c_str()), pool.GetCount() - 1); // added
        EXPECT_EQ(catalogue.FindFont(face.c_str()), nullptr);
        EXPECT_EQ(catalogue.GetIndexInPool(pool, face.c_str()), -1);
        EXPECT_EQ(catalogue.GetIndexInPool(catalogue.GetOtherPool(), u"DejaVu Sans"), -1);
    });
    ASSERT_TRUE(catalogue.Start());
    ASSERT_TRUE(WaitLoaded(catalogue));
    ASSERT_FALSE(face.empty());
    EXPECT_TRUE(unfinished);
    // The same name is found now, so the earlier null came from the unfinished loading and not
    // from the face.
    EXPECT_NE(catalogue.FindFont(face.c_str()), nullptr);
}

// An 8-pixel bitmap font with a space and an "A".
constexpr const char* kRasterFont = R"(STARTFONT 2.1
FONT -VXTest-VXTest Raster-Medium-R-Normal--8-80-75-75-C-80-ISO10646-1
SIZE 8 75 75
FONTBOUNDINGBOX 8 8 0 -1
STARTPROPERTIES 10
FOUNDRY "VXTest"
FAMILY_NAME "VXTest Raster"
WEIGHT_NAME "Medium"
SLANT "R"
PIXEL_SIZE 8
CHARSET_REGISTRY "ISO10646"
CHARSET_ENCODING "1"
FONT_ASCENT 7
FONT_DESCENT 1
DEFAULT_CHAR 32
ENDPROPERTIES
CHARS 2
STARTCHAR space
ENCODING 32
SWIDTH 500 0
DWIDTH 8 0
BBX 8 8 0 -1
BITMAP
00
00
00
00
00
00
00
00
ENDCHAR
STARTCHAR A
ENCODING 65
SWIDTH 500 0
DWIDTH 8 0
BBX 8 8 0 -1
BITMAP
18
24
42
7E
42
42
42
00
ENDCHAR
ENDFONT
)";

// A bitmap font installed for the process is a raster font, which the
// catalogue leaves out; outline fonts are listed.
TEST(FontCatalogue, ARasterFontIsNotListed)
{
    // Qt's font database needs a GUI application object before it can be used.
    vxtest::EnsureGuiApp();
    TempDir dir;
    const std::string file = dir.File("raster.bdf");
    std::ofstream(file) << kRasterFont;
    const int id = QFontDatabase::addApplicationFont(QString::fromStdString(file));
    // addApplicationFont answers -1 if the file could not be loaded.
    ASSERT_GE(id, 0);
    const QString raster = QStringLiteral("VXTest Raster");
    // Without this check the test would also pass if Qt had not taken up the font at all.
    ASSERT_TRUE(QFontDatabase::families().contains(raster)); // Qt lists it among the families

    struct Case {
        QString family;
        int type;
    };
    for (const Case& c : {Case{raster, gdi::RASTER_FONTTYPE}, Case{QStringLiteral("DejaVu Sans"), gdi::TRUETYPE_FONTTYPE},
                          Case{QStringLiteral("NanumGothic"), gdi::TRUETYPE_FONTTYPE}})
        EXPECT_EQ(gdi::FontTypeOfFamily(c.family), c.type) << c.family.toStdString();

    // The catalogue starts only after the font is installed, so its loader has the chance to meet
    // the raster face.
    CZEFontInfoMgr catalogue;
    ASSERT_TRUE(catalogue.Start());
    ASSERT_TRUE(WaitLoaded(catalogue));
    EXPECT_EQ(catalogue.FindFont(u"VXTest Raster"), nullptr);
    // Finding an outline font shows that the loader did its work, so the raster face is not
    // missing merely because the pools are empty.
    EXPECT_GE(catalogue.GetIndexInPool(catalogue.GetOtherPool(), u"DejaVu Sans"), 0);
    catalogue.Stop();
    // The font was installed for the whole process, so it is removed again for the tests that
    // follow.
    QFontDatabase::removeApplicationFont(id);
}

} // namespace
