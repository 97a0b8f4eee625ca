// The browser panes: without a web engine (the program as built) no pane
// makes a page and the covered pane's cover stands in its place; with a
// page view of the test's own, the events reach the owner as the panes
// report them and program links open in the user's browser.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ProcessScale.h"
#include "ZEConnection.h"
#include "ZEQtText.h"
#include "ZEStaticWnd.h"
#include "ZEWBrowser.h"
#include "ui/Window.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace {

using ui::testkit::SpyParent;

// A page view the test drives: its host is kept, navigations recorded.
class TestView : public IZEWebView {
public:
    bool Create(ui::HWND) override { return true; }
    void SetRect(const ui::RECT& rect, bool) override { m_rect = rect; }
    bool IsVisible() const override { return m_visible; }
    void Show(bool show) override { m_visible = show; }
    bool Navigate(const VXWChar* url) override
    {
        m_navigations.push_back(ZE_ToUtf8(url));
        return true;
    }
    bool TranslateAccelerator(ui::MSG*) override { return false; }
    void SetHost(CWebBrowserWnd* host) override { m_host = host; }

    CWebBrowserWnd* m_host = nullptr;
    bool m_visible = false;
    ui::RECT m_rect {};
    std::vector<std::string> m_navigations;
};

class BrowserPane : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureProcessScale(); }
    void SetUp() override
    {
        ZE_SetConnectionCheck([this] { return m_online; });
        ZE_SetUrlOpener([this](const VXWChar* url) {
            m_opened.push_back(ZE_ToUtf8(url));
            return true;
        });
    }
    void TearDown() override
    {
        ZE_SetWebViewFactory(nullptr);
        ZE_SetUrlOpener(nullptr);
        ZE_SetConnectionCheck(nullptr);
    }
    // Page views made from now on; the last one made.
    void UseTestViews()
    {
        ZE_SetWebViewFactory([this] {
            auto view = std::make_unique<TestView>();
            m_view = view.get();
            return view;
        });
    }
    // The owner's ZE_WORK_STATE reports (wParam, lParam), drained.
    std::vector<std::pair<ui::WPARAM, ui::LPARAM>> Reports()
    {
        ui::testkit::DrainPosted();
        std::vector<std::pair<ui::WPARAM, ui::LPARAM>> reports;
        for (const auto& m : m_owner.Of(ui::ZE_WORK_STATE))
            reports.emplace_back(m.wParam, m.lParam);
        m_owner.Clear();
        return reports;
    }

    SpyParent m_owner;
    bool m_online = true;
    TestView* m_view = nullptr;
    std::vector<std::string> m_opened;
};

// The program as built: no pane makes a page, nothing navigates or takes
// messages; the covered pane shows its cover where the page would be, and
// the cover stays (offline, or without a page).
TEST_F(BrowserPane, WithoutAWebEngineNoPageIsMadeAndTheCoverStandsInItsPlace)
{
    CZEWBrowser plain;
    CZEWBrowserEx links;
    for (CZEWBrowser* pane : {&plain, static_cast<CZEWBrowser*>(&links)}) {
        EXPECT_FALSE(pane->Create(&m_owner));
        EXPECT_EQ(pane->GetHost(), nullptr);
        EXPECT_FALSE(pane->Navigate(u"https://example.com/"));
        EXPECT_FALSE(pane->IsVisible());
        ui::MSG key;
        key.hwnd = m_owner.GetSafeHwnd();
        key.message = ui::WM_KEYDOWN;
        key.wParam = 'A';
        EXPECT_FALSE(pane->PreTranslateMessage(&key));
        const ui::RECT rect {0, 0, 10, 10};
        pane->MoveTo(&rect, ui::FALSE);
        pane->Show(ui::TRUE);
    }

    CZESTWBrowser covered;
    ASSERT_TRUE(covered.Create(&m_owner));
    EXPECT_EQ(covered.GetHost(), nullptr);
    ASSERT_NE(covered.GetCover(), nullptr);
    EXPECT_TRUE(covered.IsCoverShown());
    EXPECT_TRUE(dynamic_cast<CZEStaticWnd*>(covered.GetCover()));
    EXPECT_EQ(ui::GetParent(covered.GetCover()->GetSafeHwnd()), m_owner.GetSafeHwnd());
    const ui::RECT area {10, 20, 310, 220};
    covered.MoveTo(&area, ui::FALSE);
    ui::RECT placed {};
    ui::GetWindowRect(covered.GetCover()->GetSafeHwnd(), &placed);
    EXPECT_EQ(placed.right - placed.left, 300);
    EXPECT_EQ(placed.bottom - placed.top, 200);
    EXPECT_TRUE(covered.IsVisible());
    covered.Show(ui::FALSE);
    EXPECT_FALSE(covered.IsVisible());
    covered.Show(ui::TRUE);
    EXPECT_TRUE(covered.IsVisible());
    EXPECT_FALSE(covered.Navigate(u"https://example.com/"));
    EXPECT_TRUE(covered.IsCoverShown());
    EXPECT_TRUE(Reports().empty()) << "no page: nothing to report";
}

// A press on the cover tells the owner once (code 4); the release and the
// right button are swallowed; other messages and other windows pass.
TEST_F(BrowserPane, ACoverClickTellsTheOwnerAndItsButtonsGoNoFurther)
{
    CZESTWBrowser covered;
    ASSERT_TRUE(covered.Create(&m_owner));
    const ui::HWND cover = covered.GetCover()->GetSafeHwnd();
    const struct {
        ui::HWND window;
        ui::UINT message;
        bool taken;
        size_t notices;
    } cases[] = {
        {cover, ui::WM_LBUTTONDOWN, true, 1},     {cover, ui::WM_LBUTTONUP, true, 0},
        {cover, ui::WM_RBUTTONDOWN, true, 0},     {cover, ui::WM_RBUTTONUP, true, 0},
        {cover, ui::WM_MOUSEMOVE, false, 0},      {cover, ui::WM_KEYDOWN, false, 0},
        {m_owner.GetSafeHwnd(), ui::WM_LBUTTONDOWN, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        m_owner.Clear();
        ui::MSG msg;
        msg.hwnd = c.window;
        msg.message = c.message;
        EXPECT_EQ(covered.PreTranslateMessage(&msg) != 0, c.taken);
        ui::testkit::DrainPosted();
        const auto notices = m_owner.Of(ui::ZE_CTRL_NOTIFY);
        ASSERT_EQ(notices.size(), c.notices);
        if (c.notices) {
            EXPECT_EQ(notices[0].wParam, 4u);
        }
    }
}

// With a page view: a loaded page reports through its host, a navigation's
// failures once through the pane (a new navigation may report again, a
// status of 0 never), and a loaded page uncovers the covered pane.
TEST_F(BrowserPane, APagesLoadAndFailureReachTheOwnerOncePerNavigation)
{
    UseTestViews();
    CZEWBrowserEx pane;
    ASSERT_TRUE(pane.Create(&m_owner));
    ASSERT_NE(pane.GetHost(), nullptr);
    TestView* view = m_view;
    EXPECT_EQ(pane.GetHost()->m_nNoWheel, 1);
    EXPECT_EQ(pane.GetHost()->m_nNoContextMenu, 1);
    EXPECT_EQ(pane.GetHost()->m_nNoRefresh, 1);
    ASSERT_TRUE(pane.Navigate(u"https://example.com/a"));
    EXPECT_EQ(view->m_navigations, std::vector<std::string> {"https://example.com/a"});
    const ui::WPARAM host = ui::WPARAM(pane.GetHost()), self = ui::WPARAM(static_cast<CZEWBrowser*>(&pane));

    int cancel = -1;
    view->m_host->OnBeforeNavigate(u"https://example.com/a", &cancel);
    EXPECT_EQ(cancel, 0);
    view->m_host->OnNavigateComplete(u"https://example.com/a");
    view->m_host->OnDocumentComplete(u"https://example.com/a");
    EXPECT_EQ(Reports(), (std::vector<std::pair<ui::WPARAM, ui::LPARAM>> {{host, 1}}));
    EXPECT_EQ(pane.GetHost()->m_nNavState, ZE_WEB_NAVIGATED | ZE_WEB_LOADED);

    view->m_host->OnBeforeNavigate(u"https://example.com/b", &cancel);
    view->m_host->OnNavigateError(u"https://example.com/b", 0);
    view->m_host->OnNavigateError(u"https://example.com/b", 404);
    view->m_host->OnNavigateError(u"https://example.com/b", 500);
    view->m_host->OnDocumentComplete(u"https://example.com/b");
    EXPECT_EQ(Reports(), (std::vector<std::pair<ui::WPARAM, ui::LPARAM>> {{self, -1}}));
    view->m_host->OnBeforeNavigate(u"https://example.com/c", &cancel);
    view->m_host->OnNavigateError(u"https://example.com/c", 404);
    EXPECT_EQ(Reports(), (std::vector<std::pair<ui::WPARAM, ui::LPARAM>> {{self, -1}}));
    // A status of 200 reported as an error still loads.
    ASSERT_TRUE(pane.Navigate(u"https://example.com/d"));
    view->m_host->OnBeforeNavigate(u"https://example.com/d", &cancel);
    view->m_host->OnNavigateError(u"https://example.com/d", 200);
    view->m_host->OnDocumentComplete(u"https://example.com/d");
    EXPECT_EQ(Reports(), (std::vector<std::pair<ui::WPARAM, ui::LPARAM>> {{self, -1}, {host, 1}}));

    CZESTWBrowser covered;
    ASSERT_TRUE(covered.Create(&m_owner));
    ASSERT_TRUE(covered.IsCoverShown());
    EXPECT_FALSE(m_view->IsVisible()) << "the page waits behind the cover";
    m_online = false;
    EXPECT_FALSE(covered.Navigate(u"https://example.com/e"));
    m_online = true;
    ASSERT_TRUE(covered.Navigate(u"https://example.com/e"));
    m_view->m_host->OnNavigateError(u"https://example.com/e", 404);
    m_view->m_host->OnDocumentComplete(u"https://example.com/e");
    EXPECT_TRUE(covered.IsCoverShown()) << "a failed page stays covered";
    ASSERT_TRUE(covered.Navigate(u"https://example.com/f"));
    m_view->m_host->OnDocumentComplete(u"https://example.com/f");
    EXPECT_FALSE(covered.IsCoverShown());
    EXPECT_FALSE(covered.GetCover()->IsWindowVisible());
    EXPECT_TRUE(m_view->IsVisible());
}

// Program links in a page open their address in the user's browser and
// stop the navigation, in both link-handling panes; web pages go on; the
// plain pane opens nothing.
TEST_F(BrowserPane, ProgramLinksOpenInTheUsersBrowserInsteadOfThePage)
{
    UseTestViews();
    CZEWBrowser plain;
    CZEWBrowserEx links;
    CZESTWBrowser covered;
    const struct {
        CZEWBrowser* pane;
        const char16_t* url;
        int cancel;
        const char* opens;
    } cases[] = {
        {&links, u"DAVURI://openurl/href=https://example.com/p?a=1", 1, "https://example.com/p?a=1"},
        {&covered, u"davuri://openUrl/href=https://example.com/", 1, "https://example.com/"},
        {&links, u"davuri://openUrl/href=", 0, nullptr},
        {&links, u"davuri://openUrl/href=file:///etc/passwd", 0, nullptr},
        {&links, u"https://example.com/", 0, nullptr},
        {&plain, u"davuri://openUrl/href=https://example.com/", 0, nullptr},
    };
    for (CZEWBrowser* pane : {&plain, static_cast<CZEWBrowser*>(&links), static_cast<CZEWBrowser*>(&covered)})
        ASSERT_TRUE(pane->Create(&m_owner));
    for (const auto& c : cases) {
        SCOPED_TRACE(ZE_ToUtf8(c.url));
        m_opened.clear();
        int cancel = -1;
        c.pane->GetHost()->OnBeforeNavigate(c.url, &cancel);
        EXPECT_EQ(cancel, c.cancel);
        EXPECT_EQ(m_opened, c.opens ? std::vector<std::string> {c.opens} : std::vector<std::string> {});
    }
}

} // namespace
