// The caption bar's layout and hit codes as tables, at 1.0 and 1.5.
#include <array>
#include <string>

#include <gtest/gtest.h>

#include "FrameScreen.h"
#include "ui/testkit/TestKit.h"
#include "ZECaptionLayout.h"
#include "ZEScale.h"
#include "ui/Screen.h"

namespace {

// Sets the UI factor through the screen's DPI, as on a desktop at that scale.
class ScaleScope {
public:
    // The tests create this scope before they call ZE_LayoutCaptionBar, which takes no factor as
    // an argument and so depends on the shared scale set here.
    explicit ScaleScope(double factor)
    {
        ui::testkit::EnsureApp();
        frametest::UseFullHdScreen(factor);
    }
    ~ScaleScope()
    {
        // The override is cleared before Init so that the scale is taken from the restored screen.
        // In the other order a factor such as 1.5 would stay in force for later tests in the same
        // process.
        ui::Screen::ClearOverride();
        CZEScaleInfo().Init();
    }
};

// Text widths of the five menu labels. At 1.0 a menu button is its label plus 24: 30 gives 54, 40
// gives 64 and 35 gives 59.
constexpr std::array<int, 5> kLabels{30, 30, 40, 40, 35};

class CaptionLayout : public ::testing::Test {};

TEST_F(CaptionLayout, PlacesTheButtonsAtOne)
{
    ScaleScope scale(1.0);
    // Items are centred on the bar's height of 34: the 24 high buttons start at (34 - 24) / 2 = 5,
    // the 16 high window buttons at 9, and the 20 high save and support buttons at 7.
    const int cx = 1280, cy = 34;
    const SZECaptionLayout layout = ZE_LayoutCaptionBar(cx, cy, kLabels);
    const struct {
        int item;
        ui::RECT rect;
    } rows[] = {
        {ZE_CAP_PROGRAM, {17, 5, 17 + 113, 29}},
        {ZE_CAP_HOME, {154, 5, 174, 29}},
        {ZE_CAP_MENU0, {187, 5, 187 + 54, 29}},
        {ZE_CAP_MENU1, {241, 5, 241 + 54, 29}},
        {ZE_CAP_MENU4, {187 + 54 + 54 + 64 + 64, 5, 187 + 54 + 54 + 64 + 64 + 59, 29}},
        {ZE_CAP_CLOSE, {cx - 37, 9, cx - 21, 25}},
        {ZE_CAP_MAXIMIZE, {cx - 77, 9, cx - 61, 25}},
        {ZE_CAP_RESTORE, {cx - 77, 9, cx - 61, 25}},
        {ZE_CAP_MINIMIZE, {cx - 117, 9, cx - 101, 25}},
        {ZE_CAP_SAVE, {cx - 117 - 24 - 28 - 20, 7, cx - 117 - 24 - 28, 27}},
        {ZE_CAP_SUPPORT, {cx - 117 - 24 - 28 - 20 - 96, 7, cx - 117 - 24 - 28 - 96, 27}},
    };
    // The item code is the index into rects. Menus 2 and 3 have no row, but a wrong width in one
    // of them would shift menu 4, expected at 187 + 54 + 54 + 64 + 64 = 423.
    for (const auto& row : rows) {
        const ui::RECT& r = layout.rects[size_t(row.item)];
        EXPECT_EQ(r, row.rect) << "item " << row.item << ": " << r.left << "," << r.top << "," << r.right << ","
                               << r.bottom;
    }
    // For a width of 1280 this is 1139, 24 to the left of minimize at 1163. Save ends another 28
    // before it, at 1111.
    EXPECT_EQ(layout.windowButtonsLeft, cx - 117 - 24);
}

TEST_F(CaptionLayout, ScalesEachLengthAtOneAndAHalf)
{
    // Lengths are rounded one by one and then added, so an edge can differ from its scaled 1.0
    // value. The program button starts at 30 - 5 = 25, while 17 x 1.5 = 25.5 would round to 26.
    ScaleScope scale(1.5);
    const int cx = 1920, cy = 51; // 34 scaled
    const SZECaptionLayout layout = ZE_LayoutCaptionBar(cx, cy, kLabels);
    // 2 x 15 - 5 (3 x 1.5 rounds to 5); the top (51 - 36) / 2.
    EXPECT_EQ(layout.rects[ZE_CAP_PROGRAM], (ui::RECT{25, 7, 25 + 170, 43}));
    // 36 + 30 + 170 - 5.
    EXPECT_EQ(layout.rects[ZE_CAP_HOME].left, 231);
    // 38 + 30 + 231 - 18.
    EXPECT_EQ(layout.rects[ZE_CAP_MENU0].left, 281);
    // cx + 5 - 24 - 36; each step 36 + 24.
    EXPECT_EQ(layout.rects[ZE_CAP_CLOSE].left, cx - 55);
    // A window button and its gap take 16 + 24 = 40 at 1.0 and 60 here, so the distance from the
    // right edge goes from 55 to 115 and then 175.
    EXPECT_EQ(layout.rects[ZE_CAP_MAXIMIZE].left, cx - 115);
    EXPECT_EQ(layout.rects[ZE_CAP_MINIMIZE].left, cx - 175);
}

struct HitCase {
    const char* name;
    ui::POINT point;
    bool maximizeVisible;
    bool editorVisible;
    // The item holding the mouse, or -1 when none does.
    int captured;
    int expected;
};

class CaptionHitTest : public ::testing::TestWithParam<HitCase> {};

TEST_P(CaptionHitTest, AnswersTheCode)
{
    ScaleScope scale(1.0);
    const HitCase& c = GetParam();
    const int cx = 1280, cy = 34;
    const SZECaptionLayout layout = ZE_LayoutCaptionBar(cx, cy, kLabels);
    std::array<bool, ZE_CAP_COUNT> visible{};
    visible.fill(true);
    // Maximize and restore share one rectangle, so exactly one of them is visible. Both must
    // answer ZE_CAP_HIT_MAXIMIZE at the same point.
    visible[ZE_CAP_MAXIMIZE] = c.maximizeVisible;
    visible[ZE_CAP_RESTORE] = !c.maximizeVisible;
    for (int item : {ZE_CAP_HOME, ZE_CAP_MENU0, ZE_CAP_MENU1, ZE_CAP_MENU2, ZE_CAP_MENU3, ZE_CAP_MENU4, ZE_CAP_SAVE,
                     ZE_CAP_SUPPORT})
        visible[size_t(item)] = c.editorVisible;
    EXPECT_EQ(ZE_CaptionHitTest(layout, visible, cx, cy, c.point, c.captured), c.expected);
}

// The points follow from the layout at 1.0: close spans x 1243 to 1259, so 1250 hits it, and 700
// lies between the last menu's end at 482 and support at 995. A y of 34 equals the bar's height
// and is already outside.
INSTANTIATE_TEST_SUITE_P(
    Cases, CaptionHitTest,
    ::testing::Values(HitCase{"outside_below", {600, 34}, true, true, -1, ZE_CAP_HIT_NOWHERE},
                      HitCase{"outside_left", {-1, 10}, true, true, -1, ZE_CAP_HIT_NOWHERE},
                      HitCase{"close", {1280 - 30, 15}, true, true, -1, ZE_CAP_HIT_CLOSE},
                      HitCase{"maximize", {1280 - 70, 15}, true, true, -1, ZE_CAP_HIT_MAXIMIZE},
                      HitCase{"restore_while_zoomed", {1280 - 70, 15}, false, true, -1, ZE_CAP_HIT_MAXIMIZE},
                      HitCase{"minimize", {1280 - 110, 15}, true, true, -1, ZE_CAP_HIT_MINIMIZE},
                      HitCase{"program_button", {20, 10}, true, true, -1, ZE_CAP_HIT_BUTTON},
                      HitCase{"home_button", {160, 10}, true, true, -1, ZE_CAP_HIT_BUTTON},
                      HitCase{"first_menu", {190, 10}, true, true, -1, ZE_CAP_HIT_BUTTON},
                      HitCase{"save_button", {1280 - 180, 15}, true, true, -1, ZE_CAP_HIT_BUTTON},
                      HitCase{"empty_caption", {700, 15}, true, true, -1, ZE_CAP_HIT_CAPTION},
                      HitCase{"between_button_and_edge", {5, 2}, true, true, -1, ZE_CAP_HIT_CAPTION},
                      // Hidden editor buttons leave empty caption behind them.
                      HitCase{"hidden_menu", {190, 10}, true, false, -1, ZE_CAP_HIT_CAPTION},
                      // A menu button holding the mouse keeps the code while the pointer is off it.
                      HitCase{"captured_menu", {700, 15}, true, true, ZE_CAP_MENU1, ZE_CAP_HIT_BUTTON}),
    [](const ::testing::TestParamInfo<HitCase>& info) { return std::string(info.param.name); });

} // namespace
