// The time ruler's scale, levels, conversions and scrubbing, and the zoom
// bar's steps, wheel and reports (with the modified state they leave).
#include <cmath>

#include "TimelineSuite.h"
#include "ZENotify.h"
#include "ZEZoomCtrlBar.h"
#include "ui/Input.h"

namespace {

using ui::testkit::SpyMessage;
using ui::testkit::SpyParent;

// Tests a time ruler and a zoom bar by sending them window messages and reading back their state
// and their reports. OwnRuler and OwnBar put one control inside a spy parent that records what the
// control tells it, so a test can compare codes, values and whether a message was sent or posted.
// Posted reports arrive only after DrainPosted(), so tests drain before they read or clear the
// record. The last two tests use the suite's own dock for the modified mark and for the path from
// bar to ruler.
class RulerZoom : public timelinetest::TimelineSuite {
protected:
    // A ruler of its own in a spy parent (which records its reports).
    struct OwnRuler {
        // The parent is declared before the control, so it is built first and destroyed last;
        // OwnBar needs the same order because its bar takes &parent when constructed.
        SpyParent parent{std::set<ui::WPARAM>{}, 1100, 60};
        CZETrackRulerWnd ruler{nullptr};
        OwnRuler()
        {
            EXPECT_TRUE(ruler.Create(&parent, 3));
            ruler.MoveWindow(0, 0, 1000 + 18, 32, ui::TRUE);
        }
    };
    // A zoom bar of its own in a spy parent that copies its records.
    struct OwnBar {
        SpyParent parent{std::set<ui::WPARAM>{26}, 300, 40};
        CZEZoomCtrlBar bar{&parent};
        explicit OwnBar(int zoom)
        {
            bar.SetZoom(zoom);
            EXPECT_TRUE(bar.Create(&parent));
            bar.MoveWindow(0, 0, 177, 24, ui::TRUE);
            // Setup may itself report the value. Draining first and clearing second leaves the
            // record empty; the other way round, a posted report would turn up in the first
            // Reports() of a test.
            ui::testkit::DrainPosted();
            parent.Clear();
        }
        // The kinds and values of the reports since the last call.
        std::vector<std::pair<int, float>> Reports()
        {
            ui::testkit::DrainPosted();
            std::vector<std::pair<int, float>> out;
            for (const SpyMessage& m : parent.Of(ui::ZE_CTRL_NOTIFY))
                if (m.wParam == 26 && m.hasRecord) {
                    float value = -1;
                    // A record too short for a float keeps the -1 set above, so a kind without a
                    // value can still be compared as a pair.
                    if (m.value.size() >= sizeof(float))
                        std::memcpy(&value, m.value.data(), sizeof(float));
                    out.emplace_back(m.kind, value);
                }
            parent.Clear();
            return out;
        }
        void Click(ui::UINT id) { bar.SendMessage(ui::WM_COMMAND, id, 0); }
        ui::LRESULT Wheel(int delta, bool ctrl)
        {
            const ui::WPARAM keys = ctrl ? ui::MK_CONTROL : 0;
            // The signed delta goes into bits 16 to 31 and the key flags into the low word.
            // Narrowing to 16 bits first stops a negative delta from filling higher bits: -120
            // becomes 0xFF88, giving 0xFF880000 before the keys are added.
            return bar.SendMessage(ui::WM_MOUSEWHEEL, (ui::WPARAM(uint16_t(int16_t(delta))) << 16) | keys, 0);
        }
    };
};

TEST_F(RulerZoom, ZoomTwentyOnAThousandFramesIsOnePixelPerFrameAtLevelTwo)
{
    OwnRuler own;
    CZETrackRulerWnd& ruler = own.ruler;
    ruler.SetLength(1000);
    ruler.SetZoom(20, false);
    EXPECT_EQ(ruler.GetTotalWidth(), 1000);
    // The scale is (zoom * 25 / 100) squared over 25: zoom 20 gives 5 * 5 / 25 = 1 pixel per
    // frame, so 1000 frames take 1000 pixels.
    EXPECT_FLOAT_EQ(ruler.GetPixelsPerFrame(), 1.0f);
    EXPECT_EQ(ruler.GetTickLevel(), 2);
    EXPECT_FLOAT_EQ(ruler.GetMajorFrames(), 125.0f) << "labels every 5 seconds at 25 fps";
    EXPECT_FLOAT_EQ(ruler.GetMinorSpacing(), 25.0f) << "ticks every second";
    // Conversions through the scale and the scroll position.
    EXPECT_EQ(ruler.FrameToContentPixel(300, 1, 0), 300);
    ruler.SetScrollPos(100);
    // View pixels are content pixels less the scroll position: 300 - 100 = 200, and back again 50
    // + 100 = 150.
    EXPECT_EQ(ruler.FrameToPixel(300, 1), 200);
    EXPECT_EQ(ruler.PixelToFrame(50), 150);
    // The cursor: the length itself is a place for it; negatives are 0.
    EXPECT_EQ(ruler.SetCursorFrame(1000), 1000);
    EXPECT_EQ(ruler.GetCursorFrame(), 1000);
    ruler.SetCursorFrame(-5);
    EXPECT_EQ(ruler.GetCursorFrame(), 0);
}

TEST_F(RulerZoom, TickLevelsFollowThePixelsPerFrame)
{
    float major = 0;
    EXPECT_EQ(CZETrackRulerWnd::TickLevelOf(0.004f, 25.0, &major), 7);
    EXPECT_FLOAT_EQ(major, 25.0f * 3600);
    // 17.5625 still belongs to level 1; the very next float above it is level 0, which pins down
    // which side owns the boundary.
    EXPECT_EQ(CZETrackRulerWnd::TickLevelOf(17.5625f, 25.0, &major), 1);
    EXPECT_FLOAT_EQ(major, 25.0f);
    EXPECT_EQ(CZETrackRulerWnd::TickLevelOf(std::nextafter(17.5625f, 100.0f), 25.0, &major), 0);
    EXPECT_FLOAT_EQ(major, 1.0f) << "level 0 labels every fifth frame";
    // The major step is an optional output, so null is accepted when just the level is wanted.
    EXPECT_EQ(CZETrackRulerWnd::TickLevelOf(1.0f, 25.0, nullptr), 2);
    EXPECT_EQ(CZETrackRulerWnd::TickLevelOf(0.5f, 25.0, nullptr), 3);
    // At 29.97 the step is 29.97 frames; the labels count 30 per second.
    EXPECT_EQ(CZETrackRulerWnd::TickLevelOf(10.0f, 30000.0 / 1001.0, &major), 1);
    EXPECT_NEAR(major, 29.97f, 0.001f);
    OwnRuler own;
    own.ruler.SetFrameRate(30000.0 / 1001.0);
    // Counting uses the rounded rate, 30 frames a second and 30 * 60 = 1800 a minute, while the
    // tick step above keeps the exact 29.97.
    EXPECT_FLOAT_EQ(own.ruler.m_displayRate, 30.0f);
    EXPECT_FLOAT_EQ(own.ruler.m_perMinute, 1800.0f);
}

// The labelled ticks step by the time code's seconds, so at 29.97 as at 25
// every label reads ";00" (before, 20 s at 29.97 read "19;29"); frame ticks
// name their own frames.
TEST_F(RulerZoom, TickLabelsReadWholeTimeCodeSeconds)
{
    struct Case {
        double rate;
        float zoom;
        // The tick number counts labelled ticks, so its meaning depends on the level. At level 2 a
        // step is 5 seconds: tick 13 is 65 s, or 1:05. At level 0 a step is 5 frames: tick 7 is
        // frame 35, which at 30 per second reads 1 second and 5 frames.
        int level, tick;
        CZETrackRulerWnd::STickTime time;
    } const cases[] = {
        {30000.0 / 1001.0, 64, 1, 5, {0, 0, 5, 0}},   {30000.0 / 1001.0, 64, 1, 10, {0, 0, 10, 0}},
        {30000.0 / 1001.0, 64, 1, 15, {0, 0, 15, 0}}, {30000.0 / 1001.0, 64, 1, 20, {0, 0, 20, 0}},
        {30000.0 / 1001.0, 64, 1, 61, {0, 1, 1, 0}},  {25.0, 20, 2, 4, {0, 0, 20, 0}},
        {25.0, 20, 2, 13, {0, 1, 5, 0}},              {30000.0 / 1001.0, 100, 0, 7, {0, 0, 1, 5}},
    };
    for (const Case& c : cases) {
        OwnRuler own;
        own.ruler.SetFrameRate(c.rate);
        own.ruler.SetLength(100000);
        own.ruler.SetZoom(c.zoom, false);
        SCOPED_TRACE(std::to_string(c.rate) + " tick " + std::to_string(c.tick));
        // Stops here on a wrong level, since the expected time holds just for that level's step.
        ASSERT_EQ(own.ruler.GetTickLevel(), c.level);
        const CZETrackRulerWnd::STickTime t = own.ruler.TickTimeAt(c.tick);
        EXPECT_EQ(std::vector<int>({t.hours, t.minutes, t.seconds, t.frames}),
                  std::vector<int>({c.time.hours, c.time.minutes, c.time.seconds, c.time.frames}));
    }
}

TEST_F(RulerZoom, ALowZoomOnAShortTimelineIsNarrowerThanThePage)
{
    OwnRuler own;
    own.ruler.SetLength(200);
    own.ruler.SetZoom(4, false);
    // Zoom 4 gives 1 * 1 / 25 = 0.04 pixels per frame, so 200 frames take about 8 pixels.
    EXPECT_LT(own.ruler.GetTotalWidth(), own.ruler.GetPageWidth());
}

TEST_F(RulerZoom, ScrubbingSendsPressFirstMoveLaterMovesAndPostsTheRelease)
{
    OwnRuler own;
    CZETrackRulerWnd& ruler = own.ruler;
    ruler.SetLength(1000);
    ruler.SetZoom(20, false);
    ui::testkit::DrainPosted();
    // Drops what setting the length and zoom reported, so that the list below starts with the
    // press.
    own.parent.Clear();
    const auto at = [](int x) { return ui::MAKELPARAM(x, 10); };
    ruler.SendMessage(ui::WM_LBUTTONDOWN, ui::MK_LBUTTON, at(100));
    ruler.SendMessage(ui::WM_MOUSEMOVE, ui::MK_LBUTTON, at(120));
    ruler.SendMessage(ui::WM_MOUSEMOVE, ui::MK_LBUTTON, at(140));
    ruler.SendMessage(ui::WM_LBUTTONUP, 0, at(140));
    ui::testkit::DrainPosted();
    std::vector<std::pair<int, bool>> codes;
    for (const SpyMessage& m : own.parent.Of(ui::ZE_CTRL_SCROLL))
        codes.emplace_back(int(m.wParam & 0xFF), m.posted);
    // Pairs of code and posted flag, in order: press 1, first move 0, later move 1, release 2. The
    // release alone is posted, which is why the queue is drained before the codes are collected.
    const std::vector<std::pair<int, bool>> expected = {{1, false}, {0, false}, {1, false}, {2, true}};
    EXPECT_EQ(codes, expected);
    EXPECT_EQ(ruler.GetCursorFrame(), 140);
    const auto scrolls = own.parent.Of(ui::ZE_CTRL_SCROLL);
    ASSERT_FALSE(scrolls.empty());
    // The low byte of wParam holds the code and the high word the cursor's x; at 1 pixel per frame
    // and no scrolling, x equals the frame.
    EXPECT_EQ(int(scrolls.back().wParam >> 16), 140) << "the cursor's view x";
}

TEST_F(RulerZoom, TheRulerPaintsItsFaceTicksAndTimeCodes)
{
    OwnRuler own;
    own.ruler.SetLength(1000);
    own.ruler.SetZoom(20, false);
    const QImage picture = Picture(&own.ruler);
    ASSERT_FALSE(picture.isNull());
    int ticks = 0, face = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            // Masks off alpha so that just the colour is compared.
            const QRgb c = picture.pixel(x, y) & 0xFFFFFF;
            ticks += c == 0xAAAAAA;
            face += c == 0x111111;
        }
    EXPECT_GT(ticks, 40) << "ticks and labels";
    EXPECT_GT(face, picture.width() * picture.height() / 2);
    // A major tick at frame 125 (x 125) reaches 10 pixels up.
    EXPECT_EQ(picture.pixel(125, picture.height() - 2) & 0xFFFFFF, 0xAAAAAAu);
    // Both heights must have the tick colour, which shows that the tick is tall and not just a
    // mark at the bottom edge.
    EXPECT_EQ(picture.pixel(125, picture.height() - 9) & 0xFFFFFF, 0xAAAAAAu);
}

TEST_F(RulerZoom, PlusAndMinusStepByFiveWithinTheRange)
{
    {
        OwnBar own(98);
        own.Click(ZE_ZOOMBAR_PLUS);
        // 98 + 5 would be 103, so the step is cut to 100; below, 3 - 5 is likewise cut to 0. The
        // report carries the cut value.
        EXPECT_EQ(own.bar.GetZoom(), 100);
        EXPECT_EQ(own.Reports(), (std::vector<std::pair<int, float>>{{5, 100.0f}}));
        own.Click(ZE_ZOOMBAR_PLUS);
        EXPECT_TRUE(own.Reports().empty()) << "plus at 100 sends nothing";
    }
    {
        OwnBar own(3);
        own.Click(ZE_ZOOMBAR_MINUS);
        EXPECT_EQ(own.bar.GetZoom(), 0);
        EXPECT_EQ(own.Reports(), (std::vector<std::pair<int, float>>{{5, 0.0f}}));
        own.Click(ZE_ZOOMBAR_OUT_ALL);
        EXPECT_TRUE(own.Reports().empty()) << "zooming out fully at 0 does nothing";
    }
    {
        OwnBar own(40);
        own.Click(ZE_ZOOMBAR_OUT_ALL);
        // Zooming out fully from above 0 sends two reports in this order: the new value as kind 5,
        // then kind 30.
        EXPECT_EQ(own.Reports(), (std::vector<std::pair<int, float>>{{5, 0.0f}, {30, -1.0f}}));
    }
}

TEST_F(RulerZoom, CtrlAndTheWheelZoomByFivePerNotch)
{
    OwnBar own(25);
    EXPECT_EQ(own.Wheel(120, true), 1);
    EXPECT_EQ(own.bar.GetZoom(), 30);
    EXPECT_EQ(own.Reports(), (std::vector<std::pair<int, float>>{{5, 30.0f}}));
    // Half a notch changes nothing but still reports the value.
    EXPECT_EQ(own.Wheel(60, true), 0);
    EXPECT_EQ(own.bar.GetZoom(), 30);
    EXPECT_EQ(own.Reports(), (std::vector<std::pair<int, float>>{{5, 30.0f}}));
    // Without Ctrl the wheel is not taken.
    EXPECT_EQ(own.Wheel(120, false), 0);
    EXPECT_TRUE(own.Reports().empty());
    // Any delta ends inside the range.
    own.Wheel(-32000, true);
    // 32000 is more than 266 notches of 120, or over 1300 zoom units, yet still fits the signed
    // 16-bit delta.
    EXPECT_EQ(own.bar.GetZoom(), 0);
    own.Wheel(32000, true);
    EXPECT_EQ(own.bar.GetZoom(), 100);
}

TEST_F(RulerZoom, OnlyAZoomTheUserMakesMarksTheProjectModified)
{
    // The dock's bar reported its value at initialisation: not modified.
    ui::testkit::DrainPosted();
    EXPECT_FALSE(Modified());
    EXPECT_EQ(m_dock->GetZoomBar()->GetZoom(), 25);
    // A wheel step that changes nothing reports without marking.
    OwnBar own(100);
    own.Wheel(60, true);
    EXPECT_FALSE(Modified());
    own.Wheel(120, true);
    EXPECT_FALSE(Modified()) << "at 100 a notch up changes nothing";
    own.Wheel(-120, true);
    // This bar's parent is a spy and not the dock, so the mark does not depend on the dock
    // handling the report. The step from 100 to 95 is the first real change of value here.
    EXPECT_TRUE(Modified());
}

TEST_F(RulerZoom, TheDockAppliesTheBarsZoomToTheRulerAndTheRows)
{
    CZEZoomCtrlBar* bar = m_dock->GetZoomBar();
    const int before = Ruler()->GetTotalWidth();
    bar->SendMessage(ui::WM_COMMAND, ZE_ZOOMBAR_PLUS, 0);
    // Lets posted reports reach the dock before the ruler's width is read.
    ui::testkit::DrainPosted();
    EXPECT_EQ(bar->GetZoom(), 30);
    EXPECT_GT(Ruler()->GetTotalWidth(), before);
    const float q = 30 * 25.0f / 100.0f;
    // Repeats the scale in float and rounds to the nearest pixel: zoom 30 gives q = 7.5 and 56.25
    // / 25 = 2.25 pixels per frame, so 1000 frames would take 2250 pixels.
    EXPECT_EQ(Ruler()->GetTotalWidth(), int(std::nearbyint(float(Ruler()->GetLength()) * (q * q / 25.0f))));
    // Ctrl and the wheel over the dock go to the bar.
    m_dock->SendMessage(ui::WM_MOUSEWHEEL, (ui::WPARAM(120) << 16) | ui::MK_CONTROL, 0);
    ui::testkit::DrainPosted();
    EXPECT_EQ(bar->GetZoom(), 35);
    // The zoom-out-all report resets the zoom anchor to frame 0.
    bar->SendMessage(ui::WM_COMMAND, ZE_ZOOMBAR_OUT_ALL, 0);
    ui::testkit::DrainPosted();
    EXPECT_EQ(Ruler()->m_nZoomAnchor, 0);
}

} // namespace
