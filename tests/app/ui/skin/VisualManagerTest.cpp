// The skin's visual manager: its colour table, the colour helpers at the
// values it uses, repeated set-up, destruction, the caption text colours, the
// plain display mode, and the frames and captions it paints.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "ui/DialogTemplates.h"
#include "ui/Input.h"
#include "ui/NonClient.h"
#include "ui/Screen.h"
#include "ui/kit/Dialog.h"
#include "ui/kit/DrawManager.h"
#include "ui/kit/KitColors.h"
#include "ui/testkit/Clock.h"
#include "ui/testkit/TestKit.h"
#include "SkinPicture.h"
#include "WindowTestApp.h"
#include "ZEVisualManager.h"

namespace {

using namespace ui;
using kit::MenuImages;
using kit::VisualManager;

TEST(SkinColorHelpers, PinnedAtTheValuesTheSkinUses)
{
    // Colours are in COLORREF order, blue in the high byte. The results round per channel: 0x44 is
    // 68, and 85 percent of it is 57.8, giving 58 or 0x3A. Lightening moves towards 255: 28 + 227
    // × 0.028 = 34.4, giving 0x22. An alpha of 300 would take 0x80 past 255 and stops at 0xFF. The
    // mix weighs 3 to 1: (0x30 × 3 + 0x1C) / 4 = 0x2B.
    struct Case {
        gdi::COLORREF got, expected;
    } const cases[] = {
        {kit::PixelAlpha(0x444444, 75), 0x333333},
        {kit::PixelAlpha(0x444444, 85), 0x3A3A3A},
        {kit::PixelAlpha(0x111111, 103), 0x121212},
        {kit::PixelAlpha(0xAAAAAA, 75), 0x808080},
        {kit::PixelAlpha(0x808080, 300), 0xFFFFFF},
        {kit::ColorMakeLighter(0x1C1C1C, 0.028), 0x222222},
        {kit::ColorMakeLighter(0x1C1C1C, 0.5), 0x8E8E8E},
        {kit::ColorMakeLighter(0x1C1C1C, 0.15), 0x3E3E3E},
        {kit::ColorMakeDarker(0xAAAAAA, 0.35), 0x6F6F6F},
        {kit::ColorMakeDarker(0x2D2D2D, 0.1), 0x292929},
        {kit::ColorMakeDarker(0x0080FF, 0.5), 0x004080},
        {kit::ColorMakeLighter(0x444444, 0.5), 0xA2A2A2},
        {kit::SmartMixColors(0x3060C0, 0x1C1C1C, 1, 3, 1), 0x2B4F97},
        {kit::ColorMakePale(0x808080, 0.9), 0xE6E6E6},
        {kit::ColorMakePale(0x0000FF, 0.5), 0x0000FF},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected) << std::hex << c.expected;
    // A pale colour keeps its hue at the lightness asked for.
    const QColor pale(gdi::QColorFromColorRef(kit::ColorMakePale(0x3060C0, 0.9)));
    // A tolerance is needed because the colour has been rounded to 8 bits per channel. The
    // expected hue is built from red 0xC0, green 0x60, blue 0x30, the COLORREF bytes read
    // backwards.
    EXPECT_NEAR(pale.lightnessF(), 0.9, 0.01);
    EXPECT_NEAR(pale.hslHueF(), QColor(0xC0, 0x60, 0x30).hslHueF(), 0.01);
}

// The visual manager instance, the kit colours, the screen override and the caption height are
// shared by the whole process, so TearDown resets them after each test, even one that stopped at a
// failed assertion. The height needs it because ZE_InstallVisualManager leaves it at 31.
class SkinTest : public vxtest::WindowTest {
protected:
    void TearDown() override
    {
        kit::VisualManager::SetInstance(nullptr);
        kit::ResetKitColors();
        Screen::ClearOverride();
        SetCaptionHeight(23);
        vxtest::WindowTest::TearDown();
    }
};

TEST_F(SkinTest, EveryColourAndBrushAfterConstruction)
{
    // This skin is a local object that is not installed as the instance. Its own colours come from
    // construction, while the process-wide kit colours are set by ModifyGlobalColors, which
    // therefore runs before the table reads them.
    CZEVisualManager skin;
    skin.ModifyGlobalColors();
    const kit::KitColors& g = kit::GetKitColors();
    // Several entries are the helper results tested above: clrHot is 75 percent of 0x444444,
    // clrEditPrompt is 0xAAAAAA darkened by 0.35, comboFace is 0x1C1C1C lightened by 0.15. A
    // changed base colour thus moves more than one row. Menu image 3 is no grey, so its byte order
    // matters: blue 0xB8, green 0xB1, red 0xA5.
    struct Case {
        const char* name;
        gdi::COLORREF got, expected;
    } const cases[] = {
        {"clrLine", CZEVisualManager::clrLine, 0x444444},
        {"clrHot", skin.clrHot, 0x333333},
        {"clrHotLight", skin.clrHotLight, 0x3A3A3A},
        {"clrTextHighlight", skin.clrTextHighlight, 0xFFFFFF},
        {"clrTextDisabled", skin.clrTextDisabled, 0x444444},
        {"clrGripperBack", skin.clrGripperBack, 0x1C1C1C},
        {"clrRibbonTabsText", skin.clrRibbonTabsText, 0xAAAAAA},
        {"clrPanelDark", skin.clrPanelDark, 0x111111},
        {"clrPushedText", skin.clrPushedText, 0xAAAAAA},
        {"clrFace2", skin.clrFace2, 0x1C1C1C},
        {"clrControlBack", skin.clrControlBack, 0x222222},
        {"clrDialogBack", skin.clrDialogBack, 0x1C1C1C},
        {"clrEditPrompt", skin.clrEditPrompt, 0x6F6F6F},
        {"clrFocusBorder", skin.clrFocusBorder, 0x444444},
        {"clrPanelMid", skin.clrPanelMid, 0x2D2D2D},
        {"clrCaptionText", skin.clrCaptionText, 0xAAAAAA},
        {"clrCaptionTextInactive", skin.clrCaptionTextInactive, 0xAAAAAA},
        {"clrDialogBorderInactive", skin.clrDialogBorderInactive, 0x000000},
        {"clrFace3", skin.clrFace3, 0x1C1C1C},
        {"clrComboPressed", skin.clrComboPressed, 0x1C1C1C},
        {"clrBackground", skin.clrBackground, 0x2D2D2D},
        {"clrAutoHideHot", skin.clrAutoHideHot, 0xFFFFFF},
        {"clrCaptionButtonHot", skin.clrCaptionButtonHot, 0x292929},
        {"clrCaptionButtonPressed", skin.clrCaptionButtonPressed, 0x444444},
        {"clrCheckMark", skin.clrCheckMark, 0x999999},
        {"highlight", skin.m_kit.highlight, 0x292929},
        {"pressed", skin.m_kit.pressed, 0x444444},
        {"menuFace", skin.m_kit.menuFace, 0x353535},
        {"separator", skin.m_kit.separator, 0x111111},
        {"comboBorder", skin.m_kit.comboBorder, 0x8E8E8E},
        {"comboFace", skin.m_kit.comboFace, 0x3E3E3E},
        {"group0", skin.m_kit.group[0], 0x333333},
        {"oneMore", skin.m_kit.oneMore, 0x111111},
        {"global buttonFace", g.buttonFace, 0x353535},
        {"global buttonText", g.buttonText, 0xAAAAAA},
        {"global greyText", g.greyText, 0x444444},
        {"global frameBorder", g.frameBorder, 0x444444},
        {"global hotText", g.hotText, 0xFFFFFF},
        {"global barFace", g.barFace, 0x1C1C1C},
        {"global darkFace", g.darkFace, 0x111111},
        {"global middle", g.background, 0x222222},
        {"global border", g.border, 0x111111},
        {"global lightFace", g.lightFace, 0x2D2D2D},
        {"menu image 0", MenuImages::GetColor(0), 0x717171},
        {"menu image 1", MenuImages::GetColor(1), 0x999999},
        {"menu image 3", MenuImages::GetColor(3), 0xB8B1A5},
        {"menu image 5", MenuImages::GetColor(5), 0x444444},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected) << c.name;
    EXPECT_EQ(skin.bDrawRibbonBorders, 1);
    // The caption brush stays null after set-up, unlike the brushes below, so code that uses it
    // has to allow for that.
    EXPECT_EQ(skin.brCaption, nullptr);
    for (const kit::OwnedBrush* brush : {&skin.brLine, &skin.brHot, &skin.brHotLight, &skin.brFace2, &skin.brControlBack,
                                         &skin.brCaptionButtonHot, &skin.brBackground, &skin.brCaptionButtonPressed})
        EXPECT_NE(brush->get(), nullptr);
    for (const kit::OwnedBrush* brush : {&g.faceBrush, &g.darkBrush, &g.darkBrush2, &g.middleBrush})
        EXPECT_NE(brush->get(), nullptr);
    EXPECT_NE(skin.GetDlgBackBrush(nullptr), nullptr);
    // Index 0 answers the line colour and index 7 the menu face, both matching their rows in the
    // table.
    EXPECT_EQ(skin.GetColor(0), 0x444444u);
    EXPECT_EQ(skin.GetColor(1), 0x000000u);
    EXPECT_EQ(skin.GetColor(7), 0x353535u);
}

TEST_F(SkinTest, ASecondSetUpRemakesTheBrushesAndLeaksNothing)
{
    // The sanitizer's leak check at exit holds the "nothing leaks" half.
    CZEVisualManager skin;
    skin.ModifyGlobalColors();
    // A green no set-up produces makes the later check for 0xAAAAAA meaningful: the colour must
    // have been put back by one of the two calls that follow.
    skin.SetCaptionTextColor(0x00FF00, 1);
    skin.OnUpdateSystemColors();
    skin.ModifyGlobalColors();
    EXPECT_NE(skin.brLine.get(), nullptr);
    EXPECT_NE(kit::GetKitColors().darkBrush.get(), nullptr);
    // The set-up undoes the caption colours.
    EXPECT_EQ(skin.clrCaptionText, 0xAAAAAAu);
    EXPECT_EQ(skin.clrCaptionTextInactive, 0xAAAAAAu);
}

TEST_F(SkinTest, DestructionResetsTheMenuImageColours)
{
    {
        // The inner scope ends the skin's life before the loop reads the colours, which are static
        // and outlive it. Construction alone is enough to set them, as ModifyGlobalColors is not
        // called here.
        CZEVisualManager skin;
        EXPECT_EQ(MenuImages::GetColor(3), 0xB8B1A5u);
    }
    for (int state : {0, 1, 3, 5})
        EXPECT_EQ(MenuImages::GetColor(state), MenuImages::kDefault) << state;
}

TEST_F(SkinTest, SetCaptionTextColorAnswersTheOldAndSetsBoth)
{
    CZEVisualManager skin;
    // The answer is the colour that was in force before the call, so a caller can keep it and put
    // it back later. The second argument ends up in bCustomCaptionColors.
    EXPECT_EQ(skin.SetCaptionTextColor(0x123456, 1), 0xAAAAAAu);
    EXPECT_EQ(skin.clrCaptionText, 0x123456u);
    EXPECT_EQ(skin.clrCaptionTextInactive, 0x123456u);
    EXPECT_EQ(skin.bCustomCaptionColors, 1);
    // A flag of 0 still stores the colour: both the active and the inactive query answer the new
    // value afterwards.
    EXPECT_EQ(skin.SetCaptionTextColor(0xABCDEF, 0), 0x123456u);
    EXPECT_EQ(skin.GetNcCaptionTextColor(TRUE), 0xABCDEFu);
    EXPECT_EQ(skin.GetNcCaptionTextColor(FALSE), 0xABCDEFu);
}

// The basic style yields a lone close button, which TheCloseButtonClosesThroughItsHitCode relies
// on; maximize and minimize buttons come in through extra.
DialogTemplate FrameTemplate(uint32_t extra = 0)
{
    DialogTemplate tmpl;
    tmpl.id = 7701;
    tmpl.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | extra;
    tmpl.units = RECT{0, 0, 160, 80};
    tmpl.caption = u"Frame";
    tmpl.file = "test";
    return tmpl;
}

// A parentless dialog whose frame is drawn by the visual manager. Both switches are set in the
// constructor, so they are in force before Create makes the window and its first frame messages
// arrive.
class FramedDialog : public kit::Dialog {
public:
    explicit FramedDialog(uint32_t extra = 0) : kit::Dialog(FrameTemplate(extra), nullptr)
    {
        EnableVisualManagerStyle(TRUE, TRUE);
        m_bFramedCaption = TRUE;
    }
};

TEST_F(SkinTest, AtColourDepthEightEveryOverrideDrawsWhatTheBaseDraws)
{
    ScreenOverride screen;
    // Eight bits per pixel is what puts the skin into its plain mode. The override covers both
    // drawings of each operation, so the screen itself cannot make them differ.
    screen.bitsPerPixel = 8;
    screen.monitors.push_back({RECT{0, 0, 1280, 800}, RECT{0, 0, 1280, 760}});
    Screen::SetOverride(screen);
    // Each operation draws into a picture once through the skin and once
    // through the base; the pictures must be equal.
    using Draw = std::function<QImage()>;
    // The functions below look up the current visual manager when they are called, not when they
    // are defined, so one function serves for the base pass and the skin pass alike.
    struct Operation {
        const char* name;
        std::function<QImage()> draw;
    };
    auto frame = [] {
        // A new dialog for each pass, so that no frame state carries over from one manager to the
        // other. The creation is checked with EXPECT because a googletest ASSERT cannot be used in
        // a function that returns a value.
        FramedDialog dialog;
        EXPECT_TRUE(dialog.Create(0, nullptr));
        dialog.ShowWindow(SW_SHOWNA);
        SetActiveWindow(dialog);
        return testkit::Render(dialog);
    };
    auto background = [] {
        QImage picture(40, 20, QImage::Format_ARGB32_Premultiplied);
        // On a transparent ground a pixel painted black differs from one not painted at all, which
        // an opaque black ground would hide.
        picture.fill(Qt::transparent);
        gdi::Dc dc(&picture, QPoint(0, 0), QRegion(0, 0, 40, 20));
        kit::VisualManager::Get()->OnFillBackground(&dc, RECT{0, 0, 40, 20}, nullptr);
        return picture;
    };
    auto caption = [] {
        QImage picture(2, 1, QImage::Format_ARGB32_Premultiplied);
        // Answers that are not drawings are stored as pixels, so that one picture comparison
        // covers them too. The alpha is forced to 0xFF to keep the colour intact in a
        // premultiplied picture. Red and blue trade places here, equally in both passes.
        picture.setPixel(0, 0, 0xFF000000u | kit::VisualManager::Get()->GetNcCaptionTextColor(TRUE));
        picture.setPixel(1, 0, kit::VisualManager::Get()->GetDlgBackBrush(nullptr) ? 0xFFFFFFFFu : 0xFF000000u);
        return picture;
    };
    auto controls = [] {
        QImage picture(120, 20, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        gdi::Dc dc(&picture, QPoint(0, 0), QRegion(0, 0, 120, 20));
        kit::ButtonPaint state;
        state.pushed = state.hot = true;
        // Starts at 0 so that a hook which leaves the text colour alone gives the same pixel in
        // both passes. That pixel sits in the last corner, clear of the three controls, which end
        // at x 80.
        gdi::COLORREF text = 0;
        kit::VisualManager::Get()->OnDrawPushButton(&dc, RECT{0, 0, 40, 20}, state, true, text);
        kit::VisualManager::Get()->DrawCheckBox(&dc, RECT{40, 0, 60, 20}, true, 1, true, false);
        kit::VisualManager::Get()->DrawRadioButton(&dc, RECT{60, 0, 80, 20}, true, true, true, true);
        picture.setPixel(119, 19, 0xFF000000u | text);
        return picture;
    };
    // The kit controls' hooks, each in its own cell, and their answers as
    // pixels of the last row.
    auto kitControls = [] {
        // Fetched anew in each pass, since the loop below swaps the instance between calls and
        // destroys nothing this function still holds.
        VisualManager* vm = kit::VisualManager::Get();
        // There is room for 24 cells of 20 pixels, of which 20 are used, and row 20 underneath is
        // kept for the answers. A hook added beyond the last cell would draw outside the picture
        // and go uncompared, so the width must grow with the list.
        QImage picture(20 * 24, 21, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        gdi::Dc dc(&picture, QPoint(0, 0), QRegion(0, 0, picture.width(), 21));
        int cell = 0;
        // Each call hands out the next cell: the first is x 0 to 20, the second 20 to 40. Separate
        // cells keep a later hook from painting over the difference an earlier one made.
        const auto next = [&] {
            const RECT r{cell * 20, 0, cell * 20 + 20, 20};
            ++cell;
            return r;
        };
        std::vector<gdi::COLORREF> answers;
        answers.push_back(vm->OnDrawControlBorder(&dc, next(), nullptr, false));
        vm->OnDrawEditClearButton(&dc, next(), true, false);
        vm->OnDrawComboDropButton(&dc, next(), false, false, true);
        vm->OnDrawComboBorder(&dc, next(), false, false, false);
        vm->OnFillCombo(&dc, next(), false, false, false);
        answers.push_back(vm->OnFillComboBoxItem(&dc, nullptr, 0, next(), false, true));
        vm->OnFillSpinButton(&dc, next(), false);
        vm->OnDrawSpinButtons(&dc, next(), 0x05, false);
        answers.push_back(vm->OnFillListBox(&dc, next()));
        answers.push_back(vm->OnFillListBoxItem(&dc, next(), true, true, false));
        answers.push_back(vm->OnDrawEditListCaption(&dc, next()));
        vm->OnDrawHeaderCtrlBorder(&dc, next(), true, false, true);
        vm->DrawScrollBarBackground(&dc, next());
        vm->DrawScrollBarThumb(&dc, next(), false, true, false, false);
        vm->DrawScrollBarButton(&dc, nullptr, next(), true, false, false, true, false);
        vm->OnDrawDateTimeDropButton(&dc, next(), false, true, false);
        // Kept in a variable because the hook takes the same rectangle twice; calling next() for
        // each argument would give two different cells.
        const RECT channel = next();
        vm->OnDrawSliderChannel(&dc, channel, false, &channel, 0x0000FF, false);
        vm->OnDrawSliderThumb(&dc, next(), true, false, false, false);
        vm->OnDrawProgressMarqueeDot(&dc, next());
        vm->OnDrawGroupExpandCollapse(&dc, next(), true, true, false, true);
        for (bool b : {false, true}) {
            answers.push_back(vm->GetComboboxTextColor(b));
            answers.push_back(vm->GetTreeControlFillColor(b, true));
            answers.push_back(vm->GetTreeControlTextColor(b, true));
            answers.push_back(vm->GetIntelliSenseFillColor(b));
            answers.push_back(vm->GetIntelliSenseTextColor(b));
            answers.push_back(vm->GetHeaderTextColor(b));
            answers.push_back(vm->GetURLLinkColor(b, true, true));
        }
        for (int which = 0; which < 4; ++which)
            answers.push_back(vm->GetEditCtrlColor(which));
        answers.push_back(vm->GetEditTextColor());
        answers.push_back(vm->GetListControlMarkedColor());
        answers.push_back(vm->GetListControlTextColor());
        answers.push_back(vm->IsOwnerDrawScrollBar());
        answers.push_back(vm->GetEditCtrlTextColor(nullptr));
        // Records whether there is a brush, not its handle, as handles from two managers may
        // differ without any visible difference.
        answers.push_back(vm->GetEditCtrlBackgroundBrush(nullptr) != nullptr);
        answers.push_back(vm->DrawComboBoxText(&dc, nullptr));
        kit::VisualManager::CalendarColors calendar;
        vm->GetCalendarColors(true, false, calendar);
        for (gdi::COLORREF c : calendar.c)
            answers.push_back(c);
        // One pixel per answer from the left, so the number of answers must stay within the
        // picture's width.
        for (size_t i = 0; i < answers.size(); ++i)
            picture.setPixel(int(i), 20, 0xFF000000u | answers[i]);
        return picture;
    };
    // The docking, tab, outlook, caption-bar, status-bar and ribbon rows.
    auto elements = [] {
        VisualManager* vm = kit::VisualManager::Get();
        // Of these 48 cells 46 are taken, which leaves room for two more hooks before the picture
        // has to be widened.
        QImage picture(20 * 48, 21, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        gdi::Dc dc(&picture, QPoint(0, 0), QRegion(0, 0, picture.width(), 21));
        int cell = 0;
        const auto next = [&] {
            const RECT r{cell * 20, 0, cell * 20 + 20, 20};
            ++cell;
            return r;
        };
        std::vector<gdi::COLORREF> answers;
        kit::TabWindowElement tabs;
        kit::TabElement tab;
        // One element in its hot state is shared by the ribbon hooks, so they are asked for their
        // highlighted look.
        kit::RibbonElement hot;
        hot.hot = true;
        kit::CaptionBarElement bar;
        answers.push_back(vm->OnDrawControlBarCaption(&dc, next(), true));
        answers.push_back(vm->OnDrawControlBarCaptionText(&dc, true, u"T", next()).Width());
        vm->OnDrawCaptionButton(&dc, next(), kit::DockCaptionButton{true, false, false, 5}, true, false, -1);
        answers.push_back(vm->OnFillMiniFrameCaption(&dc, next(), kit::MiniFrameElement{}, true));
        vm->OnDrawMiniFrameBorder(&dc, kit::MiniFrameElement{}, next());
        vm->OnDrawSlider(&dc, kit::SplitterElement{kit::CBRS_ALIGN_LEFT, 0}, next());
        vm->OnDrawAutoHideButtonBorder(&dc, next(), kit::AutoHideButton{});
        answers.push_back(vm->GetAutoHideButtonTextColor(kit::AutoHideButton{}));
        POINT points[4];
        // The region call takes points as its output, so it stands in a statement of its own
        // before points[2].y is read.
        answers.push_back(vm->CreateAutoHideButtonRegion(RECT{0, 0, 10, 10}, kit::CBRS_ALIGN_TOP, points));
        answers.push_back(points[2].y);
        vm->OnEraseTabsButton(&dc, next(), true, false, tabs);
        answers.push_back(vm->OnEraseTabsFrame(&dc, next(), tabs));
        vm->OnDrawTabBorder(&dc, tabs, next(), &tab);
        vm->OnDrawTab(&dc, next(), tab, true, tabs, u"T");
        vm->OnDrawTabButton(&dc, next(), tabs, tab, 5, true, false, false);
        vm->OnDrawTabDot(&dc, tabs, 0, next(), true, false);
        answers.push_back(vm->IsTabColorBar(tabs, tab));
        answers.push_back(vm->GetTabButtonState(tabs));
        answers.push_back(vm->GetTabAreaColor(tabs));
        answers.push_back(vm->OnFillOutlookPageButton(&dc, next(), true, false));
        vm->OnDrawOutlookPageButtonBorder(&dc, next(), true, false);
        answers.push_back(vm->OnFillOutlookBarCaption(&dc, next()));
        vm->OnDrawCaptionBarBorder(&dc, bar, next());
        vm->OnDrawCaptionBarInfoArea(&dc, bar, next());
        answers.push_back(vm->OnFillCaptionBarButton(&dc, bar, next(), false, true, false, false));
        vm->OnDrawCaptionBarButtonBorder(&dc, bar, next(), false, true, false, false);
        answers.push_back(vm->GetCaptionBarTextColor());
        answers.push_back(vm->GetStatusBarPaneTextColor(kit::StatusBarPane{}));
        vm->OnDrawRibbonCategory(&dc, next(), RECT{2, 0, 8, 0});
        answers.push_back(vm->OnDrawRibbonCategoryTab(&dc, next(), hot, true));
        vm->OnDrawRibbonMainButton(&dc, next(), hot);
        answers.push_back(vm->OnDrawRibbonCategoryCaption(&dc, next(), 0x3060C0, 12));
        vm->OnDrawRibbonMainButtonLabel(&dc, next(), u"f");
        answers.push_back(vm->OnDrawRibbonStatusBarPane(&dc, next(), hot));
        answers.push_back(vm->OnFillRibbonButton(&dc, next(), hot));
        vm->OnDrawRibbonButtonBorder(&dc, next(), hot);
        vm->OnDrawDefaultRibbonImage(&dc, next(), false);
        vm->OnDrawRibbonMinimizeButtonImage(&dc, next(), hot, true);
        vm->OnDrawRibbonProgressBar(&dc, next(), RECT{0, 0, 5, 5}, true);
        vm->OnDrawRibbonSliderZoomButton(&dc, next(), false, false, false, 0xAAAAAA);
        answers.push_back(vm->OnFillRibbonBackstageLeftPane(&dc, next()));
        answers.push_back(vm->OnFillRibbonPanelCaption(&dc, next()));
        answers.push_back(vm->OnDrawRibbonTabsFrame(&dc, next()));
        answers.push_back(vm->GetRibbonBackstageTextColor());
        answers.push_back(vm->GetRibbonBackstageInfoTextColor());
        vm->OnDrawRibbonQATSeparator(&dc, next());
        vm->OnDrawRibbonSeparator(&dc, next());
        vm->OnFillRibbonPanelMenuBarInCtrlMode(&dc, next());
        vm->OnDrawRibbonMenuArrow(&dc, next(), hot);
        vm->OnDrawRibbonLaunchButton(&dc, next(), hot);
        vm->OnDrawRibbonCategoryScroll(&dc, next(), true, true, false);
        vm->OnDrawTabResizeBar(&dc, tabs, next());
        answers.push_back(vm->GetTabExtraHeight(tabs));
        answers.push_back(vm->OnDrawRibbonPanel(&dc, next(), false));
        answers.push_back(vm->OnDrawRibbonButtonsGroup(&dc, next()));
        vm->OnDrawRibbonDefaultPaneButton(&dc, next(), hot, gdi::SIZE{6, 6});
        answers.push_back(vm->OnFillRibbonElementDefault(&dc, next(), hot));
        VisualManager::TabFrameColors frameColors;
        vm->GetTabFrameColors(tabs, frameColors);
        answers.push_back(frameColors.face);
        answers.push_back(frameColors.black);
        // Both start at 0 because they are passed as outputs, and a hook that leaves them
        // untouched must still give equal pixels in both passes.
        gdi::COLORREF line = 0, fill = 0;
        vm->GetRibbonSliderColors(true, 0, line, fill);
        answers.push_back(line);
        answers.push_back(fill);
        for (bool b : {false, true}) {
            answers.push_back(vm->GetRibbonEditBackgroundColor(b));
            answers.push_back(vm->GetRibbonEditTextColor(b));
            answers.push_back(vm->GetRibbonQATTextColor(b));
        }
        for (size_t i = 0; i < answers.size(); ++i)
            picture.setPixel(int(i), 20, 0xFF000000u | answers[i]);
        return picture;
    };
    const Operation operations[] = {{"OnNcPaint", frame},       {"OnFillBackground", background},
                                    {"queries", caption},       {"controls", controls},
                                    {"kit controls", kitControls}, {"elements", elements}};
    for (const Operation& op : operations) {
        // With no instance set, Get() answers the base manager. This also removes the skin left
        // over from the previous turn of the loop.
        kit::VisualManager::SetInstance(nullptr);
        const QImage plain = op.draw();
        // Ownership of the skin passes to the kit here; the next SetInstance call, or TearDown
        // after the last operation, lets it go.
        kit::VisualManager::SetInstance(std::make_unique<CZEVisualManager>());
        const QImage skinned = op.draw();
        EXPECT_EQ(plain, skinned) << op.name;
        // Two null pictures would compare equal, so this guards against a comparison that passes
        // without anything having been drawn.
        ASSERT_FALSE(plain.isNull()) << op.name;
        // Handles messages still queued by this operation before the manager is swapped again, so
        // they do not run during the next one.
        testkit::DrainPosted();
    }
}

TEST_F(SkinTest, FramesAndCaptionsOfDialogs)
{
    // Installs the skin as the instance and raises the caption height to 31, the number the row
    // positions below are worked out from.
    ZE_InstallVisualManager();
    ASSERT_EQ(GetCaptionHeight(), 31);
    FramedDialog dialog(WS_MAXIMIZEBOX);
    ASSERT_TRUE(dialog.Create(0, nullptr));
    // A solid red icon cannot be confused with the grey skin colours, so its place can be found by
    // scanning for its colour.
    dialog.m_captionIcon = QImage(16, 16, QImage::Format_ARGB32_Premultiplied);
    dialog.m_captionIcon.fill(QColor(255, 0, 0));
    dialog.ShowWindow(SW_SHOWNA);
    SetActiveWindow(dialog);
    RECT window;
    dialog.GetWindowRect(&window);
    QImage picture = testkit::Render(dialog);
    // Outline, caption fill, and the dialog background of the border.
    EXPECT_EQ(Rgb(picture, 0, 20), 0x444444u);
    EXPECT_EQ(Rgb(picture, 60, 2), 0x111111u);
    EXPECT_EQ(Rgb(picture, 1, 60), 0x1C1C1Cu);
    // The icon 11 pixels in, centred in the caption band; the title 4 after it
    // (plus the 2 the title text moves right).
    int iconLeft = -1;
    // Stops at the first red column of row 18, which crosses the icon: it covers rows 10 to 25.
    // Rgb answers red in the high byte, the reverse of a COLORREF.
    for (int x = 0; x < 40 && iconLeft < 0; ++x)
        if (Rgb(picture, x, 18) == 0xFF0000u)
            iconLeft = x;
    EXPECT_EQ(iconLeft, 11);
    // The top row of the icon: 3 pixels of border plus half of the free caption height, (31 - 16)
    // / 2 = 7, makes row 10.
    EXPECT_EQ(Rgb(picture, 11, 3 + (31 - 16) / 2), 0xFF0000u);
    int textLeft = -1;
    // The scan begins past the icon, which ends at x 27, so its red is not taken for text. A
    // column counts as text as soon as one pixel in rows 5 to 29 is not the caption fill.
    for (int x = 28; x < 80 && textLeft < 0; ++x)
        for (int y = 5; y < 30; ++y)
            if (Rgb(picture, x, y) != 0x111111u) {
                textLeft = x;
                break;
            }
    // The title starts at 11 + 16 + 4 + 2 = 33. Up to two more pixels are allowed because a glyph
    // may leave some blank space at its left edge.
    EXPECT_GE(textLeft, 11 + 16 + 4 + 2);
    EXPECT_LE(textLeft, 11 + 16 + 4 + 2 + 2);
    // Inactive: the outline turns black; a disabled frame is never active.
    SetActiveWindow(nullptr);
    picture = testkit::Render(dialog);
    EXPECT_EQ(Rgb(picture, 0, 20), 0x000000u);
    EnableWindow(dialog, FALSE);
    // The window is disabled and then told that it becomes active; the manager must still count it
    // as inactive.
    kit::VisualManager::Get()->OnFrameNcActivate(dialog, TRUE);
    EXPECT_FALSE(kit::VisualManager::Get()->IsWindowActive(dialog));
    EnableWindow(dialog, TRUE);
    // Maximized: no side borders are painted below the caption.
    ScreenOverride screen;
    screen.monitors.push_back({RECT{0, 0, 800, 600}, RECT{0, 0, 800, 560}});
    // Set before maximizing, so that the maximized size is taken from this 800 by 600 monitor and
    // not from the real screen.
    Screen::SetOverride(screen);
    dialog.ShowWindow(SW_MAXIMIZE);
    picture = testkit::Render(dialog);
    RECT client;
    dialog.GetClientRect(&client);
    // An alpha of 0 means that no painting reached this pixel at the left edge halfway down, while
    // the next check finds the caption still filled.
    EXPECT_EQ(qAlpha(picture.pixel(1, picture.height() / 2)), 0);
    EXPECT_EQ(Rgb(picture, 100, 10), 0x111111u);
}

TEST_F(SkinTest, PushButtonsCheckBoxesAndRadioButtons)
{
    CZEVisualManager skin;
    skin.ModifyGlobalColors();
    // Draws one button on a fresh transparent picture and returns it, with the text colour handed
    // back through text. The hook must answer true, which means the skin has done the drawing and
    // the caller need not.
    auto push = [&](bool pushed, bool hot, int check, bool focus, bool disabled, bool isDefault, gdi::COLORREF* text) {
        QImage picture(40, 20, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        gdi::Dc dc(&picture, QPoint(0, 0), QRegion(0, 0, 40, 20));
        kit::ButtonPaint state;
        state.pushed = pushed;
        state.hot = hot;
        state.check = check;
        state.focus = focus;
        state.disabled = disabled;
        EXPECT_TRUE(skin.OnDrawPushButton(&dc, RECT{0, 0, 40, 20}, state, isDefault, *text));
        return picture;
    };
    // Fill is read at the centre and border at the left edge. A button that is pushed and hot gets
    // the pressed fill 0x444444 unless it is checked as well, when it falls back to 0x222222.
    // Pushed without hot, hot alone and checked alone share 0x292929. The white border of a
    // default button gives way to the normal one when the button is disabled.
    struct Case {
        bool pushed, hot;
        int check;
        bool focus, disabled, isDefault;
        uint32_t fill, border, text;
    } const cases[] = {
        {true, true, 0, false, false, false, 0x444444, 0x111111, 0xAAAAAA},  // pressed
        {true, true, 1, false, false, false, 0x222222, 0x111111, 0xAAAAAA},  // pressed and checked
        {true, false, 0, true, false, false, 0x292929, 0x111111, 0xAAAAAA},  // held with focus
        {false, true, 0, false, false, false, 0x292929, 0x111111, 0xAAAAAA}, // hot
        {false, false, 0, false, false, true, 0x222222, 0xFFFFFF, 0xAAAAAA}, // default button
        {false, false, 0, false, true, true, 0x222222, 0x111111, 0xAAAAAA},  // disabled default
        {false, false, 1, false, false, false, 0x292929, 0x111111, 0xAAAAAA}, // checked
    };
    for (const Case& c : cases) {
        // Set to 0 beforehand, so the 0xAAAAAA expected below has to come from the call.
        gdi::COLORREF text = 0;
        const QImage picture = push(c.pushed, c.hot, c.check, c.focus, c.disabled, c.isDefault, &text);
        EXPECT_EQ(Rgb(picture, 20, 10), c.fill) << c.pushed << c.hot << c.check;
        EXPECT_EQ(Rgb(picture, 0, 10), c.border) << c.pushed << c.hot << c.check;
        EXPECT_EQ(text, c.text);
    }
    // Check boxes: the border by state, the fill when pressed or highlighted.
    struct BoxCase {
        // A fill of 0x000000 stands for the black ground showing through. Pressed and highlighted
        // boxes are filled and share the border 0x444444; the disabled one has a lighter border
        // and no fill.
        bool highlighted, enabled, pressed;
        uint32_t border, fill;
    } const boxes[] = {
        {false, true, false, 0x111111, 0x000000}, // no fill: what was there
        {true, true, false, 0x444444, 0x292929},
        {false, true, true, 0x444444, 0x444444},
        {false, false, false, 0xB8B8B8, 0x000000},
    };
    for (const BoxCase& c : boxes) {
        QImage picture(20, 20, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::black);
        gdi::Dc dc(&picture, QPoint(0, 0), QRegion(0, 0, 20, 20));
        // The box is drawn one pixel inside the given rectangle, so its border is found in column
        // 1 and column 0 keeps the ground.
        skin.DrawCheckBox(&dc, RECT{0, 0, 20, 20}, c.highlighted, 0, c.enabled, c.pressed);
        EXPECT_EQ(Rgb(picture, 1, 10), c.border);
        EXPECT_EQ(Rgb(picture, 10, 10), c.fill);
        EXPECT_EQ(Rgb(picture, 0, 10), 0x000000u); // deflated by one
    }
    // A checked radio button: the inner dot is white when highlighted.
    QImage radio(20, 20, QImage::Format_ARGB32_Premultiplied);
    radio.fill(Qt::black);
    gdi::Dc dc(&radio, QPoint(0, 0), QRegion(0, 0, 20, 20));
    skin.DrawRadioButton(&dc, RECT{0, 0, 20, 20}, true, true, true, false);
    EXPECT_EQ(Rgb(radio, 10, 10), 0xFFFFFFu);
    // Drawn over the first one without clearing, so the dark dot must really replace the white one
    // at the centre.
    skin.DrawRadioButton(&dc, RECT{0, 0, 20, 20}, false, true, true, false);
    EXPECT_EQ(Rgb(radio, 10, 10), 0x111111u);
}

TEST_F(SkinTest, CaptionButtonsTitleEllipsisAndAThinCaption)
{
    ZE_InstallVisualManager();
    // Close, help, maximize and minimize from the styles, right to left.
    DialogTemplate tmpl = FrameTemplate(WS_MAXIMIZEBOX | WS_MINIMIZEBOX);
    // This bit of the extended style brings in the help button expected second from the right.
    tmpl.exStyle = 0x400;
    tmpl.caption = u"A title much too long to fit before the caption buttons of this dialog";
    class Captioned : public kit::Dialog {
    public:
        // Unlike FramedDialog this one leaves m_bFramedCaption alone, and it takes its template
        // from the caller so that the test can set styles and title.
        explicit Captioned(const DialogTemplate& t) : kit::Dialog(t, nullptr) { EnableVisualManagerStyle(TRUE, TRUE); }
    } dialog(tmpl);
    ASSERT_TRUE(dialog.Create(0, nullptr));
    dialog.ShowWindow(SW_SHOWNA);
    const std::vector<kit::CaptionButton> buttons = dialog.GetCaptionButtons();
    // An assertion and not an expectation, because the lines below index the list up to entry 3.
    ASSERT_EQ(buttons.size(), 4u);
    EXPECT_EQ(buttons[0].hit, kit::HTKIT_CLOSE);
    EXPECT_EQ(buttons[1].hit, kit::HTKIT_HELP);
    EXPECT_EQ(buttons[2].hit, kit::HTKIT_MAXBUTTON);
    EXPECT_EQ(buttons[3].hit, kit::HTKIT_MINBUTTON);
    // Comparing with left + 1 allows the two buttons to touch but not to overlap.
    EXPECT_LT(buttons[1].rect.right, buttons[0].rect.left + 1);
    // The title stops before the leftmost button: nothing but caption fill
    // in the column just left of it.
    const QImage picture = testkit::Render(dialog);
    // Button rectangles use the same origin as the rendered picture, so they can address its
    // pixels directly.
    const int limit = buttons[3].rect.left;
    for (int y = buttons[3].rect.top; y < buttons[3].rect.bottom; ++y)
        EXPECT_EQ(Rgb(picture, limit - 1, y), 0x111111u) << y;
    // Somewhere left of it the title was drawn.
    bool title = false;
    // Reads row 18, about the middle of the 31-pixel caption band under its 3 pixels of border.
    // Without this search the check above would also pass for a caption that shows no title at
    // all.
    for (int x = 20; x < limit - 1 && !title; ++x)
        title = Rgb(picture, x, 3 + 15) != 0x111111u;
    EXPECT_TRUE(title);

    // A caption band shorter than a caption: only the border area is filled
    // and outlined; no title.
    class ThinDialog : public FramedDialog {
    protected:
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
        {
            // In Win32 lParam leads to a window rectangle whatever wParam says, since
            // NCCALCSIZE_PARAMS begins with one. The rectangle comes in as the window and goes
            // back as the client area; taking 3 pixels off each side leaves a band of 3 at the top
            // instead of a full caption. The base class is not asked, as it would reserve the
            // caption again.
            if (message == WM_NCCALCSIZE && lParam) {
                auto* rect = reinterpret_cast<RECT*>(lParam);
                *rect = RECT{rect->left + 3, rect->top + 3, rect->right - 3, rect->bottom - 3};
                return 0;
            }
            return FramedDialog::WindowProc(message, wParam, lParam);
        }
    } thin;
    ASSERT_TRUE(thin.Create(0, nullptr));
    thin.ShowWindow(SW_SHOWNA);
    const QImage thinPicture = testkit::Render(thin);
    EXPECT_EQ(Rgb(thinPicture, 1, 1), 0x1C1C1Cu); // the dialog background, not the caption's dark
}

TEST_F(SkinTest, HighlightedAreaFillAndTheGripper)
{
    CZEVisualManager skin;
    QImage picture(20, 12, QImage::Format_ARGB32_Premultiplied);
    gdi::Dc dc(&picture, QPoint(0, 0), QRegion(0, 0, 20, 12));
    // With a button given, the skin's own two brushes act as signals and may be swapped: highlight
    // turns to pressed for a popup, pressed turns to highlight for a checked button. The line
    // brush has the pressed colour 0x444444 too, yet draws nothing, so it is the brush handle that
    // counts and not its colour.
    struct Case {
        gdi::HBRUSH brush;
        bool popup, checked;
        uint32_t color; // 0x000000: nothing drawn
    } const cases[] = {
        {skin.m_highlightBrush.get(), false, false, 0x292929},
        {skin.m_highlightBrush.get(), true, false, 0x444444},
        {skin.m_pressedBrush.get(), false, false, 0x444444},
        {skin.m_pressedBrush.get(), false, true, 0x292929},
        {skin.brLine.get(), false, false, 0x000000},
    };
    for (const Case& c : cases) {
        picture.fill(Qt::black);
        SZE_KIT_BAR_BUTTON button{c.popup, c.checked};
        skin.OnFillHighlightedArea(&dc, RECT{0, 0, 20, 12}, c.brush, &button);
        EXPECT_EQ(Rgb(picture, 10, 6), c.color);
    }
    // Without a button the given brush fills.
    picture.fill(Qt::black);
    skin.OnFillHighlightedArea(&dc, RECT{0, 0, 20, 12}, skin.brLine.get(), nullptr);
    EXPECT_EQ(Rgb(picture, 10, 6), 0x444444u);

    // The gripper band and its dots.
    struct BandCase {
        RECT rect;
        SZE_KIT_BAR bar;
        RECT band;
    } const bands[] = {
        {{0, 0, 20, 12}, {false, false}, {1, 4, 18, 9}},  // length 20: r 0, shifted
        {{0, 0, 21, 12}, {false, false}, {0, 4, 21, 9}},  // r 1: as it is
        {{0, 0, 10, 40}, {true, true}, {4, 3, 9, 36}},    // upright tool-bar band: 36 long, r 0, shifted
        {{0, 0, 40, 10}, {true, false}, {3, 4, 36, 9}},
        {{0, 0, 1, 10}, {false, false}, {}},
    };
    for (const BandCase& c : bands)
        EXPECT_EQ(CZEVisualManager::GripperBand(c.rect, c.bar), c.band) << c.rect.right << "x" << c.rect.bottom;
    picture.fill(Qt::black);
    // A colour the skin does not use, so that finding it again after the call shows the context's
    // own colour was put back.
    dc.SetTextColor(0x123456);
    // The same 20 by 12 plain bar as in the first band case, so the dots must lie within x 1 to 18
    // and y 4 to 9, with the gripper back colour 0x1C1C1C between them.
    skin.OnDrawBarGripper(&dc, RECT{0, 0, 20, 12}, true, SZE_KIT_BAR{});
    EXPECT_EQ(dc.GetTextColor(), 0x123456u); // restored
    // Band (1, 4)-(18, 9), origin (1, 0): dots where the pattern's bit is clear.
    EXPECT_EQ(Rgb(picture, 1, 4), 0xAAAAAAu);
    EXPECT_EQ(Rgb(picture, 2, 4), 0x1C1C1Cu);
    EXPECT_EQ(Rgb(picture, 3, 6), 0xAAAAAAu);
    EXPECT_EQ(Rgb(picture, 0, 4), 0x000000u); // outside the band
}

TEST(SkinCaptionButtons, HitCodesMapToCommandsAndImages)
{
    // A zoomed window turns the maximize button into restore, an iconic one does the same for
    // minimize, and both then show image 4. Help has a command but no image, and a hit that is no
    // button gives command 0.
    struct Case {
        int hit;
        bool zoomed, iconic;
        WPARAM command;
        int image;
    } const cases[] = {
        {kit::HTKIT_CLOSE, false, false, SC_CLOSE, 5},
        {kit::HTKIT_MAXBUTTON, false, false, SC_MAXIMIZE, 6},
        {kit::HTKIT_MAXBUTTON, true, false, SC_RESTORE, 4},
        {kit::HTKIT_MINBUTTON, false, false, SC_MINIMIZE, 3},
        {kit::HTKIT_MINBUTTON, false, true, SC_RESTORE, 4},
        {kit::HTKIT_HELP, false, false, kit::SC_CONTEXTHELP, -1},
        {HTCAPTION, false, false, 0, -1},
    };
    for (const Case& c : cases) {
        // The image is looked up from the command and not from the hit code, so the zoomed or
        // iconic state need be judged just once.
        const WPARAM command = kit::CaptionHitCommand(c.hit, c.zoomed, c.iconic);
        EXPECT_EQ(command, c.command) << c.hit;
        EXPECT_EQ(kit::CaptionCommandImage(command), c.image) << c.hit;
    }
}

TEST_F(SkinTest, TheCloseButtonClosesThroughItsHitCode)
{
    ZE_InstallVisualManager();
    FramedDialog dialog;
    ASSERT_TRUE(dialog.Create(0, nullptr));
    dialog.ShowWindow(SW_SHOWNA);
    const std::vector<kit::CaptionButton> buttons = dialog.GetCaptionButtons();
    ASSERT_EQ(buttons.size(), 1u);
    RECT window;
    dialog.GetWindowRect(&window);
    // Button rectangles are relative to the window's corner, while the hit test and the non-client
    // messages take screen coordinates, so the window's origin is added.
    const POINT centre{window.left + (buttons[0].rect.left + buttons[0].rect.right) / 2,
                       window.top + (buttons[0].rect.top + buttons[0].rect.bottom) / 2};
    EXPECT_EQ(dialog.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(centre.x, centre.y)), kit::HTKIT_CLOSE);
    dialog.SendMessage(WM_NCLBUTTONDOWN, kit::HTKIT_CLOSE, MAKELPARAM(centre.x, centre.y));
    // The press captures the mouse. The release then comes as a client message, WM_LBUTTONUP, even
    // though the pointer is still over the caption.
    EXPECT_EQ(GetCapture(), dialog.GetSafeHwnd());
    POINT client = centre;
    // WM_LBUTTONUP carries client coordinates. The caption lies above the client area, so y is
    // negative here and has to be read back from lParam as a signed number.
    dialog.ScreenToClient(&client);
    dialog.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(client.x, client.y));
    EXPECT_EQ(dialog.GetSafeHwnd(), nullptr); // SC_CLOSE closed the modeless dialog
}

TEST_F(SkinTest, AHotCaptionButtonTurnsBackWhenThePointerLeaves)
{
    ZE_InstallVisualManager();
    // Lets the test move time on by itself instead of waiting. Declared before the dialog, it is
    // destroyed after it.
    testkit::Clock clock;
    FramedDialog dialog;
    ASSERT_TRUE(dialog.Create(0, nullptr));
    dialog.ShowWindow(SW_SHOWNA);
    RECT window;
    dialog.GetWindowRect(&window);
    // Taken as a copy, so it stays usable while the button list is fetched again below.
    const RECT close = dialog.GetCaptionButtons().at(0).rect;
    const POINT over{window.left + (close.left + close.right) / 2, window.top + (close.top + close.bottom) / 2};
    // One pixel in from the button's corner, where the fill shows and not the sign in its middle.
    // The colour is kept to compare with after the pointer has gone.
    const uint32_t idle = Rgb(testkit::Render(dialog), close.left + 1, close.top + 1);
    // Hot over the button: the hot fill.
    SetCursorPos(over.x, over.y);
    // The message makes the button hot, but the cursor has to be there as well, because the watch
    // later goes by where the pointer is.
    dialog.SendMessage(WM_NCMOUSEMOVE, kit::HTKIT_CLOSE, MAKELPARAM(over.x, over.y));
    ASSERT_TRUE(dialog.GetCaptionButtons().at(0).hot);
    EXPECT_EQ(Rgb(testkit::Render(dialog), close.left + 1, close.top + 1), 0x292929u);
    clock.Advance(150); // still over it
    EXPECT_TRUE(dialog.GetCaptionButtons().at(0).hot);
    // The pointer leaves the window above the caption: no message says so,
    // the watch finds it.
    SetCursorPos(over.x, window.top - 20);
    // Just the cursor was moved, with no message sent, so it must be the passing of time that
    // clears the hot state.
    clock.Advance(150);
    EXPECT_FALSE(dialog.GetCaptionButtons().at(0).hot);
    EXPECT_EQ(Rgb(testkit::Render(dialog), close.left + 1, close.top + 1), idle);
    // Into the client area: the first move there turns it back.
    SetCursorPos(over.x, over.y);
    dialog.SendMessage(WM_NCMOUSEMOVE, kit::HTKIT_CLOSE, MAKELPARAM(over.x, over.y));
    ASSERT_TRUE(dialog.GetCaptionButtons().at(0).hot);
    // The clock is not advanced and the cursor still stands over the button, so the message itself
    // has to clear the hot state at once.
    dialog.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
    EXPECT_FALSE(dialog.GetCaptionButtons().at(0).hot);
}

TEST_F(SkinTest, AMinimizedFrameIsOneCaptionAndTheApplicationsActivationMarksFrames)
{
    ZE_InstallVisualManager();
    FramedDialog dialog(WS_MINIMIZEBOX);
    ASSERT_TRUE(dialog.Create(0, nullptr));
    dialog.ShowWindow(SW_SHOWNA);
    SetActiveWindow(dialog);
    dialog.ShowWindow(SW_MINIMIZE);
    ASSERT_TRUE(IsIconic(dialog));
    QImage picture = testkit::Render(dialog);
    // Painted again after whatever the client painted: the frame alone.
    kit::VisualManager::Get()->OnNcPaint(dialog, dialog.GetCaptionButtons(), nullptr);
    picture = testkit::Render(dialog);
    const int w = picture.width(), h = picture.height();
    // The caption's dark covers the middle where a client area would be,
    // down to the row above the last; the outline goes round it.
    EXPECT_EQ(Rgb(picture, w / 2, h / 2), 0x111111u);
    // Three rows from the bottom the caption fill still shows, where a normal frame would have its
    // border in the dialog background.
    EXPECT_EQ(Rgb(picture, w / 2, h - 3), 0x111111u);
    EXPECT_EQ(Rgb(picture, 0, h / 2), 0x444444u);
    // The minimize button now restores: image 4 rather than 3.
    EXPECT_EQ(kit::CaptionHitCommand(kit::HTKIT_MINBUTTON, false, true), SC_RESTORE);
    // Back to full size, since the outline checks below read row 60.
    dialog.ShowWindow(SW_RESTORE);

    // The application's activation: every skinned frame follows it, a
    // disabled one stays inactive.
    FramedDialog other;
    ASSERT_TRUE(other.Create(0, nullptr));
    other.ShowWindow(SW_SHOWNA);
    // SendMessage reaches one window, so each frame is sent the activation separately.
    dialog.SendMessage(WM_ACTIVATEAPP, TRUE, 0);
    other.SendMessage(WM_ACTIVATEAPP, TRUE, 0);
    EXPECT_TRUE(kit::VisualManager::Get()->IsWindowActive(dialog));
    // The second dialog was not made the active window by this test, yet its outline is the active
    // 0x444444: the application's activation is enough.
    EXPECT_EQ(Rgb(testkit::Render(other), 0, 60), 0x444444u);
    dialog.SendMessage(WM_ACTIVATEAPP, FALSE, 0);
    EXPECT_FALSE(kit::VisualManager::Get()->IsWindowActive(dialog));
    EXPECT_EQ(Rgb(testkit::Render(dialog), 0, 60), 0x000000u);
    EnableWindow(other, FALSE);
    // This frame was counted as active a moment ago. Once disabled it must answer inactive, even
    // when a new activation arrives.
    other.SendMessage(WM_ACTIVATEAPP, TRUE, 0);
    EXPECT_FALSE(kit::VisualManager::Get()->IsWindowActive(other));
}

} // namespace

namespace uiskin_menus {

using namespace ui;

// Kit popup menus in the skin: the face, a hot item filled 0x444444 two
// pixels in, a hot disabled item only framed, and the three text colours.
TEST(SkinMenus, FaceHotItemsAndTextColours)
{
    // There is no fixture here, so the test sets up the application itself and puts the kit
    // colours back on its last line.
    ui::testkit::EnsureApp();
    CZEVisualManager skin;
    skin.ModifyGlobalColors();
    QImage picture(60, 20, QImage::Format_ARGB32_Premultiplied);
    gdi::Dc dc(&picture, QPoint(0, 0), QRegion(0, 0, 60, 20));
    // The face is filled first because the highlight covers just part of the item, and the checks
    // read both. The mask drops the alpha; with greys it makes no difference that a picture keeps
    // red and blue the other way round from a COLORREF.
    skin.OnFillPopupMenuBackground(&dc, RECT{0, 0, 60, 20});
    EXPECT_EQ(picture.pixel(30, 10) & 0xFFFFFF, 0x353535u);
    skin.OnHighlightMenuItem(&dc, RECT{0, 0, 60, 20}, false);
    // The item is 60 wide and the fill leaves two pixels free on each side, so it runs from x 2 to
    // 57, with the face still showing at 1 and 58.
    EXPECT_EQ(picture.pixel(1, 10) & 0xFFFFFF, 0x353535u);
    EXPECT_EQ(picture.pixel(2, 10) & 0xFFFFFF, 0x444444u);
    EXPECT_EQ(picture.pixel(57, 10) & 0xFFFFFF, 0x444444u);
    EXPECT_EQ(picture.pixel(58, 10) & 0xFFFFFF, 0x353535u);
    // Wipes the hot fill of the first item, which would otherwise still cover the centre and hide
    // that a disabled item is not filled.
    skin.OnFillPopupMenuBackground(&dc, RECT{0, 0, 60, 20});
    skin.OnHighlightMenuItem(&dc, RECT{0, 0, 60, 20}, true);
    EXPECT_EQ(picture.pixel(1, 10) & 0xFFFFFF, 0x444444u);
    EXPECT_EQ(picture.pixel(30, 10) & 0xFFFFFF, 0x353535u);
    // The arguments are hot and disabled, in that order, as with the skin's dark grey for
    // disabled, white for hot and the normal text colour when neither is set.
    EXPECT_EQ(skin.GetMenuItemTextColor(false, true), 0x555555u);
    EXPECT_EQ(skin.GetMenuItemTextColor(true, false), 0xFFFFFFu);
    EXPECT_EQ(skin.GetMenuItemTextColor(false, false), 0xAAAAAAu);
    kit::ResetKitColors(); // process-wide: the later tests draw in the kit's own
}

} // namespace uiskin_menus
