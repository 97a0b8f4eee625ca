// Where the main caption bar puts its buttons for a bar size, and what a
// point on the bar means (its hit code), free of windows so that both can be
// checked as tables. Lengths given at 100 % are scaled by the UI factor
// (ZE_ScaleInt). UI thread (the scale factor).
#pragma once

#include <array>

#include "ui/UiTypes.h"

// The bar's children in layout order.
enum EZE_CAPTION_ITEM : int {
    ZE_CAP_PROGRAM = 0,
    ZE_CAP_HOME,
    ZE_CAP_MENU0, // 5025
    ZE_CAP_MENU1, // 5026
    ZE_CAP_MENU2, // 5029
    ZE_CAP_MENU3, // 5027
    ZE_CAP_MENU4, // 5028
    ZE_CAP_CLOSE,
    ZE_CAP_MAXIMIZE,
    ZE_CAP_RESTORE,
    ZE_CAP_MINIMIZE,
    ZE_CAP_SAVE,
    ZE_CAP_SUPPORT,
    ZE_CAP_COUNT
};

// Hit codes of the caption bar (the Win32 codes the frame understands).
inline constexpr int ZE_CAP_HIT_NOWHERE = 0, ZE_CAP_HIT_BUTTON = 1, ZE_CAP_HIT_CAPTION = 2, ZE_CAP_HIT_MINIMIZE = 8,
                     ZE_CAP_HIT_MAXIMIZE = 9, ZE_CAP_HIT_CLOSE = 20;

struct SZECaptionLayout {
    std::array<ui::RECT, ZE_CAP_COUNT> rects{};
    int menusRight = 0;         // the menus' right edge + 2 spacings
    int windowButtonsLeft = 0;  // one gap left of the minimise button
    int iconGroupLeft = 0;      // left edge of the save/support group's panel
};

// The layout for a bar of cx × cy with the five menu labels' widths (in the
// menu font, in the menu order 5025, 5026, 5029, 5027, 5028).
SZECaptionLayout ZE_LayoutCaptionBar(int cx, int cy, const std::array<int, 5>& menuLabelWidths);

// The hit code of a client point of the bar: 0 outside the bar (cx × cy), 20
// on the close button, 9 on the maximise button (or the restore button while
// the maximise button is hidden), 8 on the minimise button, 1 on the program
// button, the home button, a menu, the save or the support button (or on any
// point while one of them holds the mouse: captured = that item, else -1),
// otherwise 2. visible says which items show.
int ZE_CaptionHitTest(const SZECaptionLayout& layout, const std::array<bool, ZE_CAP_COUNT>& visible, int cx, int cy,
                      ui::POINT point, int captured = -1);
