// The dark skin's look of the kit's owner-drawn window scroll bars: the
// arrow pictures and thumb colours of each bar, idle and active (pressed),
// over a background colour the window chooses. UI thread only.
#pragma once

#include "gdi/GdiTypes.h"
#include "ui/UiTypes.h"

struct SZEScrollBarLook {
    int arrow1, arrow2;  // up / left, down / right
    gdi::COLORREF thumb;
    int activeArrow1, activeArrow2;
    gdi::COLORREF activeThumb;
};

inline constexpr SZEScrollBarLook ZE_VERT_SCROLL_BAR_LOOK{3060, 3055, 0x444444, 3054, 3049, 0x555555};
inline constexpr SZEScrollBarLook ZE_HORZ_SCROLL_BAR_LOOK{3057, 3059, 0x444444, 3051, 3053, 0x555555};

// Gives window's bar (SB_VERT or SB_HORZ) its look over background.
void ZE_SetScrollBarLook(ui::HWND window, int bar, gdi::COLORREF background);
// Both bars.
void ZE_SetScrollBarColours(ui::HWND window, gdi::COLORREF background);
