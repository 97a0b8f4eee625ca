// A context menu opened from a button: the button stays pressed while its
// menu is open and comes back up however the menu goes away; a button gone
// first, or an owner that is no button, is left alone.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "ZEButton.h"
#include "ZEPopupMenu.h"
#include "ZEUIResources.h"
#include "ui/Menu.h"
#include "ui/Window.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace {

using namespace ui;

HMENU Sample()
{
    HMENU menu = CreatePopupMenu();
    AppendMenu(menu, MF_STRING, 41001, u"First");
    AppendMenu(menu, MF_STRING, 41002, u"Second");
    return menu;
}

class MenuButtonTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testkit::EnsureApp(); }
    void SetUp() override
    {
        // The manager has to exist before a menu can be shown through it, and TearDown releases it
        // again.
        ZE_CreateContextMenuMgr();
        spy = std::make_unique<testkit::SpyParent>(std::set<WPARAM>{}, 300, 200);
        spy->ShowWindow(SW_SHOW);
        button = std::make_unique<CZEButton>();
        ASSERT_TRUE(button->Create(u"Menu", WS_VISIBLE, RECT{10, 10, 110, 40}, spy.get(), 7));
        // The look of the released button, taken before any menu opens. Later renders are compared
        // with it to tell pressed from released.
        upLook = testkit::Render(*button);
    }
    void TearDown() override
    {
        // The menu is closed first, while its manager, the button and the parent window still
        // exist. The button goes before the parent that holds it, and the queue is emptied last.
        ZE_CloseActivePopupMenu(ZE_GetContextMenuMgr());
        ZE_ReleaseContextMenuMgr();
        button.reset();
        spy.reset();
        testkit::DrainPosted();
    }
    // Opens a menu for the button as its opener does: pressed, then named.
    CZEPopupMenu* OpenFromButton()
    {
        CZEPopupMenu* menu = ZE_ShowPopupMenu(ZE_GetContextMenuMgr(), Sample(), 20, 50, *spy);
        if (!menu)
            return nullptr;
        // The button is pressed before the menu learns of it. From SetOwnerButton on, closing the
        // menu is what brings the button back up.
        button->SetSelect(true, true);
        menu->SetOwnerButton(button.get());
        return menu;
    }

    CZEUIResources resources;
    std::unique_ptr<testkit::SpyParent> spy;
    std::unique_ptr<CZEButton> button;
    QImage upLook;
};

TEST_F(MenuButtonTest, EveryWayOfClosingTheMenuReleasesTheButton)
{
    // Hands a message to the menu's pre-translate step, as a message loop does before dispatching,
    // so keys and presses outside the menu can be tried without real input.
    const auto key = [](HWND to, UINT message, WPARAM wParam) {
        MSG msg;
        msg.hwnd = to;
        msg.message = message;
        msg.wParam = wParam;
        return kit::PopupMenuPreTranslate(&msg);
    };
    const HWND outside = *spy;
    struct Case {
        const char* name;
        std::function<void(CZEPopupMenu*)> close;
    } cases[] = {
        {"Esc", [&](CZEPopupMenu* m) { key(*m, WM_KEYDOWN, VK_ESCAPE); }},
        {"command", [](CZEPopupMenu* m) { m->Invoke(1); }},
        {"outside press", [&](CZEPopupMenu*) { key(outside, WM_LBUTTONDOWN, 0); }},
        {"next menu", [&](CZEPopupMenu*) { ZE_ShowPopupMenu(ZE_GetContextMenuMgr(), Sample(), 60, 60, outside); }},
        {"manager", [](CZEPopupMenu*) { ZE_CloseActivePopupMenu(ZE_GetContextMenuMgr()); }},
    };
    for (const Case& c : cases) {
        CZEPopupMenu* menu = OpenFromButton();
        ASSERT_NE(menu, nullptr) << c.name;
        EXPECT_EQ(CZEPopupMenu::GetActive(), menu) << c.name;
        EXPECT_EQ(menu->GetOwnerButton(), button.get()) << c.name;
        // The handle is copied before closing because the menu object may be gone afterwards. From
        // there on only the handle is tested, not the pointer.
        const HWND window = *menu;
        EXPECT_TRUE(button->IsSelected()) << c.name;
        EXPECT_FALSE(testkit::Render(*button) == upLook) << c.name; // drawn pressed
        c.close(menu);
        EXPECT_FALSE(IsWindow(window)) << c.name;
        EXPECT_FALSE(button->IsSelected()) << c.name;
        EXPECT_TRUE(testkit::Render(*button) == upLook) << c.name;
        // The "next menu" case leaves its second menu open, so it is closed here before the next
        // case starts.
        ZE_CloseActivePopupMenu(ZE_GetContextMenuMgr());
    }
}

TEST_F(MenuButtonTest, AButtonGoneFirstOrAnOwnerThatIsNoButtonIsLeftAlone)
{
    CZEPopupMenu* menu = OpenFromButton();
    ASSERT_NE(menu, nullptr);
    // The menu still names this button as its owner. GetOwnerButton must then give null, so that
    // closing the menu doesn't reach a destroyed object.
    button.reset(); // the dialog went away with the menu open
    EXPECT_EQ(menu->GetOwnerButton(), nullptr);
    ZE_CloseActivePopupMenu(ZE_GetContextMenuMgr());
    EXPECT_EQ(CZEPopupMenu::GetActive(), nullptr);

    menu = ZE_ShowPopupMenu(ZE_GetContextMenuMgr(), Sample(), 20, 50, *spy);
    ASSERT_NE(menu, nullptr);
    // The parent is a valid window but not a CZEButton, so closing the menu must not treat it as
    // one. The window still has to be there afterwards.
    menu->SetOwnerButton(spy.get());
    ZE_CloseActivePopupMenu(ZE_GetContextMenuMgr());
    EXPECT_EQ(CZEPopupMenu::GetActive(), nullptr);
    EXPECT_TRUE(IsWindow(*spy));
}

} // namespace
