// The labelled value row: how each value kind shows a value and reads the
// box back (the box's shown tenths, so a typed 25.1 % gives 251), that only
// the user's changes notify (one code 26 per changed step and one at the
// release, each after both parts show the value), the range rules, the
// one- and two-row layouts at the process's scale, the enabled state and the
// wheel handed on to the panel.
#include <gtest/gtest.h>

#include <memory>

#include "ProcessScale.h"
#include "ZECommonCtrlWnd.h"
#include "ZEScale.h"
#include "ZEValueMap.h"
#include "ui/Input.h"
#include "ui/Window.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace {

using namespace ui;

// These tests run the row as a child of a spy parent that logs the messages reaching it. Make
// builds a fresh row, gives it its range, size and value, then drains the queue and empties the
// log, so a later check sees only what the test itself caused. From there a test acts either as
// the program, through SetValue, SetRange and EnableControl, or as the user, through
// CommitEditText and mouse messages. Posted messages are drained after each such action, before
// the row, its slider, its box and the log are compared.
class CommonCtrlTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureProcessScale(); }
    void SetUp() override
    {
        spy = std::make_unique<testkit::SpyParent>(std::set<WPARAM>{26}, 400, 200);
        spy->ShowWindow(SW_SHOW);
    }
    void TearDown() override
    {
        // A test that stops in mid-drag could leave the mouse captured, and the next test's input
        // would then go to the wrong window.
        if (GetCapture())
            ReleaseCapture();
        // The row goes before the spy because the spy is its parent window; the drain comes last
        // so that no leftover message reaches the next test.
        row.reset();
        spy.reset();
        testkit::DrainPosted();
    }
    void Make(int kind, int value, int minimum, int maximum, int layout = 0, int wide = 0)
    {
        // Assigning here destroys the row of an earlier case before the new window is created
        // below, so a loop can call Make repeatedly without two rows sharing the parent.
        row = std::make_unique<CZECommonCtrlWnd>(6000, value, minimum, maximum, kind);
        // Label width, layout flags and box width are set before the window exists, so they
        // already hold when the row is first laid out.
        row->m_nLabelWidth = ZE_ScaleInt(60);
        row->m_nLayoutFlags = layout;
        row->m_bWideBox = wide;
        ASSERT_TRUE(ZE_CreateZEWnd(row.get(), WS_CHILD | WS_VISIBLE, nullptr, spy.get(), 4));
        // At scale 1 the row is 260 wide and 18 high, or 2 * 18 + 7 = 43 high with two rows.
        row->MoveWindow(0, 0, ZE_ScaleInt(260), layout ? 2 * ZE_ScaleInt(18) + ZE_ScaleInt(7) : ZE_ScaleInt(18));
        row->SetValue(value);
        testkit::DrainPosted();
        // Creation, sizing and the first SetValue may leave messages behind; clearing them lets
        // the tests count notices from zero.
        spy->Clear();
    }
    RECT ChildRect(const Wnd& child) const
    {
        RECT r;
        child.GetWindowRect(&r);
        POINT tl{r.left, r.top};
        // Only the top left corner is converted to the row's client coordinates; the size is the
        // same in both systems and is added back.
        row->ScreenToClient(&tl);
        return RECT{tl.x, tl.y, tl.x + r.Width(), tl.y + r.Height()};
    }
    // The slider's client x of a value.
    int SliderX(int value)
    {
        // Uses the slider's own range and active area, so a mouse message aimed at this x lands on
        // the wanted value at whatever scale the process runs.
        const gdi::RECT active = row->m_slider.GetActiveRect();
        return active.left + ZE_ValueToOffset(value, row->m_slider.GetRangeMin(), row->m_slider.GetRangeMax(),
                                              active.right - active.left);
    }
    std::unique_ptr<testkit::SpyParent> spy;
    std::unique_ptr<CZECommonCtrlWnd> row;
};

TEST_F(CommonCtrlTest, EachKindShowsTheValueAndSetValueNeverNotifies)
{
    // Kind 0 shows the number as it is, kinds 1 and 2 show a tenth of it: 15 gives 1.5 and 505
    // gives 50.5. The slider works in the undivided number.
    const struct {
        int kind, value, minimum, maximum;
        const char16_t* shown;
        int sliderPos;
    } cases[] = {
        {0, 42, 0, 100, u"42", 42},        {1, 15, 0, 100, u"1.5", 15},     {2, 505, 0, 1000, u"50.5", 505},
        {1, -7, -100, 100, u"-0.7", -7},   {2, 251, 0, 1000, u"25.1", 251}, {0, 150, 0, 100, u"100", 100},
        {1, -500, -100, 100, u"-10.0", -100}, // outside the range: both parts clamp, the row keeps it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " value " << c.value);
        // Each row starts at 0, which no case uses as its value, so SetValue below is a real
        // change and its silence means something.
        Make(c.kind, 0, c.minimum, c.maximum);
        row->SetValue(c.value);
        testkit::DrainPosted();
        EXPECT_EQ(row->m_nValue, c.value);
        EXPECT_EQ(row->GetNumCtrl()->GetWindowText(), c.shown);
        EXPECT_EQ(row->m_slider.GetPos(), c.sliderPos);
        EXPECT_TRUE(spy->Of(ZE_CTRL_NOTIFY).empty());
        EXPECT_TRUE(spy->Of(WM_HSCROLL).empty());
    }
}

TEST_F(CommonCtrlTest, ATypedValueReachesTheOwnerAsTheBoxShowsIt)
{
    const struct {
        int kind;
        const char16_t* typed;
        const char16_t* shown;
        int value;
    } cases[] = {
        {2, u"25.1", u"25.1", 251}, // 0.251f lies just below 0.251: still 251, as shown
        {2, u"50.5", u"50.5", 505}, {2, u"0.3", u"0.3", 3}, {1, u"1.5", u"1.5", 15},
        {1, u"-3.3", u"-3.3", -33}, {1, u"7.1", u"7.1", 71}, {0, u"-12", u"-12", -12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind);
        Make(c.kind, 0, -1000, 1000);
        // Commits the text as a user's edit, the path that notifies, unlike SetValue.
        ASSERT_TRUE(row->GetNumCtrl()->CommitEditText(c.typed));
        testkit::DrainPosted();
        EXPECT_EQ(row->GetNumCtrl()->GetWindowText(), c.shown);
        EXPECT_EQ(row->m_nValue, c.value);
        EXPECT_EQ(row->m_slider.GetPos(), c.value);
        const auto notes = spy->Of(ZE_CTRL_NOTIFY);
        // One edit gives one notice, although the slider is moved to match the box as well.
        ASSERT_EQ(notes.size(), 1u);
        EXPECT_EQ(notes[0].wParam, 26u);
        EXPECT_EQ(notes[0].kind, 25);
        EXPECT_EQ(notes[0].sender, static_cast<void*>(row.get()));
        EXPECT_FALSE(notes[0].posted);
    }
    // Products further below an integer still cut toward zero.
    EXPECT_EQ(ZE_CommonValueFromBox(0.2509f, 2), 250);
    // -250.9 becomes -250; rounding down would have given -251.
    EXPECT_EQ(ZE_CommonValueFromBox(-0.2509f, 2), -250);
    // 15.9 becomes 15, where rounding to the nearest would have given 16.
    EXPECT_EQ(ZE_CommonValueFromBox(1.59f, 1), 15);
}

TEST_F(CommonCtrlTest, ASliderDragNotifiesEachStepAndTheReleaseWithBothPartsInStep)
{
    Make(1, 10, 0, 20);
    // Filled inside the callback, because the order matters: a look at the row after the drag
    // could not tell whether the box was already up to date when the owner was told.
    std::vector<std::pair<int, std::u16string>> seen; // (m_nValue, box text) at each notice
    spy->onMessage = [&](const testkit::SpyMessage& m) {
        if (m.message == ZE_CTRL_NOTIFY && m.wParam == 26)
            seen.push_back({row->m_nValue, row->GetNumCtrl()->GetWindowText()});
    };
    RECT client;
    row->m_slider.GetClientRect(&client);
    const int y = client.Height() / 2;
    ASSERT_EQ(row->m_slider.GetPos(), 10);
    // The press lands on the current value 10, so there is no step and no notice.
    row->m_slider.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(SliderX(10), y)); // no move
    testkit::DrainPosted();
    row->m_slider.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(SliderX(11), y));
    testkit::DrainPosted();
    row->m_slider.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(SliderX(12), y));
    testkit::DrainPosted();
    row->m_slider.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(SliderX(12), y));
    testkit::DrainPosted();
    // Steps to 11 and 12 give one notice each; the release at the same place repeats 12.
    const std::vector<std::pair<int, std::u16string>> expected{{11, u"1.1"}, {12, u"1.2"}, {12, u"1.2"}};
    EXPECT_EQ(seen, expected);
    // The box was moved without a report of its own.
    EXPECT_EQ(spy->Of(WM_HSCROLL).size(), 0u);
}

TEST_F(CommonCtrlTest, RangesFollowTheKindAndMinusOneLeavesTheBoxAlone)
{
    // Kind 2 keeps a fraction in its box, so 0 to 1000 on the slider is 0.0 to 1.0 there.
    Make(2, 0, 0, 1000);
    auto* box = static_cast<CZEFloatNumCtrl*>(row->GetNumCtrl());
    EXPECT_FLOAT_EQ(box->m_fMin, 0.0f);
    EXPECT_FLOAT_EQ(box->m_fMax, 1.0f);
    // The slider takes both new bounds, but the box keeps its maximum of 1.0 instead of going to
    // 0.5.
    row->SetRange(-1, 500);
    EXPECT_FLOAT_EQ(box->m_fMax, 1.0f);
    EXPECT_EQ(row->m_slider.GetRangeMin(), -1);
    EXPECT_EQ(row->m_slider.GetRangeMax(), 500);

    // 400000 tenths would be 40000.0, which is cut to 32767.0; the lower end, -40000.0, is cut to
    // -32768.0.
    Make(1, 0, -400000, 400000); // tenths beyond the box's bounds are cut to them
    // Make has replaced the row and its box, so the earlier pointer is dead and must be fetched
    // again.
    box = static_cast<CZEFloatNumCtrl*>(row->GetNumCtrl());
    EXPECT_FLOAT_EQ(box->m_fMin, -32768.0f);
    EXPECT_FLOAT_EQ(box->m_fMax, 32767.0f);

    Make(0, 0, -5, 5);
    // Kind 0 has an integer box, hence the different cast and bounds in plain units.
    auto* ints = static_cast<CZEIntNumCtrl*>(row->GetNumCtrl());
    EXPECT_EQ(ints->m_nMin, -5);
    EXPECT_EQ(ints->m_nMax, 5);
    EXPECT_TRUE(spy->Of(ZE_CTRL_NOTIFY).empty());
}

TEST_F(CommonCtrlTest, OneAndTwoRowLayouts)
{
    const int g = ZE_ScaleInt(8), h = ZE_ScaleInt(18), v = ZE_ScaleInt(7), width = ZE_ScaleInt(260),
              label = ZE_ScaleInt(60);
    const struct {
        int layout, wide;
    } cases[] = {{0, 0}, {0, 1}, {ZE_COMMON_TWO_ROWS, 0}, {ZE_COMMON_TWO_ROWS, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "layout " << c.layout << " wide " << c.wide);
        Make(0, 0, 0, 100, c.layout, c.wide);
        // At scale 1 the narrow box is 32 wide and starts at 228, so the slider ends at 220; the
        // wide one starts at 220 and the slider ends at 212.
        const int w = ZE_ScaleInt(c.wide ? 40 : 32), x = width - w;
        // With two rows the box and slider move down to 18 + 7 = 25, while the label stays in the
        // first row.
        const int top = c.layout ? h + v : 0;
        EXPECT_EQ(ChildRect(row->m_label), (RECT{0, 0, label, h}));
        EXPECT_EQ(ChildRect(*row->GetNumCtrl()), (RECT{x, top, width, top + h}));
        const RECT slider = ChildRect(row->m_slider);
        // In one row the slider starts where the label ends; in two rows it has the full left
        // side.
        EXPECT_EQ(slider.left, c.layout ? 0 : label);
        EXPECT_EQ(slider.right, x - g);
        // One pixel of slack allows for an odd height difference that cannot be split evenly.
        EXPECT_NEAR((slider.top + slider.bottom) / 2.0, top + h / 2.0, 1.0); // centred in its row
        EXPECT_GE(slider.top, top);
        EXPECT_LE(slider.bottom, top + h);
    }
    EXPECT_EQ(2 * 18 + 7, 43);
    // Each length is scaled and rounded by itself, so the sum is compared with 43 only at scale 1.
    if (ZE_GetScaleFactor() == 1.0)
        EXPECT_EQ(2 * h + v, 43);
}

TEST_F(CommonCtrlTest, EnablingChangesColoursAndChildrenOnlyOnAChange)
{
    Make(1, 5, 0, 100);
    row->m_label.m_clrText = 0x123456; // not touched while already enabled
    // Had this call set the colours again, the marker colour would be gone.
    row->EnableControl(true);
    EXPECT_EQ(row->m_label.m_clrText, 0x123456u);
    row->EnableControl(false);
    EXPECT_EQ(row->m_label.m_clrText, 0x444444u);
    EXPECT_FALSE(IsWindowEnabled(row->GetSafeHwnd()));
    EXPECT_FALSE(IsWindowEnabled(row->m_slider.GetSafeHwnd()));
    EXPECT_FALSE(IsWindowEnabled(row->GetNumCtrl()->GetSafeHwnd()));
    row->EnableControl(true);
    EXPECT_EQ(row->m_label.m_clrText, 0xAAAAAAu);
    EXPECT_TRUE(IsWindowEnabled(row->m_slider.GetSafeHwnd()));
    EXPECT_TRUE(IsWindowEnabled(row->GetNumCtrl()->GetSafeHwnd()));
}

TEST_F(CommonCtrlTest, TheWheelOverTheSliderReachesThePanelWithoutAChange)
{
    Make(0, 30, 0, 100);
    // The high word of wParam holds the wheel distance; 120 is one notch.
    MSG msg{row->m_slider.GetSafeHwnd(), WM_MOUSEWHEEL, WPARAM(120) << 16, MAKELPARAM(5, 5)};
    // The message is offered to the filter directly, as a message loop would do before
    // dispatching; true means the slider's filter has dealt with it.
    EXPECT_TRUE(row->m_slider.PreTranslateMessage(&msg));
    testkit::DrainPosted();
    EXPECT_EQ(spy->Of(WM_MOUSEWHEEL).size(), 1u);
    EXPECT_EQ(row->m_nValue, 30);
    EXPECT_TRUE(spy->Of(ZE_CTRL_NOTIFY).empty());
}

} // namespace
