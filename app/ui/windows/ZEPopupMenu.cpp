/*
 * Loads menu resources, completes them and shows them as pop-up menus. A request goes through
 * Track: the list sub-menu is put in, the menu is cut loose from its resource, shortcut texts are
 * added, and the result is shown after the open menu has been closed. The shared manager gates
 * this path: until it is created and after it is released, requests show nothing. A menu handle
 * has one owner at each step, so every early exit destroys what it still holds.
 */
#include "ZEPopupMenu.h"

#include <algorithm>
#include <memory>

#include "ZEHotKeyMgr.h"
#include "ui/kit/Button.h"

namespace {

std::unique_ptr<CZEContextMenuMgr> g_contextMenus;

} // namespace

CZEPopupMenu* CZEPopupMenu::Show(ui::HMENU menu, int x, int y, ui::HWND owner)
{
    if (!ui::IsMenu(menu))
        return nullptr;
    return static_cast<CZEPopupMenu*>(ShowNew(new CZEPopupMenu(menu, owner), x, y));
}

// The kit may have a plain menu of its own open; the cast turns that into null.
CZEPopupMenu* CZEPopupMenu::GetActive() { return dynamic_cast<CZEPopupMenu*>(ui::kit::PopupMenu::GetActive()); }

ui::Wnd* CZEPopupMenu::GetOwnerButton() const
{
    // The handle is tested on each call because the button's window may be destroyed while the
    // menu is still open.
    return m_hOwnerButton && ui::IsWindow(m_hOwnerButton) ? ui::Wnd::FromHandle(m_hOwnerButton) : nullptr;
}

ui::LRESULT CZEPopupMenu::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    // Done before the kit handles the message, while this object and its button handle are still
    // intact. An owner that is not a kit button is left alone.
    if (message == ui::WM_DESTROY)
        if (auto* button = dynamic_cast<ui::kit::Button*>(GetOwnerButton()))
            button->SetSelect(false, true);
    return ui::kit::PopupMenu::WindowProc(message, wParam, lParam);
}

void ZE_CreateContextMenuMgr()
{
    if (!g_contextMenus)
        g_contextMenus = std::make_unique<CZEContextMenuMgr>();
}

void ZE_ReleaseContextMenuMgr() { g_contextMenus.reset(); }

CZEContextMenuMgr* ZE_GetContextMenuMgr() { return g_contextMenus.get(); }

// Call it once per menu: the shortcut is appended to whatever label is there, so a second pass
// would append it again. Without a hot-key manager the loop does not run and the labels stay
// plain.
void ZE_AddShortcutTexts(ui::HMENU menu)
{
    const CZEHotKeyMgr* keys = ZE_GetHotKeyMgr();
    const int count = ui::GetMenuItemCount(menu);
    for (int pos = 0; keys && pos < count; ++pos) {
        const ui::UINT id = ui::GetMenuItemID(menu, pos);
        const std::u16string label = ui::GetMenuString(menu, ui::UINT(pos), ui::MF_BYPOSITION);
        int oper = -1;
        // Sub-menus answer -1 as their id and separators 0; neither has a command to look up.
        if (id == ui::UINT(-1) || id == 0 || label.empty() || !keys->GetCommandOper(id, &oper) || oper < 0)
            continue;
        const int row = keys->FindRowByOper(oper);
        // A command can have a row and still no key, which is stored as -1.
        if (row < 0 || keys->m_rows[size_t(row)].nKey == -1)
            continue;
        std::u16string text;
        ZE_GetHotKeyText(keys->m_rows[size_t(row)].nKey, &text);
        std::erase(text, u' ');
        // Modifying an item sets its flags anew, so the grayed, disabled and checked states are
        // read first and passed back in.
        const ui::UINT state = ui::GetMenuState(menu, ui::UINT(pos), ui::MF_BYPOSITION);
        ui::ModifyMenu(menu, ui::UINT(pos), ui::MF_BYPOSITION | (state & (ui::MF_GRAYED | ui::MF_DISABLED | ui::MF_CHECKED)),
                       id, (label + u"\t" + text).c_str());
    }
}

bool ZE_InsertListSubMenu(ui::HMENU menu, const SZE_MENU_LIST* list, const SZE_MENU_ITEM* extra)
{
    // The upper bound of 5 is the size of nPos; a greater depth would read past it.
    if (!list || list->nDepth < 1 || list->nDepth > 5 || !ui::IsMenu(menu))
        return false;
    // With nDepth 2 and nPos {3, 1}, the walk enters the sub-menu at position 3, and item 1 in
    // there is the one replaced.
    for (int i = 0; i < list->nDepth - 1; ++i) {
        menu = ui::GetSubMenu(menu, list->nPos[i]);
        if (!menu)
            return false;
    }
    const int pos = list->nPos[list->nDepth - 1];
    if (pos < 0 || pos >= ui::GetMenuItemCount(menu))
        return false;
    ui::HMENU sub = ui::CreatePopupMenu();
    // Ids follow the order of the texts: a first id of 1000 with three texts gives 1000, 1001 and
    // 1002. The extra item has its own id, which must lie outside that run to be told apart.
    unsigned id = list->nFirstID;
    if (list->pTexts)
        for (const std::u16string& text : *list->pTexts)
            ui::AppendMenu(sub, ui::MF_STRING, id++, text.c_str());
    if (extra) {
        ui::AppendMenu(sub, ui::MF_SEPARATOR, 0, nullptr);
        ui::AppendMenu(sub, ui::MF_STRING, extra->nID, extra->strText.c_str());
    }
    // The item keeps its label and only changes from a command into a sub-menu.
    const std::u16string label = ui::GetMenuString(menu, ui::UINT(pos), ui::MF_BYPOSITION);
    if (!ui::ModifyMenu(menu, ui::UINT(pos), ui::MF_BYPOSITION | ui::MF_POPUP, reinterpret_cast<uintptr_t>(sub),
                        label.c_str())) {
        // Until the change succeeds, the new sub-menu belongs to no menu and must be destroyed
        // here; afterwards it goes with its parent.
        ui::DestroyMenu(sub);
        return false;
    }
    return true;
}

CZEPopupMenu* ZE_ShowPopupMenu(CZEContextMenuMgr* mgr, ui::HMENU menu, int x, int y, ui::HWND owner)
{
    if (!mgr) {
        // The menu was handed over by the caller, so it is destroyed even though nothing is shown.
        ui::DestroyMenu(menu);
        return nullptr;
    }
    if (ui::kit::PopupMenu::GetActive() && !mgr->m_bKeepActive)
        ui::kit::PopupMenu::CloseActive();
    // The menus never take the focus here: the pre-translation gives them
    // their keys while they are open.
    return CZEPopupMenu::Show(menu, x, y, owner);
}

void ZE_CloseActivePopupMenu(CZEContextMenuMgr* mgr)
{
    if (mgr && ui::kit::PopupMenu::GetActive() && !mgr->m_bKeepActive)
        ui::kit::PopupMenu::CloseActive();
}

namespace {

bool Track(int menuId, int x, int y, ui::HWND owner, const SZE_MENU_LIST* list, const SZE_MENU_ITEM* extra)
{
    CZEContextMenuMgr* mgr = ZE_GetContextMenuMgr();
    if (!mgr)
        return false;
    ui::HMENU loaded = ui::LoadMenu(menuId);
    if (!loaded)
        return false;
    ui::HMENU menu = ui::GetSubMenu(loaded, 0);
    // Here the pop-up is still part of the loaded menu, so destroying that one frees both.
    if (!menu || (list && !ZE_InsertListSubMenu(menu, list, extra))) {
        ui::DestroyMenu(loaded);
        return false;
    }
    // Removing the item does not destroy its sub-menu. Without this step the next line would
    // destroy the menu about to be shown.
    ui::RemoveMenu(loaded, 0, ui::MF_BYPOSITION); // detached: the popup takes it over
    ui::DestroyMenu(loaded);
    ZE_AddShortcutTexts(menu);
    return ZE_ShowPopupMenu(mgr, menu, x, y, owner) != nullptr; // a failed show destroys the menu
}

} // namespace

bool ZE_TrackPopupMenuRes(int menuId, int x, int y, ui::HWND owner) { return Track(menuId, x, y, owner, nullptr, nullptr); }

bool ZE_TrackPopupMenuResWithList(int menuId, int x, int y, ui::HWND owner, const SZE_MENU_LIST* list,
                                  const SZE_MENU_ITEM* extra)
{
    // Without a list nothing is shown, not even the plain menu.
    if (list)
        Track(menuId, x, y, owner, list, extra);
    return false;
}
