// The pop-ups on their one host: the picture grid, the easing curves, the
// colour presets and the two view-type lists. Each reports a choice with
// ZE_CTRL_NOTIFY code 5 (lParam the pop-up, no payload) and a press outside
// or the program's deactivation with code 6; a content that cannot be made
// fails the creation, shows nothing and posts nothing. Their openers show
// them under the button (right-aligned where the panes are swapped), close
// them on a second press without a choice and ignore other pop-ups'
// reports. Then each pop-up's geometry and initial selection, values past
// its buttons selecting nothing. Runs at the process's scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include <QImage>

#include "PopupClick.h"
#include "ui/testkit/TestKit.h"
#include "ProcessScale.h"
#include "ZEAppPopups.h"
#include "ZEEaseCtrlWnd.h"
#include "ZEMediaBar.h"
#include "ZEImageHelpers.h"
#include "ZEPopupCtrlWnd.h"
#include "ZEPopupToggles.h"
#include "ZEPopupTracker.h"
#include "ZEScale.h"
#include "ZEToolTipCtrl.h"
#include "ZETextWidth.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ZEUIShared.h"
#include "ZEViewTypePopupWnd.h"
#include "ui/Window.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace {

using namespace ui;

// The parameter is a Wnd*, so a pointer to a derived pop-up is converted to its Wnd base before it
// becomes a number. Reports are compared on that same base address.
LPARAM AsParam(Wnd* w) { return reinterpret_cast<LPARAM>(w); }

// Clicks the content's button of control id 10925 + index.
bool ClickEntry(CZEXLayWnd& popup, int index)
{
    Wnd* content = popup.m_pCompanion.get();
    if (!content)
        return false;
    Wnd* button = Wnd::FromHandle(GetDlgItem(content->GetSafeHwnd(), int(10925 + index)));
    if (!button)
        return false;
    RECT r;
    button->GetClientRect(&r);
    const POINT c = CentreOf(r);
    // Press and release are sent, so both are handled before this returns. The report they cause
    // is posted and reaches the owner only when the queue is drained, which Reports() does.
    button->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(c.x, c.y));
    button->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(c.x, c.y));
    return true;
}

class PopupHostTest : public ::testing::Test {
protected:
    // The geometry checks multiply by the process's scale, so it is settled once before a test
    // makes a window.
    static void SetUpTestSuite() { EnsureProcessScale(); }
    void SetUp() override
    {
        // The order matters: the font cache, the tracker and the language strings exist before a
        // window is made. If the language module does not load, the ASSERT skips the test body,
        // but TearDown still runs, possibly with m_owner null.
        ZE_CreateUIFontCache();
        ZE_CreatePopupTracker();
        m_resources = std::make_unique<CZEUIResources>();
        ASSERT_TRUE(m_resources->LoadLanguageModule(ZE_LANGUAGE_ENGLISH));
        m_owner = std::make_unique<testkit::SpyParent>(std::set<WPARAM>{}, 700, 500);
    }
    void TearDown() override
    {
        // Undoes SetUp backwards. The layout source goes first so that a test's lambda does not
        // carry over into the next test; the posted queue is drained after the owner is gone but
        // while tracker, resources and fonts still exist.
        ZE_SetMainLayoutOptionSource(nullptr);
        m_owner.reset();
        testkit::DrainPosted();
        ZE_ReleasePopupTracker();
        m_resources.reset();
        ZE_ReleaseUIFontCache();
    }
    // Delivers what is posted, takes the ZE_CTRL_NOTIFY messages and empties the record, so each
    // call returns just the reports since the previous call. Calling it for its effect alone
    // discards them.
    std::vector<testkit::SpyMessage> Reports()
    {
        testkit::DrainPosted();
        auto reports = m_owner->Of(ZE_CTRL_NOTIFY);
        m_owner->Clear();
        return reports;
    }
    static RECT WindowRect(Wnd& w)
    {
        RECT r;
        w.GetWindowRect(&r);
        return r;
    }

    // Declared before m_owner, so even without TearDown's explicit resets the owner window would
    // be destroyed before the resources.
    std::unique_ptr<CZEUIResources> m_resources;
    std::unique_ptr<testkit::SpyParent> m_owner;
};

// The grid of 3 x 2 buttons of 40 x 30 the Part measures.
std::unique_ptr<CZEBasePopupWnd> MakeGrid(Wnd* owner, int value)
{
    auto grid = std::make_unique<CZEBasePopupWnd>(owner, 0x353535, 3333);
    // The fields are filled in before the caller runs CreatePopup, which takes the window size and
    // the initial selection from them. A change afterwards is not covered by these tests.
    grid->m_nFirstId = 1198, grid->m_nCount = 6, grid->m_nColumns = 3, grid->m_nRows = 2;
    grid->m_nItemWidth = 40, grid->m_nItemHeight = 30;
    grid->m_nValue = value;
    return grid;
}

std::unique_ptr<CZEEaseGraphPopupWnd> MakeEase(Wnd* owner, int value, int kind)
{
    auto ease = std::make_unique<CZEEaseGraphPopupWnd>(owner, 0x353535, 3333);
    // The kind decides how many curves are offered and the value is the one-based curve, 0 for
    // none; both are set before CreatePopup.
    ease->SetValues(value, kind);
    return ease;
}

std::unique_ptr<CZEColorPresetPopupWnd> MakeColours(Wnd* owner, int value)
{
    auto colours = std::make_unique<CZEColorPresetPopupWnd>(owner, 0x353535, 3333);
    colours->SetValue(value);
    return colours;
}

TEST_F(PopupHostTest, EveryPopupReportsAChoiceAPressOutsideAndADeactivation)
{
    // entry is the zero-based button to click and reported the m_nValue expected afterwards. They
    // differ by pop-up: easing button 22 gives 23, the favourites' button 1 gives 5. Each row
    // starts from a value other than the reported one (the grid 3 then 2, the colours 16 then 0),
    // so the comparison proves that the click wrote it.
    const struct {
        const char* name;
        // Returns the common base, so that one loop can drive all the pop-ups through CreatePopup,
        // ShowAt, OnOutsideClick and m_nValue.
        std::function<std::unique_ptr<CZERoundRectWnd>(Wnd*)> make;
        int entry, reported;
    } rows[] = {
        {"grid", [](Wnd* o) { return MakeGrid(o, 3); }, 2, 2},
        {"easing", [](Wnd* o) { return MakeEase(o, 0, 2); }, 22, 23},
        {"colours", [](Wnd* o) { return MakeColours(o, 16); }, 0, 0},
        {"media", [](Wnd* o) { return std::make_unique<CZEViewTypePopupWnd>(o, 0, ZE_VIEW_POPUP_MEDIA); }, 2, 2},
        {"favourites", [](Wnd* o) { return std::make_unique<CZEViewTypePopupWnd>(o, 0, ZE_VIEW_POPUP_FAVOURITES); },
         1, 5},
    };
    const POINT at{120, 80};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<CZERoundRectWnd> popup = row.make(m_owner.get());
        ASSERT_TRUE(popup->CreatePopup(m_owner.get()));
        ASSERT_NE(popup->m_pCompanion, nullptr);
        EXPECT_FALSE(popup->m_pCompanion->IsWindowVisible()); // hidden until shown
        CZEXLayWnd::ShowAt(popup.get(), true, &at);
        EXPECT_TRUE(popup->m_pCompanion->IsWindowVisible());
        // The content lies inside the margins.
        const RECT outer = WindowRect(*popup), inner = WindowRect(*popup->m_pCompanion);
        EXPECT_EQ(inner.left - outer.left, popup->m_szInset.cx);
        EXPECT_EQ(inner.top - outer.top, popup->m_szInset.cy);
        EXPECT_EQ(outer.right - inner.right, popup->m_szInset.cx);
        const Wnd* self = popup.get();
        // A choice: code 5, lParam the pop-up, the value written first.
        ASSERT_TRUE(ClickEntry(*popup, row.entry));
        // The spy owner merely records the report and does not close the pop-up, so the same
        // window stays up for the outside press and the deactivation below.
        auto reports = Reports();
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_TRUE(reports[0].posted);
        EXPECT_EQ(reports[0].wParam, ZE_NOTIFY_POPUP_ITEM);
        EXPECT_EQ(reports[0].lParam, AsParam(const_cast<Wnd*>(self)));
        EXPECT_FALSE(reports[0].hasRecord); // nothing to free
        EXPECT_EQ(popup->m_nValue, row.reported);
        // A press outside and a deactivation: code 6.
        popup->OnOutsideClick(1, QPoint(outer.left - 50, outer.top - 50), 0);
        popup->SendMessage(WM_ACTIVATEAPP, FALSE, 0);
        reports = Reports();
        ASSERT_EQ(reports.size(), 2u);
        for (const auto& r : reports) {
            EXPECT_EQ(r.wParam, ZE_NOTIFY_POPUP_OUTSIDE);
            EXPECT_EQ(r.lParam, AsParam(const_cast<Wnd*>(self)));
        }
        // Being dismissed must leave the last choice in place, since the owner may still read
        // m_nValue after code 6.
        EXPECT_EQ(popup->m_nValue, row.reported);
        // A press inside is no outside press; hidden, nothing more comes.
        popup->OnOutsideClick(1, QPoint(outer.left + 2, outer.top + 2), 0);
        CZEXLayWnd::ShowAt(popup.get(), false, nullptr);
        // The same message that reported code 6 while the pop-up was shown must now be ignored, or
        // an owner would get a dismissal for a pop-up it has already hidden.
        popup->SendMessage(WM_ACTIVATEAPP, FALSE, 0);
        EXPECT_TRUE(Reports().empty());
        EXPECT_FALSE(popup->IsWindowVisible());
        EXPECT_FALSE(popup->m_pCompanion->IsWindowVisible());
    }
}

// A content template that does not exist: the creation fails.
class CNoContentPopup : public CZEBasePopupWnd {
public:
    using CZEBasePopupWnd::CZEBasePopupWnd;
    UINT ContentTemplate() const override { return 7; }
};

TEST_F(PopupHostTest, AContentThatCannotBeMadeFailsTheCreationSilently)
{
    CNoContentPopup popup(m_owner.get(), 0x353535, 3333);
    // Count, grid and button size are all valid, so the template is the one thing that can make
    // the creation fail.
    popup.m_nCount = 2, popup.m_nColumns = 2, popup.m_nRows = 1, popup.m_nItemWidth = 30, popup.m_nItemHeight = 30;
    EXPECT_FALSE(popup.CreatePopup(m_owner.get()));
    EXPECT_EQ(popup.m_pCompanion, nullptr);
    // Passes both when no window was made and when one exists but stays hidden; the test does not
    // fix which of the two happens.
    EXPECT_FALSE(popup.GetSafeHwnd() && popup.IsWindowVisible());
    EXPECT_TRUE(Reports().empty());
}

TEST_F(PopupHostTest, OpenersShowUnderTheButtonCloseOnASecondPressAndIgnoreOthers)
{
    m_owner->ShowWindow(SW_SHOW);
    // The controls start on known choices, selection 2 here and curve 3 below, which are compared
    // again at the end to show that opening and closing changed nothing.
    CZEPopupCtrlWnd selector(2, 2, false);
    const RECT selectorRect{10, 10, 10 + ZE_ScaleInt(200), 10 + ZE_ScaleInt(30)};
    ASSERT_TRUE(ZE_CreateZEWnd(&selector, WS_VISIBLE, &selectorRect, m_owner.get(), 40));
    CZEEaseCtrlWnd ease(3, false, true, 2);
    const RECT easeRect{10, 60, 10 + ZE_ScaleInt(240), 60 + ZE_ScaleInt(30)};
    ASSERT_TRUE(ZE_CreateZEWnd(&ease, WS_VISIBLE, &easeRect, m_owner.get(), 41));
    CZEMediaBar bar(m_owner.get());
    ASSERT_TRUE(bar.Create(m_owner.get()));
    bar.MoveWindow(0, 120, 640, 30, TRUE);
    bar.ShowWindow(SW_SHOW);
    CZEImageButton paletteButton;
    ASSERT_TRUE(paletteButton.Create(u"", WS_VISIBLE, RECT{300, 200, 300 + ZE_ScaleInt(59), 200 + ZE_ScaleInt(30)},
                                     m_owner.get(), 11000));
    // The colour presets have no control of their own to hold the pop-up, so the test owns it; the
    // toggle function fills this pointer on opening and empties it on closing.
    std::unique_ptr<CZEColorPresetPopupWnd> palette;
    // Never created as a window: just its address is needed, as the lParam of a report that
    // belongs to none of the openers.
    CZEBasePopupWnd stranger(m_owner.get(), 0x353535, 3333);
    testkit::DrainPosted();

    // popup is a function and not a pointer because each press replaces or clears the opener's
    // pop-up. button is the one the pop-up is placed against and that must be released on closing.
    // alignsRight counts only while the panes are swapped.
    struct Opener {
        const char* name;
        std::function<void()> press;
        std::function<CZEXLayWnd*()> popup;
        CZEButton* button;
        Wnd* receiver; // null: the spy owner, which only records
        bool alignsRight;
    };
    const Opener openers[] = {
        {"selector",
         [&] {
             // The press is the button's command sent straight to its parent: BN_CLICKED in the
             // high word, the control id in the low one. BN_CLICKED is 0, so the media bar's plain
             // id further down is the same kind of message.
             selector.SendMessage(WM_COMMAND, (WPARAM(BN_CLICKED) << 16) | ZE_POPUPCTRL_BUTTON_ID,
                                  AsParam(&selector.m_btnDrop));
         },
         [&] { return selector.m_pPopup.get(); }, &selector.m_btnDrop, &selector, false},
        {"easing",
         [&] {
             ease.SendMessage(WM_COMMAND, (WPARAM(BN_CLICKED) << 16) | ZE_EASECTRL_BUTTON_ID, AsParam(&ease.m_btnEase));
         },
         [&] { return ease.m_pPopup.get(); }, &ease.m_btnEase, &ease, true},
        {"media view",
         [&] { bar.SendMessage(WM_COMMAND, WPARAM(ZE_MEDIA_BAR_FILTER), 0); },
         [&] { return static_cast<CZEXLayWnd*>(bar.GetFilterPopup()); }, &bar.m_btnFilter, &bar, true},
        {"colour presets",
         [&] { ZE_ToggleColorPresetPopup(!palette, palette, &paletteButton, m_owner.get(), 3); },
         [&] { return palette.get(); }, &paletteButton, nullptr, false},
    };
    for (bool swapped : {false, true}) {
        const int32_t option = swapped ? ZE_LAYOUT_PANES_SWAPPED : 0;
        // The option is captured by value, so the source stays valid after this pass ends; it is
        // replaced in the next pass and removed in TearDown.
        ZE_SetMainLayoutOptionSource([option] { return option; });
        for (const Opener& o : openers) {
            SCOPED_TRACE(testing::Message() << o.name << (swapped ? " swapped" : ""));
            o.press();
            CZEXLayWnd* popup = o.popup();
            ASSERT_NE(popup, nullptr);
            EXPECT_TRUE(popup->IsWindowVisible());
            // The tracker must know the pop-up that is open, and must hold null again once it is
            // closed, or it would keep a pointer to a destroyed window.
            EXPECT_EQ(ZE_GetPopupTracker()->m_pCurrent, popup);
            const RECT button = WindowRect(*o.button), shown = WindowRect(*popup);
            EXPECT_EQ(shown.top, button.bottom);
            // Takes in the easing and media openers in the second pass. The selector and the
            // colour presets keep to the button's left edge in both passes.
            if (swapped && o.alignsRight)
                EXPECT_EQ(shown.right, button.right);
            else
                EXPECT_EQ(shown.left, button.left);
            if (o.receiver) {
                // Another pop-up's report changes nothing.
                o.receiver->SendMessage(ZE_CTRL_NOTIFY, ZE_NOTIFY_POPUP_ITEM, AsParam(&stranger));
                o.receiver->SendMessage(ZE_CTRL_NOTIFY, ZE_NOTIFY_POPUP_OUTSIDE, AsParam(&stranger));
                EXPECT_EQ(o.popup(), popup);
            }
            // A second press closes it without a choice and lets the button go.
            o.button->SetSelect(true, false);
            o.press();
            EXPECT_EQ(o.popup(), nullptr);
            EXPECT_FALSE(o.button->IsSelected());
            EXPECT_EQ(ZE_GetPopupTracker()->m_pCurrent, nullptr);
        }
    }
    testkit::DrainPosted();
    EXPECT_EQ(selector.m_nSelection, 2);
    EXPECT_EQ(ease.m_nCurrentEase, 3);
    EXPECT_EQ(bar.GetFilter(), 1);
    // The record is not cleared anywhere in this test, so this covers both passes: the controls
    // must not tell their owner of a change when no choice was made.
    EXPECT_TRUE(m_owner->Of(ZE_CTRL_NOTIFY).empty());
}

TEST_F(PopupHostTest, TheGridSelectsByItsOneBasedValue)
{
    // The initial value is one-based while the reported one is the zero-based button: value 3
    // marks button 2, and clicking button 2 leaves 2 in m_nValue. Value 6 is the last of the six
    // buttons; 0, -1 and 40 mark none, yet a click still works afterwards.
    const struct {
        int value;
        std::vector<int> selected;
        int entry, reported;
    } cases[] = {
        {0, {}, 0, 0}, {-1, {}, 0, 0}, {3, {2}, 2, 2}, {6, {5}, 5, 5},
        {40, {}, 1, 1}, // a value read from a project past the buttons
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        auto grid = MakeGrid(m_owner.get(), c.value);
        ASSERT_TRUE(grid->CreatePopup(m_owner.get()));
        // Each cell takes its button plus 4, and 16 is added around the grid: 44 * 3 + 16 = 148 by
        // 34 * 2 + 16 = 84, or 222 by 126 at 1.5. The sum is scaled and rounded once, not part by
        // part.
        EXPECT_EQ(WindowRect(*grid).Width(), int((44 * 3 + 16) * ZE_GetScaleFactor() + 0.5));
        EXPECT_EQ(WindowRect(*grid).Height(), int((34 * 2 + 16) * ZE_GetScaleFactor() + 0.5));
        if (ZE_GetScaleFactor() == 1.5) {
            EXPECT_EQ(WindowRect(*grid).Width(), 222);
            EXPECT_EQ(WindowRect(*grid).Height(), 126);
        }
        EXPECT_EQ(SelectedButtons(*grid), c.selected);
        ASSERT_TRUE(ClickPopupButton(*grid, c.entry));
        EXPECT_EQ(grid->m_nValue, c.reported);
    }
    // Called to drain and discard. The grids are already destroyed, so the pointers in these
    // reports must not be followed.
    Reports();
}

// Each colour preset bar is drawn at the size it shows, the 80 x 16 bar
// fitted into the button less its 3-pixel insets (123 x 24 at 1.5), and
// painted there one to one: every field shows its palette's colour to its
// edge. At 100 % the bar is the shipped picture 1071 + i.
void BarsAreDrawnAtTheirShownSize(const CZEBasePopupDlg& content)
{
    // At 1.5 the inner area is 129 - 6 = 123 by 33 - 6 = 27. The width limits the fit to 123 / 80
    // = 1.5375, so the height is 24.6, cut to 24. The 1e-9 keeps a product that lands a hair under
    // a whole number from losing a pixel.
    const int innerW = ZE_ScaleInt(86) - 6, innerH = ZE_ScaleInt(22) - 6;
    const double fit = std::min(innerW / 80.0, innerH / 16.0);
    const int w = int(80 * fit + 1e-9), h = int(16 * fit + 1e-9);
    if (ZE_GetScaleFactor() == 1.5)
        EXPECT_EQ(QSize(w, h), QSize(123, 24));
    for (int i = 0; i < ZE_COLOR_PRESET_COUNT; ++i) {
        SCOPED_TRACE(i);
        const QImage* bar = content.GetButton(i)->ChooseImage(0, nullptr);
        // A failed ASSERT leaves this helper but not the test that called it, which goes on with
        // its remaining checks.
        ASSERT_TRUE(bar);
        EXPECT_EQ(bar->size(), QSize(w, h));
        if (ZE_GetScaleFactor() == 1.0) {
            const ZEImagePtr shipped = ZE_LoadPngResource(ZE_COLOR_PRESET_FIRST_IMAGE + i);
            ASSERT_TRUE(shipped);
            EXPECT_EQ(bar->convertToFormat(QImage::Format_ARGB32), shipped->convertToFormat(QImage::Format_ARGB32));
        }
        const SZE_COLOR_PRESET_PALETTE& palette = kZEColorPresetPalettes[i];
        // A palette with a caption is checked for size and picture alone; its pixels are not
        // compared with plain fields.
        if (palette.caption)
            continue;
        const QImage painted = ui::testkit::Render(content.GetButton(i)->GetSafeHwnd());
        const RECT r = content.ButtonRect(i);
        // The bar is centred in the button, at 1.5 starting at (129 - 123) / 2 = 3, and sampled
        // along the button's middle row.
        const int x0 = (r.right - r.left - w) / 2, y = (r.bottom - r.top) / 2;
        for (int k = 0; k < palette.count; ++k) {
            // A field's first and last columns where it meets another field,
            // and its middle: its own colour, not a blend with its
            // neighbour (the bar's outline takes its outer columns).
            const int left = x0 + w * k / palette.count, right = x0 + w * (k + 1) / palette.count - 1;
            for (int x : {k > 0 ? left : left + 2, (left + right) / 2, k + 1 < palette.count ? right : right - 2})
                EXPECT_EQ(painted.pixel(x, y) & 0xFFFFFF, palette.colours[k]) << "field " << k << " at " << x;
        }
    }
}

TEST_F(PopupHostTest, TheColourPresetsAreEighteenBarsInOneColumn)
{
    // Unlike the grid and the curves, the value is the zero-based button itself: 0 is the first
    // bar, 17 the last, and 18 and -1 mark none.
    const struct {
        int value;
        std::vector<int> selected;
    } cases[] = {{0, {0}}, {16, {16}}, {17, {17}}, {18, {}}, {-1, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        auto colours = MakeColours(m_owner.get(), c.value);
        ASSERT_TRUE(colours->CreatePopup(m_owner.get()));
        EXPECT_EQ(WindowRect(*colours).Width(), ZE_ScaleInt(118));
        EXPECT_EQ(WindowRect(*colours).Height(), ZE_ScaleInt(454));
        EXPECT_EQ(SelectedButtons(*colours), c.selected);
        CZEBasePopupDlg* content = colours->GetContent();
        ASSERT_EQ(content->GetButtonCount(), 18);
        EXPECT_EQ(content->GetTemplateId(), 160u);
        // Every bar shows its own palette's picture.
        std::vector<QImage> bars;
        // Each bar is compared with all those before it, so two buttons sharing one picture fail
        // here even if the picture is well drawn.
        for (int i = 0; i < 18; ++i) {
            bool veiled = false;
            const QImage* bar = content->GetButton(i)->ChooseImage(0, &veiled);
            ASSERT_TRUE(bar && !bar->isNull()) << i;
            for (size_t k = 0; k < bars.size(); ++k)
                EXPECT_NE(*bar, bars[k]) << i << " shows the picture of " << k;
            bars.push_back(*bar);
        }
        BarsAreDrawnAtTheirShownSize(*content);
        // A gap lies above every bar, the first included. Bar 17 at 100 % runs from 18 * 2 + 17 *
        // 22 = 410 to 18 * 24 = 432, and one more gap below gives the client height of 434. Gap
        // and height are scaled separately, as their rounded values add up.
        const int g = ZE_ScaleInt(2), h = ZE_ScaleInt(22);
        for (int i : {0, 1, 17}) {
            const RECT r = content->ButtonRect(i);
            EXPECT_EQ(r, (RECT{0, (i + 1) * g + i * h, ZE_ScaleInt(86), (i + 1) * (g + h)}));
        }
        RECT client;
        content->GetClientRect(&client);
        EXPECT_LE(content->ButtonRect(17).bottom, client.Height());
        if (ZE_GetScaleFactor() == 1.0) {
            EXPECT_EQ(content->ButtonRect(17).bottom, 432);
            EXPECT_EQ(client.Height(), 434);
        }
        ASSERT_TRUE(ClickPopupButton(*colours, 0));
        EXPECT_EQ(colours->m_nValue, 0);
    }
    Reports();
}

// The buttons per row, from the rows' tops.
std::vector<int> RowLengths(const CZEBasePopupDlg& content)
{
    std::vector<int> rows;
    int top = -1;
    for (int i = 0; i < content.GetButtonCount(); ++i) {
        const RECT r = content.ButtonRect(i);
        if (r.top != top) {
            rows.push_back(0);
            top = r.top;
        }
        ++rows.back();
    }
    return rows;
}

TEST_F(PopupHostTest, TheEasingKindsOfferTheirCurvesInTheirRows)
{
    // The sizes follow from buttons of 42 x 38 with gaps of 10, plus 20 in all: six columns give 6
    // * 42 + 5 * 10 + 20 = 322, five rows 5 * 38 + 4 * 10 + 20 = 250. hidden is the index of the
    // one button not shown, -1 for none. Kind 9 stands for an unknown kind, which is laid out like
    // kind 1.
    const struct {
        int kind;
        int width, height;
        std::vector<int> rows;
        int hidden;
    } kinds[] = {
        {2, 322, 250, {2, 6, 6, 6, 3}, -1},
        {3, 114, 58, {2}, -1},
        {0, 322, 298, {2, 6, 6, 6, 6, 6}, 1},
        {1, 322, 298, {2, 6, 6, 6, 6, 6}, -1},
        {9, 322, 298, {2, 6, 6, 6, 6, 6}, -1},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        auto ease = MakeEase(m_owner.get(), 1, k.kind);
        ASSERT_TRUE(ease->CreatePopup(m_owner.get()));
        EXPECT_EQ(WindowRect(*ease).Width(), ZE_ScaleInt(k.width));
        EXPECT_EQ(WindowRect(*ease).Height(), ZE_ScaleInt(k.height));
        CZEBasePopupDlg* content = ease->GetContent();
        ASSERT_NE(content, nullptr);
        EXPECT_EQ(RowLengths(*content), k.rows);
        const int w = ZE_ScaleInt(42), h = ZE_ScaleInt(38), gap = ZE_ScaleInt(10);
        EXPECT_EQ(content->ButtonRect(1), (RECT{w + gap, 0, 2 * w + gap, h})); // the gap kept when hidden
        if (content->GetButtonCount() > 2)
            EXPECT_EQ(content->ButtonRect(2), (RECT{0, h + gap, w, 2 * h + gap}));
        for (int i = 0; i < content->GetButtonCount(); ++i) {
            CZEImageButton* button = content->GetButton(i);
            // The style bit is read because the pop-up has not been shown yet; IsWindowVisible
            // would be false for all the buttons while their parent is hidden.
            EXPECT_EQ((GetWindowLong(button->GetSafeHwnd(), GWL_STYLE) & WS_VISIBLE) == 0, i == k.hidden) << i;
            ASSERT_NE(button->GetToolTip(), nullptr) << i;
            const CVXWString tip = ZE_LoadString(7123 + i);
            EXPECT_EQ(button->GetToolTip()->GetText(), std::u16string(tip.GetString())) << i;
        }
        if (k.kind == 2 && ZE_GetScaleFactor() == 1.0) {
            RECT client;
            content->GetClientRect(&client);
            EXPECT_EQ(client.Width(), 302);
            EXPECT_EQ(client.Height(), 230);
        }
    }
    // Initial values: 0 none, 32 the bounce in-out, 32 past kind 2's curves none.
    const struct {
        int kind, value;
        std::vector<int> selected;
    } values[] = {{1, 0, {}}, {1, 32, {31}}, {0, 32, {31}}, {2, 32, {}}, {2, 23, {22}}, {3, 2, {1}}, {3, 33, {}}};
    for (const auto& v : values) {
        SCOPED_TRACE(testing::Message() << v.kind << "/" << v.value);
        auto ease = MakeEase(m_owner.get(), v.value, v.kind);
        ASSERT_TRUE(ease->CreatePopup(m_owner.get()));
        EXPECT_EQ(SelectedButtons(*ease), v.selected);
    }
    // Kind 3: steps reports 2.
    auto ease = MakeEase(m_owner.get(), 1, 3);
    ASSERT_TRUE(ease->CreatePopup(m_owner.get()));
    ASSERT_TRUE(ClickPopupButton(*ease, 1));
    EXPECT_EQ(ease->GetSelectedItem(), 2);
    Reports();
}

TEST_F(PopupHostTest, TheViewTypeListsHaveTheirHeightsAndWidths)
{
    // The expected widths are measured with this font, so they hold only as long as the lists size
    // themselves by the same one.
    const gdi::HFONT font = ZE_GetUIFont(zeui::FontSizeBase() + 10, 0);
    // selected is a button index. The media list's value is that index, while the favourites have
    // values of their own: 3 is button 0 and 5 is button 1. measured holds the string ids whose
    // widest text sets the width.
    const struct {
        int kind, value;
        int height, content, buttonsEnd, selected;
        std::vector<int> measured;
    } cases[] = {
        {ZE_VIEW_POPUP_MEDIA, 0, 222, 188, 192, 0, {7070, 6007, 6009, 6008, 6010, 6552, 6571, 7228}},
        {ZE_VIEW_POPUP_MEDIA, 4, 222, 188, 192, 4, {7070, 6007, 6009, 6008, 6010, 6552, 6571, 7228}},
        {ZE_VIEW_POPUP_FAVOURITES, 3, 126, 92, 96, 0, {6009, 6552, 6571}},
        {ZE_VIEW_POPUP_FAVOURITES, 5, 126, 92, 96, 1, {6009, 6552, 6571}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << "/" << c.value);
        CZEViewTypePopupWnd popup(m_owner.get(), c.value, c.kind);
        ASSERT_TRUE(popup.CreatePopup(m_owner.get()));
        const RECT window = WindowRect(popup);
        EXPECT_EQ(window.Height(), ZE_ScaleInt(c.height));
        EXPECT_EQ(popup.m_szInset.cy, ZE_ScaleInt(17));
        EXPECT_EQ(window.Height() - 2 * popup.m_szInset.cy, ZE_ScaleInt(c.height) - 2 * ZE_ScaleInt(17));
        // The literal is compared at 100 % alone, 222 - 2 * 17 = 188. At 1.5 the inset of 25.5 is
        // rounded before it is doubled, so the remainder would miss 282 by a pixel.
        if (ZE_GetScaleFactor() == 1.0)
            EXPECT_EQ(window.Height() - 2 * popup.m_szInset.cy, c.content);
        CZEViewTypePopupDlg* dialog = popup.GetDialog();
        ASSERT_NE(dialog, nullptr);
        const RECT last = WindowRect(*dialog->GetButton(dialog->GetButtonCount() - 1));
        EXPECT_EQ(last.bottom - WindowRect(*dialog).top, ZE_ScaleInt(c.buttonsEnd));
        // The text is measured in real pixels, so just the 50 around it is scaled. Below 80 the
        // width stays at 130, which is 50 + 80, so the two cases meet without a jump.
        const int widest = ZE_GetMaxTextWidthById(c.measured.data(), int(c.measured.size()), font);
        if (widest < ZE_ScaleInt(80))
            EXPECT_EQ(window.Width(), ZE_ScaleInt(130));
        else
            EXPECT_EQ(window.Width(), ZE_ScaleInt(50) + widest);
        for (int i = 0; i < dialog->GetButtonCount(); ++i)
            EXPECT_EQ(dialog->GetButton(i)->IsSelected(), i == c.selected) << i;
    }
}

} // namespace
