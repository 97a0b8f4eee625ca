// The main frame's window layout as tables: what the registry values give,
// and the pane sizes of a client size.
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "ZEFrameLayout.h"

namespace {

constexpr SZEFrameDefaults kDefaults{1274, 889, 577, 448};
constexpr ui::RECT kPrimary{0, 0, 1920, 1080};

struct ReadCase {
    const char* name;
    std::map<std::u16string, uint32_t> values;
    std::vector<ui::RECT> monitors;
    SZEFrameLayout expected;
};

class FrameLayoutRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(FrameLayoutRead, GivesTheLayout)
{
    const ReadCase& c = GetParam();
    const SZEFrameLayout layout = ZE_ReadFrameLayout(
        [&c](const char16_t* name, uint32_t& value) {
            const auto it = c.values.find(name);
            if (it == c.values.end())
                return false;
            value = it->second;
            return true;
        },
        kDefaults, kPrimary, c.monitors);
    EXPECT_EQ(layout.layoutCx, c.expected.layoutCx);
    EXPECT_EQ(layout.layoutCy, c.expected.layoutCy);
    EXPECT_EQ(layout.playerCx, c.expected.playerCx);
    EXPECT_EQ(layout.playerCy, c.expected.playerCy);
    EXPECT_EQ(layout.option, c.expected.option);
    EXPECT_EQ(layout.posX, c.expected.posX);
    EXPECT_EQ(layout.posY, c.expected.posY);
}

const std::vector<ui::RECT> kOneMonitor{kPrimary};
const std::vector<ui::RECT> kTwoMonitors{kPrimary, {1920, 0, 3840, 1080}};
// Centred on the primary monitor.
constexpr int kCentreX = (1920 - 1274) / 2, kCentreY = (1080 - 889) / 2;

INSTANTIATE_TEST_SUITE_P(
    Cases, FrameLayoutRead,
    ::testing::Values(
        ReadCase{"nothing_stored", {}, kOneMonitor, {1274, 889, 577, 448, 0, kCentreX, kCentreY}},
        ReadCase{"stored",
                 {{u"Layout.cx", 1500}, {u"Layout.cy", 900}, {u"Player.cx", 700}, {u"Player.cy", 500},
                  {u"FrmOption", 2}, {u"Pos.x", 40}, {u"Pos.y", 30}},
                 kOneMonitor,
                 {1500, 900, 700, 500, 2, 40, 30}},
        // Wider than the primary monitor: both sizes take their defaults.
        ReadCase{"layout_wider_than_the_primary",
                 {{u"Layout.cx", 3000}, {u"Layout.cy", 900}, {u"Player.cx", 700}, {u"Player.cy", 500}},
                 kOneMonitor,
                 {1274, 889, 577, 448, 0, kCentreX, kCentreY}},
        ReadCase{"one_size_missing", {{u"Layout.cx", 1500}, {u"Player.cy", 500}}, kOneMonitor,
                 {1274, 889, 577, 448, 0, kCentreX, kCentreY}},
        ReadCase{"non_positive_sizes",
                 {{u"Layout.cx", 0}, {u"Layout.cy", 900}, {u"Player.cx", 0x80000000u}, {u"Player.cy", 10}},
                 kOneMonitor,
                 {1274, 889, 577, 448, 0, kCentreX, kCentreY}},
        // A position on a monitor that is gone: centred on the primary one.
        ReadCase{"position_on_a_vanished_monitor", {{u"Pos.x", 2500}, {u"Pos.y", 100}}, kOneMonitor,
                 {1274, 889, 577, 448, 0, kCentreX, kCentreY}},
        ReadCase{"position_on_the_second_monitor", {{u"Pos.x", 2500}, {u"Pos.y", 100}}, kTwoMonitors,
                 {1274, 889, 577, 448, 0, 2500, 100}},
        ReadCase{"position_needs_both", {{u"Pos.x", 100}}, kOneMonitor,
                 {1274, 889, 577, 448, 0, kCentreX, kCentreY}},
        // Saved at 1.5 and read at 1.0: the pixels of 1.5 converted, the
        // position kept (a window wider than the screen at 1.5 fits at 1.0).
        ReadCase{"saved_at_another_scale",
                 {{u"Layout.cx", 1911}, {u"Layout.cy", 1334}, {u"Player.cx", 866}, {u"Player.cy", 672},
                  {u"Layout.Scale", 150}, {u"Pos.x", 40}, {u"Pos.y", 30}},
                 kOneMonitor,
                 {1274, 889, 577, 448, 0, 40, 30}},
        ReadCase{"saved_at_this_scale",
                 {{u"Layout.cx", 1500}, {u"Layout.cy", 900}, {u"Player.cx", 700}, {u"Player.cy", 500},
                  {u"Layout.Scale", 100}},
                 kOneMonitor,
                 {1500, 900, 700, 500, 0, (1920 - 1500) / 2, (1080 - 900) / 2}},
        ReadCase{"an_unusable_scale_is_ignored",
                 {{u"Layout.cx", 1500}, {u"Layout.cy", 900}, {u"Player.cx", 700}, {u"Player.cy", 500},
                  {u"Layout.Scale", 0}},
                 kOneMonitor,
                 {1500, 900, 700, 500, 0, (1920 - 1500) / 2, (1080 - 900) / 2}}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

struct PaneCase {
    const char* name;
    SZEPaneLayoutInput in;
    SZEPaneLayout expected;
};

class FrameLayoutPanes : public ::testing::TestWithParam<PaneCase> {};

TEST_P(FrameLayoutPanes, GivesThePaneSizes)
{
    const PaneCase& c = GetParam();
    const SZEPaneLayout out = ZE_LayoutPanes(c.in);
    EXPECT_EQ(out.playerCx, c.expected.playerCx);
    EXPECT_EQ(out.playerCy, c.expected.playerCy);
    EXPECT_EQ(out.contentsCx, c.expected.contentsCx);
    EXPECT_EQ(out.dockCy, c.expected.dockCy);
}

SZEPaneLayoutInput Input(int cx, int cy, int previewMinCx = 320, int contentsMinCx = 360)
{
    SZEPaneLayoutInput in;
    in.cx = cx;
    in.cy = cy;
    in.widthRatio = 577.0f / 1274.0f;
    in.heightRatio = 448.0f / 889.0f;
    in.previewMinCx = previewMinCx;
    in.previewMinCy = 240;
    in.contentsMinCx = contentsMinCx;
    in.contentsMinCy = 240;
    in.dockMinCy = 315;
    in.captionCy = 34;
    in.bottomCy = 30;
    in.outerBarCy = 7;
    in.innerBarCx = 7;
    in.innerBorder = 2;
    return in;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FrameLayoutPanes,
    ::testing::Values(
        // Default size: the player keeps its default size; the dock gets the rest.
        PaneCase{"default_size", Input(1274, 889), {577, 448, 1274 - 577 - 11, 889 - 30 - 34 - 448 - 11}},
        // Larger: the ratios scale the player.
        PaneCase{"full_hd", Input(1920, 1080), {870, 544, 1920 - 870 - 11, 1080 - 30 - 34 - 544 - 11}},
        // A short client: the dock keeps its minimum and the player row shrinks.
        PaneCase{"short_client", Input(1274, 700), {577, 700 - 30 - 34 - 11 - 315, 1274 - 577 - 11, 315}},
        // A narrow client: the contents window keeps the larger minimum width.
        PaneCase{"narrow_client", Input(600, 889), {600 - 11 - 360, 448, 360, 889 - 30 - 34 - 448 - 11}},
        // The player is never narrower than its own minimum by the ratio.
        PaneCase{"player_minimum", Input(1274, 889, 600, 300), {600, 448, 1274 - 600 - 11, 889 - 30 - 34 - 448 - 11}}),
    [](const ::testing::TestParamInfo<PaneCase>& info) { return std::string(info.param.name); });

} // namespace
