// The main frame's project flows driven by its messages, with real files in a
// private folder: save and open from the menu through the file choosers, the
// save question's Yes, older packages offered as "qvxp", the recent list,
// the command-line project, and the auto-backup timer on the frame with its
// first-showing start and checks; drops on the window; the caption bar's
// menus; web pages.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include <QAbstractItemView>
#include <QDateTime>
#include <QFileDialog>
#include <QMimeData>
#include <QUrl>
#include <gtest/gtest.h>

#include "FileText.h"
#include "FrameScreen.h"
#include "MainFrm.h"
#include "ZETrackDockWnd.h"
#include "../shell/ProjectContentStandIn.h"
#include "PrivateHome.h"
#include "Registry.h"
#include "ZEAppEnv.h"
#include "ZEAppState.h"
#include "ZEBackupDlg.h"
#include "ZEBadFileDlg.h"
#include "ZEBackupListCtrl.h"
#include "ZEDocumentServices.h"
#include "ZEEngineHost.h"
#include "ZEHomeFrm.h"
#include "ZEPlayerWnd.h"
#include "ZEAutoBackup.h"
#include "ZEMainContentsWnd.h"
#include "ZEMediaWnd.h"
#include "ZEMenuCommands.h"
#include "ZEMessagePump.h"
#include "ZEProjElement.h"
#include "ZEOptionDlg.h"
#include "ZEOptionPageGeneral.h"
#include "ZEOptionPageSave.h"
#include "ZEOptionTabs.h"
#include "ZEPanePlaceholder.h"
#include "ZEPaths.h"
#include "ZENoticeUnitModifyDlg.h"
#include "ZENoticeUrgencyDlg.h"
#include "ZEQtText.h"
#include "ZEScale.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ZEVisualManager.h"
#include "ui/Input.h"
#include "ui/MessageLoop.h"
#include "ui/Screen.h"
#include "ui/kit/Button.h"
#include "ui/kit/CommonDialogs.h"
#include "ui/kit/Dialog.h"
#include "ui/kit/DragDrop.h"
#include "ui/kit/PopupMenu.h"
#include "ui/Menu.h"
#include "AboutDlg.h"
#include "ZECaptionMenuTable.h"
#include "ZEConnection.h"
#include "ZENoticeService.h"
#include "ZEPower.h"
#include "ui/Window.h"
#include "ui/testkit/Clock.h"
#include "ui/testkit/MessageBoxAnswers.h"
#include "ui/testkit/TestKit.h"

namespace fs = std::filesystem;
using ui::testkit::MessageBoxAnswers;

namespace {

// Catches the web pages the program opens (in place of the browser).
class UrlCatcher {
public:
    // The opener keeps a reference to the caller's vector, so that vector has to outlive the
    // catcher; a test declares it first for this reason. Returning true plays a browser that took
    // the page.
    explicit UrlCatcher(std::vector<std::string>& opened)
    {
        ZE_SetUrlOpener([&opened](const VXWChar* url) {
            opened.push_back(ZE_ToUtf8(url));
            return true;
        });
    }
    // The opener is one setting for the whole process. Without this reset a later test that opens
    // a page would run a lambda whose vector is gone.
    ~UrlCatcher() { ZE_SetUrlOpener(nullptr); }
};

// Fixture shared by the tests here, also under the aliases FrameDrop, CaptionMenus and
// FirstShowing. Googletest makes a new object for each test, so a test starts with its own home
// folder, an empty projects folder and no frame until it calls MakeFrame.
class FrameProject : public ::testing::Test {
protected:
    // The application object comes first because the windows need it, and the screen override
    // comes before a frame can read the screen's size. The projects folder lies inside the private
    // home, so the tests' files stay out of the user's own folders.
    void SetUp() override
    {
        ui::testkit::EnsureApp();
        frametest::UseFullHdScreen();
        ZE_InstallVisualManager();
        m_files = m_home.File("projects");
        fs::create_directories(m_files);
    }
    // The order matters. The frame goes while the environment it works with still exists, and the
    // drain lets messages posted by its closing run before that environment is destroyed. The
    // scale is set up again after the screen override is lifted; the other way round it would be
    // worked out from the test's screen.
    void TearDown() override
    {
        // A hook left over from a test may refer to that test's local variables, which no longer
        // exist here, so it is dropped before the frame's closing could bring up a chooser.
        ui::kit::SetNextFileDialogHook(nullptr);
        m_frame.reset();
        ui::testkit::DrainPosted();
        ZE_DestroyAppEnv();
        ui::Screen::ClearOverride();
        CZEScaleInfo().Init();
    }

    // Builds the frame and runs its first showing to the end. The command line is stored between
    // construction and InitFrame, and the drain carries out what the start has posted, so a test
    // that expects a message box or dialog at the start must set up its answers before this call.
    // The reference holds until m_frame is reset. For a second frame in one test, reset the first
    // and destroy the environment beforehand.
    CMainFrame& MakeFrame(int homeScreen = 0, const char16_t* commandLine = u"")
    {
        m_frame = std::make_unique<CMainFrame>(homeScreen);
        m_frame->m_commandLine = commandLine;
        // EXPECT is used since ASSERT cannot stand in a function that returns a value. The factory
        // hands the frame a host without an engine, so no playback engine is needed.
        EXPECT_TRUE(m_frame->InitFrame([] { return CZEEngineHost::WithoutEngine(); }));
        ui::testkit::DrainPosted();
        return *m_frame;
    }
    // Runs one frame command to its end: SendMessage returns after the handler has run, and the
    // drain then delivers what the handler posted. Checks placed after this call therefore see the
    // settled state, not a half-finished flow.
    void Command(EZE_FRAME_COMMAND code, ui::LPARAM argument)
    {
        m_frame->SendMessage(ui::ZE_FRAME_COMMAND, ui::WPARAM(code), argument);
        ui::testkit::DrainPosted();
    }
    static CZEDocumentServices& Documents() { return *ZE_GetDocumentServices(); }
    static std::string ProjectPath() { return ZE_ToUtf8(Documents().Projects().GetProjectPath()); }
    // Reads the recent projects from setting (5, 4), the same place the caption menu tests fill by
    // hand with SetValue. The newest path comes first: after opening a and then b the list is {b,
    // a}.
    static std::vector<std::string> Recent()
    {
        std::vector<CVXWString> list;
        Documents().Settings().GetValue(5, 4, list);
        std::vector<std::string> paths;
        for (const CVXWString& path : list)
            paths.push_back(ZE_ToUtf8(path));
        return paths;
    }
    // The document word is a set of bits, so tests mask it with ZE_DOC_ flags such as
    // ZE_DOC_UNTITLED and do not compare the whole value.
    static int32_t DocumentWord() { return ZE_GetAppState()->GetDocumentWord(); }
    std::string File(const std::string& name) const { return (fs::path(m_files) / name).string(); }
    // A project file as the program writes them, with the root's pane ratios.
    std::string WriteProject(const std::string& name, const char* ratios = "RatioX=\"0.25\" RatioY=\"0.5\"")
    {
        const std::string path = File(name);
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // on disk before the path is returned. The ratios are pasted in as raw attribute text; the
        // defaults 0.25 and 0.5 have exact float values, which keeps comparing them after a load
        // simple.
        std::ofstream(path) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CBRANWEKP Version=\"1, 0, 0, 4\" "
                            << ratios << "/>\n";
        return path;
    }
    static std::u16string U16(const std::string& text) { return QString::fromStdString(text).toStdU16String(); }
    // An index past the last shown box gives an empty text, so a box that did not come makes the
    // comparison fail with a readable message and no read out of range.
    static std::string ShownText(const MessageBoxAnswers& answers, size_t i)
    {
        return i < answers.Shown().size() ? QString::fromStdU16String(answers.Shown()[i].text).toStdString() : "";
    }
    static std::string Text(int id) { return ZE_ToUtf8(ZE_GetResText(id)); }
    // The next chooser is recorded (its offered path) and cancelled.
    void RecordNextChooser()
    {
        // Three outcomes stay distinct in m_offered: empty when no chooser came, "(opened)" when
        // one came without a preselected file, and otherwise the offered path. The second save in
        // SaveAsksForANameOnceThenSavesInPlace relies on empty meaning that no chooser was shown.
        m_offered.clear();
        ui::kit::SetNextFileDialogHook([this](QFileDialog& dialog) {
            m_offered = dialog.selectedFiles().value(0).toStdString();
            if (m_offered.empty())
                m_offered = "(opened)";
            dialog.reject();
        });
    }

    // Declared first and so destroyed last: the private home still stands while the members after
    // it are destroyed.
    PrivateHome m_home;
    std::string m_files;
    std::string m_offered;
    std::unique_ptr<CMainFrame> m_frame;
};

} // namespace

TEST_F(FrameProject, SaveAsksForANameOnceThenSavesInPlace)
{
    MakeFrame();
    ZE_GetAppState()->SetModified();
    // The name is answered without an extension, yet the file looked for is first.qvxp, so this
    // also checks that saving adds the extension. The answer is given beforehand because the
    // chooser opens inside the command.
    ui::testkit::AnswerNextFileDialog(U16(File("first")));
    Command(ZE_FRAME_CMD_MENU, ZE_MENU_CMD_SAVE);

    const std::string saved = File("first.qvxp");
    ASSERT_TRUE(fs::exists(saved));
    EXPECT_NE(ReadAll(saved).find("<CBRANWEKP"), std::string::npos);
    EXPECT_EQ(ProjectPath(), saved);
    EXPECT_FALSE(DocumentWord() & (ZE_DOC_UNTITLED | ZE_DOC_MODIFIED));
    ASSERT_FALSE(Recent().empty());
    EXPECT_EQ(Recent().front(), saved);

    // Named now: the next save writes the same file without a chooser.
    std::ofstream(saved) << "stale";
    // The file now holds only "stale", so finding the root element afterwards proves that the
    // second save really wrote. That the file exists would prove nothing, as the first save made
    // it.
    ZE_GetAppState()->SetModified();
    RecordNextChooser();
    Command(ZE_FRAME_CMD_MENU, ZE_MENU_CMD_SAVE);
    EXPECT_EQ(m_offered, "");
    EXPECT_NE(ReadAll(saved).find("<CBRANWEKP"), std::string::npos);
    EXPECT_FALSE(DocumentWord() & ZE_DOC_MODIFIED);
}

namespace {

// The clip plant's side of a project read one clip at a time with the
// window's messages let through between clips, as the media bin and the
// timeline read theirs: what a person asks for meanwhile runs mid-load.
// Each write notes whether a load was running.
class PumpingContent final : public CZEProjectContent {
public:
    // Registers itself for the whole process, so one instance at a time can serve. As a local of
    // the test body it is destroyed before TearDown, which means the frame is taken down with no
    // content registered.
    PumpingContent() { ZE_SetProjectContent(this); }
    ~PumpingContent() override { ZE_SetProjectContent(nullptr); }
    void GetProfile(int& w, int& h, double& f) override { w = 1280, h = 720, f = 25; }
    void ChangeProfile(int, int, double) override {}
    void Clear(bool) override { media.clear(); }
    // Walks the clips of a CRClipArr section and reports any other section as read with 0.
    // NextSiblingElement moves the same element object on and tells whether there was a next one.
    // The clip is added before the pump, so a save let through in the first round would find one
    // clip of three: this is the broken file the test guards against.
    int ReadSection(CZEProjElement& section, const CVXWString&, bool) override
    {
        auto clip = section.IsNamed("CRClipArr") ? section.FirstChildElement() : nullptr;
        for (bool more = clip != nullptr; more; more = clip->NextSiblingElement()) {
            media.push_back(clip->GetWideTextAttribute("Path"));
            // A result other than 0 from the pump ends the read at once and goes up to the caller,
            // so the load can stop in the middle of a section.
            if (const int pump = ZE_PumpPendingMessages())
                return pump;
        }
        return 0;
    }
    bool WriteMediaBin(CZEProjElement& root, std::vector<CVXWString>*) override
    {
        // Once set, the flag stays set until the test clears it, so a single write during a load
        // is remembered even when later writes come at a proper time.
        writtenWhileLoading = writtenWhileLoading || (ZE_GetAppState()->GetProcessFlags() & ZE_PROCESS_LOADING);
        auto section = root.InsertNewChild("CRClipArr");
        section->SetIntAttribute("Count", int(media.size()));
        for (const CVXWString& path : media)
            section->InsertNewChild("CRClip")->SetWideTextAttribute("Path", path.GetString());
        return true;
    }
    bool WriteTracks(CZEProjElement& root) override { return root.InsertNewChild("CRTrackArr") != nullptr; }

    std::vector<CVXWString> media;
    bool writtenWhileLoading = false;
};

} // namespace

// Ctrl+S or Ctrl+Shift+S pressed while a project loads: the save waits for
// the end of the load and writes the whole project; the project being
// replaced keeps its file as it was.
TEST_F(FrameProject, ASaveAskedForWhileAProjectLoadsWaitsForTheWholeProject)
{
    // Stands before MakeFrame so that the frame finds the content registered from its start on.
    PumpingContent content;
    MakeFrame();
    std::vector<std::string> clips;
    for (const char* name : {"a.mp4", "b.mp4", "c.mp4"}) {
        // The clips are real files because a project with missing media is not opened but answered
        // with a list, as MissingMediaAreListedAndTheOpenProjectStays shows.
        clips.push_back(File(name));
        std::ofstream(clips.back()) << "media";
    }
    // Counts clip elements in the raw text. The space after "<CRClip" matters: without it the
    // enclosing "<CRClipArr" would be counted too, and a project with three clips would give 4.
    const auto clipCount = [](const std::string& path) {
        const std::string text = ReadAll(path);
        int n = 0;
        for (size_t at = text.find("<CRClip "); at != std::string::npos; at = text.find("<CRClip ", at + 1))
            ++n;
        return n;
    };
    const struct {
        const char* name;
        int command;
        const char* savedAs; // the name typed into the save dialog, if it comes
    } cases[] = {
        {"save", ZE_MENU_CMD_SAVE, nullptr},
        {"save as", ZE_MENU_CMD_SAVE_AS, "copy"},
        {"save with media", ZE_MENU_CMD_SAVE_WITH_MEDIA, nullptr}, // its dialog is cancelled
    };
    const auto loading = [] { return (ZE_GetAppState()->GetProcessFlags() & ZE_PROCESS_LOADING) != 0; };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The open project: one clip, saved.
        content.media = {ZE_FromQString(QString::fromStdString(clips[0]))};
        const std::string old = File(std::string("old ") + c.name + ".qvxp");
        ui::testkit::AnswerNextFileDialog(U16(old));
        Command(ZE_FRAME_CMD_MENU, ZE_MENU_CMD_SAVE_AS);
        ASSERT_EQ(clipCount(old), 1);
        // The bytes of the replaced project are kept for comparing after the load. A save that ran
        // mid-load would still go to this path but with the new project's clips, and the
        // comparison would show it.
        const std::string before = ReadAll(old);
        // The project to open: three clips.
        const std::string next = File(std::string("next ") + c.name + ".qvxp");
        {
            // The inner block closes the stream before the project is opened; otherwise part of
            // the text could still sit in the buffer and the load would read a cut-off file.
            std::ofstream file(next);
            file << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CBRANWEKP Version=\"1, 0, 0, 4\"><CRClipArr Count=\"3\">";
            for (const std::string& clip : clips)
                file << "<CRClip Path=\"" << clip << "\"/>";
            file << "</CRClipArr><CRTrackArr/></CBRANWEKP>\n";
        }
        // Its dialog notes whether the load still runs when it shows.
        int dialogs = 0;
        bool dialogWhileLoading = false;
        if (c.savedAs) {
            const QString name = QString::fromUtf8(c.savedAs);
            // The hook holds references to counters that live for one round of the loop, so it is
            // taken out again at the end of the round. The name is copied because it belongs to
            // this inner block, which ends before the chooser shows.
            ui::kit::SetNextFileDialogHook([&, name](QFileDialog& dialog) {
                ++dialogs;
                dialogWhileLoading = dialogWhileLoading || loading();
                // The folder is set before the name, so the bare name "copy" is looked up in the
                // projects folder and not in whatever folder the dialog started with.
                dialog.setDirectory(QString::fromStdString(m_files));
                dialog.selectFile(name);
                // QFileDialog makes accept protected while QDialog has it public. The call is
                // virtual, so the chooser's own accept still runs through the cast.
                static_cast<QDialog&>(dialog).accept();
            });
        }
        if (c.command == ZE_MENU_CMD_SAVE_WITH_MEDIA)
            ui::testkit::OnNextModal([&](ui::HWND dialog) {
                ++dialogs;
                dialogWhileLoading = dialogWhileLoading || loading();
                ui::SendMessage(dialog, ui::WM_COMMAND, ui::kit::IDCANCEL, 0);
            });
        // The save waits in the queue; the load lets it through after its first clip.
        content.writtenWhileLoading = false;
        // Post and send make the race here. The posted save only enters the queue, while Command
        // sends the open, which runs at once and overtakes it. The save is therefore met for the
        // first time by the pump inside ReadSection, when one of three clips has been read.
        // Sending both would run them one after the other and test nothing.
        ASSERT_TRUE(m_frame->PostMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_MENU, c.command));
        m_frame->m_wndCaptionBar.m_strPendingProject = ZE_FromQString(QString::fromStdString(next));
        Command(ZE_FRAME_CMD_MENU, ZE_MENU_CMD_OPEN_GIVEN_PROJECT);
        ui::testkit::DrainPosted();

        EXPECT_FALSE(content.writtenWhileLoading);
        EXPECT_FALSE(dialogWhileLoading);
        EXPECT_EQ(ReadAll(old), before) << "the project replaced by the load keeps its file";
        // Three clips show that the waiting save did not cut the load short. The file counts that
        // follow then tell a whole save, 3, from one made mid-load, 1.
        EXPECT_EQ(content.media.size(), 3u);
        if (c.command == ZE_MENU_CMD_SAVE)
            EXPECT_EQ(clipCount(next), 3) << "saved in place after the load";
        if (c.savedAs) {
            EXPECT_EQ(clipCount(File(std::string(c.savedAs) + ".qvxp")), 3) << "saved as after the load";
            EXPECT_EQ(ProjectPath(), File(std::string(c.savedAs) + ".qvxp"));
        }
        EXPECT_EQ(dialogs, c.command == ZE_MENU_CMD_SAVE ? 0 : 1) << "the dialog shows once, after the load";
        ui::kit::SetNextFileDialogHook(nullptr);
    }
}

// A project file that cannot be written (here a folder has taken its name,
// which even root cannot write over): Save tells so, the project stays
// modified, and Yes to the save question on closing keeps the window.
TEST_F(FrameProject, ASaveThatCannotBeWrittenIsToldAndLosesNothing)
{
    CMainFrame& frame = MakeFrame();
    ZE_GetAppState()->SetModified();
    ui::testkit::AnswerNextFileDialog(U16(File("kept")));
    Command(ZE_FRAME_CMD_MENU, ZE_MENU_CMD_SAVE);
    const std::string saved = File("kept.qvxp");
    ASSERT_EQ(ProjectPath(), saved);
    // The project's path stays known to the program while the file gives way to a folder of the
    // same name. The folder inside makes it non-empty, so neither writing to the path nor renaming
    // a finished file over it can succeed.
    fs::remove(saved);
    fs::create_directories(fs::path(saved) / "in the way");

    ZE_GetAppState()->SetModified();
    {
        // Each block has its own answers object, so Shown() counts from zero for the step being
        // checked. Exactly one box here means that the failure is told once and no chooser or
        // question comes before it.
        MessageBoxAnswers answers({MessageBoxAnswers::kClose});
        Command(ZE_FRAME_CMD_MENU, ZE_MENU_CMD_SAVE);
        ASSERT_EQ(answers.Shown().size(), 1u) << "a save that failed is told";
        EXPECT_EQ(ShownText(answers, 0), Text(7901));
        EXPECT_TRUE(DocumentWord() & ZE_DOC_MODIFIED);
    }
    {
        // The answers are used in the order of the boxes: the save question first, then the text
        // of the failed save, which is why index 1 is compared with 7901. A close that went on in
        // spite of the failure would lose the work and fail the IsWindow check.
        MessageBoxAnswers answers({6, MessageBoxAnswers::kClose}); // Yes, then the failure's OK
        frame.SendMessage(ui::WM_CLOSE, 0, 0);
        ui::testkit::DrainPosted();
        EXPECT_EQ(answers.Shown().size(), 2u);
        EXPECT_EQ(ShownText(answers, 1), Text(7901));
        ASSERT_TRUE(ui::IsWindow(frame.GetSafeHwnd())) << "the unsaved project stays open";
        EXPECT_TRUE(DocumentWord() & ZE_DOC_MODIFIED);
    }
    fs::remove_all(saved);
}

TEST_F(FrameProject, OpenLeavesTheHomeScreenTakesTheRatiosAndHeadsTheRecentList)
{
    // Starts on the home screen so that the 0 expected later can only come from the open. The
    // ratios 0.25 and 0.5 are the ones WriteProject puts in by default, and they must arrive in
    // the frame's members.
    CMainFrame& frame = MakeFrame(1);
    const std::string path = WriteProject("cut.qvxp");
    ui::testkit::AnswerNextFileDialog(U16(path));
    Command(ZE_FRAME_CMD_MENU, ZE_MENU_CMD_OPEN_PROJECT);

    EXPECT_EQ(ProjectPath(), path);
    EXPECT_EQ(g_pZEAppEnv->m_nHomeScreen, 0);
    EXPECT_FLOAT_EQ(frame.m_fWidthRatio, 0.25f);
    EXPECT_FLOAT_EQ(frame.m_fHeightRatio, 0.5f);
    ASSERT_EQ(Recent().size(), 1u);
    EXPECT_EQ(Recent().front(), path);
}

TEST_F(FrameProject, AFileThatIsNoProjectShowsItsTextAndKeepsTheOpenProject)
{
    // The cases fail at different depths. The third is well-formed XML with a version, so the
    // root's name, which differs from a project's only in its last letter, has to be what refuses
    // it.
    const struct {
        const char* name;
        const char* content;
    } cases[] = {
        {"notes.txt", "not a project"},       // refused by the chooser's rule
        {"broken.qvxp", "<CBRANWEKP Version="}, // damaged XML
        {"other.qvxp", "<?xml version=\"1.0\"?><CBRANWEKF Version=\"1, 0, 0, 5\"/>"}, // another document
    };
    // One frame serves the three cases, so each refusal has to leave the project path and the
    // recent list as they were for the next case to start from the same state.
    MakeFrame();
    const std::string before = ProjectPath();
    for (const auto& c : cases) {
        std::ofstream(File(c.name)) << c.content;
        MessageBoxAnswers answers({MessageBoxAnswers::kClose});
        ui::testkit::AnswerNextFileDialog(U16(File(c.name)));
        Command(ZE_FRAME_CMD_MENU, ZE_MENU_CMD_OPEN_PROJECT);
        ASSERT_EQ(answers.Shown().size(), 1u) << c.name;
        EXPECT_EQ(ShownText(answers, 0), Text(6859)) << c.name;
        EXPECT_EQ(ProjectPath(), before) << c.name;
        EXPECT_TRUE(Recent().empty()) << c.name;
    }
}

TEST_F(FrameProject, MissingMediaAreListedAndTheOpenProjectStays)
{
    MakeFrame();
    const std::string before = ProjectPath();
    const std::string gone = File("gone away.mp4");
    const std::string path = File("moved.qvxp");
    std::ofstream(path) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CBRANWEKP Version=\"1, 0, 0, 4\">"
                        << "<CRClipArr Count=\"1\"><CRClip Path=\"" << gone << "\"/></CRClipArr><CRTrackArr/></CBRANWEKP>\n";
    // -1 stays if the list dialog does not come, which keeps that apart from the expected mode 0.
    int mode = -1;
    std::vector<std::string> listed;
    ui::testkit::OnNextModal([&](ui::HWND dialog) {
        auto* box = dynamic_cast<CZEBadFileDlg*>(ui::Wnd::FromHandle(dialog));
        ASSERT_NE(box, nullptr);
        mode = box->GetMode();
        for (int i = 0; i < box->GetList().GetItemCount(); ++i)
            listed.push_back(ZE_ToUtf8(static_cast<CZEPathListItem*>(box->GetList().GetItem(i))->m_pData->GetName()));
        box->SendMessage(ui::WM_COMMAND, ZE_BADFILE_OK_ID, 0);
    });
    // No message box is expected. The answers are there so that an unexpected one would be
    // recorded and closed, making the check below fail while the test still runs on.
    MessageBoxAnswers answers({MessageBoxAnswers::kClose});
    ui::testkit::AnswerNextFileDialog(U16(path));
    Command(ZE_FRAME_CMD_MENU, ZE_MENU_CMD_OPEN_PROJECT);

    EXPECT_EQ(mode, 0);
    EXPECT_EQ(listed, std::vector<std::string>{gone});
    EXPECT_TRUE(answers.Shown().empty()) << "the list is the whole answer";
    EXPECT_EQ(ProjectPath(), before);
    EXPECT_TRUE(Recent().empty());
}

TEST_F(FrameProject, YesToTheSaveQuestionSavesBeforeTheWindowCloses)
{
    CMainFrame& frame = MakeFrame();
    // Taken before the close because the question is asked about the window after it has gone,
    // when the frame object can no longer be relied on for its handle.
    const ui::HWND hwnd = frame.GetSafeHwnd();
    ZE_GetAppState()->SetModified();
    MessageBoxAnswers answers({6}); // Yes
    // Both answers are laid out beforehand, since the question, the chooser and the write run
    // inside the WM_CLOSE that follows. Yes leads to the chooser because the project is still
    // untitled, and the window goes only after the file is written.
    ui::testkit::AnswerNextFileDialog(U16(File("kept")));
    frame.SendMessage(ui::WM_CLOSE, 0, 0);
    ui::testkit::DrainPosted();

    ASSERT_EQ(answers.Shown().size(), 1u);
    // The question names the project's file.
    EXPECT_NE(ShownText(answers, 0).find(Text(6808) + ".qvxp"), std::string::npos) << ShownText(answers, 0);
    EXPECT_TRUE(fs::exists(File("kept.qvxp")));
    EXPECT_FALSE(ui::IsWindow(hwnd));
}

TEST_F(FrameProject, AnOlderPackageIsOfferedAsQvxpAndATypedNameGetsTheExtension)
{
    MakeFrame();
    const std::string old = WriteProject("old.qvdp");
    // The path waits in the frame's own member for ZE_FRAME_CMD_OPEN_PENDING. The menu's
    // ZE_MENU_CMD_OPEN_GIVEN_PROJECT takes it from the caption bar's member of the same name, so
    // the two must not be mixed up.
    m_frame->m_strPendingProject = ZE_FromQString(QString::fromStdString(old));
    Command(ZE_FRAME_CMD_OPEN_PENDING, 0);
    ASSERT_EQ(ProjectPath(), old);

    // Cancelling leaves the project under its old path, so the Save As that follows starts from
    // old.qvdp still.
    RecordNextChooser();
    Command(ZE_FRAME_CMD_MENU, ZE_MENU_CMD_SAVE);
    EXPECT_EQ(m_offered, File("old.qvxp"));

    // Two different rules meet here. An older package's extension is replaced in the offer,
    // old.qvdp to old.qvxp, whereas a foreign extension that was typed is kept and added to,
    // typed.mp4 to typed.mp4.qvxp.
    ui::testkit::AnswerNextFileDialog(U16(File("typed.mp4")));
    Command(ZE_FRAME_CMD_MENU, ZE_MENU_CMD_SAVE_AS);
    EXPECT_TRUE(fs::exists(File("typed.mp4.qvxp")));
    EXPECT_EQ(ProjectPath(), File("typed.mp4.qvxp"));
}

TEST_F(FrameProject, TheChosenRecentProjectOpensAndTheListCanBeCleared)
{
    MakeFrame();
    const std::string first = WriteProject("a.qvxp"), second = WriteProject("b.qvxp");
    for (const std::string& path : {first, second}) {
        m_frame->m_wndCaptionBar.m_strPendingProject = ZE_FromQString(QString::fromStdString(path));
        Command(ZE_FRAME_CMD_MENU, ZE_MENU_CMD_OPEN_GIVEN_PROJECT);
        EXPECT_EQ(ProjectPath(), path);
    }
    // Opened in the order a, b, the list reads b, a: a newly opened project goes to the front and
    // pushes the earlier one down.
    EXPECT_EQ(Recent(), (std::vector<std::string>{second, first}));
    Command(ZE_FRAME_CMD_MENU, ZE_MENU_CMD_CLEAR_RECENT);
    EXPECT_TRUE(Recent().empty());
}

TEST_F(FrameProject, TheCommandLineProjectOpensAtTheFirstShowing)
{
    const std::string path = WriteProject("start up.qvxp");
    // The name contains a space, so the path is put in quotes as a shell or desktop entry would
    // hand it over; unquoted it could be split at the space.
    const std::u16string quoted = u"\"" + U16(path) + u"\"";
    MakeFrame(0, quoted.c_str());
    EXPECT_EQ(ProjectPath(), path);
    EXPECT_EQ(Recent().front(), path);
}

TEST_F(FrameProject, ACommandLineFolderShowsItsTextAndLeavesANewProject)
{
    MessageBoxAnswers answers({MessageBoxAnswers::kClose});
    // The folder exists but is no project, which sets this apart from a path that does not exist:
    // that one starts a new project without a box. The temporary string lives until MakeFrame
    // returns, and by then the first showing is over.
    MakeFrame(0, U16(m_files).c_str());
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(ShownText(answers, 0), Text(6859));
    EXPECT_TRUE(DocumentWord() & ZE_DOC_UNTITLED);
    EXPECT_NE(ProjectPath(), m_files);
}

// A clip given where a project is expected is refused with the message a
// chooser gives such a file, before any question, and the start view stays.
TEST_F(FrameProject, ACommandLineClipShowsTheNonProjectTextAndKeepsTheStartView)
{
    const std::string clip = File("holiday clip.mp4");
    std::ofstream(clip) << "not a project";
    MessageBoxAnswers answers({MessageBoxAnswers::kClose});
    const std::u16string quoted = u"\"" + U16(clip) + u"\"";
    // The home screen value 1 must come through unchanged. An open that dropped the start view
    // before looking at the file would leave 0 here although the file was refused.
    MakeFrame(1, quoted.c_str());
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(ShownText(answers, 0), Text(6859));
    EXPECT_EQ(g_pZEAppEnv->m_nHomeScreen, 1);
    EXPECT_TRUE(DocumentWord() & ZE_DOC_UNTITLED);
    EXPECT_NE(ProjectPath(), clip);
    EXPECT_TRUE(Recent().empty());
}

// The options dialog (F5, or the caption menu's Options entry through
// sub-command 16) is a dialog of the skin; the auto-backup waits while it is
// open and takes the new interval after; Escape, the title bar and its Close
// button each end it with the settings saved.
TEST_F(FrameProject, TheOptionsDialogStopsTheBackupAndEveryCloseSavesIt)
{
    CMainFrame& frame = MakeFrame();
    CZEAutoBackup& backup = Documents().Backup();
    ASSERT_TRUE(backup.GetFlags() & CZEAutoBackup::TIMER_ARMED);
    enum class Way { Escape, TitleBar, Button };
    // Starts at 5 and grows by one each round, so no round can pass on what an earlier one saved.
    // The first gives 5 * 60000 = 300000 ms, which also differs from the 240000 ms the timer
    // starts with.
    int minutes = 5;
    for (const Way way : {Way::Escape, Way::TitleBar, Way::Button}) {
        SCOPED_TRACE(int(way));
        bool ran = false, skinned = false, backupStopped = false, ended = false;
        // The state is sampled while the dialog is open, because the backup's timer is armed again
        // once the command returns. If the dialog is of another type the handler leaves early, ran
        // stays false and the check below fails.
        ui::testkit::OnNextModal([&](ui::HWND hwnd) {
            ui::testkit::DrainPosted();
            auto* dialog = dynamic_cast<CZEOptionDlg*>(ui::Wnd::FromHandle(hwnd));
            if (!dialog)
                return;
            ran = true;
            skinned = dialog->IsVisualManagerNCArea() && dialog->m_bFramedCaption;
            backupStopped = !(backup.GetFlags() & CZEAutoBackup::TIMER_ARMED);
            CZEOptionPageSave& save = *dialog->m_pTabDlg->m_pSave;
            save.m_numInterval.SetValue(minutes, true);
            ui::testkit::DrainPosted();
            switch (way) {
            case Way::Escape: {
                // The key is built by hand and sent through PreTranslateAndDispatch, the way the
                // message loop treats a real key press; sending it straight to the dialog would
                // pass over the pre-translation. It goes to the focused control, as typing would,
                // or to the dialog when nothing has the focus.
                ui::MSG msg;
                msg.hwnd = ui::GetFocus() ? ui::GetFocus() : hwnd;
                msg.message = ui::WM_KEYDOWN;
                msg.wParam = ui::VK_ESCAPE;
                msg.lParam = 1;
                ui::PreTranslateAndDispatch(&msg);
                ui::testkit::DrainPosted();
                break;
            }
            case Way::TitleBar: dialog->SendMessage(ui::WM_CLOSE); break;
            case Way::Button:
                ui::SendMessage(ui::GetDlgItem(hwnd, CZEOptionDlg::ID_CLOSE), ui::kit::BM_CLICK, 0, 0);
                break;
            }
            // Read while the dialog object still exists. It tells that the way just tried has
            // itself ended the modal run, not something that happens after this handler.
            ended = !dialog->IsModalRunning();
        });
        if (way == Way::Button)
            Command(ZE_FRAME_CMD_MENU, ZE_MENU_CMD_OPTIONS);
        else
            Command(ZE_FRAME_CMD_DIALOG, 295);
        EXPECT_TRUE(ran);
        EXPECT_TRUE(skinned);
        EXPECT_TRUE(backupStopped);
        EXPECT_TRUE(ended);
        EXPECT_TRUE(backup.GetFlags() & CZEAutoBackup::TIMER_ARMED);
        EXPECT_EQ(backup.GetArmedElapse(), minutes * 60000);
        // The settings file is read from disk rather than asking the settings object, which would
        // give the new value even if nothing had been saved. For the first round the text sought
        // ends in Duration="5".
        std::ifstream file(ZE_ToUtf8(Documents().Settings().GetFilePath()));
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        EXPECT_NE(text.find("<CRSetAutoBackupArr Enable=\"1\" Duration=\"" + std::to_string(minutes) + "\""),
                  std::string::npos);
        ++minutes;
    }
    EXPECT_TRUE(ui::IsWindow(frame.GetSafeHwnd()));
}

// A language chosen in the options saves, ends the dialog and restarts the
// program (command 15).
TEST_F(FrameProject, ALanguageChangeInTheOptionsRestartsTheProgram)
{
    std::vector<QStringList> started;
    // The starter is replaced so that the restart is recorded and no second copy of the program is
    // launched. Returning true tells the caller that the new process has started.
    ZE_SetProgramStarter([&started](const QString&, const QStringList& arguments) {
        started.push_back(arguments);
        return true;
    });
    CMainFrame& frame = MakeFrame();
    MessageBoxAnswers answers({ui::kit::IDYES});
    ui::testkit::OnNextModal([&](ui::HWND hwnd) {
        ui::testkit::DrainPosted();
        auto* dialog = dynamic_cast<CZEOptionDlg*>(ui::Wnd::FromHandle(hwnd));
        if (!dialog)
            return;
        CZEOptionPageGeneral& general = *dialog->m_pTabDlg->m_pGeneral;
        general.m_cmbLanguage.SetCurSel(2); // Japanese
        // Setting a combo box's selection in code sends no CBN_SELCHANGE, so the notice is sent by
        // hand in the form the control uses: the notification in the high word, the control's id
        // in the low word.
        general.SendMessage(ui::WM_COMMAND,
                            ui::WPARAM((ui::kit::CBN_SELCHANGE << 16) | CZEOptionPageGeneral::ID_LANGUAGE), 0);
        ui::testkit::DrainPosted();
    });
    Command(ZE_FRAME_CMD_DIALOG, 295);
    EXPECT_EQ(answers.Shown().size(), 1u);
    EXPECT_FALSE(ui::IsWindow(frame.GetSafeHwnd()));
    EXPECT_EQ(started.size(), 1u);
    // Saved before the restart: the registry holds the new language.
    reg::HKEY key = nullptr;
    ASSERT_EQ(reg::RegOpenKeyExW(reg::HKEY_CURRENT_USER, u"SOFTWARE\\Qor\\QorVantel", 0, reg::KEY_READ, &key),
              reg::ERROR_SUCCESS);
    // A failed query leaves 0, which does not match. The list's entry 2 is expected in the
    // registry as 3, so the stored number is not the list index.
    uint32_t language = 0;
    reg::DWORD type = 0, size = 4;
    reg::RegQueryValueExW(key, u"LanguageType", nullptr, &type, reinterpret_cast<uint8_t*>(&language), &size);
    reg::RegCloseKey(key);
    EXPECT_EQ(language, 3u);
    ZE_SetProgramStarter(nullptr);
}

// The choosers wear the skin's dark colours and the UI face, down to their
// lists, instead of Qt's light default.
TEST_F(FrameProject, TheChoosersWearTheSkinsColoursAndTheUIFace)
{
    MakeFrame();
    for (const int sub : {2, 4}) { // open, save as
        // Colours and family are copied out inside the hook because the dialog is gone when the
        // command returns. A default QColor is invalid and equals none of the expected colours, so
        // a chooser that does not come, or has no list, fails the checks.
        QColor window, text, listBase;
        QString family;
        ui::kit::SetNextFileDialogHook([&](QFileDialog& dialog) {
            window = dialog.palette().color(QPalette::Window);
            text = dialog.palette().color(QPalette::WindowText);
            if (const auto* list = dialog.findChild<QAbstractItemView*>())
                listBase = list->palette().color(QPalette::Base);
            family = dialog.font().family();
            dialog.reject();
        });
        Command(ZE_FRAME_CMD_MENU, sub);
        EXPECT_EQ(window, QColor(0x22, 0x22, 0x22)) << sub;
        EXPECT_EQ(text, QColor(0xDD, 0xDD, 0xDD)) << sub;
        EXPECT_EQ(listBase, QColor(0x1C, 0x1C, 0x1C)) << sub;
        EXPECT_EQ(family, QString::fromStdU16String(ZE_GetDefaultFaceName())) << sub;
    }
}

TEST_F(FrameProject, AMissingCommandLinePathLeavesANewProjectQuietly)
{
    // An answer is ready although none should be needed: if a box did appear it would be recorded
    // and closed, and the emptiness check would report it.
    MessageBoxAnswers answers({MessageBoxAnswers::kClose});
    const std::string missing = File("gone away.qvxp");
    const std::u16string quoted = u"\"" + U16(missing) + u"\"";
    MakeFrame(0, quoted.c_str());
    EXPECT_TRUE(answers.Shown().empty());
    EXPECT_TRUE(DocumentWord() & ZE_DOC_UNTITLED);
    EXPECT_NE(ProjectPath(), missing);
    EXPECT_TRUE(Recent().empty());
}

TEST_F(FrameProject, TheFrameRunsTheAutoBackupAndACleanExitDeletesIt)
{
    // Made before the frame, so that the timer armed at the first showing runs on this clock and
    // can be fired by Advance without waiting four real minutes, 240000 ms.
    ui::testkit::Clock clock;
    ProjectContentStandIn content; // the clip plant's side of a project
    CMainFrame& frame = MakeFrame();
    CZEAutoBackup& backup = Documents().Backup();
    ASSERT_TRUE(backup.GetFlags() & CZEAutoBackup::TIMER_ARMED);
    EXPECT_EQ(backup.GetArmedElapse(), 240000);

    ZE_GetAppState()->SetModified();
    clock.Advance(240000);
    // The test clock fires the timer, but the saver then works in real time, so this waits with
    // real sleeps: at most 2000 rounds of 2 ms, about four seconds, ending early when the running
    // flag drops. The drain after it delivers what the saver has posted before the file is looked
    // for.
    for (int i = 0; i < 2000 && (backup.GetFlags() & CZEAutoBackup::SAVER_RUNNING); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ui::testkit::DrainPosted();
    const std::string file = ZE_ToUtf8(backup.GetBackupPath());
    ASSERT_TRUE(fs::exists(file)) << file;

    MessageBoxAnswers answers({7}); // No: leave without saving
    // Leaving with No is still an orderly end, so the backup, whose existence has just been
    // asserted, has to be gone afterwards.
    frame.SendMessage(ui::WM_CLOSE, 0, 0);
    ui::testkit::DrainPosted();
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(FrameProject, AnUncleanLastRunOffersItsBackupsOnlyWhenThereAreAny)
{
    for (const bool withBackup : {false, true}) {
        reg::HKEY key = nullptr;
        ASSERT_EQ(reg::RegCreateKeyExW(reg::HKEY_CURRENT_USER, ZE_APP_REGISTRY_KEY, 0, reg::KEY_ALL_ACCESS, &key,
                                       nullptr),
                  reg::ERROR_SUCCESS);
        // A 1 left under "Backup" is what a run that did not end in order leaves behind. It is
        // written in both rounds, so the backup file alone makes the difference between an offer
        // and none.
        const uint32_t running = 1;
        reg::RegSetValueExW(key, u"Backup", 0, reg::REG_DWORD, reinterpret_cast<const uint8_t*>(&running), 4);
        reg::RegCloseKey(key);
        if (withBackup) {
            CVXWString folder;
            ASSERT_TRUE(ZE_GetBackupFolder(folder));
            std::ofstream(fs::path(ZE_ToUtf8(folder)) / "Lost.bqvxp")
                << "<?xml version=\"1.0\"?><CBRANWEKP Version=\"1, 0, 0, 4\"/>";
        }
        // -1 rows means that no backup list was seen, which is different from a list with 0 rows.
        int dialogs = 0, rows = -1;
        bool buttonDuringOffer = false;
        // Set before MakeFrame because the offer comes during the first showing. The handler can
        // already use m_frame: MakeFrame stores the new frame there before it calls InitFrame.
        ui::testkit::OnNextModal([&](ui::HWND dialog) {
            ++dialogs;
            // The backup dialog lists the backup.
            const ui::HWND list = ui::GetDlgItem(dialog, CZEBackupDlg::ID_LIST);
            if (auto* backups = dynamic_cast<CZEBackupListCtrl*>(ui::Wnd::FromHandle(list)))
                rows = backups->GetItemCount();
            // The home's backup button shows the backup; the dialog then
            // takes it away (as opening or deleting it would).
            const ui::HWND button =
                ui::GetDlgItem(m_frame->m_pHome->GetHeader()->GetSafeHwnd(), CZEHomeHeader::ID_BACKUPS);
            buttonDuringOffer = (ui::GetWindowLong(button, ui::GWL_STYLE) & ui::WS_VISIBLE) != 0;
            CVXWString folder;
            ZE_GetBackupFolder(folder);
            fs::remove(fs::path(ZE_ToUtf8(folder)) / "Lost.bqvxp");
        });
        MakeFrame();
        EXPECT_EQ(dialogs, withBackup ? 1 : 0);
        EXPECT_EQ(rows, withBackup ? 1 : -1);
        EXPECT_EQ(buttonDuringOffer, withBackup);
        // After the offer the home's backup button follows the folder.
        // (The home itself is hidden: the button's own visibility counts.)
        const ui::HWND button =
            ui::GetDlgItem(m_frame->m_pHome->GetHeader()->GetSafeHwnd(), CZEHomeHeader::ID_BACKUPS);
        EXPECT_FALSE(ui::GetWindowLong(button, ui::GWL_STYLE) & ui::WS_VISIBLE);
        // The run marks itself as running until it ends in order.
        EXPECT_EQ(Documents().Settings().ReadDword(u"Backup", 0), 1u);
        // In the round without a backup the handler was not used up and still refers to this
        // round's variables, so it is removed before they go.
        ui::testkit::OnNextModal(nullptr);
        // Takes the run down in the same order as TearDown, so the next round starts the program
        // afresh within one test.
        m_frame.reset();
        ui::testkit::DrainPosted();
        ZE_DestroyAppEnv();
    }
}

namespace {

using FrameDrop = FrameProject;

std::unique_ptr<QMimeData> Urls(const std::vector<QUrl>& urls)
{
    auto mime = std::make_unique<QMimeData>();
    mime->setUrls(QList<QUrl>(urls.begin(), urls.end()));
    return mime;
}

// A client point of the frame inside the pane.
ui::POINT Inside(const CMainFrame& frame, const ui::Wnd& pane)
{
    // The rectangle is in screen coordinates; its centre is moved to the frame's client
    // coordinates because ScriptDrag is given points of the frame. A pane from (100, 50) to (300,
    // 150) has its centre at (200, 100) on the screen, and the frame's client origin is then taken
    // off.
    ui::RECT rect;
    pane.GetWindowRect(&rect);
    ui::POINT centre{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    ui::MapWindowPoints(nullptr, frame.GetSafeHwnd(), &centre, 1);
    return centre;
}

} // namespace

TEST_F(FrameDrop, AProjectFileDroppedAnywhereOpensEvenOnTheHomeScreen)
{
    CMainFrame& frame = MakeFrame(1);
    const std::string path = WriteProject("dropped.qvxp");
    const auto mime = Urls({QUrl::fromLocalFile(QString::fromStdString(path))});
    // The effect is the answer to the drag itself. Whether the project was really opened is
    // checked separately after the drain, when the posted work is done.
    EXPECT_EQ(ui::testkit::ScriptDrag(frame.GetSafeHwnd(), ui::POINT{40, 300}, *mime), ui::kit::DROPEFFECT_COPY);
    ui::testkit::DrainPosted();
    EXPECT_EQ(ProjectPath(), path);
    EXPECT_EQ(g_pZEAppEnv->m_nHomeScreen, 0);
}

// Media files land only in the media bin: on the start view, where a
// project is expected, the drop gets the message a chooser gives a file that
// is no project and the start view stays; in the editor the preview and the
// timeline refuse them while they are dragged, the contents pane takes them.
TEST_F(FrameDrop, MediaFilesAreRefusedVisiblyWhereNothingTakesThem)
{
    CMainFrame& frame = MakeFrame(1);
    const std::string clip = File("clip.mp4"), picture = File("still.png");
    std::ofstream(clip) << "x";
    std::ofstream(picture) << "x";
    const auto media = Urls({QUrl::fromLocalFile(QString::fromStdString(clip)),
                             QUrl::fromLocalFile(QString::fromStdString(picture))});
    {
        MessageBoxAnswers answers({MessageBoxAnswers::kClose});
        EXPECT_EQ(ui::testkit::ScriptDrag(frame.GetSafeHwnd(), ui::POINT{40, 300}, *media),
                  ui::kit::DROPEFFECT_COPY);
        ui::testkit::DrainPosted();
        ASSERT_EQ(answers.Shown().size(), 1u);
        EXPECT_EQ(ShownText(answers, 0), Text(6859));
        EXPECT_EQ(g_pZEAppEnv->m_nHomeScreen, 1);
        EXPECT_TRUE(DocumentWord() & ZE_DOC_UNTITLED);
        EXPECT_TRUE(Recent().empty());
    }

    Command(ZE_FRAME_CMD_SHOW_HOME, 0); // to the editor
    // The size message repeats the frame's own layout size, so nothing is resized but the editor's
    // panes are laid out again after the switch from the home screen. Inside needs their real
    // rectangles; an empty one would aim the drag at the wrong place.
    frame.SendMessage(ui::WM_SIZE, 0, ui::MAKELPARAM(frame.m_nLayoutCx, frame.m_nLayoutCy));
    ui::testkit::DrainPosted();
    ASSERT_TRUE(ui::IsWindowVisible(frame.m_pContents->GetSafeHwnd()));
    // The casts bring the two pane types to one, which a braced list in a range loop needs.
    for (const ui::Wnd* pane : {static_cast<const ui::Wnd*>(frame.m_pPreview),
                                static_cast<const ui::Wnd*>(frame.m_pDock)})
        EXPECT_EQ(ui::testkit::ScriptDrag(frame.GetSafeHwnd(), Inside(frame, *pane), *media),
                  ui::kit::DROPEFFECT_NONE);
    EXPECT_TRUE(frame.m_importFiles.empty());
    // The media bin in the contents pane takes them (dragged over, not dropped).
    EXPECT_EQ(ui::testkit::ScriptDrag(frame.GetSafeHwnd(), Inside(frame, *frame.m_pContents), *media, false),
              ui::kit::DROPEFFECT_COPY);

    // What is not a local media or project file is refused everywhere.
    const auto web = Urls({QUrl(QStringLiteral("https://example.com/clip.mp4"))});
    EXPECT_EQ(ui::testkit::ScriptDrag(frame.GetSafeHwnd(), Inside(frame, *frame.m_pContents), *web),
              ui::kit::DROPEFFECT_NONE);
    QMimeData forged;
    // Filler bytes under the name of a clip drag, aimed at the dock. The format's name alone must
    // not be enough for the drop to be taken, and m_importFiles must stay empty as well.
    forged.setData("application/x-qorvantel-drop-clip", QByteArray(16, '\x01'));
    EXPECT_EQ(ui::testkit::ScriptDrag(frame.GetSafeHwnd(), Inside(frame, *frame.m_pDock), forged),
              ui::kit::DROPEFFECT_NONE);
    EXPECT_TRUE(frame.m_importFiles.empty());
}

TEST_F(FrameDrop, NothingLandsWhileAnEditIsOpen)
{
    CMainFrame& frame = MakeFrame(0);
    const std::string path = WriteProject("later.qvxp");
    const auto mime = Urls({QUrl::fromLocalFile(QString::fromStdString(path))});
    // The same kind of drop at the same point is accepted in the test of a dropped project, so the
    // open edit is what turns it away here. The path is checked too, since a refused effect with a
    // project opened behind it would still disturb the edit.
    ZE_GetAppState()->ChangeState(ZE_WORD_DOCUMENT, ZE_DOC_EDIT_OPEN, 0);
    EXPECT_EQ(ui::testkit::ScriptDrag(frame.GetSafeHwnd(), ui::POINT{40, 300}, *mime), ui::kit::DROPEFFECT_NONE);
    ui::testkit::DrainPosted();
    EXPECT_NE(ProjectPath(), path);
}

namespace {

using CaptionMenus = FrameProject;

ui::UINT StateOf(ui::HMENU menu, ui::UINT id) { return ui::GetMenuState(menu, id, ui::MF_BYCOMMAND); }

} // namespace

TEST_F(CaptionMenus, EveryMenuLoadsWithItsTextsAndKnownCommands)
{
    MakeFrame();
    for (const int resource : {107, 108, 109, 112, 5028}) {
        ui::HMENU menu = ui::LoadMenu(resource);
        ASSERT_TRUE(menu) << resource;
        const int count = ui::GetMenuItemCount(menu);
        EXPECT_GT(count, 1) << resource;
        for (int i = 0; i < count; ++i) {
            const ui::UINT id = ui::GetMenuItemID(menu, i);
            if (id == 0)
                continue; // separator
            // Read by position, not by id, so that the text belongs to the entry at i. An empty
            // text or one starting with '#' fails the check that follows.
            const std::u16string text = ui::GetMenuString(menu, ui::UINT(i), ui::MF_BYPOSITION);
            EXPECT_FALSE(text.empty() || text[0] == u'#') << resource << " " << id;
            EXPECT_NE(ZE_FindMenuCommand(int(id)), nullptr) << resource << " " << id;
        }
        // A loaded menu that is not attached to a window belongs to the caller and has to be freed
        // here.
        ui::DestroyMenu(menu);
    }
}

TEST_F(CaptionMenus, TheFileMenuListsRecentProjectsAndFollowsTheState)
{
    CMainFrame& frame = MakeFrame();
    CZEMainCaptionBar& bar = frame.m_wndCaptionBar;
    // The command returns with the popup still open, which lets the test look at the menu's
    // entries through GetActive.
    bar.SendMessage(ui::WM_COMMAND, 5025, 0);
    ui::kit::PopupMenu* popup = ui::kit::PopupMenu::GetActive();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(StateOf(popup->GetMenu(), 40045) & ui::MF_GRAYED); // no recent projects
    EXPECT_TRUE(StateOf(popup->GetMenu(), 40033) & ui::MF_GRAYED); // nothing to save
    EXPECT_FALSE(StateOf(popup->GetMenu(), 40031) & ui::MF_GRAYED);
    // Entries are greyed according to the state at opening, so the menu is closed and opened again
    // after the project and the recent list have changed.
    ui::kit::PopupMenu::CloseActive();
    ui::testkit::DrainPosted();

    const std::string a = WriteProject("a.qvxp"), b = WriteProject("b.qvxp");
    Documents().Settings().SetValue(5, 4, std::vector<CVXWString>{ZE_FromQString(QString::fromStdString(a)),
                                                                   ZE_FromQString(QString::fromStdString(b))});
    ZE_GetAppState()->SetModified();
    bar.SendMessage(ui::WM_COMMAND, 5025, 0);
    popup = ui::kit::PopupMenu::GetActive();
    ASSERT_TRUE(popup);
    EXPECT_FALSE(StateOf(popup->GetMenu(), 40033) & ui::MF_GRAYED);
    ui::HMENU recent = nullptr;
    for (int i = 0; i < ui::GetMenuItemCount(popup->GetMenu()); ++i)
        if (ui::HMENU sub = ui::GetSubMenu(popup->GetMenu(), i))
            recent = sub;
    ASSERT_TRUE(recent);
    // Recent entries take consecutive ids in list order: a at index 0 has 40046 and b at index 1
    // has 40047.
    EXPECT_EQ(ui::GetMenuItemID(recent, 0), 40046u);
    EXPECT_EQ(QString::fromStdU16String(ui::GetMenuString(recent, 40047, ui::MF_BYCOMMAND)).toStdString(), b);
    EXPECT_EQ(ui::GetMenuItemID(recent, ui::GetMenuItemCount(recent) - 1), 40061u);
    ui::kit::PopupMenu::CloseActive();
    ui::testkit::DrainPosted();
}

TEST_F(CaptionMenus, AChosenRecentProjectMovesToTheFrontAndOpensAMissingOneShowsItsText)
{
    CMainFrame& frame = MakeFrame();
    const std::string a = WriteProject("a.qvxp"), b = WriteProject("b.qvxp"), gone = File("gone.qvxp");
    const auto list = [](std::initializer_list<std::string> paths) {
        std::vector<CVXWString> out;
        for (const std::string& p : paths)
            out.push_back(ZE_FromQString(QString::fromStdString(p)));
        return out;
    };
    // With ids counted from 40046, 40047 stands for the missing project and 40048 for b. The
    // missing one sits in the middle, so a wrong index or a changed order would show in the
    // comparisons.
    Documents().Settings().SetValue(5, 4, list({a, gone, b}));
    {
        MessageBoxAnswers answers({MessageBoxAnswers::kClose});
        frame.m_wndCaptionBar.SendMessage(ui::WM_COMMAND, 40047, 0);
        ui::testkit::DrainPosted();
        ASSERT_EQ(answers.Shown().size(), 1u);
        EXPECT_EQ(ShownText(answers, 0), Text(6815));
        // A project that cannot be found is told but stays in the list, unmoved. Therefore 40048
        // still means b in the next command.
        EXPECT_EQ(Recent(), (std::vector<std::string>{a, gone, b}));
    }
    frame.m_wndCaptionBar.SendMessage(ui::WM_COMMAND, 40048, 0);
    ui::testkit::DrainPosted();
    EXPECT_EQ(ProjectPath(), b);
    EXPECT_EQ(Recent(), (std::vector<std::string>{b, a, gone}));
}

namespace {

using FirstShowing = FrameProject;

// Answers the program's question for an urgent notice with a fixed text for as long as the object
// lives; the destructor takes it out of the process-wide setting.
class UrgentNotice final : public CZENoticeService {
public:
    UrgentNotice() { ZE_SetNoticeService(this); }
    ~UrgentNotice() override { ZE_SetNoticeService(nullptr); }
    bool GetUrgentNotice(CVXWString& text) override
    {
        text = u"urgent";
        return true;
    }
};

// Stores the time as seconds since 1970 in a 32-bit registry value, which holds such times until
// 2106. The function returns nothing because ASSERT_EQ needs that.
void WriteUrgentTime(int64_t seconds)
{
    reg::HKEY key = nullptr;
    ASSERT_EQ(reg::RegCreateKeyExW(reg::HKEY_CURRENT_USER, ZE_APP_REGISTRY_KEY, 0, reg::KEY_ALL_ACCESS, &key, nullptr),
              reg::ERROR_SUCCESS);
    const uint32_t value = uint32_t(seconds);
    reg::RegSetValueExW(key, u"UrgentTime", 0, reg::REG_DWORD, reinterpret_cast<const uint8_t*>(&value), 4);
    reg::RegCloseKey(key);
}

} // namespace

TEST_F(FirstShowing, OfflineShowsItsTextOnce)
{
    // Goes offline before the frame is made, since the connection is looked at during the first
    // showing.
    m_home.GoOffline();
    MessageBoxAnswers answers({MessageBoxAnswers::kClose});
    MakeFrame();
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(ShownText(answers, 0), Text(6897));
}

TEST_F(FirstShowing, AnUrgentNoticeShowsWhenItWasLastShownBeforeToday)
{
    UrgentNotice notice;
    const int64_t now = QDateTime::currentSecsSinceEpoch();
    // The second value is the time of the last showing: 86400 seconds ago is one day back and
    // brings the notice, now does not, and 0 stands for a notice not yet shown. The time is
    // written before MakeFrame because the start reads it.
    const struct {
        const char* name;
        int64_t shown;
        int dialogs;
    } cases[] = {{"yesterday", now - 86400, 1}, {"today", now, 0}, {"never", 0, 1}};
    for (const auto& c : cases) {
        WriteUrgentTime(c.shown);
        int dialogs = 0;
        std::string address;
        // Counts any dialog but takes the address only from the notice. Another dialog in its
        // place would leave the address empty and fail the second check.
        ui::testkit::OnNextModal([&](ui::HWND window) {
            ++dialogs;
            // The urgent notice, with the notice request's address.
            if (auto* notice = dynamic_cast<CZENoticeUrgencyDlg*>(ui::Wnd::FromHandle(window)))
                address = ZE_ToUtf8(notice->m_strAddress);
        });
        MakeFrame();
        EXPECT_EQ(dialogs, c.dialogs) << c.name;
        EXPECT_EQ(address, c.dialogs ? "urgent" : "") << c.name;
        ui::testkit::OnNextModal(nullptr);
        m_frame.reset();
        ui::testkit::DrainPosted();
        ZE_DestroyAppEnv();
    }
}

// The project flows' units notice is the real one, run modally over the
// frame.
TEST_F(FrameProject, AnOldProjectsChangedUnitsBringTheUnitsNotice)
{
    MakeFrame();
    // Asserted before the call, since a hook the frame has not filled could not show anything.
    ASSERT_TRUE(Documents().Projects().showUnitsModified);
    int notices = 0;
    ui::testkit::OnNextModal([&](ui::HWND window) {
        // The comparison adds 1 for a units notice and 0 for any other dialog, so the count proves
        // the type as well as the showing.
        notices += dynamic_cast<CZENoticeUnitModifyDlg*>(ui::Wnd::FromHandle(window)) != nullptr;
    });
    Documents().Projects().showUnitsModified();
    EXPECT_EQ(notices, 1);
}

TEST_F(FirstShowing, WebPagesOpenOnlyOverHttpAndOnlyOnline)
{
    std::vector<std::string> opened;
    UrlCatcher catcher(opened);
    EXPECT_TRUE(ZE_OpenUrlIfOnline(u"https://example.com/help"));
    // Addresses of other schemes and the empty one are refused before they reach the opener: the
    // list afterwards still holds the one https page.
    for (const char16_t* refused : {u"file:///etc/passwd", u"javascript:alert(1)", u"ftp://example.com/", u""})
        EXPECT_FALSE(ZE_OpenUrlIfOnline(refused));
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/help"}));

    // The same https address that was opened above is now refused, so the connection is the one
    // thing that differs. The refusal shows the same text as an offline start and leaves the list
    // at one page.
    m_home.GoOffline();
    MessageBoxAnswers answers({MessageBoxAnswers::kClose});
    EXPECT_FALSE(ZE_OpenUrlIfOnline(u"https://example.com/help"));
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(ShownText(answers, 0), Text(6897));
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(FirstShowing, TheAboutCommandShowsTheProgramAndItsVersion)
{
    CMainFrame& frame = MakeFrame();
    std::u16string caption, version;
    ui::HWND ok = nullptr;
    QImage shot;
    // Texts, handle and picture are taken while the dialog is open, as its controls are gone once
    // the command returns. Id 1 is the standard OK button.
    ui::testkit::OnNextModal([&](ui::HWND dialog) {
        caption = ui::GetWindowText(dialog);
        version = ui::GetWindowText(ui::GetDlgItem(dialog, ZE_ID_ABOUT_VERSION));
        ok = ui::GetDlgItem(dialog, 1);
        shot = ui::testkit::Render(dialog);
    });
    frame.SendMessage(ui::WM_COMMAND, ZE_ID_APP_ABOUT, 0);
    EXPECT_EQ(caption, u"Qor Vantel");
    // Compares just the first eight characters, "Version " with its space, so a new version number
    // does not break the test.
    EXPECT_EQ(QString::fromStdU16String(version).left(8).toStdString(), "Version ");
    EXPECT_NE(ok, nullptr);
    ASSERT_FALSE(shot.isNull());
    if (const char* dir = getenv("VX_SHOT_DIR"))
        shot.save(QString::fromUtf8(dir) + QStringLiteral("/about.png"));
}

TEST_F(FirstShowing, TheSystemStaysAwakeWhileTheProgramRunsAndCommand28PowersOff)
{
    CMainFrame& frame = MakeFrame();
    EXPECT_TRUE(ZE_IsKeepingSystemAwake());
    // ASSERT guards the lines below, because taking the front of an empty list is undefined. The
    // first argument of the login service's Inhibit call names what is held back, here sleep and
    // idle together.
    ASSERT_FALSE(m_home.LogindCalls().empty());
    EXPECT_EQ(m_home.LogindCalls().front().method, "Inhibit");
    EXPECT_EQ(m_home.LogindCalls().front().arguments.front(), "sleep:idle");

    // Power-off after the save question: Cancel keeps everything.
    ZE_GetAppState()->SetModified();
    {
        MessageBoxAnswers answers({2});
        Command(ZE_FRAME_CMD_CLOSE_AFTER_EXPORT, 2);
    }
    // The last recorded call is still the Inhibit from the start, so Cancel stopped the flow
    // before any power-off was asked for. After No, 7, PowerOff follows.
    EXPECT_EQ(m_home.LogindCalls().back().method, "Inhibit");
    {
        MessageBoxAnswers answers({7});
        Command(ZE_FRAME_CMD_CLOSE_AFTER_EXPORT, 2);
    }
    EXPECT_EQ(m_home.LogindCalls().back().method, "PowerOff");
    EXPECT_TRUE(ui::IsWindow(frame.GetSafeHwnd()));

    // Destroying the window directly sends no WM_CLOSE, so the project, still marked as modified,
    // brings no save question here. The hold on the system's sleep has to end with the window.
    frame.DestroyWindow();
    ui::testkit::DrainPosted();
    EXPECT_FALSE(ZE_IsKeepingSystemAwake());
}

namespace {

TEST_F(FrameProject, AMessageBalloonPointsAtItsPointAndGoesWhenItAsks)
{
    ui::testkit::Clock clock;
    CMainFrame& frame = MakeFrame();
    const struct {
        uint32_t option;
        int tail;
    } cases[] = {{0, 12}, {0x2, 10}}; // tail down, or down-left with the preview on the left
    ui::HWND previous = nullptr;
    for (const auto& c : cases) {
        frame.m_nFrmOption = c.option;
        // The command carries only the address of this local request. That works because Command
        // sends the message and returns after it has been handled, while the request still exists.
        const SZE_POPUP_MSG_REQUEST request{u"3 media files could not be found.", ui::POINT{400, 300}};
        Command(ZE_FRAME_CMD_POPUP_MSG, reinterpret_cast<ui::LPARAM>(&request));
        ASSERT_NE(frame.m_pPopupMsg, nullptr);
        CZEPopupMsgLayerWnd& balloon = *frame.m_pPopupMsg;
        EXPECT_TRUE(ui::IsWindowVisible(balloon.GetSafeHwnd()));
        EXPECT_EQ(balloon.m_nTailPos, c.tail);
        ui::RECT window;
        balloon.GetWindowRect(&window);
        EXPECT_EQ(window.Width(), ZE_ScaleInt(217));
        EXPECT_EQ(window.Height(), ZE_ScaleInt(82));
        // The tail's tip is kept relative to the balloon's window, so adding the window's corner
        // gives its place on the screen. Horizontally it meets the asked point, 400; vertically it
        // stops a scaled 10 above it, at 290 when the scale is 1.
        EXPECT_EQ(window.left + balloon.m_ptTailTip.x, 400);
        EXPECT_EQ(window.top + balloon.m_ptTailTip.y, 300 - ZE_ScaleInt(10));
        EXPECT_EQ(balloon.m_strText, request.text);
        // A new message replaces the old balloon.
        if (previous) {
            EXPECT_FALSE(ui::IsWindow(previous));
        }
        // The handle is kept, not the object, so that IsWindow can be asked after the balloon has
        // been replaced or taken away.
        previous = balloon.GetSafeHwnd();
    }
    // Five seconds later the balloon asks the frame (command 46, no request)
    // to take it away.
    clock.Advance(4999);
    ui::testkit::DrainPosted();
    EXPECT_NE(frame.m_pPopupMsg, nullptr);
    // 4999 and 1 make exactly 5000 ms since the second balloon, as the clock stood still until
    // then. Checking on both sides catches a balloon that goes too early as well as one that
    // stays.
    clock.Advance(1);
    ui::testkit::DrainPosted();
    EXPECT_EQ(frame.m_pPopupMsg, nullptr);
    EXPECT_FALSE(ui::IsWindow(previous));
    // A move of the frame takes a shown balloon away too.
    const SZE_POPUP_MSG_REQUEST request{u"Moved", ui::POINT{300, 300}};
    Command(ZE_FRAME_CMD_POPUP_MSG, reinterpret_cast<ui::LPARAM>(&request));
    ASSERT_NE(frame.m_pPopupMsg, nullptr);
    ui::RECT place;
    frame.GetWindowRect(&place);
    // The zero width and height are ignored because of SWP_NOSIZE, so this is a pure move. There
    // is no drain before the check: the balloon has to be gone by the time the move returns.
    frame.SetWindowPos(nullptr, place.left + 20, place.top + 10, 0, 0,
                       ui::SWP_NOSIZE | ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
    EXPECT_EQ(frame.m_pPopupMsg, nullptr);
}

} // namespace
