// The device context over surfaces and bitmaps: fills, clipping, origins,
// Windows row order, blits and blends, text measuring and drawing (kept
// layouts against Qt's own).
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <QPainter>

#include "gdi/Dc.h"
#include "gdi/GdiObjects.h"
#include "gdi/TextLayoutCache.h"
#include "ui/testkit/TestKit.h"

namespace {

using namespace gdi;

class DcTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testkit::EnsureApp(); }
};

// A memory context with a fresh top-down or bottom-up bitmap.
struct MemoryDc {
    Dc* dc = Dc::CreateCompatibleDC(nullptr);
    void* bits = nullptr;
    HBITMAP bitmap;
    HGDIOBJ previous;
    MemoryDc(int width, int height) : bitmap(CreateDIBSection32(width, height, &bits)), previous(dc->SelectObject(bitmap)) {}
    ~MemoryDc()
    {
        dc->SelectObject(previous);
        DeleteObject(bitmap);
        Dc::DeleteDC(dc);
    }
    uint32_t At(int x, int row) const
    {
        return reinterpret_cast<const uint32_t*>(bits)[row * bitmap->Width() + x];
    }
};

TEST_F(DcTest, FillsClipAndOriginWorkInLogicalCoordinates)
{
    QImage surface(40, 30, QImage::Format_ARGB32_Premultiplied);
    surface.fill(Qt::black);
    // A window context: client origin at (2, 3), update region a 20 x 20 box.
    Dc dc(&surface, QPoint(2, 3), QRegion(0, 0, 22, 23));
    dc.ExcludeClipRect(RECT{0, 0, 5, 5});
    dc.FillSolidRect(RECT{0, 0, 40, 40}, RGB(255, 0, 0));
    EXPECT_EQ(dc.GetBkColor(), RGB(255, 0, 0)); // as MFC leaves it
    EXPECT_EQ(surface.pixel(2 + 2, 3 + 2), 0xFF000000u); // excluded
    EXPECT_EQ(surface.pixel(2 + 6, 3 + 6), 0xFFFF0000u);
    EXPECT_EQ(surface.pixel(25, 10), 0xFF000000u); // outside the update region
    RECT box;
    EXPECT_EQ(dc.GetClipBox(&box), COMPLEXREGION);
    EXPECT_EQ(box, (RECT{-2, -3, 20, 20}));

    const int saved = dc.SaveDC();
    dc.SetViewportOrg(10, 10);
    dc.IntersectClipRect(RECT{0, 0, 2, 2});
    dc.FillSolidRect(RECT{0, 0, 5, 5}, RGB(0, 255, 0));
    EXPECT_EQ(surface.pixel(2 + 10, 3 + 10), 0xFF00FF00u);
    EXPECT_EQ(surface.pixel(2 + 12, 3 + 12), 0xFFFF0000u);
    ASSERT_TRUE(dc.RestoreDC(saved));
    EXPECT_EQ(dc.GetViewportOrg().x, 0);
    EXPECT_EQ(dc.GetClipBox(&box), COMPLEXREGION);
    EXPECT_FALSE(dc.RestoreDC(5));
}

// The fills write the pixels straight into the surface: they must be the
// pixels a source-mode QPainter fill writes under the same clip, whatever the
// clip's shape, the viewport, the rectangle (empty, turned round) or the
// surface's format.
TEST_F(DcTest, OpaqueFillsWriteWhatAPainterFillWrites)
{
    const QRegion complex = QRegion(0, 0, 30, 24) - QRegion(6, 4, 10, 8) - QRegion(20, 10, 4, 30);
    struct Case {
        const char* name;
        QImage::Format format;
        QRegion clip;
        QPoint origin;
        QPoint viewport;
        RECT rect;
    } const cases[] = {
        {"whole", QImage::Format_ARGB32_Premultiplied, QRegion(0, 0, 30, 24), {}, {}, {2, 3, 25, 20}},
        {"holes", QImage::Format_ARGB32_Premultiplied, complex, {}, {}, {0, 0, 30, 24}},
        {"origin and viewport", QImage::Format_ARGB32_Premultiplied, complex, {3, 2}, {-4, 5}, {1, 1, 28, 15}},
        {"past the edges", QImage::Format_ARGB32_Premultiplied, complex, {}, {}, {-5, -5, 50, 50}},
        {"empty", QImage::Format_ARGB32_Premultiplied, complex, {}, {}, {5, 5, 5, 9}},
        {"turned round", QImage::Format_ARGB32_Premultiplied, complex, {}, {}, {12, 14, 3, 2}},
        {"no clip left", QImage::Format_ARGB32_Premultiplied, QRegion(), {}, {}, {0, 0, 30, 24}},
        {"rgb32", QImage::Format_RGB32, complex, {}, {}, {2, 2, 27, 22}},
        {"argb32", QImage::Format_ARGB32, complex, {1, 1}, {}, {2, 2, 27, 22}},
        {"rgb888", QImage::Format_RGB888, complex, {}, {}, {2, 2, 27, 22}},
    };
    const COLORREF color = RGB(200, 30, 90);
    for (const Case& c : cases) {
        QImage start(30, 24, c.format);
        for (int y = 0; y < start.height(); ++y)
            for (int x = 0; x < start.width(); ++x)
                start.setPixel(x, y, qRgba(x * 8, y * 10, 77, 255)); // every pixel its own
        QImage expected = start;
        {
            QPainter painter(&expected);
            painter.setClipRegion(c.clip);
            painter.translate(c.origin + c.viewport);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.fillRect(ToQRect(c.rect), QColorFromColorRef(color));
        }
        QImage expectedPat = start; // PatBlt takes the rectangle turned the right way round
        {
            QPainter painter(&expectedPat);
            painter.setClipRegion(c.clip);
            painter.translate(c.origin + c.viewport);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.fillRect(ToQRect(c.rect).normalized(), QColorFromColorRef(color));
        }
        QImage expectedFrame = start;
        {
            QPainter painter(&expectedFrame);
            painter.setClipRegion(c.clip);
            painter.translate(c.origin + c.viewport);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            const QRect r = ToQRect(c.rect);
            for (const QRect& edge : {QRect(r.left(), r.top(), r.width(), 1), QRect(r.left(), r.bottom(), r.width(), 1),
                                      QRect(r.left(), r.top(), 1, r.height()), QRect(r.right(), r.top(), 1, r.height())})
                painter.fillRect(edge, QColorFromColorRef(color));
        }
        HBRUSH brush = CreateSolidBrush(color);
        const struct {
            const char* call;
            std::function<void(Dc&)> draw;
            const QImage& want;
        } fills[] = {
            {"FillSolidRect", [&](Dc& dc) { dc.FillSolidRect(c.rect, color); }, expected},
            {"FillRect", [&](Dc& dc) { dc.FillRect(c.rect, brush); }, expected},
            {"PatBlt", [&](Dc& dc) {
                 dc.SelectObject(brush);
                 dc.PatBlt(c.rect.left, c.rect.top, c.rect.right - c.rect.left, c.rect.bottom - c.rect.top, PATCOPY);
             }, expectedPat},
            {"FrameRect", [&](Dc& dc) { dc.FrameRect(c.rect, brush); },
             ToQRect(c.rect).isValid() ? expectedFrame : start},
        };
        for (const auto& fill : fills) {
            QImage surface = start;
            Dc dc(&surface, c.origin, c.clip);
            dc.SetViewportOrg(c.viewport.x(), c.viewport.y());
            fill.draw(dc);
            EXPECT_EQ(surface, fill.want) << c.name << ", " << fill.call;
        }
        DeleteObject(brush);
    }
}

TEST_F(DcTest, BottomUpDibsKeepWindowsRowOrder)
{
    MemoryDc up(4, 3);   // positive height: bottom-up
    MemoryDc down(4, -3); // negative height: top-down
    for (MemoryDc* m : {&up, &down})
        m->dc->FillSolidRect(RECT{0, 0, 4, 1}, RGB(0, 0, 255)); // the top row
    EXPECT_EQ(up.At(0, 2), 0xFF0000FFu);
    EXPECT_EQ(up.At(0, 0), 0u);
    EXPECT_EQ(down.At(0, 0), 0xFF0000FFu);
    EXPECT_EQ(down.At(0, 2), 0u);
    // Reading back goes through the same order.
    EXPECT_EQ(up.dc->GetPixel(1, 0), RGB(0, 0, 255));
    EXPECT_EQ(up.bitmap->Picture().pixel(1, 0), 0xFF0000FFu);
    // Copying a bottom-up picture into a top-down one keeps it upright.
    ASSERT_TRUE(down.dc->BitBlt(0, 0, 4, 3, up.dc, 0, 0, SRCCOPY));
    EXPECT_EQ(down.At(2, 0), 0xFF0000FFu);
    EXPECT_EQ(down.At(2, 2), 0u);
}

// A copy from a memory picture and a fill with a premultiplied pixel write
// what a source-mode QPainter writes under the same clip, over a surface with
// pending fills: those under the drawing are replaced, not written out, and
// the others stay pending. A copy that only partly fits its source (zeros
// there) and one from a bottom-up picture go the painter's way.
QImage Solid(QSize size, uint32_t pixel)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(pixel); // the pixel as it is
    return picture;
}

TEST_F(DcTest, CopiesAndPixelFillsWriteWhatAPainterWritesOverPendingFills)
{
    const QRegion clip = QRegion(0, 0, 30, 24) - QRegion(6, 4, 10, 8) - QRegion(20, 10, 4, 30);
    MemoryDc source(40, -30);
    MemoryDc upside(40, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            const uint32_t alpha = uint32_t(x * 6);
            static_cast<uint32_t*>(source.bits)[y * 40 + x] = qPremultiply(qRgba(x * 6, y * 8, 90, int(alpha)));
            static_cast<uint32_t*>(upside.bits)[y * 40 + x] = qPremultiply(qRgba(y * 8, x * 6, 30, 255));
        }
    const uint32_t half = 0x80402010u; // premultiplied, half transparent
    struct Case {
        const char* name;
        std::function<void(Dc&)> draw;
        std::function<void(QPainter&)> paint;
    } const cases[] = {
        {"copy", [&](Dc& dc) { dc.BitBlt(2, 1, 25, 20, source.dc, 5, 3, SRCCOPY); },
         [&](QPainter& p) { p.drawImage(QPoint(2, 1), source.bitmap->Picture(), QRect(5, 3, 25, 20)); }},
        {"copy past the source", [&](Dc& dc) { dc.BitBlt(0, 0, 30, 24, source.dc, 25, 20, SRCCOPY); },
         [&](QPainter& p) { p.drawImage(QPoint(0, 0), source.bitmap->Picture().copy(25, 20, 30, 24)); }},
        {"copy of a bottom-up picture", [&](Dc& dc) { dc.BitBlt(3, 3, 20, 15, upside.dc, 1, 2, SRCCOPY); },
         [&](QPainter& p) { p.drawImage(QPoint(3, 3), upside.bitmap->Picture(), QRect(1, 2, 20, 15)); }},
        {"pixel fill", [&](Dc& dc) { EXPECT_TRUE(dc.FillPixel(RECT{1, 2, 26, 19}, half)); },
         [&](QPainter& p) { p.drawImage(QPoint(1, 2), Solid(QSize(25, 17), half)); }},
        {"clear fill", [&](Dc& dc) { EXPECT_TRUE(dc.FillPixel(RECT{4, 0, 30, 9}, 0)); },
         [&](QPainter& p) { p.drawImage(QPoint(4, 0), Solid(QSize(26, 9), 0)); }},
    };
    for (const Case& c : cases) {
        QImage start(30, 24, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < start.height(); ++y)
            for (int x = 0; x < start.width(); ++x)
                start.setPixel(x, y, qRgba(x * 8, y * 10, 77, 255));
        // Pending: the left half stands for one colour, not written yet.
        const QRegion pendingArea(0, 0, 15, 24);
        const uint32_t pendingPixel = 0xFF336699u;
        QImage expected = start;
        expected.fill(0);
        {
            QPainter painter(&expected);
            painter.drawImage(0, 0, start);
            painter.drawImage(pendingArea.boundingRect().topLeft(), Solid(pendingArea.boundingRect().size(), pendingPixel));
            painter.setClipRegion(clip);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            c.paint(painter);
        }
        QImage surface = start;
        std::vector<Dc::SolidFill> pending{Dc::SolidFill{pendingArea, pendingPixel}};
        {
            Dc dc(&surface, QPoint(), clip);
            dc.SetPendingFills(&pending);
            c.draw(dc);
        }
        WriteFills(surface, pending, surface.rect());
        EXPECT_EQ(surface, expected) << c.name;
    }
}

TEST_F(DcTest, AlphaBlendMixesPremultipliedSourceOver)
{
    MemoryDc target(2, -1);
    MemoryDc source(2, -1);
    target.dc->FillSolidRect(RECT{0, 0, 2, 1}, RGB(0, 0, 255));
    // Half-transparent white, premultiplied.
    static_cast<uint32_t*>(source.bits)[0] = 0x80808080u;
    static_cast<uint32_t*>(source.bits)[1] = 0x00000000u;
    BLENDFUNCTION blend;
    blend.AlphaFormat = AC_SRC_ALPHA;
    ASSERT_TRUE(target.dc->AlphaBlend(0, 0, 2, 1, source.dc, 0, 0, 2, 1, blend));
    const QColor mixed = QColor::fromRgba(target.At(0, 0));
    EXPECT_NEAR(mixed.red(), 128, 2);
    EXPECT_NEAR(mixed.blue(), 255, 2);
    EXPECT_EQ(target.At(1, 0), 0xFF0000FFu); // transparent source leaves it
    EXPECT_FALSE(target.dc->AlphaBlend(0, 0, 2, 1, nullptr, 0, 0, 2, 1, blend));
}

TEST_F(DcTest, TextIsMeasuredWithTheSelectedFont)
{
    MemoryDc m(200, -40);
    LOGFONTW log;
    log.lfHeight = -20;
    log.lfFaceName = u"NanumGothic";
    HFONT font = CreateFontIndirect(&log);
    HGDIOBJ old = m.dc->SelectObject(font);
    const SIZE one = m.dc->GetTextExtent(u"W");
    const SIZE three = m.dc->GetTextExtent(u"WWW");
    EXPECT_GT(one.cx, 0);
    EXPECT_NEAR(three.cx, 3 * one.cx, 2);
    EXPECT_GE(one.cy, 20);
    RECT calc{5, 5, 5, 5};
    const int height = m.dc->DrawText(u"WWW", &calc, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(calc.left, 5);
    EXPECT_NEAR(calc.Width(), three.cx, 2);
    EXPECT_EQ(height, calc.Height());
    // Drawing puts the text colour inside the box, nowhere else.
    m.dc->SetBkMode(TRANSPARENT);
    m.dc->SetTextColor(RGB(255, 255, 255));
    RECT box{0, 0, 200, 40};
    EXPECT_GT(m.dc->DrawText(u"WWW", &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE), 0);
    bool any = false;
    for (int x = 0; x < 200 && !any; ++x)
        any = m.At(x, 20) != 0;
    EXPECT_TRUE(any);
    EXPECT_EQ(m.At(2, 2), 0u);
    m.dc->SelectObject(old);
    DeleteObject(font);
}

// Every text drawn from a kept layout (when laid out and again from the
// cache) shows what Qt's own layout shows, pixel for pixel, with the same
// answer, and measures as Qt measures it: Latin, Japanese, Korean and mixed
// texts, each alignment, elided, clipped by a narrow box or not, opaque or
// not, in two fonts. Texts Qt lays out otherwise (a mnemonic, a tab, a line
// break, right-to-left) keep Qt's path.
TEST_F(DcTest, KeptTextLayoutsDrawWhatQtsLayoutDraws)
{
    const std::u16string texts[] = {u"Clip 01.mp4",
                                    u"\u30c6\u30b9\u30c8\u6620\u50cf",
                                    u"\ud0c0\uc784\ub77c\uc778 \ud074\ub9bd",
                                    u"mix \u65e5\u672c \ud55c\uad6d abc",
                                    u"trailing  ",
                                    u"x",
                                    u"A rather long clip title that does not fit its box"};
    const std::u16string fallbacks[] = {u"Save &As", u"a\tb", u"two\nlines", u"\u05e9\u05dc\u05d5\u05dd"};
    const uint32_t formats[] = {DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX,
                                DT_SINGLELINE | DT_BOTTOM | DT_RIGHT | DT_END_ELLIPSIS | DT_NOPREFIX,
                                DT_SINGLELINE | DT_CENTER | DT_VCENTER,
                                DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOCLIP,
                                DT_LEFT | DT_NOPREFIX};
    const RECT boxes[] = {{3, 2, 203, 27}, {5, 3, 47, 16}};
    LOGFONTW small, bold;
    small.lfHeight = -12;
    small.lfFaceName = u"NanumGothic";
    bold.lfHeight = -15;
    bold.lfWeight = 700;
    bold.lfFaceName = u"NanumGothic";
    HFONT fonts[] = {CreateFontIndirect(&small), CreateFontIndirect(&bold)};
    MemoryDc m(220, -32);
    // Text drawn into a cleared picture: the picture and DrawText's answer.
    const auto draw = [&m](const std::u16string& text, RECT box, uint32_t format, int mode) {
        m.dc->SetBkMode(TRANSPARENT);
        m.dc->FillSolidRect(RECT{0, 0, 220, 32}, RGB(30, 40, 50));
        m.dc->SetBkMode(mode);
        m.dc->SetBkColor(RGB(90, 20, 20));
        m.dc->SetTextColor(RGB(230, 230, 210));
        const int answer = m.dc->DrawText(text, &box, format);
        return std::make_pair(m.dc->Picture(), answer);
    };
    std::vector<std::u16string> all(std::begin(texts), std::end(texts));
    all.insert(all.end(), std::begin(fallbacks), std::end(fallbacks));
    int drawn = 0;
    for (HFONT font : fonts)
        for (size_t t = 0; t < all.size(); ++t)
            for (uint32_t format : formats)
                for (const RECT& box : boxes) {
                    const std::u16string& text = all[t];
                    const int mode = (drawn++ % 3 == 0) ? OPAQUE : TRANSPARENT;
                    SCOPED_TRACE(testing::Message() << "text " << QString::fromStdU16String(text).toStdString()
                                                    << " format " << format << " box " << box.left << ","
                                                    << box.top << "," << box.right << "," << box.bottom << " mode "
                                                    << mode);
                    HGDIOBJ old = m.dc->SelectObject(font);
                    TextLayoutCache::SetEnabled(false);
                    const auto qt = draw(text, box, format, mode);
                    const SIZE measured = m.dc->GetTextExtent(text);
                    TextLayoutCache::SetEnabled(true);
                    for (int again = 0; again < 2; ++again) {
                        EXPECT_EQ(m.dc->GetTextExtent(text).cx, measured.cx);
                        EXPECT_EQ(m.dc->GetTextExtent(text).cy, measured.cy);
                    }
                    const auto laid = draw(text, box, format, mode);
                    if (t < std::size(texts)) { // a plain line is kept (switching off emptied the cache)
                        EXPECT_EQ(TextLayoutCache::Count(), 1);
                    }
                    const auto kept = draw(text, box, format, mode);
                    m.dc->SelectObject(old);
                    EXPECT_EQ(laid.second, qt.second);
                    EXPECT_EQ(kept.second, qt.second);
                    EXPECT_TRUE(laid.first == qt.first);
                    EXPECT_TRUE(kept.first == qt.first);
                }
    DeleteObject(fonts[0]);
    DeleteObject(fonts[1]);
}

// The kept layouts stay within their bound however many texts are drawn.
TEST_F(DcTest, KeptTextLayoutsStayWithinTheirBound)
{
    MemoryDc m(200, -20);
    m.dc->SetBkMode(TRANSPARENT);
    TextLayoutCache::SetEnabled(false); // empty: the texts below are all it holds
    TextLayoutCache::SetEnabled(true);
    // Past the bound after about 400 texts of this length.
    constexpr int kLength = 100;
    for (int i = 0; i < 450; ++i) {
        std::u16string text = u"Title " + QString::number(i).toStdU16String();
        text.resize(kLength, u'.');
        RECT box{0, 0, 200, 20};
        m.dc->DrawText(text, &box, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        ASSERT_LE(TextLayoutCache::Count() * (TextLayoutCache::kLineCost + kLength), TextLayoutCache::kCapacity);
    }
    EXPECT_GT(TextLayoutCache::Count(), 300);
}

// A paint while its thread ends, after the thread's kept layouts went (a
// thread_local's destructor; on the main thread any static's, as a window
// torn down at exit), draws the text as Qt lays it out.
TEST_F(DcTest, TextDrawnAsTheThreadEndsAfterItsKeptLayoutsWent)
{
    struct Drawn {
        QImage picture;
        int answer = 0;
    };
    static const auto draw = [] {
        MemoryDc m(160, -24);
        m.dc->FillSolidRect(RECT{0, 0, 160, 24}, RGB(30, 40, 50));
        m.dc->SetBkMode(TRANSPARENT);
        m.dc->SetTextColor(RGB(230, 230, 210));
        RECT box{0, 0, 160, 24};
        const int answer = m.dc->DrawText(u"Clip 12 title", &box, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        return Drawn{m.dc->Picture(), answer};
    };
    struct PaintAtExit {
        Drawn* into = nullptr;
        ~PaintAtExit()
        {
            if (into)
                *into = draw();
        }
    };
    Drawn kept, atExit;
    std::thread([&] {
        // Made before the thread's cache, so destroyed after it.
        thread_local PaintAtExit paint;
        paint.into = &atExit;
        kept = draw();
        kept = draw(); // the kept layout drawn
        EXPECT_EQ(TextLayoutCache::Count(), 1);
    }).join();
    ASSERT_FALSE(atExit.picture.isNull());
    EXPECT_EQ(atExit.answer, kept.answer);
    EXPECT_TRUE(atExit.picture == kept.picture);
}

TEST_F(DcTest, ObjectsAndBadInputFailQuietly)
{
    EXPECT_EQ(CreateDIBSection32(0, 10, nullptr), nullptr);
    EXPECT_EQ(CreateDIBSection32(100000, 10, nullptr), nullptr);
    EXPECT_EQ(CreateFontIndirect(nullptr), nullptr);
    EXPECT_FALSE(DeleteObject(GetStockObject(BLACK_PEN))); // stock objects stay
    EXPECT_FALSE(DeleteObject(nullptr));
    Dc* empty = Dc::CreateCompatibleDC(nullptr);
    empty->FillSolidRect(RECT{0, 0, 5, 5}, 0); // no bitmap: draws nothing
    EXPECT_EQ(empty->GetPixel(0, 0), 0xFFFFFFFFu);
    Dc::DeleteDC(empty);
    HRGN a = CreateRectRgn(0, 0, 10, 10), b = CreateRectRgn(5, 5, 15, 15), c = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(CombineRgn(c, a, b, RGN_AND), SIMPLEREGION);
    EXPECT_EQ(CombineRgn(c, a, b, RGN_OR), COMPLEXREGION);
    EXPECT_EQ(CombineRgn(c, a, nullptr, RGN_OR), ERROR);
    for (HRGN r : {a, b, c})
        DeleteObject(r);
}

} // namespace
