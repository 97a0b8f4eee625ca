// The skin's drawing of the kit's docking, tab, outlook, caption-bar,
// status-bar and ribbon elements, over small element records, on pictures.
#include <gtest/gtest.h>

#include <functional>

#include "ui/Screen.h"
#include "ui/kit/DrawManager.h"
#include "ui/kit/KitColors.h"
#include "SkinPicture.h"
#include "WindowTestApp.h"
#include "ZEUIFont.h"
#include "ZEVisualManager.h"

namespace {

using namespace ui;
using kit::VisualManager;

// Passes small element records, filled in by hand, to the skin's drawing methods and checks the
// pixels and colours that come back, so no docking, tab or ribbon window is needed. SetUp installs
// the skin and fetches it as the current manager; TearDown removes it and resets the shared kit
// colours and screen override. Where the skin should agree with the base manager, a test either
// swaps the installed one or asks a temporary base object. Tests that use fonts must create the
// font cache before they ask for a font, and release it at the end.
class SkinElementsTest : public vxtest::WindowTest {
protected:
    void SetUp() override
    {
        vxtest::WindowTest::SetUp();
        ZE_InstallVisualManager();
        // Null if the installed manager is not the skin; the failed ASSERT then keeps GoogleTest
        // from running the test body.
        skin = dynamic_cast<CZEVisualManager*>(VisualManager::Get());
        ASSERT_NE(skin, nullptr);
    }
    void TearDown() override
    {
        VisualManager::SetInstance(nullptr);
        kit::ResetKitColors();
        Screen::ClearOverride();
        vxtest::WindowTest::TearDown();
    }
    CZEVisualManager* skin = nullptr;
};

// Finds the width at which the gripper appears by measuring the title first, then draws captions
// on both sides of that limit.
TEST_F(SkinElementsTest, ADockingCaptionWithLessThanElevenPixelsAfterItsTitleHasNoGripper)
{
    ZE_CreateUIFontCache();
    const gdi::HFONT font = ZE_GetUIFont(9, 0);
    const std::u16string title = u"Library";
    QImage probe(4, 4, QImage::Format_ARGB32_Premultiplied);
    // A throwaway target: measuring text needs a device context with the font selected, but
    // nothing is drawn on it.
    gdi::Dc measure(&probe, QPoint(0, 0), QRegion(0, 0, 4, 4));
    measure.SelectObject(font);
    const gdi::SIZE extent = measure.GetTextExtent(title);
    // The title's width plus half its height as a gap. For a title 40 wide and 14 high the gripper
    // would start at 47, so a caption 57 wide has none and one 58 wide has it.
    const int start = int(extent.cx) + int(extent.cy) / 2; // where the gripper starts
    struct Case {
        int width;
        bool gripper;
    } const cases[] = {{start + 10, false}, {start + 11, true}, {start + 60, true}};
    for (const Case& c : cases) {
        RECT band{};
        const QImage picture = Draw(c.width, 20, [&](gdi::Dc* dc) {
            // Each picture comes with its own device context, so the font is selected again; with
            // another font the title would not have the width that start was worked out from.
            dc->SelectObject(font);
            const gdi::COLORREF text = skin->OnDrawControlBarCaption(dc, RECT{0, 0, c.width, 19}, true);
            EXPECT_EQ(text, 0xFFFFFFu);
            // The returned rectangle is the gripper's band, and it is empty when the room after
            // the title is too small.
            band = skin->OnDrawControlBarCaptionText(dc, true, title, RECT{0, 0, c.width, 19});
        });
        EXPECT_EQ(band.Width() > 0, c.gripper) << c.width;
        // The caption reaches one pixel lower; the gripper's dots are white.
        EXPECT_EQ(Rgb(picture, c.width - 1, 19), 0x444444u);
        // Counting from start leaves out the title, whose own white text ends before it.
        int white = 0;
        for (int x = start; x < c.width; ++x)
            for (int y = 0; y < 20; ++y)
                white += Rgb(picture, x, y) == 0xFFFFFFu;
        EXPECT_EQ(white > 0, c.gripper) << c.width;
    }
    // The checks above are EXPECTs, which carry on after a failure, so this line is still reached.
    // An ASSERT would return before it.
    ZE_ReleaseUIFontCache();
}

// Checks every pixel of the picture for each of the four sides, hot and not hot, and then the
// corners of the button's region.
TEST_F(SkinElementsTest, AnAutoHideStripIsSixThickAndThreeShortAtEachEnd)
{
    const RECT bounds{0, 0, 40, 30};
    // The strips follow from the bounds of 40 by 30. The right one runs from 40 - 6 = 34 to 40
    // across and from 3 to 30 - 3 = 27 down.
    struct Case {
        uint32_t align;
        RECT strip;
    } const cases[] = {
        {kit::CBRS_ALIGN_LEFT, {0, 3, 6, 27}},
        {kit::CBRS_ALIGN_TOP, {3, 0, 37, 6}},
        {kit::CBRS_ALIGN_RIGHT, {34, 3, 40, 27}},
        {kit::CBRS_ALIGN_BOTTOM, {3, 24, 37, 30}},
    };
    for (const Case& c : cases) {
        for (bool hot : {false, true}) {
            kit::AutoHideButton button;
            button.align = c.align;
            button.hot = hot;
            const QImage picture = Draw(40, 30, [&](gdi::Dc* dc) { skin->OnDrawAutoHideButtonBorder(dc, bounds, button); });
            // Pixels outside the strip must stay 0. The ASSERT in the loop ends the test at the
            // first wrong pixel, since one misplaced strip could otherwise report hundreds of
            // failures.
            const uint32_t fill = hot ? 0xFFFFFF : 0x2D2D2D;
            // Exactly the strip is filled.
            for (int y = 0; y < 30; ++y)
                for (int x = 0; x < 40; ++x)
                    ASSERT_EQ(Rgb(picture, x, y), c.strip.Contains(POINT{x, y}) ? fill : 0u)
                        << c.align << " " << x << "," << y;
            EXPECT_EQ(skin->GetAutoHideButtonTextColor(button), hot ? 0xFFFFFFu : 0xAAAAAAu);
        }
    }
    // The region: square corners, one pixel short on the far side.
    POINT points[4];
    // The method fills the caller's array and returns the number of points, so the count is
    // checked before the corners are read. Point 2 is the far corner: for the top side the height
    // drops from 30 to 29, and for the left side the width drops from 40 to 39.
    ASSERT_EQ(skin->CreateAutoHideButtonRegion(bounds, kit::CBRS_ALIGN_TOP, points), 4);
    EXPECT_EQ(points[2].x, 40);
    EXPECT_EQ(points[2].y, 29);
    ASSERT_EQ(skin->CreateAutoHideButtonRegion(bounds, kit::CBRS_ALIGN_LEFT, points), 4);
    EXPECT_EQ(points[2].x, 39);
    EXPECT_EQ(points[2].y, 30);
}

// Draws the same tab window under the skin and under the base manager and compares the pictures,
// then checks the skin's own look.
TEST_F(SkinElementsTest, TabWindowsInTheKitsSpecialLooksDrawExactlyLikeTheBase)
{
    const auto drawAll = [](const kit::TabWindowElement& tabs) {
        // Asks for the current manager at each call, so the same lambda draws with the skin or
        // with the base, whichever is installed.
        VisualManager* vm = VisualManager::Get();
        kit::TabElement active{0}, inactive{1};
        return Draw(200, 24, [&](gdi::Dc* dc) {
            vm->OnDrawTab(dc, RECT{0, 0, 50, 24}, active, true, tabs, u"A");
            vm->OnDrawTab(dc, RECT{50, 0, 100, 24}, inactive, false, tabs, u"B");
            vm->OnDrawTabButton(dc, RECT{100, 0, 120, 24}, tabs, active, 5, true, false, false);
            vm->OnEraseTabsFrame(dc, RECT{120, 0, 140, 24}, tabs);
            vm->OnDrawTabBorder(dc, tabs, RECT{140, 0, 200, 24}, &active);
        });
    };
    // The looks 1 to 4 and the special flag state (the fifth look keeps the
    // base's tabs but has text colours of its own).
    for (int look : {1, 2, 3, 4, 0}) {
        kit::TabWindowElement tabs;
        tabs.look = look;
        // Entry 0 of the list is not a look of its own: it stands for the run in which the special
        // flag is set instead.
        tabs.specialState = look == 0;
        tabs.styleFlag = true; // a flag that would otherwise take the skin's path
        const QImage skinned = drawAll(tabs);
        // With no instance set, the current manager is the base one. The skin is then installed
        // again and its pointer fetched anew, because the next round and the checks after the loop
        // need it.
        VisualManager::SetInstance(nullptr);
        const QImage base = drawAll(tabs);
        ZE_InstallVisualManager();
        skin = dynamic_cast<CZEVisualManager*>(VisualManager::Get());
        // The first 100 columns hold the two tabs; the 80 columns from 120 on hold the erased
        // frame and the border.
        EXPECT_EQ(skinned.copy(0, 0, 100, 24), base.copy(0, 0, 100, 24)) << look;
        if (look != 4) // the fourth look keeps the skin's frame and border
            EXPECT_EQ(skinned.copy(120, 0, 80, 24), base.copy(120, 0, 80, 24)) << look;
    }
    // Outside the special looks the skin draws its own: the active tab in
    // the highlight fill, white text.
    kit::TabWindowElement plain;
    // The record keeps its default values, so neither a special look nor the special flag applies.
    const QImage own = drawAll(plain);
    EXPECT_EQ(Rgb(own, 25, 2), 0x292929u);
    EXPECT_EQ(Rgb(own, 75, 2), 0x000000u); // an inactive tab that is not the active one: no fill
    EXPECT_EQ(Rgb(own, 50, 12), 0x111111u); // its side line
    EXPECT_EQ(skin->GetTabButtonState(plain), 3);
    EXPECT_EQ(skin->GetTabAreaColor(plain), 0x1C1C1Cu);
}

// Three small groups: the order in which a pane's text colour is chosen, the fill of a caption-bar
// button, and the upper-case label.
TEST_F(SkinElementsTest, StatusPanesCaptionBarButtonsAndTheRibbonLabel)
{
    // A status-bar pane without its own text colour is white, or a lighter
    // clrLine when disabled; its own colour stays.
    kit::StatusBarPane pane;
    EXPECT_EQ(skin->GetStatusBarPaneTextColor(pane), 0xFFFFFFu);
    pane.disabled = true;
    EXPECT_EQ(skin->GetStatusBarPaneTextColor(pane), kit::ColorMakeLighter(0x444444, 0.5));
    // Fixes the number as well as the formula: 0x44 is 68, halfway from there to 255 is 161.5, and
    // 0xA2 is 162.
    EXPECT_EQ(skin->GetStatusBarPaneTextColor(pane), 0xA2A2A2u);
    pane.text = 0x123456;
    // The pane is still disabled here, so its own colour takes precedence over the disabled one.
    EXPECT_EQ(skin->GetStatusBarPaneTextColor(pane), 0x123456u);
    // A disabled caption-bar button draws nothing and reports no colour.
    kit::CaptionBarElement bar;
    gdi::COLORREF text = 0;
    // The first flag is set here as in the pressed call below, which does fill the button. Being
    // disabled must therefore win over being pressed.
    const QImage disabled = Draw(20, 20, [&](gdi::Dc* dc) {
        text = skin->OnFillCaptionBarButton(dc, bar, RECT{0, 0, 20, 20}, true, true, true, false);
    });
    EXPECT_EQ(text, VisualManager::kDefaultColor);
    EXPECT_EQ(disabled, Draw(20, 20, [](gdi::Dc*) {}));
    const QImage pressed = Draw(20, 20, [&](gdi::Dc* dc) {
        text = skin->OnFillCaptionBarButton(dc, bar, RECT{0, 0, 20, 20}, true, false, false, false);
    });
    EXPECT_EQ(text, 0xFFFFFFu); // the pressed fill is dark
    EXPECT_EQ(Rgb(pressed, 10, 10), 0x444444u);
    // The ribbon main button's label is always upper case.
    ZE_CreateUIFontCache();
    const gdi::HFONT font = ZE_GetUIFont(9, 0);
    const auto label = [&](const std::u16string& s) {
        return Draw(80, 20, [&](gdi::Dc* dc) {
            dc->SelectObject(font);
            skin->OnDrawRibbonMainButtonLabel(dc, RECT{0, 0, 80, 20}, s);
        });
    };
    EXPECT_EQ(label(u"file"), label(u"FILE"));
    // Guards the check before it: two blank labels would also be equal, so a different word has to
    // give a different picture.
    EXPECT_NE(label(u"file"), label(u"fill"));
    ZE_ReleaseUIFontCache();
}

// A table of single pixels comes first, then the colour getters and the drawings that need more
// than one sample.
TEST_F(SkinElementsTest, OutlookDockingAndRibbonFills)
{
    struct Case {
        const char* name;
        std::function<void(gdi::Dc*)> draw;
        QPoint at;
        uint32_t rgb;
    };
    // These records are made before the table because its lambdas hold references to them and run
    // only in the loop below.
    kit::RibbonElement hotMain;
    hotMain.hot = true;
    kit::RibbonElement focusedTab;
    focusedTab.focused = true;
    kit::RibbonElement edit;
    edit.kind = kit::RibbonElement::kEdit;
    edit.editPart = RECT{8, 2, 20, 18};
    kit::DockCaptionButton pushedHot{true, true, false, 5};
    kit::SplitterElement horizontal;
    // Paired rows read two parts of one drawing. The ribbon category's top line is open between x
    // 5 and 15, so (10, 0) shows the fill and (2, 0) the line. The progress bar is filled up to x
    // 10, so x 5 has the chunk's colour, x 15 the body's and x 19 the frame's. The ribbon main
    // button leaves rows 0 and 1 unpainted, hence 0x000000 at y 1.
    const Case cases[] = {
        {"outlook pressed", [&](gdi::Dc* dc) { skin->OnFillOutlookPageButton(dc, RECT{0, 0, 20, 20}, false, true); }, {5, 5}, 0x444444},
        {"outlook highlighted", [&](gdi::Dc* dc) { skin->OnFillOutlookPageButton(dc, RECT{0, 0, 20, 20}, true, false); }, {5, 5}, 0x353535},
        {"outlook border", [&](gdi::Dc* dc) { skin->OnDrawOutlookPageButtonBorder(dc, RECT{0, 0, 20, 20}, false, false); }, {0, 5}, 0x111111},
        {"mini frame active", [&](gdi::Dc* dc) { skin->OnFillMiniFrameCaption(dc, RECT{0, 0, 20, 20}, kit::MiniFrameElement{}, true); }, {5, 5}, 0x444444},
        {"mini frame tool bar", [&](gdi::Dc* dc) { skin->OnFillMiniFrameCaption(dc, RECT{0, 0, 20, 20}, kit::MiniFrameElement{true}, true); }, {5, 5}, 0x1C1C1C},
        {"caption button pushed and hot, active", [&](gdi::Dc* dc) { skin->OnDrawCaptionButton(dc, RECT{0, 0, 20, 20}, pushedHot, true, false, -1); }, {1, 1}, 0x333333},
        {"caption button pushed and hot, inactive", [&](gdi::Dc* dc) { skin->OnDrawCaptionButton(dc, RECT{0, 0, 20, 20}, pushedHot, false, false, -1); }, {1, 1}, 0x444444},
        {"splitter horizontal", [&](gdi::Dc* dc) { skin->OnDrawSlider(dc, horizontal, RECT{0, 0, 20, 4}); }, {5, 2}, 0x111111},
        {"ribbon main button hot", [&](gdi::Dc* dc) { skin->OnDrawRibbonMainButton(dc, RECT{0, 0, 20, 20}, hotMain); }, {5, 10}, 0x3A3A3A},
        {"ribbon main button keeps the top 2", [&](gdi::Dc* dc) { skin->OnDrawRibbonMainButton(dc, RECT{0, 0, 20, 20}, hotMain); }, {5, 1}, 0x000000},
        {"ribbon focused tab", [&](gdi::Dc* dc) { skin->OnDrawRibbonCategoryTab(dc, RECT{0, 0, 20, 20}, focusedTab, false); }, {0, 10}, 0x444444},
        {"ribbon edit part", [&](gdi::Dc* dc) { skin->OnFillRibbonButton(dc, RECT{0, 0, 20, 20}, edit); }, {12, 10}, 0x3E3E3E},
        {"ribbon edit frame", [&](gdi::Dc* dc) { skin->OnFillRibbonButton(dc, RECT{0, 0, 20, 20}, edit); }, {0, 10}, 0x111111},
        {"ribbon category", [&](gdi::Dc* dc) { skin->OnDrawRibbonCategory(dc, RECT{0, 0, 20, 20}, RECT{5, 0, 15, 0}); }, {10, 5}, 0x1C1C1C},
        {"ribbon category's open top", [&](gdi::Dc* dc) { skin->OnDrawRibbonCategory(dc, RECT{0, 0, 20, 20}, RECT{5, 0, 15, 0}); }, {10, 0}, 0x1C1C1C},
        {"ribbon category's closed top", [&](gdi::Dc* dc) { skin->OnDrawRibbonCategory(dc, RECT{0, 0, 20, 20}, RECT{5, 0, 15, 0}); }, {2, 0}, 0x111111},
        {"ribbon progress", [&](gdi::Dc* dc) { skin->OnDrawRibbonProgressBar(dc, RECT{0, 0, 20, 20}, RECT{0, 0, 10, 20}, true); }, {5, 10}, 0x444444},
        {"ribbon progress body", [&](gdi::Dc* dc) { skin->OnDrawRibbonProgressBar(dc, RECT{0, 0, 20, 20}, RECT{0, 0, 10, 20}, true); }, {15, 10}, 0x333333},
        {"ribbon progress frame", [&](gdi::Dc* dc) { skin->OnDrawRibbonProgressBar(dc, RECT{0, 0, 20, 20}, RECT{0, 0, 10, 20}, true); }, {19, 10}, 0xFFFFFF},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Rgb(Draw(20, 20, c.draw), c.at.x(), c.at.y()), c.rgb) << c.name;
    gdi::COLORREF line = 0, fill = 0;
    skin->GetRibbonSliderColors(true, 0, line, fill);
    EXPECT_EQ(line, 0xFFFFFFu);
    EXPECT_EQ(fill, 0x1C1C1Cu);
    skin->GetRibbonSliderColors(false, 0, line, fill);
    EXPECT_EQ(line, 0xAAAAAAu);
    // The quick-access separator stops one pixel short of the bottom.
    const QImage separator = Draw(20, 20, [&](gdi::Dc* dc) { skin->OnDrawRibbonQATSeparator(dc, RECT{0, 0, 20, 20}); });
    EXPECT_EQ(Rgb(separator, 10, 18), 0x111111u);
    EXPECT_EQ(Rgb(separator, 10, 19), 0x000000u);
    const QImage scroll = Draw(20, 20, [&](gdi::Dc* dc) { skin->OnDrawRibbonCategoryScroll(dc, RECT{0, 0, 20, 20}, false, true, false); });
    EXPECT_EQ(Rgb(scroll, 0, 10), 0x444444u);
    EXPECT_EQ(Rgb(scroll, 3, 3), 0x1C1C1Cu);
    kit::TabWindowElement styled;
    styled.styleFlag = true;
    EXPECT_EQ(skin->GetTabExtraHeight(styled), 0);
    styled.look = 2;
    // A temporary base manager gives the answer to compare with, without replacing the installed
    // skin.
    EXPECT_EQ(skin->GetTabExtraHeight(styled), VisualManager().GetTabExtraHeight(styled));
    EXPECT_EQ(skin->GetRibbonBackstageInfoTextColor(), 0x444444u);
    // Tab frame colours: the fourth takes the second, the second turns
    // 0x111111, the face brush is the background brush; not in the first look.
    VisualManager::TabFrameColors base, colors;
    VisualManager().GetTabFrameColors(kit::TabWindowElement{}, base);
    skin->GetTabFrameColors(kit::TabWindowElement{}, colors);
    EXPECT_EQ(colors.face, base.black);
    EXPECT_EQ(colors.black, 0x111111u);
    EXPECT_EQ(colors.faceBrush, skin->brBackground.get());
    kit::TabWindowElement first;
    first.look = 1;
    // The record still holds the changed face from the previous call, so this also shows that the
    // face is written again for the first look.
    skin->GetTabFrameColors(first, colors);
    EXPECT_EQ(colors.face, base.face);
    // The default pane button's image frame: 10 below the top, the image
    // grown by 5 on each side, white when hot.
    kit::RibbonElement pane;
    pane.kind = kit::RibbonElement::kDefaultPane;
    pane.hot = true;
    // The 16 pixel image is centred in 40, so it starts at x 12. Grown by 5 the frame spans x 7 to
    // 33 and, from y 10, is 26 high and ends at 36. Its corner pixels are thus (7, 10) and (32,
    // 35); (7, 9) lies just above it, on the button's background.
    const QImage button = Draw(40, 40, [&](gdi::Dc* dc) {
        skin->OnDrawRibbonDefaultPaneButton(dc, RECT{0, 0, 40, 40}, pane, gdi::SIZE{16, 16});
    });
    EXPECT_EQ(Rgb(button, 7, 10), 0xFFFFFFu);
    EXPECT_EQ(Rgb(button, 7, 9), 0x121212u); // PixelAlpha(0x111111, 103): 17 * 1.03 rounded
    // Dropped down it is the darker 0x111111, unlike hot.
    kit::RibbonElement dropped = pane;
    // The copy was hot, and that has to be switched off, or the picture could not tell the dropped
    // state from the hot one.
    dropped.hot = false;
    dropped.droppedDown = true;
    const QImage down = Draw(40, 40, [&](gdi::Dc* dc) {
        skin->OnDrawRibbonDefaultPaneButton(dc, RECT{0, 0, 40, 40}, dropped, gdi::SIZE{16, 16});
    });
    EXPECT_EQ(Rgb(down, 7, 9), 0x111111u);
    EXPECT_EQ(Rgb(button, 32, 35), 0xFFFFFFu);
    EXPECT_EQ(Rgb(button, 20, 20), 0x1C1C1Cu);
    EXPECT_EQ(skin->GetRibbonEditBackgroundColor(true), 0x1C1C1Cu);
    EXPECT_EQ(skin->GetRibbonEditTextColor(false), 0xAAAAAAu);
    EXPECT_EQ(skin->GetRibbonQATTextColor(true), 0x444444u);
    EXPECT_EQ(skin->GetCaptionBarTextColor(), 0xAAAAAAu);
}

} // namespace
