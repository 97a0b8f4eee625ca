// The kit's popup menu: a menu (HMENU, taken over) shown as a top-level
// window that takes no focus, with one more window per open sub-menu. Only
// one kit popup menu is open at a time: showing one sends WM_CLOSE to the
// active one. The pointer over an item highlights it (a pop-up item opens
// its sub-menu at once); a release on an enabled command closes every level
// and posts WM_COMMAND (id) to the owner. A command's text "label\tkey"
// draws the key right-aligned. Keys never reach the menu: the application's
// pre-translation hands them to PopupMenuPreTranslate while a menu is open
// (Up/Down move, Right opens and Left closes a sub-menu, Enter chooses, Esc
// closes a level), which also closes the menu on a button press outside it
// (that press is not eaten). Drawing goes through the visual manager's menu
// hooks. Closed menus delete themselves. A derived menu class (the top level
// only; sub-menus are plain) is shown with ShowNew. UI thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/Menu.h"
#include "ui/Wnd.h"

namespace ui::kit {

// One item as the menu lays it out (window client coordinates).
struct PopupMenuItem {
    UINT id = 0;
    UINT flags = 0; // MF_* of the item
    std::u16string label;
    std::u16string key; // the text after the tab
    HMENU sub = nullptr;
    RECT rect;
};

class PopupMenu : public Wnd {
public:
    // Shows menu at the screen point for owner; the menu is the popup's from
    // then on (destroyed with it, also on failure). Null when it cannot be
    // shown (a bad menu or an empty one).
    static PopupMenu* Show(HMENU menu, int x, int y, HWND owner);
    // The open top-level popup menu, null when none.
    static PopupMenu* GetActive();
    // Sends WM_CLOSE to the active menu.
    static void CloseActive();
    // The font menus draw their texts with (null: the kit's default font).
    static void SetMenuFont(gdi::HFONT font);
    static gdi::HFONT GetMenuFont();

    const std::vector<PopupMenuItem>& Items() const { return m_items; }
    int GetHotItem() const { return m_hot; }
    // The open sub-menu's popup, null when none.
    PopupMenu* GetSubMenuPopup() const { return m_child; }
    // Highlights an item (-1 none); a pop-up item opens its sub-menu.
    void SetHotItem(int index, bool openSub);
    // Chooses an item as a click does (nothing for separators, grayed items
    // and pop-ups).
    void Invoke(int index);
    HMENU GetMenu() const { return m_menu; }

protected:
    // A top-level menu owning menu, for owner.
    PopupMenu(HMENU menu, HWND owner) : PopupMenu(menu, true, owner, nullptr) {}
    ~PopupMenu() override;
    // Shows popup (new, made with the constructor above) as Show does; it is
    // deleted, its menu with it, when it cannot be shown.
    static PopupMenu* ShowNew(PopupMenu* popup, int x, int y);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;

private:
    PopupMenu(HMENU menu, bool ownsMenu, HWND owner, PopupMenu* parent);
    bool CreateAt(int x, int y);
    void Layout(SIZE* size);
    void Paint();
    int ItemAt(POINT pt) const;
    void OpenSub(int index);
    void CloseSub();
    PopupMenu* Root();

    friend bool PopupMenuPreTranslate(MSG* msg);

    HMENU m_menu;
    bool m_ownsMenu;
    HWND m_owner;
    PopupMenu* m_parent;
    PopupMenu* m_child = nullptr; // deletes itself when its window goes
    std::vector<PopupMenuItem> m_items;
    int m_hot = -1;
};

// The application's pre-translation calls it first for every message while
// a kit popup menu is open; true eats the message (menu keys).
bool PopupMenuPreTranslate(MSG* msg);

} // namespace ui::kit
