// The collapsible panel: its height collapsed and expanded, one code 3 per
// header click with the arrow images swapped, the content laid out below
// the header, and titles shown as written.
#include <gtest/gtest.h>

#include "ZEObjectPannel.h"
#include "ZEUIResources.h"
#include "ui/Window.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace {

using namespace ui;

// The two content heights differ on purpose: one depends on the width, the other is a fixed 40, so
// a result tells which of them was used.
class TestPanel : public CZEObjectPannel {
public:
    TestPanel() : CZEObjectPannel(6108, 0x222222) {}
    int GetContentHeight(int width) override { return width / 2; }
    int GetCurrentContentHeight() override { return 40; }
    void SetContentRedraw(bool suspend) override { suspended = suspend; }
    bool suspended = false;
};

class ObjectPannelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testkit::EnsureApp(); }
    void SetUp() override
    {
        spy = std::make_unique<testkit::SpyParent>(std::set<WPARAM>{}, 300, 300);
        panel = std::make_unique<TestPanel>();
        ASSERT_TRUE(panel->CreateEx(0, u"STATIC", u"", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, *spy, 1));
        // The header is a child of the panel, so the panel's window has to exist first; InitHeader
        // then works on the header just created.
        panel->CreateHeader();
        panel->InitHeader();
    }
    void TearDown() override
    {
        panel.reset();
        spy.reset();
        testkit::DrainPosted();
    }
    // Keeps only code 3 and returns its lParam, the address of the panel that was toggled.
    std::vector<LPARAM> Toggles() const
    {
        std::vector<LPARAM> panels;
        for (const auto& m : spy->Of(ZE_CTRL_NOTIFY))
            if (m.wParam == 3)
                panels.push_back(m.lParam);
        return panels;
    }

    // Declared first, so it is built before the windows and destroyed after them.
    CZEUIResources resources;
    std::unique_ptr<testkit::SpyParent> spy;
    std::unique_ptr<TestPanel> panel;
};

TEST_F(ObjectPannelTest, HeightCollapsedAndExpanded)
{
    // Margins of 10 above and below, the header's 18, a gap of 5 and the content: 143 in all. The
    // 100 is 200 / 2, so the content is asked with the full panel width.
    EXPECT_EQ(panel->CalcHeight(200), 10 + 10 + 18 + 5 + 100);
    panel->Toggle();
    // Collapsed, both the content and the gap above it drop out, leaving 38.
    EXPECT_EQ(panel->CalcHeight(200), 10 + 10 + 18);
    EXPECT_EQ(panel->CalcHeight(4000), 10 + 10 + 18); // whatever the content
}

TEST_F(ObjectPannelTest, EachHeaderClickPostsOneCodeThreeAndSwapsTheArrow)
{
    EXPECT_EQ(panel->m_header.GetCheck(), 1);
    panel->m_header.SendMessage(kit::BM_CLICK);
    // The toggle code is posted, so it reaches the spy only when the queue is drained.
    testkit::DrainPosted();
    EXPECT_EQ(Toggles(), (std::vector<LPARAM>{reinterpret_cast<LPARAM>(panel.get())}));
    EXPECT_EQ(panel->m_bExpanded, 0);
    EXPECT_EQ(panel->m_header.GetCheck(), 0);
    panel->m_header.SendMessage(kit::BM_CLICK);
    testkit::DrainPosted();
    // The spy is not cleared in between, so two means one more code for the second click.
    EXPECT_EQ(Toggles().size(), 2u);
    EXPECT_EQ(panel->m_bExpanded, 1);
}

TEST_F(ObjectPannelTest, TheContentStandsBelowTheHeader)
{
    panel->m_pContent = std::make_unique<Wnd>();
    ASSERT_TRUE(panel->m_pContent->CreateEx(0, u"STATIC", u"", WS_CHILD | WS_VISIBLE, 0, 0, 5, 5, *panel, 2));
    // Moving the panel lays out its children. The content starts at 10 + 18 + 5 = 33 and is 240 /
    // 2 = 120 high, the height it asks for at this width, not the rest of the 200.
    panel->MoveWindow(0, 0, 240, 200);
    RECT header, content;
    GetWindowRect(panel->m_header, &header);
    GetWindowRect(*panel->m_pContent, &content);
    EXPECT_EQ(header.left, 10);
    EXPECT_EQ(header.top, 10);
    EXPECT_EQ(header.Height(), 18);
    EXPECT_EQ(content.top, header.bottom + 5);
    EXPECT_EQ(content.left, 10);
    EXPECT_EQ(content.Width(), 240 - 20);
    EXPECT_EQ(content.Height(), 120);
    // The meaning turns round on the way: redraw off arrives at the content as suspend on.
    panel->SetRedrawAll(false);
    EXPECT_TRUE(panel->suspended);
    panel->SetRedrawAll(true);
    EXPECT_FALSE(panel->suspended);
}

TEST(ObjectPannelTitle, AmpersandsAndLineBreaksShowAsWritten)
{
    // A single ampersand would be taken as a mnemonic prefix, so it is doubled. Carriage return
    // and line feed each become a space, which is why two spaces stand before "clips".
    EXPECT_EQ(CZEObjectPannel::HeaderTitle(u"Sound & Music\r\nclips"), u"Sound && Music  clips");
}

} // namespace
