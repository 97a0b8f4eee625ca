// Window classes by name (style, procedure, cursor, background brush) and
// registered message numbers. One registry per process, made on first use;
// UI thread only, except RegisterWindowMessage (any thread).
#pragma once

#include <string>
#include <string_view>

#include "UiTypes.h"

namespace ui {

struct WNDCLASSW {
    uint32_t style = 0;
    WNDPROC lpfnWndProc = nullptr;
    int32_t cbClsExtra = 0;
    int32_t cbWndExtra = 0;
    int32_t hCursor = IDC_ARROW; // a cursor id (IDC_*)
    // A COLOR_* index + 1 (the system colour's brush) or 0 for none: erasing
    // fills the update region with it.
    intptr_t hbrBackground = 0;
    const char16_t* lpszMenuName = nullptr;
    const char16_t* lpszClassName = nullptr;
};

// What the registry keeps of a class.
struct WindowClass {
    std::u16string name;
    uint32_t style = 0;
    WNDPROC proc = nullptr;
    int32_t cursor = IDC_ARROW;
    intptr_t background = 0;
    ATOM atom = 0;
};

// Registers a class; 0 when the name is empty, the procedure null or the name
// taken.
ATOM RegisterClass(const WNDCLASSW* wc);
bool UnregisterClass(const char16_t* name);
bool GetClassInfo(const char16_t* name, WNDCLASSW* out);
// The class of a name, null when none; the pointer lives as long as the class.
const WindowClass* FindWindowClass(std::u16string_view name);
// Gives a stock class ("STATIC", "BUTTON", "#32770" for dialogs) its
// procedure: the control kit calls it once it exists; until then stock
// classes use DefWindowProc.
void SetStockClassProc(std::u16string_view name, WNDPROC proc);

// The same number for the same name (case-insensitive) for the process's
// life, from 0xC000 on; 0 for an empty name.
UINT RegisterWindowMessage(const char16_t* name);

// System colours for COLOR_* indexes (the dark skin's values), as COLORREF.
COLORREF GetSysColor(int index);

} // namespace ui
