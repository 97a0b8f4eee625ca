// The page switchers: the tab window's strip (layout, painting, asked
// switches, one-tab and strip-less windows), the tab dialog's acceptance,
// the separate tab bar (eleven tabs at most, the posted index copy) and the
// sub-category column with its new-content marks in the attribute database.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "TempDir.h"
#include "ZEDB.h"
#include "ZEDialog.h"
#include "ZEQtText.h"
#include "ZETabDialog.h"
#include "ZETabWnd.h"
#include "ZESettingStore.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ui/DialogTemplates.h"
#include "ui/Window.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace {

using namespace ui;

class TabWndTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testkit::EnsureApp(); }
    void SetUp() override
    {
        // The width of 301 is chosen so that it does not divide evenly: three tabs of 100 leave
        // one pixel over for the last.
        spy = std::make_unique<testkit::SpyParent>(std::set<WPARAM>{26}, 400, 300);
        ASSERT_TRUE(tabs.Create(RECT{0, 0, 301, 200}, spy.get()));
    }
    void TearDown() override
    {
        // The tab window goes first and takes its child windows with it. The page objects are
        // freed after that, then the parent, and any posts still queued are delivered last.
        tabs.DestroyWindow();
        pages.clear();
        spy.reset();
        testkit::DrainPosted();
    }
    // A plain page window, visible.
    Wnd* AddPage(const char16_t* text)
    {
        // The fixture owns the pages and the tab window is handed plain pointers. The returned
        // pointer stays valid when the vector grows, since only the unique_ptr moves and not the
        // page.
        auto page = std::make_unique<CZEWnd>();
        EXPECT_TRUE(ZE_CreateZEWnd(page.get(), WS_CHILD | WS_VISIBLE, nullptr, &tabs, 0));
        tabs.AddTab(page.get(), text);
        pages.push_back(std::move(page));
        return pages.back().get();
    }
    void Click(POINT p)
    {
        tabs.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
        tabs.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
    }
    // Number of switch requests the parent has been sent since the spy was last cleared.
    size_t Asks() const { return spy->Of(ZE_GetChangeActiveTabMessage()).size(); }

    std::unique_ptr<testkit::SpyParent> spy;
    CZETabWnd tabs;
    std::vector<std::unique_ptr<Wnd>> pages;
};

TEST_F(TabWndTest, TheStripSplitsItsWidthAndTheLastTabTakesTheRest)
{
    EXPECT_EQ(tabs.GetDlgCtrlID(), 2);
    EXPECT_EQ(tabs.m_nStripStyle, 0); // Create turns the strip off
    // Turned on before the size message below, because the layout takes the strip's 23 pixels off
    // the pages only when there is a strip.
    tabs.m_nStripStyle = 1;
    Wnd* first = AddPage(u"General");
    Wnd* second = AddPage(u"Video");
    AddPage(u"Audio");
    EXPECT_EQ(tabs.m_nActiveTab, 0); // the first tab is active at once
    EXPECT_TRUE(second->IsWindowVisible()); // adding hides nothing
    // Sizing by hand runs the layout: 301 / 3 = 100 per tab, and the last one runs from 200 to
    // 301. The pages get the full width and 200 - 23 = 177 in height.
    tabs.SendMessage(WM_SIZE, 0, MAKELPARAM(301, 200));
    EXPECT_EQ(tabs.m_nTabWidth, 100);
    EXPECT_EQ(tabs.GetTab(0)->rcTab, (RECT{0, 0, 100, 23}));
    EXPECT_EQ(tabs.GetTab(2)->rcTab, (RECT{200, 0, 301, 23}));
    RECT page;
    GetWindowRect(*first, &page);
    EXPECT_EQ(page.Width(), 301);
    EXPECT_EQ(page.Height(), 200 - 23);

    tabs.SetActiveTab(1, false);
    const QImage shot = testkit::Render(tabs);
    // The colour constant has blue in the high byte and the image has red there, so 0x5636F2 reads
    // back as 0xF23656. With tabs of 100, x = 150 lies in the middle one and x = 3 in the first.
    EXPECT_EQ(shot.pixel(150, 0) & 0xFFFFFF, 0xF23656u);  // the active tab's top bar (0x5636F2)
    EXPECT_EQ(shot.pixel(150, 1) & 0xFFFFFF, 0xF23656u);
    EXPECT_EQ(shot.pixel(103, 20) & 0xFFFFFF, 0x1C1C1Cu); // the active tab's fill
    EXPECT_EQ(shot.pixel(3, 20) & 0xFFFFFF, 0x111111u);   // the strip behind the others
}

TEST_F(TabWndTest, AUserSwitchIsAskedAndARefusalKeepsThePage)
{
    tabs.m_nStripStyle = 1;
    Wnd* first = AddPage(u"One");
    Wnd* second = AddPage(u"Two");
    tabs.SendMessage(WM_SIZE, 0, MAKELPARAM(301, 200));
    // Adding pages leaves them visible, so the second is hidden by hand to reach the normal state
    // of one page showing.
    second->ShowWindow(SW_HIDE);

    // Two tabs share 301 pixels as 150 and 151, so x = 50 hits the first tab and x = 250 the
    // second.
    Click(POINT{50, 10}); // the active tab: nothing asked
    EXPECT_EQ(Asks(), 0u);

    // An answer of 0 from the parent refuses the switch. The active index and both pages then stay
    // as they were, and the pressed tab is reset to -1 so that the next click starts clean.
    spy->SetAnswer(ZE_GetChangeActiveTabMessage(), 0);
    Click(POINT{250, 10});
    ASSERT_EQ(Asks(), 1u);
    const auto ask = spy->Of(ZE_GetChangeActiveTabMessage()).front();
    EXPECT_EQ(ask.wParam, 1u);
    // lParam carries the object's Wnd pointer and not its window handle; the cast picks that base
    // so that the addresses compare equal.
    EXPECT_EQ(ask.lParam, reinterpret_cast<LPARAM>(static_cast<Wnd*>(&tabs)));
    EXPECT_EQ(tabs.m_nActiveTab, 0);
    EXPECT_TRUE(first->IsWindowVisible());
    EXPECT_FALSE(second->IsWindowVisible());
    EXPECT_EQ(tabs.m_nPressedTab, -1);

    // Any further click is now accepted: the old page is hidden, the new one shown and the index
    // moved, all within the mouse release.
    spy->SetAnswer(ZE_GetChangeActiveTabMessage(), 1);
    Click(POINT{250, 10});
    EXPECT_EQ(tabs.m_nActiveTab, 1);
    EXPECT_FALSE(first->IsWindowVisible());
    EXPECT_TRUE(second->IsWindowVisible());
    EXPECT_EQ(tabs.GetActivePage(), second);

    // Pressed on one tab, released on another: no switch.
    spy->Clear();
    // The press is on the inactive first tab and the release over the active second. If the press
    // alone were enough, tab 0 would be active and a request recorded.
    tabs.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 10));
    tabs.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(250, 10));
    tabs.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(250, 10));
    EXPECT_EQ(Asks(), 0u);
    EXPECT_EQ(tabs.m_nActiveTab, 1);
    // Without asking the switch is immediate; an index out of range fails.
    EXPECT_TRUE(tabs.SetActiveTab(0, false));
    EXPECT_EQ(Asks(), 0u);
    EXPECT_TRUE(first->IsWindowVisible());
    // With two tabs the valid indexes are 0 and 1. A bad index fails whether or not the parent
    // would be asked.
    EXPECT_FALSE(tabs.SetActiveTab(2, false));
    EXPECT_FALSE(tabs.SetActiveTab(-1, true));
}

TEST_F(TabWndTest, OneTabOrNoStripIgnoresClicks)
{
    // A strip with a single tab, and two tabs without a strip. The parent would accept any
    // request, so a click that got through would show up in the count.
    struct Case {
        uint8_t style;
        int pages;
    } cases[] = {{1, 1}, {0, 2}};
    spy->SetAnswer(ZE_GetChangeActiveTabMessage(), 1);
    for (const Case& c : cases) {
        CZETabWnd window;
        ASSERT_TRUE(window.Create(RECT{0, 0, 301, 200}, spy.get()));
        window.m_nStripStyle = c.style;
        std::vector<std::unique_ptr<CZEWnd>> own;
        for (int i = 0; i < c.pages; ++i) {
            own.push_back(std::make_unique<CZEWnd>());
            ASSERT_TRUE(ZE_CreateZEWnd(own.back().get(), WS_CHILD | WS_VISIBLE, nullptr, &window, 0));
            window.AddTab(own.back().get(), u"Page");
        }
        window.SendMessage(WM_SIZE, 0, MAKELPARAM(301, 200));
        // x = 280 would fall in the second tab if two tabs had a strip, so the case without one
        // proves that the click is ignored and not merely a hit on the active tab.
        window.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(280, 10));
        window.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(280, 10));
        EXPECT_EQ(Asks(), 0u) << int(c.style);
        EXPECT_EQ(window.m_nActiveTab, 0);
        EXPECT_EQ(window.m_nHotTab, -1);
        if (c.style == 0) {
            RECT page;
            GetWindowRect(*own.back(), &page);
            EXPECT_EQ(page.Height(), 200); // pages fill the client
            // With the pages out of the way, the picture shows what the tab window itself paints
            // where the strip would be.
            for (auto& p : own)
                p->ShowWindow(SW_HIDE);
            EXPECT_EQ(testkit::Render(window).pixel(150, 1) & 0xFFFFFF, 0xFFFFFFu); // no strip drawn
        }
        // The page windows are destroyed before their objects and before the tab window, which
        // leaves scope at the end of the pass.
        for (auto& p : own)
            p->DestroyWindow();
    }
}

// Template 560 is the popup that holds the tab window. 561 is a child style, as its dialogs are
// placed inside that window as pages.
constexpr const char* kTemplates = R"(
560 DIALOGEX 0, 0, 200, 120
STYLE WS_POPUP
561 DIALOGEX 0, 0, 100, 50
STYLE WS_CHILD
)";

class PagedDialog : public CZETabDialog {
public:
    using CZETabDialog::CZETabDialog;
    // WM_CREATE goes straight to OnCreate and does not pass through the base procedure; everything
    // else does. The test then finds the tab window already made.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_CREATE)
            return OnCreate(reinterpret_cast<CREATESTRUCTW*>(lParam));
        return CZETabDialog::WindowProc(message, wParam, lParam);
    }
};

TEST(TabDialog, AcceptsEveryAskedSwitchAndShowsDialogPagesThroughShowDialog)
{
    testkit::EnsureApp();
    // The templates have to be loaded before a dialog that names them by id is created.
    DialogTemplates::LoadText(kTemplates, "tabs.rc");
    PagedDialog dialog(560, nullptr);
    ASSERT_TRUE(dialog.Create(560, nullptr));
    dialog.ShowWindow(SW_SHOW);
    ASSERT_TRUE(dialog.m_wndTab.GetSafeHwnd());
    // The strip is off after creation, and without it the clicks below would be ignored.
    dialog.m_wndTab.m_nStripStyle = 1;
    CZEDialog first(561, &dialog.m_wndTab), second(561, &dialog.m_wndTab);
    ASSERT_TRUE(first.Create(561, &dialog.m_wndTab));
    ASSERT_TRUE(second.Create(561, &dialog.m_wndTab));
    dialog.m_wndTab.AddTab(&first, u"First");
    dialog.m_wndTab.AddTab(&second, u"Second");
    // Resizing after the pages are added stretches the tab window to the new width and lays out
    // its strip. Two tabs in 300 pixels are 150 each, so the click at x = 200 hits the second.
    dialog.SetWindowPos(nullptr, 0, 0, 300, 180, SWP_NOMOVE | SWP_NOZORDER);
    RECT tab;
    dialog.m_wndTab.GetClientRect(&tab);
    EXPECT_EQ(tab.Width(), 300);
    // The dialog keeps its own index, which is still -1 although pages have been added to the tab
    // window.
    EXPECT_EQ(dialog.m_nActiveTab, -1);

    dialog.m_wndTab.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(200, 10));
    dialog.m_wndTab.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(200, 10));
    // No answer is prepared here: the dialog is the parent that gets asked, and it accepts, so
    // both indexes end up the same.
    EXPECT_EQ(dialog.m_nActiveTab, 1);
    EXPECT_EQ(dialog.m_wndTab.m_nActiveTab, 1);
    EXPECT_TRUE(second.IsWindowVisible());
    EXPECT_FALSE(first.IsWindowVisible());

    dialog.SetActiveTab(0);
    EXPECT_EQ(dialog.m_wndTab.m_nActiveTab, 0);
    EXPECT_TRUE(first.IsWindowVisible());
    // The pages are destroyed while the tab window they belong to still exists.
    first.DestroyWindow();
    second.DestroyWindow();
}

class SeparateTabBarTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testkit::EnsureApp(); }
    void SetUp() override
    {
        ZE_CreateUIFontCache();
        resources = std::make_unique<CZEUIResources>();
        ASSERT_TRUE(resources->LoadLanguageModule(ZE_LANGUAGE_ENGLISH));
        spy = std::make_unique<testkit::SpyParent>(std::set<WPARAM>{26}, 600, 200);
        // Tells the spy that a kind-1 value of this notice is four bytes long, so it can keep a
        // copy for the test to read later.
        spy->SetValueSize(26, 1, sizeof(int32_t)); // the selected index
        bar = std::make_unique<CZESeparateTabBar>();
        ASSERT_TRUE(ZE_CreateZEWnd(bar.get(), WS_CHILD | WS_VISIBLE, nullptr, spy.get(), 5));
    }
    void TearDown() override
    {
        // The bar goes before its parent, and the resources and fonts go last, once no window is
        // left to use them and the queue is empty.
        bar.reset();
        spy.reset();
        testkit::DrainPosted();
        resources.reset();
        ZE_ReleaseUIFontCache();
    }
    std::unique_ptr<CZEUIResources> resources;
    std::unique_ptr<testkit::SpyParent> spy;
    std::unique_ptr<CZESeparateTabBar> bar;
};

TEST_F(SeparateTabBarTest, ElevenTabsAtMostLaidOutUnderOneLine)
{
    ASSERT_TRUE(bar->GetBottomLine().GetSafeHwnd());
    EXPECT_EQ(bar->GetBottomLine().m_clrBackground, 0x1C1C1Cu);
    // The text ids repeat after four, 6000 to 6003, so eleven tabs can be filled from a few texts.
    for (int i = 0; i < 11; ++i)
        ASSERT_TRUE(bar->AddTab(6000 + i % 4)) << i;
    // The twelfth tab is refused, and the count checked next shows that the failed call added
    // nothing.
    EXPECT_FALSE(bar->AddTab(6000));
    EXPECT_EQ(bar->GetTabCount(), 11);
    EXPECT_EQ(bar->GetTabButton(3)->GetDlgCtrlID(), 10928);
    EXPECT_EQ(bar->GetUnderline(3)->GetDlgCtrlID(), 3);
    // Of the 40 pixels of height the bottom line takes 2, leaving 38 for the tabs. The underlines
    // begin at that same 38.
    bar->MoveWindow(0, 0, 580, 40);
    RECT line, first, second, under;
    GetWindowRect(bar->GetBottomLine(), &line);
    GetWindowRect(*bar->GetTabButton(0), &first);
    GetWindowRect(*bar->GetTabButton(1), &second);
    GetWindowRect(*bar->GetUnderline(1), &under);
    EXPECT_EQ(line.Height(), 2);
    EXPECT_EQ(line.Width(), 580);
    EXPECT_EQ(first.Height(), 38);
    EXPECT_EQ(second.left - first.left, first.Width()); // every tab as wide as the widest text + 20
    EXPECT_GT(first.Width(), 20);
    EXPECT_EQ(under.left, second.left);
    EXPECT_EQ(under.top - first.top, 38);
}

TEST_F(SeparateTabBarTest, AClickSelectsAndPostsACopyOfTheIndex)
{
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(bar->AddTab(6000 + i));
    bar->MoveWindow(0, 0, 500, 40);
    // Selecting by call posts nothing: the single notice counted at the end belongs to the click,
    // although the spy is never cleared in between.
    bar->SelectTab(0);
    CZEButton* third = bar->GetTabButton(2);
    // The mouse messages go to the button itself, so the test covers the whole way from the
    // button's click through the bar's selection to the post.
    third->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    third->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(bar->GetSelectedIndex(), 2);
    EXPECT_TRUE(third->IsSelected());
    EXPECT_FALSE(bar->GetTabButton(0)->IsSelected());
    EXPECT_TRUE(bar->GetUnderline(2)->IsWindowVisible());
    EXPECT_FALSE(bar->GetUnderline(0)->IsWindowVisible());
    // The bar goes before its post is read: the record still holds the index.
    bar.reset();
    testkit::DrainPosted();
    const auto notes = spy->Of(ZE_CTRL_NOTIFY);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_TRUE(notes[0].posted);
    EXPECT_EQ(notes[0].wParam, 26u);
    EXPECT_EQ(notes[0].kind, 1);
    // The value has to lie inside the posted record. A pointer into the bar would be dead by now,
    // since the bar was destroyed before the queue ran.
    ASSERT_TRUE(notes[0].valueInline);
    ASSERT_EQ(notes[0].value.size(), 4u);
    int32_t index = -1;
    std::memcpy(&index, notes[0].value.data(), 4);
    EXPECT_EQ(index, 2);
}

// An attribute database of eight tables; table 7 (the marks of every kind
// but 8) holds rows with notices 1, 0, 1.
class EightTableDB : public CZEUTAttDB {
public:
    // Made here, where the program's attribute database is shipped.
    bool MakesDefaultTables() const override { return true; }
    // Builds tables T0 to T7, each with the same three rows, so a write to the wrong table or row
    // can be told from the right one. Exec returns 1 on success, and the first failure stops the
    // build.
    bool CreateDefaultTables() override
    {
        for (int t = 0; t < 8; ++t) {
            const std::string name = "T" + std::to_string(t);
            if (Exec(("CREATE TABLE " + name + " (Title TEXT, NotiOpt INT, OPT INT)").c_str()) != 1 ||
                Exec(("INSERT INTO " + name + " VALUES ('a', 1, 0), ('b', 0, 0), ('c', 1, 0)").c_str()) != 1)
                return false;
        }
        return true;
    }
};

class MarkDB {
public:
    // The first database creates the tables and is closed at the end of the inner block. Only then
    // is the plain class opened on the same folder, where it finds them ready, and its rows are
    // loaded before marks are read.
    MarkDB()
    {
        folder = ZE_FromQString(QString::fromStdString(dir.Path().string()));
        {
            EightTableDB made;
            EXPECT_TRUE(made.Open(folder.GetString()));
        }
        EXPECT_TRUE(db.Open(folder.GetString()));
        db.LoadRows();
    }
    // The order matters: members are destroyed from the last to the first, so the database closes
    // before its temporary folder is removed.
    TempDir dir;
    CVXWString folder;
    CZEUTAttDB db;
};

TEST(SubCategoryWnd, AMarkedCategoryLosesItsMarkInTheDatabaseWhenSelected)
{
    testkit::EnsureApp();
    MarkDB marks;
    // Checks the starting state, so that the cleared mark found later must come from the click.
    ASSERT_TRUE(marks.db.GetNotiOpt(7, 0));
    testkit::SpyParent spy({26}, 300, 300);
    CZESubCategoryWnd column(3);
    // The database is attached before the categories are added, because the marks are already
    // expected right after adding. It is declared earlier than the column and so outlives it.
    column.m_pAttDB = &marks.db;
    ASSERT_TRUE(ZE_CreateZEWnd(&column, WS_CHILD | WS_VISIBLE, nullptr, &spy, 4));
    ASSERT_TRUE(column.AddCategory(6000, 0));  // row - 1 < 0: never marked
    // The second argument minus 1 is the row in the table: 1 means row 0, 2 means row 1, and 0 or
    // -1 leaves the category without a mark.
    ASSERT_TRUE(column.AddCategory(6001, 1));  // table 7, row 0: set
    ASSERT_TRUE(column.AddCategory(6002, 2));  // row 1: not set
    ASSERT_TRUE(column.AddCategory(6003, -1)); // no mark
    EXPECT_FALSE(column.GetButton(0)->HasNewMark());
    EXPECT_TRUE(column.GetButton(1)->HasNewMark());
    EXPECT_FALSE(column.GetButton(2)->HasNewMark());
    // Each row takes 27 pixels, the button's 26 plus a gap of 1, so four categories need 108.
    EXPECT_EQ(column.GetIdealHeight(), 4 * 27);
    column.MoveWindow(0, 0, 200, 120);
    RECT second;
    GetWindowRect(*column.GetButton(1), &second);
    POINT origin{0, 0};
    column.ClientToScreen(&origin);
    // The button starts 2 pixels left of the column's client area and is 202 wide, so its right
    // edge is exactly at 200. The second row starts at 1 + 27 = 28.
    EXPECT_EQ(second.left - origin.x, 1 - 3);
    EXPECT_EQ(second.top - origin.y, 1 + 27);
    EXPECT_EQ(second.Width(), 200 - 1 + 3);
    EXPECT_EQ(second.Height(), 26);

    CZERoundIconTextButton* button = column.GetButton(1);
    button->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    button->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(column.GetSelectedIndex(), 1);
    EXPECT_TRUE(button->IsSelected());
    // The click clears the mark in both places, on the button and in the database row it came
    // from.
    EXPECT_FALSE(button->HasNewMark());
    EXPECT_FALSE(marks.db.GetNotiOpt(7, 0));
    EXPECT_TRUE(marks.db.GetNotiOpt(7, 2)); // only that row
    EXPECT_TRUE(marks.db.GetNotiOpt(6, 0)); // and only the kind's table
    const auto notes = spy.Of(ZE_CTRL_NOTIFY);
    ASSERT_EQ(notes.size(), 1u);
    // This notice is sent during the click, unlike the separate tab bar's, which is posted.
    EXPECT_FALSE(notes[0].posted);
    EXPECT_EQ(notes[0].kind, 25);
    // Stored: a second database on the same file reads 0.
    CZEUTAttDB again;
    // Opened while the first database is still open, so the cleared mark must already be in the
    // file and not only in the first object's loaded rows.
    ASSERT_TRUE(again.Open(marks.folder.GetString()));
    again.LoadRows();
    EXPECT_FALSE(again.GetNotiOpt(7, 0));
    EXPECT_TRUE(again.GetNotiOpt(7, 2));
    column.SelectCategory(9); // out of range: nothing
    EXPECT_EQ(column.GetSelectedIndex(), 1);
}

} // namespace
