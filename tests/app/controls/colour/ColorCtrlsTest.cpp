// The colour dialogs' light controls: the swatch's geometry, pointer states
// and code-17 notifications, its drawn ring colours; the user colour row's
// stored colours; the hue strip's marker and commands; the painted field and
// strip. Run at 1.0 and, in a process of its own, at 1.5.
#include <gtest/gtest.h>

#include <cmath>

#include <QImage>
#include <QPainter>

#include "ProcessScale.h"
#include "ZEColorCtrls.h"
#include "ZESettingStore.h"
#include "ZEUIResources.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace {

using namespace ui;

// s1 and s2 of the process: 1, 2 at 1.0; 2, 3 at 1.5.
struct Units {
    int s1, s2;
};
// Any scale other than 1.0 gets the 1.5 units, so the expectations hold for just those two scales.
Units ProcessUnits() { return ZE_GetScaleFactor() == 1.0 ? Units{1, 2} : Units{2, 3}; }

// Filled with opaque black, so a pixel whose low 24 bits read 0 was left unpainted.
QImage BlackCanvas(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    return image;
}

class ColorSwatch : public ::testing::Test {
protected:
    void SetUp() override { EnsureProcessScale(); }
    void TearDown() override { testkit::DrainPosted(); }
    // Counts from the start of the test, since the tests here never clear the host; expected
    // numbers are running totals.
    size_t Notified() const { return host.Of(ZE_CTRL_NOTIFY).size(); }

    CZEUIResources resources;
    testkit::SpyParent host;
};

TEST_F(ColorSwatch, CreateScalesTheRingAndRepaintRectangle)
{
    const Units u = ProcessUnits();
    // The first argument is the remembered colour. It equals the colour given to Create, which is
    // why the state below starts as Selected; the swatches in the loop get none and start at 0.
    CZEColorCtrl swatch(0x00FF00, &host);
    swatch.Create(RECT{10, 20, 40, 50}, 0x00FF00, CZEColorCtrl::Single, 4);
    // At 1.0 the left edge is 10 + 1 - 4 = 7, at 1.5 it is 10 + 2 - 6 = 6.
    EXPECT_EQ(swatch.m_rcRepaint.left, 10 + u.s1 - 2 * u.s2);
    EXPECT_EQ(swatch.m_rcRepaint.top, 20 + u.s1 - 2 * u.s2);
    EXPECT_EQ(swatch.m_rcRepaint.right, 40 + 2 * u.s2);
    EXPECT_EQ(swatch.m_rcRepaint.bottom, 50 + 2 * u.s2);
    // At 1.0 the ring spans 9 to 42 across, inside a repaint rectangle of 7 to 44: the repaint
    // rectangle is one s2 wider on every side, at both scales.
    EXPECT_EQ(swatch.m_pRing->boundingRect(), QRectF(10 + u.s1 - u.s2, 20 + u.s1 - u.s2, 30 - u.s1 + 2 * u.s2,
                                                      30 - u.s1 + 2 * u.s2));
    EXPECT_EQ(swatch.m_nState, uint32_t(CZEColorCtrl::Selected)); // the remembered colour
    // Fill rectangles per shape: the outer ends of a column keep a second pixel.
    const struct {
        // Shapes 1 and 3 start one s1 lower, and shapes 2 and 3 end one s1 above the rectangle's
        // bottom. At 1.0 the heights are 29, 28, 28 and 27.
        int shape, top, height;
    } fills[] = {{0, u.s1, 30 - u.s1}, {1, 2 * u.s1, 30 - 2 * u.s1}, {2, u.s1, 30 - 2 * u.s1}, {3, 2 * u.s1, 30 - 3 * u.s1}};
    for (const auto& f : fills) {
        CZEColorCtrl s(&host);
        s.Create(RECT{10, 20, 40, 50}, 0x123456, f.shape, 4);
        EXPECT_EQ(s.m_pFill->boundingRect(), QRectF(10 + 2 * u.s1, 20 + f.top, 30 - 3 * u.s1, f.height)) << f.shape;
        EXPECT_EQ(s.m_nState, 0u);
    }
}

TEST_F(ColorSwatch, PointerStatesAndNotifications)
{
    CZEColorCtrl swatch(&host), empty(&host);
    swatch.Create(RECT{10, 10, 30, 30}, 0x0000FF, CZEColorCtrl::Single, 0);
    empty.Create(RECT{40, 10, 60, 30}, kZEEmptyUserColor, CZEColorCtrl::Single, 0);
    // The empty slot never reacts.
    empty.OnMouseMove(POINT{50, 20});
    empty.OnMouseDown(POINT{50, 20});
    empty.OnMouseUp(POINT{50, 20});
    EXPECT_EQ(empty.m_nState, 0u);
    EXPECT_EQ(Notified(), 0u);
    // Pressed inside, released outside: unpressed, nothing sent.
    swatch.OnMouseDown(POINT{20, 20});
    EXPECT_EQ(swatch.m_nState, uint32_t(CZEColorCtrl::Pressed));
    swatch.OnMouseUp(POINT{100, 100});
    EXPECT_EQ(swatch.m_nState, 0u);
    EXPECT_EQ(Notified(), 0u);
    // Hover on and off.
    swatch.OnMouseMove(POINT{15, 15});
    EXPECT_EQ(swatch.m_nState, uint32_t(CZEColorCtrl::Hover));
    // Rectangles are half open: this one runs from 10 to 30, so x = 29 is the last column inside.
    swatch.OnMouseMove(POINT{30, 15}); // the right edge is outside
    EXPECT_EQ(swatch.m_nState, 0u);
    // A click selects and sends 17 with the swatch; a second click sends again.
    for (size_t click = 1; click <= 2; ++click) {
        swatch.OnMouseDown(POINT{20, 20});
        swatch.OnMouseUp(POINT{20, 20});
        // An assertion that stops the test, because back() on an empty list below would be
        // undefined.
        ASSERT_EQ(Notified(), click);
        const testkit::SpyMessage m = host.Of(ZE_CTRL_NOTIFY).back();
        EXPECT_EQ(m.wParam, 17u);
        EXPECT_EQ(m.lParam, reinterpret_cast<LPARAM>(&swatch));
        // Sent, not posted, so the parent handles the click before OnMouseUp returns.
        EXPECT_FALSE(m.posted);
        // The exact value matters: no Pressed or Hover bit may remain, also after a press on a
        // swatch that was already selected.
        EXPECT_EQ(swatch.m_nState, uint32_t(CZEColorCtrl::Selected));
    }
    // A release elsewhere clears the selection silently; a second one does nothing.
    swatch.OnMouseUp(POINT{0, 0});
    EXPECT_EQ(swatch.m_nState, 0u);
    EXPECT_EQ(swatch.OnMouseUp(POINT{0, 0}), 0);
    EXPECT_EQ(Notified(), 2u);
}

TEST_F(ColorSwatch, TheRingIsRedWhenSelectedAndBrightOnHoverOrPress)
{
    const Units u = ProcessUnits();
    CZEColorCtrl swatch(&host);
    swatch.Create(RECT{10, 10, 40, 50}, 0x00FF00, CZEColorCtrl::Single, 4);
    // Paints the swatch on a fresh canvas in its current state and returns one ring pixel and one
    // fill pixel. The ring's left edge is 10 + s1 - s2, which is 9 at both scales, and y = 30 is
    // halfway down, clear of the corners. Pure green reads the same in either byte order, so the
    // fill needs no conversion.
    const auto ringAt = [&] {
        QImage image = BlackCanvas(60, 60);
        QPainter painter(&image);
        swatch.DrawBody(&painter);
        swatch.DrawState(&painter);
        painter.end();
        return std::pair{image.pixel(9, 30) & 0xFFFFFFu, image.pixel(25, 30) & 0xFFFFFFu};
    };
    EXPECT_EQ(ringAt().first, 0u); // no state: no ring
    EXPECT_EQ(ringAt().second, 0x00FF00u);
    const struct {
        uint32_t state, ring;
    } cases[] = {{CZEColorCtrl::Selected, 0xC22B45},
                 {CZEColorCtrl::Hover, 0xF23656},
                 {CZEColorCtrl::Pressed, 0xF23656},
                 {CZEColorCtrl::Selected | CZEColorCtrl::Pressed, 0xF23656}};
    for (const auto& c : cases) {
        // Set directly, so that the drawing is tested apart from the pointer handling. In the last
        // case Pressed must win over Selected.
        swatch.m_nState = c.state;
        EXPECT_EQ(ringAt().first, c.ring) << c.state;
    }
    (void)u;
}

// A settings store in memory that knows only the colour list at section 5, key 0.
class MemoryColors : public CZESettingStore {
public:
    void GetValue(int, int, uint8_t&) const override {}
    void GetValue(int, int, CVXWString&) const override {}
    void GetValue(int section, int key, std::vector<uint32_t>& value) const override
    {
        // With nothing stored the caller's vector stays untouched, which differs from handing back
        // an empty list.
        if (section == 5 && key == 0 && stored)
            value = list;
    }
    void SetValue(int section, int key, const std::vector<uint32_t>& value) override
    {
        if (section == 5 && key == 0)
            list = value, stored = true, ++writes;
    }
    std::vector<uint32_t> list;
    bool stored = false;
    int writes = 0;
};

TEST_F(ColorSwatch, TheUserRowTakesAtMostNineStoredColours)
{
    MemoryColors store;
    ZE_SetSettingStore(&store);
    std::vector<uint32_t> twelve;
    // Three more colours than the row has slots, so the last three must be cut off.
    for (uint32_t i = 1; i <= 12; ++i)
        twelve.push_back(i * 0x010101);
    const struct {
        std::vector<uint32_t> stored;
        std::vector<uint32_t> shown;
    } cases[] = {
        {twelve, {twelve.begin(), twelve.begin() + 9}},
        {{1, 2, 3}, {1, 2, 3, 0xDB9934, 0x82C23F, 0x69524B, kZEEmptyUserColor, kZEEmptyUserColor, kZEEmptyUserColor}},
    };
    for (const auto& c : cases) {
        // The row is built after the store is filled, so each case shows what a new row loads.
        store.list = c.stored, store.stored = true;
        CZEUserColorCtrl row(&host);
        std::vector<RECT> rects;
        row.Create(RECT{10, 10, 28, 28}, &rects, 0);
        ASSERT_EQ(row.m_swatches.size(), 9u);
        for (size_t i = 0; i < 9; ++i)
            EXPECT_EQ(row.m_swatches[i]->m_nColor, c.shown[i]) << i;
        ASSERT_EQ(rects.size(), 9u);
        // The given rectangle is used as it is, while the following ones have scaled sizes: at 1.5
        // the first stays 18 wide and the second is 27.
        EXPECT_EQ(rects[1].left, 28 + ZE_ScaleInt(5));
        EXPECT_EQ(rects[1].right - rects[1].left, ZE_ScaleInt(18));
        EXPECT_EQ(rects[8].top, 10);
    }
    // Reset puts the defaults back and stores all nine.
    CZEUserColorCtrl row(&host);
    row.Create(RECT{10, 10, 28, 28}, nullptr, 0);
    row.ResetColors();
    // The store still held 1, 2, 3 from the last case, so equality proves that ResetColors wrote
    // to it.
    EXPECT_EQ(store.list, ZE_GetDefaultUserColors());
    EXPECT_EQ(row.m_swatches[0]->m_nColor, 0x676DF2u);
    // A release over one swatch selects it and clears the others.
    const RECT first = row.m_swatches[0]->m_rect, second = row.m_swatches[1]->m_rect;
    // No press comes first: the release alone selects. The row passes it to its swatches, and the
    // one hit is the sender of the notification, not the row.
    row.OnMouseUp(POINT{first.left + 3, first.top + 3});
    row.OnMouseUp(POINT{second.left + 3, second.top + 3});
    EXPECT_EQ(row.m_swatches[0]->m_nState, 0u);
    EXPECT_EQ(row.m_swatches[1]->m_nState, uint32_t(CZEColorCtrl::Selected));
    EXPECT_EQ(host.Of(ZE_CTRL_NOTIFY).back().lParam, reinterpret_cast<LPARAM>(row.m_swatches[1].get()));
    // The store is a local of this test, so the global pointer to it must be dropped before it
    // goes.
    ZE_SetSettingStore(nullptr);
}

TEST_F(ColorSwatch, TheHueStripMovesItsMarkerAndSendsOnChange)
{
    CZELumColorCtrl strip(&host, 7);
    strip.m_rect = RECT{100, 20, 116, 140}; // 120 high
    // The strip takes ARGB, with red in the high colour byte. The marker sits at height * (1 -
    // hue), so blue gives 120 * (1 - 2/3) = 40.
    strip.SetColor(0xFF808080);               // grey: hue 0, the bottom
    EXPECT_EQ(strip.m_nMarkerY, 120);
    strip.SetColor(0xFF0000FF); // blue: hue 2/3
    EXPECT_EQ(strip.m_nMarkerY, 40);
    strip.OnMouseMove(POINT{105, 80}); // not pressed: nothing
    // y = 60 is 40 below the strip's top, exactly where blue put the marker.
    strip.OnMouseDown(POINT{105, 60}); // the marker's own place: pressed, nothing sent
    EXPECT_EQ(host.Of(WM_COMMAND).size(), 0u);
    EXPECT_EQ(strip.m_nMouseDown, 1);
    // The drag goes on although the pointer has left the strip on both axes; -50 - 20 = -70 is
    // clamped to 0.
    strip.OnMouseMove(POINT{0, -50}); // clamped to the top: hue 1, red
    EXPECT_EQ(strip.m_nMarkerY, 0);
    EXPECT_EQ(strip.GetColor(), 0xFFFF0000u);
    // The release moves the marker too: 80 - 20 = 60 of 120 is hue 0.5.
    strip.OnMouseUp(POINT{105, 80}); // hue 0.5: cyan
    EXPECT_EQ(strip.GetColor(), 0xFF00FFFFu);
    EXPECT_EQ(strip.m_nMouseDown, 0);
    // One command from the drag and one from the release; the press on the marker sent none.
    ASSERT_EQ(host.Of(WM_COMMAND).size(), 2u);
    EXPECT_EQ(host.Of(WM_COMMAND)[0].wParam, 7u);
}

TEST_F(ColorSwatch, FieldAndStripPaintTheirColoursInsideTheOutline)
{
    QImage image = BlackCanvas(200, 140);
    QPainter painter(&image);
    CZEPaletteColorCtrl field(&host, 1);
    field.m_rect = RECT{10, 10, 110, 110};
    field.m_dHue = 2.0 / 3; // blue
    CZELumColorCtrl strip(&host, 2);
    strip.m_rect = RECT{130, 10, 146, 130};
    field.Paint(&painter); // no outline: nothing
    strip.Paint(&painter);
    EXPECT_EQ(image.pixel(60, 60) & 0xFFFFFFu, 0u);
    EXPECT_EQ(image.pixel(138, 60) & 0xFFFFFFu, 0u);
    field.m_pOutline = ZE_CreateCornerRoundRectPath(10, 10, 100, 100, true, true, true, true, 8);
    strip.m_pOutline = ZE_CreateCornerRoundRectPath(130, 10, 16, 120, true, true, true, true, 8);
    // The bottom right corner of the 100 by 100 field, away from all sampled points.
    field.m_nMarkerX = field.m_nMarkerY = 100; // the marker out of the way
    strip.m_nMarkerY = 120;
    field.Paint(&painter);
    strip.Paint(&painter);
    painter.end();
    // The samples lie a little inside the edges, so they are not pure: two pixels down the strip
    // the hue is about 0.983, which already mixes about 26 of blue into the red.
    const auto near = [&](int x, int y, QColor want) {
        const QColor got = image.pixelColor(x, y);
        return std::abs(got.red() - want.red()) <= 32 && std::abs(got.green() - want.green()) <= 32 &&
               std::abs(got.blue() - want.blue()) <= 32;
    };
    EXPECT_TRUE(near(13, 13, Qt::white)) << std::hex << image.pixel(13, 13);
    EXPECT_TRUE(near(106, 12, QColor(0, 0, 255))) << std::hex << image.pixel(106, 12);
    EXPECT_TRUE(near(60, 108, QColor(0, 0, 0)));
    EXPECT_TRUE(near(138, 12, QColor(255, 0, 0))) << std::hex << image.pixel(138, 12);
    EXPECT_TRUE(near(138, 70, QColor(0, 255, 255))) << std::hex << image.pixel(138, 70); // hue 0.5 halfway
    EXPECT_EQ(image.pixel(120, 60) & 0xFFFFFFu, 0u); // between them: untouched
}

} // namespace
