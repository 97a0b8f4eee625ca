// Menus and the kit's popup menu: the menu tree and its bad handles, menu
// resources with texts by id, the popup's items and shortcut column, a
// click posting the command, one menu at a time, outside presses and the
// menu keys through pre-translation.
#include "UiTestSupport.h"
#include "ui/Menu.h"
#include "ui/Window.h"
#include "ui/kit/PopupMenu.h"

namespace uitest {
namespace {

using kit::PopupMenu;

// Each test starts with one logging owner window and no menu open. Some tests finish with a menu
// still showing, so closing it is left to the teardown.
class PopupMenuTest : public UiTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(owner.CreateTop(0, 0, 300, 200));
        // The popup sees each message first. Only when it answers false does || go on to the
        // ordinary walk, which is how an open menu can take keys addressed to its owner.
        SetPreTranslateHook([](MSG* msg) { return kit::PopupMenuPreTranslate(msg) || WalkPreTranslateTree(msg); });
    }
    void TearDown() override
    {
        // The open popup goes first, while the owner it was shown for still exists. With no popup
        // open there is nothing to close.
        PopupMenu::CloseActive();
        owner.DestroyWindow();
        UiTest::TearDown();
    }
    // The tests rely on these positions: 0 Save, 1 Grayed, 2 the separator, 3 More, 4 Last. Nobody
    // here destroys the result, because the popup it is shown in takes it over and destroys it on
    // closing.
    static HMENU Sample()
    {
        HMENU sub = CreatePopupMenu();
        AppendMenu(sub, MF_STRING, 300, u"Deep");
        HMENU menu = CreatePopupMenu();
        // The tab splits the text: what stands before it becomes the label "Save", what follows
        // becomes the key "Ctrl+S".
        AppendMenu(menu, MF_STRING, 100, u"Save\tCtrl+S");
        AppendMenu(menu, MF_STRING | MF_GRAYED, 101, u"Grayed");
        AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
        // With MF_POPUP the id argument carries the sub-menu's handle, and from then on the
        // sub-menu belongs to this menu.
        AppendMenu(menu, MF_POPUP, reinterpret_cast<uintptr_t>(sub), u"More");
        AppendMenu(menu, MF_STRING, 102, u"Last");
        return menu;
    }
    // The whole wParam is kept, so comparing it with 100 also checks that its high word is zero,
    // as it is for a command from a menu.
    std::vector<WPARAM> Commands() const
    {
        std::vector<WPARAM> ids;
        for (const Received& r : owner.Of(WM_COMMAND))
            ids.push_back(r.wParam);
        return ids;
    }
    // The point is in the popup's client coordinates, as mouse messages expect. The index is not
    // checked, so it must be below Items().size().
    POINT Centre(const PopupMenu* popup, int index) const
    {
        const RECT& r = popup->Items()[size_t(index)].rect;
        return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    // The key is addressed to the owner, not to the popup, so the menu can get it only through the
    // hook set in SetUp.
    void Key(int vk)
    {
        MSG msg;
        msg.hwnd = owner;
        msg.message = WM_KEYDOWN;
        msg.wParam = WPARAM(vk);
        PreTranslateAndDispatch(&msg);
    }

    Probe owner;
};

TEST(MenuTree, ItemsStatesAndOwnership)
{
    HMENU sub = CreatePopupMenu();
    AppendMenu(sub, MF_STRING, 7, u"inner");
    HMENU menu = CreateMenu();
    EXPECT_TRUE(AppendMenu(menu, MF_STRING, 1, u"one"));
    EXPECT_TRUE(AppendMenu(menu, MF_POPUP, reinterpret_cast<uintptr_t>(sub), u"sub"));
    // Inserting at position 0 pushes the others down: the separator is 0, "one" is 1 and "sub" is
    // 2 in the checks that follow.
    EXPECT_TRUE(InsertMenu(menu, 0, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr));
    EXPECT_EQ(GetMenuItemCount(menu), 3);
    EXPECT_EQ(GetMenuItemID(menu, 0), 0u);
    EXPECT_EQ(GetMenuItemID(menu, 1), 1u);
    // An item that opens a sub-menu has no command id and answers -1, while the separator answers
    // the 0 it was added with.
    EXPECT_EQ(GetMenuItemID(menu, 2), UINT(-1));
    EXPECT_EQ(GetSubMenu(menu, 2), sub);
    // By command searches the sub-menus.
    EXPECT_EQ(GetMenuString(menu, 7, MF_BYCOMMAND), u"inner");
    // The answer is the state before the call, so 0 means it was unchecked. Without MF_BYPOSITION
    // the 7 is a command, found inside the sub-menu.
    EXPECT_EQ(CheckMenuItem(menu, 7, MF_CHECKED), 0u);
    EXPECT_EQ(GetMenuState(sub, 0, MF_BYPOSITION) & MF_CHECKED, MF_CHECKED);
    EXPECT_EQ(EnableMenuItem(menu, 1, MF_GRAYED), 0u);
    EXPECT_EQ(GetMenuState(menu, 1, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED);
    // The item is found by its old id 1 and leaves with id 5, so later lookups must use 5.
    EXPECT_TRUE(ModifyMenu(menu, 1, MF_BYCOMMAND | MF_STRING, 5, u"five"));
    EXPECT_EQ(GetMenuString(menu, 5, MF_BYCOMMAND), u"five");
    // Bad handles and items answer failure and change nothing.
    EXPECT_EQ(GetMenuItemCount(nullptr), -1);
    EXPECT_FALSE(AppendMenu(menu, MF_POPUP, 12345, u"bad sub"));
    // A menu inside itself would make the tree a cycle, and a walk down its sub-menus would have
    // no end.
    EXPECT_FALSE(AppendMenu(menu, MF_POPUP, reinterpret_cast<uintptr_t>(menu), u"itself"));
    EXPECT_EQ(GetMenuState(menu, 99, MF_BYCOMMAND), UINT(-1));
    EXPECT_FALSE(DeleteMenu(menu, 9, MF_BYPOSITION));
    EXPECT_EQ(GetMenuItemCount(menu), 3);
    // Destroying a menu destroys what it owns.
    EXPECT_TRUE(DestroyMenu(menu));
    EXPECT_FALSE(IsMenu(sub));
    // A handle already destroyed answers failure, so a second destroy is harmless.
    EXPECT_FALSE(DestroyMenu(menu));
}

TEST(MenuTree, ResourcesTakeTextsById)
{
    // Any id but 6108 gives "?", so a lookup with the wrong id shows up as a wrong text.
    SetMenuStringSource([](int id) { return id == 6108 ? std::u16string(u"New project") : std::u16string(u"?"); });
    const int read = LoadMenuTemplates(R"(// menus
500 MENU
BEGIN
    POPUP "context"
    BEGIN
        MENUITEM "#6108", 40031
        MENUITEM SEPARATOR
        MENUITEM "Plain", 40032, GRAYED
        POPUP "Recent"
        BEGIN
            MENUITEM "x", 40046
        END
    END
END
501 MENU
BEGIN
    MENUITEM broken
END
)");
    // Only menu 500 counts. The broken item in 501 drops that whole menu but leaves the one read
    // before it usable.
    EXPECT_EQ(read, 1);
    HMENU menu = LoadMenu(500);
    ASSERT_NE(menu, nullptr);
    HMENU context = GetSubMenu(menu, 0);
    // The separator counts as an item, and "Recent" counts once whatever it holds.
    EXPECT_EQ(GetMenuItemCount(context), 4);
    EXPECT_EQ(GetMenuString(context, 40031, MF_BYCOMMAND), u"New project");
    EXPECT_EQ(GetMenuState(context, 40032, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED);
    EXPECT_EQ(GetMenuItemID(GetSubMenu(context, 3), 0), 40046u);
    EXPECT_EQ(LoadMenu(501), nullptr);
    DestroyMenu(menu);
    // The source is shared by the whole program, so it is taken out again before other tests run.
    SetMenuStringSource(nullptr);
}

TEST_F(PopupMenuTest, ItemsSplitLabelAndKeyAndAClickPostsTheCommand)
{
    PopupMenu* popup = PopupMenu::Show(Sample(), 50, 50, owner);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(PopupMenu::GetActive(), popup);
    ASSERT_EQ(popup->Items().size(), 5u);
    EXPECT_EQ(popup->Items()[0].label, u"Save");
    EXPECT_EQ(popup->Items()[0].key, u"Ctrl+S");
    EXPECT_TRUE(popup->Items()[4].key.empty());
    // The handle is kept because the click closes the popup; after that only the handle is asked
    // about, not the object.
    const HWND window = popup->GetSafeHwnd();
    EXPECT_TRUE(IsWindowVisible(window));
    // A grayed item does nothing.
    const POINT grayed = Centre(popup, 1);
    SendMessage(window, WM_LBUTTONUP, 0, MAKELPARAM(grayed.x, grayed.y));
    EXPECT_EQ(PopupMenu::GetActive(), popup);
    const POINT save = Centre(popup, 0);
    SendMessage(window, WM_MOUSEMOVE, 0, MAKELPARAM(save.x, save.y));
    EXPECT_EQ(popup->GetHotItem(), 0);
    SendMessage(window, WM_LBUTTONUP, 0, MAKELPARAM(save.x, save.y));
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(PopupMenu::GetActive(), nullptr);
    EXPECT_TRUE(Commands().empty()); // posted, not sent
    // The command arrives only now, when the popup's window is already gone.
    testkit::DrainPosted();
    EXPECT_EQ(Commands(), (std::vector<WPARAM>{100}));
    EXPECT_TRUE(owner.Of(WM_COMMAND).front().posted);
}

TEST_F(PopupMenuTest, ASecondMenuClosesTheFirst)
{
    PopupMenu* first = PopupMenu::Show(Sample(), 10, 10, owner);
    ASSERT_NE(first, nullptr);
    const HWND firstWindow = first->GetSafeHwnd();
    // Both handles are read before the second Show, which closes the first popup.
    HMENU firstMenu = first->GetMenu();
    PopupMenu* second = PopupMenu::Show(Sample(), 60, 60, owner);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(IsWindow(firstWindow));
    // Closing a popup also destroys the menu it was given.
    EXPECT_FALSE(IsMenu(firstMenu));
    EXPECT_EQ(PopupMenu::GetActive(), second);
    // An empty or bad menu shows nothing and leaves the open one.
    EXPECT_EQ(PopupMenu::Show(CreatePopupMenu(), 0, 0, owner), nullptr);
    EXPECT_EQ(PopupMenu::Show(nullptr, 0, 0, owner), nullptr);
    EXPECT_EQ(PopupMenu::GetActive(), second);
}

TEST_F(PopupMenuTest, HoverOpensSubMenusAndAPressOutsideClosesAll)
{
    PopupMenu* popup = PopupMenu::Show(Sample(), 50, 50, owner);
    ASSERT_NE(popup, nullptr);
    const POINT more = Centre(popup, 3);
    // Hovering is enough to open the sub-menu, and it is open by the time SendMessage returns.
    SendMessage(*popup, WM_MOUSEMOVE, 0, MAKELPARAM(more.x, more.y));
    PopupMenu* sub = popup->GetSubMenuPopup();
    ASSERT_NE(sub, nullptr);
    RECT parentRect, subRect;
    GetWindowRect(*popup, &parentRect);
    GetWindowRect(*sub, &subRect);
    // The sub-menu opens to the right and may overlap its parent by up to 4 pixels: with a right
    // edge at 200, its left may be 196 or more.
    EXPECT_GE(subRect.left, parentRect.right - 4);
    const HWND subWindow = sub->GetSafeHwnd();
    // Moving to another item closes the sub-menu.
    const POINT last = Centre(popup, 4);
    SendMessage(*popup, WM_MOUSEMOVE, 0, MAKELPARAM(last.x, last.y));
    EXPECT_FALSE(IsWindow(subWindow));
    // A press on the owner closes the menu and still reaches the owner.
    MSG press;
    press.hwnd = owner;
    press.message = WM_LBUTTONDOWN;
    press.lParam = MAKELPARAM(5, 5);
    // Clearing the log makes the single press counted below the one dispatched here.
    owner.log.clear();
    PreTranslateAndDispatch(&press);
    EXPECT_EQ(PopupMenu::GetActive(), nullptr);
    EXPECT_EQ(owner.Of(WM_LBUTTONDOWN).size(), 1u);
}

TEST_F(PopupMenuTest, MenuKeysMoveOpenChooseAndClose)
{
    PopupMenu* popup = PopupMenu::Show(Sample(), 50, 50, owner);
    ASSERT_NE(popup, nullptr);
    owner.log.clear();
    Key(VK_DOWN);                 // Save
    Key(VK_DOWN);                 // Grayed (highlighted, not usable)
    Key(VK_DOWN);                 // the separator is skipped: More
    // Nothing is hot at first, so three presses go 0, 1, 3, stepping over the separator at 2.
    EXPECT_EQ(popup->GetHotItem(), 3);
    Key(VK_RIGHT);
    ASSERT_NE(popup->GetSubMenuPopup(), nullptr);
    EXPECT_EQ(popup->GetSubMenuPopup()->GetHotItem(), 0);
    Key(VK_ESCAPE);               // closes the sub-menu only
    EXPECT_EQ(popup->GetSubMenuPopup(), nullptr);
    EXPECT_EQ(PopupMenu::GetActive(), popup);
    Key(VK_UP);                   // back over the separator to Grayed
    EXPECT_EQ(popup->GetHotItem(), 1);
    Key(VK_RETURN);               // grayed: nothing
    EXPECT_EQ(PopupMenu::GetActive(), popup);
    Key(VK_DOWN);
    Key(VK_DOWN);                 // More, then Last
    // From 1 the two presses go to 3 and then 4, again passing over 2.
    EXPECT_EQ(popup->GetHotItem(), 4);
    Key(VK_RETURN);
    EXPECT_EQ(PopupMenu::GetActive(), nullptr);
    testkit::DrainPosted();
    EXPECT_EQ(Commands(), (std::vector<WPARAM>{102}));
    EXPECT_TRUE(owner.Of(WM_KEYDOWN).empty()); // the menu took every key
}

TEST_F(PopupMenuTest, TheHotItemIsDrawnByTheVisualManager)
{
    PopupMenu* popup = PopupMenu::Show(Sample(), 50, 50, owner);
    ASSERT_NE(popup, nullptr);
    // The idle picture must be taken before the item turns hot, so that the same pixel can be
    // compared in both.
    const QImage idle = testkit::Render(*popup);
    const POINT save = Centre(popup, 0);
    popup->SetHotItem(0, false);
    const QImage hot = testkit::Render(*popup);
    EXPECT_NE(idle.pixel(save.x, popup->Items()[0].rect.top + 1), hot.pixel(save.x, popup->Items()[0].rect.top + 1));
    // A COLORREF holds blue in its high byte, so 0xE8C89C is red 9C, green C8, blue E8. The mask
    // leaves alpha out of the comparison.
    EXPECT_EQ(hot.pixel(save.x, popup->Items()[0].rect.top + 1) & 0xFFFFFF,
              QColor(gdi::QColorFromColorRef(0xE8C89C)).rgb() & 0xFFFFFF);
}

} // namespace
} // namespace uitest
