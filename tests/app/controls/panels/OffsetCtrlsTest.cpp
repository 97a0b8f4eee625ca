// The offset arrows, the step bar and the X/Y pair: ids, layouts, the values
// they report (posted or sent, kind-25 records), enabling that leaves the
// label alone, the pair's thousandths and box widths. Runs at the process's
// scale.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "ProcessScale.h"
#include "ZEOffsetCtrls.h"
#include "ZEScale.h"
#include "ZEToolTipCtrl.h"
#include "ZEUIResources.h"
#include "ui/Window.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace {

using namespace ui;

// Maps both corners of the child's window rectangle from screen to the parent's client
// coordinates, so the result can be compared directly with layout arithmetic such as x0 + outer.
RECT ChildRect(Wnd& parent, Wnd& child)
{
    RECT r;
    child.GetWindowRect(&r);
    POINT tl{r.left, r.top}, br{r.right, r.bottom};
    parent.ScreenToClient(&tl);
    parent.ScreenToClient(&br);
    return RECT{tl.x, tl.y, br.x, br.y};
}

// Reads the first four bytes of a recorded value as an int. A shorter or empty value gives -1,
// which cannot be mistaken for the step bar's valid first value, 0.
int32_t IntValue(const testkit::SpyMessage& m)
{
    int32_t v = -1;
    if (m.value.size() >= sizeof v)
        std::memcpy(&v, m.value.data(), sizeof v);
    return v;
}

class OffsetCtrlsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureProcessScale(); }
    // Posted notices left in the queue are delivered while m_parent is still alive, since members
    // are destroyed after TearDown. Otherwise one test's posts could arrive in the next.
    void TearDown() override { testkit::DrainPosted(); }

    // Makes the control at the client origin of the spy parent with id 77. Whatever creation
    // itself sends or posts is then delivered and thrown away, so a test counts only the notices
    // it causes.
    void Create(CZEWnd& control, int width, int height)
    {
        const RECT rect{0, 0, width, height};
        ASSERT_TRUE(ZE_CreateZEWnd(&control, WS_VISIBLE, &rect, &m_parent, 77));
        testkit::DrainPosted();
        m_parent.Clear();
    }
    static void Click(Wnd& control, UINT id)
    {
        // Imitates a button's click message to its parent: the notification code in the high word,
        // the id in the low word, the button's handle in lParam. BN_CLICKED is 0, so wParam equals
        // the id. No mouse input or hit testing is involved.
        control.SendMessage(WM_COMMAND, (WPARAM(BN_CLICKED) << 16) | id,
                            reinterpret_cast<LPARAM>(GetDlgItem(control.GetSafeHwnd(), int(id))));
    }
    // Draining comes first because a posted notice reaches the spy only when the queue is run;
    // sent ones are recorded already. The result covers everything since the last Clear.
    std::vector<testkit::SpyMessage> Notices()
    {
        testkit::DrainPosted();
        return m_parent.Of(ZE_CTRL_NOTIFY);
    }

    // Declared before the parent window, so the resources are constructed first and destroyed
    // last.
    CZEUIResources m_resources;
    testkit::SpyParent m_parent{{26}, 500, 300};
};

TEST_F(OffsetCtrlsTest, EachArrowPostsItsDirection)
{
    CZEOffsetArrowCtrlWnd arrows(0x222222, false);
    Create(arrows, 100, 80);
    // The nine ids are consecutive and the reported value is the id's offset plus one: k = 0 gives
    // 1, k = 4 gives 5, k = 8 gives 9.
    for (int k = 0; k < 9; ++k) {
        SCOPED_TRACE(k);
        ASSERT_NE(GetDlgItem(arrows.GetSafeHwnd(), int(ZE_OFFSET_ARROW_FIRST_ID) + k), nullptr);
        Click(arrows, ZE_OFFSET_ARROW_FIRST_ID + UINT(k));
        const auto notices = Notices();
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_TRUE(notices[0].posted);
        EXPECT_EQ(notices[0].wParam, 26u);
        EXPECT_EQ(notices[0].kind, 25);
        EXPECT_EQ(notices[0].sender, static_cast<void*>(static_cast<Wnd*>(&arrows)));
        EXPECT_EQ(IntValue(notices[0]), k + 1); // the centre 5, the bottom-right 9
        // Without this the next pass would count this notice too and its size check would see 2.
        m_parent.Clear();
    }
}

TEST_F(OffsetCtrlsTest, TheArrowBlockIsCentredInBothSets)
{
    // Unscaled side lengths of the outer and middle cells. At scale 1 the small block is 16 + 16 +
    // 16 = 48, so in 120 x 100 it starts at (36, 26); the large one is 25 + 26 + 25 = 76 and
    // starts at (22, 12).
    const struct {
        bool large;
        int outer, middle;
    } sets[] = {{false, 16, 16}, {true, 25, 26}};
    for (const auto& s : sets) {
        CZEOffsetArrowCtrlWnd arrows(0x222222, s.large);
        Create(arrows, 120, 100);
        // The parts are scaled one by one and then added. At a fractional scale the rounded parts
        // need not add up to the rounded total, and the edges checked below would be a pixel off.
        const int outer = ZE_ScaleInt(s.outer), middle = ZE_ScaleInt(s.middle), block = 2 * outer + middle;
        const int x0 = (120 - block) / 2, y0 = (100 - block) / 2;
        // Buttons are stored row by row, so index 0 is the top left, 4 the centre and 8 the bottom
        // right. These three are enough to fix the block's start, its middle cell and its far
        // edge.
        const RECT first = ChildRect(arrows, *arrows.m_buttons[0]);
        const RECT centre = ChildRect(arrows, *arrows.m_buttons[4]);
        const RECT last = ChildRect(arrows, *arrows.m_buttons[8]);
        EXPECT_EQ(first.left, x0);
        EXPECT_EQ(first.top, y0);
        EXPECT_EQ(first.right - first.left, outer);
        EXPECT_EQ(centre.left, x0 + outer);
        EXPECT_EQ(centre.right - centre.left, middle);
        EXPECT_EQ(centre.bottom - centre.top, middle);
        EXPECT_EQ(last.right, x0 + block);
        EXPECT_EQ(last.bottom, y0 + block);
        EXPECT_EQ(arrows.m_buttons[0]->m_nCornerMask, 1);
        EXPECT_EQ(arrows.m_buttons[8]->m_nCornerMask, 8);
        EXPECT_EQ(arrows.m_buttons[4]->m_nCornerMask, 0);
        arrows.DestroyWindow();
    }
}

TEST_F(OffsetCtrlsTest, TheStepBarSendsItsValuesAndKeepsItsLabelEnabled)
{
    const int s = ZE_ScaleInt(20), g = ZE_ScaleInt(16);
    // A label width of -1 hides the label and starts the buttons at 0. A width of 60 starts them
    // at 60, taken as it is without scaling. At scale 1 the step is 20 + 16 = 36, so the four
    // buttons stand at 60, 96, 132 and 168.
    const struct {
        bool extra;
        int labelWidth;
        int buttons;
        int firstX;
    } bars[] = {{false, -1, 2, 0}, {true, 60, 4, 60}};
    for (const auto& b : bars) {
        SCOPED_TRACE(b.extra);
        CZEOffsetScaleBarWnd bar(b.extra);
        // Set before Create because the positions are checked right after creation, with no resize
        // in between that would lay the bar out again.
        bar.m_nLabelWidth = b.labelWidth;
        // A set drops duplicates, so a final size equal to the button count proves that the
        // tooltips differ from one another.
        std::set<std::u16string> tips;
        Create(bar, 300, s);
        EXPECT_EQ(GetDlgItem(bar.GetSafeHwnd(), int(ZE_SCALEBAR_FIRST_ID) + 2) != nullptr, b.extra);
        EXPECT_EQ(bool(IsWindowVisible(bar.m_label.GetSafeHwnd())), b.labelWidth != -1);
        for (int i = 0; i < b.buttons; ++i) {
            Wnd* button = Wnd::FromHandle(GetDlgItem(bar.GetSafeHwnd(), int(ZE_SCALEBAR_FIRST_ID) + i));
            ASSERT_NE(button, nullptr);
            const RECT r = ChildRect(bar, *button);
            EXPECT_EQ(r.left, b.firstX + i * (s + g)) << i;
            EXPECT_EQ(r.right - r.left, s) << i;
            // Each button shows its own step's name as its tooltip.
            auto* face = dynamic_cast<CZEButton*>(button);
            ASSERT_NE(face, nullptr);
            ASSERT_NE(face->GetToolTip(), nullptr) << i;
            tips.insert(face->GetToolTip()->GetText());
            Click(bar, ZE_SCALEBAR_FIRST_ID + UINT(i));
            const auto notices = Notices();
            ASSERT_EQ(notices.size(), 1u);
            // The step bar sends its notice during the click, where the arrow block posts it. Its
            // values also start at 0 and not at 1.
            EXPECT_FALSE(notices[0].posted);
            EXPECT_EQ(notices[0].kind, 25);
            EXPECT_EQ(IntValue(notices[0]), i);
            m_parent.Clear();
        }
        EXPECT_EQ(tips.size(), size_t(b.buttons));
        EXPECT_EQ(tips.count(u""), 0u);
        // IsWindowEnabled reads a window's own flag and not its parent's, so the buttons have to
        // be disabled one by one, and the label can still count as enabled inside a disabled bar.
        bar.EnableControl(false);
        EXPECT_FALSE(IsWindowEnabled(bar.GetSafeHwnd()));
        EXPECT_FALSE(IsWindowEnabled(bar.m_buttons[1].GetSafeHwnd()));
        if (b.extra)
            EXPECT_FALSE(IsWindowEnabled(bar.m_extra[1]->GetSafeHwnd()));
        EXPECT_TRUE(IsWindowEnabled(bar.m_label.GetSafeHwnd()));
        bar.DestroyWindow();
    }
}

TEST_F(OffsetCtrlsTest, ThePairTakesThousandthsShowsPercentsAndReportsBoxChanges)
{
    // The constructor takes plain ratios, so 0.5 is stored unchanged, unlike SetValues, which
    // takes thousandths.
    CZEPairCtrlWnd pair(7075, 0.5f, -1.0f);
    Create(pair, 300, ZE_ScaleInt(18));
    EXPECT_FLOAT_EQ(pair.m_first.m_fValue, 0.5f);
    EXPECT_FLOAT_EQ(pair.m_second.m_fValue, -1.0f);
    EXPECT_EQ(pair.m_xLabel.GetWindowText(), u"X");
    // 1500 thousandths become 1.5 and show as 150.0 percent; -250 become -0.25 and show as -25.0.
    // The sign survives both steps.
    pair.SetValues(1500, -250);
    EXPECT_FLOAT_EQ(pair.m_first.m_fValue, 1.5f);
    EXPECT_FLOAT_EQ(pair.m_second.m_fValue, -0.25f);
    EXPECT_EQ(pair.m_first.GetWindowText(), u"150.0");
    EXPECT_EQ(pair.m_second.GetWindowText(), u"-25.0");
    EXPECT_TRUE(Notices().empty()); // no notice for values set
    pair.SetFloatValues(0.125f, 2.0f);
    EXPECT_FLOAT_EQ(pair.m_first.m_fValue, 0.125f);
    // A box's change reaches the parent as code 26 without a value.
    pair.SendMessage(WM_HSCROLL, 5, reinterpret_cast<LPARAM>(pair.m_second.GetSafeHwnd()));
    // The label is not one of the two boxes, so its scroll message must be ignored: two messages
    // go in and a single notice comes out.
    pair.SendMessage(WM_HSCROLL, 5, reinterpret_cast<LPARAM>(pair.m_label.GetSafeHwnd()));
    const auto notices = Notices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_FALSE(notices[0].posted);
    EXPECT_EQ(notices[0].kind, 25);
    EXPECT_TRUE(notices[0].value.empty());
    // Layout from the right edge.
    const int f = ZE_ScaleInt(50), a = ZE_ScaleInt(6), c = ZE_ScaleInt(12), b = ZE_ScaleInt(10);
    // At scale 1 the parts are 50, 6, 12 and 10. Counted back from 300, the second box starts at
    // 250, the Y label at 232, the first box at 172 and the X label at 154, which is also where
    // the main label ends.
    EXPECT_EQ(ChildRect(pair, pair.m_second).left, 300 - f);
    EXPECT_EQ(ChildRect(pair, pair.m_yLabel).left, 300 - f - a - c);
    EXPECT_EQ(ChildRect(pair, pair.m_first).left, 300 - 2 * f - a - c - b);
    EXPECT_EQ(ChildRect(pair, pair.m_xLabel).left, 300 - 2 * f - 2 * a - 2 * c - b);
    EXPECT_EQ(ChildRect(pair, pair.m_label).right, 300 - (2 * f + 2 * a + 2 * c + b));
    pair.EnableControl(false);
    EXPECT_TRUE(IsWindowEnabled(pair.m_label.GetSafeHwnd()));
    EXPECT_FALSE(IsWindowEnabled(pair.m_xLabel.GetSafeHwnd()));
    EXPECT_FALSE(IsWindowEnabled(pair.m_first.GetSafeHwnd()));
    EXPECT_FALSE(IsWindowEnabled(pair.GetSafeHwnd()));
    // Box widths by size kind.
    const struct {
        // Kind 7 stands for a value outside the known ones and gets the same 50 as kind 2.
        // BoxWidth is unscaled, while CalcWidth scales the whole sum once: 2 * 32 + 46 = 110 for
        // kind 0, where 46 is two gaps of 6, two letters of 12 and the 10 between the pairs.
        int kind, box;
    } kinds[] = {{0, 32}, {1, 40}, {2, 50}, {7, 50}};
    for (const auto& k : kinds) {
        // Both widths are worked out from the field at the time of the call, so changing it needs
        // no new layout before they are read.
        pair.m_nSizeKind = k.kind;
        EXPECT_EQ(pair.BoxWidth(), k.box);
        EXPECT_EQ(pair.CalcWidth(), ZE_ScaleInt(2 * k.box + 46));
    }
}

} // namespace
