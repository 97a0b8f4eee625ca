/*
 * Hands the kit's owner-drawn scroll bars their arrow pictures and thumb colours, chosen by
 * direction, over the caller's background.
 */
#include "ZEScrollBarLook.h"

#include "ui/kit/ScrollBars.h"

void ZE_SetScrollBarLook(ui::HWND window, int bar, gdi::COLORREF background)
{
    // Anything other than SB_VERT gets the horizontal look.
    const SZEScrollBarLook& look = bar == ui::SB_VERT ? ZE_VERT_SCROLL_BAR_LOOK : ZE_HORZ_SCROLL_BAR_LOOK;
    ui::SetScrollOwnerDrawData(window, bar, look.arrow1, look.arrow2, look.thumb, look.activeArrow1, look.activeArrow2,
                               look.activeThumb, background);
}

void ZE_SetScrollBarColours(ui::HWND window, gdi::COLORREF background)
{
    ZE_SetScrollBarLook(window, ui::SB_VERT, background);
    ZE_SetScrollBarLook(window, ui::SB_HORZ, background);
}
