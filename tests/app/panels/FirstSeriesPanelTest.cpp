// The panels of four-screen to halftone, the gray colour filter, the audio
// fades and gain over their records, each made by the factory on the
// selected clip's real effect: every control moved the way the user moves
// it changes its parameter by its row's conversion and refreshes once after
// its writes, an outside change reads back, a reset writes the rows'
// defaults with one refresh, a reload writes nothing, one clip edit of every
// control is one undo step whose undo and redo give the same saved tracks,
// Cancel gives back the effect as saved, and the effect's saved form keeps
// every value a new effect loads. Hand-checked cases of the tables stand
// beside the walk.
#include <algorithm>
#include <cmath>
#include <string>

#include "PanelSuite.h"
#include "SeriesWalk.h"
#include "PreviewSize.h"
#include "ZEAdjustFamilies.h"
#include "ZEAdjustFirstSeries.h"
#include "ZEAdjustTable.h"
#include "ZEClipEditAnchor.h"
#include "ZEClipMgr.h"
#include "ZEGenericAdjust.h"
#include "ZEProjElement.h"
#include "ZETimeButton.h"
#include "ZECommonCtrlWnd.h"
#include "ZEKeyFrmBar.h"
#include "ZEPresetTables.h"
#include "VXInterface.h"
#include "ui/testkit/MessageBoxAnswers.h"
#include "ui/kit/ComboBox.h"
#include "ZEColorExtDlg.h"
#include "ZEWnd.h"
#include "ui/Input.h"
#include "ui/MessageLoop.h"
#include "ZEEIFVEffectFilter.h"
#include "ZEValueData.h"
#include "ZEOffsetCtrls.h"
#include "ZEObjFrame.h"
#include "VXInterface.h"
#include "ui/Window.h"
#include "tinyxml2.h"

namespace firstseries {

using namespace paneltest;

// This adds nothing to SeriesSuite and only gives these cases their own suite name. The walks
// handed a whole record table, and the helpers that make a panel, find its effect and move a row,
// are inherited or come from paneltest. SeriesHooks below derives from this class in turn, so
// whatever is added here reaches both groups of cases.
class FirstSeries : public SeriesSuite {};

TEST_F(FirstSeries, TheSeriesHasItsPanelsOnTheirBases)
{
    // The walks are driven by the record table, so what they cover follows from its entries. The
    // hand-written cases further down pin single numbers and the hooks, which a walk over rows
    // cannot know.
    WalkBases(ZE_FirstSeriesAdjustRecords(), 71);
}

TEST_F(FirstSeries, EachControlReachesItsParameterReadsBackAndResets)
{
    WalkControls(ZE_FirstSeriesAdjustRecords(), true);
}

TEST_F(FirstSeries, OneClipEditIsOneStepAndTheSavedFormKeepsIt)
{
    WalkOneStep(ZE_FirstSeriesAdjustRecords());
}

TEST_F(FirstSeries, CancelGivesTheOpeningValuesBack)
{
    WalkCancel(ZE_FirstSeriesAdjustRecords());
}

// Cases of the tables by hand.
TEST_F(FirstSeries, HandCheckedCases)
{
    // The cube's reset.
    CZEBaseAdjust* cube = Make(1, 191);
    // An ASSERT leaves the case at once, so the pointer is not used when null. The value checks
    // are EXPECTs, which carry on, so that one run lists every wrong parameter.
    ASSERT_NE(cube, nullptr);
    cube->ResetValues();
    CZEEIFFilter* effect = Effect(1, 191);
    ASSERT_NE(effect, nullptr);
    // Entry k belongs to parameter 100 + k, so the ten entries cover 100 to 109. The -65 at k = 6,
    // for example, is what the reset must leave in parameter 106.
    const int expected[] = {0, 0, 100, 20, 20, 20, -65, 30, 40, 0};
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(IntOf(effect, 100 + k), expected[k]) << 100 + k;

    // Cartoon01's gamma: a stored 2.75 reads 27; −3.75 reads −37 on a tenths row.
    auto* cartoon = dynamic_cast<CZEGenericAdjust*>(Make(1, 38));
    // Make gives back the base class, and Rows() is needed from the generic panel. The cast yields
    // null when the factory made another kind of panel, and the assertion catches that together
    // with a panel that was not made at all.
    ASSERT_NE(cartoon, nullptr);
    cartoon->ResetValues();
    CZEEIFFilter* toon = Effect(1, 38);
    const float gamma = 2.75f;
    // The value goes straight to the engine filter, past the panel, as an outside change would.
    // The row learns of it only from the reload that follows. In tenths 2.75 is 27.5 and shows as
    // 27, and -3.75 is -37.5 and gives -37, so both are cut towards zero and not rounded.
    toon->GetFilter()->SetValue(102, &gamma);
    cartoon->ReloadValues(0, 0);
    EXPECT_EQ(cartoon->Rows().ValueAt(2), 27);
    EXPECT_EQ(ZE_AdjustFloatToTenths(-3.75f), -37);

    // The blur collection's position pair: 0.1234 writes 123.
    auto* collects = dynamic_cast<CZEGenericAdjust*>(Make(1, 21));
    ASSERT_NE(collects, nullptr);
    // One pair row holds two numbers and feeds two parameters: the first goes to 102 and the
    // second to 103. The conversion to thousandths drops the rest, 123.4 becoming 123, while -0.25
    // comes out exactly as -250.
    collects->Rows().SetValueAt(2, ZE_AdjustToPerMille(0.1234f), ZE_AdjustToPerMille(-0.25f));
    Moved(collects, collects->Rows().WindowAt(2));
    EXPECT_EQ(IntOf(Effect(1, 21), 102), 123);
    EXPECT_EQ(IntOf(Effect(1, 21), 103), -250);

    // Gray's strip writes its type as the index + 1; a stored 0 (no type)
    // shows the default and writes nothing.
    auto* gray = dynamic_cast<CZEGenericAdjust*>(Make(0, 1));
    ASSERT_NE(gray, nullptr);
    // The strip counts its buttons from 0 and the parameter counts from 1, so button 3 must be
    // stored as 4. That leaves a stored 0 without a button, which is the case tried next.
    gray->Rows().SetValueAt(1, 3);
    Moved(gray, gray->Rows().WindowAt(1));
    CZEEIFFilter* grayEffect = Effect(0, 1);
    ASSERT_NE(grayEffect, nullptr);
    EXPECT_EQ(IntOf(grayEffect, 9), 4);
    const int32_t none = 0;
    grayEffect->GetFilter()->SetValue(9, &none);
    gray->ReloadValues(0, 0);
    EXPECT_EQ(gray->Rows().ValueAt(1), 0) << "the default button";
    EXPECT_TRUE(gray->Rows().Refused(1));
    // Button 0 would be stored as 1. A 0 still in the effect therefore proves that the reload did
    // not write the default it shows, and Refused is how the row tells that state from a real
    // choice of the first button.
    EXPECT_EQ(IntOf(grayEffect, 9), 0) << "nothing written";

    // Blinking: the transparency box is enabled only with alpha off, and a
    // click that gives the state the effect holds writes nothing.
    auto* blinking = dynamic_cast<CZEGenericAdjust*>(Make(1, 91));
    ASSERT_NE(blinking, nullptr);
    blinking->ResetValues();
    CZEEIFFilter* blink = Effect(1, 91);
    EXPECT_EQ(IntOf(blink, 102), 1);
    EXPECT_EQ(IntOf(blink, 103), 0);
    EXPECT_FALSE(ui::IsWindowEnabled(blinking->Rows().WindowAt(2)->GetSafeHwnd())) << "alpha on";
    const int32_t off = 0;
    // Alpha is switched off behind the panel and no reload follows, so the click brings the row to
    // the state the effect already holds. Row 2 must still become enabled, which shows that
    // enabling follows the click even where the stored value has no need to change.
    blink->GetFilter()->SetValue(102, &off);
    blinking->SendMessage(ui::WM_COMMAND, Command(10902, ui::BN_CLICKED), 0);
    EXPECT_EQ(blinking->Rows().ValueAt(1), 0);
    EXPECT_TRUE(ui::IsWindowEnabled(blinking->Rows().WindowAt(2)->GetSafeHwnd())) << "alpha off";

    // Four-screen: the type strip writes 1-5 and only a change.
    auto* four = dynamic_cast<CZEGenericAdjust*>(Make(1, 4));
    ASSERT_NE(four, nullptr);
    four->ResetValues();
    EXPECT_EQ(IntOf(Effect(1, 4), 100), 2);
    // The row is addressed by number here, so its id is checked first. A changed layout gives -1
    // and ends the case at the assertion, before that -1 could be used as a row index.
    const int types = four->Rows().RowAt(1).id == 100 ? 1 : -1;
    ASSERT_EQ(types, 1) << "the type strip under its caption";
    // Button 4 must be stored as 5, and the 2 left by the reset stands for button 1. The move is
    // thus a real change of the parameter and not a repeat of the default.
    four->Rows().SetValueAt(types, 4);
    Moved(four, four->Rows().WindowAt(types));
    EXPECT_EQ(IntOf(Effect(1, 4), 100), 5);
}

// Values read back from a project that are past a row's table or no number
// show the default or the clamp, and a reload writes nothing.
TEST_F(FirstSeries, BadStoredValuesShowInRangeAndWriteNothing)
{
    WalkBadStored(ZE_FirstSeriesAdjustRecords());
}

// The hooks, each by its cases.
class SeriesHooks : public FirstSeries {
protected:
    // This gives null both when no panel was made and when the panel is not a generic one, so
    // callers assert on the result before using it. Cases that need members of the rectangle or
    // polygon panels cast to those classes themselves.
    CZEGenericAdjust* Plain(int kind, int index) { return dynamic_cast<CZEGenericAdjust*>(Make(kind, index)); }
    // A row is found by id and kind together, because the id alone need not tell rows apart: rows
    // without a parameter of their own, such as preset lists and the offset pair, carry -1. The
    // first match wins. A result of -1 means that there is no such row and must not be used as an
    // index.
    static int RowOf(CZEAdjustRows& rows, int id, EZE_ADJUST_CTRL kind)
    {
        for (int i = 0; i < rows.Count(); ++i)
            if (rows.RowAt(i).id == id && rows.RowAt(i).kind == kind)
                return i;
        return -1;
    }
    // The state is asked of the control's window and not of the row's own data, so it reports what
    // the user would meet. The index must name a row that has a window.
    static bool Enabled(CZEAdjustRows& rows, int i) { return ui::IsWindowEnabled(rows.WindowAt(i)->GetSafeHwnd()); }
};

TEST_F(SeriesHooks, FourScreenSliderFollowsTheTypeAndSubType)
{
    CZEGenericAdjust* panel = Plain(1, 4);
    ASSERT_NE(panel, nullptr);
    panel->ResetValues();
    CZEAdjustRows& rows = panel->Rows();
    // The slider depends on both strips together, so neither column decides it alone: sub-type 0
    // has it on with type 2 and off with type 5, and sub-type 1 has it on with type 3 and off with
    // type 5.
    const struct {
        int type, sub;
        bool slider;
    } cases[] = {{5, 0, false}, {5, 1, false}, {1, 2, false}, {3, 1, true}, {2, 0, true}, {4, 4, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " sub-type " << c.sub);
        const int types = RowOf(rows, 100, ZE_ADJ_STRIP), subs = RowOf(rows, 102, ZE_ADJ_STRIP);
        // The type is stored one above its button while the sub-type is stored as its button
        // number. The case {3, 1} therefore presses button 2 on the first strip and button 1 on
        // the second. The slider is looked at only after both moves, since between them the new
        // type still stands with the previous case's sub-type.
        rows.SetValueAt(types, c.type - 1);
        Moved(panel, rows.WindowAt(types));
        rows.SetValueAt(subs, c.sub);
        Moved(panel, rows.WindowAt(subs));
        EXPECT_EQ(IntOf(Effect(1, 4), 100), c.type);
        EXPECT_EQ(IntOf(Effect(1, 4), 102), c.sub);
        EXPECT_EQ(Enabled(rows, RowOf(rows, 101, ZE_ADJ_VALUE)), c.slider);
    }
}

TEST_F(SeriesHooks, BlurCollectionPositionOnlyForTypesThreeToSeven)
{
    CZEGenericAdjust* panel = Plain(1, 21);
    ASSERT_NE(panel, nullptr);
    panel->ResetValues();
    CZEAdjustRows& rows = panel->Rows();
    EXPECT_FALSE(Enabled(rows, 2)) << "a reset selects type 0";
    // Counting upwards crosses both edges of the range: the position must come on at the step from
    // 2 to 3 and go off again at the step from 7 to 8. The type is stored as the button number
    // here, without the added 1 of the four-screen strip.
    for (int type = 0; type < 10; ++type) {
        rows.SetValueAt(1, type);
        Moved(panel, rows.WindowAt(1));
        EXPECT_EQ(IntOf(Effect(1, 21), 100), type);
        EXPECT_EQ(Enabled(rows, 2), type >= 3 && type <= 7) << type;
    }
}

TEST_F(SeriesHooks, GlowModeOneDisablesAndRelabels)
{
    CZEGenericAdjust* panel = Plain(1, 172);
    ASSERT_NE(panel, nullptr);
    panel->ResetValues();
    CZEAdjustRows& rows = panel->Rows();
    CZEEIFFilter* glow = Effect(1, 172);
    const int colour = RowOf(rows, 102, ZE_ADJ_COLOR), light = RowOf(rows, 104, ZE_ADJ_VALUE);
    // The label id is a member of the control's window class, so the row's window is cast to it.
    // The cast is unchecked and relies on a value row holding a CZECommonCtrlWnd.
    auto* second = static_cast<CZECommonCtrlWnd*>(rows.WindowAt(RowOf(rows, 101, ZE_ADJ_VALUE)));
    EXPECT_TRUE(Enabled(rows, colour));
    EXPECT_EQ(second->m_nLabelId, 6178);
    // The value is noted before the mode changes. The second slider gets another label in mode 1,
    // and the comparison at the end shows that the new label comes without a new value for
    // parameter 101.
    const int feather = IntOf(glow, 101);
    rows.SetValueAt(1, 1);
    Moved(panel, rows.WindowAt(1));
    EXPECT_EQ(IntOf(glow, 103), 1);
    EXPECT_FALSE(Enabled(rows, colour));
    EXPECT_FALSE(Enabled(rows, light));
    EXPECT_EQ(second->m_nLabelId, 6173);
    EXPECT_EQ(IntOf(glow, 101), feather) << "only the mode is written";
}

TEST_F(SeriesHooks, BokehBlurHasNoAnimationInKeyFrameMode)
{
    CZEGenericAdjust* panel = Plain(1, 194);
    ASSERT_NE(panel, nullptr);
    panel->ResetValues();
    CZEAdjustRows& rows = panel->Rows();
    CZEEIFFilter* bokeh = Effect(1, 194);
    // The click goes to the panel as the command its button would send, so the panel's own handler
    // runs. It has to turn the animation on first, or the forced switch-off below would have
    // nothing to change.
    panel->SendMessage(ui::WM_COMMAND, Command(11303, ui::BN_CLICKED), 0);
    EXPECT_EQ(IntOf(bokeh, 100), 1);
    EXPECT_TRUE(Enabled(rows, 2)) << "the speed with the animation";
    // The keys are added on the effect, past the panel, which enters key-frame mode only with the
    // reload after them. The assertion on the mode comes before the checks that depend on it.
    bokeh->AddKeyFrame(0);
    bokeh->AddKeyFrame(20);
    panel->ReloadValues(1, 0);
    ASSERT_TRUE(panel->InKeyFrameMode());
    // Here a reload does write. An animation left on from before the keys is set to 0 in the
    // effect itself and not just hidden, and then both its button and the speed row are disabled.
    EXPECT_EQ(IntOf(bokeh, 100), 0) << "forced off";
    EXPECT_EQ(rows.ValueAt(1), 0);
    EXPECT_FALSE(Enabled(rows, 1));
    EXPECT_FALSE(Enabled(rows, 2));
}

TEST_F(SeriesHooks, ColourPresetsSetBothColours)
{
    CZEGenericAdjust* duotone = Plain(1, 30);
    ASSERT_NE(duotone, nullptr);
    duotone->ResetValues();
    // One choice in the list has to reach two parameters. The list is a row whose move the panel
    // translates into the colours 102 and 103, so both are read back from the effect after a
    // single move.
    duotone->Rows().SetValueAt(0, 1);
    Moved(duotone, duotone->Rows().WindowAt(0));
    EXPECT_EQ(IntOf(Effect(1, 30), 102), 0xF9FEFF);
    EXPECT_EQ(IntOf(Effect(1, 30), 103), 0x1A14B5);

    auto* star = dynamic_cast<CZEGenericRectAdjust*>(Make(1, 205));
    ASSERT_NE(star, nullptr);
    star->ResetValues();
    CZEAdjustRows& rows = star->Rows();
    // The preset list has no parameter of its own, hence the id of -1, and is told from other such
    // rows by its kind. The assertion below keeps a missing list from being used as row -1.
    const int preset = RowOf(rows, -1, ZE_ADJ_POPUP), colour = RowOf(rows, 106, ZE_ADJ_COLOR);
    ASSERT_GE(preset, 0);
    EXPECT_FALSE(Enabled(rows, colour)) << "no outline: its colours are off";
    // The outline has to be given a thickness first, since the reset leaves it at none with the
    // colour rows disabled. Only then are the colours in a state in which the user could meet them
    // together with the preset.
    rows.SetValueAt(RowOf(rows, 103, ZE_ADJ_VALUE), 50);
    Moved(star, rows.WindowAt(RowOf(rows, 103, ZE_ADJ_VALUE)));
    EXPECT_TRUE(Enabled(rows, colour));
    rows.SetValueAt(preset, 7);
    Moved(star, rows.WindowAt(preset));
    uint32_t first = 0, second = 0;
    // The expected pair is taken from the preset table itself, so the case checks that item 7 of
    // the list leads to entry 1210 and does not repeat its colours. The stored values are cast to
    // unsigned to compare like with like.
    ZE_GetGradient2Preset(1210, first, second);
    EXPECT_EQ(uint32_t(IntOf(Effect(1, 205), 106)), first);
    EXPECT_EQ(uint32_t(IntOf(Effect(1, 205), 107)), second);

    // The circle mask's colours and selectors do not follow its thickness.
    auto* circle = dynamic_cast<CZEGenericRectAdjust*>(Make(1, 123));
    ASSERT_NE(circle, nullptr);
    circle->ResetValues();
    CZEAdjustRows& ring = circle->Rows();
    EXPECT_EQ(ring.ValueAt(RowOf(ring, 102, ZE_ADJ_VALUE)), 0);
    EXPECT_TRUE(Enabled(ring, RowOf(ring, 103, ZE_ADJ_COLOR))) << "thickness 0 leaves the circle's colours on";
    EXPECT_TRUE(Enabled(ring, RowOf(ring, 101, ZE_ADJ_POPUP)));
    // Also when the thickness is moved to 0, and after a reload there.
    const int ringThickness = RowOf(ring, 102, ZE_ADJ_VALUE);
    // The thickness already stands at 0 after the reset, so moving it there directly would change
    // nothing. Going to 40 first makes the second pass a real move to 0, the moment at which a
    // panel tying its colours to the thickness would disable them.
    for (int thickness : {40, 0}) {
        ring.SetValueAt(ringThickness, thickness);
        Moved(circle, ring.WindowAt(ringThickness));
    }
    circle->ReloadValues(1, 0);
    EXPECT_EQ(ring.ValueAt(ringThickness), 0);
    for (int row = ringThickness + 1; row < ring.Count(); ++row)
        EXPECT_TRUE(Enabled(ring, row)) << "row " << row << " at thickness 0";
    // In key-frame mode off a key only the keyed thickness is locked.
    CZEEIFFilter* mask = Effect(1, 123);
    mask->AddKeyFrame(0);
    mask->AddKeyFrame(20);
    // The reload is made at 10, between the keys at 0 and 20, where the keyed thickness has no
    // point to write to. The rows after it stay enabled there, which also proves that the lock is
    // set row by row and not for the whole panel.
    circle->ReloadValues(1, 10);
    ASSERT_TRUE(circle->InKeyFrameMode());
    EXPECT_FALSE(Enabled(ring, ringThickness));
    for (int row = ringThickness + 1; row < ring.Count(); ++row)
        EXPECT_TRUE(Enabled(ring, row)) << "row " << row << " off a key";
}

TEST_F(SeriesHooks, FractalPresetsWriteEverythingButNotWithKeyFrames)
{
    CZEGenericAdjust* panel = Plain(1, 186);
    ASSERT_NE(panel, nullptr);
    panel->ResetValues();
    CZEAdjustRows& rows = panel->Rows();
    CZEEIFFilter* noise = Effect(1, 186);
    const int preset = RowOf(rows, -1, ZE_ADJ_COMBO);
    ASSERT_GE(preset, 0);
    rows.SetValueAt(preset, 2);
    // The combo box reports its choice through this command and not through Moved, so the row is
    // set first and the panel is then told. Its handler reads the choice and writes the whole set:
    // parameters 113, 112, 100 and 118 below are samples of it, with 112 read as a float.
    panel->SendMessage(ui::WM_COMMAND, Command(11274, ui::kit::CBN_SELCHANGE), 0);
    EXPECT_EQ(IntOf(noise, 113), 8);
    EXPECT_FLOAT_EQ(FloatOf(noise, 112), 2.0f);
    EXPECT_EQ(IntOf(noise, 100), 2);
    EXPECT_EQ(IntOf(noise, 118), 0x40ABFF);
    EXPECT_EQ(rows.ValueAt(preset), 2);
    // A moved value forgets the preset.
    const int contrast = RowOf(rows, 103, ZE_ADJ_VALUE);
    // Once a value differs from the preset, the list may no longer claim that preset, so it falls
    // back to entry 0. That 0 is also the choice the list has to return to when a preset is
    // refused below.
    rows.SetValueAt(contrast, 300);
    Moved(panel, rows.WindowAt(contrast));
    EXPECT_EQ(rows.ValueAt(preset), 0);

    // With key frames a preset is refused and writes nothing.
    noise->AddKeyFrame(0);
    noise->AddKeyFrame(20);
    panel->ReloadValues(1, 0);
    ASSERT_TRUE(panel->InKeyFrameMode());
    {
        // The answer must be prepared before the command is sent, because the message box comes up
        // inside the handler and would otherwise wait for a user. The block limits the prepared
        // answer to this one refusal, and the count of one shows that the user is told once.
        ui::testkit::MessageBoxAnswers answers({ui::kit::IDOK});
        rows.SetValueAt(preset, 3);
        panel->SendMessage(ui::WM_COMMAND, Command(11274, ui::kit::CBN_SELCHANGE), 0);
        ASSERT_EQ(answers.Shown().size(), 1u);
        EXPECT_EQ(answers.Shown()[0].text, ZE_GetResText(7348).GetString());
    }
    EXPECT_EQ(rows.ValueAt(preset), 0) << "the stored choice again";
    EXPECT_EQ(IntOf(noise, 113), 8);
    // On the second key the offset writes that key only.
    panel->SyncToPosition(20);
    ASSERT_TRUE(panel->CanEditAtFrame());
    const int offset = RowOf(rows, 116, ZE_ADJ_VALUE);
    // The offset row counts in tenths, so 125 has to arrive as 12.5. Both points are read
    // afterwards: the one at 20 holds 12.5 and the one at 0 still holds 0, which shows that the
    // write did not spread to the other key.
    rows.SetValueAt(offset, 125);
    Moved(panel, rows.WindowAt(offset));
    float at20 = 0, at0 = 0;
    noise->GetFilter()->GetKeyFrameValue(116, 20, &at20);
    noise->GetFilter()->GetKeyFrameValue(116, 0, &at0);
    EXPECT_FLOAT_EQ(at20, 12.5f);
    EXPECT_FLOAT_EQ(at0, 0.0f);
}

TEST_F(SeriesHooks, ColourBalanceShowsOneToneAtATime)
{
    CZEGenericAdjust* panel = Plain(1, 27);
    ASSERT_NE(panel, nullptr);
    panel->ResetValues();
    CZEAdjustRows& rows = panel->Rows();
    // Each tone has three sliders, and those of the other tones are hidden, not disabled. The
    // check therefore asks for visibility and finds each slider by its parameter, wherever its row
    // stands.
    const auto shown = [&](int id) { return ui::IsWindowVisible(rows.WindowAt(RowOf(rows, id, ZE_ADJ_VALUE))->GetSafeHwnd()); };
    EXPECT_TRUE(shown(103) && shown(104) && shown(105)) << "the midtones";
    EXPECT_FALSE(shown(100) || shown(106));
    rows.SetValueAt(0, 2);
    Moved(panel, rows.WindowAt(0));
    EXPECT_TRUE(shown(106) && shown(107) && shown(108));
    EXPECT_FALSE(shown(103));
    // The chosen tone is a state of the view, so a reload goes back to the midtones even though
    // the last choice was another one. The loop after it confirms that neither the switch nor the
    // reload left a value in the nine tone parameters.
    panel->ReloadValues(0, 0);
    EXPECT_TRUE(shown(103)) << "a reload shows the midtones";
    for (int id = 100; id <= 108; ++id)
        EXPECT_EQ(IntOf(Effect(1, 27), id), 0);
    EXPECT_EQ(IntOf(Effect(1, 27), 109), 1);
}

TEST_F(SeriesHooks, FadeLengthCountsTheProjectsFramesUpToTheSection)
{
    // An audio effect needs an audio clip, so the selection is changed before the panel is made,
    // which works on the selected clip.
    SelectFor(2);
    CZEGenericAdjust* panel = Plain(2, 0);
    ASSERT_NE(panel, nullptr);
    panel->ResetValues();
    CZEEIFFilter* fade = Effect(2, 0);
    ASSERT_NE(fade, nullptr);
    const double rate = ZE_GetClipMgr()->Engine()->GetFPS();
    // The rate is cut to whole frames and not rounded: at 30000/1001, which is about 29.97, one
    // second becomes 29 frames.
    EXPECT_EQ(IntOf(fade, 8), int(float(rate))) << "one second";
    auto* button = static_cast<CZETimeButton*>(panel->Rows().WindowAt(0));
    int in = 0, out = 0;
    fade->GetFilter()->GetSection(&in, &out);
    // The length is set 30 frames past what the section holds, whatever that section is. The
    // reload must bring both the button and the effect down to out - in, so this is a reload that
    // writes, and the second one shows that it settles after that.
    const int32_t stored = out - in + 30;
    fade->GetFilter()->SetValue(8, &stored);
    panel->ReloadValues(0, 0);
    EXPECT_EQ(button->GetFrame(), out - in) << "at most the section";
    EXPECT_EQ(IntOf(fade, 8), out - in) << "stored back as the section's length";
    panel->ReloadValues(0, 0);
    EXPECT_EQ(IntOf(fade, 8), out - in) << "a reload in range writes nothing new";
}

// The time button's text: hours, minutes, seconds; frames.
std::string TimeText(const CZETimeButton* button)
{
    // Two digits to each field make 11 characters and the closing null. Should a field ever grow
    // longer, snprintf cuts the text to the 16 bytes and does not write past them.
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d;%02d", button->m_shown.hours, button->m_shown.minutes,
                  button->m_shown.seconds, button->m_shown.frames);
    return text;
}

// Both fades show their length as time at the project's rate (30000/1001
// counted as 30 frames a second): a second after a reset, and on a clip
// over frames 100-159 a stored length past the section as the section's 59
// frames, stored back so.
TEST_F(SeriesHooks, FadeLengthShowsAsTimeAtTheProjectsRate)
{
    // Eight seconds of tone: each case puts its frames 100-159 at the case's
    // rate on the first audio row. The cases at 25 follow those at
    // 30000/1001 with the tone's cuts still on the row: the change re-times
    // the tone's shared media once, so its 8 seconds still hold frame 159.
    const std::string tone = vxtest::Media::Make(
        "tone_8s.wav", {"-f", "lavfi", "-i", "sine=frequency=440:duration=8", "-c:a", "pcm_s16le"});
    CZEMediaData* wav = m_mgr->LoadMediaFile(ZE_FromUtf8(tone.c_str()).GetString(), -1, -1);
    ASSERT_NE(wav, nullptr);
    CVXInterface* engine = ZE_GetClipMgr()->Engine();
    int size[2] = {0, 0};
    engine->GetProfileSize(size);
    // The suite's other tests run at the rate it had.
    struct SRateBack {
        int size[2];
        double rate;
        // The destructor puts the size and rate back on every way out of the case, also when an
        // assertion returns early from the middle of the loop. Both values are copied before the
        // first change of profile.
        ~SRateBack() { ZE_GetClipMgr()->ChangeProfile(size, rate, false); }
    } back{{size[0], size[1]}, engine->GetFPS()};
    // The shown time is the frame count split at the rounded rate. The 59 frames give 1 second and
    // 29 at 30 a second, but 2 seconds and 9 at 25, and 40 frames at 25 give 1 second and 15. A
    // reset at 30000/1001 stores 29 frames, one short of the 30 counted as a second, so it shows
    // no full second.
    const struct {
        const char* name;
        double rate;
        // The mark for a reset has to be negative because 0 is a real stored length with a case of
        // its own.
        int stored; // -1: after a reset
        const char* shown;
        int held;
    } cases[] = {
        {"a reset at 30000/1001", 30000.0 / 1001.0, -1, "00:00:00;29", 29},
        {"90 on 100-159 at 30000/1001", 30000.0 / 1001.0, 90, "00:00:01;29", 59},
        {"0 at 30000/1001", 30000.0 / 1001.0, 0, "00:00:00;00", 0},
        {"a reset at 25", 25.0, -1, "00:00:01;00", 25},
        {"90 on 100-159 at 25", 25.0, 90, "00:00:02;09", 59},
        {"40 on 100-159 at 25", 25.0, 40, "00:00:01;15", 40},
    };
    for (const auto& c : cases)
        for (int index : {0, 1}) {
            SCOPED_TRACE(std::string(c.name) + (index ? ", fade out" : ", fade in"));
            // The profile is set before the clip is placed, so that frames 100 to 159 are counted
            // at the case's rate. Each pass places and selects a clip of its own, which keeps a
            // fade from an earlier pass out of the one being measured.
            ZE_GetClipMgr()->ChangeProfile(size, c.rate, false);
            ASSERT_NEAR(engine->GetFPS(), c.rate, 1e-6);
            const int item = AddClip(1, 0, wav, 100, 159, false);
            ASSERT_GE(item, 0);
            Select(item, 1, 0);
            ASSERT_NE(Clip(), nullptr);
            CZEGenericAdjust* panel = Plain(2, index);
            ASSERT_NE(panel, nullptr);
            panel->ResetValues();
            CZEEIFFilter* fade = Effect(2, index);
            ASSERT_NE(fade, nullptr);
            int in = 0, out = 0;
            fade->GetFilter()->GetSection(&in, &out);
            // Every expected length rests on these two numbers, so a clip placed otherwise stops
            // the case here. The section's length is the difference, 159 - 100 = 59, and not the
            // number of frames counted with both ends.
            ASSERT_EQ(in, 100);
            ASSERT_EQ(out, 159);
            if (c.stored >= 0) {
                const int32_t stored = c.stored;
                fade->GetFilter()->SetValue(8, &stored);
                panel->ReloadValues(0, 0);
            }
            const auto* button = static_cast<CZETimeButton*>(panel->Rows().WindowAt(0));
            EXPECT_EQ(TimeText(button), c.shown);
            // The button and the effect are compared with the same number. A stored 90 must be 59
            // in both, so that the length the user sees is the one the engine plays.
            EXPECT_EQ(button->GetFrame(), c.held);
            EXPECT_EQ(IntOf(fade, 8), c.held) << "the length stored";
        }
}



TEST_F(SeriesHooks, GainWritesAtAKeyOnly)
{
    SelectFor(2);
    CZEGenericAdjust* panel = Plain(2, 2);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->GetKeyFrmBar(), nullptr);
    panel->ResetValues();
    CZEEIFFilter* gain = Effect(2, 2);
    ASSERT_NE(gain, nullptr);
    // Without keys the move writes the plain parameter, which is the comparison for what follows:
    // once keys exist, the same kind of move must go to one key point.
    panel->Rows().SetValueAt(0, -20);
    Moved(panel, panel->Rows().WindowAt(0));
    EXPECT_EQ(IntOf(gain, 3), -20);
    gain->AddKeyFrame(0);
    gain->AddKeyFrame(20);
    panel->ReloadValues(1, 0);
    // The rest depends on the filter accepting key points. Where it does not, the case is reported
    // as skipped with its reason, and the plain write above has already been checked.
    if (!gain->HasKeyFrames())
        GTEST_SKIP() << "the gain filter keeps no keys";
    panel->SyncToPosition(10);
    EXPECT_FALSE(ui::IsWindowEnabled(panel->Rows().WindowAt(0)->GetSafeHwnd())) << "between keys";
    panel->SyncToPosition(20);
    EXPECT_TRUE(ui::IsWindowEnabled(panel->Rows().WindowAt(0)->GetSafeHwnd()));
    panel->Rows().SetValueAt(0, 6);
    // The panel stands on the key at 20, so that point must take the 6. The point at 0 is checked
    // only for not having become 6, which is what a write to every key would have caused.
    Moved(panel, panel->Rows().WindowAt(0));
    int32_t at20 = 0, at0 = 0;
    gain->GetFilter()->GetKeyFrameValue(3, 20, &at20);
    gain->GetFilter()->GetKeyFrameValue(3, 0, &at0);
    EXPECT_EQ(at20, 6);
    EXPECT_NE(at0, 6);
}

TEST_F(SeriesHooks, ColoramaMapsAndStops)
{
    CZEGenericAdjust* panel = Plain(1, 187);
    ASSERT_NE(panel, nullptr);
    panel->ResetValues();
    CZEAdjustRows& rows = panel->Rows();
    CZEEIFFilter* colorama = Effect(1, 187);
    ASSERT_NE(colorama, nullptr);
    // Stops are counted from 0 here, with the position of stop n in parameter 105 + n and its
    // colour in 115 + n. The comments count from 1, so their stop 8 is parameter 112 and their
    // colour 10 is parameter 124.
    const auto position = [&](int stop) { return RowOf(rows, 105 + stop, ZE_ADJ_VALUE); };
    // Count 9: stops 2-8 movable, 1, 9 and 10 not; colour 10 off.
    EXPECT_FALSE(Enabled(rows, position(0)));
    for (int stop = 1; stop <= 7; ++stop)
        EXPECT_TRUE(Enabled(rows, position(stop))) << stop;
    EXPECT_FALSE(Enabled(rows, position(8)));
    EXPECT_FALSE(Enabled(rows, RowOf(rows, 124, ZE_ADJ_COLOR)));

    // Map 11: six stops; stops 7-10 keep theirs and are written.
    const int stop8 = IntOf(colorama, 112), colour10 = IntOf(colorama, 124);
    // The opacity is moved off to 40 before the map is chosen. Without this the 100 found
    // afterwards could be a value that was there all along and would not prove that the map writes
    // it.
    rows.SetValueAt(RowOf(rows, 104, ZE_ADJ_VALUE), 40);
    Moved(panel, rows.WindowAt(RowOf(rows, 104, ZE_ADJ_VALUE)));
    const int map = RowOf(rows, -1, ZE_ADJ_COMBO);
    rows.SetValueAt(map, 11);
    panel->SendMessage(ui::WM_COMMAND, Command(11274, ui::kit::CBN_SELCHANGE), 0);
    EXPECT_EQ(IntOf(colorama, 100), 6);
    const int expected[] = {0, 20, 40, 65, 85, 100};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(IntOf(colorama, 105 + i), expected[i]) << i;
    EXPECT_EQ(IntOf(colorama, 115), 0x1D5272);
    EXPECT_EQ(IntOf(colorama, 112), stop8);
    EXPECT_EQ(IntOf(colorama, 124), colour10);
    EXPECT_EQ(IntOf(colorama, 104), 100) << "a map sets the opacity";
    // The opacity keeps the map; a stop forgets it.
    rows.SetValueAt(RowOf(rows, 104, ZE_ADJ_VALUE), 70);
    Moved(panel, rows.WindowAt(RowOf(rows, 104, ZE_ADJ_VALUE)));
    EXPECT_EQ(rows.ValueAt(map), 11);
    rows.SetValueAt(position(2), 45);
    Moved(panel, rows.WindowAt(position(2)));
    EXPECT_EQ(IntOf(colorama, 107), 45);
    EXPECT_EQ(rows.ValueAt(map), 0);
    // Count 10 spreads the stops.
    rows.SetValueAt(RowOf(rows, 100, ZE_ADJ_VALUE), 10);
    Moved(panel, rows.WindowAt(RowOf(rows, 100, ZE_ADJ_VALUE)));
    // Ten stops leave nine gaps, and 100 / 9 is cut to 11, so the stops stand at 0, 11, 22 and on
    // to 88. The last is set to 100 itself and not to the 99 that the step would give.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(IntOf(colorama, 105 + i), (i == 9 ? 100 : i * 11)) << i;
    // A stored count past ten shows ten and walks no further.
    const int32_t fifty = 50;
    // The count is stored past the panel, as a damaged project might hold it. Positions end at
    // parameter 114, and an eleventh stop would fall on 115, the first colour, so the panel has to
    // stop at ten while it shows the value and leaves the stored one alone.
    colorama->GetFilter()->SetValue(100, &fifty);
    panel->ReloadValues(0, 0);
    EXPECT_EQ(rows.ValueAt(RowOf(rows, 100, ZE_ADJ_VALUE)), 10);
    EXPECT_EQ(IntOf(colorama, 100), 50) << "nothing written";
}

TEST_F(SeriesHooks, ChromaKeyEyedropperPicksOnlyWhilePicking)
{
    auto* panel = Plain(1, 78);
    ASSERT_NE(panel, nullptr);
    panel->ResetValues();
    CZEEIFFilter* key = Effect(1, 78);
    ASSERT_NE(key, nullptr);
    // The screen reads a colour made of the point; the pick mode is noted
    // at each read.
    std::vector<int> modes;
    ZE_SetScreenPixelReader([&](ui::POINT p, uint32_t& colour) {
        modes.push_back(IntOf(key, 103));
        // The colour carries the point it was read at: the low byte of x, then that of y, then a
        // fixed 0x40. That fixed byte keeps every such colour different from the green set before
        // each pick, so a taken colour cannot be mistaken for an unchanged one.
        colour = uint32_t(p.x & 0xFF) | uint32_t(p.y & 0xFF) << 8 | 0x400000;
        return true;
    });
    const ui::POINT client{20, 30};
    ui::POINT at = client;
    // The reader is given screen coordinates and the posted mouse messages carry client ones. The
    // expected colour is built from the converted point, wherever on the screen the panel happens
    // to stand.
    panel->ClientToScreen(&at);
    const uint32_t picked = uint32_t(at.x & 0xFF) | uint32_t(at.y & 0xFF) << 8 | 0x400000;
    struct Ending {
        ui::UINT message;
        ui::WPARAM wParam;
        bool takes;
    };
    // Each entry is one way for the pick to end, with whether the colour under the pointer is
    // kept. Only the left press keeps it; both keys and the other two buttons leave the green as
    // it was.
    const Ending endings[] = {{ui::WM_KEYDOWN, ui::VK_ESCAPE, false},
                              {ui::WM_KEYDOWN, ui::VK_RETURN, false},
                              {ui::WM_RBUTTONDOWN, 0, false},
                              {ui::WM_MBUTTONDOWN, 0, false},
                              {ui::WM_LBUTTONDOWN, 0, true}};
    for (const Ending& e : endings) {
        SCOPED_TRACE(testing::Message() << e.message << " " << e.wParam);
        const int32_t green = 0x00FF00;
        key->GetFilter()->SetValue(104, &green);
        panel->ReloadValues(0, 0);
        modes.clear();
        // These messages are posted before the command because the pick runs its own message loop
        // inside SendMessage, which returns only when the pick is over. The loop finds them
        // waiting in this order: the move that reads a pixel, a key it must ignore, and the
        // ending.
        panel->PostMessage(ui::WM_MOUSEMOVE, 0, ui::MAKELPARAM(client.x, client.y));
        panel->PostMessage(ui::WM_KEYDOWN, 'A', 0); // dropped
        panel->PostMessage(e.message, e.wParam, ui::MAKELPARAM(client.x, client.y));
        panel->SendMessage(ui::WM_COMMAND, ui::WPARAM(10905), 0);
        ASSERT_FALSE(modes.empty()) << "the move read the screen";
        // The mode noted at each read must be 1, so the count of ones has to equal the number of
        // reads. The assertion above rules out an empty list, for which this would hold without
        // any read.
        EXPECT_EQ(std::count(modes.begin(), modes.end(), 1), std::ptrdiff_t(modes.size()))
            << "pick mode 1 while picking";
        EXPECT_EQ(IntOf(key, 103), 0) << "and 0 after";
        EXPECT_EQ(uint32_t(IntOf(key, 104)), e.takes ? picked : 0x00FF00u);
        EXPECT_EQ(uint32_t(panel->Rows().ValueAt(0)), e.takes ? picked : 0x00FF00u);
        EXPECT_EQ(ui::GetCapture(), nullptr) << "the pick lets the pointer go";
    }

    // The application's deactivation (told to the window holding the
    // pointer) ends it at once; a pick still running a turn later is ended
    // by Esc and fails the case.
    struct CNudge : public ui::Wnd {
        CZEBaseAdjust* panel = nullptr;
        // The last two flags choose what the window does when its first message arrives, and with
        // both false it sends the deactivation. runningAfter is the answer: it turns true only if
        // the pointer was still captured one turn later.
        bool runningAfter = false, closePanel = false, twoPresses = false;
        ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override
        {
            if (message == ui::WM_USER) {
                if (closePanel) {
                    panel->DestroyWindow();
                } else if (twoPresses) {
                    // Two presses before the pick's loop wakes: the first is the pick.
                    const ui::HWND holder = ui::GetCapture();
                    // The points are meant as screen positions and are converted for the window
                    // that holds the pointer. Both presses are sent, not posted, so they arrive
                    // within one turn of the pick's loop. The first must give 0x400605; had the
                    // second been read as well, 0x400807 would be left.
                    for (const ui::POINT p : {ui::POINT{5, 6}, ui::POINT{7, 8}}) {
                        ui::POINT local = p;
                        ui::ScreenToClient(holder, &local);
                        ui::SendMessage(holder, ui::WM_LBUTTONDOWN, ui::MK_LBUTTON, ui::MAKELPARAM(local.x, local.y));
                    }
                } else {
                    if (ui::HWND holder = ui::GetCapture())
                        ui::SendMessage(holder, ui::WM_ACTIVATEAPP, ui::FALSE, 0);
                    // The check is posted so that the pick's loop gets a chance to end in between.
                    // If the pointer is still held when it arrives, the Esc posted then lets
                    // SendMessage return, and the case fails by its flag where it would otherwise
                    // hang.
                    ui::PostMessage(GetSafeHwnd(), ui::WM_USER + 1, 0, 0);
                }
            } else if (message == ui::WM_USER + 1 && ui::GetCapture()) {
                runningAfter = true;
                ui::PostMessage(ui::GetCapture(), ui::WM_KEYDOWN, ui::VK_ESCAPE, 0);
            }
            return ui::Wnd::WindowProc(message, wParam, lParam);
        }
    } nudge;
    nudge.panel = panel;
    const int32_t green = 0x00FF00;
    key->GetFilter()->SetValue(104, &green);
    panel->ReloadValues(0, 0);
    ASSERT_TRUE(nudge.CreateEx(0, ZE_RegisterWndClass(u"PickNudge").c_str(), u"", ui::WS_POPUP, 0, 0, 1, 1, nullptr, 0));
    ui::PostMessage(nudge.GetSafeHwnd(), ui::WM_USER, 0, 0);
    panel->SendMessage(ui::WM_COMMAND, ui::WPARAM(10905), 0);
    // The check message may still be in the queue when the pick has ended properly. It has to be
    // handled before runningAfter is read, and before the next part posts its own messages to the
    // same window.
    ui::testkit::DrainPosted();
    EXPECT_FALSE(nudge.runningAfter) << "the deactivation ended the pick";
    EXPECT_EQ(IntOf(key, 103), 0);
    EXPECT_EQ(IntOf(key, 104), 0x00FF00);

    // A press once the pick has ended is not read again.
    nudge.twoPresses = true;
    ui::PostMessage(nudge.GetSafeHwnd(), ui::WM_USER, 0, 0);
    panel->SendMessage(ui::WM_COMMAND, ui::WPARAM(10905), 0);
    ui::testkit::DrainPosted();
    nudge.twoPresses = false;
    EXPECT_EQ(IntOf(key, 104), 0x400605) << "the first press's pixel";
    EXPECT_FALSE(nudge.runningAfter);

    // A quit ends it and is posted again.
    ui::PostQuitMessage(3);
    panel->SendMessage(ui::WM_COMMAND, ui::WPARAM(10905), 0);
    EXPECT_EQ(IntOf(key, 103), 0);
    ui::MSG quit{};
    // The quit is taken out of the queue as well as checked. Left there, it would end the next
    // message loop, beginning with the one of the pick below.
    ASSERT_TRUE(ui::PeekMessage(&quit, nullptr, ui::WM_QUIT, ui::WM_QUIT, ui::PM_REMOVE)) << "the quit is kept";
    EXPECT_EQ(int(quit.wParam), 3);

    // The panel's end ends it, the pick mode left off.
    nudge.closePanel = true;
    ui::PostMessage(nudge.GetSafeHwnd(), ui::WM_USER, 0, 0);
    panel->SendMessage(ui::WM_COMMAND, ui::WPARAM(10905), 0);
    EXPECT_EQ(panel->GetSafeHwnd(), nullptr);
    EXPECT_EQ(IntOf(key, 103), 0) << "the closed panel leaves the mode off";
    EXPECT_EQ(ui::GetCapture(), nullptr);
    nudge.DestroyWindow();
    ZE_SetScreenPixelReader(nullptr);
}

TEST_F(SeriesHooks, TheOffsetPairMovesTheFourPointsInOneCommit)
{
    auto* panel = dynamic_cast<CZEGenericPolyAdjust*>(Make(1, 75));
    ASSERT_NE(panel, nullptr);
    panel->ResetValues();
    CZEEIFFilter* crop = Effect(1, 75);
    ASSERT_NE(crop, nullptr);
    const float corners[4][2] = {{0.1f, 0.1f}, {0.1f, 0.9f}, {0.9f, 0.9f}, {0.9f, 0.1f}};
    for (int i = 0; i < 4; ++i) {
        float p[2];
        PairOf(crop, 100 + i, p);
        EXPECT_FLOAT_EQ(p[0], corners[i][0]) << "reset " << i;
        EXPECT_FLOAT_EQ(p[1], corners[i][1]) << "reset " << i;
    }
    const int pair = RowOf(panel->Rows(), -1, ZE_ADJ_PAIR);
    ASSERT_GE(pair, 0);
    // The offset counts from the corners of the reset and not from where the last move left them.
    // At 0.05 the first corner stands at 0.15, and the following 0 must bring it back to 0.1;
    // offsets that added up would leave it at 0.15. The tolerance allows for the float arithmetic
    // in between.
    for (const float x : {0.05f, 0.0f}) {
        panel->Rows().SetValueAt(pair, ZE_AdjustToPerMille(x), 0);
        Moved(panel, panel->Rows().WindowAt(pair));
        for (int i = 0; i < 4; ++i) {
            float p[2];
            PairOf(crop, 100 + i, p);
            EXPECT_NEAR(p[0], corners[i][0] + x, 1e-5) << x << " " << i;
            EXPECT_NEAR(p[1], corners[i][1], 1e-5) << x << " " << i;
        }
    }
}

TEST_F(SeriesHooks, TheColourBarShowsOnlyWhileThePanelIsOpen)
{
    // The effect is put on the clip without a panel first, so that the closed value of 0 can be
    // read before anything has opened it.
    CZEEIFFilter* colorama = m_dock->AddEffectToSelectedClip(1, 187);
    ASSERT_NE(colorama, nullptr);
    EXPECT_EQ(IntOf(colorama, 103), 0);
    CZEBaseAdjust* panel = Make(1, 187);
    ASSERT_NE(panel, nullptr);
    panel->ReloadValues(1, 0);
    EXPECT_EQ(IntOf(colorama, 103), 1) << "the open panel shows the bar";
    // A save while open keeps the closed look; a load reads it as closed.
    tinyxml2::XMLDocument doc;
    tinyxml2::XMLElement* raw = doc.NewElement("CRFilter");
    doc.InsertEndChild(raw);
    CZEProjElement saved(raw);
    colorama->SaveXml(&saved);
    // The -1 is returned for a missing attribute, so the check tells a saved 0 from a value that
    // was not saved. The 1 set on the next line stands for a file that does hold the open look,
    // and the load has to turn it back to 0.
    EXPECT_EQ(raw->IntAttribute("VID103", -1), 0);
    raw->SetAttribute("VID103", 1);
    std::unique_ptr<CZEEIFFilter> fresh(ZE_NewFilterOfCategory(1, 187, ZE_GetClipMgr()->Engine()));
    fresh->LoadXml(&saved);
    EXPECT_EQ(IntOf(fresh.get(), 103), 0) << "an open look in a file reads as closed";
    // The snapshot an edit compares takes the closed value too.
    CZEValueData snapshot;
    // If the snapshot took the live 1, merely opening the panel could pass for a change of the
    // effect. The entry is found by its key, since its place in the list is not fixed here.
    colorama->SnapshotValues(&snapshot);
    for (int i = 0; i < snapshot.GetCount(); ++i)
        if (snapshot.GetAt(i)->m_nKey == 103) {
            EXPECT_EQ(*static_cast<const int32_t*>(snapshot.GetAt(i)->GetValueAddress()), 0);
        }
    // Only the panel goes here. The effect stays on the clip, so its parameter can still be read
    // to see what the panel left behind.
    m_panel.reset();
    EXPECT_EQ(IntOf(colorama, 103), 0) << "the closed panel leaves no bar";
}

TEST_F(SeriesHooks, TurningTheMaskFrameCountsBackPast360)
{
    // A turn past 360 is written less two full turns: 400 - 720 = -320 and 370 - 720 = -350, each
    // the same direction as before. A turn of 90 is within the circle and stays as it is.
    const struct {
        int index, id, turn;
        float written;
    } cases[] = {{116, 101, 400, -320.0f}, {204, 103, 370, -350.0f}, {204, 103, 90, 90.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.index << " turned " << c.turn);
        auto* mask = dynamic_cast<CZEGenericRectAdjust*>(Make(1, c.index));
        ASSERT_NE(mask, nullptr);
        mask->ResetValues();
        EXPECT_EQ(mask->m_bRotationHandle, 1);
        // The turn is put into the member as a drag of the frame's handle would leave it.
        // ApplyFrameShape then carries it to the effect and ShowFrameShape brings the rows in
        // line, so the slider is checked only after both.
        mask->m_nShapeValue = c.turn;
        EXPECT_NE(mask->ApplyFrameShape(1), 0);
        mask->ShowFrameShape();
        CZEEIFFilter* effect = Effect(1, c.index);
        // The two effects store their angle differently, one as a whole number and the other as a
        // float, so each has to be read by its own type.
        if (c.index == 116) {
            EXPECT_EQ(IntOf(effect, c.id), int(c.written));
        } else {
            EXPECT_FLOAT_EQ(FloatOf(effect, c.id), c.written);
        }
        CZEAdjustRows& rows = mask->Rows();
        EXPECT_EQ(rows.ValueAt(RowOf(rows, c.id, ZE_ADJ_VALUE)), int(c.written)) << "the slider shows the turn";
        // The slider turns the frame.
        rows.SetValueAt(RowOf(rows, c.id, ZE_ADJ_VALUE), 45);
        Moved(mask, rows.WindowAt(RowOf(rows, c.id, ZE_ADJ_VALUE)));
        EXPECT_EQ(mask->m_nShapeValue, 45);
        m_panel.reset();
        // The effects of this pass are removed from the front until none is left, so that the next
        // pass finds its own and not an earlier one. The loop also stops when a removal is refused
        // and cannot run for ever. The panel is closed first because it works on the effect being
        // removed.
        while (FilterCount() > 0 && m_dock->RemoveClipFilterAt(0)) {
        }
    }
}

TEST_F(SeriesHooks, CentringOnThePreview)
{
    int preview[2] = {0, 0}, isExport = 0;
    ZE_GetClipMgr()->Engine()->GetPreviewSize(preview, &isExport);
    ASSERT_GT(preview[0], 0);
    ASSERT_GT(preview[1], 0);
    const int shorter = std::min(preview[0], preview[1]);
    const struct {
        int index;
        int size;   // thousandths
        int which;  // 0 across, 1 down
        float expected;
    } cases[] = {
        // The sector's square of the shorter side: on 1920 x 1080 at 1.0,
        // (960 - 540) / 1920 = 0.21875.
        {203, 1000, 0, float(preview[0] / 2 - int(1.0f * float(shorter)) / 2) / float(preview[0])},
        {203, 500, 1, float(preview[1] / 2 - int(0.5f * float(shorter)) / 2) / float(preview[1])},
        // The crop of one scale: S = 0.5 gives 0.25 either way.
        {95, 500, 0, float(preview[0] / 2 - int(0.5f * float(preview[0])) / 2) / float(preview[0])},
        {95, 500, 1, float(preview[1] / 2 - int(0.5f * float(preview[1])) / 2) / float(preview[1])},
    };
    // The table computes its expectations from whatever preview the engine has. Only at this size
    // are the numbers known by hand, so the formulas are checked against them here and would
    // otherwise be their own sole witness.
    if (preview[0] == 1920 && preview[1] == 1080) {
        EXPECT_FLOAT_EQ(cases[0].expected, 0.21875f);
        EXPECT_FLOAT_EQ(cases[2].expected, 0.25f);
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.index << " size " << c.size << " which " << c.which);
        CZEGenericAdjust* panel = Plain(1, c.index);
        ASSERT_NE(panel, nullptr);
        panel->ResetValues();
        CZEAdjustRows& rows = panel->Rows();
        // The size is set before the button is pressed, because the centred position depends on
        // it. For 203 at 500 on a height of 1080 the side is 540, and (540 - 270) / 1080 gives
        // 0.25.
        rows.SetValueAt(RowOf(rows, 16, ZE_ADJ_VALUE), c.size);
        Moved(panel, rows.WindowAt(RowOf(rows, 16, ZE_ADJ_VALUE)));
        // The bar's button reports its kind.
        ui::Wnd* bar = nullptr;
        for (ui::HWND child = ui::GetWindow(panel->GetSafeHwnd(), ui::GW_CHILD); child;
             child = ui::GetWindow(child, ui::GW_HWNDNEXT))
            if (auto* w = dynamic_cast<CZEOffsetScaleBarWnd*>(ui::Wnd::FromHandle(child)))
                bar = w;
        ASSERT_NE(bar, nullptr) << "the centring bar";
        const int32_t kind = c.which;
        panel->SendMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_VALUE_CHANGED,
                           reinterpret_cast<ui::LPARAM>(ZE_NewNotifyData(ZE_NOTIFY_KIND_VALUE, sizeof kind, &kind, bar)));
        float position[2] = {0, 0};
        PairOf(Effect(1, c.index), 14, position);
        // The expected fraction is sent through thousandths and back because the panel's position
        // row holds no finer value. Without that, 0.21875 could not be matched within the
        // tolerance.
        EXPECT_NEAR(position[c.which], ZE_AdjustFromPerMille(ZE_AdjustToPerMille(c.expected)), 1e-6);
        m_panel.reset();
        while (FilterCount() > 0 && m_dock->RemoveClipFilterAt(0)) {
        }
    }
}

// A pane that takes part in the clip's edit, as the clip effects pane does.
class FramePane : public CZEContentsSeam, public CZEClipEditParter {
public:
    // The anchor holds a plain pointer to this pane, so the pane has to withdraw before it goes.
    // Leaving twice is harmless, as the pointer is null after the first time, and the cases rely
    // on that by calling Leave themselves earlier.
    ~FramePane() override { Leave(); }
    void Join(CZEClipEditAnchor* anchor)
    {
        m_anchor = anchor;
        anchor->AddParter(this);
    }
    void Leave()
    {
        if (m_anchor)
            m_anchor->RemoveParter(this);
        m_anchor = nullptr;
    }
    void SetPlayPosition(int) override {}
    CZEClipEditParter* GetEditParter() override { return this; }
    // The pane has only to be present as a participant in the edit, so the notices of the edit's
    // course are taken and dropped.
    void JoinEdit(CZEClipEditAnchor*, CZEObjEditModeData*) override {}
    void OnEditEnd(int) override {}
    void OnEditBegin(CZEObjEditData*) override {}
    void OnEditUpdate(int) override {}
    void OnEditValueChanged(int) override {}
    int TakeOverEnd(CZEClipEditAnchor*) override { return 0; }

private:
    CZEClipEditAnchor* m_anchor = nullptr;
};

TEST_F(SeriesHooks, SquareFramesOverThePlayer)
{
    const struct {
        int index, sizeId;
        float drag, sizeParam;
        // The rows differ in their step. 202 counts in hundredths, so a drag to 0.456 shows 45 and
        // stores 0.45, while the other two count in thousandths and show 0.25 as 250.
        int shown;
    } cases[] = {{78, 100, 0.5f, 0.5f, 500}, {202, 101, 0.456f, 0.45f, 45}, {203, 16, 0.25f, 0.25f, 250}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        // The clip's effect edit with a pane taking part, as the clip effects
        // pane does: the frame goes through the clip edit anchor.
        ASSERT_NE(m_dock->AddEffectToSelectedClip(1, c.index), nullptr);
        FramePane pane;
        m_mgr->SetWindows(m_dock.get(), &pane, nullptr);
        // The order matters: the manager must know the pane before clip edit mode is entered, the
        // anchor's kind is checked before the pane joins, and the panel is made, loaded and given
        // its frame only then.
        Rows()->EnterClipEditMode(2);
        CZEClipEditAnchor* anchor = ZE_GetClipMgr()->GetEditAnchor();
        ASSERT_EQ(anchor->GetEditKind(), 2);
        pane.Join(anchor);
        CZEGenericAdjust* panel = Plain(1, c.index);
        ASSERT_NE(panel, nullptr);
        panel->ReloadValues(1, 0);
        ASSERT_TRUE(panel->AttachPreviewFrame());
        CZEObjFrameData* frame = panel->GetPreviewFrameInfo();
        ASSERT_NE(frame, nullptr);
        auto* info = static_cast<CZERectFrameInfo*>(frame->m_pInfo);
        ASSERT_NE(info, nullptr);
        CZEAdjustRows& rows = panel->Rows();
        const int size = RowOf(rows, c.sizeId, ZE_ADJ_VALUE);
        const float side = float(rows.ValueAt(size)) / (c.index == 202 ? 100.0f : 1000.0f);
        EXPECT_FLOAT_EQ(info->m_size[0], side) << "a square of the size";
        EXPECT_FLOAT_EQ(info->m_size[1], side);
        // The width dragged: the size written, the square kept.
        info->m_size[0] = c.drag;
        // The height is set 0.2 larger on purpose. The size written has to be the one of the width
        // alone, so a panel that took the height or mixed the two would miss the expected value.
        info->m_size[1] = c.drag + 0.2f;
        info->m_nChanged = 0x04;
        EXPECT_NE(panel->OnPreviewFrameChanged(frame), 0);
        EXPECT_EQ(rows.ValueAt(size), c.shown);
        EXPECT_NEAR(FloatOf(Effect(1, c.index), c.sizeId), c.sizeParam, 1e-6);
        // The corner dragged: the position written.
        info->m_position[0] = 0.125f;
        info->m_position[1] = 0.25f;
        // The changed mark says which part of the frame was dragged: 0x04 went with the size
        // above, and 0x02 goes with the position. It is set anew before each call, and the
        // position then lands in parameter 14 as a pair.
        info->m_nChanged = 0x02;
        EXPECT_NE(panel->OnPreviewFrameChanged(frame), 0);
        float at[2] = {0, 0};
        PairOf(Effect(1, c.index), 14, at);
        EXPECT_FLOAT_EQ(at[0], 0.125f);
        EXPECT_FLOAT_EQ(at[1], 0.25f);
        // The rows move the frame.
        rows.SetValueAt(size, c.index == 202 ? 60 : 600);
        Moved(panel, rows.WindowAt(size));
        EXPECT_FLOAT_EQ(info->m_size[0], 0.6f);
        EXPECT_FLOAT_EQ(info->m_size[1], 0.6f);
        // The panel goes first, while the edit it belongs to still exists. The edit then ends and
        // its posted messages are handled, and only after that does the pane leave. The manager's
        // pointer to it is cleared last, before the pane goes out of scope at the end of the pass.
        m_panel.reset();
        anchor->EndEdit(nullptr, 1);
        ui::testkit::DrainPosted();
        pane.Leave();
        m_mgr->SetWindows(m_dock.get(), nullptr, nullptr);
        while (FilterCount() > 0 && m_dock->RemoveClipFilterAt(0)) {
        }
    }
}

// A chroma key's reset while the player edits its frame puts the frame at
// the corner of the clip's picture fitted into the preview; a picture of no
// size leaves the corner at 0.
TEST_F(SeriesHooks, ChromaResetFitsThePictureIntoThePreview)
{
    // The corners are in thousandths of the preview. A 640 x 480 picture fills the height of 1080
    // at a width of 1440, leaving 240 on each side, and 240 / 1920 gives 125. A 1920 x 1080
    // picture in 1080 x 1920 becomes about 607 high, leaving some 656 above it, which gives 341.
    const struct {
        int width, height, picW, picH, x, y;
    } cases[] = {{1920, 1080, 640, 480, 125, 0}, {1920, 1080, 1920, 1080, 0, 0}, {1080, 1920, 1920, 1080, 0, 341},
                 {1920, 1080, 0, 0, 0, 0}};
    ASSERT_NE(m_dock->AddEffectToSelectedClip(1, 78), nullptr);
    FramePane pane;
    m_mgr->SetWindows(m_dock.get(), &pane, nullptr);
    Rows()->EnterClipEditMode(2);
    CZEClipEditAnchor* anchor = ZE_GetClipMgr()->GetEditAnchor();
    ASSERT_EQ(anchor->GetEditKind(), 2);
    pane.Join(anchor);
    CZEGenericAdjust* panel = Plain(1, 78);
    ASSERT_NE(panel, nullptr);
    panel->ReloadValues(1, 0);
    ASSERT_TRUE(panel->AttachPreviewFrame());
    CZEObjFrameData* frame = panel->GetPreviewFrameInfo();
    ASSERT_NE(frame, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.picW) + "x" + std::to_string(c.picH) + " in " + std::to_string(c.width) + "x" +
                     std::to_string(c.height));
        vxtest::PreviewSize preview(c.width, c.height);
        // The picture's size is put into the frame's data directly, so one clip serves for all the
        // cases, including the size of 0 that must not lead to a division.
        frame->m_unitSize = ui::SIZE{c.picW, c.picH};
        panel->ResetValues();
        // The pair starts at -1 because 0 is an expected result here: a corner that was not read
        // could otherwise pass for one placed at 0.
        float at[2] = {-1, -1};
        PairOf(Effect(1, 78), 14, at);
        EXPECT_EQ(ZE_AdjustToPerMille(at[0]), c.x);
        EXPECT_EQ(ZE_AdjustToPerMille(at[1]), c.y);
        EXPECT_FLOAT_EQ(FloatOf(Effect(1, 78), 100), 1.0f) << "size 1.0";
    }
    m_panel.reset();
    anchor->EndEdit(nullptr, 1);
    ui::testkit::DrainPosted();
    pane.Leave();
    m_mgr->SetWindows(m_dock.get(), nullptr, nullptr);
}

} // namespace firstseries
