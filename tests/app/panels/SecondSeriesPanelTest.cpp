// The panels of heart beat to zoom rectangle and the colour filters over
// their records, each made by the factory on the selected clip's real
// effect: every control moved the way the user moves it changes its
// parameter by its row's conversion, an outside change reads back, a reset
// writes the rows' defaults, one clip edit of every control is one undo step
// whose undo and redo give the same saved tracks, and the effect's saved
// form keeps every value a new effect loads. Hand-checked cases of the
// tables stand beside the walk.
#include <cmath>
#include <string>

#include "PanelSuite.h"
#include "SeriesWalk.h"
#include "ZEAdjustFamilies.h"
#include "ZEAdjustSecondSeries.h"
#include "ZEAdjustSecondSeriesHooks.h"
#include "ZEAdjustTable.h"
#include "ZEClipEditAnchor.h"
#include "ZEClipMgr.h"
#include "ZEGenericAdjust.h"
#include "ZEProjElement.h"
#include "ZETimeButton.h"
#include "ZECommonCtrlWnd.h"
#include "ZEObjFrame.h"
#include "ZEImgBtnWnd.h"
#include "ZEColorExtDlg.h"
#include "ZEWnd.h"
#include "ui/MessageLoop.h"
#include "ZEContentsPannel.h"
#include "ZEUIResources.h"
#include "ZEScale.h"
#include "ZEOffsetCtrls.h"
#include "ZEEIFVEffectFilter.h"
#include "VXInterface.h"
#include "ui/Window.h"
#include "ui/kit/ComboBox.h"
#include "tinyxml2.h"

namespace secondseries {

using namespace paneltest;

class SecondSeries : public SeriesSuite {};

TEST_F(SecondSeries, TheSeriesHasItsPanelsOnTheirBases)
{
    WalkBases(ZE_SecondSeriesAdjustRecords(), 79);
}

TEST_F(SecondSeries, EachControlReachesItsParameterReadsBackAndResets)
{
    WalkControls(ZE_SecondSeriesAdjustRecords(), true);
}

TEST_F(SecondSeries, OneClipEditIsOneStepAndTheSavedFormKeepsIt)
{
    WalkOneStep(ZE_SecondSeriesAdjustRecords());
}

TEST_F(SecondSeries, CancelGivesTheOpeningValuesBack)
{
    WalkCancel(ZE_SecondSeriesAdjustRecords());
}

TEST_F(SecondSeries, KeyFramedPanelsWriteTheirPointAndResetWithoutPoints)
{
    WalkKeyFrames(ZE_SecondSeriesAdjustRecords());
}

// Values read back from a project that are past a row's table or no number
// show the default or the clamp, and a reload writes nothing.
TEST_F(SecondSeries, BadStoredValuesShowInRangeAndWriteNothing)
{
    WalkBadStored(ZE_SecondSeriesAdjustRecords());
}

// Cases of the tables by hand.
TEST_F(SecondSeries, HandCheckedCases)
{
    // Jigsaw: the rotation −1800 writes −180.0; a stored 12.35 for the
    // intensity reads 123.
    auto* jigsaw = dynamic_cast<CZEJigsawPuzzleAdjust*>(Make(1, 201));
    ASSERT_NE(jigsaw, nullptr);
    jigsaw->ResetValues();
    CZEEIFFilter* puzzle = Effect(1, 201);
    ASSERT_NE(puzzle, nullptr);
    jigsaw->Rows().SetValueAt(1, -1800);
    Moved(jigsaw, jigsaw->Rows().WindowAt(1));
    EXPECT_FLOAT_EQ(FloatOf(puzzle, 101), -180.0f);
    const float intensity = 12.35f;
    puzzle->GetFilter()->SetValue(102, &intensity);
    jigsaw->ReloadValues(0, 0);
    EXPECT_EQ(jigsaw->Rows().ValueAt(2), 123);
    m_panel.reset();
    ASSERT_TRUE(m_dock->RemoveClipFilterAt(0));

    // Lift-gain-gamma: the reset writes 50, 50 and 1.0.
    auto* lgg = dynamic_cast<CZELiftGainGammaAdjust*>(Make(1, 28));
    ASSERT_NE(lgg, nullptr);
    lgg->ResetValues();
    EXPECT_EQ(IntOf(Effect(1, 28), 100), 50);
    EXPECT_EQ(IntOf(Effect(1, 28), 101), 50);
    EXPECT_FLOAT_EQ(FloatOf(Effect(1, 28), 102), 1.0f);
    m_panel.reset();
    ASSERT_TRUE(m_dock->RemoveClipFilterAt(0));

    // Posterize: a reset writes 4; the box keeps entries within 2-16.
    auto* posterize = dynamic_cast<CZEPosterizeAdjust*>(Make(1, 84));
    ASSERT_NE(posterize, nullptr);
    posterize->ResetValues();
    EXPECT_EQ(IntOf(Effect(1, 84), 100), 4);
    const int32_t far = 40;
    Effect(1, 84)->GetFilter()->SetValue(100, &far);
    posterize->ReloadValues(0, 0);
    EXPECT_LE(posterize->Rows().ValueAt(0), 16);
    EXPECT_GE(posterize->Rows().ValueAt(0), 2);
    m_panel.reset();
    ASSERT_TRUE(m_dock->RemoveClipFilterAt(0));

    // RGB noise: two clicks write 1 and then 0 without reading the effect.
    auto* noise = dynamic_cast<CZERGBNoiseAdjust*>(Make(1, 34));
    ASSERT_NE(noise, nullptr);
    noise->ResetValues();
    noise->SendMessage(ui::WM_COMMAND, Command(10902, ui::BN_CLICKED), 0);
    EXPECT_EQ(IntOf(Effect(1, 34), 101), 1);
    noise->SendMessage(ui::WM_COMMAND, Command(10902, ui::BN_CLICKED), 0);
    EXPECT_EQ(IntOf(Effect(1, 34), 101), 0);
    m_panel.reset();
    ASSERT_TRUE(m_dock->RemoveClipFilterAt(0));

    // Rotoscope: its check box comes first and resets to 0 with 50, 50.
    auto* roto = dynamic_cast<CZERotoscopeAdjust*>(Make(1, 143));
    ASSERT_NE(roto, nullptr);
    roto->ResetValues();
    EXPECT_EQ(IntOf(Effect(1, 143), 102), 0);
    EXPECT_EQ(IntOf(Effect(1, 143), 100), 50);
    EXPECT_EQ(IntOf(Effect(1, 143), 101), 50);
    EXPECT_EQ(roto->Rows().RowAt(0).kind, ZE_ADJ_CHECK);
    m_panel.reset();
    ASSERT_TRUE(m_dock->RemoveClipFilterAt(0));

    // Multilevel threshold: the fourth type button writes 9 = 4; a stored 8
    // selects the last button; the blend combo's first entry writes 0.
    auto* threshold = dynamic_cast<CZEMultilevelThresholdAdjust*>(Make(0, 4));
    ASSERT_NE(threshold, nullptr);
    threshold->ResetValues();
    CZEEIFFilter* levels = Effect(0, 4);
    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(IntOf(levels, 9), 1);
    EXPECT_EQ(IntOf(levels, 19), 0);
    EXPECT_EQ(IntOf(levels, 12), 50);
    threshold->Rows().SetValueAt(1, 3);
    Moved(threshold, threshold->Rows().WindowAt(1));
    EXPECT_EQ(IntOf(levels, 9), 4);
    const int32_t last = 8;
    levels->GetFilter()->SetValue(9, &last);
    threshold->ReloadValues(0, 0);
    EXPECT_EQ(threshold->Rows().ValueAt(1), 7);

    // Neon 02: a reset writes its colour 0xFFE500.
    m_panel.reset();
    ASSERT_TRUE(m_dock->RemoveClipFilterAt(0));
    auto* neon = dynamic_cast<CZENeon02Adjust*>(Make(1, 122));
    ASSERT_NE(neon, nullptr);
    neon->ResetValues();
    EXPECT_EQ(IntOf(Effect(1, 122), 101), 0xFFE500);
    // Ink splatter: with "Use Color" off the colour is disabled yet reset
    // to black; a position of 0.3339 writes 333 and moving it writes both.
    m_panel.reset();
    ASSERT_TRUE(m_dock->RemoveClipFilterAt(0));
    auto* ink = dynamic_cast<CZEInkSplatterAdjust*>(Make(1, 81));
    ASSERT_NE(ink, nullptr);
    ink->ResetValues();
    CZEEIFFilter* splatter = Effect(1, 81);
    ASSERT_NE(splatter, nullptr);
    EXPECT_EQ(IntOf(splatter, 106), 0);
    EXPECT_FALSE(ui::IsWindowEnabled(ink->Rows().WindowAt(0)->GetSafeHwnd())) << "Use Color off";
    ink->SendMessage(ui::WM_COMMAND, Command(10667, ui::BN_CLICKED), 0);
    EXPECT_TRUE(ui::IsWindowEnabled(ink->Rows().WindowAt(0)->GetSafeHwnd())) << "Use Color on";
    EXPECT_EQ(IntOf(splatter, 105), 1);
    ink->Rows().SetValueAt(2, ZE_AdjustToPerMille(0.3339f), 500);
    Moved(ink, ink->Rows().WindowAt(2));
    EXPECT_EQ(IntOf(splatter, 100), 333);
    EXPECT_EQ(IntOf(splatter, 101), 500);

    // Wiggle: the duration at its minimum 5 writes 0.5; a stored 2.25 reads 22.
    m_panel.reset();
    ASSERT_TRUE(m_dock->RemoveClipFilterAt(0));
    auto* wiggle = dynamic_cast<CZEWiggleAdjust*>(Make(1, 175));
    ASSERT_NE(wiggle, nullptr);
    wiggle->ResetValues();
    CZEEIFFilter* wiggling = Effect(1, 175);
    ASSERT_NE(wiggling, nullptr);
    EXPECT_EQ(IntOf(wiggling, 103), 1) << "Repeat ticked";
    wiggle->Rows().SetValueAt(4, 5);
    Moved(wiggle, wiggle->Rows().WindowAt(4));
    EXPECT_FLOAT_EQ(FloatOf(wiggling, 104), 0.5f);
    const float duration = 2.25f;
    wiggling->GetFilter()->SetValue(104, &duration);
    wiggle->ReloadValues(0, 0);
    EXPECT_EQ(wiggle->Rows().ValueAt(4), 22);
}

// A value row some types do not use is enabled by the type, on a change, a
// reset and a reload alike.
TEST_F(SecondSeries, TypesEnableTheRowsTheyUse)
{
    auto enabled = [](CZEGenericAdjust* panel, int row) {
        return ui::IsWindowEnabled(panel->Rows().WindowAt(row)->GetSafeHwnd()) != ui::FALSE;
    };
    auto* roughen = dynamic_cast<CZERoughenEdgeAdjust*>(Make(1, 182));
    ASSERT_NE(roughen, nullptr);
    roughen->ResetValues();
    EXPECT_EQ(IntOf(Effect(1, 182), 100), 1);
    EXPECT_TRUE(enabled(roughen, 4)) << "type 1 uses the intensity";
    roughen->Rows().SetValueAt(1, 0);
    Moved(roughen, roughen->Rows().WindowAt(1));
    EXPECT_EQ(IntOf(Effect(1, 182), 100), 0);
    EXPECT_FALSE(enabled(roughen, 4)) << "type 0 does not";
    m_panel.reset();
    ASSERT_TRUE(m_dock->RemoveClipFilterAt(0));

    auto* tonemap = dynamic_cast<CZETonemapAdjust*>(Make(1, 151));
    ASSERT_NE(tonemap, nullptr);
    tonemap->ResetValues();
    CZEEIFFilter* effect = Effect(1, 151);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(IntOf(effect, 100), 2);
    EXPECT_FALSE(enabled(tonemap, 5));
    EXPECT_FALSE(enabled(tonemap, 6));
    const struct {
        int type;
        bool white, exposure;
    } cases[] = {{0, true, false}, {1, false, true}, {3, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const int32_t type = c.type;
        effect->GetFilter()->SetValue(100, &type);
        tonemap->ReloadValues(0, 0);
        EXPECT_EQ(enabled(tonemap, 5), c.white) << "reloaded";
        EXPECT_EQ(enabled(tonemap, 6), c.exposure) << "reloaded";
    }
}

// Hue, saturation and brightness are key-framed: between keys they are
// disabled, on a key a change writes that key only.
TEST_F(SecondSeries, HueSaturationBrightnessWritesTheKeyAtTheBar)
{
    auto* panel = dynamic_cast<CZEHueSaturationBrightnessAdjust*>(Make(0, 5));
    ASSERT_NE(panel, nullptr);
    panel->ResetValues();
    CZEEIFFilter* hsb = Effect(0, 5);
    ASSERT_NE(hsb, nullptr);
    hsb->AddKeyFrame(0);
    hsb->AddKeyFrame(20);
    ASSERT_TRUE(hsb->HasKeyFrames());
    panel->ReloadValues(1, 0);
    ASSERT_TRUE(panel->InKeyFrameMode());
    panel->SyncToPosition(10);
    EXPECT_FALSE(ui::IsWindowEnabled(panel->Rows().WindowAt(0)->GetSafeHwnd())) << "between keys";
    panel->SyncToPosition(20);
    ASSERT_TRUE(ui::IsWindowEnabled(panel->Rows().WindowAt(0)->GetSafeHwnd())) << "on a key";
    panel->Rows().SetValueAt(0, 90);
    Moved(panel, panel->Rows().WindowAt(0));
    int32_t at20 = 0, at0 = 0;
    hsb->GetFilter()->GetKeyFrameValue(100, 20, &at20); // the value at a frame
    hsb->GetFilter()->GetKeyFrameValue(100, 0, &at0);
    EXPECT_EQ(at20, 90) << "the key at the bar";
    EXPECT_EQ(at0, 0) << "the other key unchanged";
}

// A preset pick fills its rows and writes every row once: sepia's tone
// 11, toning's grading 3, the transparent screen's view 22.
TEST_F(SecondSeries, PresetPicksFillTheirRows)
{
    auto* sepia = dynamic_cast<CZESepiaAdjust*>(Make(0, 0));
    ASSERT_NE(sepia, nullptr);
    sepia->ResetValues();
    CZEEIFFilter* tone = Effect(0, 0);
    ASSERT_NE(tone, nullptr);
    EXPECT_EQ(IntOf(tone, 0), 75) << "the defaults are no preset's";
    EXPECT_EQ(IntOf(tone, 1), 150);
    EXPECT_EQ(IntOf(tone, 9), 1);
    sepia->Rows().SetValueAt(0, 11);
    Moved(sepia, sepia->Rows().WindowAt(0));
    EXPECT_EQ(IntOf(tone, 0), 142);
    EXPECT_EQ(IntOf(tone, 1), 133);
    EXPECT_EQ(IntOf(tone, 9), 11);
    EXPECT_EQ(sepia->Rows().ValueAt(1), 142) << "the control shows it";
    sepia->Rows().SetValueAt(0, 1);
    Moved(sepia, sepia->Rows().WindowAt(0));
    EXPECT_EQ(IntOf(tone, 0), 77) << "item 1 is a preset, not the defaults";
    EXPECT_EQ(IntOf(tone, 1), 169);
    m_panel.reset();
    ASSERT_TRUE(m_dock->RemoveClipFilterAt(0));

    auto* toning = dynamic_cast<CZEToningAdjust*>(Make(1, 160));
    ASSERT_NE(toning, nullptr);
    toning->ResetValues();
    CZEEIFFilter* grade = Effect(1, 160);
    ASSERT_NE(grade, nullptr);
    toning->Rows().SetValueAt(1, 3);
    Moved(toning, toning->Rows().WindowAt(1));
    EXPECT_FLOAT_EQ(FloatOf(grade, 100), 15.0f);
    EXPECT_EQ(IntOf(grade, 101), 10);
    EXPECT_EQ(IntOf(grade, 102), 20);
    EXPECT_EQ(IntOf(grade, 103), 40);
    EXPECT_EQ(IntOf(grade, 104), 255);
    EXPECT_EQ(IntOf(grade, 105), -5);
    EXPECT_EQ(IntOf(grade, 109), 40);
    EXPECT_FLOAT_EQ(FloatOf(grade, 106), 100.0f);
    EXPECT_FLOAT_EQ(FloatOf(grade, 107), 1.0f);
    EXPECT_FLOAT_EQ(FloatOf(grade, 108), 1.0f);
    toning->Rows().SetValueAt(1, 5);
    Moved(toning, toning->Rows().WindowAt(1));
    EXPECT_EQ(IntOf(grade, 102), -10);
    m_panel.reset();
    ASSERT_TRUE(m_dock->RemoveClipFilterAt(0));

    auto* screen = dynamic_cast<CZETransparentScreenAdjust*>(Make(1, 68));
    ASSERT_NE(screen, nullptr);
    screen->ResetValues();
    CZEEIFFilter* glass = Effect(1, 68);
    ASSERT_NE(glass, nullptr);
    EXPECT_EQ(IntOf(glass, 100), 80);
    EXPECT_EQ(IntOf(glass, 101), 500);
    screen->Rows().SetValueAt(0, 22);
    Moved(screen, screen->Rows().WindowAt(0));
    EXPECT_EQ(IntOf(glass, 100), -170);
    EXPECT_EQ(IntOf(glass, 101), 500);
    EXPECT_EQ(IntOf(glass, 108), 22);
    // The outline's colour and width follow its switch.
    EXPECT_TRUE(ui::IsWindowEnabled(screen->Rows().WindowAt(6)->GetSafeHwnd()));
    screen->SendMessage(ui::WM_COMMAND, Command(10366, ui::BN_CLICKED), 0);
    EXPECT_EQ(IntOf(glass, 105), 0);
    EXPECT_FALSE(ui::IsWindowEnabled(screen->Rows().WindowAt(6)->GetSafeHwnd()));
    EXPECT_FALSE(ui::IsWindowEnabled(screen->Rows().WindowAt(7)->GetSafeHwnd()));
    // A centre of 0.25 writes 250.
    screen->Rows().SetValueAt(1, ZE_AdjustToPerMille(0.25f), 500);
    Moved(screen, screen->Rows().WindowAt(1));
    EXPECT_EQ(IntOf(glass, 103), 250);
}

// The colour bar of the isolates shows only while the panel is open: the
// binding shows it, a save or an undo snapshot taken meanwhile keeps it off,
// the closed panel clears it.
TEST_F(SecondSeries, IsolatesShowTheirColourBarOnlyWhileOpen)
{
    for (const int index : {23, 180}) {
        SCOPED_TRACE(index);
        CZEEIFFilter* effect = m_dock->AddEffectToSelectedClip(1, index);
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(IntOf(effect, 103), 0) << "a new effect has the closed look";
        CZEBaseAdjust* panel = Make(1, index);
        ASSERT_NE(panel, nullptr);
        panel->ReloadValues(1, 0);
        EXPECT_EQ(IntOf(effect, 103), 1) << "the binding shows the bar";
        tinyxml2::XMLDocument doc;
        tinyxml2::XMLElement* raw = doc.NewElement("CRFilter");
        doc.InsertEndChild(raw);
        CZEProjElement saved(raw);
        effect->SaveXml(&saved);
        std::unique_ptr<CZEEIFFilter> fresh(ZE_NewFilterOfCategory(1, index, ZE_GetClipMgr()->Engine()));
        ASSERT_NE(fresh, nullptr);
        const int32_t shown = 1;
        fresh->GetFilter()->SetValue(103, &shown);
        fresh->LoadXml(&saved);
        EXPECT_EQ(IntOf(fresh.get(), 103), 0) << "saved as the closed panel leaves it";
        // Unticked, a later reload keeps it off.
        panel->SendMessage(ui::WM_COMMAND, Command(10669, ui::BN_CLICKED), 0);
        EXPECT_EQ(IntOf(effect, 103), 0);
        panel->ReloadValues(1, 0);
        EXPECT_EQ(IntOf(effect, 103), 0) << "the panel's own state";
        panel->SendMessage(ui::WM_COMMAND, Command(10669, ui::BN_CLICKED), 0);
        EXPECT_EQ(IntOf(effect, 103), 1);
        m_panel.reset();
        EXPECT_EQ(IntOf(effect, 103), 0) << "the closed panel clears it";
        ASSERT_TRUE(m_dock->RemoveClipFilterAt(0));
    }
    // The mask's amount is greyed without transparency, still written.
    auto* mask = dynamic_cast<CZEIsolateMaskAdjust*>(Make(1, 180));
    ASSERT_NE(mask, nullptr);
    mask->ResetValues();
    EXPECT_EQ(IntOf(Effect(1, 180), 105), 50);
    EXPECT_FALSE(ui::IsWindowEnabled(mask->Rows().WindowAt(5)->GetSafeHwnd()));
}

// The zoom rectangle's reset writes its own frame, and its zoom is keyed.
TEST_F(SecondSeries, ZoomRectResetsItsFrameAndKeysTheZoom)
{
    auto* panel = dynamic_cast<CZEZoomRectAdjust*>(Make(1, 85));
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->GetKeyFrmBar(), nullptr);
    panel->ResetValues();
    CZEEIFFilter* zoom = Effect(1, 85);
    ASSERT_NE(zoom, nullptr);
    float pair[2];
    PairOf(zoom, 14, pair);
    EXPECT_FLOAT_EQ(pair[0], 0.4f);
    EXPECT_FLOAT_EQ(pair[1], 0.45f);
    PairOf(zoom, 15, pair);
    EXPECT_FLOAT_EQ(pair[0], 0.2f);
    EXPECT_FLOAT_EQ(pair[1], 0.1f);
    EXPECT_EQ(IntOf(zoom, 100), 100);
    EXPECT_EQ(IntOf(zoom, 101), 3);
    EXPECT_EQ(IntOf(zoom, 102), 1);
    EXPECT_EQ(IntOf(zoom, 103), 1);
    zoom->AddKeyFrame(0);
    zoom->AddKeyFrame(20);
    panel->ReloadValues(1, 0);
    ASSERT_TRUE(panel->InKeyFrameMode());
    panel->SyncToPosition(10);
    EXPECT_FALSE(ui::IsWindowEnabled(panel->Rows().WindowAt(3)->GetSafeHwnd())) << "between keys";
    EXPECT_TRUE(ui::IsWindowEnabled(panel->Rows().WindowAt(0)->GetSafeHwnd())) << "the selectors stay";
    panel->SyncToPosition(20);
    panel->Rows().SetValueAt(3, 250);
    Moved(panel, panel->Rows().WindowAt(3));
    int32_t at20 = 0, at0 = 0;
    zoom->GetFilter()->GetKeyFrameValue(100, 20, &at20);
    zoom->GetFilter()->GetKeyFrameValue(100, 0, &at0);
    EXPECT_EQ(at20, 250);
    EXPECT_EQ(at0, 100);
}

// The bar beside a square's corner pair centres it: the circles on the
// shorter preview side, the squares on the side they centre along.
TEST_F(SecondSeries, SquareFramesCentreOnThePreview)
{
    int preview[2] = {0, 0}, isExport = 0;
    ZE_GetClipMgr()->Engine()->GetPreviewSize(preview, &isExport);
    ASSERT_GT(preview[0], 0);
    ASSERT_GT(preview[1], 0);
    const int shorter = std::min(preview[0], preview[1]);
    auto centred = [](float fraction, int length, int side) {
        return float(length / 2 - int(fraction * float(side)) / 2) / float(length);
    };
    const struct {
        int index, sizeId, size, scale, which;
        bool shorterSide;
    } cases[] = {
        {166, 16, 500, 1000, 0, true},  {166, 16, 500, 1000, 1, true}, {12, 16, 500, 1000, 0, true},
        {168, 100, 70, 100, 0, false},  {168, 100, 70, 100, 1, false}, {162, 100, 80, 100, 0, false},
        {163, 100, 200, 100, 0, false}, {115, 100, 80, 100, 1, false}, {149, 100, 80, 100, 0, false},
    };
    if (preview[0] == 1920 && preview[1] == 1080) {
        EXPECT_FLOAT_EQ(centred(0.5f, 1920, 1080), 0.359375f) << "the magnifier";
        EXPECT_FLOAT_EQ(centred(0.7f, 1920, 1920), 0.15f) << "the overlap";
        EXPECT_FLOAT_EQ(centred(2.0f, 1920, 1920), -0.5f) << "a wave twice the preview";
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.index << " size " << c.size << " which " << c.which);
        CZEBaseAdjust* panel = Make(1, c.index);
        ASSERT_NE(panel, nullptr);
        panel->ResetValues();
        CZEAdjustRows* rows = RowsOf(panel);
        int size = -1;
        for (int i = 0; i < rows->Count(); ++i)
            if (rows->RowAt(i).id == c.sizeId && rows->RowAt(i).kind == ZE_ADJ_VALUE)
                size = i;
        ASSERT_GE(size, 0);
        rows->SetValueAt(size, c.size);
        Moved(panel, rows->WindowAt(size));
        ui::Wnd* bar = nullptr;
        for (ui::HWND child = ui::GetWindow(panel->GetSafeHwnd(), ui::GW_CHILD); child;
             child = ui::GetWindow(child, ui::GW_HWNDNEXT))
            if (auto* w = dynamic_cast<CZEOffsetScaleBarWnd*>(ui::Wnd::FromHandle(child)))
                bar = w;
        ASSERT_NE(bar, nullptr) << "the centring bar";
        const int32_t kind = c.which;
        {
            // A centring click writes the position and refreshes once.
            CFilterSpyOn spy(Effect(1, c.index));
            panel->SendMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_VALUE_CHANGED,
                               reinterpret_cast<ui::LPARAM>(ZE_NewNotifyData(ZE_NOTIFY_KIND_VALUE, sizeof kind, &kind, bar)));
            EXPECT_TRUE(spy->Written().count(14)) << Calls(*spy);
            EXPECT_EQ(spy->Refreshes(), 1) << Calls(*spy);
        }
        const float fraction = float(c.size) / float(c.scale);
        const int side = c.shorterSide ? shorter : preview[c.which];
        float position[2] = {0, 0};
        PairOf(Effect(1, c.index), 14, position);
        EXPECT_FLOAT_EQ(position[c.which], centred(fraction, preview[c.which], side));
        m_panel.reset();
        while (FilterCount() > 0 && m_dock->RemoveClipFilterAt(0)) {
        }
    }
}

// A square dragged on the player: its width is the size, read back as
// itself (0.555 shows 55 and writes 0.55; 1.5 shows 150), and a resize
// alone reads the corner the effect moved.
TEST_F(SecondSeries, SquareFramesTakeTheirDragsFromThePlayer)
{
    const struct {
        int index;
        float width;
        int shown;
        float written;
    } cases[] = {{168, 0.555f, 55, 0.55f}, {162, 1.5f, 150, 1.5f}, {115, 0.53f, 53, 0.53f}, {166, 0.59f, 590, 0.59f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        CZEBaseAdjust* panel = Make(1, c.index);
        ASSERT_NE(panel, nullptr);
        panel->ResetValues();
        CZEEIFFilter* effect = Effect(1, c.index);
        ASSERT_NE(effect, nullptr);
        auto* info = new CZERectFrameInfo;
        info->m_size[0] = info->m_size[1] = c.width;
        info->m_nChanged = 0x04;
        CZERectFrameData frame(info, nullptr, ui::SIZE{-1, -1});
        EXPECT_NE(panel->ApplyPreviewFrameChange(&frame), 0);
        CZEAdjustRows* rows = RowsOf(panel);
        const int sizeId = c.index == 166 ? 16 : 100;
        for (int i = 0; i < rows->Count(); ++i)
            if (rows->RowAt(i).id == sizeId && rows->RowAt(i).kind == ZE_ADJ_VALUE) {
                EXPECT_EQ(rows->ValueAt(i), c.shown);
            }
        EXPECT_FLOAT_EQ(FloatOf(effect, sizeId), c.written);
        // Moved: the corner written as dragged.
        info->m_position[0] = 0.3f;
        info->m_position[1] = 0.2f;
        info->m_nChanged = 0x02;
        EXPECT_NE(panel->ApplyPreviewFrameChange(&frame), 0);
        float at[2];
        PairOf(effect, 14, at);
        EXPECT_FLOAT_EQ(at[0], 0.3f);
        EXPECT_FLOAT_EQ(at[1], 0.2f);
        m_panel.reset();
        ASSERT_TRUE(m_dock->RemoveClipFilterAt(0));
    }
}

// The frames turned by their angle: a turn from the player of 360 or more
// counts back from -360; the trim rectangle's trim rows are for key points.
TEST_F(SecondSeries, FrameAnglesAndTrimRows)
{
    const struct {
        int index, angleId, turned, written;
    } cases[] = {{16, 105, 365, -355}, {10, 100, 400, -320}, {11, 100, 360, -360}, {10, 100, 359, 359}, {11, 100, -500, -500}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.index << " " << c.turned);
        auto* panel = dynamic_cast<CZEGenericRectAdjust*>(Make(1, c.index));
        ASSERT_NE(panel, nullptr);
        panel->ResetValues();
        EXPECT_EQ(panel->m_bRotationHandle, 1) << "the frame turns";
        panel->m_nShapeValue = c.turned;
        EXPECT_NE(panel->ApplyFrameShape(1), 0);
        EXPECT_EQ(IntOf(Effect(1, c.index), c.angleId), c.written);
        for (int i = 0; i < panel->Rows().Count(); ++i)
            if (panel->Rows().RowAt(i).id == c.angleId && panel->Rows().RowAt(i).kind == ZE_ADJ_VALUE) {
                EXPECT_EQ(panel->Rows().ValueAt(i), c.written) << "shown";
            }
        m_panel.reset();
        ASSERT_TRUE(m_dock->RemoveClipFilterAt(0));
    }
    // The trim-path line's reset: its own frame, plainly.
    auto* line = dynamic_cast<CZETrimPathLineAdjust*>(Make(1, 10));
    ASSERT_NE(line, nullptr);
    line->ResetValues();
    float pair[2];
    PairOf(Effect(1, 10), 14, pair);
    EXPECT_FLOAT_EQ(pair[0], 0.25f);
    EXPECT_FLOAT_EQ(pair[1], 0.45f);
    PairOf(Effect(1, 10), 15, pair);
    EXPECT_FLOAT_EQ(pair[0], 0.5f);
    EXPECT_FLOAT_EQ(pair[1], 0.1f);
    EXPECT_EQ(IntOf(Effect(1, 10), 102), 1000);
    EXPECT_EQ(IntOf(Effect(1, 10), 103), 0xFFFFFF);
    m_panel.reset();
    ASSERT_TRUE(m_dock->RemoveClipFilterAt(0));

    auto* rect = dynamic_cast<CZETrimPathRectAdjust*>(Make(1, 11));
    ASSERT_NE(rect, nullptr);
    rect->ResetValues();
    auto enabled = [&](int row) { return ui::IsWindowEnabled(rect->Rows().WindowAt(row)->GetSafeHwnd()) != ui::FALSE; };
    // Rows: colour, type, width, angle, start 1, end 1, start 2, end 2.
    EXPECT_FALSE(enabled(1)) << "no type without key frames";
    for (int row = 4; row < 8; ++row)
        EXPECT_FALSE(enabled(row)) << row;
    EXPECT_TRUE(enabled(2));
    EXPECT_TRUE(enabled(3));
    CZEEIFFilter* trim = Effect(1, 11);
    trim->AddKeyFrame(0);
    trim->AddKeyFrame(20);
    rect->ReloadValues(1, 0);
    rect->SyncToPosition(20);
    EXPECT_TRUE(enabled(1)) << "on a key";
    EXPECT_TRUE(enabled(4));
    EXPECT_TRUE(enabled(5));
    EXPECT_FALSE(enabled(6)) << "the first type has no second stretch";
    EXPECT_FALSE(enabled(7));
    rect->Rows().SetValueAt(1, 2);
    Moved(rect, rect->Rows().WindowAt(1));
    EXPECT_EQ(IntOf(trim, 106), 2);
    EXPECT_TRUE(enabled(6));
    EXPECT_TRUE(enabled(7));
    rect->SyncToPosition(10);
    EXPECT_FALSE(enabled(4)) << "between keys";
    EXPECT_FALSE(enabled(3));
}

// A layout's type forgets the cell; a cell moves the frame and the inner
// picture to its preset, all written at once.
TEST_F(SecondSeries, LayoutCellsPlaceThePicture)
{
    auto* pip = dynamic_cast<CZEPIPAdjust*>(Make(1, 169));
    ASSERT_NE(pip, nullptr);
    pip->ResetValues();
    CZEEIFFilter* effect = Effect(1, 169);
    ASSERT_NE(effect, nullptr);
    auto visible = [](CZEBaseAdjust* panel, int row, size_t button) {
        auto* strip = static_cast<CZEImgBtnWnd*>(RowsOf(panel)->WindowAt(row));
        return ui::IsWindowVisible(strip->m_buttons[button]->GetSafeHwnd()) != ui::FALSE;
    };
    EXPECT_FALSE(visible(pip, 3, 2)) << "two cells for type 0";
    // Rows: caption, types, caption, cells, offset, zoom, caption, colour, thickness.
    pip->Rows().SetValueAt(1, 3);
    Moved(pip, pip->Rows().WindowAt(1));
    EXPECT_EQ(IntOf(effect, 104), 3);
    EXPECT_EQ(IntOf(effect, 105), -1) << "no cell chosen";
    EXPECT_EQ(pip->Rows().ValueAt(3), -1);
    pip->Rows().SetValueAt(3, 1);
    {
        // A cell click writes the frame, the picture and the cell at once:
        // one refresh.
        CFilterSpyOn spy(effect);
        Moved(pip, pip->Rows().WindowAt(3));
        EXPECT_EQ(spy->Refreshes(), 1) << Calls(*spy);
        EXPECT_TRUE(spy->RefreshLast()) << Calls(*spy);
    }
    float pair[2];
    PairOf(effect, 14, pair);
    EXPECT_FLOAT_EQ(pair[0], 0.77f);
    EXPECT_FLOAT_EQ(pair[1], 0.6f);
    PairOf(effect, 15, pair);
    EXPECT_FLOAT_EQ(pair[0], 0.18f);
    EXPECT_FLOAT_EQ(pair[1], 0.35f);
    PairOf(effect, 102, pair);
    EXPECT_FLOAT_EQ(pair[0], 0.36f);
    EXPECT_FLOAT_EQ(pair[1], 0.275f);
    EXPECT_EQ(IntOf(effect, 100), 35);
    EXPECT_EQ(IntOf(effect, 105), 1);
    // The stored type again: the cell is forgotten, the type not rewritten.
    Moved(pip, pip->Rows().WindowAt(1));
    EXPECT_EQ(IntOf(effect, 105), -1);
    pip->ReloadValues(0, 0);
    EXPECT_EQ(pip->Rows().ValueAt(3), -1) << "reloaded as none";
    pip->Rows().SetValueAt(1, 9);
    Moved(pip, pip->Rows().WindowAt(1));
    EXPECT_TRUE(visible(pip, 3, 3)) << "four cells for type 9";
    pip->Rows().SetValueAt(1, 8);
    Moved(pip, pip->Rows().WindowAt(1));
    EXPECT_TRUE(visible(pip, 3, 2));
    EXPECT_FALSE(visible(pip, 3, 3));
    // The border's colour only with a border.
    EXPECT_FALSE(ui::IsWindowEnabled(pip->Rows().WindowAt(7)->GetSafeHwnd()));
    pip->Rows().SetValueAt(8, 1);
    Moved(pip, pip->Rows().WindowAt(8));
    EXPECT_TRUE(ui::IsWindowEnabled(pip->Rows().WindowAt(7)->GetSafeHwnd()));
    m_panel.reset();
    ASSERT_TRUE(m_dock->RemoveClipFilterAt(0));

    auto* aspect = dynamic_cast<CZEPIPAspectAdjust*>(Make(1, 170));
    ASSERT_NE(aspect, nullptr);
    aspect->ResetValues();
    CZEEIFFilter* fixed = Effect(1, 170);
    ASSERT_NE(fixed, nullptr);
    EXPECT_FLOAT_EQ(FloatOf(fixed, 103), 0.5f);
    aspect->Rows().SetValueAt(1, 2);
    Moved(aspect, aspect->Rows().WindowAt(1));
    EXPECT_EQ(IntOf(fixed, 101), -1);
    aspect->Rows().SetValueAt(3, 1);
    Moved(aspect, aspect->Rows().WindowAt(3));
    PairOf(fixed, 14, pair);
    EXPECT_FLOAT_EQ(pair[0], 0.67f);
    EXPECT_FLOAT_EQ(pair[1], 0.35f);
    EXPECT_FLOAT_EQ(FloatOf(fixed, 103), 0.3f);
    EXPECT_EQ(IntOf(fixed, 100), 2);
    EXPECT_EQ(IntOf(fixed, 101), 1);
}

// The transform's picture fitted and centred: on a reset (size 1) and by
// the bar (at the size), as the object's picture fitted to the preview.
TEST_F(SecondSeries, TransformFitsThePictureToThePreview)
{
    const struct {
        int W, H, w, h;
        float size, x, y;
    } cases[] = {
        {1920, 1080, 1080, 1080, 1.0f, 0.21875f, 0.0f},
        {1280, 720, 640, 360, 0.5f, 0.25f, 0.25f},
        {1920, 1080, -1, -1, 1.0f, float(960 - 0) / 1920.0f, float(540 - 0) / 1080.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.W << "x" << c.H << " " << c.w << "x" << c.h);
        float at[2] = {0, 0};
        ASSERT_TRUE(ZE_CentredFit(c.W, c.H, c.w, c.h, c.size, at));
        if (c.w > 0) {
            EXPECT_FLOAT_EQ(at[0], c.x);
            EXPECT_FLOAT_EQ(at[1], c.y);
        }
    }
    float at[2] = {0, 0};
    EXPECT_FALSE(ZE_CentredFit(0, 1080, 1080, 1080, 1.0f, at)) << "no preview";
    EXPECT_FALSE(ZE_CentredFit(1920, 1080, 0, 1080, 1.0f, at)) << "no object";

    // Without its frame on the player a reset writes the corner 0, 0.
    auto* panel = dynamic_cast<CZETransformAdjust*>(Make(1, 2));
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->GetKeyFrmBar(), nullptr);
    panel->ResetValues();
    CZEEIFFilter* transform = Effect(1, 2);
    ASSERT_NE(transform, nullptr);
    float pair[2] = {1, 1};
    PairOf(transform, 102, pair);
    EXPECT_FLOAT_EQ(pair[0], 0.0f);
    EXPECT_FLOAT_EQ(pair[1], 0.0f);
    EXPECT_FLOAT_EQ(FloatOf(transform, 101), 1.0f);
    EXPECT_EQ(IntOf(transform, 103), 100);
    // The slider at 2500 writes 2.5.
    panel->Rows().SetValueAt(1, 2500);
    Moved(panel, panel->Rows().WindowAt(1));
    EXPECT_FLOAT_EQ(FloatOf(transform, 101), 2.5f);
}

// The page panels' type frees one corner, kept within the picture; the
// perspective's offset pair moves all four, unclamped.
TEST_F(SecondSeries, PageCornersAndThePerspectiveOffset)
{
    auto* peel = dynamic_cast<CZEPagePeelAdjust*>(Make(1, 164));
    ASSERT_NE(peel, nullptr);
    peel->ResetValues();
    CZEEIFFilter* page = Effect(1, 164);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(IntOf(page, 105), 4);
    EXPECT_EQ(IntOf(page, 104), 0);
    float point[2];
    PairOf(page, 102, point);
    EXPECT_FLOAT_EQ(point[0], 0.95f);
    EXPECT_FLOAT_EQ(point[1], 0.98f);
    auto editable = [](CZEGenericPolyAdjust* panel, int corner) {
        return ui::IsWindowEnabled(panel->PairOfPoint(corner)->GetSafeHwnd()) != ui::FALSE;
    };
    EXPECT_TRUE(editable(peel, 2)) << "type 4 moves the lower right";
    EXPECT_FALSE(editable(peel, 0));
    EXPECT_FALSE(editable(peel, 1));
    EXPECT_FALSE(editable(peel, 3));
    peel->Rows().SetValueAt(1, 2); // type 3
    Moved(peel, peel->Rows().WindowAt(1));
    EXPECT_EQ(IntOf(page, 105), 3);
    EXPECT_TRUE(editable(peel, 3)) << "type 3 moves the upper right";
    EXPECT_FALSE(editable(peel, 2));
    EXPECT_NE(peel->ApplyPoint(3, SZE_FPOINT{1.2f, -0.5f}, 1), 0);
    PairOf(page, 103, point);
    EXPECT_FLOAT_EQ(point[0], 1.0f) << "within the picture";
    EXPECT_FLOAT_EQ(point[1], 0.0f);
    m_panel.reset();
    ASSERT_TRUE(m_dock->RemoveClipFilterAt(0));

    auto* curl = dynamic_cast<CZEPageCurlAdjust*>(Make(1, 165));
    ASSERT_NE(curl, nullptr);
    curl->ResetValues();
    EXPECT_EQ(IntOf(Effect(1, 165), 106), 2);
    EXPECT_TRUE(editable(curl, 2));
    EXPECT_FALSE(editable(curl, 1));
    EXPECT_FALSE(ui::IsWindowVisible(curl->PairOfPoint(0)->GetSafeHwnd())) << "the upper corners are hidden";
    m_panel.reset();
    ASSERT_TRUE(m_dock->RemoveClipFilterAt(0));

    auto* perspective = dynamic_cast<CZEPerspective4PosAdjust*>(Make(1, 35));
    ASSERT_NE(perspective, nullptr);
    ASSERT_NE(perspective->GetKeyFrmBar(), nullptr);
    perspective->ResetValues();
    CZEEIFFilter* corners = Effect(1, 35);
    ASSERT_NE(corners, nullptr);
    PairOf(corners, 103, point);
    EXPECT_FLOAT_EQ(point[0], 1.0f) << "the lower right corner";
    EXPECT_FLOAT_EQ(point[1], 1.0f);
    perspective->Rows().SetValueAt(0, 100, 0);
    Moved(perspective, perspective->Rows().WindowAt(0));
    perspective->Rows().SetValueAt(0, 150, 0);
    Moved(perspective, perspective->Rows().WindowAt(0));
    PairOf(corners, 101, point);
    EXPECT_NEAR(point[0], 0.15f, 1e-6) << "moved 0.1, then 0.05";
    PairOf(corners, 104, point);
    EXPECT_NEAR(point[0], 1.15f, 1e-6) << "unclamped";
}

// One panel serves the fourteen look-up-table families: the family's
// tables in a list whose choice is the table (102), the header the
// family's name.
TEST_F(SecondSeries, LookupTablesListTheirFamily)
{
    const struct {
        int index, count;
        const char16_t *first, *last;
    } cases[] = {{45, 42, u"SNS_197*", u"SNS_X-pr****"}, {40, 10, nullptr, nullptr}, {53, 14, nullptr, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        auto* panel = dynamic_cast<CZELookupTableAdjust*>(Make(1, c.index));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->GetNameTextId(), 6282 + c.index);
        CZEContentsPannel* list = nullptr;
        for (ui::HWND child = ui::GetWindow(panel->GetSafeHwnd(), ui::GW_CHILD); child;
             child = ui::GetWindow(child, ui::GW_HWNDNEXT))
            if (auto* w = dynamic_cast<CZEContentsPannel*>(ui::Wnd::FromHandle(child)))
                list = w;
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(int(list->m_items.size()), c.count);
        if (c.first) {
            EXPECT_EQ(std::u16string(list->m_items.front()->GetName()), c.first);
            EXPECT_EQ(std::u16string(list->m_items.back()->GetName()), c.last);
        } else {
            const std::u16string name(ZE_GetResText(6282 + c.index).GetString());
            EXPECT_EQ(std::u16string(list->m_items[1]->GetName()), name + u" 02");
        }
        if (ZE_ScaleInt(90) == 90) {
            EXPECT_EQ(panel->GetPanelHeightForWidth(300), list->CalcHeight(300) + 90) << "the list and 90 more";
        }
        panel->ResetValues();
        CZEEIFFilter* effect = Effect(1, c.index);
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(IntOf(effect, 102), 0);
        EXPECT_EQ(IntOf(effect, 100), 0);
        EXPECT_FLOAT_EQ(FloatOf(effect, 103), 1.0f);
        EXPECT_EQ(IntOf(effect, 101), c.index - 40) << "the family is the effect's";
        // Table 7 clicked: its index written, one refresh.
        {
            CFilterSpyOn spy(effect);
            panel->SendMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_VALUE_CHANGED,
                               reinterpret_cast<ui::LPARAM>(ZE_NewNotifyData(ZE_CONTENTS_KIND_ITEM, 0,
                                                                             list->m_items[7].get(), list)));
            EXPECT_TRUE(spy->Written().count(102)) << Calls(*spy);
            EXPECT_EQ(spy->Refreshes(), 1) << Calls(*spy);
        }
        EXPECT_EQ(IntOf(effect, 102), 7);
        EXPECT_EQ(IntOf(effect, 101), c.index - 40);
        // A table past the family shows the first and writes nothing.
        const int32_t far = 99;
        effect->GetFilter()->SetValue(102, &far);
        panel->ReloadValues(0, 0);
        EXPECT_EQ(IntOf(effect, 102), 99);
        m_panel.reset();
        ASSERT_TRUE(m_dock->RemoveClipFilterAt(0));
    }
}

// Warhol's tab t shows the colours of cells 3t..3t + 2 and 12 + t; with the
// invert on, the pop-up chooses the tile and the tabs rest.
TEST_F(SecondSeries, WarholShowsOneTileAtATime)
{
    auto* panel = dynamic_cast<CZEWarholAdjust*>(Make(1, 71));
    ASSERT_NE(panel, nullptr);
    panel->ResetValues();
    CZEEIFFilter* warhol = Effect(1, 71);
    ASSERT_NE(warhol, nullptr);
    EXPECT_EQ(IntOf(warhol, 103), 0x47D8F1);
    EXPECT_EQ(IntOf(warhol, 118), 0x3A3AF2);
    CZEAdjustRows& rows = panel->Rows();
    auto shown = [&](int id) {
        for (int i = 0; i < rows.Count(); ++i)
            if (rows.RowAt(i).id == id && rows.RowAt(i).kind == ZE_ADJ_COLOR)
                return ui::IsWindowVisible(rows.WindowAt(i)->GetSafeHwnd()) != ui::FALSE;
        return false;
    };
    auto tileShown = [&](int t) {
        for (int cell = 0; cell < 16; ++cell) {
            const bool of = cell / 3 == t && cell < 12 ? true : cell == 12 + t;
            if (shown(103 + cell) != of)
                return false;
        }
        return true;
    };
    EXPECT_TRUE(tileShown(0));
    rows.SetValueAt(4, 2); // the third tab
    Moved(panel, rows.WindowAt(4));
    EXPECT_TRUE(tileShown(2));
    EXPECT_EQ(IntOf(warhol, 102), 1) << "a tab writes nothing";
    // Invert on: the pop-up's tile.
    rows.SetValueAt(1, 4);
    Moved(panel, rows.WindowAt(1));
    EXPECT_EQ(IntOf(warhol, 102), 4);
    panel->SendMessage(ui::WM_COMMAND, Command(10503, ui::BN_CLICKED), 0);
    EXPECT_EQ(IntOf(warhol, 101), 1);
    EXPECT_TRUE(tileShown(3));
    EXPECT_FALSE(ui::IsWindowEnabled(rows.WindowAt(4)->GetSafeHwnd())) << "the tabs rest";
    // Transparency off greys the fourth colour of each tile.
    panel->SendMessage(ui::WM_COMMAND, Command(10902, ui::BN_CLICKED), 0);
    EXPECT_EQ(IntOf(warhol, 119), 0);
    for (int i = 0; i < rows.Count(); ++i)
        if (rows.RowAt(i).id == 118) {
            EXPECT_FALSE(ui::IsWindowEnabled(rows.WindowAt(i)->GetSafeHwnd()));
        }
    // A stored tile past the four shows the first and writes nothing.
    const int32_t far = 9;
    warhol->GetFilter()->SetValue(102, &far);
    panel->ReloadValues(0, 0);
    EXPECT_EQ(rows.ValueAt(1), 1);
    EXPECT_EQ(IntOf(warhol, 102), 9);
}

// The second white balance's screen pick: the effect shows its pick mode
// only while it runs; a left press takes the pixel under the pointer; Esc,
// Enter, a right press, the panel's end and a quit end it without a colour
// (the quit posted again); other keys reach nothing.
TEST_F(SecondSeries, WhiteBalancePicksOnTheScreen)
{
    auto* panel = dynamic_cast<CZEWhiteBalance02Adjust*>(Make(1, 136));
    ASSERT_NE(panel, nullptr);
    panel->ResetValues();
    CZEEIFFilter* balance = Effect(1, 136);
    ASSERT_NE(balance, nullptr);
    EXPECT_EQ(IntOf(balance, 104), 0xFFFFFF);
    int modeWhileRead = -1;
    ZE_SetScreenPixelReader([&](ui::POINT, uint32_t& colour) {
        modeWhileRead = IntOf(balance, 100);
        colour = 0x123456;
        return true;
    });
    auto select = [&] { panel->SendMessage(ui::WM_COMMAND, Command(10905, ui::BN_CLICKED), 0); };

    // A pointer move and a left press take the pixel.
    ui::PostMessage(nullptr, ui::WM_MOUSEMOVE, 0, ui::MAKELPARAM(10, 10));
    ui::PostMessage(nullptr, ui::WM_LBUTTONDOWN, 0, ui::MAKELPARAM(10, 10));
    select();
    EXPECT_EQ(modeWhileRead, 1) << "the pick mode while picking";
    EXPECT_EQ(IntOf(balance, 104), 0x123456);
    EXPECT_EQ(IntOf(balance, 100), 0) << "and off after";

    // Keys other than Esc and Enter reach nothing; Esc, Enter and a right
    // press end it with the colour unchanged.
    const int32_t white = 0xFFFFFF;
    balance->GetFilter()->SetValue(104, &white);
    panel->ReloadValues(0, 0);
    for (const ui::UINT end : {ui::UINT(ui::VK_ESCAPE), ui::UINT(ui::VK_RETURN), ui::UINT(0)}) {
        SCOPED_TRACE(end);
        ui::PostMessage(nullptr, ui::WM_KEYDOWN, 'A', 0);
        if (end)
            ui::PostMessage(nullptr, ui::WM_KEYDOWN, end, 0);
        else
            ui::PostMessage(nullptr, ui::WM_RBUTTONDOWN, 0, 0);
        select();
        EXPECT_EQ(IntOf(balance, 104), 0xFFFFFF);
        EXPECT_EQ(IntOf(balance, 100), 0);
    }

    // A quit ends it and is posted again.
    ui::PostQuitMessage(3);
    select();
    EXPECT_EQ(IntOf(balance, 100), 0);
    ui::MSG quit{};
    ASSERT_TRUE(ui::PeekMessage(&quit, nullptr, ui::WM_QUIT, ui::WM_QUIT, ui::PM_REMOVE)) << "the quit is kept";
    EXPECT_EQ(int(quit.wParam), 3);

    // The panel's window going while it picks ends it; nothing of the
    // panel is touched after.
    struct CCloser : public ui::Wnd {
        ui::Wnd* panel = nullptr;
        ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override
        {
            if (message == ui::WM_USER && panel && panel->GetSafeHwnd())
                panel->DestroyWindow();
            return ui::Wnd::WindowProc(message, wParam, lParam);
        }
    } closer;
    closer.panel = panel;
    ASSERT_TRUE(closer.CreateEx(0, ZE_RegisterWndClass(u"PickCloser").c_str(), u"", ui::WS_POPUP, 0, 0, 1, 1, nullptr, 0));
    ui::PostMessage(closer.GetSafeHwnd(), ui::WM_USER, 0, 0);
    select();
    EXPECT_EQ(panel->GetSafeHwnd(), nullptr);
    EXPECT_EQ(IntOf(balance, 100), 0) << "the closed panel leaves the mode off";
    closer.DestroyWindow();
    ZE_SetScreenPixelReader(nullptr);
}

// Sizes in hundredths and pairs in thousandths read back as themselves:
// 53, 59 and 105 stay, and a reloaded 251 stays when the other box moves.
TEST_F(SecondSeries, SizesAndPairsReadBackAsThemselves)
{
    for (const int index : {168, 170, 162, 115}) {
        SCOPED_TRACE(index);
        CZEBaseAdjust* panel = Make(1, index);
        ASSERT_NE(panel, nullptr);
        panel->ResetValues();
        CZEEIFFilter* effect = Effect(1, index);
        CZEAdjustRows* rows = RowsOf(panel);
        int size = -1, pair = -1;
        for (int i = 0; i < rows->Count(); ++i) {
            if (rows->RowAt(i).kind == ZE_ADJ_VALUE && rows->RowAt(i).conv == ZE_ADJ_FLOAT && size < 0)
                size = i;
            if (rows->RowAt(i).kind == ZE_ADJ_PAIR && rows->RowAt(i).id == 14)
                pair = i;
        }
        ASSERT_GE(size, 0);
        ASSERT_GE(pair, 0);
        for (const int value : {53, 59, 105}) {
            if (value > rows->RowAt(size).maximum)
                continue;
            rows->SetValueAt(size, value);
            Moved(panel, rows->WindowAt(size));
            panel->ReloadValues(0, 0);
            EXPECT_EQ(rows->ValueAt(size), value);
        }
        const float stored[2] = {0.251f, 0.3f};
        effect->GetFilter()->SetValue(14, stored);
        panel->ReloadValues(0, 0);
        ASSERT_EQ(rows->ValueAt(pair, 0), 251);
        rows->SetValueAt(pair, rows->ValueAt(pair, 0), 400);
        Moved(panel, rows->WindowAt(pair));
        float held[2];
        PairOf(effect, 14, held);
        EXPECT_EQ(ZE_AdjustToPerMille(held[0]), 251) << "the other box moved";
        m_panel.reset();
        ASSERT_TRUE(m_dock->RemoveClipFilterAt(0));
    }
    // The one conversion's examples.
    EXPECT_EQ(ZE_AdjustTruncScaled(0.555f, 100.0f), 55);
    EXPECT_EQ(ZE_AdjustTruncScaled(1.9999f, 10.0f), 19);
    EXPECT_EQ(ZE_AdjustTruncScaled(0.29999f, 10.0f), 2);
    EXPECT_EQ(ZE_AdjustTruncScaled(0.53f, 100.0f), 53);
}

// The panels' heights at 100 %: the key-frame bar and the rows by the
// rhythm of their Parts.
TEST_F(SecondSeries, HeightsAtOneHundredPercent)
{
    for (const auto& [kind, index, height] : {std::tuple{0, 5, 271}, {1, 166, 307}, {1, 11, 523}}) {
        CZEBaseAdjust* panel = Make(kind, index);
        ASSERT_NE(panel, nullptr) << index;
        panel->LayoutPanel(300, 400);
        EXPECT_EQ(panel->GetTotalHeight(), height) << index;
    }
}

} // namespace secondseries
