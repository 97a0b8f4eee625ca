// The home screen in the main frame (no engine): a project started from the
// tile is saved at once and heads the recent list; the caption's home
// command shows the home over it (mode 0) listing it; a click on the row
// opens it again with its file unchanged; the back button returns to the
// editor; the Help menu's web pages by language; the crash-recovery project
// opened as new, kept only when saved under a name, else a new project on
// the start view.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <QFileDialog>
#include <gtest/gtest.h>

#include "FileText.h"
#include "FrameScreen.h"
#include "MainFrm.h"
#include "ZEAIVoiceMainDlg.h"
#include "LauncherFolder.h"
#include "LocalHttpAnswer.h"
#include "PrivateHome.h"
#include "ZEAppEnv.h"
#include "ZEAppState.h"
#include "ZEBackupDlg.h"
#include "ZEConnection.h"
#include "ZEDocumentServices.h"
#include "ZEEngineHost.h"
#include "ZEHomeFrm.h"
#include "ZEHomeMainDlg.h"
#include "ZEInfoDlg.h"
#include "ZEInfoUpdateDlg.h"
#include "ZEMainContentsWnd.h"
#include "ZENewProjectDlg.h"
#include "ZENoticeDlg.h"
#include "ZETutorialDlg.h"
#include "ZEObjFrmHandler.h"
#include "ZEPaths.h"
#include "ZEPlayerWnd.h"
#include "ZEPreviewPanel.h"
#include "ZEQtText.h"
#include "ZESaveCollectDlg.h"
#include "ZEScale.h"
#include "ZETrackDockWnd.h"
#include "ZEUIResources.h"
#include "ZEUpdateLauncher.h"
#include "ZESettingStore.h"
#include "UsageCallLog.h"
#include "ZEVisualManager.h"
#include "ui/Input.h"
#include "ui/Screen.h"
#include "ui/Window.h"
#include "ui/kit/CommonDialogs.h"
#include "ui/kit/MessageBox.h"
#include "ui/testkit/MessageBoxAnswers.h"
#include "ui/testkit/TestKit.h"

namespace fs = std::filesystem;

namespace {

class FrameHome : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui::testkit::EnsureApp();
        frametest::UseFullHdScreen();
        ZE_InstallVisualManager();
        m_files = m_private.File("projects");
        fs::create_directories(m_files);
    }
    void TearDown() override
    {
        m_frame.reset();
        ui::testkit::DrainPosted();
        ZE_DestroyAppEnv();
        ui::Screen::ClearOverride();
        CZEScaleInfo().Init();
    }
    CMainFrame& MakeFrame(int homeScreen)
    {
        m_frame = std::make_unique<CMainFrame>(homeScreen);
        EXPECT_TRUE(m_frame->InitFrame([] { return CZEEngineHost::WithoutEngine(); }));
        ui::testkit::DrainPosted();
        return *m_frame;
    }
    void Command(EZE_FRAME_COMMAND code, ui::LPARAM argument)
    {
        m_frame->SendMessage(ui::ZE_FRAME_COMMAND, ui::WPARAM(code), argument);
        ui::testkit::DrainPosted();
    }
    // Runs a new-project command, answering the form with OK (after typing
    // name when given) or with Cancel.
    // A guided tour that follows is closed; m_bTourShown tells whether one did.
    void NewProjectCommand(EZE_FRAME_COMMAND code, ui::LPARAM argument, const char16_t* name = nullptr,
                           bool ok = true)
    {
        bool shown = false;
        m_bTourShown = false;
        ui::testkit::OnNextModal([&](ui::HWND dialog) {
            shown = true;
            if (name)
                ui::SetWindowText(ui::GetDlgItem(dialog, CZENewProjectDlg::ID_NAME), name);
            ui::SendMessage(dialog, ui::WM_COMMAND, ok ? 1 : 2, 0);
            ui::testkit::OnNextModal([this](ui::HWND tour) {
                m_bTourShown = dynamic_cast<CZETutorialDlg*>(ui::Wnd::FromHandle(tour)) != nullptr;
                ui::SendMessage(tour, ui::WM_CLOSE, 0, 0);
            });
        });
        Command(code, argument);
        ui::testkit::OnNextModal(nullptr);
        EXPECT_TRUE(shown);
    }
    bool m_bTourShown = false;
    static CZEDocumentServices& Documents() { return *ZE_GetDocumentServices(); }
    static std::vector<std::string> Recent()
    {
        std::vector<CVXWString> list;
        Documents().Settings().GetValue(5, 4, list);
        std::vector<std::string> paths;
        for (const CVXWString& path : list)
            paths.push_back(ZE_ToUtf8(path));
        return paths;
    }
    bool HomeShown() const { return m_frame->m_pHome && m_frame->m_pHome->IsWindowVisible(); }

    PrivateHome m_private;
    std::string m_files;
    std::unique_ptr<CMainFrame> m_frame;
};

} // namespace

TEST_F(FrameHome, ATileProjectIsSavedHeadsTheListAndReopensFromTheHomeUnchanged)
{
    MakeFrame(1);
    ASSERT_TRUE(HomeShown());
    EXPECT_EQ(g_pZEAppEnv->m_nHomeScreen, 1);
    CZEHomeHeader& header = *m_frame->m_pHome->GetHeader();
    CZEHomeMainDlg& panel = *m_frame->m_pHome->GetMainDlg();
    EXPECT_FALSE(panel.HasRecent());
    Documents().Settings().SetValue(4, 1, CVXWString(QString::fromStdString(m_files).toStdU16String().c_str()));

    // The tile's form cancelled: nothing made, the home stays.
    NewProjectCommand(ZE_FRAME_CMD_NEW_PROJECT, 1, nullptr, false);
    EXPECT_TRUE(HomeShown());
    EXPECT_TRUE(fs::is_empty(m_files));
    EXPECT_TRUE(Recent().empty());

    // Its OK: a new project saved at once, the editor shown, then the tour.
    NewProjectCommand(ZE_FRAME_CMD_NEW_PROJECT, 1);
    EXPECT_TRUE(m_bTourShown);
    EXPECT_FALSE(HomeShown());
    EXPECT_EQ(g_pZEAppEnv->m_nHomeScreen, 0);
    const std::string path = ZE_ToUtf8(Documents().Projects().GetProjectPath());
    EXPECT_EQ(fs::path(path).parent_path(), fs::path(m_files));
    ASSERT_TRUE(fs::exists(path));
    const std::string saved = ReadAll(path);
    EXPECT_NE(saved.find("<CBRANWEKP"), std::string::npos);
    ASSERT_FALSE(Recent().empty());
    EXPECT_EQ(Recent().front(), path);

    // The caption's home button: the home over the project, listing it.
    Command(ZE_FRAME_CMD_SHOW_HOME, 1);
    ASSERT_TRUE(HomeShown());
    EXPECT_EQ(m_frame->m_pHome->GetMode(), 0);
    EXPECT_TRUE(ui::IsWindowVisible(ui::GetDlgItem(header.GetSafeHwnd(), CZEHomeHeader::ID_BACK)));
    EXPECT_FALSE(ui::IsWindowVisible(ui::GetDlgItem(header.GetSafeHwnd(), CZEHomeHeader::ID_LOGO)));
    ASSERT_TRUE(panel.HasRecent());
    CZEHomeProjectListCtrl& list = panel.GetList();
    ASSERT_EQ(list.GetItemCount(), int(Recent().size()));

    // The back button returns to the editor; home again, a click on the row
    // opens the project, its file as saved.
    header.SendMessage(ui::WM_COMMAND, CZEHomeHeader::ID_BACK, 0);
    ui::testkit::DrainPosted();
    EXPECT_FALSE(HomeShown());
    Command(ZE_FRAME_CMD_SHOW_HOME, 1);
    ASSERT_TRUE(HomeShown());
    const ui::LPARAM row = ui::MAKELPARAM(ZE_ScaleInt(100), ZE_ScaleInt(34));
    list.SendMessage(ui::WM_MOUSEMOVE, 0, row);
    list.SendMessage(ui::WM_LBUTTONDOWN, ui::MK_LBUTTON, row);
    list.SendMessage(ui::WM_LBUTTONUP, 0, row);
    ui::testkit::DrainPosted();
    EXPECT_FALSE(HomeShown());
    EXPECT_EQ(ZE_ToUtf8(Documents().Projects().GetProjectPath()), path);
    EXPECT_EQ(ReadAll(path), saved);
    EXPECT_EQ(Recent().front(), path);
}

TEST_F(FrameHome, TheMenusNewStartsTheSameFlowUnderTheChosenName)
{
    MakeFrame(1);
    Documents().Settings().SetValue(4, 1, CVXWString(QString::fromStdString(m_files).toStdU16String().c_str()));
    NewProjectCommand(ZE_FRAME_CMD_NEW_PROJECT, 1);
    const std::string first = ZE_ToUtf8(Documents().Projects().GetProjectPath());
    // Ctrl+N and File > New post the menu's New: a second project beside
    // the first, which stays as it was.
    const std::string saved = ReadAll(first);
    NewProjectCommand(ZE_FRAME_CMD_MENU, ZE_MENU_CMD_NEW_PROJECT, u"Second");
    EXPECT_FALSE(m_bTourShown); // only the home tile shows the tour
    const std::string second = ZE_ToUtf8(Documents().Projects().GetProjectPath());
    EXPECT_NE(second, first);
    EXPECT_EQ(fs::path(second).filename(), "Second.qvxp");
    EXPECT_TRUE(fs::exists(second));
    EXPECT_EQ(ReadAll(first), saved);
    ASSERT_GE(Recent().size(), 2u);
    EXPECT_EQ(Recent()[0], second);
    EXPECT_EQ(Recent()[1], first);
    EXPECT_FALSE(HomeShown());
    // The tour after the tile's project comes once per run.
    NewProjectCommand(ZE_FRAME_CMD_NEW_PROJECT, 1, u"Third");
    EXPECT_FALSE(m_bTourShown);
    EXPECT_EQ(fs::path(ZE_ToUtf8(Documents().Projects().GetProjectPath())).filename(), "Third.qvxp");
}

TEST_F(FrameHome, TheHelpMenuOpensTheMakersPagesOnline)
{
    MakeFrame(0);
    std::vector<std::string> opened;
    ZE_SetUrlOpener([&](const VXWChar* url) {
        opened.push_back(ZE_ToUtf8(url));
        return true;
    });
    ZE_SetConnectionCheck([] { return true; });
    struct Case {
        int sub;
        const char* ending;
    } const cases[] = {
        {ZE_MENU_CMD_HELP_CENTRE, "/center/?product=QORVAN&language=eng"},
        {ZE_MENU_CMD_SUPPORT_PAGE, "/support/?product=QORVAN&language=eng"},
        {ZE_MENU_CMD_GUIDE_PAGE, "/guide/"},
        {ZE_MENU_CMD_TUTORIAL_VIDEO, "language=eng"},
    };
    for (const Case& c : cases) {
        opened.clear();
        Command(ZE_FRAME_CMD_MENU, c.sub);
        ASSERT_EQ(opened.size(), 1u) << c.sub;
        EXPECT_TRUE(opened[0].ends_with(c.ending)) << opened[0];
    }
    ZE_SetConnectionCheck(nullptr);
    ZE_SetUrlOpener(nullptr);
    // Help → Tutorial: the guided tour over the window, every time, with the
    // close text of a tour asked for.
    for (int round = 0; round < 2; ++round) {
        int firstRun = -1;
        ui::testkit::OnNextModal([&](ui::HWND dialog) {
            if (auto* tour = dynamic_cast<CZETutorialDlg*>(ui::Wnd::FromHandle(dialog)))
                firstRun = tour->m_nFirstRun;
            ui::SendMessage(dialog, ui::WM_CLOSE, 0, 0);
        });
        Command(ZE_FRAME_CMD_MENU, ZE_MENU_CMD_TUTORIAL);
        EXPECT_EQ(firstRun, 0) << round;
    }
}

TEST_F(FrameHome, TheNoticeCommandRunsTheNoticeWindow)
{
    MakeFrame(1);
    bool shown = false;
    ui::testkit::OnNextModal([&](ui::HWND dialog) {
        ui::testkit::DrainPosted();
        auto* notice = dynamic_cast<CZENoticeDlg*>(ui::Wnd::FromHandle(dialog));
        ASSERT_NE(notice, nullptr);
        shown = notice->m_main.IsComplete();
        EXPECT_EQ(notice->m_main.m_category.GetCurrent(), 0);
        // Its own close button ends it.
        CZENoticeStepDlg& step = notice->m_main.m_step;
        step.SendMessage(ui::WM_COMMAND, CZENoticeStepDlg::ID_CLOSE,
                         ui::LPARAM(ui::GetDlgItem(step.GetSafeHwnd(), CZENoticeStepDlg::ID_CLOSE)));
    });
    Command(ZE_FRAME_CMD_MENU, ZE_MENU_CMD_NOTICE);
    ui::testkit::DrainPosted();
    EXPECT_TRUE(shown);
}

namespace {

using ui::testkit::MessageBoxAnswers;

// Command 39 runs the update dialog: its close button ends there; its
// update button, without a signed launcher, says the update did not start.
TEST_F(FrameHome, TheUpdateCommandRunsTheUpdateDialogAndWithoutASignedLauncherSaysItDidNotStart)
{
    MakeFrame(1);
    const struct {
        int button;
        size_t boxes;
    } cases[] = {{CZEInfoUpdateDlg::ID_CLOSE, 0}, {CZEInfoUpdateDlg::ID_UPDATE, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        MessageBoxAnswers answers({ui::kit::IDOK});
        bool shown = false;
        ui::testkit::OnNextModal([&](ui::HWND window) {
            ui::testkit::DrainPosted();
            auto* dialog = dynamic_cast<CZEInfoUpdateDlg*>(ui::Wnd::FromHandle(window));
            ASSERT_NE(dialog, nullptr);
            shown = true;
            dialog->SendMessage(ui::WM_COMMAND, ui::WPARAM(c.button), ui::LPARAM(ui::GetDlgItem(window, c.button)));
        });
        Command(ZE_FRAME_CMD_UPDATE_INFO, 41);
        ui::testkit::DrainPosted();
        EXPECT_TRUE(shown);
        ASSERT_EQ(answers.Shown().size(), c.boxes);
        if (c.boxes)
            EXPECT_EQ(ZE_ToUtf8(answers.Shown()[0].text.c_str()).rfind(ZE_ToUtf8(ZE_GetResText(6915)), 0), 0u);
    }
    EXPECT_TRUE(m_frame->GetSafeHwnd()) << "no update started: the program stays";
}

// Command 16 with 400 runs the information dialog online; offline it says
// the information needs a connection and opens nothing.
TEST_F(FrameHome, TheInformationCommandRunsTheInformationDialogOnlyOnline)
{
    MakeFrame(1);
    for (bool online : {true, false}) {
        SCOPED_TRACE(online);
        ZE_SetConnectionCheck([online] { return online; });
        MessageBoxAnswers answers({ui::kit::IDOK});
        bool shown = false;
        ui::testkit::OnNextModal([&](ui::HWND window) {
            ui::testkit::DrainPosted();
            shown = dynamic_cast<CZEInfoDlg*>(ui::Wnd::FromHandle(window)) != nullptr;
            ui::SendMessage(window, ui::WM_COMMAND, CZEInfoDlg::ID_CLOSE, 0);
        });
        Command(ZE_FRAME_CMD_DIALOG, ZE_FRAME_DIALOG_INFORMATION);
        ui::testkit::DrainPosted();
        ui::testkit::OnNextModal(nullptr);
        EXPECT_EQ(shown, online);
        ASSERT_EQ(answers.Shown().size(), online ? 0u : 1u);
        if (!online)
            EXPECT_EQ(ZE_ToUtf8(answers.Shown()[0].text.c_str()), ZE_ToUtf8(ZE_GetResText(7863)));
    }
    ZE_SetConnectionCheck(nullptr);
}

// Command 48 (the media category's AI voice button) opens the modal AI voice
// window on the voice list; closing it makes no voice and counts none.
TEST_F(FrameHome, TheAIVoiceCommandOpensTheVoiceWindowAndCountsNoVoice)
{
    MakeFrame(1);
    UsageCallLog usage;
    bool shown = false;
    ui::testkit::OnNextModal([&](ui::HWND window) {
        ui::testkit::DrainPosted();
        auto* dialog = dynamic_cast<CZEAIVoiceMainDlg*>(ui::Wnd::FromHandle(window));
        ASSERT_NE(dialog, nullptr);
        shown = dialog->GetContents() && dialog->GetContents()->IsWindowVisible();
        EXPECT_EQ(ui::GetWindowText(window), ZE_GetResText(10000).GetString());
        dialog->EndDialog(2);
    });
    Command(ZE_FRAME_CMD_AI_VOICE, 0);
    ui::testkit::DrainPosted();
    ui::testkit::OnNextModal(nullptr);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(usage.log.empty());
}

// The auto-backup's crash-recovery project (command 27, from the backup
// dialog) by what it holds and how the person answers: kept only when saved
// under a chosen name; otherwise 7734 and a new project on the start view
// (mode 1), the backup never passing for a saved project.
TEST_F(FrameHome, TheRecoveredProjectIsKeptOnlyWhenSavedUnderANameElseTheHomeStartsANewOne)
{
    constexpr const char* kProject = "<?xml version=\"1.0\"?><CBRANWEKP Version=\"1, 0, 0, 4\"/>";
    constexpr const char* kDamaged = "<?xml version=\"1.0\"?><CBRANWEKP Version=\"1, 0, 0, 4\"><Junk/></CBRANWEKP>";
    enum class Chooser { kNone, kName, kCancel };
    const struct Case {
        const char* what;
        const char* backup; // null: no backup file
        std::vector<int> answers;
        Chooser chooser;
        std::vector<int> texts; // the message boxes' texts in order
        bool kept;              // the recovered project saved under "kept.qvxp"
        bool home;              // a new project on the start view
    } cases[] = {
        {"saved", kProject, {ui::kit::IDOK}, Chooser::kName, {7669}, true, false},
        {"refused", kProject, {ui::kit::IDCANCEL, MessageBoxAnswers::kClose}, Chooser::kNone, {7669, 7734}, false, true},
        {"no name", kProject, {ui::kit::IDOK, MessageBoxAnswers::kClose}, Chooser::kCancel, {7669, 7734}, false, true},
        {"damaged", kDamaged, {MessageBoxAnswers::kClose, MessageBoxAnswers::kClose}, Chooser::kNone, {6859, 7734},
         false, true},
        {"missing", nullptr, {MessageBoxAnswers::kClose}, Chooser::kNone, {6859}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeFrame(0);
        ASSERT_FALSE(HomeShown());
        const std::string backup = ZE_ToUtf8(Documents().Backup().GetBackupPath());
        fs::create_directories(fs::path(backup).parent_path());
        fs::remove(backup);
        if (c.backup)
            std::ofstream(backup) << c.backup;
        const std::string kept = (fs::path(m_files) / "kept.qvxp").string();
        fs::remove(kept);
        if (c.chooser == Chooser::kName)
            ui::testkit::AnswerNextFileDialog(QString::fromStdString(kept).toStdU16String());
        else if (c.chooser == Chooser::kCancel)
            ui::kit::SetNextFileDialogHook([](QFileDialog& dialog) { dialog.reject(); });
        const std::string before = ZE_ToUtf8(Documents().Projects().GetProjectPath());

        MessageBoxAnswers answers(c.answers);
        Command(ZE_FRAME_CMD_OPEN_RECOVERY, 0);
        ui::kit::SetNextFileDialogHook(nullptr);

        std::vector<std::string> shown, expected;
        for (const auto& box : answers.Shown())
            shown.push_back(QString::fromStdU16String(box.text).toStdString());
        for (int id : c.texts)
            expected.push_back(ZE_ToUtf8(ZE_GetResText(id)));
        if (!expected.empty() && expected[0] == ZE_ToUtf8(ZE_GetResText(7669)))
            expected[0] += ZE_ToUtf8(ZE_GetResText(7733));
        EXPECT_EQ(shown, expected);

        const std::string path = ZE_ToUtf8(Documents().Projects().GetProjectPath());
        const int32_t word = ZE_GetAppState()->GetDocumentWord();
        EXPECT_EQ(fs::exists(kept), c.kept);
        if (c.kept) {
            EXPECT_EQ(path, kept);
            EXPECT_FALSE(word & (ZE_DOC_UNTITLED | ZE_DOC_MODIFIED));
            ASSERT_FALSE(Recent().empty());
            EXPECT_EQ(Recent().front(), kept);
        } else if (c.home) {
            // A new, untitled project, not the backup.
            EXPECT_NE(path, backup);
            EXPECT_TRUE(word & ZE_DOC_UNTITLED);
            EXPECT_FALSE(word & ZE_DOC_MODIFIED);
            for (const std::string& recent : Recent())
                EXPECT_NE(recent, backup);
        } else {
            EXPECT_EQ(path, before) << "nothing to recover leaves the open project";
        }
        EXPECT_EQ(HomeShown(), c.home);
        if (c.home) {
            EXPECT_EQ(m_frame->m_pHome->GetMode(), 1);
            EXPECT_EQ(g_pZEAppEnv->m_nHomeScreen, 1);
        }
        m_frame.reset();
        ui::testkit::DrainPosted();
        ZE_DestroyAppEnv();
        fs::remove(backup);
    }
}

} // namespace

// The home header's backup button runs the backup list; a backup clicked
// there (not the crash backup) is the one the frame recovers.
TEST_F(FrameHome, ABackupChosenInTheBackupListIsTheOneRecovered)
{
    MakeFrame(1);
    fs::remove(ZE_ToUtf8(Documents().Backup().GetBackupPath())); // no crash backup
    CVXWString folder;
    ASSERT_TRUE(ZE_GetBackupFolder(folder));
    const std::string chosen = ZE_ToUtf8(folder) + "/Chosen.bqvxp";
    std::ofstream(chosen) << "<?xml version=\"1.0\"?><CBRANWEKP Version=\"1, 0, 0, 4\"/>";
    CZEHomeHeader& header = *m_frame->m_pHome->GetHeader();
    header.UpdateBackupButton();
    int rows = -1;
    ui::testkit::OnNextModal([&](ui::HWND dialog) {
        ui::testkit::DrainPosted();
        auto* list =
            dynamic_cast<CZEBackupListCtrl*>(ui::Wnd::FromHandle(ui::GetDlgItem(dialog, CZEBackupDlg::ID_LIST)));
        ASSERT_NE(list, nullptr);
        rows = list->GetItemCount();
        const ui::LPARAM at = ui::MAKELPARAM(ZE_ScaleInt(30), ZE_ScaleInt(19));
        list->SendMessage(ui::WM_LBUTTONDOWN, ui::MK_LBUTTON, at);
        list->SendMessage(ui::WM_LBUTTONUP, 0, at);
    });
    // Not kept under a name: the recovered project's question, then 7734.
    MessageBoxAnswers answers({ui::kit::IDCANCEL, MessageBoxAnswers::kClose});
    header.SendMessage(ui::WM_COMMAND, CZEHomeHeader::ID_BACKUPS,
                       ui::LPARAM(ui::GetDlgItem(header.GetSafeHwnd(), CZEHomeHeader::ID_BACKUPS)));
    ui::testkit::DrainPosted();
    EXPECT_EQ(rows, 1);
    ASSERT_EQ(answers.Shown().size(), 2u) << "the chosen backup was loaded (a missing one shows 6859 alone)";
    EXPECT_EQ(ZE_ToUtf8(answers.Shown()[0].text.c_str()),
              ZE_ToUtf8(ZE_GetResText(7669)) + ZE_ToUtf8(ZE_GetResText(7733)));
    EXPECT_TRUE(Documents().Backup().m_chosenBackupPath.IsEmpty()) << "the choice is used once";
}

// File > Save with media: the dialog's folder and name give the package
// folder/name/name.qvxp, saved and put first in the recent list.
TEST_F(FrameHome, SaveWithMediaWritesThePackageProject)
{
    MakeFrame(0);
    const std::string base = m_files + "/Packages";
    ui::testkit::OnNextModal([&](ui::HWND dialog) {
        ui::testkit::DrainPosted();
        auto* form = dynamic_cast<CZESaveCollectDlg*>(ui::Wnd::FromHandle(dialog));
        ASSERT_NE(form, nullptr);
        form->m_strFolder = CVXWString(QString::fromStdString(base).toStdU16String().c_str());
        form->m_strName = u"Trip";
        ui::SendMessage(dialog, ui::WM_COMMAND, ui::kit::IDOK, 0);
    });
    Command(ZE_FRAME_CMD_MENU, ZE_MENU_CMD_SAVE_WITH_MEDIA);
    const std::string project = base + "/Trip/Trip.qvxp";
    EXPECT_TRUE(fs::exists(project));
    EXPECT_EQ(ZE_ToUtf8(Documents().Projects().GetProjectPath()), project);
    ASSERT_FALSE(Recent().empty());
    EXPECT_EQ(Recent().front(), project);
}

namespace {

// The first showing asks the version service (online, unless the
// launcher's version file was written within six hours): a newer version
// puts the update mark and button in the home header in place of its title
// and runs the update window once the frame shows; its close goes on with
// the start (the start-up position freed), its update without a launcher
// says the update did not start and goes on too. No newer version, a failed
// check or no check: no window, the title.
// At the first showing the contents, player and timeline panes lie under the
// home screen: none is painted until the home screen goes, and then all are.
TEST_F(FrameHome, ThePanesUnderTheHomeScreenArePaintedOnlyWhenItGoes)
{
    std::vector<ui::HWND> painted;
    ui::SetPreTranslateHook([&painted](ui::MSG* msg) {
        if (msg->message == ui::WM_PAINT)
            painted.push_back(msg->hwnd);
        return ui::WalkPreTranslateTree(msg);
    });
    MakeFrame(1);
    ASSERT_TRUE(HomeShown());
    const ui::HWND panes[] = {m_frame->m_pContents->GetSafeHwnd(), m_frame->m_pPreview->GetSafeHwnd(),
                              m_frame->m_pDock->GetSafeHwnd()};
    auto underPane = [&panes](ui::HWND hwnd) {
        for (const ui::HWND pane : panes)
            if (hwnd == pane || ui::IsChild(pane, hwnd))
                return true;
        return false;
    };
    EXPECT_FALSE(painted.empty()); // the home screen's own windows were
    for (const ui::HWND hwnd : painted)
        EXPECT_FALSE(underPane(hwnd)) << "a pane's window was painted under the home screen";

    m_frame->ShowHome(0);
    ui::testkit::DrainPosted();
    ui::SetPreTranslateHook(nullptr);
    for (const ui::HWND pane : panes) {
        ui::RECT invalid{};
        EXPECT_FALSE(ui::GetUpdateRect(pane, &invalid, ui::FALSE));
        // Painted whole: painting every window of the pane again changes
        // nothing.
        const QImage shown = ui::testkit::Render(pane);
        ui::RedrawWindow(pane, nullptr, ui::RDW_INVALIDATE | ui::RDW_FRAME | ui::RDW_ALLCHILDREN | ui::RDW_UPDATENOW);
        EXPECT_TRUE(shown == ui::testkit::Render(pane));
    }
}

TEST_F(FrameHome, TheFirstShowingRunsTheUpdateWindowWhenAnUpdateIsOffered)
{
    enum Lately { kNoFile, kFresh, kStale };
    const struct {
        const char* name;
        bool online;
        const char* status;
        const char* body;
        Lately file;
        int requests;
        bool offered;
        int button; // the update window's answer
    } cases[] = {
        {"offered, closed", true, "200 OK", "42", kNoFile, 1, true, CZEInfoUpdateDlg::ID_CLOSE},
        {"offered, update", true, "200 OK", "41", kNoFile, 1, true, CZEInfoUpdateDlg::ID_UPDATE},
        {"offered, checked 7 h ago", true, "200 OK", "42", kStale, 1, true, CZEInfoUpdateDlg::ID_CLOSE},
        {"not offered", true, "200 OK", "0", kNoFile, 1, false, 0},
        {"check failed", true, "500 Internal Server Error", "42", kNoFile, 1, false, 0},
        {"checked lately", true, "200 OK", "42", kFresh, 0, false, 0},
        {"offline", false, "200 OK", "42", kNoFile, 0, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LocalHttpAnswer server(c.status, c.body);
        const std::string ini = m_private.File("machine.ini");
        std::ofstream(ini) << "[QORVANTEL]\nVersionCheck=" << server.Url() << "\n";
        setenv("QV_MACHINE_SETTINGS", ini.c_str(), 1);
        CVXWString folder;
        ASSERT_TRUE(ZE_GetProductAppDataFolder(folder));
        const fs::path versionFile = fs::path(ZE_ToUtf8(folder)) / "_QvVersion_temp_.ini";
        fs::remove(versionFile);
        if (c.file != kNoFile) {
            std::ofstream(versionFile) << "[Version]\n";
            if (c.file == kStale)
                fs::last_write_time(versionFile, fs::file_time_type::clock::now() - std::chrono::hours(7));
        }
        ZE_SetConnectionCheck([online = c.online] { return online; });
        // Offline: 6897; an update that did not start: its text.
        MessageBoxAnswers answers({MessageBoxAnswers::kClose});
        int windows = 0;
        bool headerMarked = false;
        ui::testkit::OnNextModal([&](ui::HWND window) {
            auto* dialog = dynamic_cast<CZEInfoUpdateDlg*>(ui::Wnd::FromHandle(window));
            if (!dialog)
                return;
            ++windows;
            // The frame shows, its header already marked, under the window.
            headerMarked = m_frame->IsWindowVisible() &&
                           ui::IsWindowVisible(ui::GetDlgItem(m_frame->m_pHome->GetHeader()->GetSafeHwnd(),
                                                              CZEHomeHeader::ID_UPDATE_MARK));
            dialog->SendMessage(ui::WM_COMMAND, ui::WPARAM(c.button), ui::LPARAM(ui::GetDlgItem(window, c.button)));
        });
        MakeFrame(1);
        ui::testkit::OnNextModal(nullptr);
        const ui::HWND header = m_frame->m_pHome->GetHeader()->GetSafeHwnd();
        EXPECT_EQ(server.Requests(), c.requests);
        EXPECT_EQ(windows, c.offered ? 1 : 0);
        EXPECT_EQ(headerMarked, c.offered);
        EXPECT_EQ(ui::IsWindowVisible(ui::GetDlgItem(header, CZEHomeHeader::ID_UPDATE_MARK)), c.offered);
        EXPECT_EQ(ui::IsWindowVisible(ui::GetDlgItem(header, CZEHomeHeader::ID_UPDATE)), c.offered);
        EXPECT_EQ(ui::IsWindowVisible(ui::GetDlgItem(header, CZEHomeHeader::ID_TITLE)), !c.offered);
        const size_t boxes = (c.online ? 0 : 1) + (c.button == CZEInfoUpdateDlg::ID_UPDATE ? 1 : 0);
        ASSERT_EQ(answers.Shown().size(), boxes);
        if (c.button == CZEInfoUpdateDlg::ID_UPDATE)
            EXPECT_EQ(ZE_ToUtf8(answers.Shown()[0].text.c_str()).rfind(ZE_ToUtf8(ZE_GetResText(6915)), 0), 0u);
        EXPECT_FALSE(m_frame->m_nFlags & ZE_FRM_START_POSITION) << "the start went on";
        EXPECT_TRUE(m_frame->GetSafeHwnd()) << "no update started: the program stays";
        m_frame.reset();
        ui::testkit::DrainPosted();
        ZE_DestroyAppEnv();
        ZE_SetConnectionCheck(nullptr);
        unsetenv("QV_MACHINE_SETTINGS");
    }
}

// An offered update that starts: the maker's launcher beside the program
// answers the check with kind 41, the update window's Update starts it with
// the update command and the program quits; the rest of the start (layout
// notice, command-line project, backups) does not run.
TEST_F(FrameHome, AnUpdateThatStartsEndsTheStartAndQuitsTheProgram)
{
    launchertest::Signer maker("Qor", "Qor");
    launchertest::LauncherFolder folder(maker);
    maker.Sign(folder.Launcher());
    ZE_SetLauncherFolder(folder.Folder());
    setenv("QV_LAUNCHER_PRINT", "41", 1);
    ZE_SetConnectionCheck([] { return true; });
    CVXWString appData;
    ASSERT_TRUE(ZE_GetProductAppDataFolder(appData));
    fs::remove(fs::path(ZE_ToUtf8(appData)) / "_QvVersion_temp_.ini");
    int windows = 0;
    ui::testkit::OnNextModal([&](ui::HWND window) {
        if (!dynamic_cast<CZEInfoUpdateDlg*>(ui::Wnd::FromHandle(window)))
            return;
        ++windows;
        ui::SendMessage(window, ui::WM_COMMAND, CZEInfoUpdateDlg::ID_UPDATE,
                        ui::LPARAM(ui::GetDlgItem(window, CZEInfoUpdateDlg::ID_UPDATE)));
    });
    MessageBoxAnswers answers({MessageBoxAnswers::kClose});
    MakeFrame(1);
    ui::testkit::OnNextModal(nullptr);
    EXPECT_EQ(windows, 1);
    EXPECT_TRUE(answers.Shown().empty()) << "no failure text";
    // The check's command first, then the update's (kind 41, language 0).
    const std::string update = ZE_LauncherUpdateCommand(41, ZE_GetLanguageSetting());
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (folder.Started() != update && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(folder.Started(), update);
    EXPECT_FALSE(ui::IsWindow(m_frame->GetSafeHwnd())) << "the program quit";
    EXPECT_TRUE(m_frame->m_nFlags & ZE_FRM_START_POSITION) << "the start ended at the update";
    ZE_SetLauncherFolder({});
    ZE_SetConnectionCheck(nullptr);
}

} // namespace

namespace {

using FramePlayer = FrameHome;

// A preset edit's object frame over the editor's preview: when the window
// moves, the handles (a pop-up of their own) move with the picture.
TEST_F(FramePlayer, TheEditedObjectsHandlesFollowTheMovedWindow)
{
    class Anchor : public CZEPreSetAnchor {
    public:
        Anchor() : CZEPreSetAnchor(nullptr) {}
        void SetRect()
        {
            auto* info = new CZERectFrameInfo;
            info->m_nStyle = ZE_FRAME_RESIZE | ZE_FRAME_MOVE;
            info->m_size[0] = info->m_size[1] = 0.5f;
            m_pFrameData = new CZERectFrameData(info, nullptr, ui::SIZE{-1, -1});
        }
    } anchor;
    CMainFrame& frame = MakeFrame(0);
    CZEPlayerWnd& player = *frame.m_pPreview;
    anchor.BeginPreset(nullptr, 2);
    player.JoinPreset(&anchor, 2);
    anchor.SetRect();
    anchor.NotifyPartersChanged(nullptr, 1);
    anchor.NotifyPartersChanged(nullptr, 3);
    CZEObjFrmHandler* handler = player.GetPreviewPanel()->GetFrameHandler();
    ASSERT_TRUE(handler && handler->GetFrame());
    const auto placed = [&] {
        ui::RECT panel, handles;
        player.GetPreviewPanel()->GetWindowRect(&panel);
        handler->GetFrame()->GetWindowRect(&handles);
        return panel.left == handles.left && panel.top == handles.top;
    };
    EXPECT_TRUE(placed());
    ui::RECT before;
    frame.GetWindowRect(&before);
    frame.SetWindowPos(nullptr, before.left + 37, before.top + 23, 0, 0,
                       ui::SWP_NOSIZE | ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
    ui::testkit::DrainPosted();
    EXPECT_TRUE(placed()) << "the handles followed the window";
    anchor.EndEdit(nullptr, 1);
    EXPECT_EQ(player.GetPreviewPanel()->GetFrameHandler(), nullptr);
}

} // namespace
