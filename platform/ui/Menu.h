// Menus (HMENU): a tree of items, each a command (id and text), a separator
// or a pop-up item that owns a sub-menu, with checked and grayed states.
// Win32's names and results; a handle is a checked id, so a destroyed menu's
// handle is refused rather than followed. Destroying a menu destroys the
// sub-menus it owns. Menu resources come from MENU blocks of the resource
// template text (LoadMenuTemplates): POPUP "text" / MENUITEM "text", id /
// MENUITEM SEPARATOR between BEGIN and END, where a text of the form
// "#6108" is replaced through the installed string source (texts by id).
// UI thread only.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "UiTypes.h"

namespace ui {

struct HMENU__;
using HMENU = HMENU__*;

inline constexpr UINT MF_STRING = 0x0, MF_BYCOMMAND = 0x0, MF_ENABLED = 0x0, MF_UNCHECKED = 0x0, MF_GRAYED = 0x1,
                      MF_DISABLED = 0x2, MF_CHECKED = 0x8, MF_POPUP = 0x10, MF_SEPARATOR = 0x800,
                      MF_BYPOSITION = 0x400;
inline constexpr UINT TPM_LEFTALIGN = 0x0, TPM_RIGHTBUTTON = 0x2, TPM_RETURNCMD = 0x100;

HMENU CreateMenu();
HMENU CreatePopupMenu();
BOOL DestroyMenu(HMENU menu);
BOOL IsMenu(HMENU menu);

// item is a command id, or the sub-menu for MF_POPUP (which the menu then
// owns).
BOOL AppendMenu(HMENU menu, UINT flags, uintptr_t item, const char16_t* text);
BOOL InsertMenu(HMENU menu, UINT position, UINT flags, uintptr_t item, const char16_t* text);
// Replaces the item's kind, id or sub-menu and text (an owned sub-menu that
// is replaced is destroyed).
BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, uintptr_t item, const char16_t* text);
// DeleteMenu destroys an item's sub-menu; RemoveMenu hands it back unowned.
BOOL DeleteMenu(HMENU menu, UINT position, UINT flags);
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags);

int GetMenuItemCount(HMENU menu);          // -1 for a bad handle
UINT GetMenuItemID(HMENU menu, int pos);   // -1 (as UINT) for pop-ups and bad positions; 0 for separators
HMENU GetSubMenu(HMENU menu, int pos);
// The item's text (empty when none); flags MF_BYCOMMAND or MF_BYPOSITION.
std::u16string GetMenuString(HMENU menu, UINT item, UINT flags);
// MF_* state bits, -1 (as UINT) for no such item.
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
// Answer the previous state, -1 (as DWORD) for no such item.
UINT CheckMenuItem(HMENU menu, UINT item, UINT flags);
UINT EnableMenuItem(HMENU menu, UINT item, UINT flags);

// Menu resources: parses MENU blocks ("<id> MENU" then BEGIN … END) out of
// template text, replacing earlier ones of the same id; answers how many
// were read. A block that cannot be read is skipped whole.
int LoadMenuTemplates(std::string_view text);
// A new menu made from the resource (null when there is none).
HMENU LoadMenu(int id);
// Where "#<id>" item texts come from.
void SetMenuStringSource(std::function<std::u16string(int id)> source);

} // namespace ui
