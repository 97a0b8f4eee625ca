// The HSV colour model: conversion both ways (rounding halves away from
// zero, the red-before-green tie rule, hue above 1), the palette marker's
// drag (clamped to the square's limits, one command per changed position)
// and the rounded-corner path.
#include <gtest/gtest.h>

#include "ProcessScale.h"
#include "ZEColorBox.h"
#include "ZEUIResources.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace {

using namespace ui;

TEST(ColorBox, HsvToRgbByTheTable)
{
    const struct {
        double h, v, s;
        uint32_t argb;
    } cases[] = {
        {0, 1, 1, 0xFFFF0000},         {1.0 / 3, 1, 1, 0xFF00FF00}, {2.0 / 3, 1, 1, 0xFF0000FF},
        {1.0 / 6, 1, 1, 0xFFFFFF00},   {0.5, 1, 1, 0xFF00FFFF},     {5.0 / 6, 1, 1, 0xFFFF00FF},
        {1, 1, 1, 0xFFFF0000},         {0.25, 0, 1, 0xFF000000},    {0.9, 0, 0.3, 0xFF000000},
        {0.3, 1, 0, 0xFFFFFFFF},       {0.5, 0.5, 1, 0xFF008080},
        {0, 2.5 / 255, 0, 0xFF030303}, // 2.5 rounds away from zero, not to even
        {1.01, 1, 1, 0xFF000000},      // a hue above 1: black
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZE_HsvToRgb(c.h, c.v, c.s), c.argb) << c.h << " " << c.v << " " << c.s;
}

TEST(ColorBox, SetColorDerivesHueValueAndSaturation)
{
    testkit::EnsureApp();
    CZEColorBox box(nullptr, 1);
    EXPECT_EQ(box.GetColor(), 0xFFFF0000u); // the constructor's opaque red
    const struct {
        uint32_t argb;
        double hue, value, saturation;
    } cases[] = {
        {0xFFFFFFFF, 0, 1, 0},         {0xFF0000FF, 2.0 / 3, 1, 1}, {0xFFFFFF00, 1.0 / 6, 1, 1},
        {0x80FF0000, 0, 1, 1},         {0xFF000000, 0, 0, 0},       {0xFF808080, 0, 128.0 / 255, 0},
        {0xFFFF00FF, 300.0 / 360, 1, 1}, // G < B on the red branch: plus 360
    };
    for (const auto& c : cases) {
        box.SetColor(c.argb);
        EXPECT_EQ(box.GetColor(), c.argb);
        EXPECT_NEAR(box.m_dHue, c.hue, 1e-12) << std::hex << c.argb;
        EXPECT_NEAR(box.m_dValue, c.value, 1e-12) << std::hex << c.argb;
        EXPECT_NEAR(box.m_dSaturation, c.saturation, 1e-12) << std::hex << c.argb;
    }
}

TEST(ColorBox, APaletteDragSendsOneCommandPerChangedMarkerPosition)
{
    EnsureProcessScale();
    CZEUIResources resources;
    testkit::SpyParent host;
    CZEPaletteColorCtrl palette(&host, 12);
    palette.m_rect = RECT{10, 10, 110, 60}; // 100 × 50
    palette.m_dHue = 2.0 / 3;
    const auto commands = [&] { return host.Of(WM_COMMAND).size(); };
    palette.OnMouseMove(POINT{50, 30}); // no press: nothing
    EXPECT_EQ(commands(), 0u);
    palette.OnMouseDown(POINT{10, 10}); // the marker's own place
    EXPECT_EQ(commands(), 0u);
    EXPECT_EQ(palette.m_nMouseDown, 1);
    const struct {
        POINT at;
        int x, y;
        size_t commands;
    } moves[] = {
        {POINT{60, 35}, 50, 25, 1},   {POINT{60, 35}, 50, 25, 1}, // unchanged: none
        {POINT{400, 400}, 100, 50, 2}, {POINT{-9, -9}, 0, 0, 3},   {POINT{10, 10}, 0, 0, 3},
    };
    for (const auto& m : moves) {
        palette.OnMouseMove(m.at);
        EXPECT_EQ(palette.m_nMarkerX, m.x);
        EXPECT_EQ(palette.m_nMarkerY, m.y);
        EXPECT_EQ(commands(), m.commands) << m.at.x;
    }
    EXPECT_EQ(host.Of(WM_COMMAND)[0].wParam, 12u);
    EXPECT_EQ(host.Of(WM_COMMAND)[0].lParam, 0);
    palette.OnMouseUp(POINT{110, 60}); // the limits are included: saturation 1, value 0
    EXPECT_EQ(commands(), 4u);
    EXPECT_EQ(palette.m_dSaturation, 1.0);
    EXPECT_EQ(palette.m_dValue, 0.0);
    EXPECT_EQ(palette.GetColor(), 0xFF000000u);
    EXPECT_EQ(palette.m_nMouseDown, 0);
    palette.OnMouseMove(POINT{60, 35});
    EXPECT_EQ(commands(), 4u);
    // Half saturation, half value at hue 2/3.
    palette.OnMouseDown(POINT{60, 35});
    EXPECT_EQ(palette.GetColor(), ZE_HsvToRgb(2.0 / 3, 0.5, 0.5));
    // A negative id sends nothing.
    CZEPaletteColorCtrl silent(&host, -1);
    silent.m_rect = RECT{0, 0, 10, 10};
    silent.OnMouseDown(POINT{5, 5});
    EXPECT_EQ(commands(), 5u);
    testkit::DrainPosted();
}

TEST(ColorBox, TheRoundedPathUsesHalfTheSmallerSideForArcZero)
{
    const auto all = ZE_CreateCornerRoundRectPath(0, 0, 40, 20, true, true, true, true, 0);
    EXPECT_EQ(all->boundingRect(), QRectF(0, 0, 40, 20));
    // r = 10: corner arcs of radius 5.
    EXPECT_TRUE(all->contains(QPointF(1.5, 1.5)));   // outside a radius-10 arc
    EXPECT_FALSE(all->contains(QPointF(0.5, 2.6)));  // inside a radius-2.5 arc
    EXPECT_FALSE(all->contains(QPointF(39.5, 19.5)));
    EXPECT_TRUE(all->contains(QPointF(20, 10)));
    const auto plain = ZE_CreateCornerRoundRectPath(0, 0, 40, 20, false, false, false, false, 0);
    EXPECT_TRUE(plain->contains(QPointF(0.5, 0.5)));
    EXPECT_TRUE(plain->contains(QPointF(39.5, 19.5)));
    // Only the top-left corner, an 8-pixel arc.
    const auto one = ZE_CreateCornerRoundRectPath(5.0f, 5.0f, 40.7f, 20.0f, true, false, false, false, 8);
    EXPECT_EQ(one->boundingRect(), QRectF(5, 5, 40, 20));
    EXPECT_FALSE(one->contains(QPointF(5.5, 5.5)));
    EXPECT_TRUE(one->contains(QPointF(44.5, 5.5)));
}

} // namespace
