// A title's passes drawn through the device context (kept strokes) and in a
// batch (bands on worker threads) give the bytes of drawing each pass with
// QPainter's own stroke, one after the other, on one thread.
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <gtest/gtest.h>

#include "GuiApp.h"
#include "VXBitmap.h"
#include "VXBrush.h"
#include "VXDC.h"
#include "VXFont.h"
#include "VXLogFont.h"
#include "VXPath.h"
#include "VXPen.h"
#include "gdi/GpPath.h"

namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 540;

struct TitleRun {
    CVXFont* font;
    std::u16string text;
    ST_FPOINT at;
    std::unique_ptr<CVXPath> path;
};

class DeviceContextBatchTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { vxtest::EnsureGuiApp(); }
    void SetUp() override
    {
        const char16_t* faces[] = {u"DejaVu Sans", u"NanumGothic", u"IPAGothic"};
        const char16_t* texts[] = {u"Qor Vantel title", u"한국어 자막 줄", u"日本語のタイトル"};
        for (const char16_t* face : faces) {
            CVXLogFont logical(face, 0, 30);
            m_fonts.emplace_back(VXI_CreateFont());
            ASSERT_EQ(m_fonts.back()->Create(&logical), 1);
        }
        // Lines 37 rows apart cross every band edge of any band height.
        for (int line = 0; line < 14; ++line)
            for (int i = 0; i < 3; ++i) {
                TitleRun run{m_fonts[i].get(), texts[i], ST_FPOINT{10.0f + 310.0f * i + line * 0.37f, 4.0f + 37.5f * line},
                        std::unique_ptr<CVXPath>(VXI_CreatePath())};
                ASSERT_EQ(run.path->SetString(run.font, run.text.c_str(), int(run.text.size())), 1);
                m_runs.push_back(std::move(run));
            }
        const ST_SIZE box{300, 40};
        ASSERT_EQ(m_fill->CreateGradientBrush(0xFFFF0000, 0xFFFFFF00, EVX_GRADIENT_VERTICAL, &box, nullptr), 1);
        ASSERT_EQ(m_border->CreateSolidPen(0xFF00FF00, 3.0f, nullptr), 1);
        ASSERT_EQ(m_shadowFill->CreateSolidBrush(0x80000000, nullptr), 1);
        ASSERT_EQ(m_shadowPen->CreateSolidPen(0x80000000, 3.0f, nullptr), 1);
    }

    // Shadow, then text with its border, as a title's passes go.
    void Draw(CVXDC& dc)
    {
        for (const TitleRun& run : m_runs) {
            dc.SetPen(m_shadowPen.get());
            dc.SetBrush(m_shadowFill.get());
            dc.DrawPath(ST_FPOINT{run.at.x + 4, run.at.y + 4}, run.path.get(), 0);
            dc.SetPen(m_border.get());
            dc.SetBrush(m_fill.get());
            dc.DrawPath(run.at, run.path.get(), 1);
        }
    }

    // The same passes with QPainter's stroke, one painter per pass, over base
    // (transparent when null).
    QImage Reference(const QImage& base = QImage()) const
    {
        QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
        image.fill(0);
        if (!base.isNull())
            image = base.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const auto pass = [&](const QPainterPath& shape, ST_FPOINT at, const QPen& pen, const QBrush& brush,
                              bool fillFirst) {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
            painter.setWorldTransform(QTransform::fromTranslate(at.x, at.y));
            if (!fillFirst)
                painter.strokePath(shape, pen);
            painter.fillPath(shape, brush);
            if (fillFirst)
                painter.strokePath(shape, pen);
        };
        for (const TitleRun& run : m_runs) {
            gdi::GpPath shape;
            shape.setFillRule(Qt::WindingFill);
            gdi::AddTextOutline(shape, *static_cast<const QFont*>(run.font->GetHandle()),
                                QString::fromStdU16String(run.text));
            pass(shape, ST_FPOINT{run.at.x + 4, run.at.y + 4}, Pen(*m_shadowPen), Brush(*m_shadowFill), false);
            pass(shape, run.at, Pen(*m_border), Brush(*m_fill), true);
        }
        return image;
    }
    static const QPen& Pen(CVXPen& pen) { return *static_cast<const QPen*>(pen.GetHandle()); }
    static const QBrush& Brush(CVXBrush& brush) { return *static_cast<const QBrush*>(brush.GetHandle()); }

    static size_t Inked(CVXBitmap& bitmap)
    {
        int bytes = 0;
        const uint8_t* data = bitmap.GetBitDataPtr(bytes);
        return size_t(std::count_if(data, data + bytes, [](uint8_t b) { return b != 0; }));
    }
    // How many of the bitmap's bytes differ from image's.
    static size_t Differences(CVXBitmap& bitmap, const QImage& image)
    {
        ST_SIZE size;
        const uint8_t* bytes = bitmap.GetBitDataPtr(size);
        size_t differ = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth * 4; ++x)
                differ += bytes[size_t(y) * kWidth * 4 + x] != image.constScanLine(y)[x];
        return differ;
    }

    // Writes image's pixels into bitmap.
    static void Fill(CVXBitmap& bitmap, const QImage& image)
    {
        ST_SIZE size;
        uint8_t* bytes = bitmap.GetBitDataPtr(size);
        for (int y = 0; y < kHeight; ++y)
            std::memcpy(bytes + size_t(y) * kWidth * 4, image.constScanLine(y), size_t(kWidth) * 4);
    }

    std::vector<std::unique_ptr<CVXFont>> m_fonts;
    std::vector<TitleRun> m_runs;
    std::unique_ptr<CVXBrush> m_fill{VXI_CreateBrush()};
    std::unique_ptr<CVXBrush> m_shadowFill{VXI_CreateBrush()};
    std::unique_ptr<CVXPen> m_border{VXI_CreatePen()};
    std::unique_ptr<CVXPen> m_shadowPen{VXI_CreatePen()};
};

TEST_F(DeviceContextBatchTest, KeptStrokesAndBandsGiveTheBytesOfStrokingEachPass)
{
    const QImage reference = Reference();
    int painted = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            painted += qAlpha(reference.pixel(x, y)) > 0;
    ASSERT_GT(painted, kWidth * kHeight / 10);

    for (bool batched : {false, true, true}) { // the second batch reuses every kept stroke
        SCOPED_TRACE(batched ? "batched" : "at once");
        CVXBitmap bitmap;
        ASSERT_EQ(bitmap.Create(ST_SIZE{kWidth, kHeight}, 1), 1);
        std::unique_ptr<CVXDC> dc(VXI_CreateDC());
        dc->SetBitmap(&bitmap);
        if (batched)
            dc->BeginBatch();
        Draw(*dc);
        if (batched) {
            EXPECT_EQ(Inked(bitmap), 0u) << "nothing is drawn before the batch ends";
            dc->EndBatch();
        }
        EXPECT_EQ(Differences(bitmap, reference), 0u);
    }
}

// A run whose text changes strokes anew; a batch left open is drawn when
// the context moves to another bitmap.
TEST_F(DeviceContextBatchTest, AChangedRunStrokesAnewAndAttachingEndsTheBatch)
{
    CVXBitmap bitmap, other;
    ASSERT_EQ(bitmap.Create(ST_SIZE{kWidth, kHeight}, 1), 1);
    ASSERT_EQ(other.Create(ST_SIZE{kWidth, kHeight}, 1), 1);
    std::unique_ptr<CVXDC> dc(VXI_CreateDC());
    dc->SetBitmap(&bitmap);
    Draw(*dc); // keeps every stroke
    TitleRun& changed = m_runs[4];
    changed.text = u"Changed run";
    ASSERT_EQ(changed.path->SetString(m_fonts[0].get(), changed.text.c_str(), int(changed.text.size())), 1);
    changed.font = m_fonts[0].get();
    bitmap.Clear(nullptr, 0);
    dc->BeginBatch();
    Draw(*dc);
    dc->SetBitmap(&other);
    EXPECT_EQ(Differences(bitmap, Reference()), 0u);
    EXPECT_EQ(Inked(other), 0u);
}

// A batch drawn after another by the same context takes the last picture's
// bands where nothing changed and draws the rest: every case gives the bytes
// of drawing it whole, whichever of its operations, or of the pixels under
// them, changed.
TEST_F(DeviceContextBatchTest, ARedrawGivesTheBytesOfDrawingWhole)
{
    QImage striped(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    striped.fill(0);
    QPainter(&striped).fillRect(0, 100, kWidth, 30, QColor(20, 40, 60, 200));
    QImage restriped = striped.copy();
    QPainter(&restriped).fillRect(0, 110, kWidth, 4, QColor(60, 40, 20, 200));
    struct Case {
        const char* name;
        std::function<void()> change;
        QImage base;  // under the redraw; transparent when null
        QImage third; // under a third draw of the same title, if any
    };
    const std::vector<Case> cases = {
        {"nothing changed", [] {}, QImage()},
        {"one run's text",
         [this] {
             TitleRun& run = m_runs[7];
             run.text = u"Changed run";
             ASSERT_EQ(run.path->SetString(run.font, run.text.c_str(), int(run.text.size())), 1);
         },
         QImage()},
        {"one run taken out", [this] { m_runs.erase(m_runs.begin() + 13); }, QImage()},
        {"one run moved by a fraction of a pixel", [this] { m_runs[10].at.x += 0.25f; }, QImage()},
        {"the border's colour",
         [this] { ASSERT_EQ(m_border->CreateSolidPen(0xFF0000FF, 3.0f, nullptr), 1); },
         QImage()},
        {"the rows under the title", [] {}, striped, QImage()},
        {"the rows under the title, changed again", [] {}, striped, restriped},
    };
    // Five lines are enough here: the bands still cut through them.
    const auto setUp = [this] {
        m_runs.clear();
        m_fonts.clear();
        SetUp();
        m_runs.erase(m_runs.begin() + 15, m_runs.end());
    };
    setUp();
    const QImage first = Reference();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setUp();
        CVXBitmap bitmap;
        ASSERT_EQ(bitmap.Create(ST_SIZE{kWidth, kHeight}, 1), 1);
        std::unique_ptr<CVXDC> dc(VXI_CreateDC());
        dc->SetBitmap(&bitmap);
        dc->BeginBatch();
        Draw(*dc);
        dc->EndBatch();
        ASSERT_EQ(Differences(bitmap, first), 0u);
        c.change();
        if (HasFatalFailure())
            return;
        bitmap.Clear(nullptr, 0);
        if (!c.base.isNull())
            Fill(bitmap, c.base);
        dc->BeginBatch();
        Draw(*dc);
        dc->EndBatch();
        EXPECT_EQ(Differences(bitmap, Reference(c.base)), 0u);

        if (c.third.isNull())
            continue;
        Fill(bitmap, c.third);
        dc->BeginBatch();
        Draw(*dc);
        dc->EndBatch();
        EXPECT_EQ(Differences(bitmap, Reference(c.third)), 0u) << "drawn a third time";
    }
}

// How many rows of bitmap (w x h) differ from image's.
size_t RowsDiffering(CVXBitmap& bitmap, const QImage& image, int w, int h)
{
    ST_SIZE size;
    const uint8_t* bytes = bitmap.GetBitDataPtr(size);
    size_t differ = 0;
    for (int y = 0; y < h; ++y)
        differ += size_t(std::memcmp(bytes + size_t(y) * size_t(w) * 4, image.constScanLine(y), size_t(w) * 4) != 0);
    return differ;
}

// Titles of many kinds, drawn at once and in bands, give the bytes of
// QPainter drawing each pass whole on one thread: small and large glyphs
// (taller than a band), bold and italic ones leaning into each other, thin
// outlines (Qt's line stroker, which a band's clip would change) and wide
// ones, solid and gradient fills, fractional positions, and
// lines close enough that one line's shadow reaches into the next.
TEST(DeviceContextTitleKindsTest, EveryKindGivesTheBytesOfDrawingWhole)
{
    vxtest::EnsureGuiApp();
    constexpr int kW = 480;
    constexpr int kH = 270;
    struct Kind {
        const char* name;
        const char16_t* face;
        uint8_t style;
        int height;
        float pen;
        bool gradient;
        float shadow;
        float dx, dy, spacing; // per line: x step, first line's y, line step
    };
    const Kind kinds[] = {
        {"small Latin, thin outline", u"DejaVu Sans", 0, 9, 1.0f, false, 1.0f, 0.125f, 0.3f, 11.3f},
        {"thin outline, lines apart", u"NanumGothic", 0, 20, 0.9f, false, 1.8f, 0.3f, 0.6f, 41.3f},
        {"Korean, wide outline", u"NanumGothic", 0, 30, 7.5f, true, 4.0f, 0.5f, 0.75f, 31.7f},
        {"Japanese bold", u"IPAGothic", EVX_FONT_BOLD, 24, 3.0f, false, 2.5f, 0.33f, 0.1f, 23.9f},
        {"serif italic, lines overlapping", u"DejaVu Serif", EVX_FONT_ITALIC, 40, 2.0f, true, 3.0f, 0.9f, 0.45f, 33.0f},
        {"large bold, taller than a band", u"DejaVu Sans", EVX_FONT_BOLD, 120, 5.0f, true, 6.0f, 0.2f, -30.4f, 97.5f},
    };
    const std::u16string text = u"Qor Vantel fi AVAWAY 자막 줄 タイトル ijf";
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        CVXLogFont logical(kind.face, kind.style, kind.height);
        std::unique_ptr<CVXFont> font(VXI_CreateFont());
        ASSERT_EQ(font->Create(&logical), 1);
        std::unique_ptr<CVXPath> path(VXI_CreatePath());
        ASSERT_EQ(path->SetString(font.get(), text.c_str(), int(text.size())), 1);
        std::vector<ST_FPOINT> at;
        for (int line = 0; kind.dy + line * kind.spacing < kH; ++line)
            at.push_back(ST_FPOINT{3.0f + line * kind.dx - (line % 3) * 37.0f, kind.dy + line * kind.spacing});

        std::unique_ptr<CVXBrush> fill(VXI_CreateBrush()), shadowFill(VXI_CreateBrush());
        std::unique_ptr<CVXPen> border(VXI_CreatePen()), shadowPen(VXI_CreatePen());
        const ST_SIZE box{kW, kind.height};
        ASSERT_EQ(kind.gradient ? fill->CreateGradientBrush(0xFFFF0000, 0xFF00FFFF, EVX_GRADIENT_FORWARD_DIAGONAL, &box,
                                                            nullptr)
                                : fill->CreateSolidBrush(0xE0FFFF40, nullptr),
                  1);
        ASSERT_EQ(border->CreateSolidPen(0xFF00C000, kind.pen, nullptr), 1);
        ASSERT_EQ(shadowFill->CreateSolidBrush(0x80000000, nullptr), 1);
        ASSERT_EQ(shadowPen->CreateSolidPen(0x80000000, kind.pen, nullptr), 1);

        QImage reference(kW, kH, QImage::Format_ARGB32_Premultiplied);
        reference.fill(0);
        {
            gdi::GpPath shape;
            shape.setFillRule(Qt::WindingFill);
            gdi::AddTextOutline(shape, *static_cast<const QFont*>(font->GetHandle()), QString::fromStdU16String(text));
            const auto pass = [&](ST_FPOINT p, CVXPen& pen, CVXBrush& brush, bool fillFirst) {
                QPainter painter(&reference);
                painter.setRenderHint(QPainter::Antialiasing, true);
                painter.setWorldTransform(QTransform::fromTranslate(p.x, p.y));
                const auto& qpen = *static_cast<const QPen*>(pen.GetHandle());
                const auto& qbrush = *static_cast<const QBrush*>(brush.GetHandle());
                if (!fillFirst)
                    painter.strokePath(shape, qpen);
                painter.fillPath(shape, qbrush);
                if (fillFirst)
                    painter.strokePath(shape, qpen);
            };
            for (const ST_FPOINT& p : at) {
                pass(ST_FPOINT{p.x + kind.shadow, p.y + kind.shadow}, *shadowPen, *shadowFill, false);
                pass(p, *border, *fill, true);
            }
        }
        size_t painted = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                painted += qAlpha(reference.pixel(x, y)) > 0;
        ASSERT_GT(painted, size_t(kW * kH / 20));

        for (bool batched : {false, true}) {
            SCOPED_TRACE(batched ? "in bands" : "at once");
            CVXBitmap bitmap;
            ASSERT_EQ(bitmap.Create(ST_SIZE{kW, kH}, 1), 1);
            std::unique_ptr<CVXDC> dc(VXI_CreateDC());
            dc->SetBitmap(&bitmap);
            if (batched)
                dc->BeginBatch();
            for (const ST_FPOINT& p : at) {
                dc->SetPen(shadowPen.get());
                dc->SetBrush(shadowFill.get());
                dc->DrawPath(ST_FPOINT{p.x + kind.shadow, p.y + kind.shadow}, path.get(), 0);
                dc->SetPen(border.get());
                dc->SetBrush(fill.get());
                dc->DrawPath(p, path.get(), 1);
            }
            if (batched)
                dc->EndBatch();
            EXPECT_EQ(RowsDiffering(bitmap, reference, kW, kH), 0u) << "rows that differ";
        }
    }
}

// Narrow glyphs a little more than a pixel apart are filled group by group;
// under any offset, down to a 64th of a pixel either side of a pixel's edge,
// they give the bytes of filling the whole outline at once. The texts and
// sizes put gaps between neighbouring glyphs on both sides of the distance
// that groups them (a pixel and a quarter).
TEST(DeviceContextTitleKindsTest, GlyphsFilledInGroupsGiveTheBytesOfTheWholeFill)
{
    struct Glyphs {
        const char16_t* text;
        const char16_t* face;
        int height;
        uint8_t style;
    };
    const Glyphs kinds[] = {
        {u"illlIIii1l|l!j", u"DejaVu Sans", 11, 0},
        {u"ill|IliIl1j!i", u"DejaVu Sans", 17, 0},
        {u"Title illIIl", u"DejaVu Sans", 9, EVX_FONT_BOLD},
        {u"rnmrnirlf", u"DejaVu Serif", 14, 0},
        {u"illjfi|l", u"DejaVu Serif", 21, EVX_FONT_ITALIC},
        {u"ㅣ ㅣㅣ 이ㅣ il", u"NanumGothic", 13, 0},
    };
    vxtest::EnsureGuiApp();
    constexpr int kW = 320;
    constexpr int kH = 48;
    // Offsets across a pixel, each a 256th past a 32nd, and the pixel's edge.
    std::vector<float> offsets{0.0f, 1.0f - 1.0f / 64};
    for (int k = 0; k < 32; ++k)
        offsets.push_back(float(k) / 32 + 1.0f / 256);
    std::unique_ptr<CVXBrush> fill(VXI_CreateBrush());
    ASSERT_EQ(fill->CreateSolidBrush(0xE0FFFF40, nullptr), 1);
    const auto& qbrush = *static_cast<const QBrush*>(fill->GetHandle());
    int grouped = 0; // gaps of a pixel and a quarter to two and a half
    int together = 0; // gaps under a pixel and a quarter
    for (const Glyphs& kind : kinds) {
        SCOPED_TRACE(QString::fromStdU16String(kind.text).toStdString());
        CVXLogFont logical(kind.face, kind.style, kind.height);
        std::unique_ptr<CVXFont> font(VXI_CreateFont());
        ASSERT_EQ(font->Create(&logical), 1);
        std::unique_ptr<CVXPath> path(VXI_CreatePath());
        const std::u16string text = kind.text;
        ASSERT_EQ(path->SetString(font.get(), text.c_str(), int(text.size())), 1);
        gdi::GpPath shape;
        shape.setFillRule(Qt::WindingFill);
        gdi::AddTextOutline(shape, *static_cast<const QFont*>(font->GetHandle()), QString::fromStdU16String(text));
        // The gaps between the contours' x ranges, left to right.
        std::vector<std::pair<qreal, qreal>> ranges;
        for (int i = 0; i < shape.elementCount(); ++i) {
            const QPainterPath::Element e = shape.elementAt(i);
            if (e.isMoveTo() || ranges.empty())
                ranges.emplace_back(e.x, e.x);
            ranges.back().first = std::min(ranges.back().first, e.x);
            ranges.back().second = std::max(ranges.back().second, e.x);
        }
        std::sort(ranges.begin(), ranges.end());
        qreal reach = ranges.empty() ? 0 : ranges.front().second;
        for (const auto& [left, right] : ranges) {
            const qreal gap = left - reach;
            grouped += gap >= 1.25 && gap < 2.5;
            together += gap > 0 && gap < 1.25;
            reach = std::max(reach, right);
        }
        for (const float dx : offsets)
            for (const float dy : {0.0f, 0.3f}) {
                SCOPED_TRACE(testing::Message() << "at " << dx << ", " << dy);
                const ST_FPOINT at{4.0f + dx, 6.0f + dy};
                QImage reference(kW, kH, QImage::Format_ARGB32_Premultiplied);
                reference.fill(0);
                {
                    QPainter painter(&reference);
                    painter.setRenderHint(QPainter::Antialiasing, true);
                    painter.setWorldTransform(QTransform::fromTranslate(at.x, at.y));
                    painter.fillPath(shape, qbrush);
                }
                CVXBitmap bitmap;
                ASSERT_EQ(bitmap.Create(ST_SIZE{kW, kH}, 1), 1);
                std::unique_ptr<CVXDC> dc(VXI_CreateDC());
                dc->SetBitmap(&bitmap);
                dc->SetPen(nullptr);
                dc->SetBrush(fill.get());
                dc->DrawPath(at, path.get(), 0);
                EXPECT_EQ(RowsDiffering(bitmap, reference, kW, kH), 0u) << "rows that differ";
            }
    }
    EXPECT_GT(grouped, 0) << "no gap is grouped apart only at the new distance";
    EXPECT_GT(together, 0) << "no gap keeps glyphs together";
}

} // namespace
