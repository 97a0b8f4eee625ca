// What a context knows of its pixels (the areas of one colour, the areas
// filled opaque), worked out when asked from the fills and drawings in the
// order they came: it must be what keeping it up at every step gives, since
// the test kit's pictures and labels write those colours instead of the
// window's pixels.
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include <QPainter>

#include "gdi/Dc.h"
#include "gdi/FillRecord.h"
#include "gdi/GdiObjects.h"
#include "ui/testkit/TestKit.h"

namespace {

using namespace gdi;

// Tests a fill record in two ways: alone, against a per-pixel model on a small grid, and through
// Dc, against the pixels of a real QImage. The first test gives each Step to both the record and
// the Model, and ExpectSame compares the two at each Ask. The second draws through a context,
// takes its reported fills and opaque areas, ends it, writes out the pending fills and then reads
// the surface. The last compares a source-mode DrawImage with what QPainter makes of a copy of the
// same surface.
constexpr int kWidth = 16, kHeight = 12;
// Pixels are widened to 64 bits so that this value meets no real colour: 0xFFFFFFFF becomes
// 4294967295, not -1, and a clear fill of 0 still counts as known.
constexpr int64_t kUnknown = -1;

// The record kept up pixel by pixel.
struct Model {
    std::vector<int64_t> colour = std::vector<int64_t>(kWidth * kHeight, kUnknown);
    std::vector<bool> opaque = std::vector<bool>(kWidth * kHeight, false);

    // The last fill wins outright, with no blending: a pixel of alpha 0x80 over an opaque one
    // leaves the spot known but no longer opaque.
    void Fill(const QRect& rect, uint32_t pixel)
    {
        Each(rect, [&](int i) {
            colour[size_t(i)] = pixel;
            opaque[size_t(i)] = (pixel >> 24) == 0xFFu;
        });
    }
    // The two flags act separately, so a spot can lose its colour and stay opaque, or keep its
    // colour and lose opacity.
    void DrawnOver(const QRect& rect, bool forgets, bool lowers)
    {
        Each(rect, [&](int i) {
            if (forgets)
                colour[size_t(i)] = kUnknown;
            if (lowers)
                opaque[size_t(i)] = false;
        });
    }
    // Cuts the rectangle to the grid first, so callers may pass one that sticks out and the index
    // stays below 192. QRect's right and bottom are inclusive, hence <=; an empty intersection
    // runs no step.
    static void Each(const QRect& rect, const std::function<void(int)>& at)
    {
        const QRect r = rect.intersected(QRect(0, 0, kWidth, kHeight));
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                at(y * kWidth + x);
    }
};

// The record answers what the model holds, each pixel in one fill at most.
void ExpectSame(const FillRecord& record, const Model& model, const char* name, int step)
{
    // Rebuilds a pixel map from the reported fills. The rectangles of one QRegion never overlap,
    // so a spot already set when it is reached again belongs to two fills, even if both have the
    // same colour.
    std::vector<int64_t> colour(kWidth * kHeight, kUnknown);
    for (const SolidFill& fill : record.Fills())
        for (const QRect& rect : fill.area)
            Model::Each(rect, [&](int i) {
                EXPECT_EQ(colour[size_t(i)], kUnknown) << name << " step " << step << ": pixel in two fills";
                colour[size_t(i)] = fill.pixel;
            });
    const QRegion opaque = record.Opaque();
    // Walks the whole grid, not just the reported areas, so a fill missing from the record shows
    // up as well as a wrong one.
    for (int i = 0; i < kWidth * kHeight; ++i) {
        const QPoint at(i % kWidth, i / kWidth);
        EXPECT_EQ(colour[size_t(i)], model.colour[size_t(i)]) << name << " step " << step << " at " << at.x() << ","
                                                              << at.y();
        EXPECT_EQ(opaque.contains(at), bool(model.opaque[size_t(i)]))
            << name << " step " << step << " opaque at " << at.x() << "," << at.y();
    }
}

// One entry of a script. Clear and Ask use only the kind, and pixel matters only to Fill, so the
// shorter initialisers leave the rest at their defaults.
struct Step {
    enum Kind { Fill, Forget, Lower, Both, Clear, Ask } kind;
    QRect rect;
    uint32_t pixel = 0;
};

// Only the first two have alpha 0xFF; a fill with kHalf or kClear must take its area out of the
// opaque region.
constexpr uint32_t kRed = 0xFFFF0000u, kBlue = 0xFF0000FFu, kHalf = 0x80402010u, kClear = 0;

TEST(FillRecord, AnswersWhatKeepingItUpAtEveryStepGives)
{
    // The areas overlap on purpose: left covers columns 4 and 5 of middle, so red filled there
    // again cuts blue from 48 pixels to 36, and corner shares two pixels with middle.
    const QRect all(0, 0, kWidth, kHeight), middle(4, 3, 8, 6), left(0, 0, 6, kHeight), corner(10, 8, 6, 4);
    struct Case {
        const char* name;
        std::vector<Step> steps;
    } cases[] = {
        {"later fill of another colour over an earlier one",
         {{Step::Fill, all, kRed}, {Step::Fill, middle, kBlue}, {Step::Ask}}},
        {"earlier colour again over the later one",
         {{Step::Fill, all, kRed}, {Step::Fill, middle, kBlue}, {Step::Fill, left, kRed}, {Step::Ask}}},
        {"text over a fill, then a fill over the text",
         {{Step::Fill, all, kRed}, {Step::Forget, middle}, {Step::Fill, QRect(6, 4, 2, 2), kBlue}, {Step::Ask}}},
        {"a blend keeps opacity, a copy does not",
         {{Step::Fill, all, kBlue}, {Step::Forget, left}, {Step::Both, corner}, {Step::Ask}}},
        {"a drawing that only lowers opacity keeps the colours",
         {{Step::Fill, all, kBlue}, {Step::Lower, middle}, {Step::Ask}}},
        {"translucent and clear fills over opaque ones",
         {{Step::Fill, all, kRed}, {Step::Fill, middle, kHalf}, {Step::Fill, corner, kClear}, {Step::Ask}}},
        {"asked between steps",
         {{Step::Fill, all, kRed}, {Step::Ask}, {Step::Fill, middle, kBlue}, {Step::Ask}, {Step::Forget, left},
          {Step::Fill, QRect(2, 2, 3, 3), kRed}, {Step::Ask}}},
        {"cleared, then filled", {{Step::Fill, all, kRed}, {Step::Clear}, {Step::Fill, corner, kBlue}, {Step::Ask}}},
        {"forgotten with nothing known", {{Step::Forget, all}, {Step::Both, middle}, {Step::Ask}}},
    };
    // Many small steps at random: asked now and then at first, then not for
    // twice the entries the record keeps before it works them out regardless.
    std::mt19937 random(82);
    std::vector<Step> many;
    const uint32_t colours[] = {kRed, kBlue, kHalf, kClear};
    // Past the first 300 steps nothing is asked until the end, which leaves a run of twice
    // kMaxEntries steps for the record to get through by itself.
    for (size_t i = 0; i < FillRecord::kMaxEntries * 2 + 300; ++i) {
        // The corner lies on the grid but the far side may not: x 15 with width 6 reaches column
        // 20 and is cut to one column before use.
        const QRect rect(int(random() % kWidth), int(random() % kHeight), 1 + int(random() % 6), 1 + int(random() % 5));
        // Six values in ten are fills, so there is usually some known colour for the other kinds
        // to take away.
        const int kind = int(random() % 10);
        many.push_back(kind < 6    ? Step{Step::Fill, rect, colours[random() % 4]}
                       : kind == 6 ? Step{Step::Forget, rect}
                       : kind == 7 ? Step{Step::Lower, rect}
                       : kind == 8 ? Step{Step::Both, rect}
                                   : Step{i < 300 ? Step::Ask : Step::Fill, rect, kBlue});
    }
    // Without this closing question the long unasked run would never be compared.
    many.push_back(Step{Step::Ask});
    std::vector<Case> allCases(std::begin(cases), std::end(cases));
    allCases.push_back(Case{"many steps at random", many});

    // Record and model start empty for each case and live through all its steps, so a question in
    // the middle also tests that asking leaves later answers right.
    for (const Case& c : allCases) {
        FillRecord record;
        Model model;
        int step = 0;
        for (const Step& s : c.steps) {
            ++step;
            switch (s.kind) {
            case Step::Fill:
                // The record gets the rectangle already cut to the grid, while the model cuts it
                // in Each; both therefore cover the same pixels.
                record.Fill(s.rect.intersected(all), s.pixel);
                model.Fill(s.rect, s.pixel);
                break;
            case Step::Forget:
            case Step::Lower:
            case Step::Both: {
                // Forget gives true and false, Lower false and true, Both true for each.
                const bool forgets = s.kind != Step::Lower, lowers = s.kind != Step::Forget;
                record.DrawnOver(s.rect.intersected(all), forgets, lowers);
                model.DrawnOver(s.rect, forgets, lowers);
                break;
            }
            case Step::Clear:
                record.Clear();
                model = Model();
                break;
            case Step::Ask: ExpectSame(record, model, c.name, step); break;
            }
        }
    }
}

class FillRecordDc : public ::testing::Test {
protected:
    // Runs once ahead of the fixture's first test, not before each one.
    static void SetUpTestSuite() { ui::testkit::EnsureApp(); }
};

// Whatever a context draws, what it says it filled is what the surface holds
// there (with its pending fills written out): each fill's colour, the opaque
// areas opaque. Fills of several colours over each other, and text, copies,
// blends, pictures and shapes drawn over them, on a window's context with
// pending fills and without.
TEST_F(FillRecordDc, WhatAContextSaysItFilledIsWhatItsSurfaceHolds)
{
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection32(40, -30, &bits);
    ASSERT_NE(bitmap, nullptr);
    // Each third pixel has alpha 120, so copying this bitmap over an opaque fill must end that
    // area's opacity. Premultiplying keeps the colour channels within alpha, as AC_SRC_ALPHA
    // blending expects.
    for (int i = 0; i < 40 * 30; ++i) // every pixel its own, some translucent
        static_cast<uint32_t*>(bits)[i] = qPremultiply(qRgba(i % 40 * 6, i / 40 * 8, 90, i % 3 ? 255 : 120));
    Dc* source = Dc::CreateCompatibleDC(nullptr);
    // The earlier object is kept so that the bitmap can be selected out again before it is
    // deleted.
    HGDIOBJ previous = source->SelectObject(bitmap);
    QImage picture(12, 9, QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(20, 200, 20, 100));
    HBRUSH green = CreateSolidBrush(RGB(0, 160, 0));
    // Red, blue over it, then red again on columns 0 to 7. The right edge of a RECT is exclusive,
    // so blue is left on columns 8 to 24, and red is both the oldest and the newest colour.
    const auto base = [](Dc& dc) {
        dc.FillSolidRect(RECT{0, 0, 40, 30}, RGB(200, 0, 0));
        dc.FillSolidRect(RECT{5, 4, 25, 20}, RGB(0, 0, 200));
        dc.FillSolidRect(RECT{0, 0, 8, 30}, RGB(200, 0, 0));
    };
    BLENDFUNCTION blend;
    blend.AlphaFormat = AC_SRC_ALPHA;
    const struct {
        const char* name;
        std::function<void(Dc&)> draw;
    } cases[] = {
        {"fills over fills", [&](Dc& dc) {
             base(dc);
             // FillPixel takes the pixel with its alpha, unlike the COLORREF calls. Alpha 0x80
             // here and 0 in the next call must both drop out of the opaque areas.
             EXPECT_TRUE(dc.FillPixel(RECT{20, 10, 36, 26}, 0x80402010u));
             EXPECT_TRUE(dc.FillPixel(RECT{30, 2, 38, 8}, 0));
             dc.FrameRect(RECT{3, 3, 30, 22}, green);
         }},
        {"text over fills", [&](Dc& dc) {
             base(dc);
             dc.SetTextColor(RGB(255, 255, 255));
             dc.SetBkMode(TRANSPARENT);
             RECT box{2, 2, 38, 16};
             dc.DrawText(u"Clip 01", &box, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
             // The first text leaves the fills visible between its glyphs; in OPAQUE mode the
             // second also paints a background behind them.
             dc.SetBkMode(OPAQUE);
             dc.SetBkColor(RGB(0, 90, 0));
             box = RECT{4, 14, 38, 28};
             dc.DrawText(u"Clip 02", &box, DT_SINGLELINE | DT_LEFT | DT_NOPREFIX);
             // Lies inside the first text's box, so an area whose colour the text made uncertain
             // becomes known again.
             dc.FillSolidRect(RECT{6, 6, 12, 9}, RGB(0, 0, 200));
         }},
        {"copy and blend over fills", [&](Dc& dc) {
             base(dc);
             EXPECT_TRUE(dc.BitBlt(10, 8, 12, 10, source, 3, 4, SRCCOPY));
             EXPECT_TRUE(dc.AlphaBlend(20, 2, 15, 20, source, 0, 0, 15, 20, blend));
             dc.FillSolidRect(RECT{12, 10, 16, 12}, RGB(0, 0, 200));
         }},
        {"pictures over fills", [&](Dc& dc) {
             base(dc);
             // Source mode stores the picture's own alpha of 100 instead of blending it, so this
             // area may no longer be reported opaque.
             EXPECT_TRUE(dc.DrawImage(RECT{2, 2, 14, 11}, picture, QPainter::CompositionMode_Source));
             EXPECT_TRUE(dc.DrawImage(RECT{20, 15, 32, 24}, picture));
             dc.FillSolidRect(RECT{4, 4, 6, 6}, RGB(200, 0, 0));
         }},
        {"shapes over fills", [&](Dc& dc) {
             base(dc);
             dc.SelectObject(green);
             dc.Ellipse(4, 4, 20, 16);
             dc.MoveTo(0, 25);
             dc.LineTo(39, 20);
             dc.FillSolidRect(RECT{30, 0, 34, 4}, RGB(0, 0, 200));
         }},
    };
    // A hole at columns 14 to 16 cuts through most of the drawings; a report that ignored the clip
    // would claim pixels that were never written.
    const QRegion clip = QRegion(0, 0, 40, 30) - QRegion(14, 0, 3, 30);
    for (const bool withPending : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << (withPending ? ", pending" : ""));
            // Larger than the 40 by 30 drawing area and filled with a gradient, so a fill reported
            // in the wrong place or left at context coordinates meets other colours.
            QImage surface(44, 34, QImage::Format_ARGB32_Premultiplied);
            for (int y = 0; y < surface.height(); ++y)
                for (int x = 0; x < surface.width(); ++x)
                    surface.setPixel(x, y, qRgba(x * 5, y * 7, 77, 255));
            std::vector<SolidFill> pending;
            // Covers only surface columns 0 to 19, so drawings cross from pending ground to ground
            // already written.
            if (withPending)
                pending.push_back(SolidFill{QRegion(0, 0, 20, 34), 0xFF112233u});
            std::vector<SolidFill> fills;
            QRegion opaque;
            {
                // The origin moves context point 0,0 to surface point 2,1, and the clip is moved
                // to match because it is given in surface coordinates. The block ends the context
                // before the surface is written to and read, while pending, declared outside,
                // outlives the pointer given to it.
                Dc dc(&surface, QPoint(2, 1), clip.translated(2, 1));
                if (withPending)
                    dc.SetPendingFills(&pending);
                c.draw(dc);
                fills = dc.SolidFills();
                opaque = dc.OpaqueFilled();
            }
            // Writes what is still pending on top of the surface, so the comparison holds only if
            // the context has dealt with the pending areas it drew over.
            WriteFills(surface, pending, surface.rect());
            // An empty answer would pass the loops below without checking a single pixel.
            EXPECT_FALSE(fills.empty());
            EXPECT_FALSE(opaque.isEmpty());
            QRegion seen;
            // Areas are in surface coordinates and must be disjoint. In this format QImage::pixel
            // returns the stored premultiplied value, which can be compared with the fill's pixel
            // directly.
            for (const SolidFill& fill : fills) {
                EXPECT_FALSE(seen.intersects(fill.area)) << "fills overlap";
                seen += fill.area;
                for (const QRect& rect : fill.area)
                    for (int y = rect.top(); y <= rect.bottom(); ++y)
                        for (int x = rect.left(); x <= rect.right(); ++x)
                            ASSERT_EQ(surface.pixel(x, y), fill.pixel) << "at " << x << "," << y;
            }
            for (const QRect& rect : opaque)
                for (int y = rect.top(); y <= rect.bottom(); ++y)
                    for (int x = rect.left(); x <= rect.right(); ++x)
                        ASSERT_EQ(qAlpha(surface.pixel(x, y)), 255) << "at " << x << "," << y;
        }
    }
    DeleteObject(green);
    // The bitmap has to leave the context before it is deleted, and the context goes last.
    source->SelectObject(previous);
    DeleteObject(bitmap);
    Dc::DeleteDC(source);
}

// A picture drawn in source mode lands where a painter would put it: with
// the context's origin and viewport, through its clip, partly outside the
// surface, on a window's context and on memory, in both 32-bit formats.
TEST_F(FillRecordDc, APictureInSourceModeLandsAsAPainterPutsIt)
{
    // In the last case the 30 by 20 picture lands at 25,22, which leaves 19 by 12 pixels on the 44
    // by 34 surface.
    const struct {
        const char* name;
        QImage::Format format;
        QPoint origin, viewport;
        QRegion clip; // in surface coordinates
        RECT dest;
    } cases[] = {
        {"whole", QImage::Format_ARGB32_Premultiplied, {0, 0}, {0, 0}, QRegion(0, 0, 44, 34), {0, 0, 44, 34}},
        {"origin and hole", QImage::Format_ARGB32_Premultiplied, {3, 2}, {0, 0},
         QRegion(3, 2, 38, 30) - QRegion(12, 0, 4, 34), {1, 1, 31, 21}},
        {"viewport, partly outside", QImage::Format_RGB32, {0, 0}, {5, 4}, QRegion(0, 0, 44, 34), {20, 18, 50, 38}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Exactly as large as the destination, so no scaling blurs the comparison.
        QImage picture(c.dest.right - c.dest.left, c.dest.bottom - c.dest.top, c.format);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qPremultiply(qRgba(x * 9, y * 11, 40, c.format == QImage::Format_RGB32 ? 255 : 60 + x)));
        QImage surface(44, 34, c.format), expected;
        surface.fill(QColor(10, 20, 30));
        // Copied before either side draws, so both start from the same background.
        expected = surface.copy();
        {
            // The painter has no transform, so its clip is in surface coordinates like the
            // context's. Origin and viewport are added to the destination by hand, and the block
            // ends the painter before its image is compared.
            QPainter painter(&expected);
            painter.setClipRegion(c.clip);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(QRect(QPoint(c.dest.left, c.dest.top) + c.origin + c.viewport, picture.size()), picture);
        }
        {
            Dc dc(&surface, c.origin, c.clip);
            dc.SetViewportOrg(c.viewport.x(), c.viewport.y());
            EXPECT_TRUE(dc.DrawImage(c.dest, picture, QPainter::CompositionMode_Source));
        }
        // Compares whole images, so a pixel written outside the clip or in its hole fails as well.
        EXPECT_EQ(surface, expected);
    }
}

} // namespace
