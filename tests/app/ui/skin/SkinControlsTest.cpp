// The skin's drawing of the kit's controls: edits, combo boxes, lists,
// scroll bars, spins, sliders and the colour answers, on pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "ui/Input.h"
#include "ui/Screen.h"
#include "ui/kit/ComboBox.h"
#include "ui/kit/Edit.h"
#include "ui/kit/ListBox.h"
#include "ui/kit/ScrollBars.h"
#include "ui/kit/KitColors.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"
#include "SkinPicture.h"
#include "WindowTestApp.h"
#include "ZEVisualManager.h"
#include "ZEWaitWnd.h"
#include "ZEWnd.h"

namespace {

using namespace ui;
using kit::VisualManager;

// Draws through the installed skin into small pictures and compares single pixels, or whole
// pictures, with the expected colours. SetUp installs the skin and keeps a pointer to it, so a
// test can call a drawing method directly with chosen flags; the last two tests instead render
// real kit controls and so also check that the kit asks the skin. The manager, the kit colours and
// the screen override are shared by the process, so TearDown puts them back before the base
// fixture ends. A test that swaps the manager must install the skin again and fetch the pointer
// anew.
class SkinControlsTest : public vxtest::WindowTest {
protected:
    void SetUp() override
    {
        vxtest::WindowTest::SetUp();
        ZE_InstallVisualManager();
        // The cast gives null when some other manager is installed. The ASSERT then fails SetUp
        // and GoogleTest skips the test body, so no test calls through a null pointer.
        skin = dynamic_cast<CZEVisualManager*>(VisualManager::Get());
        ASSERT_NE(skin, nullptr);
    }
    void TearDown() override
    {
        VisualManager::SetInstance(nullptr);
        kit::ResetKitColors();
        // The plain display mode test leaves its override in place and relies on this line;
        // otherwise later tests in the same process would run at 8 bits per pixel.
        Screen::ClearOverride();
        vxtest::WindowTest::TearDown();
    }
    CZEVisualManager* skin = nullptr;
    // A member, so it outlives the controls made as its children: those are locals of the test
    // body and are destroyed first.
    testkit::SpyParent parent;
};

// One combo box is taken through three states, and its text field is drawn anew after each change.
// The fill is checked exactly, at a corner pixel away from the text, and the text by a range of
// brightness.
TEST_F(SkinControlsTest, AFocusedComboDrawsItsCurrentItemSelected)
{
    kit::ComboBox combo;
    ASSERT_TRUE(combo.Create(kit::CBS_DROPDOWNLIST | WS_VISIBLE, RECT{0, 0, 120, 200}, &parent, 4));
    combo.AddString(u"First");
    combo.AddString(u"Second");
    combo.SetCurSel(1);
    // Reads the client size and the combo's state at each call, so the same lambda shows whatever
    // focus or enabled state was set just before it.
    const auto field = [&] {
        RECT client;
        combo.GetClientRect(&client);
        return Draw(client.Width(), client.Height(), [&](gdi::Dc* dc) { skin->DrawComboBoxText(dc, combo); });
    };
    // The text's brightest pixel tells its colour (the text is smoothed).
    const auto brightest = [](const QImage& picture) {
        // The red channel alone is enough because the colours involved are greys, with equal
        // channels.
        int most = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                most = std::max(most, qRed(picture.pixel(x, y)));
        return most;
    };
    // Without the focus: the control back and grey text.
    QImage picture = field();
    EXPECT_EQ(Rgb(picture, 1, 1), 0x222222u);
    // Smoothing mixes the text colour with the 0x22 background. A maximum above 0x80 therefore
    // proves that text was drawn, and one of at most 0xAA that it is no lighter than the grey; an
    // exact value would depend on the font.
    EXPECT_GT(brightest(picture), 0x80);
    EXPECT_LE(brightest(picture), 0xAA);
    // With the focus: white text on 0x444444.
    SetFocus(combo);
    // The focus must really have moved, or the picture would repeat the unfocused state and the
    // checks below would fail for a misleading reason.
    ASSERT_EQ(GetFocus(), combo.GetSafeHwnd());
    picture = field();
    EXPECT_EQ(Rgb(picture, 1, 1), 0x444444u);
    EXPECT_GT(brightest(picture), 0xD0);
    // Disabled: the disabled text colour.
    SetFocus(nullptr);
    // The focus was taken away first, so that the picture shows the disabled state alone and not a
    // mix with the focused fill.
    EnableWindow(combo, FALSE);
    picture = field();
    EXPECT_EQ(Rgb(picture, 1, 1), 0x222222u);
    EXPECT_LE(brightest(picture), 0x44);
    // The lower bound matters as much as the upper one: a field without text would have 0x22 as
    // its brightest pixel and would pass the upper bound.
    EXPECT_GT(brightest(picture), 0x22);
}

// Two edits are needed because the border depends on which control has the focus: the second one
// holds it while the first is drawn unfocused.
TEST_F(SkinControlsTest, EditAndComboBordersFollowFocusAndState)
{
    kit::Edit edit, other;
    ASSERT_TRUE(edit.Create(WS_VISIBLE, RECT{0, 0, 80, 20}, &parent, 5));
    ASSERT_TRUE(other.Create(WS_VISIBLE, RECT{0, 30, 80, 50}, &parent, 6));
    // Draws the border on a 20 by 20 picture and returns the colour of its left edge. Each call
    // also checks that columns 0 and 1 agree, which makes the border two pixels thick, and that
    // the middle stays unpainted.
    const auto border = [&](HWND control) {
        const QImage picture = Draw(20, 20, [&](gdi::Dc* dc) { skin->OnDrawControlBorder(dc, RECT{0, 0, 20, 20}, control, false); });
        EXPECT_EQ(Rgb(picture, 1, 10), Rgb(picture, 0, 10)); // two nested frames
        EXPECT_EQ(Rgb(picture, 10, 10), 0x000000u);
        return Rgb(picture, 0, 10);
    };
    SetFocus(other);
    EXPECT_EQ(border(edit), 0x111111u);
    SetFocus(edit);
    EXPECT_EQ(border(edit), 0x444444u); // the focus border
    // The focus is still on the edit here, so a null control has to get the ordinary border and
    // must not count as focused.
    EXPECT_EQ(border(nullptr), 0x111111u);
    // The edit's background: the control back while writable, else the
    // parent dialog's brush (none here: the base answer).
    EXPECT_EQ(skin->GetEditCtrlBackgroundBrush(edit), skin->brControlBack.get());
    edit.SendMessage(kit::EM_SETREADONLY, TRUE, 0);
    // Compared with what the skin answers for the parent and not with a fixed brush, so the check
    // holds whatever the parent's answer is. The text colour below is the grey one although the
    // edit is read-only and has the focus.
    EXPECT_EQ(skin->GetEditCtrlBackgroundBrush(edit), skin->GetDlgBackBrush(parent));
    EXPECT_EQ(skin->GetEditCtrlTextColor(edit), 0xAAAAAAu);
}

// Compares whole button pictures between a left-to-right and a right-to-left window. Horizontally
// the first button of one must equal the second of the other; vertically each button must equal
// its counterpart.
TEST_F(SkinControlsTest, ScrollBarArrowsSwapOnlyHorizontallyInRightToLeftWindows)
{
    kit::Edit ltr, rtl;
    ASSERT_TRUE(ltr.Create(WS_VISIBLE, RECT{0, 0, 80, 20}, &parent, 7));
    ASSERT_TRUE(rtl.Create(WS_VISIBLE, RECT{0, 30, 80, 50}, &parent, 8));
    // The bit is added to the extended style already there, so the other style bits survive. The
    // window has to exist by now, since the style is set through its handle.
    SetWindowLong(rtl, GWL_EXSTYLE, GetWindowLong(rtl, GWL_EXSTYLE) | 0x00400000);
    const auto button = [&](HWND bar, bool horizontal, bool first) {
        return Draw(17, 17, [&](gdi::Dc* dc) {
            skin->DrawScrollBarButton(dc, bar, RECT{0, 0, 17, 17}, horizontal, false, false, first, false);
        });
    };
    // The two arrows must differ to begin with. If they were alike, the swapped comparisons that
    // follow would hold even without a swap.
    EXPECT_NE(button(ltr, true, true), button(ltr, true, false));
    EXPECT_EQ(button(rtl, true, true), button(ltr, true, false));
    EXPECT_EQ(button(rtl, true, false), button(ltr, true, true));
    EXPECT_EQ(button(rtl, false, true), button(ltr, false, true));
    EXPECT_EQ(button(rtl, false, false), button(ltr, false, false));
    EXPECT_NE(button(ltr, false, true), button(ltr, false, false));
    // The button's face, the track and the thumb with its inner bar.
    EXPECT_EQ(Rgb(button(ltr, false, true), 0, 0), 0x1C1C1Cu);
    const QImage track = Draw(17, 40, [&](gdi::Dc* dc) { skin->DrawScrollBarBackground(dc, RECT{0, 0, 17, 40}); });
    EXPECT_EQ(Rgb(track, 8, 20), 0x1C2023u);
    // Each row reads one pixel of the thumb's face and one of its inner bar. The hot and the
    // horizontal rows fix where the bar begins: across the thumb, pixel 3 still has the face
    // colour 0x2E3238 and pixel 4 has the bar's. The disabled row expects the face colour at both
    // points, so it shows no bar.
    struct Thumb {
        bool horizontal, hot, disabled;
        QPoint edge, middle;
        uint32_t edgeColor, middleColor;
    } const thumbs[] = {
        {false, false, false, {2, 20}, {8, 20}, 0x2E3238, 0x3D4249},
        {false, true, false, {3, 20}, {4, 20}, 0x2E3238, 0x434850},
        {true, false, false, {20, 3}, {20, 4}, 0x2E3238, 0x3D4249},
        {false, false, true, {2, 20}, {8, 20}, 0x2E3238, 0x2E3238},
    };
    for (const Thumb& t : thumbs) {
        // The thumb fills the whole picture, 17 by 40 when vertical and 40 by 17 when horizontal,
        // so the sample points count from the thumb's own corner.
        const QImage picture = Draw(t.horizontal ? 40 : 17, t.horizontal ? 17 : 40, [&](gdi::Dc* dc) {
            skin->DrawScrollBarThumb(dc, t.horizontal ? RECT{0, 0, 40, 17} : RECT{0, 0, 17, 40}, t.horizontal, t.hot,
                                     false, t.disabled);
        });
        // The three flags print as digits in a failure: 010 is the vertical hot row.
        EXPECT_EQ(Rgb(picture, t.edge.x(), t.edge.y()), t.edgeColor) << t.horizontal << t.hot << t.disabled;
        EXPECT_EQ(Rgb(picture, t.middle.x(), t.middle.y()), t.middleColor) << t.horizontal << t.hot << t.disabled;
    }
}

// Runs a table of direct skin calls, each on its own fresh picture, and then checks the text
// colours that some of the fills return.
TEST_F(SkinControlsTest, FillsAndBordersOfCombosListsSpinsAndCheckBoxes)
{
    // The sample point chooses the part: x 0 reads an edge and (5, 5) the inside. A highlighted
    // combo item is white at the edge and 0x000000 inside, so it is framed but not filled. The
    // disabled combo row sets all three flags and still expects the disabled fill, so that state
    // wins. In the spin rows a single state value serves both halves: 0x04 gives 0x444444 at y 5
    // but leaves 0x111111 at y 15, while 0x02 gives 0x444444 at y 15.
    struct Case {
        const char* name;
        std::function<void(gdi::Dc*)> draw;
        QPoint at;
        uint32_t rgb; // 0xRRGGBB
    } const cases[] = {
        {"combo normal", [&](gdi::Dc* dc) { skin->OnFillCombo(dc, RECT{0, 0, 20, 20}, false, false, false); }, {5, 5}, 0x3E3E3E},
        {"combo hot", [&](gdi::Dc* dc) { skin->OnFillCombo(dc, RECT{0, 0, 20, 20}, false, false, true); }, {5, 5}, 0x111111},
        {"combo disabled", [&](gdi::Dc* dc) { skin->OnFillCombo(dc, RECT{0, 0, 20, 20}, true, true, true); }, {5, 5}, 0x1C1C1C},
        {"combo border", [&](gdi::Dc* dc) { skin->OnDrawComboBorder(dc, RECT{0, 0, 20, 20}, false, false, false); }, {0, 5}, 0x8E8E8E},
        {"combo border disabled", [&](gdi::Dc* dc) { skin->OnDrawComboBorder(dc, RECT{0, 0, 20, 20}, true, false, false); }, {0, 5}, 0x111111},
        {"drop button hot", [&](gdi::Dc* dc) { skin->OnDrawComboDropButton(dc, RECT{0, 0, 20, 20}, false, false, true); }, {0, 5}, 0x444444},
        {"drop button hot fill", [&](gdi::Dc* dc) { skin->OnDrawComboDropButton(dc, RECT{0, 0, 20, 20}, false, false, true); }, {2, 2}, 0x1C1C1C},
        {"drop button dropped", [&](gdi::Dc* dc) { skin->OnDrawComboDropButton(dc, RECT{0, 0, 20, 20}, false, true, false); }, {2, 2}, 0x444444},
        {"combo item selected", [&](gdi::Dc* dc) { skin->OnFillComboBoxItem(dc, nullptr, 0, RECT{0, 0, 20, 20}, false, true); }, {5, 5}, 0x444444},
        {"combo item highlighted", [&](gdi::Dc* dc) { skin->OnFillComboBoxItem(dc, nullptr, 0, RECT{0, 0, 20, 20}, true, false); }, {0, 5}, 0xFFFFFF},
        {"combo item highlighted inside", [&](gdi::Dc* dc) { skin->OnFillComboBoxItem(dc, nullptr, 0, RECT{0, 0, 20, 20}, true, false); }, {5, 5}, 0x000000},
        {"list item disabled", [&](gdi::Dc* dc) { skin->OnFillListBoxItem(dc, RECT{0, 0, 20, 20}, false, true, false); }, {0, 5}, 0x292929},
        {"list item disabled inside", [&](gdi::Dc* dc) { skin->OnFillListBoxItem(dc, RECT{0, 0, 20, 20}, false, true, false); }, {5, 5}, 0x1C1C1C},
        {"list item highlighted", [&](gdi::Dc* dc) { skin->OnFillListBoxItem(dc, RECT{0, 0, 20, 20}, true, true, false); }, {5, 5}, 0x292929},
        {"spin hot half", [&](gdi::Dc* dc) { skin->OnDrawSpinButtons(dc, RECT{0, 0, 20, 20}, 0x04, false); }, {0, 5}, 0x444444},
        {"spin idle half", [&](gdi::Dc* dc) { skin->OnDrawSpinButtons(dc, RECT{0, 0, 20, 20}, 0x04, false); }, {0, 15}, 0x111111},
        {"spin pressed half", [&](gdi::Dc* dc) { skin->OnDrawSpinButtons(dc, RECT{0, 0, 20, 20}, 0x02, false); }, {2, 15}, 0x444444},
        {"disabled highlighted check box fill", [&](gdi::Dc* dc) { skin->DrawCheckBox(dc, RECT{0, 0, 20, 20}, true, 0, false, false); }, {10, 10}, 0x292929},
        {"disabled highlighted check box border", [&](gdi::Dc* dc) { skin->DrawCheckBox(dc, RECT{0, 0, 20, 20}, true, 0, false, false); }, {1, 10}, 0xB8B8B8},
        {"slider channel", [&](gdi::Dc* dc) { skin->OnDrawSliderChannel(dc, RECT{0, 0, 20, 20}, false, nullptr, 0, false); }, {5, 10}, 0x111111},
        {"header", [&](gdi::Dc* dc) { skin->OnDrawHeaderCtrlBorder(dc, RECT{0, 0, 20, 20}, false, false, true); }, {5, 5}, 0x1C1C1C},
        {"clear button idle", [&](gdi::Dc* dc) { skin->OnDrawEditClearButton(dc, RECT{0, 0, 20, 20}, false, false); }, {0, 0}, 0x1C1C1C},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Rgb(Draw(20, 20, c.draw), c.at.x(), c.at.y()), c.rgb) << c.name;
    // The text colours the fills hand back.
    QImage scratch(4, 4, QImage::Format_ARGB32_Premultiplied);
    // Only the returned colours matter from here on, so a tiny picture serves as the target and is
    // never read.
    gdi::Dc dc(&scratch, QPoint(0, 0), QRegion(0, 0, 4, 4));
    // A highlighted item that is not selected answers the default colour, which leaves the choice
    // of text colour to the caller; a plain item answers the grey.
    EXPECT_EQ(skin->OnFillComboBoxItem(&dc, nullptr, 0, RECT{0, 0, 4, 4}, true, false), VisualManager::kDefaultColor);
    EXPECT_EQ(skin->OnFillComboBoxItem(&dc, nullptr, 0, RECT{0, 0, 4, 4}, false, false), 0xAAAAAAu);
    EXPECT_EQ(skin->OnFillListBoxItem(&dc, RECT{0, 0, 4, 4}, true, false, true), 0xFFFFFFu);
    EXPECT_EQ(skin->OnFillListBox(&dc, RECT{0, 0, 4, 4}), 0xAAAAAAu);
}

// Checks the getters that return a colour without drawing, the calendar's set of colours and the
// shape of the slider thumb.
TEST_F(SkinControlsTest, ColourAnswers)
{
    // The getters run while the table is being built, before the first check. The expected values
    // are greys, so they read the same as 0xRRGGBB and in the byte order of a Windows COLORREF; a
    // coloured entry would need the latter. The editor's colour index counts from zero, so 3 is
    // the fourth.
    struct Case {
        const char* name;
        gdi::COLORREF got, expected;
    } const cases[] = {
        {"combo text", skin->GetComboboxTextColor(false), 0xAAAAAA},
        {"combo text disabled", skin->GetComboboxTextColor(true), 0x444444},
        {"list marked", skin->GetListControlMarkedColor(), 0x2D2D2D},
        {"list text", skin->GetListControlTextColor(), 0xAAAAAA},
        {"tree fill", skin->GetTreeControlFillColor(false, true), 0x222222},
        {"tree fill selected focused", skin->GetTreeControlFillColor(true, true), 0x444444},
        {"tree fill selected", skin->GetTreeControlFillColor(true, false), 0x111111},
        {"tree text", skin->GetTreeControlTextColor(true, false), 0xAAAAAA},
        {"tree text selected focused", skin->GetTreeControlTextColor(true, true), 0xFFFFFF},
        {"intellisense fill", skin->GetIntelliSenseFillColor(true), 0x333333},
        {"intellisense text", skin->GetIntelliSenseTextColor(true), 0xF1F1F1},
        {"header text", skin->GetHeaderTextColor(true), 0xAAAAAA},
        {"header text of a plain header", skin->GetHeaderTextColor(false), VisualManager::kDefaultColor},
        {"code editor text", skin->GetEditTextColor(), 0xC8C8C8},
        {"code editor 4th", skin->GetEditCtrlColor(3), 0x111111},
        {"link", skin->GetURLLinkColor(false, true, true), 0x444444},
        {"link hot", skin->GetURLLinkColor(true, true, true), 0xFFFFFF},
        {"link disabled", skin->GetURLLinkColor(true, false, true), 0x444444},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected) << c.name;
    VisualManager::CalendarColors colors;
    skin->GetCalendarColors(true, false, colors);
    EXPECT_EQ(colors.c[0], 0x1C1C1Cu);
    EXPECT_EQ(colors.c[2], 0x333333u);
    EXPECT_EQ(colors.c[3], 0xFFFFFFu);
    EXPECT_EQ(colors.c[5], 0x222222u);
    EXPECT_EQ(colors.c[7], VisualManager::kDefaultColor);
    // The same record is passed again on purpose: entry 5 still holds 0x222222 from the first
    // call, so the default expected below shows that the second call wrote it.
    skin->GetCalendarColors(false, true, colors);
    EXPECT_EQ(colors.c[1], 0x444444u);
    EXPECT_EQ(colors.c[5], VisualManager::kDefaultColor);
    // Slider thumbs: the shape from the rules' integer arithmetic.
    EXPECT_EQ(VisualManager::SliderThumbShape(RECT{0, 0, 11, 21}, false), (RECT{3, 2, 8, 18}));
    // Not just the first shape turned on its side: {3, 2, 8, 18} would become {2, 3, 18, 8}, but
    // here the long side runs from 1 to 19. Each direction therefore needs its own check.
    EXPECT_EQ(VisualManager::SliderThumbShape(RECT{0, 0, 21, 11}, true), (RECT{1, 3, 19, 8}));
}

// At 8 bits per pixel the skin must paint no part of a scroll bar. The override comes after SetUp
// has installed the skin, so its answers have to follow the depth at the time of the call.
TEST_F(SkinControlsTest, InThePlainDisplayModeScrollBarsAreLeftAloneAndEditColoursAnswerTheDefaults)
{
    ScreenOverride screen;
    screen.bitsPerPixel = 8;
    screen.monitors.push_back({RECT{0, 0, 1280, 800}, RECT{0, 0, 1280, 760}});
    Screen::SetOverride(screen);
    EXPECT_FALSE(skin->IsOwnerDrawScrollBar());
    // The result of drawing nothing. Comparing whole pictures with it catches a stray pixel
    // anywhere, which samples at a few points could miss.
    const QImage untouched = Draw(20, 20, [](gdi::Dc*) {});
    EXPECT_EQ(Draw(20, 20, [&](gdi::Dc* dc) {
                  skin->DrawScrollBarBackground(dc, RECT{0, 0, 20, 20});
                  skin->DrawScrollBarThumb(dc, RECT{0, 0, 20, 20}, false, true, false, false);
                  skin->DrawScrollBarButton(dc, nullptr, RECT{0, 0, 20, 20}, true, true, false, true, false);
              }),
              untouched);
    for (int which : {0, 1, 2})
        EXPECT_EQ(skin->GetEditCtrlColor(which), VisualManager::kDefaultColor);
    // The fourth colour is the exception: it does not fall back to the default but turns from
    // 0x111111 into 0x808080 in this mode.
    EXPECT_EQ(skin->GetEditCtrlColor(3), 0x808080u);
}

// Renders real windows, so the colours show which manager the kit asked. The scroll bar is
// measured once under the skin and once under the base manager.
TEST_F(SkinControlsTest, TheKitsBordersAndPlainScrollBarsAreDrawnByTheSkin)
{
    // A window's scroll bar without owner-draw data: the skin's track and
    // arrows; with the base manager, the kit's own look.
    const auto trackColour = [&] {
        // The window lives for one call, so each measurement starts afresh under the manager
        // installed at that moment.
        CZEWnd window;
        EXPECT_TRUE(window.CreateEx(0, ZE_WaitWndClassName(), u"", WS_CHILD | WS_VISIBLE | WS_VSCROLL, 0, 0, 100, 100,
                                    parent, 0));
        SCROLLINFO info;
        info.fMask = SIF_ALL;
        info.nMax = 99;
        // A page of 10 in a range up to 99 keeps the thumb short and leaves bare track for the
        // sample taken 5 pixels below it.
        info.nPage = 10;
        SetScrollInfo(window, SB_VERT, &info, TRUE);
        ScrollBarParts parts;
        EXPECT_TRUE(GetScrollBarParts(window, SB_VERT, &parts));
        const QImage picture = testkit::Render(window);
        const int x = (parts.bar.left + parts.bar.right) / 2;
        const uint32_t track = Rgb(picture, x, parts.thumb.bottom + 5);
        // One pixel in from the button's corner is its face, clear of the arrow in the middle.
        const uint32_t arrow = Rgb(picture, parts.arrow1.left + 1, parts.arrow1.top + 1);
        return std::pair{track, arrow};
    };
    EXPECT_EQ(trackColour(), (std::pair{0x1C2023u, 0x1C1C1Cu}));
    VisualManager::SetInstance(nullptr);
    EXPECT_EQ(trackColour().first, 0x1C1C1Cu);
    ZE_InstallVisualManager();
    // The manager was replaced above, so the old pointer no longer names the installed skin.
    skin = dynamic_cast<CZEVisualManager*>(VisualManager::Get());
    // A bordered kit edit: the skin's frame, the focus border while focused.
    kit::Edit edit, other;
    ASSERT_TRUE(edit.Create(WS_VISIBLE | WS_BORDER, RECT{0, 0, 80, 24}, &parent, 9));
    ASSERT_TRUE(other.Create(WS_VISIBLE, RECT{0, 30, 80, 50}, &parent, 10));
    SetFocus(other);
    QImage picture = testkit::Render(edit);
    EXPECT_EQ(Rgb(picture, 0, 12), 0x111111u);
    SetFocus(edit);
    // The border belongs to the window's frame and not to its client area, so the frame is told to
    // repaint after the focus change. In Windows a first parameter of 1 stands for the whole
    // frame.
    edit.SendMessage(WM_NCPAINT, 1, 0);
    picture = testkit::Render(edit);
    EXPECT_EQ(Rgb(picture, 0, 12), 0x444444u);
}

// Walks one combo box through its states in a fixed order, then its open list and a list box. Each
// step undoes what would colour the next one, such as the hot state or the focus.
TEST_F(SkinControlsTest, TheKitsCombosAndListsAreDrawnByTheSkin)
{
    // A kit combo box in each state, rendered whole: its field (the
    // current item filled as the skin's combo text does), its drop button
    // and its two-pixel border all come from the skin.
    kit::ComboBox combo;
    kit::Edit other;
    ASSERT_TRUE(combo.Create(kit::CBS_DROPDOWNLIST | WS_VISIBLE, RECT{0, 0, 150, 200}, &parent, 11));
    ASSERT_TRUE(other.Create(WS_VISIBLE, RECT{0, 210, 80, 230}, &parent, 12));
    combo.AddString(u"First");
    combo.AddString(u"Second");
    combo.SetCurSel(0);
    // The drop button is as wide as a vertical scroll bar: at 17 pixels it starts at x 133.
    const int arrowLeft = 150 - Screen::GetSystemMetrics(SM_CXVSCROLL);
    struct Look {
        const char* state;
        uint32_t border, field, buttonEdge, button;
    };
    // The samples lie on row 4: columns 0 and 1 for the border, 3 for the field, then the button's
    // edge and a point two pixels inside it.
    const auto expect = [&](const Look& look) {
        const QImage picture = testkit::Render(combo);
        EXPECT_EQ(Rgb(picture, 0, 4), look.border) << look.state;
        EXPECT_EQ(Rgb(picture, 1, 4), look.border) << look.state;
        EXPECT_EQ(Rgb(picture, 3, 4), look.field) << look.state;
        EXPECT_EQ(Rgb(picture, arrowLeft, 4), look.buttonEdge) << look.state;
        EXPECT_EQ(Rgb(picture, arrowLeft + 2, 4), look.button) << look.state;
    };
    SetFocus(other);
    expect({"idle", 0x111111, 0x222222, 0x3E3E3E, 0x3E3E3E});
    combo.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    ASSERT_TRUE(combo.IsHot());
    expect({"hot", 0x111111, 0x222222, 0x444444, 0x1C1C1C});
    // A point far outside the 150 pixel width ends the hot state, so that the focused look is seen
    // without it.
    combo.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(500, 5));
    SetFocus(combo);
    expect({"focused", 0x444444, 0x444444, 0x3E3E3E, 0x3E3E3E});
    combo.ShowDropDown(TRUE);
    ASSERT_TRUE(combo.GetDroppedState());
    expect({"dropped", 0x444444, 0x444444, 0x444444, 0x444444});
    // The open list: the current item selected (the skin's line brush), the
    // item under the pointer framed in white, the rest the control back.
    const HWND list = combo.GetListWindow();
    RECT second;
    SendMessage(list, kit::LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&second));
    // Moving the pointer highlights the second item but leaves the first as the current one, so
    // both looks appear in one picture.
    SendMessage(list, WM_MOUSEMOVE, 0, MAKELPARAM(second.left + 5, second.top + 5));
    QImage open = testkit::Render(list);
    RECT first;
    SendMessage(list, kit::LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&first));
    EXPECT_EQ(Rgb(open, first.left + 4, first.top + 3), 0x444444u);
    // (the list's one-pixel border moves its items by one)
    EXPECT_EQ(Rgb(open, second.left + 1, second.top + 4), 0xFFFFFFu);
    EXPECT_EQ(Rgb(open, second.left + 4, second.top + 4), 0x222222u);
    // The list is closed and the focus moved before disabling, so only the disabled state counts.
    // Its border is 0x444444, like the focused one, although the focus is elsewhere.
    combo.ShowDropDown(FALSE);
    SetFocus(other);
    EnableWindow(combo, FALSE);
    expect({"disabled", 0x444444, 0x222222, 0x1C1C1C, 0x1C1C1C});

    // A kit list box: the control back, the selection in the line brush, the
    // hot item in the highlight fill and a caption with its frame.
    kit::ListBox box;
    ASSERT_TRUE(box.Create(WS_VISIBLE | WS_BORDER, RECT{160, 0, 300, 150}, &parent, 13));
    box.SendMessage(kit::LB_SETITEMHEIGHT, 0, MAKELPARAM(20, 0));
    // The caption takes index 0, so "One" is item 1, the selected one, and "Two" is item 2. With
    // rows 20 pixels high, the pointer at y 50 falls in row 50 / 20 = 2.
    box.AddCaption(u"Caption");
    box.AddString(u"One");
    box.AddString(u"Two");
    box.AddString(u"Three");
    box.SetCurSel(1);
    box.EnableHotTracking();
    box.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(20, 50));
    ASSERT_EQ(box.GetHotItem(), 2);
    const QImage shot = testkit::Render(box);
    const int x = 120; // right of the texts, inside the one-pixel border
    // Row 100 lies below the four items, which end at 80. In the checks below, the added 1 is the
    // border, and 10, 30, 50 and 70 are the middles of the four rows.
    EXPECT_EQ(Rgb(shot, 0, 100), 0x111111u) << "border";
    EXPECT_EQ(Rgb(shot, x, 1 + 0), 0x111111u) << "caption frame";
    EXPECT_EQ(Rgb(shot, x, 1 + 10), 0x222222u) << "caption";
    EXPECT_EQ(Rgb(shot, x, 1 + 30), 0x444444u) << "selected";
    EXPECT_EQ(Rgb(shot, x, 1 + 50), 0x292929u) << "hot";
    EXPECT_EQ(Rgb(shot, x, 1 + 70), 0x222222u) << "plain";
    EXPECT_EQ(Rgb(shot, x, 1 + 120), 0x222222u) << "below the items";
}

} // namespace
