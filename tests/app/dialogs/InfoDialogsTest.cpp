// The information, update and urgent-notice dialogs: what each shows with a
// page view and without one (the program as built has no web engine), how
// each ends, what the urgent notice stores, the version page's answer from
// the version service on a local HTTPS server, the licence file's reading.
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include "FakeWebView.h"
#include "HomeFixture.h"
#include "KeyedStore.h"
#include "LoopbackServer.h"
#include "MachineSettingsFile.h"
#include "ModalRun.h"
#include "Registry.h"
#include "ZEFrameCommands.h"
#include "ZEInfoDlg.h"
#include "ZEInfoUpdateDlg.h"
#include "ZENoticeUrgencyDlg.h"
#include "ZEQtText.h"
#include "ui/testkit/MessageBoxAnswers.h"

namespace {

// Holds the certificate and key the local HTTPS server runs with; the version test also gives the
// program that certificate as its CA bundle.
const std::string kFixtures = QV_TEST_FIXTURES;

// The tests share this fixture. Its page views write into m_navigations, and the tests reach the
// newest one through m_view, so a loop over several cases has to clear both itself.
class InfoDialogs : public HomeFixture {
protected:
    void SetUp() override
    {
        HomeFixture::SetUp();
        // Comes after the base set-up so that whatever the base leaves in m_online is overridden.
        // Tests that need an offline machine change it themselves.
        m_online = true;
    }
    // Page views from now on; the last one made.
    void UsePageViews()
    {
        // The factory stays installed until another replaces it, so a later case without an engine
        // must reset it or come first. It captures this, so it may only be called while the
        // fixture lives.
        ZE_SetWebViewFactory([this] {
            auto view = std::make_unique<FakeWebView>(&m_navigations);
            // The caller of the factory owns the view. This pointer only borrows it and is valid
            // no longer than the view itself.
            m_view = view.get();
            return view;
        });
    }
    void Click(ui::Wnd& dialog, int id)
    {
        // The high word of wParam is 0, which is BN_CLICKED, so the dialog sees an ordinary button
        // click. SendMessage returns only after the handler has run, so its effects can be checked
        // on the next line. The command is sent even when the button is hidden.
        dialog.SendMessage(ui::WM_COMMAND, ui::WPARAM(id), ui::LPARAM(ui::GetDlgItem(dialog.GetSafeHwnd(), id)));
    }
    // Whether the dialog eats a key.
    static bool Eats(ui::Wnd& dialog, ui::UINT key)
    {
        // The key message is built by hand and given straight to PreTranslateMessage; it never
        // enters a queue. A true result means the dialog consumed the key, a false one that it
        // would go on to normal handling, which does not happen here. The cast is unchecked, so
        // the argument must really be a CZEDialog.
        ui::MSG msg{};
        msg.hwnd = dialog.GetSafeHwnd();
        msg.message = ui::WM_KEYDOWN;
        msg.wParam = key;
        return static_cast<CZEDialog&>(dialog).PreTranslateMessage(&msg) != ui::FALSE;
    }
    // By the tables below 1 is Korean, 2 English and 3 Japanese, while 0 ends up with the English
    // pages and licence. The tests set it before they make the dialog.
    void SetLanguage(int language) { m_store.SetValue(4, 0, uint8_t(language)); }

    std::vector<std::u16string> m_navigations;
    FakeWebView* m_view = nullptr;
};

} // namespace

TEST_F(InfoDialogs, TheUrgentNoticeStoresTheDayWhenItsBoxIsOnByOKOrTheCloseBoxOnly)
{
    // Registers the settings store that the dialog writes to and the checks read. It is declared
    // outside the loop so that it outlives every dialog made there.
    KeyedStore keyed;
    // The four cases cross the box with the way of closing: the box alone decides whether the day
    // is stored, the way of closing alone decides the result.
    const struct {
        const char* what;
        bool checked;
        bool closeBox;
        intptr_t result;
        bool stored;
    } cases[] = {
        {"OK, box on", true, false, ui::kit::IDOK, true},
        {"OK, box off", false, false, ui::kit::IDOK, false},
        {"close box, box on", true, true, ui::kit::IDCANCEL, true},
        {"close box, box off", false, true, ui::kit::IDCANCEL, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Back to 0 before each case, because the key outlives the loop. Otherwise "OK, box off"
        // would read the time stored by "OK, box on" and fail.
        keyed.Store().WriteDword(u"UrgentTime", 0);
        CZENoticeUrgencyDlg dialog(CVXWString(u"https://notice.example/urgent"), &m_spy);
        // Taken before the dialog exists, as the lower bound for the stored time. The upper bound
        // is read after it has closed. Both bounds are inclusive because the clock counts whole
        // seconds: a quick run may begin, store and end within the same one.
        const int64_t before = QDateTime::currentSecsSinceEpoch();
        const intptr_t result = RunModal(dialog, [&] {
            EXPECT_EQ(dialog.m_check.GetCheck(), 0) << "the box starts off";
            dialog.m_check.SetCheck(c.checked ? 1 : 0);
            if (c.closeBox)
                dialog.SendMessage(ui::WM_CLOSE, 0, 0);
            else
                Click(dialog, CZENoticeUrgencyDlg::ID_OK);
        });
        EXPECT_EQ(result, c.result);
        // Widened to 64 bits so that it compares with the clock's signed 64-bit seconds without
        // mixing signedness.
        const int64_t stored = keyed.Store().ReadDword(u"UrgentTime", 0);
        if (c.stored) {
            EXPECT_GE(stored, before);
            EXPECT_LE(stored, QDateTime::currentSecsSinceEpoch());
        } else {
            EXPECT_EQ(stored, 0);
        }
    }
}

// With a page view the notice's page is asked for and the view shows once
// loaded; without one (or once it failed) a line and a button that opens the
// page in the user's browser stand in its place.
TEST_F(InfoDialogs, TheUrgentNoticesPageShowsOnlyOnceLoadedAndWithoutOneItOpensInTheBrowser)
{
    // The pass without an engine has to come first: nothing in the loop takes the factory away
    // again, so after the other pass it would still get page views.
    for (bool engine : {false, true}) {
        SCOPED_TRACE(engine ? "a page view" : "no web engine");
        m_navigations.clear();
        m_view = nullptr;
        if (engine)
            UsePageViews();
        CZENoticeUrgencyDlg dialog(CVXWString(u"https://notice.example/urgent"), &m_spy);
        // The checks run while the dialog is open, and the OK click at their end is what lets
        // RunModal return.
        RunModal(dialog, [&] {
            ui::RECT client{};
            dialog.GetClientRect(&client);
            for (int id : {int(CZENoticeUrgencyDlg::ID_CHECK), int(CZENoticeUrgencyDlg::ID_OK),
                           int(CZENoticeUrgencyDlg::ID_SEPARATOR)})
                EXPECT_TRUE(Visible(dialog, id)) << id;
            // The client rectangle starts at 0, 0, so its right and bottom are also its width and
            // height, and the foot is measured back from them.
            const ui::RECT ok = ChildRect(dialog, CZENoticeUrgencyDlg::ID_OK);
            EXPECT_EQ(ok.right, client.right - S(24));
            EXPECT_EQ(ok.bottom, client.bottom - S(24));
            EXPECT_EQ(ChildRect(dialog, CZENoticeUrgencyDlg::ID_SEPARATOR).top, client.bottom - S(65));
            EXPECT_EQ(dialog.GetWindowText(), std::u16string(ZE_GetResText(6535).GetString()));
            EXPECT_EQ(dialog.m_check.GetWindowText(), std::u16string(ZE_GetResText(7758).GetString()));
            EXPECT_EQ(dialog.m_web.GetHost() != nullptr, engine);
            EXPECT_FALSE(dialog.m_web.IsVisible()) << "hidden until loaded";
            if (engine) {
                // The page has already been asked for, exactly once, although the view is still
                // hidden.
                EXPECT_EQ(m_navigations, (std::vector<std::u16string>{u"https://notice.example/urgent"}));
                // wParam names the sender by address. One added to the host's address belongs to
                // no browser, so the dialog has to ignore this message and keep the view hidden.
                dialog.SendMessage(ui::ZE_WORK_STATE, ui::WPARAM(dialog.m_web.GetHost()) + 1, 1);
                EXPECT_FALSE(dialog.m_web.IsVisible()) << "another sender";
                // While the page is still loading, neither the view nor its replacement shows, so
                // the fallback does not flash up before a page that then arrives.
                EXPECT_FALSE(Visible(dialog, CZENoticeUrgencyDlg::ID_NOTE));
                EXPECT_FALSE(Visible(dialog, CZENoticeUrgencyDlg::ID_OPEN));
                // The fake view loads nothing by itself; the test reports the finished page
                // through the host. Posted messages are then drained, so that a reply that travels
                // through the queue has arrived before visibility is checked.
                m_view->m_host->OnDocumentComplete(u"https://notice.example/urgent");
                ui::testkit::DrainPosted();
                EXPECT_TRUE(dialog.m_web.IsVisible());
                // A later failure of the page: the fallback takes its place.
                dialog.SendMessage(ui::ZE_WORK_STATE, ui::WPARAM(static_cast<CZEWBrowser*>(&dialog.m_web)), -1);
                EXPECT_FALSE(dialog.m_web.IsVisible());
            } else {
                EXPECT_TRUE(m_navigations.empty());
            }
            // Without a page a line tells of the notice; its button opens the
            // page in the user's browser.
            EXPECT_TRUE(Visible(dialog, CZENoticeUrgencyDlg::ID_NOTE));
            EXPECT_EQ(dialog.m_note.GetWindowText(), std::u16string(ZE_GetResText(9545).GetString()));
            // Visibility is asserted before the click because Click would reach a hidden button
            // just as well and the test would not notice.
            ASSERT_TRUE(Visible(dialog, CZENoticeUrgencyDlg::ID_OPEN));
            // Emptied in each pass, since the fixture keeps the list; otherwise the second pass
            // would find the address twice.
            m_opened.clear();
            Click(dialog, CZENoticeUrgencyDlg::ID_OPEN);
            EXPECT_EQ(m_opened, (std::vector<std::u16string>{u"https://notice.example/urgent"}));
            Click(dialog, CZENoticeUrgencyDlg::ID_OK);
        });
    }
}

// The notes page of the language, with a page view; without one the dark
// cover with the question stands in the page's place. Only the two buttons
// end it.
TEST_F(InfoDialogs, TheUpdateDialogShowsTheNotesOfTheLanguageAndOnlyItsButtonsEndIt)
{
    // Languages 0 and 2 lead to the same English page, so an unset language still gets notes. The
    // result depends on the button alone, with or without an engine.
    const struct {
        const char* what;
        bool engine;
        int language;
        const char16_t* page; // null: nothing asked for
        int button;
        intptr_t result;
    } cases[] = {
        {"Korean, update", true, 1, u"https://www.qorvantel.com/html/update_kor.html", CZEInfoUpdateDlg::ID_UPDATE,
         ui::kit::IDOK},
        {"Japanese, close", true, 3, u"https://www.qorvantel.com/html/update_jpn.html", CZEInfoUpdateDlg::ID_CLOSE,
         ui::kit::IDCANCEL},
        {"English", true, 2, u"https://www.qorvantel.com/html/update_eng.html", CZEInfoUpdateDlg::ID_CLOSE,
         ui::kit::IDCANCEL},
        {"no language", true, 0, u"https://www.qorvantel.com/html/update_eng.html", CZEInfoUpdateDlg::ID_UPDATE,
         ui::kit::IDOK},
        {"no web engine, update", false, 2, nullptr, CZEInfoUpdateDlg::ID_UPDATE, ui::kit::IDOK},
        {"no web engine, close", false, 2, nullptr, CZEInfoUpdateDlg::ID_CLOSE, ui::kit::IDCANCEL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_navigations.clear();
        // The factory of the case before is still installed here. Without this reset the two cases
        // without an engine, which come last, would get page views.
        ZE_SetWebViewFactory(nullptr);
        if (c.engine)
            UsePageViews();
        SetLanguage(c.language);
        CZEInfoUpdateDlg dialog(&m_spy);
        const intptr_t result = RunModal(dialog, [&] {
            EXPECT_EQ(m_navigations, c.page ? std::vector<std::u16string>{c.page} : std::vector<std::u16string>{});
            ui::RECT client{};
            dialog.GetClientRect(&client);
            const ui::RECT close = ChildRect(dialog, CZEInfoUpdateDlg::ID_CLOSE);
            const ui::RECT update = ChildRect(dialog, CZEInfoUpdateDlg::ID_UPDATE);
            EXPECT_EQ(close.right, client.right - S(24));
            EXPECT_EQ(update.right, close.left - S(10));
            // Suppose a client area 500 wide and 300 high, and S leaving its numbers as they are.
            // The close button ends at 476 and starts at 246 down; the page's place then runs from
            // 10 to 490 across and from 35 to 225 down.
            EXPECT_EQ(close.top, client.bottom - S(54));
            // Only a least width, so a longer caption may widen the button. The update button's
            // place is checked against this button's left edge and moves with it.
            EXPECT_GE(close.right - close.left, S(90));
            // The page's place: 480 × 190 centred, ending 21 above the buttons.
            const ui::RECT page{(client.right - S(480)) / 2, close.top - S(21) - S(190),
                                (client.right - S(480)) / 2 + S(480), close.top - S(21)};
            // Without notes the question stands in their place, as after a
            // failed page.
            EXPECT_EQ(Visible(dialog, CZEInfoUpdateDlg::ID_NOTE), !c.engine);
            // Checked in every case: the note carries its text even while it is hidden behind a
            // loaded page.
            EXPECT_EQ(dialog.m_note.GetWindowText(), std::u16string(ZE_GetResText(9793).GetString()));
            if (c.engine) {
                // The sender is matched by address, so the pointer is first cast to CZEWBrowser,
                // whose address inside m_web need not be that of m_web itself. The state -1
                // reports a failed page, which must bring the note up.
                dialog.SendMessage(ui::ZE_WORK_STATE, ui::WPARAM(static_cast<CZEWBrowser*>(&dialog.m_web)), -1);
                EXPECT_TRUE(Visible(dialog, CZEInfoUpdateDlg::ID_NOTE));
            }
            if (!c.engine) {
                // Asserted, not just expected, because the lines after it dereference the cover.
                ASSERT_NE(dialog.m_web.GetCover(), nullptr);
                EXPECT_TRUE(dialog.m_web.GetCover()->IsWindowVisible());
                const ui::RECT cover = WindowIn(dialog, *dialog.m_web.GetCover());
                EXPECT_EQ(cover.left, page.left);
                EXPECT_EQ(cover.top, page.top);
                EXPECT_EQ(cover.bottom, page.bottom);
            }
            const ui::RECT picture = ChildRect(dialog, CZEInfoUpdateDlg::ID_PICTURE);
            EXPECT_EQ(picture.right - picture.left, S(302));
            EXPECT_LT(picture.bottom, page.top);
            // Both keys are consumed before they could turn into cancel or OK, which leaves the
            // two buttons as the way out.
            EXPECT_TRUE(Eats(dialog, ui::VK_ESCAPE));
            EXPECT_TRUE(Eats(dialog, ui::VK_RETURN));
            Click(dialog, c.button);
        });
        EXPECT_EQ(result, c.result);
    }
}

// The version page by the version service's answer (a local HTTPS server):
// 40-44 show the update button, every other answer, a failure or an offline
// machine the status line; the button has the frame run the update dialog
// with the answer and closes the information dialog.
TEST_F(InfoDialogs, TheVersionPageShowsTheUpdateButtonOnlyForANewerVersion)
{
    // The cases sit on both sides of the range: 39 and 45 just outside it, 41 and 44 inside. 65576
    // is 1 x 65536 + 40, so its low 16 bits give kind 40 and the bits above carry the error number
    // 1. The 404 and offline cases have the body 41, which would show the button if the status or
    // the connection were ignored.
    const struct {
        const char* what;
        int status;
        const char* body;
        bool online;
        bool button;
    } cases[] = {
        {"newer, kind 41", 200, "41", true, true},   {"newer, kind 44", 200, "44", true, true},
        {"newer, with an error number", 200, "65576", true, true},
        {"current", 200, "0", true, false},           {"5", 200, "5", true, false},
        {"a launcher failure", 200, "33", true, false}, {"39", 200, "39", true, false},
        {"45", 200, "45", true, false},               {"not found", 404, "41", true, false},
        {"no number", 200, "soon", true, false},      {"offline", 200, "41", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new server for each case, so its connection count starts at nothing. The "*" route
        // answers any path. The handler holds the case by reference, which is fine as the server
        // ends with the loop body.
        LoopbackServer server({{"*",
                                [&](const std::string&, const std::string&) {
                                    LoopbackServer::Reply reply;
                                    reply.status = c.status;
                                    reply.type = "text/plain";
                                    reply.body = c.body;
                                    return reply;
                                }}},
                              kFixtures + "/loopback.crt", kFixtures + "/loopback.key");
        // Sends the version query to the local server and lets its certificate verify. It needs
        // the server's address, so it comes after the server, and it is in place before the dialog
        // is made.
        MachineSettingsFile settings({{"VersionCheck", server.Url("/version")},
                                      {"CABundle", kFixtures + "/loopback.crt"}});
        m_online = c.online;
        CZEInfoDlg dialog(&m_spy);
        const intptr_t result = RunModal(dialog, [&] {
            // There is no waiting here: the page must already have taken in the answer, or given
            // up on it, by the time the checks start.
            CZEInfoPageVersionDlg& page = *dialog.m_pPages->m_pVersion;
            EXPECT_EQ(Visible(page, CZEInfoPageVersionDlg::ID_UPDATE), c.button);
            EXPECT_EQ(Visible(page, CZEInfoPageVersionDlg::ID_STATUS), !c.button);
            EXPECT_EQ(page.m_version.GetWindowText(), u"Version 1.0.1.5467");
            // Exactly one connection when online, so the version is asked for once per dialog.
            EXPECT_EQ(server.Connections(), c.online ? 1 : 0) << "nothing is asked offline";
            if (c.button) {
                // The close button is not clicked in this branch. That RunModal returns at all
                // shows that the update button ends the dialog itself.
                Click(page, CZEInfoPageVersionDlg::ID_UPDATE);
                ui::testkit::DrainPosted();
            } else {
                Click(dialog, CZEInfoDlg::ID_CLOSE);
            }
        });
        // Both the update button and the close button end this dialog with IDOK, unlike the close
        // button of the update dialog.
        EXPECT_EQ(result, ui::kit::IDOK);
        // The list is compared whole in each case, so it must hold this case's commands only. The
        // frame gets the full answer, not just the kind: for 65576 it is 65576 and not 40.
        const auto posted = Posted();
        if (c.button)
            EXPECT_EQ(posted, (std::vector<std::pair<ui::WPARAM, ui::LPARAM>>{
                                  {ZE_FRAME_CMD_UPDATE_INFO, ui::LPARAM(std::stol(c.body))}}));
        else
            EXPECT_TRUE(posted.empty());
    }
}

// The tabs choose their pages; the web-page button opens the product page of
// the language (offline: the no-connection message instead); Esc passes to
// cancel the dialog, Enter does nothing.
TEST_F(InfoDialogs, TheTabsChooseThePagesAndTheWebButtonOpensTheProductPageOfTheLanguage)
{
    MachineSettingsFile settings({{"VersionCheck", ""}});
    const struct {
        int language;
        bool online;
        const char16_t* opened; // null: none
    } cases[] = {
        {1, true, u"https://www.qorvantel.com/qorvan/?language=kr"},
        {3, true, u"https://www.qorvantel.com/qorvan/?language=ja"},
        {2, true, u"https://www.qorvantel.com/qorvan/?language=eng"},
        {2, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        SetLanguage(c.language);
        m_opened.clear();
        // Answers the no-connection message with OK so that the run does not stop at it, and
        // counts the boxes shown: one offline, none online.
        ui::testkit::MessageBoxAnswers answers({ui::kit::IDOK});
        CZEInfoDlg dialog(&m_spy);
        m_online = true; // the frame opens it only online
        const intptr_t result = RunModal(dialog, [&] {
            // The connection goes away only once the dialog is up, so the check under test is the
            // one made at the click on the web button.
            m_online = c.online;
            CZEInfoTabDlg& pages = *dialog.m_pPages;
            EXPECT_EQ(dialog.GetWindowText(), std::u16string(ZE_GetResText(6541).GetString()));
            EXPECT_TRUE(pages.m_pVersion->IsWindowVisible());
            EXPECT_FALSE(pages.m_pLicense->IsWindowVisible());
            // Sent to the tab bar, which is the tabs' parent, and not to the dialog. The page must
            // change before the call returns, as the next lines look at once.
            Click(*dialog.m_pTabBar, CZEInfoTabBar::ID_TAB_LICENSE);
            EXPECT_TRUE(pages.m_pLicense->IsWindowVisible());
            EXPECT_FALSE(pages.m_pVersion->IsWindowVisible());
            EXPECT_TRUE(dialog.m_pTabBar->m_tabs[1].IsSelected());
            EXPECT_FALSE(dialog.m_pTabBar->m_tabs[0].IsSelected());
            Click(*dialog.m_pTabBar, CZEInfoTabBar::ID_TAB_VERSION);
            EXPECT_TRUE(pages.m_pVersion->IsWindowVisible());
            Click(dialog, CZEInfoDlg::ID_WEB);
            // Eats only asks about the key and does not deliver it, so the cancel that Esc would
            // lead to is sent by hand two lines below.
            EXPECT_FALSE(Eats(dialog, ui::VK_ESCAPE)) << "Esc cancels";
            EXPECT_TRUE(Eats(dialog, ui::VK_RETURN));
            dialog.SendMessage(ui::WM_COMMAND, ui::kit::IDCANCEL, 0);
        });
        EXPECT_EQ(result, ui::kit::IDCANCEL);
        EXPECT_EQ(m_opened, c.opened ? std::vector<std::u16string>{c.opened} : std::vector<std::u16string>{});
        EXPECT_EQ(answers.Shown().size(), c.opened ? 0u : 1u);
    }
}

// Only a file that starts with the UTF-16 mark shows; the language picks it.
TEST_F(InfoDialogs, TheLicencePageShowsOnlyAMarkedUtf16File)
{
    QTemporaryDir dir;
    // The lengths are given because the bytes contain zeros, at which a plain C string would end:
    // the mark is 2 bytes and "Terms" 10, so 12. In "OK!" the last character lacks its high byte,
    // which counts as zero. When changing a text, mind that a letter from A to F right after \xFE
    // would be read as part of that escape.
    const struct {
        const char* what;
        QByteArray bytes; // empty name: no file
        // This flag, not the bytes, decides whether a file is written: "empty" and "missing" both
        // have no bytes, but only the first exists on disk.
        bool file;
        std::u16string shown;
    } cases[] = {
        {"UTF-16 with its mark", QByteArray("\xFF\xFET\0e\0r\0m\0s\0", 12), true, u"Terms"},
        {"an odd last byte", QByteArray("\xFF\xFEO\0K\0!", 7), true, u"OK!"},
        {"a zero ends it", QByteArray("\xFF\xFEO\0\0\0K\0", 8), true, u"O"},
        {"UTF-8 with its mark", QByteArray("\xEF\xBB\xBFTerms"), true, u""},
        {"UTF-16 without a mark", QByteArray("T\0e\0r\0m\0s\0", 10), true, u""},
        {"empty", QByteArray(), true, u""},
        {"missing", QByteArray(), false, u""},
    };
    // One page, made without the tab dialog around it, serves all the cases.
    CZEInfoPageLicenseDlg page(nullptr);
    ASSERT_TRUE(page.Create(ZE_INFO_LICENSE_TEMPLATE, &m_spy));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied first, so that an empty result belongs to this file. The UTF-8 case follows one
        // that shows "O", and that text could otherwise remain.
        page.m_edit.SetWindowText(u"");
        const QString path = dir.filePath(QString::fromUtf8(c.what));
        if (c.file) {
            // The file object ends with this block, which closes it and puts its bytes on disk
            // before the page reads them.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.bytes);
        }
        page.LoadLicenseText(ZE_FromQString(path));
        EXPECT_EQ(page.m_edit.GetWindowText(), c.shown);
    }
    EXPECT_TRUE(page.m_edit.GetStyle() & ui::kit::ES_READONLY);
    // The slash makes the whole file name count and not just its ending. Language 0 falls back to
    // the English licence, as it does for the update notes.
    for (const auto& [language, name] : {std::pair{1, "/licenseKOR.txt"}, std::pair{3, "/licenseJPN.txt"},
                                         std::pair{2, "/licenseENU.txt"}, std::pair{0, "/licenseENU.txt"}})
        EXPECT_TRUE(ZE_ToUtf8(ZE_GetLicenseFilePath(language)).ends_with(name)) << language;
}

namespace {

// The licence texts the build writes beside the programs show on the page in
// every language: the notice in its language, each shipped library and font
// with its Debian copyright file, and the licences those refer to.
TEST_F(InfoDialogs, TheShippedLicenceTextsShowInEveryLanguage)
{
    CZEInfoPageLicenseDlg page(nullptr);
    ASSERT_TRUE(page.Create(ZE_INFO_LICENSE_TEMPLATE, &m_spy));
    const struct {
        int language;
        std::u16string notice;
    } languages[] = {{1, u"자유 소프트웨어"}, {3, u"フリーソフトウェア"}, {2, u"free software listed below"}};
    // Goes through the real path of each language, so the test needs the built licence files in
    // place, and with the UTF-16 mark the page insists on.
    for (const auto& l : languages) {
        SCOPED_TRACE(l.language);
        // Without this the text of the language before could stand in for a file that failed to
        // load.
        page.m_edit.SetWindowText(u"");
        page.LoadLicenseText(ZE_GetLicenseFilePath(l.language));
        const std::u16string text = page.m_edit.GetWindowText();
        // Stops here with the path in the message; with no text, each search below would fail and
        // hide the cause.
        ASSERT_FALSE(text.empty()) << ZE_ToUtf8(ZE_GetLicenseFilePath(l.language));
        EXPECT_TRUE(text.starts_with(u"Qor Vantel " + std::u16string(ZE_PROGRAM_VERSION)));
        EXPECT_NE(text.find(l.notice), std::u16string::npos);
        // These names are looked for unchanged in all three languages; only the notice is
        // translated. Some entries leave the bracket open, such as "FFmpeg (libavcodec", so they
        // match whatever follows in the package name.
        for (const char16_t* part :
             {u"Qt 6 (libqt6core6)", u"MLT 7 (libmlt7)", u"FFmpeg (libavcodec", u"x264 (libx264", u"SQLCipher (libsqlcipher",
              u"TinyXML-2 (libtinyxml2", u"JsonCpp (libjsoncpp", u"LZ4 (liblz4", u"libpng (libpng16", u"zlib (zlib1g)",
              u"curl (libcurl4)", u"DejaVu fonts (fonts-dejavu-core)", u"Nanum fonts (fonts-nanum)",
              u"IPA fonts (fonts-ipafont-gothic)", u"GNU LESSER GENERAL PUBLIC LICENSE", u"GNU GENERAL PUBLIC LICENSE",
              u"SIL OPEN FONT LICENSE"})
            EXPECT_NE(text.find(part), std::u16string::npos) << ZE_ToUtf8(CVXWString(part));
    }
}

} // namespace
