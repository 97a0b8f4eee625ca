// The home screen in the main frame (no engine): a project started from the
// tile is saved at once and heads the recent list; the caption's home
// command shows the home over it (mode 0) listing it; a click on the row
// opens it again with its file unchanged; the back button returns to the
// editor; the Help menu's web pages by language.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "FrameScreen.h"
#include "MainFrm.h"
#include "PrivateHome.h"
#include "ZEAppEnv.h"
#include "ZEConnection.h"
#include "ZEDocumentServices.h"
#include "ZEEngineHost.h"
#include "ZEHomeFrm.h"
#include "ZEHomeMainDlg.h"
#include "ZENewProjectDlg.h"
#include "ZEQtText.h"
#include "ZEScale.h"
#include "ZEVisualManager.h"
#include "ui/Input.h"
#include "ui/Screen.h"
#include "ui/Window.h"
#include "ui/testkit/TestKit.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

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
    void NewProjectCommand(EZE_FRAME_COMMAND code, ui::LPARAM argument, const char16_t* name = nullptr,
                           bool ok = true)
    {
        bool shown = false;
        ui::testkit::OnNextModal([&](ui::HWND dialog) {
            shown = true;
            if (name)
                ui::SetWindowText(ui::GetDlgItem(dialog, CZENewProjectDlg::ID_NAME), name);
            ui::SendMessage(dialog, ui::WM_COMMAND, ok ? 1 : 2, 0);
        });
        Command(code, argument);
        EXPECT_TRUE(shown);
    }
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

    // Its OK: a new project saved at once, the editor shown.
    NewProjectCommand(ZE_FRAME_CMD_NEW_PROJECT, 1);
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
    const std::string second = ZE_ToUtf8(Documents().Projects().GetProjectPath());
    EXPECT_NE(second, first);
    EXPECT_EQ(fs::path(second).filename(), "Second.qvxp");
    EXPECT_TRUE(fs::exists(second));
    EXPECT_EQ(ReadAll(first), saved);
    ASSERT_GE(Recent().size(), 2u);
    EXPECT_EQ(Recent()[0], second);
    EXPECT_EQ(Recent()[1], first);
    EXPECT_FALSE(HomeShown());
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
}
