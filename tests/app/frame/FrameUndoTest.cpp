// The frame's undo wiring: the environment's history, the menu's undo and
// redo (frame command 12 with 6 and 7), Ctrl+Z and Ctrl+Y through the real
// shortcut filter and the frame's own pane shortcuts, and the project flows'
// save, new and open on the history.
#include <memory>
#include <string>
#include <vector>

#include <QKeyEvent>
#include <gtest/gtest.h>

#include "FrameKeyInput.h"
#include "FrameScreen.h"
#include "MainFrm.h"
#include "../shell/ProjectContentStandIn.h"
#include "PrivateHome.h"
#include "ZEAppEnv.h"
#include "ZEAppState.h"
#include "ZEEngineHost.h"
#include "ZEHotKeyMgr.h"
#include "ZEQtText.h"
#include "ZEScale.h"
#include "ZEUndoMgr.h"
#include "ZEUndoRun.h"
#include "ZEVisualManager.h"
#include "ZEWnd.h"
#include "ui/Input.h"
#include "ui/MessageLoop.h"
#include "ui/Screen.h"
#include "ui/Window.h"
#include "ui/testkit/TestKit.h"

namespace {

// A recorded change that counts its replays.
class CountedCmd final : public CZEUndoCmd {
public:
    explicit CountedCmd(std::vector<std::string>* log) : m_log(log) {}
    int GetKind() const override { return ZE_UNDO_CMD_TCLIP; }
    // The comma operator logs first and then returns 1, so the order of the log entries is the
    // order in which the history replayed its commands.
    int Undo() override { return m_log->push_back("undo"), 1; }
    int Redo() override { return m_log->push_back("redo"), 1; }

private:
    // Borrowed from the fixture; it must outlive every recorded command, which holds because
    // TearDown destroys the environment before the fixture's members go.
    std::vector<std::string>* m_log;
};

class FrameUndo : public ::testing::Test {
protected:
    // The screen and scale are set before the frame is made, and focus comes last, once the posted
    // start-up work has run.
    void SetUp() override
    {
        ui::testkit::EnsureApp();
        frametest::UseFullHdScreen();
        ZE_InstallVisualManager();
        ZE_CreateHotKeys();
        ZE_InstallAppPreTranslate();
        m_frame = std::make_unique<CMainFrame>(0);
        ASSERT_TRUE(m_frame->InitFrame([] { return CZEEngineHost::WithoutEngine(); }));
        ui::testkit::DrainPosted();
        ui::SetFocus(*m_frame);
    }
    // The modifiers are released while the frame still exists, and the frame goes before the hot
    // keys and the environment. The scale is read again only after the screen override is cleared,
    // so the next test does not inherit it.
    void TearDown() override
    {
        frametest::ReleaseModifiers(m_frame.get());
        m_frame.reset();
        ui::testkit::DrainPosted();
        ui::SetPreTranslateHook(nullptr);
        ZE_ReleaseHotKeys();
        ZE_SetViewMode(0);
        ZE_DestroyAppEnv();
        ui::Screen::ClearOverride();
        CZEScaleInfo().Init();
    }
    void Send(QEvent::Type type, int key, Qt::KeyboardModifiers mods, bool repeat = false)
    {
        frametest::SendKey(m_frame.get(), type, key, mods, repeat);
    }
    // Ctrl with key, pressed count times (the later ones auto-repeats).
    void Ctrl(int key, int count = 1)
    {
        // Each event carries the modifier state from before it: none for the press of Ctrl, Ctrl
        // for its release. A count of 4 sends one press, three auto-repeats and a single release.
        Send(QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier);
        for (int i = 0; i < count; ++i)
            Send(QEvent::KeyPress, key, Qt::ControlModifier, i > 0);
        Send(QEvent::KeyRelease, key, Qt::ControlModifier);
        Send(QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier);
        ui::testkit::DrainPosted();
    }
    void Menu(int sub)
    {
        m_frame->SendMessage(ui::ZE_FRAME_COMMAND, 12, ui::LPARAM(sub));
        ui::testkit::DrainPosted();
    }
    void Push(int count = 1)
    {
        // A failed assertion leaves only this helper, not the test that called it.
        for (int i = 0; i < count; ++i)
            ASSERT_EQ(ZE_PushUndoCmd(new CountedCmd(&m_log)), 1);
    }
    static CZEUndoMgr& History() { return *ZE_GetUndoHistory(); }
    std::vector<std::string> Take()
    {
        // The swap empties m_log in place, so the commands' pointers to it stay valid and each
        // check sees only the replays since the last Take.
        std::vector<std::string> taken;
        taken.swap(m_log);
        return taken;
    }

    PrivateHome m_home;
    ProjectContentStandIn m_content;
    std::unique_ptr<CMainFrame> m_frame;
    std::vector<std::string> m_log;
};

using Lines = std::vector<std::string>;

} // namespace

TEST_F(FrameUndo, TheEnvironmentKeepsOneRegisteredHistoryOfAHundred)
{
    ASSERT_NE(ZE_GetUndoHistory(), nullptr);
    EXPECT_EQ(History().GetLimit(), 100);
    EXPECT_EQ(ZE_GetUndoMgr(), ZE_GetUndoHistory());
    EXPECT_NE(ZE_GetUndoService(), nullptr);
    Push();
    // The frame goes before the environment here too; TearDown then runs both steps again.
    m_frame.reset();
    ZE_DestroyAppEnv();
    EXPECT_EQ(ZE_GetUndoHistory(), nullptr);
    EXPECT_EQ(ZE_GetUndoMgr(), nullptr);
    EXPECT_EQ(ZE_GetUndoService(), nullptr);
}

TEST_F(FrameUndo, TheMenuAndTheShortcutsReachTheHistory)
{
    Push(3);
    Menu(6);
    EXPECT_EQ(Take(), Lines{"undo"});
    Menu(7);
    EXPECT_EQ(Take(), Lines{"redo"});

    // Ctrl+Z repeats while held and while something is left to undo.
    Ctrl(Qt::Key_Z, 4);
    // Four key presses meet three commands, so the fourth adds no entry.
    EXPECT_EQ(Take(), (Lines{"undo", "undo", "undo"}));
    EXPECT_EQ(History().GetRedoCount(), 3);
    EXPECT_FALSE(ZE_GetAppState()->GetDocumentWord() & ZE_DOC_UNDO);
    Ctrl(Qt::Key_Y);
    EXPECT_EQ(Take(), Lines{"redo"});
    Ctrl(Qt::Key_Y, 2);
    EXPECT_EQ(Take(), (Lines{"redo", "redo"}));
    // One redo and then two have used up the three undone commands.
    Ctrl(Qt::Key_Y);
    EXPECT_TRUE(Take().empty()) << "nothing left to redo";
    EXPECT_EQ(History().GetDoneCount(), 3);
}

TEST_F(FrameUndo, SaveMarksTheHistoryAndNewAndOpenClearIt)
{
    Push(2);
    Menu(6);
    const std::string path = m_home.File("Undo.qvxp");
    ASSERT_TRUE(m_frame->SaveProject(ZE_FromQString(QString::fromStdString(path)).GetString()));
    // Two commands were pushed and one undone, so the save marks position 1. The redo moves to 2,
    // which counts as modified, and the undo returns to 1, which does not.
    EXPECT_EQ(History().GetSavedPosition(), 1);
    EXPECT_EQ(ZE_IsDocumentModified(), 0);
    Menu(7);
    EXPECT_EQ(ZE_IsDocumentModified(), 1);
    Menu(6);
    EXPECT_EQ(ZE_IsDocumentModified(), 0);

    m_frame->NewProject(0, nullptr);
    EXPECT_EQ(History().GetDoneCount() + History().GetRedoCount(), 0);
    EXPECT_FALSE(ZE_GetAppState()->GetDocumentWord() & (ZE_DOC_UNDO | ZE_DOC_REDO));

    // New left the history empty, so fresh commands give the open something to clear.
    Push(2);
    ASSERT_TRUE(m_frame->LoadProject(ZE_FromQString(QString::fromStdString(path)).GetString()));
    EXPECT_EQ(History().GetDoneCount(), 0);
    EXPECT_EQ(History().GetSavedPosition(), 0);
    EXPECT_EQ(ZE_IsDocumentModified(), 0);
    Take();
}
