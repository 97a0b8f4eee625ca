// CZEMemDC: over a memory context the buffer reaches the target only when
// it goes, through the target's clip, at the buffered rectangle's place;
// over a window's context the paint goes straight into the surface with the
// same pixels, and the context's state is given back.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QImage>

#include "ZEMemDC.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;

class MemDCTest : public ::testing::Test {
protected:
    MemDCTest() : m_surface(100, 80, QImage::Format_ARGB32_Premultiplied) { m_surface.fill(Qt::white); }
    uint32_t At(int x, int y) const { return m_surface.pixel(x, y) & 0xFFFFFF; }

    QImage m_surface;
};

// A memory context over its own bitmap, freed with the test.
struct MemoryTarget {
    MemoryTarget(int width, int height)
        : dc(gdi::Dc::CreateCompatibleDC(nullptr)), bitmap(gdi::CreateBitmap32(width, height))
    {
        previous = dc->SelectObject(bitmap);
    }
    ~MemoryTarget()
    {
        dc->SelectObject(previous);
        gdi::Dc::DeleteDC(dc);
        gdi::DeleteObject(bitmap);
    }
    QImage& Pixels() { return static_cast<gdi::Bitmap*>(bitmap)->Memory(); }
    gdi::Dc* dc;
    gdi::HBITMAP bitmap;
    gdi::HGDIOBJ previous = nullptr;
};

TEST_F(MemDCTest, PaintReachesTheTargetOnlyWhenTheBufferGoes)
{
    MemoryTarget target(100, 80);
    target.dc->FillSolidRect({0, 0, 100, 80}, kWhite);
    const auto at = [&](int x, int y) { return target.Pixels().pixel(x, y) & 0xFFFFFF; };
    {
        CZEMemDC memory;
        memory.Begin(target.dc, {0, 0, 100, 80}, false);
        ASSERT_TRUE(memory);
        memory->FillSolidRect({0, 0, 100, 80}, 0x202020);
        memory->FillSolidRect({10, 10, 20, 20}, 0x0000FF);
        EXPECT_EQ(at(15, 15), kWhite) << "nothing shows before the copy";
    }
    EXPECT_EQ(at(15, 15), 0xFF0000u);
    EXPECT_EQ(at(50, 50), 0x202020u);
}

// The same paint through a buffer over a window's context and over a memory
// context (which copies its bitmap): the same pixels, whatever state the
// target was left in before, and the window's context gets its state back.
TEST_F(MemDCTest, OverAWindowsContextThePaintIsTheBuffersAndTheStateComesBack)
{
    gdi::LOGFONTW big;
    big.lfHeight = -20;
    big.lfWeight = gdi::FW_BOLD;
    const std::unique_ptr<gdi::Font, bool (*)(gdi::HGDIOBJ)> font(
        static_cast<gdi::Font*>(gdi::CreateFontIndirect(&big)), [](gdi::HGDIOBJ f) { return gdi::DeleteObject(f); });
    const struct {
        const char* name;
        gdi::RECT rect;
        QRegion clip;
        std::function<void(gdi::Dc&)> paint;
    } cases[] = {
        {"default pen, brush, font and colours", {0, 0, 100, 80}, QRegion(0, 0, 100, 80),
         [](gdi::Dc& dc) {
             dc.Rectangle(5, 5, 60, 40);
             gdi::RECT box {10, 45, 95, 75};
             dc.DrawText(u"Qor Vantel", &box, gdi::DT_LEFT | gdi::DT_SINGLELINE);
             dc.LineTo(90, 70);
         }},
        {"parts left unpainted stay clear", {20, 10, 90, 70}, QRegion(0, 0, 100, 80),
         [](gdi::Dc& dc) { dc.FillSolidRect({30, 20, 50, 40}, 0x3366CC); }},
        {"transparent text over a fill, clipped", {0, 0, 100, 80}, QRegion(0, 0, 70, 80) + QRegion(80, 0, 20, 30),
         [&font](gdi::Dc& dc) {
             dc.FillSolidRect({0, 0, 100, 80}, 0x202020);
             dc.SelectObject(font.get());
             dc.SetBkMode(gdi::TRANSPARENT);
             dc.SetTextColor(0x00FFFF);
             gdi::RECT box {2, 2, 98, 78};
             dc.DrawText(u"Title\ntwo lines", &box, gdi::DT_CENTER);
             dc.Ellipse(40, 30, 95, 78);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QImage window(100, 80, QImage::Format_ARGB32_Premultiplied);
        window.fill(QColor(200, 10, 10));
        gdi::Dc windowDc(&window, QPoint(0, 0), c.clip);
        MemoryTarget memory(100, 80);
        memory.Pixels().fill(QColor(200, 10, 10));
        for (gdi::Dc* target : {&windowDc, memory.dc}) {
            // State a paint before left behind: not the buffer's.
            target->SelectObject(font.get());
            target->SetTextColor(0x00FF00);
            target->SetBkMode(gdi::TRANSPARENT);
            target->MoveTo(50, 5);
        }
        for (gdi::Dc* target : {&windowDc, memory.dc}) {
            CZEMemDC buffer;
            buffer.Begin(target, c.rect, false);
            ASSERT_TRUE(buffer);
            c.paint(*buffer.GetDC());
        }
        // The memory context copied through no clip: compare inside the
        // window's clip, where both were painted.
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 100; ++x) {
                const bool inside = c.clip.contains(QPoint(x, y));
                const QRgb expected = inside ? memory.Pixels().pixel(x, y) : qRgb(200, 10, 10);
                ASSERT_EQ(window.pixel(x, y), expected) << x << ", " << y;
            }
        EXPECT_EQ(windowDc.GetCurrentFont(), font.get());
        EXPECT_EQ(windowDc.GetTextColor(), 0x00FF00u);
        EXPECT_EQ(windowDc.GetBkMode(), gdi::TRANSPARENT);
        EXPECT_EQ(windowDc.MoveTo(0, 0).x, 50);
        gdi::RECT box {};
        windowDc.GetClipBox(&box);
        EXPECT_EQ(QRect(box.left, box.top, box.right - box.left, box.bottom - box.top), c.clip.boundingRect());
    }
}

TEST_F(MemDCTest, ARectangleAwayFromTheOriginLandsInPlace)
{
    gdi::Dc target(&m_surface, QPoint(0, 0), QRegion(m_surface.rect()));
    {
        CZEMemDC memory;
        memory.Begin(&target, {40, 30, 100, 80}, true);
        ASSERT_TRUE(memory);
        memory->FillSolidRect({40, 30, 100, 80}, 0x202020);
        memory->FillSolidRect({50, 40, 60, 50}, 0xFF0000); // target coordinates
    }
    EXPECT_EQ(At(55, 45), 0x0000FFu);
    EXPECT_EQ(At(95, 75), 0x202020u) << "the buffer's far corner is copied too";
    EXPECT_EQ(At(10, 10), kWhite) << "outside the rectangle nothing changes";
}

TEST_F(MemDCTest, TheTargetsClipDecidesWhatIsCopied)
{
    const struct {
        const char* name;
        QRegion clip;
        bool leftCopied, rightCopied;
    } cases[] = {
        {"empty clip copies nothing", QRegion(), false, false},
        {"a simple clip copies its box", QRegion(0, 0, 50, 80), true, false},
        {"a complex clip copies the whole rectangle", QRegion(0, 0, 20, 20) + QRegion(70, 60, 10, 10), true, true},
    };
    for (const auto& c : cases) {
        m_surface.fill(Qt::white);
        gdi::Dc target(&m_surface, QPoint(0, 0), c.clip);
        {
            CZEMemDC memory;
            memory.Begin(&target, {0, 0, 100, 80}, false);
            ASSERT_TRUE(memory) << c.name;
            memory->FillSolidRect({0, 0, 100, 80}, 0x00FF00);
        }
        // The target's own clip still applies to the copy of a complex region.
        EXPECT_EQ(At(5, 5) != kWhite, c.leftCopied) << c.name;
        EXPECT_EQ(At(75, 65) != kWhite, c.rightCopied) << c.name;
    }
}

TEST_F(MemDCTest, AnEmptyRectangleOrNoTargetGivesNoContext)
{
    gdi::Dc target(&m_surface, QPoint(0, 0), QRegion(m_surface.rect()));
    CZEMemDC flat;
    flat.Begin(&target, {5, 5, 5, 50}, false);
    EXPECT_FALSE(flat);
    CZEMemDC noTarget;
    noTarget.Begin(nullptr, {0, 0, 10, 10}, false);
    EXPECT_FALSE(noTarget);
}

} // namespace
