// Context menus: menu resources shown through the kit's popup menu, each
// command given the text of its shortcut key after a tab, and an item that
// callers may replace by a sub-menu built from a list of texts (recent
// items and the like). Only one popup menu is open at a time. Menus are
// shown only while the context-menu manager exists (the environment makes
// it at start-up). UI thread only.
#pragma once

#include <string>
#include <vector>

#include "ui/Menu.h"
#include "ui/kit/PopupMenu.h"

// The program's context menu: the kit's popup menu that remembers the
// button that opened it (set by the opener after showing it); when the menu
// goes away a kit button there is unselected and redrawn, so a button kept
// pressed while its menu is open comes back up.
class CZEPopupMenu : public ui::kit::PopupMenu {
public:
    // As the kit's Show.
    static CZEPopupMenu* Show(ui::HMENU menu, int x, int y, ui::HWND owner);
    // The open top-level menu when it is one of these, else null.
    static CZEPopupMenu* GetActive();

    // Not owned; kept as a handle, so a button gone first is simply skipped.
    void SetOwnerButton(ui::Wnd* button) { m_hOwnerButton = button ? button->GetSafeHwnd() : nullptr; }
    ui::Wnd* GetOwnerButton() const;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    using ui::kit::PopupMenu::PopupMenu;

    ui::HWND m_hOwnerButton = nullptr;
};

// The context-menu manager: keep-active set leaves an open menu open when
// another is shown.
struct CZEContextMenuMgr {
    bool m_bKeepActive = false;
};
void ZE_CreateContextMenuMgr();
void ZE_ReleaseContextMenuMgr();
CZEContextMenuMgr* ZE_GetContextMenuMgr();

// A sub-menu made of texts: the first depth - 1 positions walk down the
// sub-menus, the last names the item replaced; ids run from the first id.
struct SZE_MENU_LIST {
    int nPos[5] = {0, 0, 0, 0, 0};
    int nDepth = 0;
    unsigned nFirstID = 0;
    const std::vector<std::u16string>* pTexts = nullptr; // not owned
};

struct SZE_MENU_ITEM {
    unsigned nID = 0;
    std::u16string strText;
};

bool ZE_TrackPopupMenuRes(int menuId, int x, int y, ui::HWND owner);
// As ZE_TrackPopupMenuRes with the list sub-menu put in first (nothing is
// shown when it cannot be); always false.
bool ZE_TrackPopupMenuResWithList(int menuId, int x, int y, ui::HWND owner, const SZE_MENU_LIST* list,
                                  const SZE_MENU_ITEM* extra);
bool ZE_InsertListSubMenu(ui::HMENU menu, const SZE_MENU_LIST* list, const SZE_MENU_ITEM* extra);
// "label\tCtrl+S" for each top-level command that has a key.
void ZE_AddShortcutTexts(ui::HMENU menu);
// Shows menu (taken over) at (x, y) for owner, closing the open one unless
// the manager keeps it; null when it cannot be shown.
CZEPopupMenu* ZE_ShowPopupMenu(CZEContextMenuMgr* mgr, ui::HMENU menu, int x, int y, ui::HWND owner);
void ZE_CloseActivePopupMenu(CZEContextMenuMgr* mgr);
