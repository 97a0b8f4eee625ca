// The home screen's windows on the real kit: the header's modes, update mark,
// backup button and caption hit test; the control bar's commands and pages
// (online and offline, by language); the recent projects (empty state,
// dates in the C locale, rows, hover, clicks, missing files); the banner
// and the offline slides on the test clock, with a fake web view.
#include <fcntl.h>
#include <sys/stat.h>

#include <clocale>
#include <functional>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "FakeWebView.h"
#include "HomeFixture.h"
#include "ZEHomeCtrlBar.h"
#include "ZEHomeFrm.h"
#include "ZEHomeMainDlg.h"
#include "ZEMenuCommands.h"
#include "ZENotify.h"
#include "ZEPaths.h"
#include "ZEQtText.h"
#include "ui/testkit/Clock.h"
#include "ui/testkit/MessageBoxAnswers.h"

namespace {

using ui::testkit::MessageBoxAnswers;

std::u16string U16(const std::string& text) { return QString::fromStdString(text).toStdU16String(); }

// A project file whose modification time is the local time given.
std::string WriteProject(const std::string& path, int year, int month, int day, int hour, int minute)
{
    std::ofstream(path) << "<?xml version=\"1.0\"?>\n<CBRANWEKP/>\n";
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_isdst = -1;
    const std::time_t when = std::mktime(&local);
    const timespec times[2] = {{when, 0}, {when, 0}};
    utimensat(AT_FDCWD, path.c_str(), times, 0);
    return path;
}

class HomeTest : public HomeFixture {
protected:
    void MakeHome()
    {
        ASSERT_TRUE(m_home.Create(&m_spy, true));
        m_home.MoveWindow(0, 0, 1280, 850);
        ui::testkit::DrainPosted();
        m_spy.Clear();
    }
    CZEHomeHeader& Header() { return *m_home.GetHeader(); }
    CZEHomeCtrlBar& Bar() { return *m_home.GetCtrlBar(); }
    CZEHomeMainDlg& Panel() { return *m_home.GetMainDlg(); }
    void Click(ui::Wnd& dialog, int id)
    {
        dialog.SendMessage(ui::WM_COMMAND, ui::WPARAM(id), ui::LPARAM(ui::GetDlgItem(dialog.GetSafeHwnd(), id)));
    }

    CZEHomeFrm m_home;
};

using Commands = std::vector<std::pair<ui::WPARAM, ui::LPARAM>>;

TEST_F(HomeTest, TheHeaderShowsItsModeTheUpdateMarkAndBackupsAndDragsLikeACaption)
{
    MakeHome();
    // Modes: 1 the logo, 0 the back button with its label.
    for (const int mode : {0, 1, 0}) {
        Header().SetMode(mode);
        EXPECT_EQ(Visible(Header(), CZEHomeHeader::ID_LOGO), mode == 1) << mode;
        EXPECT_EQ(Visible(Header(), CZEHomeHeader::ID_BACK), mode == 0) << mode;
        EXPECT_EQ(Visible(Header(), CZEHomeHeader::ID_BACK_LABEL), mode == 0) << mode;
    }
    Click(Header(), CZEHomeHeader::ID_BACK);
    EXPECT_EQ(Posted(), (Commands{{ZE_FRAME_CMD_SHOW_HOME, 0}}));
    // The label beside the arrow goes back too, on the button's release.
    const ui::HWND label = ui::GetDlgItem(Header().GetSafeHwnd(), CZEHomeHeader::ID_BACK_LABEL);
    ui::SendMessage(label, ui::WM_LBUTTONDOWN, ui::MK_LBUTTON, 0);
    ui::SendMessage(label, ui::WM_LBUTTONUP, 0, 0);
    EXPECT_EQ(Posted(), (Commands{{ZE_FRAME_CMD_SHOW_HOME, 0}}));

    // The update switch and back.
    for (const bool newer : {true, false}) {
        Header().ShowUpdateMark(newer);
        EXPECT_EQ(Visible(Header(), CZEHomeHeader::ID_TITLE), !newer);
        EXPECT_EQ(Visible(Header(), CZEHomeHeader::ID_UPDATE_MARK), newer);
        EXPECT_EQ(Visible(Header(), CZEHomeHeader::ID_UPDATE), newer);
    }

    // No backups: hidden; one written: shown at the next update; its click
    // runs the backup dialog and updates again.
    EXPECT_FALSE(Visible(Header(), CZEHomeHeader::ID_BACKUPS));
    CVXWString folder;
    ASSERT_TRUE(ZE_GetBackupFolder(folder));
    const std::string backup = ZE_ToUtf8(folder) + "/a.bqvxp";
    std::ofstream(backup) << "<x/>";
    Header().UpdateBackupButton();
    EXPECT_TRUE(Visible(Header(), CZEHomeHeader::ID_BACKUPS));
    int runs = 0;
    CZEHomeHeader::SetBackupRunner([&](ui::HWND owner) {
        ++runs;
        EXPECT_EQ(owner, Header().GetSafeHwnd());
        std::remove(backup.c_str()); // the dialog deleted it
    });
    Click(Header(), CZEHomeHeader::ID_BACKUPS);
    CZEHomeHeader::SetBackupRunner(nullptr);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(Visible(Header(), CZEHomeHeader::ID_BACKUPS));

    // Hit test: 2 on the empty header, 0 on the title and outside; a press
    // there goes to the frame as a caption press.
    ui::RECT title = ChildRect(Header(), CZEHomeHeader::ID_TITLE);
    ui::POINT onTitle{(title.left + title.right) / 2, (title.top + title.bottom) / 2};
    ui::POINT empty{700, S(76) / 2};
    ui::POINT below{700, S(76) + 5};
    for (ui::POINT* p : {&onTitle, &empty, &below})
        Header().ClientToScreen(p);
    EXPECT_EQ(Header().HitTest(onTitle), 0);
    EXPECT_EQ(Header().HitTest(empty), ui::HTCAPTION);
    EXPECT_EQ(Header().HitTest(below), 0);
    ui::MSG press{};
    press.hwnd = Header().GetSafeHwnd();
    press.message = ui::WM_LBUTTONDOWN;
    press.pt = empty;
    m_spy.SetAnswer(ui::WM_NCLBUTTONDOWN, 0); // no move loop of its own
    Header().PreTranslateMessage(&press);
    const auto nc = m_spy.Of(ui::WM_NCLBUTTONDOWN);
    ASSERT_EQ(nc.size(), 1u);
    EXPECT_EQ(nc[0].wParam, ui::WPARAM(ui::HTCAPTION));
    EXPECT_EQ(nc[0].lParam, ui::MAKELPARAM(empty.x, empty.y));
}

TEST_F(HomeTest, TheBarPostsItsCommandsAndOpensPagesOnlyOnline)
{
    MakeHome();
    Bar().m_nHomeMode = 0;
    struct Case {
        int id;
        Commands posted;
    } const commands[] = {
        {CZEHomeCtrlBar::ID_NEW, {{ZE_FRAME_CMD_NEW_PROJECT, 0}}},
        {CZEHomeCtrlBar::ID_OPEN, {{ZE_FRAME_CMD_MENU, ZE_MENU_CMD_OPEN_PROJECT}}},
        {CZEHomeCtrlBar::ID_NOTICE, {{ZE_FRAME_CMD_MENU, ZE_MENU_CMD_NOTICE}}},
    };
    for (const bool online : {true, false}) {
        m_online = online;
        for (const Case& c : commands) {
            Click(Bar(), c.id);
            EXPECT_EQ(Posted(), c.posted) << c.id << " online " << online;
        }
    }

    struct Page {
        int id;
        uint8_t language;
        const char16_t* ending;
    } const pages[] = {
        {CZEHomeCtrlBar::ID_CENTRE, 1, u"/center/?product=QORVAN&language=kr"},
        {CZEHomeCtrlBar::ID_CENTRE, 2, u"/center/?product=QORVAN&language=eng"},
        {CZEHomeCtrlBar::ID_CENTRE, 3, u"/center/?product=QORVAN&language=ja"},
        {CZEHomeCtrlBar::ID_SUPPORT, 1, u"/support/?product=QORVAN&language=kr"},
        {CZEHomeCtrlBar::ID_SUPPORT, 2, u"/support/?product=QORVAN&language=eng"},
        {CZEHomeCtrlBar::ID_SUPPORT, 3, u"/support/?product=QORVAN&language=ja"},
    };
    m_online = true;
    for (const Page& p : pages) {
        m_store.SetValue(4, 0, p.language);
        m_opened.clear();
        Click(Bar(), p.id);
        ASSERT_EQ(m_opened.size(), 1u) << p.id;
        EXPECT_TRUE(m_opened[0].starts_with(u"https://")) << ZE_ToUtf8(m_opened[0].c_str());
        EXPECT_TRUE(m_opened[0].ends_with(p.ending)) << ZE_ToUtf8(m_opened[0].c_str());
    }
    // Offline every web entry shows 6897 and opens nothing.
    m_online = false;
    m_opened.clear();
    const int web[] = {CZEHomeCtrlBar::ID_TUTORIAL, CZEHomeCtrlBar::ID_GUIDE, CZEHomeCtrlBar::ID_CENTRE,
                       CZEHomeCtrlBar::ID_SUPPORT};
    MessageBoxAnswers answers({1, 1, 1, 1});
    for (const int id : web)
        Click(Bar(), id);
    EXPECT_TRUE(m_opened.empty());
    ASSERT_EQ(answers.Shown().size(), std::size(web));
    for (const auto& shown : answers.Shown())
        EXPECT_EQ(shown.text, std::u16string(ZE_GetResText(6897).GetString()));
    EXPECT_TRUE(Posted().empty());
}

TEST_F(HomeTest, RecentProjectsListWithDatesInTheCLocaleOrShowTheEmptyState)
{
    // None: the empty state, headers and list hidden.
    MakeHome();
    EXPECT_FALSE(Panel().HasRecent());
    for (const int id : {CZEHomeMainDlg::ID_EMPTY_PICTURE, CZEHomeMainDlg::ID_EMPTY_LINE_1,
                         CZEHomeMainDlg::ID_EMPTY_LINE_2, CZEHomeMainDlg::ID_EMPTY_NEW})
        EXPECT_TRUE(Visible(Panel(), id)) << id;
    for (const int id : std::vector<int>{CZEHomeProjectListCtrl::kId, CZEHomeMainDlg::ID_NAME_HEADER,
                                         CZEHomeMainDlg::ID_DATE_HEADER, CZEHomeMainDlg::ID_SIZE_HEADER,
                                         CZEHomeMainDlg::ID_SEPARATOR})
        EXPECT_FALSE(Visible(Panel(), id)) << id;
    // The empty state's frame: 0x2D2D2D on its left edge.
    const QImage empty = ui::testkit::Render(Panel().GetSafeHwnd());
    EXPECT_EQ(empty.pixel(0, S(500)) & 0xFFFFFF, 0x2D2D2Du);

    // Dates: "PM" and the 12-hour clock whatever LC_TIME says; a missing
    // file has none.
    const std::string dated = WriteProject(m_folders.m_dir.File("dated.qvxp"), 2024, 3, 2, 14, 5);
    for (const char* locale : {"C", "de_DE.UTF-8"}) {
        const bool set = std::setlocale(LC_TIME, locale) != nullptr;
        EXPECT_EQ(CZEHomeProjectListItem::DateText(U16(dated).c_str()), u"2024-03-02 PM 02:05") << locale << set;
    }
    std::setlocale(LC_TIME, "C");
    EXPECT_EQ(CZEHomeProjectListItem::DateText(U16(m_folders.m_dir.File("gone.qvxp")).c_str()), u"");

    // Ten entries, a missing one among them: rows of 68 that scroll.
    std::vector<std::string> paths;
    for (int i = 0; i < 9; ++i)
        paths.push_back(WriteProject(m_folders.m_dir.File("p" + std::to_string(i) + ".qvxp"), 2024, 1, 1 + i, 9, 0));
    const std::string missing = m_folders.m_dir.File("missing.qvxp");
    paths.insert(paths.begin() + 1, missing);
    SetRecent(paths);
    m_home.Prepare(0);
    CZEHomeProjectListCtrl& list = Panel().GetList();
    EXPECT_TRUE(Panel().HasRecent());
    EXPECT_TRUE(Visible(Panel(), CZEHomeProjectListCtrl::kId));
    EXPECT_FALSE(Visible(Panel(), CZEHomeMainDlg::ID_EMPTY_NEW));
    ASSERT_EQ(list.GetItemCount(), 10);
    EXPECT_EQ(list.GetItemTop(1) - list.GetItemTop(0), S(68));
    ui::RECT client;
    list.GetClientRect(&client);
    EXPECT_GT(list.GetContentLength(), client.Height()) << "the rows scroll";

    // Hover: white on 0x353535 and the full path in the tooltip, which
    // pops up just below the row.
    const auto at = [&](int row) { return ui::MAKELPARAM(S(100), row * S(68) + S(34)); };
    list.SendMessage(ui::WM_MOUSEMOVE, 0, at(1));
    ASSERT_NE(list.GetToolTip(), nullptr);
    EXPECT_EQ(list.GetToolTip()->GetText(), U16(missing));
    list.SendMessage(ui::WM_MOUSEMOVE, 0, at(0));
    EXPECT_EQ(list.GetToolTip()->GetText(), U16(paths[0]));
    const QImage hovered = ui::testkit::Render(list.GetSafeHwnd());
    EXPECT_EQ(hovered.pixel(S(3), S(34)) & 0xFFFFFF, 0x353535u);
    EXPECT_EQ(hovered.pixel(S(3), S(68) + S(34)) & 0xFFFFFF, 0x222222u);

    // A click on a present project posts (12, 31) with its path kept; on the
    // missing one 6815 and no post.
    const auto click = [&](int row) {
        list.SendMessage(ui::WM_MOUSEMOVE, 0, at(row));
        list.SendMessage(ui::WM_LBUTTONDOWN, ui::MK_LBUTTON, at(row));
        list.SendMessage(ui::WM_LBUTTONUP, 0, at(row));
    };
    list.SendMessage(ui::WM_MOUSEMOVE, 0, at(0));
    ASSERT_TRUE(ui::IsWindowVisible(list.GetToolTip()->GetSafeHwnd())) << "the path tip shows on the hover";
    click(0);
    EXPECT_EQ(Posted(), (Commands{{ZE_FRAME_CMD_MENU, ZE_MENU_CMD_OPEN_HOME_PROJECT}}));
    // The click opens the project and the home goes: its tip must not stay
    // over the editor.
    EXPECT_FALSE(ui::IsWindowVisible(list.GetToolTip()->GetSafeHwnd())) << "the path tip goes with the click";
    EXPECT_EQ(ZE_ToUtf8(Panel().GetSelectedProject()), paths[0]);
    {
        MessageBoxAnswers answers({1});
        click(1);
        ASSERT_EQ(answers.Shown().size(), 1u);
        EXPECT_EQ(answers.Shown()[0].text, std::u16string(ZE_GetResText(6815).GetString()));
    }
    EXPECT_TRUE(Posted().empty());
    EXPECT_EQ(list.GetItemCount(), 10) << "the missing project stays listed";
    // Another sender's record is freed and changes nothing; a press on no
    // row (code 4, no record) is left alone.
    ui::Wnd* other = &m_spy;
    ZE_NotifyParent(&Panel().GetSlides(), 26, 1, 0, other);
    ZE_SendSelfToParent(&list, 4);
    EXPECT_TRUE(Posted().empty());
}

TEST_F(HomeTest, BadRecentPathsDrawAndAClickShowsWhyNothingOpens)
{
    const std::string folder = m_folders.m_dir.File("folder.qvxp");
    std::filesystem::create_directories(folder);
    std::vector<CVXWString> paths = {
        CVXWString(u""),
        CVXWString((std::u16string(4000, u'a') + u".qvxp").c_str()),
        CVXWString(u"bad\x01\tname\r.qvxp"),
        CVXWString(u"lone\xD800half.qvxp"),
        CVXWString(U16(folder).c_str()),
    };
    for (int i = 0; i < 8; ++i) // more than ten in all: every stored entry is listed
        paths.emplace_back(U16(m_folders.m_dir.File("gone" + std::to_string(i) + ".qvxp")).c_str());
    m_store.SetValue(5, 4, paths);
    MakeHome();
    CZEHomeProjectListCtrl& list = Panel().GetList();
    ASSERT_EQ(list.GetItemCount(), int(paths.size()));
    EXPECT_FALSE(ui::testkit::Render(list.GetSafeHwnd()).isNull());
    const auto click = [&](int row) {
        const ui::LPARAM at = ui::MAKELPARAM(S(100), row * S(68) + S(34));
        list.SendMessage(ui::WM_MOUSEMOVE, 0, at);
        list.SendMessage(ui::WM_LBUTTONDOWN, ui::MK_LBUTTON, at);
        list.SendMessage(ui::WM_LBUTTONUP, 0, at);
    };
    for (int row = 0; row < 4; ++row) {
        MessageBoxAnswers answers({1});
        click(row);
        ASSERT_EQ(answers.Shown().size(), 1u) << row;
        EXPECT_EQ(answers.Shown()[0].text, std::u16string(ZE_GetResText(6815).GetString())) << row;
        EXPECT_TRUE(Posted().empty()) << row;
    }
    // A folder exists: the frame's loader refuses it with its own text.
    click(4);
    EXPECT_EQ(Posted(), (Commands{{ZE_FRAME_CMD_MENU, ZE_MENU_CMD_OPEN_HOME_PROJECT}}));
    EXPECT_EQ(list.GetItemCount(), int(paths.size())) << "the list stays as stored";
}

TEST_F(HomeTest, OfflineSlidesTurnEveryFiveSecondsAndRestartWhenTheHomeShowsAgain)
{
    ui::testkit::Clock clock;
    MakeHome();
    CZEHomeOfflineCtrl& slides = Panel().GetSlides();
    const auto page = [&](int expected) {
        EXPECT_EQ(slides.GetPage(), expected);
        // Page 0: bar then dot; page 1: dot then bar.
        EXPECT_EQ(Visible(slides, CZEHomeOfflineCtrl::ID_BAR_0), expected == 0);
        EXPECT_EQ(Visible(slides, CZEHomeOfflineCtrl::ID_DOT_1), expected == 0);
        EXPECT_EQ(Visible(slides, CZEHomeOfflineCtrl::ID_DOT_0), expected == 1);
        EXPECT_EQ(Visible(slides, CZEHomeOfflineCtrl::ID_BAR_1), expected == 1);
        EXPECT_EQ(Visible(slides, CZEHomeOfflineCtrl::ID_PICTURE_0), expected == 0);
        EXPECT_EQ(slides.GetPageColor(), CZEHomeOfflineCtrl::kPageColors[expected]);
    };
    EXPECT_TRUE(slides.IsWindowVisible());
    page(0);
    clock.Advance(5000);
    page(1);
    clock.Advance(5000);
    page(0);
    // The dot shows page 1 at once; the next turn comes 5000 ms later.
    clock.Advance(2000);
    Click(slides, CZEHomeOfflineCtrl::ID_DOT_1);
    page(1);
    clock.Advance(4999);
    page(1);
    clock.Advance(1);
    page(0);
    // The editor stops the slides; showing the home again (same connection)
    // starts them on their page.
    Panel().StopSlides();
    clock.Advance(20000);
    page(0);
    m_home.Prepare(0);
    clock.Advance(5000);
    page(1);
}

TEST_F(HomeTest, TheBannerNavigatesOnlineAndTheSlidesStandInWhenItCannot)
{
    // Online without a web engine: no view counts as a failed navigation.
    m_online = true;
    MakeHome();
    EXPECT_FALSE(Panel().HasBrowser());
    EXPECT_EQ(Panel().GetBannerState(), 0);
    EXPECT_TRUE(Panel().GetSlides().IsWindowVisible());
    m_home.DestroyWindow();

    // With a (fake) web view.
    std::vector<std::u16string> navigations;
    FakeWebView* view = nullptr;
    ZE_SetWebViewFactory([&] {
        auto made = std::make_unique<FakeWebView>(&navigations);
        view = made.get();
        return made;
    });
    CZEHomeFrm home;
    ASSERT_TRUE(home.Create(&m_spy, true));
    CZEHomeMainDlg& panel = *home.GetMainDlg();
    ASSERT_TRUE(panel.HasBrowser());
    ASSERT_EQ(navigations.size(), 1u);
    EXPECT_EQ(navigations[0], u"https://www.qorvantel.com/qorvan/product_banner.qor");
    EXPECT_EQ(panel.GetBannerState(), 1);
    EXPECT_FALSE(panel.GetSlides().IsWindowVisible());

    // The page's events through its host: loaded, then two failures of
    // one navigation (one report), then a word from another sender.
    const ui::WPARAM host = ui::WPARAM(panel.GetBanner().GetHost());
    struct Step {
        const char* name;
        std::function<void()> event;
        bool viewShown;
        bool slidesShown;
        int bannerState;
    } const steps[] = {
        {"loaded", [&] { view->m_host->OnDocumentComplete(u"https://x/banner"); }, true, false, 1},
        {"another sender", [&] { panel.SendMessage(ui::ZE_WORK_STATE, host + 1, -1); }, true, false, 1},
        {"an unknown state", [&] { panel.SendMessage(ui::ZE_WORK_STATE, host, 7); }, true, false, 1},
        {"failed",
         [&] {
             int cancel = 0;
             view->m_host->OnBeforeNavigate(u"https://x/banner2", &cancel);
             EXPECT_EQ(cancel, 0) << "a web page goes on";
             view->m_host->OnNavigateError(u"https://x/banner2", 404);
         },
         false, true, 0},
    };
    for (const Step& step : steps) {
        step.event();
        ui::testkit::DrainPosted();
        EXPECT_EQ(view->IsVisible(), step.viewShown) << step.name;
        EXPECT_EQ(panel.GetSlides().IsWindowVisible(), step.slidesShown) << step.name;
        EXPECT_EQ(panel.GetBannerState(), step.bannerState) << step.name;
        EXPECT_EQ(panel.GetSlides().GetPage(), 0);
    }
    // A second failure of the same navigation is not reported again (the
    // banner a load showed since stays); a new navigation reports again.
    panel.SendMessage(ui::ZE_WORK_STATE, host, 1);
    view->m_host->OnNavigateError(u"https://x/banner2", 500);
    ui::testkit::DrainPosted();
    EXPECT_EQ(panel.GetBannerState(), 1);
    int cancel = 0;
    view->m_host->OnBeforeNavigate(u"https://x/banner3", &cancel);
    view->m_host->OnNavigateError(u"https://x/banner3", 500);
    ui::testkit::DrainPosted();
    EXPECT_EQ(panel.GetBannerState(), 0);
    EXPECT_TRUE(panel.GetSlides().IsWindowVisible());
    // Offline while hidden, then the connection back: the next showing
    // navigates again.
    m_online = false;
    home.Prepare(0);
    EXPECT_EQ(panel.GetBannerState(), 0);
    m_online = true;
    home.Prepare(0);
    EXPECT_EQ(navigations.size(), 2u);
    EXPECT_EQ(panel.GetBannerState(), 1);
}

} // namespace
