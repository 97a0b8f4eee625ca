// Shortcuts and context menus: the 60-row table, its groups and command
// map, key codes and their texts, the key filter fed with real key events
// through the application's pre-translation (repeat counts, edits, open
// combo lists, the start view), shortcut texts in menus, list sub-menus and
// one context menu at a time.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include "WindowTestApp.h"
#include "ZEHotKeyMgr.h"
#include "ZEPopupMenu.h"
#include "ZEPopupTracker.h"
#include "ui/ClassRegistry.h"
#include "ui/Input.h"
#include "ui/MessageLoop.h"
#include "ui/Window.h"
#include "ui/kit/ComboBox.h"
#include "ui/kit/Edit.h"
#include "ui/testkit/TestKit.h"

namespace {

using namespace ui;

// Records the filter's calls in the order they come, so tests can check the sequence as well as
// the operations. An 'o' entry carries only an empty operation record, because OnKeyOther gets no
// argument.
class RecordingHandler : public CZEHotKeyHandler {
public:
    std::vector<std::pair<char, SZE_HKEY_OPER>> calls; // 'o' other, 'd' down, 'u' up
    int OnKeyOther() override
    {
        calls.push_back({'o', {}});
        return 0;
    }
    int OnKeyDown(const SZE_HKEY_OPER& oper) override
    {
        calls.push_back({'d', oper});
        return 1;
    }
    int OnKeyUp(const SZE_HKEY_OPER& oper) override
    {
        calls.push_back({'u', oper});
        return 1;
    }
    // Keeps only the operations of key-down calls, in order, for tests that don't care about the
    // 'o' and 'u' entries around them.
    std::vector<int> Downs() const
    {
        std::vector<int> opers;
        for (const auto& [kind, oper] : calls)
            if (kind == 'd')
                opers.push_back(oper.nOper);
        return opers;
    }
};

LRESULT PlainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProc(hwnd, message, wParam, lParam);
}

const char16_t* PlainClass()
{
    // The static's initialiser runs once per process, so the class is registered on the first call
    // only, however many tests create the window.
    static const bool registered = [] {
        WNDCLASSW wc;
        wc.lpfnWndProc = &PlainProc;
        wc.lpszClassName = u"VXHotKeyTestWindow";
        return RegisterClass(&wc) != 0;
    }();
    (void)registered;
    return u"VXHotKeyTestWindow";
}

// Sets up the path a real key takes: a Qt event on the focus window's widget, the pre-translate
// hook, the key filter and then the recording handler. Table, hook and view mode are global, so
// TearDown has to put them back for the next test.
class HotKeyTest : public vxtest::WindowTest {
protected:
    void SetUp() override
    {
        vxtest::WindowTest::SetUp();
        // Must come first, since the next line dereferences the filter.
        ZE_CreateHotKeys();
        ZE_GetHotKeyFilter()->m_pHandler = &handler;
        ZE_InstallAppPreTranslate();
        window = CreateWindowEx(0, PlainClass(), u"", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, 0, nullptr);
        ASSERT_NE(window, nullptr);
        // Press and Release aim at the focus window, so the plain window needs the focus for keys
        // to arrive there by default.
        SetFocus(window);
    }
    void TearDown() override
    {
        // A test that stops at a failed ASSERT may leave a modifier down, and held modifiers go
        // into later key codes. The releases come before DestroyWindow because they may need the
        // window's widget as their target.
        Release(Qt::Key_Control);
        Release(Qt::Key_Shift);
        Release(Qt::Key_Alt);
        DestroyWindow(window);
        // The hook goes before the hot keys are released, so no key message is passed on to a
        // filter that is gone.
        SetPreTranslateHook(nullptr);
        // The start view test leaves mode 1 behind, which would block shortcuts in later tests.
        ZE_SetViewMode(0);
        ZE_ReleaseHotKeys();
        ZE_ReleaseContextMenuMgr();
        vxtest::WindowTest::TearDown();
    }
    // A real key event on the host of the focus window (or on a widget).
    void Press(int qtKey, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {}, bool repeat = false,
               QWidget* to = nullptr)
    {
        QKeyEvent event(QEvent::KeyPress, qtKey, mods, text, repeat);
        // An explicit widget wins, then the focus window, then the fixture's window. sendEvent
        // delivers at once, so the event can live on the stack and the handler's calls can be
        // checked as soon as this returns.
        QCoreApplication::sendEvent(to ? to : GetWindowWidget(GetFocus() ? GetFocus() : window), &event);
    }
    void Release(int qtKey, Qt::KeyboardModifiers mods = Qt::NoModifier, QWidget* to = nullptr)
    {
        QKeyEvent event(QEvent::KeyRelease, qtKey, mods, QString());
        QCoreApplication::sendEvent(to ? to : GetWindowWidget(GetFocus() ? GetFocus() : window), &event);
    }
    // Sends no press of the modifier key itself; the modifier travels only as a flag on the main
    // key's events.
    void Chord(int qtKey, Qt::KeyboardModifiers mods)
    {
        Press(qtKey, mods);
        Release(qtKey, mods);
    }
    // Only builds a message and sends nothing. It carries no modifiers, so ZE_GetHotKeyCode has to
    // take those from the key state left by earlier Press calls.
    MSG KeyMsg(int vk) const
    {
        MSG msg;
        msg.hwnd = window;
        msg.message = WM_KEYDOWN;
        msg.wParam = WPARAM(vk);
        return msg;
    }

    RecordingHandler handler;
    HWND window = nullptr;
};

TEST_F(HotKeyTest, TheDefaultTableGroupsAndCommandMap)
{
    const CZEHotKeyMgr& keys = *ZE_GetHotKeyMgr();
    ASSERT_EQ(keys.m_rows.size(), 60u);
    // The groups follow one another without a gap: rows 0 to 16, 17 to 44 and 45 to 52. That makes
    // 53 rows, so the last 7 of the 60 belong to none of the three.
    EXPECT_EQ((std::vector<int>{keys.m_groupStart[0], keys.m_groupStart[1], keys.m_groupStart[2]}),
              (std::vector<int>{0, 17, 45}));
    EXPECT_EQ((std::vector<int>{keys.m_groupCount[0], keys.m_groupCount[1], keys.m_groupCount[2]}),
              (std::vector<int>{17, 28, 8}));
    // Operations 15 and 45 have no row in the default table, and -1 reports that. The menu test
    // below relies on it for operation 45.
    EXPECT_EQ(keys.FindRowByOper(15), -1);
    EXPECT_EQ(keys.FindRowByOper(45), -1);
    // Alt + C is bound twice; the first row wins.
    EXPECT_EQ(keys.FindRowByKey(ZE_HKEY_ALT | 'C'), 28);
    EXPECT_EQ(keys.m_rows[28].nOper, 47);
    // The picks include the first and last rows, the end of the second group (44) and the start of
    // the third (45). VK_F1 + 3 is F4, so row 14 is Alt + F4.
    struct Row {
        int row, oper, nameId, key;
    } rows[] = {{0, 1, 6108, ZE_HKEY_CTRL | 'N'}, {14, 0, 6879, ZE_HKEY_ALT | (VK_F1 + 3)}, {45, 32, 7026, VK_SPACE},
                {59, 57, 7906, VK_ESCAPE}, {44, 61, 7911, ZE_HKEY_SHIFT | 'D'}};
    for (const Row& r : rows) {
        EXPECT_EQ(keys.m_rows[size_t(r.row)].nOper, r.oper) << r.row;
        EXPECT_EQ(keys.m_rows[size_t(r.row)].nNameID, r.nameId) << r.row;
        EXPECT_EQ(keys.m_rows[size_t(r.row)].nKey, r.key) << r.row;
    }
    // Starts at a value that no check below expects, so the first lookup can pass only by writing
    // its result.
    int oper = 99;
    EXPECT_TRUE(keys.GetCommandOper(40033, &oper));
    EXPECT_EQ(oper, 3);
    // A command can be known and still have no operation: the lookup succeeds and gives -1. Only a
    // command missing from the map, such as 40063, returns false.
    EXPECT_TRUE(keys.GetCommandOper(40002, &oper));
    EXPECT_EQ(oper, -1);
    EXPECT_TRUE(keys.GetCommandOper(40107, &oper));
    EXPECT_EQ(oper, 45);
    EXPECT_FALSE(keys.GetCommandOper(40063, &oper));
}

TEST_F(HotKeyTest, KeyCodesAndTheirTexts)
{
    // Ctrl alone is no shortcut key.
    Press(Qt::Key_Control, Qt::ControlModifier);
    EXPECT_EQ(ZE_GetHotKeyCode(KeyMsg(VK_CONTROL)), 0);
    Press(Qt::Key_Shift, Qt::ControlModifier | Qt::ShiftModifier);
    // The message names only 'S'; Ctrl and Shift come from the two presses above. In the result
    // 0x53 is 'S' and 0x30000 holds the two modifier bits.
    const int code = ZE_GetHotKeyCode(KeyMsg('S'));
    EXPECT_EQ(code, 0x30053);
    // Both modifiers go up again before the unknown key is tried, so its 0 is not mixed with held
    // modifiers.
    Release(Qt::Key_Shift, Qt::ControlModifier);
    Release(Qt::Key_Control);
    EXPECT_EQ(ZE_GetHotKeyCode(KeyMsg(0x92)), 0); // an unknown key
    struct Text {
        int key;
        const char16_t* text;
    } texts[] = {{0x30053, u"Ctrl + Shift + S"}, {VK_F1 + 11, u"F12"}, {ZE_HKEY_ALT | VK_OEM_COMMA, u"Alt + Comma"},
                 {VK_LEFT, u"Left(\u2190)"}, {VK_ESCAPE, u"Esc"}, {ZE_HKEY_CTRL | VK_SPACE, u"Ctrl + Space"}};
    for (const Text& t : texts) {
        std::u16string text;
        EXPECT_EQ(ZE_GetHotKeyText(t.key, &text), 1);
        EXPECT_EQ(text, t.text);
    }
    // Preset to show that a failing call empties the text instead of leaving the old one.
    std::u16string none = u"x";
    EXPECT_EQ(ZE_GetHotKeyText(-1, &none), 0);
    EXPECT_TRUE(none.empty());
    // The codes a captured key can have, and the ones an edited file may hold.
    const int good[] = {0x30053, VK_F1 + 11, ZE_HKEY_ALT | VK_OEM_COMMA, VK_RETURN, ZE_HKEY_CTRL | '7'};
    for (int code : good)
        EXPECT_TRUE(ZE_IsShortcutCode(code)) << code;
    // These cover no key at all, a modifier used as the main key, a modifier flag without a key,
    // unknown keys, and a good key with a bit that no valid code has.
    const int bad[] = {0, -1, 5, VK_CONTROL, 0x92, 0x7FFFFFFF, 0x80000 | 'S', ZE_HKEY_CTRL};
    for (int code : bad)
        EXPECT_FALSE(ZE_IsShortcutCode(code)) << code;
}

TEST_F(HotKeyTest, HeldSpaceCountsItsRepeatsAndTheKeyUpResets)
{
    Press(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    // The last argument marks the event as an auto-repeat, as Qt reports a key that is held down.
    Press(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    Press(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    Release(Qt::Key_Space);
    ASSERT_EQ(handler.calls.size(), 4u); // Space (operation 32) has no OnKeyOther
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(handler.calls[size_t(i)].first, 'd');
        EXPECT_EQ(handler.calls[size_t(i)].second.nOper, 32);
        // The first press counts as 1, so two repeats take the count to 3.
        EXPECT_EQ(handler.calls[size_t(i)].second.nRepeat, i + 1);
    }
    EXPECT_EQ(handler.calls[3].first, 'u');
    // With the key up no operation is current, so the next press starts a new count.
    EXPECT_EQ(ZE_GetHotKeyFilter()->m_nOper, -1);
    // Any other operation calls OnKeyOther first.
    handler.calls.clear();
    Chord(Qt::Key_S, Qt::ControlModifier);
    // At least two, because entries 0 and 1 are read next; the release may add more.
    ASSERT_GE(handler.calls.size(), 2u);
    EXPECT_EQ(handler.calls[0].first, 'o');
    EXPECT_EQ(handler.calls[1].second.nOper, 3);
    // Alt + C takes row 28's operation.
    handler.calls.clear();
    Chord(Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(handler.Downs(), (std::vector<int>{47}));
}

TEST_F(HotKeyTest, TypingInAnEditAndEscOnAnOpenComboAreNoShortcuts)
{
    kit::Edit edit;
    ASSERT_TRUE(edit.CreateEx(0, u"EDIT", u"", WS_CHILD | WS_VISIBLE, 5, 5, 100, 20, window, 1));
    edit.SetFocus();
    QWidget* inner = kit::EditInnerWidget(edit);
    // Typing goes to the widget inside the edit, not to the window's host. The text check
    // afterwards shows that the key arrived there and wasn't simply lost.
    Press(Qt::Key_Q, Qt::NoModifier, QStringLiteral("q"), false, inner);
    Release(Qt::Key_Q, Qt::NoModifier, inner);
    EXPECT_TRUE(handler.calls.empty());
    EXPECT_EQ(edit.GetWindowText(), u"q");
    edit.DestroyWindow();

    kit::ComboBox combo;
    ASSERT_TRUE(combo.CreateEx(0, u"COMBOBOX", u"", WS_CHILD | WS_VISIBLE | kit::CBS_DROPDOWNLIST, 5, 5, 100, 120,
                               window, 2));
    combo.AddString(u"a");
    combo.SetFocus();
    combo.ShowDropDown();
    ASSERT_TRUE(combo.GetDroppedState());
    // The open list uses up this Esc to close itself, so the same key can reach the filter only on
    // the next press.
    Press(Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    EXPECT_TRUE(handler.calls.empty());
    EXPECT_FALSE(combo.GetDroppedState());
    // Closed, Esc is the shortcut of operation 57.
    Press(Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    EXPECT_EQ(handler.Downs(), (std::vector<int>{57}));
}

TEST_F(HotKeyTest, TheStartViewLetsOnlyItsOperationsThrough)
{
    // In this mode Ctrl + Z is held back from the handler altogether, without even an OnKeyOther
    // call, while Ctrl + O still gives operation 2.
    ZE_SetViewMode(1);
    Chord(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(handler.calls.empty());
    Chord(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(handler.Downs(), (std::vector<int>{2}));
}

TEST_F(HotKeyTest, MenuCommandsShowTheirKeysAfterATab)
{
    HMENU menu = CreatePopupMenu();
    AppendMenu(menu, MF_STRING, 40033, u"Save");       // operation 3
    AppendMenu(menu, MF_STRING, 40107, u"Snap");       // operation 45: no row
    AppendMenu(menu, MF_STRING, 40002, u"No key");     // mapped to no operation
    AppendMenu(menu, MF_STRING, 12345, u"Unmapped");
    // The separator takes position 4, which is why "Save as" is read at position 5.
    AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenu(menu, MF_STRING | MF_GRAYED, 40042, u"Save as");
    ZE_AddShortcutTexts(menu);
    // Menu texts join the keys without blanks, "Ctrl+S", whereas ZE_GetHotKeyText writes "Ctrl +
    // Shift + S" with them.
    EXPECT_EQ(GetMenuString(menu, 0, MF_BYPOSITION), u"Save\tCtrl+S");
    EXPECT_EQ(GetMenuString(menu, 1, MF_BYPOSITION), u"Snap");
    EXPECT_EQ(GetMenuString(menu, 2, MF_BYPOSITION), u"No key");
    EXPECT_EQ(GetMenuString(menu, 3, MF_BYPOSITION), u"Unmapped");
    EXPECT_EQ(GetMenuString(menu, 5, MF_BYPOSITION), u"Save as\tCtrl+Shift+S");
    // Changing the text must not enable a grayed item.
    EXPECT_EQ(GetMenuState(menu, 5, MF_BYPOSITION) & MF_GRAYED, MF_GRAYED);
    DestroyMenu(menu);
}

TEST_F(HotKeyTest, ListSubMenusReplaceTheNamedItem)
{
    HMENU menu = CreatePopupMenu();
    // Item 40050 stands at position 2 and is the one that the list will replace.
    for (unsigned id : {40031u, 40032u, 40050u, 40033u})
        AppendMenu(menu, MF_STRING, id, u"item");
    const std::vector<std::u16string> texts = {u"a.qvxp", u"b.qvxp", u"c.qvxp"};
    SZE_MENU_LIST list;
    // The position path has one step here: nPos[0] = 2 names the item in the top menu itself.
    list.nDepth = 1;
    list.nPos[0] = 2;
    list.nFirstID = 40046;
    list.pTexts = &texts;
    SZE_MENU_ITEM extra{40061, u"Clear the list"};
    ASSERT_TRUE(ZE_InsertListSubMenu(menu, &list, &extra));
    HMENU sub = GetSubMenu(menu, 2);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(GetMenuString(menu, 2, MF_BYPOSITION), u"item");
    std::vector<UINT> ids;
    for (int i = 0; i < GetMenuItemCount(sub); ++i)
        ids.push_back(GetMenuItemID(sub, i));
    // The three texts take consecutive ids from nFirstID, 40046 to 40048. A separator with id 0
    // follows, and then the extra item with its own id.
    EXPECT_EQ(ids, (std::vector<UINT>{40046, 40047, 40048, 0, 40061}));
    EXPECT_EQ(GetMenuState(sub, 3, MF_BYPOSITION) & MF_SEPARATOR, MF_SEPARATOR);
    // Bad records change nothing.
    for (int depth : {0, 6}) {
        list.nDepth = depth;
        EXPECT_FALSE(ZE_InsertListSubMenu(menu, &list, nullptr));
    }
    // With two steps, the first has to lead into a sub-menu; position 0 holds a plain command, so
    // there is nothing to descend into.
    list.nDepth = 2;
    list.nPos[0] = 0; // a command, not a sub-menu
    EXPECT_FALSE(ZE_InsertListSubMenu(menu, &list, nullptr));
    list.nDepth = 1;
    // The menu has four items, so position 9 is past its end.
    list.nPos[0] = 9;
    EXPECT_FALSE(ZE_InsertListSubMenu(menu, &list, nullptr));
    EXPECT_FALSE(ZE_InsertListSubMenu(menu, nullptr, nullptr));
    // Still the four items from the start: the list took the place of one, and the refused records
    // added or removed none.
    EXPECT_EQ(GetMenuItemCount(menu), 4);
    DestroyMenu(menu);
}

TEST_F(HotKeyTest, ContextMenusNeedTheManagerAndOneClosesTheOther)
{
    LoadMenuTemplates("900 MENU\nBEGIN\n POPUP \"ctx\"\n BEGIN\n  MENUITEM \"Save\", 40033\n  MENUITEM \"Open\", 40032\n "
                      "END\nEND\n");
    // Without the manager the call fails even though template 900 is loaded, so the manager has to
    // be created first.
    EXPECT_FALSE(ZE_TrackPopupMenuRes(900, 10, 10, window)); // no manager yet
    EXPECT_EQ(CZEPopupMenu::GetActive(), nullptr);
    ZE_CreateContextMenuMgr();
    ASSERT_TRUE(ZE_TrackPopupMenuRes(900, 10, 10, window));
    CZEPopupMenu* first = CZEPopupMenu::GetActive();
    ASSERT_NE(first, nullptr);
    // The tracked menu gets its shortcut texts without a call to ZE_AddShortcutTexts here; the
    // popup keeps them apart from the item's label.
    EXPECT_EQ(first->Items()[0].key, u"Ctrl+S");
    // The handle is kept because first can no longer be relied on once another menu takes its
    // place, while IsWindow can still be asked about the handle.
    const HWND firstWindow = first->GetSafeHwnd();
    // A request that fails leaves the open menu alone; only one that succeeds, as the next does,
    // closes it.
    EXPECT_FALSE(ZE_TrackPopupMenuRes(901, 10, 10, window)); // no such resource
    EXPECT_TRUE(IsWindow(firstWindow));
    ASSERT_TRUE(ZE_TrackPopupMenuRes(900, 40, 40, window));
    EXPECT_FALSE(IsWindow(firstWindow));
    ZE_CloseActivePopupMenu(ZE_GetContextMenuMgr());
    EXPECT_EQ(CZEPopupMenu::GetActive(), nullptr);
    // A list record that cannot be placed shows nothing.
    SZE_MENU_LIST bad;
    bad.nDepth = 1;
    // Template 900 has two items, so position 7 doesn't exist and no menu opens, not even one
    // without the list.
    bad.nPos[0] = 7;
    EXPECT_FALSE(ZE_TrackPopupMenuResWithList(900, 10, 10, window, &bad, nullptr));
    EXPECT_EQ(CZEPopupMenu::GetActive(), nullptr);
}

// Uses a plain TEST, as the tracker here is a local object and needs no window.
TEST(PopupTrackerListeners, NullIsIgnored)
{
    CZEPopupTracker tracker;
    tracker.AddHitTestListener(nullptr);
    EXPECT_TRUE(tracker.m_hitTestListeners.empty());
}

} // namespace
