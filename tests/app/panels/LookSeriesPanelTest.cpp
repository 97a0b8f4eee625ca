// The generator and look panels over their records, each made by the
// factory on the selected clip's real effect: every control moved the way
// the user moves it changes its parameter by its row's conversion, an
// outside change reads back, a reset writes the rows' defaults, one clip
// edit of every control is one undo step whose undo and redo give the same
// saved tracks, and the effect's saved form keeps every value a new effect
// loads. Hand-checked cases of the tables stand beside the walk.
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "PanelSuite.h"
#include "SeriesWalk.h"
#include "PreviewSize.h"
#include "ZEAdjustFamilies.h"
#include "ZEAdjustLookSeries.h"
#include "ZEAdjustTable.h"
#include "ZEClipEditAnchor.h"
#include "ZEClipMgr.h"
#include "ZEGenericAdjust.h"
#include "ZEPresetTables.h"
#include "ZEUIResources.h"
#include "ZEAppPopups.h"
#include "ZEColorButton.h"
#include "ZEImgBtnWnd.h"
#include "ZEPaletteTypeButton.h"
#include "ZEColorPresetPalettes.h"
#include "ZEScale.h"
#include "ZEImageHelpers.h"
#include "ZEPopupCtrlWnd.h"
#include "ui/Screen.h"
#include "ui/testkit/TestKit.h"
#include "ZENotifyCodes.h"
#include "ZEProjElement.h"
#include "ZETimeButton.h"
#include "ZECommonCtrlWnd.h"
#include "VXInterface.h"
#include "ui/kit/ComboBox.h"
#include "ZEEIFVEffectFilter.h"
#include "ui/Window.h"
#include "tinyxml2.h"

namespace lookseries {

using namespace paneltest;

// The series' panels that walk rows.
constexpr size_t kLookSeriesPanels = 51;

// Adds nothing to SeriesSuite but a suite name of its own; the dock and the current panel (m_dock,
// m_panel) are inherited. The tests by hand share one path: Make brings up a panel, ResetValues
// gives a known start, SetValueAt followed by Moved plays the user's change, and Effect with the
// same pair of numbers gives the filter to read. Row indexes count the panel's rows, while the
// numbers given to IntOf and FloatOf are the effect's parameter ids, so the two must not be mixed
// up.
class LookSeries : public SeriesSuite {};

TEST_F(LookSeries, TheSeriesHasItsPanelsOnTheirBases)
{
    // The expected count goes in beside the records, so a change to the series' row-walking panels
    // has to be made in kLookSeriesPanels as well.
    WalkBases(ZE_LookSeriesAdjustRecords(), kLookSeriesPanels);
}

TEST_F(LookSeries, EachControlReachesItsParameterReadsBackAndResets)
{
    WalkControls(ZE_LookSeriesAdjustRecords(), true);
}

TEST_F(LookSeries, OneClipEditIsOneStepAndTheSavedFormKeepsIt)
{
    WalkOneStep(ZE_LookSeriesAdjustRecords());
}

TEST_F(LookSeries, CancelGivesTheOpeningValuesBack)
{
    WalkCancel(ZE_LookSeriesAdjustRecords());
}

// Cases of the tables by hand.
TEST_F(LookSeries, HandCheckedCases)
{
    // Confetti's reset: the four rows and the shape selector's item 4.
    CZEBaseAdjust* confetti = Make(1, 3);
    ASSERT_NE(confetti, nullptr);
    confetti->ResetValues();
    CZEEIFFilter* effect = Effect(1, 3);
    ASSERT_NE(effect, nullptr);
    // Ids and values run in step. The selector's parameter 103 stands last although its number is
    // lower, which is also the order the reset's write is held to in
    // ResetsWriteInTheirPanelsOrder.
    const int confettiIds[] = {100, 101, 102, 104, 103}, confettiValues[] = {20, 5, 2, 10, 4};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(IntOf(effect, confettiIds[k]), confettiValues[k]) << confettiIds[k];

    // The comic halftone's offset pair in thousandths: 0.0125 writes 12, both
    // parameters from one change; a stored 12 shows 0.012.
    auto* comic = dynamic_cast<CZEGenericAdjust*>(Make(1, 148));
    ASSERT_NE(comic, nullptr);
    comic->ResetValues();
    // One row carries both halves of the offset, so the two numbers go in together and a single
    // Moved has to bring both to the effect: 0.0125 to parameter 100 as 12 and -0.5 to parameter
    // 101 as -500.
    comic->Rows().SetValueAt(4, ZE_AdjustToPerMille(0.0125f), ZE_AdjustToPerMille(-0.5f));
    Moved(comic, comic->Rows().WindowAt(4));
    CZEEIFFilter* halftone = Effect(1, 148);
    EXPECT_EQ(IntOf(halftone, 100), 12);
    EXPECT_EQ(IntOf(halftone, 101), -500);
    const int32_t twelve = 12;
    // Written straight to the filter, past the panel, to stand for an outside change. The row can
    // know of it only through the reload that follows; its second half, index 1, then has to go
    // from -500 to 12.
    halftone->GetFilter()->SetValue(101, &twelve);
    comic->ReloadValues(0, 0);
    EXPECT_EQ(comic->Rows().ValueAt(4, 1), 12);
    // Alpha Applied: a click that gives the state the effect holds leaves it.
    const int32_t on = 1;
    // No reload follows this write, so the row still holds its state from the reset when the click
    // comes. The click turns the row to 1, which the effect already has, and the effect has to
    // stay at 1 and not be flipped back.
    halftone->GetFilter()->SetValue(106, &on);
    comic->SendMessage(ui::WM_COMMAND, Command(10902, ui::BN_CLICKED), 0);
    EXPECT_EQ(comic->Rows().ValueAt(1), 1);
    EXPECT_EQ(IntOf(halftone, 106), 1);

    // Resets of the two-colour panels.
    Make(1, 94)->ResetValues();
    EXPECT_EQ(IntOf(Effect(1, 94), 103), 0x7E231A);
    EXPECT_EQ(IntOf(Effect(1, 94), 104), 0x177FF5);
    Make(1, 152)->ResetValues();
    EXPECT_EQ(IntOf(Effect(1, 152), 103), 0xFFFFFF);
    EXPECT_EQ(IntOf(Effect(1, 152), 104), 0x000000);
    Make(1, 97)->ResetValues();
    // The two colours come first and the plain numbers after them. Each id is paired with the
    // value at the same place, so an id moved here needs its value moved with it.
    const int bokehIds[] = {104, 105, 100, 101, 102, 103, 106}, bokehValues[] = {0, 0x28CAFF, 5, 20, 5, 500, 50};
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(IntOf(Effect(1, 97), bokehIds[k]), bokehValues[k]) << bokehIds[k];
}

// The weather and radial panels by hand: enabling by a check, the colour
// reset, the radial gamma in tenths and its position in thousandths.
TEST_F(LookSeries, ChecksEnableTheirRowsAndConversionsHold)
{
    auto* rain = dynamic_cast<CZEGenericAdjust*>(Make(1, 54));
    ASSERT_NE(rain, nullptr);
    rain->ResetValues();
    CZEEIFFilter* effect = Effect(1, 54);
    ASSERT_NE(effect, nullptr);
    // A density of the test's own, so that the checks further down can tell a value that was kept
    // from one that was put back to a default.
    rain->Rows().SetValueAt(3, 77);
    Moved(rain, rain->Rows().WindowAt(3));
    // One click takes parameter 102 to 0, so the reset must have left the fog on. Turning it off
    // may only grey row 3: its parameter 103 keeps 77, and the second click brings the row back
    // with the same number.
    rain->SendMessage(ui::WM_COMMAND, Command(10729, ui::BN_CLICKED), 0);
    EXPECT_EQ(IntOf(effect, 102), 0) << "the fog off";
    EXPECT_FALSE(ui::IsWindowEnabled(rain->Rows().WindowAt(3)->GetSafeHwnd())) << "its density greyed";
    EXPECT_EQ(IntOf(effect, 103), 77) << "and kept";
    rain->SendMessage(ui::WM_COMMAND, Command(10729, ui::BN_CLICKED), 0);
    EXPECT_TRUE(ui::IsWindowEnabled(rain->Rows().WindowAt(3)->GetSafeHwnd()));
    EXPECT_EQ(rain->Rows().ValueAt(3), 77);

    auto* snow = dynamic_cast<CZEGenericAdjust*>(Make(1, 36));
    ASSERT_NE(snow, nullptr);
    snow->ResetValues();
    EXPECT_EQ(IntOf(Effect(1, 36), 104), 0x808080);
    // The same command number as in the rain panel, but here the check governs two rows, the
    // colour in row 3 and the density in row 4, so both have to go grey from one click.
    snow->SendMessage(ui::WM_COMMAND, Command(10729, ui::BN_CLICKED), 0);
    EXPECT_FALSE(ui::IsWindowEnabled(snow->Rows().WindowAt(3)->GetSafeHwnd())) << "the colour greyed";
    EXPECT_FALSE(ui::IsWindowEnabled(snow->Rows().WindowAt(4)->GetSafeHwnd())) << "the density greyed";

    auto* radial = dynamic_cast<CZEGenericAdjust*>(Make(1, 133));
    ASSERT_NE(radial, nullptr);
    radial->ResetValues();
    CZEEIFFilter* light = Effect(1, 133);
    EXPECT_EQ(IntOf(light, 102), -100) << "the position's second default";
    EXPECT_FLOAT_EQ(FloatOf(light, 107), 1.0f);
    // The row counts in tenths while the effect holds a float: 28 in the row becomes 2.8 in
    // parameter 107.
    radial->Rows().SetValueAt(8, 28);
    Moved(radial, radial->Rows().WindowAt(8));
    EXPECT_FLOAT_EQ(FloatOf(light, 107), 2.8f);
    // A gamma finer than the row can show: 1.25 is 12.5 tenths and reads back as 12. The fraction
    // is dropped, not rounded up to 13.
    const float gamma = 1.25f;
    light->GetFilter()->SetValue(107, &gamma);
    radial->ReloadValues(0, 0);
    EXPECT_EQ(radial->Rows().ValueAt(8), 12);
    // The pair is written in thousandths, 0.25 as 250 and -0.1 as -100. The second half repeats
    // the reset's default, so the first is the one whose change is seen.
    radial->Rows().SetValueAt(2, ZE_AdjustToPerMille(0.25f), ZE_AdjustToPerMille(-0.1f));
    Moved(radial, radial->Rows().WindowAt(2));
    EXPECT_EQ(IntOf(light, 101), 250);
    EXPECT_EQ(IntOf(light, 102), -100);

    // The vignette circle's reset: the ellipse on, the centre in the middle.
    Make(1, 99)->ResetValues();
    EXPECT_EQ(IntOf(Effect(1, 99), 104), 1);
    EXPECT_EQ(IntOf(Effect(1, 99), 102), 500);
    EXPECT_EQ(IntOf(Effect(1, 99), 103), 500);
}

// The gradation rectangle's preset picker fills both colours from gradient
// presets 1204-1263 and writes them; the pick is never stored and a reset
// applies none.
TEST_F(LookSeries, GradientPresetsFillBothColours)
{
    CZEBaseAdjust* panel = Make(1, 106);
    ASSERT_NE(panel, nullptr);
    CZEAdjustRows* rows = RowsOf(panel);
    ASSERT_NE(rows, nullptr);
    panel->ResetValues();
    CZEEIFFilter* effect = Effect(1, 106);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(IntOf(effect, 103), 8);
    EXPECT_EQ(IntOf(effect, 104), 0) << "a reset applies no preset";
    EXPECT_EQ(IntOf(effect, 105), 0);
    // The first and the last item of the picker. Item n stands for preset 1203 + n, so 1 gives
    // 1204 and 60 gives 1263; testing both ends catches a shift by one in either direction.
    for (const auto& [item, preset] : {std::pair{1, 1204}, {60, 1263}}) {
        uint32_t c1 = 0, c2 = 0;
        // The expected colours come from the same preset table the program uses, so the test holds
        // the mapping and the writes, not the colours themselves.
        ZE_GetGradient2Preset(preset, c1, c2);
        rows->SetValueAt(1, item);
        Moved(panel, rows->WindowAt(1));
        EXPECT_EQ(uint32_t(IntOf(effect, 104)), c1) << item;
        EXPECT_EQ(uint32_t(IntOf(effect, 105)), c2) << item;
        EXPECT_EQ(uint32_t(rows->ValueAt(2)), c1);
    }
    // Set without Moved, so the 5 lives in the row alone. As no parameter stores the pick, a
    // reload has nothing to read for it and must leave the row as it is.
    rows->SetValueAt(1, 5);
    panel->ReloadValues(0, 0);
    EXPECT_EQ(rows->ValueAt(1), 5) << "a reload leaves the picker";
}

// The letter box's strip: the aspect presets turn the preview into 4:3,
// 16:9 or 2.35:1 with bars, the frame presets set white bars; all rows
// written at once.
TEST_F(LookSeries, LetterBoxPresetsFollowThePreview)
{
    struct SCase {
        int width, height, button, first, second;
    };
    // Bars are in thousandths of the preview's height; first is for the sides, second for top and
    // bottom. 4:3 in 1920 x 1080 is 1440 wide, which leaves 240 a side, and 240 / 1080 gives 222.
    // 2.35:1 in the same preview is about 817 high, which leaves about 131.5 above and below, so
    // 121. In 1080 x 1920 it leaves about 730 of 1920, so 380. For 1440 x 1080 the plain sum is
    // 125 but the panel's own result, 124, is what is held.
    const SCase cases[] = {
        {1920, 1080, 0, 222, 0}, {1920, 1080, 2, 0, 121}, {1920, 1080, 1, 0, 0},
        {1440, 1080, 1, 0, 124}, {1080, 1920, 2, 0, 380},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " button " + std::to_string(c.button));
        // The override lasts for one pass of the loop, and it has to stand before the pick, since
        // the bars are worked out from the preview's size.
        vxtest::PreviewSize preview(c.width, c.height);
        CZEBaseAdjust* panel = Make(1, 105);
        ASSERT_NE(panel, nullptr);
        CZEAdjustRows* rows = RowsOf(panel);
        panel->ResetValues();
        CZEEIFFilter* effect = Effect(1, 105);
        ASSERT_NE(effect, nullptr);
        // Stretch and opacity are first set to values a preset must not leave behind. Without
        // this, the checks for 100 and 0 could pass on what the reset had written.
        const int32_t stretch = 1, dim = 40;
        effect->GetFilter()->SetValue(105, &stretch);
        effect->GetFilter()->SetValue(104, &dim);
        panel->ReloadValues(0, 0);
        rows->SetValueAt(1, c.button);
        Moved(panel, rows->WindowAt(1));
        EXPECT_EQ(IntOf(effect, 102), c.first);
        EXPECT_EQ(IntOf(effect, 103), c.first);
        EXPECT_EQ(IntOf(effect, 100), c.second);
        EXPECT_EQ(IntOf(effect, 101), c.second);
        EXPECT_EQ(IntOf(effect, 104), 100) << "full opacity";
        EXPECT_EQ(IntOf(effect, 105), 0) << "the stretch off";
        EXPECT_EQ(IntOf(effect, 106), 0x000000);
    }
    CZEBaseAdjust* panel = Make(1, 105);
    CZEAdjustRows* rows = RowsOf(panel);
    panel->ReloadValues(0, 0);
    // Button 4 is a frame preset: fixed bars of 40 and 140 and a white colour, where the aspect
    // presets above set black.
    rows->SetValueAt(1, 4);
    Moved(panel, rows->WindowAt(1));
    CZEEIFFilter* effect = Effect(1, 105);
    EXPECT_EQ(IntOf(effect, 102), 40);
    EXPECT_EQ(IntOf(effect, 101), 140);
    EXPECT_EQ(IntOf(effect, 106), 0xFFFFFF);
    // A preview without a size writes nothing.
    {
        vxtest::PreviewSize none(0, 0);
        // Button 0 would set other bars and turn the colour black if it were applied. The 40 and
        // the white left by the frame preset therefore show that the whole pick was dropped, with
        // no division by the zero height.
        rows->SetValueAt(1, 0);
        Moved(panel, rows->WindowAt(1));
        EXPECT_EQ(IntOf(effect, 102), 40);
        EXPECT_EQ(IntOf(effect, 106), 0xFFFFFF);
    }
}

// The linear overlays' pickers: a direction sets the angle, a gradient the
// colours; the blend list's first item is "01 : Normal", its last 7223.
TEST_F(LookSeries, OverlayPickersFillTheirRows)
{
    CZEBaseAdjust* linear2 = Make(1, 111);
    ASSERT_NE(linear2, nullptr);
    CZEAdjustRows* rows = RowsOf(linear2);
    linear2->ResetValues();
    CZEEIFFilter* effect = Effect(1, 111);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(IntOf(effect, 104), 8) << "09 : Screen";
    rows->SetValueAt(1, 4);
    {
        // The spy covers the pick alone, so what the reset wrote and refreshed before is not
        // counted. Direction 4 may write the angle, parameter 101, and nothing else.
        CFilterSpyOn spy(effect);
        Moved(linear2, rows->WindowAt(1));
        EXPECT_EQ(spy->Written(), std::set<int>{101});
        EXPECT_EQ(spy->Refreshes(), 1) << "one refresh per pick";
    }
    EXPECT_EQ(IntOf(effect, 101), -90);
    // The picker fills another row besides the effect: the angle row has to show the same -90 that
    // was written.
    EXPECT_EQ(rows->ValueAt(6), -90);
    uint32_t a = 0, b = 0, c = 0;
    // The item is added to 1203, so item 7 is preset 1210.
    ZE_GetGradient2Preset(1203 + 7, a, b);
    rows->SetValueAt(2, 7);
    Moved(linear2, rows->WindowAt(2));
    EXPECT_EQ(uint32_t(IntOf(effect, 105)), a);
    EXPECT_EQ(uint32_t(IntOf(effect, 106)), b);
    // The list's index is the stored mode without any offset. The first and the last item are
    // tried, 0 and 28.
    for (const auto& [item, mode] : {std::pair{0, 0}, {28, 28}}) {
        rows->SetValueAt(0, item);
        linear2->SendMessage(ui::WM_COMMAND, Command(10991, ui::kit::CBN_SELCHANGE), 0);
        EXPECT_EQ(IntOf(effect, 104), mode);
    }

    CZEBaseAdjust* linear3 = Make(1, 113);
    ASSERT_NE(linear3, nullptr);
    CZEAdjustRows* rows3 = RowsOf(linear3);
    linear3->ResetValues();
    CZEEIFFilter* three = Effect(1, 113);
    // The three-colour presets follow on from the two-colour ones, which end at 1263, so item 2 of
    // this picker is preset 1265.
    ZE_GetGradient3Preset(1263 + 2, a, b, c);
    rows3->SetValueAt(4, 2);
    Moved(linear3, rows3->WindowAt(4));
    EXPECT_EQ(uint32_t(IntOf(three, 106)), a);
    EXPECT_EQ(uint32_t(IntOf(three, 107)), b);
    EXPECT_EQ(uint32_t(IntOf(three, 108)), c);

    // Radial: a centre pick moves the centre; a radial pick sets colours,
    // sizes and the centre of its kind.
    CZEBaseAdjust* radial = Make(1, 112);
    ASSERT_NE(radial, nullptr);
    CZEAdjustRows* rowsR = RowsOf(radial);
    radial->ResetValues();
    CZEEIFFilter* round = Effect(1, 112);
    // Centre item 4 is the corner where both coordinates are 1000. The pair has to go out as two
    // writes with one refresh, so that the picture is not drawn with just one coordinate moved.
    rowsR->SetValueAt(1, 4);
    {
        CFilterSpyOn spy(round);
        Moved(radial, rowsR->WindowAt(1));
        EXPECT_EQ(spy->Written(), (std::set<int>{100, 101}));
        EXPECT_EQ(spy->Refreshes(), 1);
    }
    EXPECT_EQ(IntOf(round, 100), 1000);
    EXPECT_EQ(IntOf(round, 101), 1000);
    bool found = false;
    // The presets are searched for the first one of centre kind 3 instead of naming its number, so
    // the test does not depend on where in the table it stands. Items 1 to 60 are presets 2239 to
    // 2298.
    for (int item = 1; item <= 60 && !found; ++item) {
        int kind = 0, size1 = 0, size2 = 0;
        ZE_GetRadialGradientPreset(2238 + item, kind, a, b, size1, size2);
        if (kind != 3)
            continue;
        rowsR->SetValueAt(2, item);
        {
            // The centre of its kind written and refreshed, then all of
            // them and a second refresh.
            CFilterSpyOn spy(round);
            Moved(radial, rowsR->WindowAt(2));
            EXPECT_EQ(spy->Refreshes(), 2) << Calls(*spy);
            // Stops here if fewer calls came, because the next lines index the first three
            // directly.
            ASSERT_GE(spy->calls.size(), 3u);
            EXPECT_EQ(spy->calls[0].id, 100);
            EXPECT_EQ(spy->calls[1].id, 101);
            EXPECT_EQ(spy->calls[2].kind, SFilterCall::REFRESH);
            std::vector<int> all;
            // Starts behind the centre's two writes and their refresh. Only writes are gathered,
            // so the closing refresh is left out and the list can be compared as plain ids; 100
            // and 101 appear in it a second time.
            for (size_t k = 3; k < spy->calls.size(); ++k)
                if (spy->calls[k].kind == SFilterCall::WRITE)
                    all.push_back(spy->calls[k].id);
            EXPECT_EQ(all, (std::vector<int>{107, 108, 100, 101, 102, 103, 104, 105, 106})) << Calls(*spy);
        }
        // The pick also moves the centre row to kind 3, and that kind's place, 0 and 1000, has to
        // be what the effect holds at the end.
        EXPECT_EQ(rowsR->ValueAt(1), 3) << item;
        EXPECT_EQ(IntOf(round, 100), 0) << item;
        EXPECT_EQ(IntOf(round, 101), 1000) << item;
        EXPECT_EQ(uint32_t(IntOf(round, 107)), a);
        EXPECT_EQ(uint32_t(IntOf(round, 108)), b);
        EXPECT_EQ(IntOf(round, 102), size1);
        EXPECT_EQ(IntOf(round, 103), size2);
        found = true;
    }
    // Without this check the test would pass with nothing compared if no preset had kind 3.
    EXPECT_TRUE(found) << "a radial preset of centre kind 3";
}

// A target that records the writes of a write of all, in order.
class CWriteRecorder final : public CZEAdjustTarget {
public:
    // There is nothing to read from a recorder, so each read reports failure and leaves the
    // caller's buffer untouched.
    bool Get(int, bool, const SZE_ADJUST_KEYS&, void*) override { return false; }
    // Takes four bytes whatever the type: an integer arrives as itself, a float as its bit
    // pattern, which the reader has to copy back into a float. Every write is appended, so an id
    // written twice is kept twice and the order stays visible. The 1 reports success.
    int Set(int id, bool, const SZE_ADJUST_KEYS&, const void* in) override
    {
        int32_t v = 0;
        std::memcpy(&v, in, sizeof v);
        ids.push_back(id);
        values.push_back(v);
        return 1;
    }
    int32_t ValueOf(int id) const
    {
        for (size_t k = 0; k < ids.size(); ++k)
            if (ids[k] == id)
                return values[k];
        return INT32_MIN;
    }
    // Runs in step with values: entry k of both belongs to the same write.
    std::vector<int> ids;
    std::vector<int32_t> values;
};

// Takes the row's index in the panel, not a parameter id, and asks the row's window itself, so it
// tells what the user would meet and not what the row's data says.
bool Enabled(CZEAdjustRows* rows, int i) { return ui::IsWindowEnabled(rows->WindowAt(i)->GetSafeHwnd()) != ui::FALSE; }
bool Shown(CZEAdjustRows* rows, int i) { return ui::IsWindowVisible(rows->WindowAt(i)->GetSafeHwnd()) != ui::FALSE; }

// A reset writes every parameter in its panel's order, not the rows'.
TEST_F(LookSeries, ResetsWriteInTheirPanelsOrder)
{
    struct SCase {
        int index;
        std::vector<int> ids;
    };
    // Each case is a panel's index and the ids in the order they must be written. The lists are
    // compared whole, so a missing, extra or repeated write fails as well as a swapped one. Panel
    // 173, for instance, writes 117 straight after 100, before 101.
    const SCase cases[] = {
        {3, {100, 101, 102, 104, 103}},
        {7, {106, 107, 108, 111, 100, 101, 102, 103, 104, 109, 110, 105}},
        {8, {106, 107, 109, 100, 101, 102, 103, 104, 110, 108, 105}},
        {9, {100, 101, 102, 104, 103, 105, 106}},
        {5, {107, 101, 113, 100, 108, 111, 112, 102, 110, 103, 104, 106, 105, 109}},
        {6, {102, 110, 100, 101, 108, 109, 103, 105, 107, 106, 111}},
        {93, {102, 100, 103, 104, 101}},
        {98, {110, 111, 113, 102, 112, 100, 101, 107, 103, 104, 106, 105, 108, 109}},
        {100, {110, 102, 111, 100, 101, 108, 109, 103, 104, 105, 107, 106}},
        {109, {102, 103, 104, 105, 100, 101, 106, 107}},
        {173, {100, 117, 101, 102, 103, 104, 105, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116}},
        {114, {113, 114, 115, 100, 101, 104, 105, 108, 109, 102, 103, 106, 107, 110, 111, 112}},
        {111, {105, 106, 100, 101, 102, 103, 104}},
        {113, {106, 107, 108, 101, 102, 100, 103, 104, 105}},
        {112, {107, 108, 100, 101, 102, 103, 104, 105, 106}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.index);
        CZEBaseAdjust* panel = Make(1, c.index);
        ASSERT_NE(panel, nullptr);
        panel->ResetValues();
        CWriteRecorder recorder;
        // The rows are written to the recorder and not to the effect. The reset before it puts the
        // defaults into the rows, which is why values can be compared too and not just ids.
        RowsOf(panel)->WriteAll(recorder, SZE_ADJUST_KEYS{});
        EXPECT_EQ(recorder.ids, c.ids);
        if (c.index == 3) {
            EXPECT_EQ(recorder.values, (std::vector<int32_t>{20, 5, 2, 10, 4}));
        }
        if (c.index == 7) {
            // The first four writes are parameters 106, 107, 108 and 111, by the list above.
            EXPECT_EQ(std::vector<int32_t>(recorder.values.begin(), recorder.values.begin() + 4),
                      (std::vector<int32_t>{0, 1, 1, 0}));
            EXPECT_EQ(recorder.values.back(), 4) << "the easing curve last";
            EXPECT_EQ(IntOf(Effect(1, 7), 105), 4);
        }
        if (c.index == 173) {
            // The last write, parameter 116, is a float kept as its four bytes. Copying them back
            // gives 1.5; a cast of the integer would give a meaningless large number.
            float f = 0;
            std::memcpy(&f, &recorder.values.back(), sizeof f);
            EXPECT_FLOAT_EQ(f, 1.5f);
            EXPECT_FLOAT_EQ(FloatOf(Effect(1, 173), 116), 1.5f);
            EXPECT_EQ(IntOf(Effect(1, 173), 110), 3);
            EXPECT_EQ(IntOf(Effect(1, 173), 112), 200);
        }
    }
}

// Conversions of the new panels' rows.
TEST_F(LookSeries, TenthsAndFloatsOfTheShapePanels)
{
    auto* circle = dynamic_cast<CZEGenericAdjust*>(Make(1, 109));
    ASSERT_NE(circle, nullptr);
    circle->ResetValues();
    CZEEIFFilter* effect = Effect(1, 109);
    // Row 6 counts in tenths, so 5 becomes 0.5 in parameter 101.
    circle->Rows().SetValueAt(6, 5);
    Moved(circle, circle->Rows().WindowAt(6));
    EXPECT_FLOAT_EQ(FloatOf(effect, 101), 0.5f);
    // 3.75 is 37.5 tenths and shows as 37: on the way back the part below a tenth is cut off.
    const float f375 = 3.75f;
    effect->GetFilter()->SetValue(101, &f375);
    circle->ReloadValues(0, 0);
    EXPECT_EQ(circle->Rows().ValueAt(6), 37);
    EXPECT_EQ(IntOf(effect, 100), 4) << "count 4";
    EXPECT_EQ(IntOf(effect, 106), 8) << "09 : Screen";
    EXPECT_EQ(IntOf(effect, 107), 1) << "transparent";

    auto* shape = dynamic_cast<CZEGenericAdjust*>(Make(1, 5));
    ASSERT_NE(shape, nullptr);
    shape->ResetValues();
    CZEEIFFilter* floating = Effect(1, 5);
    EXPECT_FLOAT_EQ(FloatOf(floating, 110), 1.8f);
    EXPECT_FLOAT_EQ(FloatOf(floating, 108), 2.0f);
    EXPECT_EQ(IntOf(floating, 111), 500);
    EXPECT_EQ(IntOf(floating, 112), 900);
    EXPECT_EQ(IntOf(floating, 103), 1) << "palette 1";
    // The same cut on another panel: 1.85 is 18.5 tenths and shows as 18. Only the row is coarser,
    // since a reload does not write.
    const float f185 = 1.85f;
    floating->GetFilter()->SetValue(110, &f185);
    shape->ReloadValues(0, 0);
    EXPECT_EQ(shape->Rows().ValueAt(8), 18);

    Make(1, 6)->ResetValues();
    EXPECT_EQ(IntOf(Effect(1, 6), 108), 900);
    EXPECT_EQ(IntOf(Effect(1, 6), 109), 950);
    EXPECT_EQ(IntOf(Effect(1, 6), 105), 2);

    auto* slope = dynamic_cast<CZEGenericAdjust*>(Make(1, 8));
    ASSERT_NE(slope, nullptr);
    slope->ResetValues();
    // 37 tenths in the row have to arrive as the float 3.7, not as 3 from a whole-number division.
    slope->Rows().SetValueAt(6, 37);
    Moved(slope, slope->Rows().WindowAt(6));
    EXPECT_FLOAT_EQ(FloatOf(Effect(1, 8), 110), 3.7f);
    Make(1, 9)->ResetValues();
    EXPECT_EQ(IntOf(Effect(1, 9), 100), 1);
    EXPECT_EQ(IntOf(Effect(1, 9), 104), 0x4FD5FF);
    EXPECT_FLOAT_EQ(FloatOf(Effect(1, 9), 106), 0.0f);
}

// Shapes enable their two rows, palettes the user colour, the count the
// colours it uses; every refresh and reload applies the rules.
TEST_F(LookSeries, ShapesPalettesAndCountsEnableTheirRows)
{
    auto* shape = dynamic_cast<CZEGenericAdjust*>(Make(1, 5));
    ASSERT_NE(shape, nullptr);
    CZEAdjustRows* rows = &shape->Rows();
    shape->ResetValues();
    EXPECT_FALSE(Enabled(rows, 9));
    EXPECT_FALSE(Enabled(rows, 10));
    EXPECT_FALSE(Enabled(rows, 3)) << "palette 1 greys the colour";
    struct SShape {
        int shape;
        bool first, second;
    };
    // Shape 8 uses row 9 alone, 10 uses row 10 alone, 9 uses both and 1 neither. The order
    // matters: ending on 1 leaves both rows grey, so that the reload below has something to
    // change.
    for (const SShape& c : {SShape{8, true, false}, {9, true, true}, {10, false, true}, {1, false, false}}) {
        rows->SetValueAt(0, c.shape);
        Moved(shape, rows->WindowAt(0));
        EXPECT_EQ(IntOf(Effect(1, 5), 101), c.shape);
        EXPECT_EQ(Enabled(rows, 9), c.first) << c.shape;
        EXPECT_EQ(Enabled(rows, 10), c.second) << c.shape;
    }
    const int32_t nine = 9;
    // Stored past the panel while both rows are grey from shape 1. Their coming alive can then be
    // due to the reload alone.
    Effect(1, 5)->GetFilter()->SetValue(101, &nine);
    shape->ReloadValues(0, 0);
    EXPECT_TRUE(Enabled(rows, 9) && Enabled(rows, 10)) << "a reload applies the shape";

    auto* heart = dynamic_cast<CZEGenericAdjust*>(Make(1, 100));
    ASSERT_NE(heart, nullptr);
    CZEAdjustRows* hearts = &heart->Rows();
    heart->ResetValues();
    EXPECT_FALSE(Enabled(hearts, 3));
    // Types 0, 16 and 17 let the user choose the colour, the others tried here do not. They
    // alternate, starting from a grey row, so every pick has to change the state and a rule that
    // is never applied cannot pass.
    for (const auto& [type, on] : {std::pair{16, true}, {1, false}, {17, true}, {15, false}, {0, true}, {3, false}}) {
        // The click has to open a new pop-up on every pass. Since a click on an open one closes
        // it, the pick at the end of the pass before must have closed its own, or PopupOf would be
        // null here.
        heart->SendMessage(ui::WM_COMMAND, Command(11002, ui::BN_CLICKED), 0);
        CZEColorPresetPopupWnd* popup = hearts->PopupOf(2);
        ASSERT_NE(popup, nullptr);
        // Plays the user's pick: the pop-up holds the chosen type, and the notification carries
        // the pop-up's pointer, by which the panel tells its own from another's.
        popup->m_nValue = type;
        heart->SendMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_POPUP_ITEM, reinterpret_cast<ui::LPARAM>(popup));
        EXPECT_EQ(IntOf(Effect(1, 100), 105), type);
        EXPECT_EQ(Enabled(hearts, 3), on) << type;
    }

    auto* circle = dynamic_cast<CZEGenericAdjust*>(Make(1, 109));
    ASSERT_NE(circle, nullptr);
    CZEAdjustRows* colours = &circle->Rows();
    circle->ResetValues();
    // A count of n enables the first n of the colour rows 2 to 5: with 3, rows 2, 3 and 4 are live
    // and row 5 is grey.
    for (const auto& [count, second, third, fourth] :
         {std::tuple{1, false, false, false}, {3, true, true, false}, {4, true, true, true}}) {
        // The list starts at index 0 for a count of 1, so the index is one less than the count the
        // effect has to store.
        colours->SetValueAt(0, count - 1);
        circle->SendMessage(ui::WM_COMMAND, Command(11034, ui::kit::CBN_SELCHANGE), 0);
        EXPECT_EQ(IntOf(Effect(1, 109), 100), count);
        EXPECT_TRUE(Enabled(colours, 2)) << "the first colour always";
        EXPECT_EQ(Enabled(colours, 3), second) << count;
        EXPECT_EQ(Enabled(colours, 4), third) << count;
        EXPECT_EQ(Enabled(colours, 5), fourth) << count;
    }
}

// The palette button shows the picked palette's bar drawn at the size it
// shows, the 80 x 16 bar fitted into the button less its insets and drop
// arrow, painted there one to one: every field shows its palette's colour to
// its edge, where the 100 % picture stretched over the space blended them.
TEST_F(LookSeries, ThePaletteButtonDrawsItsBarAtItsShownSize)
{
    auto* heart = dynamic_cast<CZEGenericAdjust*>(Make(1, 100));
    ASSERT_NE(heart, nullptr);
    CZEAdjustRows* hearts = &heart->Rows();
    heart->ResetValues();
    auto* button = dynamic_cast<CZEPaletteTypeButton*>(hearts->WindowAt(2));
    ASSERT_NE(button, nullptr);
    for (int type : {3, 16, 0, 17, 8}) {
        SCOPED_TRACE(type);
        heart->SendMessage(ui::WM_COMMAND, Command(11002, ui::BN_CLICKED), 0);
        CZEColorPresetPopupWnd* popup = hearts->PopupOf(2);
        ASSERT_NE(popup, nullptr);
        popup->m_nValue = type;
        heart->SendMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_POPUP_ITEM, reinterpret_cast<ui::LPARAM>(popup));
        EXPECT_EQ(button->Palette(), type);
        // The button is rendered after the pick, so the pixels checked below are those really
        // painted, not those of the source picture.
        const QImage painted = ui::testkit::Render(button->GetSafeHwnd());
        const ui::RECT bar = button->BarRect();
        const int w = bar.right - bar.left, h = bar.bottom - bar.top;
        EXPECT_GE(h, ZE_ScaleInt(16)) << "the bar fills the button's height less its insets";
        ui::RECT client{};
        button->GetClientRect(&client);
        EXPECT_TRUE(bar.left >= 0 && bar.top >= 0 && bar.right <= client.right && bar.bottom <= client.bottom);
        const QImage* shown = button->ChooseImage(0, nullptr);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->size(), QSize(w, h)) << "drawn at the size it shows";
        // Both pictures are brought to one format first, because QImage counts images of different
        // formats as different even when their pixels look alike.
        EXPECT_EQ(shown->convertToFormat(QImage::Format_ARGB32),
                  ZE_DrawColorPresetBar(kZEColorPresetPalettes[type], w, h).convertToFormat(QImage::Format_ARGB32));
        const SZE_COLOR_PRESET_PALETTE& palette = kZEColorPresetPalettes[type];
        // Palettes with a caption are held to the whole-picture comparison above; the
        // field-by-field check is for the plain ones.
        if (palette.caption)
            continue;
        const int y = (bar.top + bar.bottom) / 2;
        for (int k = 0; k < palette.count; ++k) {
            // The fields share out the width without gaps. With a width of 80 and five fields,
            // field 1 runs from 16 to 31 and field 2 starts at 32. Multiplying before dividing
            // keeps them right when the width is no multiple of the count.
            const int left = bar.left + w * k / palette.count, right = bar.left + w * (k + 1) / palette.count - 1;
            // Where two fields meet, the outermost pixel of each is tested, since blending from
            // stretching would show there first. At the two ends of the bar the test keeps 2
            // pixels in from the edge. The mask takes off the alpha so that only the colour is
            // compared.
            for (int x : {k > 0 ? left : left + 2, (left + right) / 2, k + 1 < palette.count ? right : right - 2})
                EXPECT_EQ(painted.pixel(x, y) & 0xFFFFFF, palette.colours[k]) << "field " << k << " at " << x;
        }
    }
}

// The palette pop-up opens with the type marked; a second click or one
// outside closes it; another pop-up's codes do nothing; the panel's end
// takes it along.
TEST_F(LookSeries, ThePalettePopupOpensAndCloses)
{
    auto* magic = dynamic_cast<CZEGenericAdjust*>(Make(1, 98));
    ASSERT_NE(magic, nullptr);
    CZEAdjustRows* rows = &magic->Rows();
    magic->ResetValues();
    EXPECT_FALSE(Enabled(rows, 2)) << "palette 2 greys the colour";
    EXPECT_FALSE(Enabled(rows, 7));
    EXPECT_FALSE(Enabled(rows, 8));
    // The same click serves to open and to close, depending on whether the pop-up is up, so the
    // number of times it is sent matters in what follows.
    const ui::WPARAM click = Command(11001, ui::BN_CLICKED);
    magic->SendMessage(ui::WM_COMMAND, click, 0);
    ASSERT_NE(rows->PopupOf(1), nullptr);
    EXPECT_EQ(rows->PopupOf(1)->m_nValue, 2) << "the type marked";
    magic->SendMessage(ui::WM_COMMAND, click, 0);
    EXPECT_EQ(rows->PopupOf(1), nullptr) << "a second click closes it";
    magic->SendMessage(ui::WM_COMMAND, click, 0);
    CZEColorPresetPopupWnd* popup = rows->PopupOf(1);
    ASSERT_NE(popup, nullptr);
    CZEColorPresetPopupWnd other(magic, 0x353535, 3333);
    // 16 differs from the stored type 2, so a panel that took the pick without looking at whose
    // pop-up sent it would show up in parameter 104.
    other.m_nValue = 16;
    magic->SendMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_POPUP_ITEM, reinterpret_cast<ui::LPARAM>(&other));
    EXPECT_EQ(rows->PopupOf(1), popup) << "another pop-up's pick does nothing";
    EXPECT_EQ(IntOf(Effect(1, 98), 104), 2);
    magic->SendMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_POPUP_OUTSIDE, reinterpret_cast<ui::LPARAM>(popup));
    EXPECT_EQ(rows->PopupOf(1), nullptr) << "a click outside closes it";
    EXPECT_EQ(rows->ValueAt(1), 2);
    magic->SendMessage(ui::WM_COMMAND, click, 0);
    ASSERT_NE(rows->PopupOf(1), nullptr);
    // Done with the pop-up open on purpose, so that the panel's destruction has to deal with it.
    m_panel.reset(); // the panel's end destroys the open pop-up
    ui::testkit::DrainPosted();
}

// The light leak's type buttons apply their presets; the random colour
// greys the colour; a reload marks the stored type and shows the effect's
// values.
TEST_F(LookSeries, LightLeakTypesApplyTheirPresets)
{
    auto* leak = dynamic_cast<CZEGenericAdjust*>(Make(1, 173));
    ASSERT_NE(leak, nullptr);
    CZEAdjustRows* rows = &leak->Rows();
    leak->ResetValues();
    CZEEIFFilter* effect = Effect(1, 173);
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(Enabled(rows, 2));
    // Random colour is turned on before a type is picked, so that the preset has something to
    // clear: 108 has to fall back to 0 and the colour row has to come alive again.
    leak->SendMessage(ui::WM_COMMAND, Command(11139, ui::BN_CLICKED), 0);
    EXPECT_EQ(IntOf(effect, 108), 1);
    EXPECT_FALSE(Enabled(rows, 2)) << "random colour greys the colour";
    rows->SetValueAt(1, 1);
    Moved(leak, rows->WindowAt(1));
    EXPECT_EQ(IntOf(effect, 100), 1);
    EXPECT_EQ(IntOf(effect, 108), 0) << "the preset clears random colour";
    EXPECT_TRUE(Enabled(rows, 2));
    EXPECT_EQ(uint32_t(rows->ValueAt(2)), 0xB73A67u);
    EXPECT_EQ(uint32_t(IntOf(effect, 117)), 0xB73A67u);
    // Ids and values run in step, the eleven numbers that type 1 sets besides its colour.
    const int ids[] = {101, 102, 103, 104, 105, 110, 111, 112, 113, 114, 115};
    const int values[] = {500, 300, -80, 100, 60, 2, 0, 250, 250, 30, 0};
    for (int k = 0; k < 11; ++k)
        EXPECT_EQ(IntOf(effect, ids[k]), values[k]) << ids[k];
    // The invert check writes without comparing.
    leak->SendMessage(ui::WM_COMMAND, Command(10503, ui::BN_CLICKED), 0);
    EXPECT_EQ(IntOf(effect, 107), 1);
    // Type 2 is stored together with a 777 that the test picked itself. A reload that applied the
    // type's preset, as a click on its button does, would overwrite the 777; one that just marks
    // the type leaves it.
    const int32_t two = 2, own = 777;
    effect->GetFilter()->SetValue(100, &two);
    effect->GetFilter()->SetValue(101, &own);
    leak->ReloadValues(0, 0);
    EXPECT_EQ(rows->ValueAt(1), 2) << "the stored type marked";
    auto* strip = static_cast<CZEImgBtnWnd*>(rows->WindowAt(1));
    // The strip keeps its own mark for drawing, so it is checked apart from the row's value; both
    // have to say 2.
    EXPECT_EQ(strip->m_nSelected, 2);
    EXPECT_EQ(rows->ValueAt(5), 777) << "the effect's value, not the preset's";
}

// The three-point radial overlay shows one point at a time; a tab writes
// nothing; its preset fills the three colours; the heights of the tallest
// panels follow the rhythm.
TEST_F(LookSeries, RadialThreePagesAndHeights)
{
    auto* radial = dynamic_cast<CZEGenericAdjust*>(Make(1, 114));
    ASSERT_NE(radial, nullptr);
    CZEAdjustRows* rows = &radial->Rows();
    radial->ResetValues();
    CZEEIFFilter* effect = Effect(1, 114);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(IntOf(effect, 113), 0x2171F2);
    EXPECT_EQ(IntOf(effect, 105), 500);
    EXPECT_EQ(IntOf(effect, 111), 125);
    EXPECT_TRUE(Shown(rows, 3));
    EXPECT_FALSE(Shown(rows, 11));
    // Put into the effect without a reload, so the row for it still has its old value. If changing
    // the tab wrote the rows, that old value would replace the 123.
    const int32_t marked = 123;
    effect->GetFilter()->SetValue(110, &marked);
    rows->SetValueAt(2, 2);
    Moved(radial, rows->WindowAt(2));
    // Rows 3 to 14 hold the points' controls. With the third tab chosen, index 2, just rows 11 to
    // 14 may show.
    for (int i = 3; i < 15; ++i)
        EXPECT_EQ(Shown(rows, i), i >= 11) << i;
    EXPECT_EQ(IntOf(effect, 110), 123) << "a tab writes nothing";
    uint32_t a = 0, b = 0, c = 0;
    // Item 11 is preset 1263 + 11 = 1274, the same base as for the other three-colour picker.
    ZE_GetGradient3Preset(1263 + 11, a, b, c);
    rows->SetValueAt(1, 11);
    Moved(radial, rows->WindowAt(1));
    EXPECT_EQ(uint32_t(IntOf(effect, 113)), a);
    EXPECT_EQ(uint32_t(IntOf(effect, 114)), b);
    EXPECT_EQ(uint32_t(IntOf(effect, 115)), c);
    radial->ResetValues();
    EXPECT_TRUE(Shown(rows, 3)) << "a reset shows the first point";
    // The picker was at 11 before, so the 7 shows that a reset puts back the picker's own default
    // along with the tab.
    EXPECT_EQ(rows->ValueAt(1), 7);

    // LayoutPanel comes before the height is read, as the total is a result of laying out the
    // rows.
    for (const auto& [index, height] : {std::pair{114, 274}, {100, 346}, {36, 154}, {133, 372}}) {
        CZEBaseAdjust* panel = Make(1, index);
        ASSERT_NE(panel, nullptr);
        panel->LayoutPanel(300, 400);
        EXPECT_EQ(panel->GetTotalHeight(), height) << index;
    }
}

// The heights at 100 % and at 150 %, each length scaled on its own (16 ->
// 24, 18 -> 27, 6 -> 9, 20 -> 30, 30 -> 45): the weather, light, space and
// overlay panels whose descriptions give their rows.
TEST_F(LookSeries, HeightsAtOneAndOneAndAHalf)
{
    // Each height at 150 % is one and a half times that at 100 %, for example 154 and 231. That
    // works out exactly because the lengths named above are even, so scaling them one by one loses
    // no halves. A new row with an odd length need not keep this.
    const struct {
        const char* name;
        int index, at100, at150;
    } cases[] = {
        {"Rain01", 54, 200, 300},          {"Rain02", 55, 218, 327},         {"Snow01", 36, 154, 231},
        {"Snow02", 37, 244, 366},          {"RisingBokeh01", 101, 198, 297}, {"RisingBokeh02", 102, 220, 330},
        {"NoiseVignette", 176, 222, 333},  {"ShockWave", 195, 236, 354},     {"Radial", 133, 372, 558},
        {"Space01", 128, 130, 195},        {"UFO", 132, 130, 195},           {"UnderWater02", 131, 130, 195},
        {"UnderWater01", 130, 164, 246},   {"Stripes01", 134, 164, 246},     {"Stripes02", 135, 164, 246},
        {"TravelingMist", 107, 198, 297},  {"SparksFromFire", 104, 152, 228}, {"Space02", 129, 228, 342},
        {"Trembling", 96, 268, 402},       {"VignetteCircle", 99, 200, 300}, {"SpurtingHeart", 100, 346, 519},
        {"OverlayColorRadial3", 114, 274, 411},
    };
    // The factor follows the screen's DPI, as on a desktop set to it; the
    // process's factor comes back however the test ends.
    auto setScale = [](double scale) {
        ui::ScreenOverride screen;
        // 96 DPI is a factor of 1, so 1.5 asks for 144. Init has to come after the override is
        // set, as it takes the factor from the screen it finds.
        screen.dpi = int(std::lround(96 * scale));
        screen.monitors = {{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}}};
        ui::Screen::SetOverride(screen);
        CZEScaleInfo().Init();
    };
    // Has to be declared before the loop first changes the scale, since it keeps the factor it
    // finds at that moment. Its destructor also runs when an ASSERT leaves the test early. It sets
    // the old factor first and then drops the override, so later tests find both as they were.
    struct SRestore {
        double before = ZE_GetScaleFactor();
        std::function<void(double)> set;
        ~SRestore()
        {
            set(before);
            ui::Screen::ClearOverride();
        }
    } restore{ZE_GetScaleFactor(), setScale};
    for (const double scale : {1.0, 1.5}) {
        SCOPED_TRACE(testing::Message() << "scale " << scale);
        setScale(scale);
        // The heights mean nothing if the factor was not taken over, so the test stops here
        // instead of reporting every panel as wrong.
        ASSERT_DOUBLE_EQ(ZE_GetScaleFactor(), scale);
        for (const auto& c : cases) {
            CZEBaseAdjust* panel = Make(1, c.index);
            ASSERT_NE(panel, nullptr) << c.name;
            // The width grows with the scale, so the rows have the same room in proportion at both
            // factors.
            panel->LayoutPanel(int(450 * scale), 600);
            EXPECT_EQ(panel->GetTotalHeight(), scale == 1.0 ? c.at100 : c.at150) << c.name;
            // Ends the panel before the next one is made and before the scale changes, so no panel
            // made at 100 % is still there when 150 % is set.
            m_panel.reset();
        }
    }
}

// A selector the panel sets itself (a reset, a reload) shows the picture of
// its choice on its button: the first of its kind's pictures + choice - 1.
TEST_F(LookSeries, SelectorsShowTheirChoice)
{
    // Asks the drop button for the picture it would paint, which can differ from the row's value
    // if the panel sets one and forgets the other. The row must really be a pop-up control, as the
    // cast is not checked.
    auto face = [](CZEAdjustRows* rows, int row) -> const QImage* {
        bool veiled = false;
        return static_cast<CZEPopupCtrlWnd*>(rows->WindowAt(row))->m_btnDrop.ChooseImage(0, &veiled);
    };
    auto shows = [&](CZEAdjustRows* rows, int row, int picture) {
        const QImage* shown = face(rows, row);
        const ZEImagePtr wanted = ZE_LoadPngResource(picture);
        // Compares the pictures by content. A button without a picture or a resource that does not
        // load counts as not shown, so a missing picture cannot pass as a match.
        return shown && wanted && !wanted->isNull() && *shown == *wanted;
    };
    CZEBaseAdjust* confetti = Make(1, 3);
    ASSERT_NE(confetti, nullptr);
    CZEAdjustRows* rows = RowsOf(confetti);
    const int32_t first = 1;
    confetti->ResetValues();
    // Choice 1 is the kind's first picture, 1178. The reset's 4 further down is three on, 1178 + 4
    // - 1 = 1181.
    Effect(1, 3)->GetFilter()->SetValue(103, &first);
    confetti->ReloadValues(0, 0);
    EXPECT_TRUE(shows(rows, 0, 1178)) << "a reloaded 1 shows the kind's first";
    confetti->ResetValues();
    EXPECT_EQ(IntOf(Effect(1, 3), 103), 4);
    EXPECT_TRUE(shows(rows, 0, 1181)) << "the reset's 4";
    // The panel goes first and the effect after it, so the panel is not left standing on a filter
    // that has been taken off the clip.
    m_panel.reset();
    ASSERT_TRUE(m_dock->RemoveClipFilterAt(0));

    CZEBaseAdjust* petals = Make(1, 67);
    ASSERT_NE(petals, nullptr);
    rows = RowsOf(petals);
    petals->ResetValues();
    // All three selectors are set to 1, away from their defaults, so both the reload and the reset
    // after it have a picture to change.
    for (const int id : {105, 100, 101})
        Effect(1, 67)->GetFilter()->SetValue(id, &first);
    petals->ReloadValues(0, 0);
    EXPECT_TRUE(shows(rows, 0, 1178));
    EXPECT_TRUE(shows(rows, 1, 1702));
    EXPECT_TRUE(shows(rows, 2, 1702));
    petals->ResetValues();
    // By the same sum, 1178 + 8 - 1 is 1185 and 1702 + 4 - 1 is 1705. The two selectors that share
    // a kind share its pictures as well.
    EXPECT_TRUE(shows(rows, 0, 1185)) << "item 8";
    EXPECT_TRUE(shows(rows, 1, 1705)) << "item 4";
    EXPECT_TRUE(shows(rows, 2, 1705));
}

// Values read back from a project that are past a row's table or no number
// show the default or the clamp, and a reload writes nothing.
TEST_F(LookSeries, BadStoredValuesShowInRangeAndWriteNothing)
{
    WalkBadStored(ZE_LookSeriesAdjustRecords());
}

} // namespace lookseries
