// The main frame's key listener through real key events: the application's
// pre-translation, the shortcut filter with its default keys, then the
// frame, which posts its frame commands and caption menus to itself (read
// off the queue here) and hands pane operations to the panes.
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <QKeyEvent>

#include <gtest/gtest.h>

#include "FrameKeyInput.h"
#include "FrameScreen.h"
#include "MainFrm.h"
#include "ZEExportDlg.h"
#include "ZENewProjectDlg.h"
#include "ZEOptionDlg.h"
#include "ZEPaneShortcuts.h"
#include "PrivateHome.h"
#include "TempDir.h"
#include "ZEAppEnv.h"
#include "ZEAppState.h"
#include "ZEEngineHost.h"
#include "ZEHotKeyMgr.h"
#include "ZEScale.h"
#include "ZEShortcutPanes.h"
#include "ZEVisualManager.h"
#include "ZEWnd.h"
#include "ui/Input.h"
#include "ui/MessageLoop.h"
#include "ui/Screen.h"
#include "ui/Window.h"
#include "ui/testkit/MessageBoxAnswers.h"
#include "ui/testkit/TestKit.h"

namespace {

// The panes the shortcuts reach: what they were asked, in order.
class RecordingPanes : public CZEShortcutPanes {
public:
    bool IsPlaying() const override { return playing; }
    void Pause() override
    {
        playing = false;
        calls.push_back("pause");
    }
    bool Allows(int) const override { return allows; }
    bool OnPaneShortcut(int oper, int repeat) override
    {
        calls.push_back("pane " + std::to_string(oper) + "/" + std::to_string(repeat));
        return true;
    }
    bool playing = false;
    bool allows = true;
    std::vector<std::string> calls;
};

// One message the frame posted: (window, message, wParam, lParam).
using Posted = std::tuple<ui::HWND, ui::UINT, ui::WPARAM, ui::LPARAM>;

class FrameKeys : public ::testing::Test {
protected:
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
        m_frame->m_pShortcutPanes = &panes;
        ui::SetFocus(*m_frame);
    }
    void TearDown() override
    {
        frametest::ReleaseModifiers(m_frame.get());
        if (m_frame)
            m_frame->m_pShortcutPanes = nullptr;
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
    // A key pressed (count times, the later ones auto-repeats) and released;
    // answers what the frame posted meanwhile, taken off the queue.
    std::vector<Posted> Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier, int count = 1)
    {
        for (int i = 0; i < count; ++i)
            Send(QEvent::KeyPress, key, mods, i > 0);
        Send(QEvent::KeyRelease, key, mods);
        std::vector<Posted> posted;
        ui::MSG msg;
        for (int i = 0; i < 1000 && ui::PeekMessage(&msg, nullptr, 0, 0, ui::PM_REMOVE); ++i) {
            if (msg.message == ui::ZE_FRAME_COMMAND || msg.message == ui::WM_COMMAND)
                posted.emplace_back(msg.hwnd, msg.message, msg.wParam, msg.lParam); // taken, not run
            else
                ui::DispatchMessage(&msg); // paints and timers
        }
        return posted;
    }
    Posted Command(ui::WPARAM code, ui::LPARAM argument) const
    {
        return {m_frame->GetSafeHwnd(), ui::ZE_FRAME_COMMAND, code, argument};
    }
    Posted Menu(int id) const { return {m_frame->m_wndCaptionBar.GetSafeHwnd(), ui::WM_COMMAND, ui::WPARAM(id), 0}; }
    static void SetWord(EZE_STATE_WORD word, int32_t set, int32_t clear)
    {
        ZE_GetAppState()->ChangeState(word, set, clear);
    }

    PrivateHome m_home;
    RecordingPanes panes;
    std::unique_ptr<CMainFrame> m_frame;
};

TEST_F(FrameKeys, FrameOperationsPostTheirCommandsAndCaptionMenusOnTheFirstPressOnly)
{
    struct Case {
        const char* name;
        int key;
        Qt::KeyboardModifiers mods;
        int presses;
        std::vector<Posted> expected;
    };
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier, alt = Qt::AltModifier;
    const std::vector<Case> cases = {
        {"Alt+F4 closes with questions", Qt::Key_F4, alt, 1, {Command(14, 1)}},
        {"Ctrl+N: a new project", Qt::Key_N, ctrl, 1, {Command(12, 1)}},
        {"Ctrl+N held acts once", Qt::Key_N, ctrl, 4, {Command(12, 1)}},
        {"Ctrl+O opens", Qt::Key_O, ctrl, 1, {Command(12, 2)}},
        {"Ctrl+S with nothing to save", Qt::Key_S, ctrl, 1, {}},
        {"Ctrl+Shift+S saves as", Qt::Key_S, ctrl | Qt::ShiftModifier, 1, {Command(12, 4)}},
        {"Ctrl+Shift+E saves with media", Qt::Key_E, ctrl | Qt::ShiftModifier, 1, {Command(12, 5)}},
        {"F1: the information dialog", Qt::Key_F1, Qt::NoModifier, 1, {Command(16, 400)}},
        {"F5: the options", Qt::Key_F5, Qt::NoModifier, 1, {Command(16, 295)}},
        {"Alt+F: the first menu", Qt::Key_F, alt, 1, {Menu(5025)}},
        {"Alt+E", Qt::Key_E, alt, 1, {Menu(5026)}},
        {"Alt+V", Qt::Key_V, alt, 1, {Menu(5027)}},
        {"Alt+H", Qt::Key_H, alt, 1, {Menu(5028)}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Key(c.key, c.mods, c.presses), c.expected) << c.name;
        ui::testkit::DrainPosted();
    }
    EXPECT_TRUE(panes.calls.empty());
    // Saving needs a modified document; the options wait for an open edit.
    ZE_GetAppState()->SetModified();
    EXPECT_EQ(Key(Qt::Key_S, ctrl), std::vector<Posted>{Command(12, 3)});
    SetWord(ZE_WORD_DOCUMENT, ZE_DOC_EDIT_OPEN, 0);
    EXPECT_TRUE(Key(Qt::Key_F5).empty());
    // A frozen layout takes no shortcut at all.
    SetWord(ZE_WORD_DOCUMENT, ZE_DOC_LAYOUT_FROZEN, ZE_DOC_EDIT_OPEN);
    EXPECT_TRUE(Key(Qt::Key_F1).empty());
    EXPECT_TRUE(Key(Qt::Key_Delete).empty());
    EXPECT_TRUE(panes.calls.empty());
}

TEST_F(FrameKeys, PaneOperationsPauseFirstRepeatWhereAllowedAndALockedTrackRefuses)
{
    // Playing: every key but Space pauses first.
    panes.playing = true;
    EXPECT_EQ(Key(Qt::Key_Delete), std::vector<Posted>{Command(12, 18)}) << "the frame's delete";
    EXPECT_EQ(panes.calls, (std::vector<std::string>{"pause"}));
    panes.calls.clear();
    EXPECT_EQ(Key(Qt::Key_Delete, Qt::ControlModifier, 2), std::vector<Posted>{Command(12, 19)})
        << "the frame's removal, on the first press";
    panes.calls.clear();
    panes.playing = true;
    Key(Qt::Key_Space);
    EXPECT_EQ(panes.calls, (std::vector<std::string>{"pane 32/1"}));
    panes.calls.clear();
    panes.playing = false;
    // Ctrl+Z repeats while undo is available, and is not taken without it.
    Key(Qt::Key_Z, Qt::ControlModifier, 3);
    EXPECT_TRUE(panes.calls.empty());
    SetWord(ZE_WORD_DOCUMENT, ZE_DOC_UNDO, 0);
    Key(Qt::Key_Z, Qt::ControlModifier, 3);
    EXPECT_EQ(panes.calls, (std::vector<std::string>{"pane 10/1", "pane 10/2", "pane 10/3"}));
    panes.calls.clear();
    // Ctrl+X and Ctrl+C act on the first press only, Ctrl+V on each.
    EXPECT_EQ(Key(Qt::Key_X, Qt::ControlModifier, 3), std::vector<Posted>{Command(12, 8)});
    EXPECT_EQ(Key(Qt::Key_C, Qt::ControlModifier, 3), std::vector<Posted>{Command(12, 9)});
    EXPECT_EQ(Key(Qt::Key_V, Qt::ControlModifier, 2), (std::vector<Posted>{Command(12, 10), Command(12, 10)}));
    EXPECT_TRUE(panes.calls.empty());
    // Q adds media unless an edit is open; Alt+D needs its edit-command bit.
    SetWord(ZE_WORD_DOCUMENT, ZE_DOC_EDIT_OPEN, 0);
    EXPECT_TRUE(Key(Qt::Key_Q).empty());
    EXPECT_TRUE(Key(Qt::Key_Delete).empty());
    Key(Qt::Key_D, Qt::AltModifier);
    EXPECT_TRUE(panes.calls.empty());
    SetWord(ZE_WORD_DOCUMENT, 0, ZE_DOC_EDIT_OPEN);
    // Q, W, E and R add the selected media in modes 0, 3, 1 and 2.
    for (const auto& [key, mode] : {std::pair{Qt::Key_Q, 0}, {Qt::Key_W, 3}, {Qt::Key_E, 1}, {Qt::Key_R, 2}})
        EXPECT_EQ(Key(key), std::vector<Posted>{Command(6, mode)}) << mode;
    Key(Qt::Key_D, Qt::AltModifier);
    SetWord(ZE_WORD_EDIT_CMD, 0x80, 0);
    Key(Qt::Key_D, Qt::AltModifier);
    EXPECT_EQ(panes.calls, (std::vector<std::string>{"pane 27/1"}));
    panes.calls.clear();
    // A locked track: Ctrl+K and Alt+D show 6773 and change nothing.
    SetWord(ZE_WORD_TRACK, 0x2, 0);
    {
        ui::testkit::MessageBoxAnswers answers({1, 1});
        Key(Qt::Key_K, Qt::ControlModifier);
        Key(Qt::Key_D, Qt::AltModifier);
        EXPECT_EQ(answers.Shown().size(), 2u);
    }
    EXPECT_TRUE(panes.calls.empty());
    // Without panes a pane operation is not taken.
    SetWord(ZE_WORD_TRACK, 0, 0x2);
    m_frame->m_pShortcutPanes = nullptr;
    EXPECT_EQ(m_frame->OnShortcut(25, 1), ui::FALSE);
    EXPECT_EQ(m_frame->OnShortcut(15, 1), ui::FALSE);
}

// The frame's own panes: Alt+R, Alt+D and Alt+S post the clip menu's Speed…,
// "Edit Clip Attributes…" and "Edit Filters…" (sub-commands 23, 25 and 26)
// once their edit-command bits allow them; Alt+P's operation (no default
// key) posts "Edit Properties…" (35).
TEST_F(FrameKeys, TheClipMenusAltKeysPostItsEntries)
{
    CZEPaneShortcuts real(m_frame->GetSafeHwnd());
    m_frame->m_pShortcutPanes = &real;
    const Qt::KeyboardModifiers alt = Qt::AltModifier;
    EXPECT_TRUE(Key(Qt::Key_D, alt).empty()) << "Alt+D without its edit-command bit";
    EXPECT_TRUE(Key(Qt::Key_S, alt).empty()) << "Alt+S without its edit-command bit";
    SetWord(ZE_WORD_EDIT_CMD, 0x80 | 0x4 | 0x200, 0);
    EXPECT_EQ(Key(Qt::Key_R, alt), std::vector<Posted>{Command(12, 23)}) << "Alt+R: Speed…";
    EXPECT_EQ(Key(Qt::Key_D, alt), std::vector<Posted>{Command(12, 25)}) << "Alt+D: the clip's attributes";
    EXPECT_EQ(Key(Qt::Key_S, alt), std::vector<Posted>{Command(12, 26)}) << "Alt+S: the clip's filters";
    EXPECT_EQ(m_frame->OnShortcut(45, 1), ui::TRUE);
    ui::MSG msg;
    ASSERT_TRUE(ui::PeekMessage(&msg, m_frame->GetSafeHwnd(), ui::ZE_FRAME_COMMAND, ui::ZE_FRAME_COMMAND, ui::PM_REMOVE));
    EXPECT_EQ(Posted(msg.hwnd, msg.message, msg.wParam, msg.lParam), Command(12, 35)) << "Edit Properties…";
    // An open edit keeps Alt+D from the clip.
    SetWord(ZE_WORD_DOCUMENT, ZE_DOC_EDIT_OPEN, 0);
    EXPECT_TRUE(Key(Qt::Key_D, alt).empty());
    SetWord(ZE_WORD_DOCUMENT, 0, ZE_DOC_EDIT_OPEN);
}

// The focus window: the key-downs it received.
class KeyProbe : public CZEWnd {
public:
    std::vector<ui::WPARAM> downs;
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override
    {
        if (message == ui::WM_KEYDOWN)
            downs.push_back(wParam);
        return CZEWnd::WindowProc(message, wParam, lParam);
    }
};

TEST_F(FrameKeys, AKeyTheFilterEatsNeverReachesTheFocus)
{
    KeyProbe probe;
    ASSERT_TRUE(ZE_CreateZEWnd(&probe, ui::WS_CHILD | ui::WS_VISIBLE, nullptr, m_frame.get(), 0));
    ui::SetFocus(probe);
    EXPECT_EQ(Key(Qt::Key_N, Qt::ControlModifier), (std::vector<Posted>{Command(12, 1)})); // new project
    EXPECT_EQ(Key(Qt::Key_G), std::vector<Posted>{});                                    // no operation
    EXPECT_EQ(probe.downs, std::vector<ui::WPARAM>{ui::WPARAM('G')});
}

// While the busy cover is up (an import, a load) no key acts: shortcuts post
// nothing and pause nothing, other keys reach no pane. Once it goes, keys act
// again.
TEST_F(FrameKeys, UnderTheBusyCoverNoKeyReachesTheFrameOrItsPanes)
{
    KeyProbe probe;
    ASSERT_TRUE(ZE_CreateZEWnd(&probe, ui::WS_CHILD | ui::WS_VISIBLE, nullptr, m_frame.get(), 0));
    ZE_GetAppState()->SetModified();
    panes.playing = true;
    m_frame->ShowDimLayer(true, nullptr, false);
    ASSERT_TRUE(m_frame->IsInputCovered());
    ui::SetFocus(probe);
    EXPECT_TRUE(Key(Qt::Key_S, Qt::ControlModifier).empty()) << "Ctrl+S saved under the cover";
    EXPECT_TRUE(Key(Qt::Key_N, Qt::ControlModifier).empty());
    EXPECT_TRUE(Key(Qt::Key_Delete).empty());
    EXPECT_TRUE(Key(Qt::Key_Space).empty());
    EXPECT_TRUE(Key(Qt::Key_G).empty());
    EXPECT_TRUE(panes.calls.empty());
    EXPECT_TRUE(probe.downs.empty());

    m_frame->ShowDimLayer(false, nullptr, false);
    ui::testkit::DrainPosted();
    ui::SetFocus(probe);
    EXPECT_EQ(Key(Qt::Key_S, Qt::ControlModifier), std::vector<Posted>{Command(12, 3)});
    Key(Qt::Key_G);
    EXPECT_EQ(probe.downs, std::vector<ui::WPARAM>{ui::WPARAM('G')});
}

// Keys typed in a dialog over the frame are the dialog's: with the focus on
// the export, options or new-project dialog, or on any of its controls (its
// text boxes among them), no shortcut posts a command or reaches a pane, nor
// does one where the window system left the focus on the disabled frame.
TEST_F(FrameKeys, KeysTypedInADialogNeverReachTheShortcuts)
{
    struct Shortcut {
        const char* name;
        int key;
        Qt::KeyboardModifiers mods;
    };
    const Qt::KeyboardModifiers none = Qt::NoModifier, ctrl = Qt::ControlModifier, alt = Qt::AltModifier,
                                shift = Qt::ShiftModifier;
    const std::vector<Shortcut> shortcuts = {
        {"F", Qt::Key_F, none},          {"Q", Qt::Key_Q, none},          {"W", Qt::Key_W, none},
        {"M", Qt::Key_M, none},          {"Space", Qt::Key_Space, none},  {"Delete", Qt::Key_Delete, none},
        {"Left", Qt::Key_Left, none},    {"Home", Qt::Key_Home, none},    {"Ctrl+N", Qt::Key_N, ctrl},
        {"Ctrl+S", Qt::Key_S, ctrl},     {"Ctrl+Z", Qt::Key_Z, ctrl},     {"Ctrl+K", Qt::Key_K, ctrl},
        {"Ctrl+E", Qt::Key_E, ctrl},     {"Shift+D", Qt::Key_D, shift},   {"F1", Qt::Key_F1, none},
        {"F5", Qt::Key_F5, none},        {"Alt+F", Qt::Key_F, alt},       {"Alt+F4", Qt::Key_F4, alt},
    };
    const struct {
        const char* name;
        std::function<std::unique_ptr<ui::kit::Dialog>()> make;
    } dialogs[] = {
        {"export", [&] { return std::make_unique<CZEExportDlg>(nullptr, u"Clip", m_frame.get()); }},
        {"options", [&] { return std::make_unique<CZEOptionDlg>(m_frame.get()); }},
        {"new project", [&] { return std::make_unique<CZENewProjectDlg>(m_frame.get()); }},
    };
    ZE_GetAppState()->SetModified(); // so that Ctrl+S would save
    const ui::HWND frame = m_frame->GetSafeHwnd(), caption = m_frame->m_wndCaptionBar.GetSafeHwnd();
    for (const auto& d : dialogs) {
        std::unique_ptr<ui::kit::Dialog> dialog = d.make();
        int typed = 0;
        ui::testkit::OnNextModal([&](ui::HWND hwnd) {
            ui::testkit::DrainPosted();
            std::vector<ui::HWND> targets = {hwnd, frame};
            for (ui::HWND child = ui::GetWindow(hwnd, ui::GW_CHILD); child; child = ui::GetWindow(child, ui::GW_HWNDNEXT))
                if (ui::IsWindowVisible(child))
                    targets.push_back(child);
            for (ui::HWND target : targets) {
                ui::SetFocus(target);
                for (const Shortcut& k : shortcuts) {
                    for (const Posted& p : Key(k.key, k.mods))
                        EXPECT_TRUE(std::get<0>(p) != frame && std::get<0>(p) != caption)
                            << k.name << " in the " << d.name << " dialog posted " << std::get<2>(p);
                    ++typed;
                }
            }
        });
        dialog->DoModal();
        EXPECT_GT(typed, int(shortcuts.size()) * 2) << d.name;
        EXPECT_TRUE(panes.calls.empty()) << d.name;
        panes.calls.clear();
    }
    // Back on the frame the same keys act again.
    ui::SetFocus(*m_frame);
    EXPECT_EQ(Key(Qt::Key_S, ctrl), std::vector<Posted>{Command(12, 3)});
}

TEST_F(FrameKeys, ReleasesAreEatenButForAFewOperations)
{
    const std::vector<int> passed = {15, 18, 19, 20, 26, 27, 28, 37, 38, 41, 57};
    for (int oper = -1; oper <= 64; ++oper) {
        const bool eaten = oper >= 0 && oper <= 61 && std::find(passed.begin(), passed.end(), oper) == passed.end();
        EXPECT_EQ(m_frame->OnKeyUp(SZE_HKEY_OPER{oper, 1}), eaten ? ui::TRUE : ui::FALSE) << oper;
    }
}

TEST_F(FrameKeys, TheStartViewTakesOnlyItsFewShortcutsAndTheFrameLetsGoOfTheFilter)
{
    m_frame->SendMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_SHOW_HOME, 1); // the home screen
    EXPECT_EQ(ZE_GetViewMode(), 1);
    EXPECT_EQ(Key(Qt::Key_N, Qt::ControlModifier), std::vector<Posted>{Command(12, 1)});
    EXPECT_TRUE(Key(Qt::Key_F, Qt::AltModifier).empty());
    Key(Qt::Key_Delete);
    EXPECT_TRUE(panes.calls.empty());
    m_frame->SendMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_SHOW_HOME, 0);
    EXPECT_EQ(ZE_GetViewMode(), 0);
    EXPECT_EQ(ZE_GetHotKeyFilter()->m_pHandler, static_cast<CZEHotKeyHandler*>(m_frame.get()));
    m_frame->m_pShortcutPanes = nullptr;
    m_frame.reset();
    EXPECT_EQ(ZE_GetHotKeyFilter()->m_pHandler, nullptr);
}

} // namespace
