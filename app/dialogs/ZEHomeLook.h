// What the home screen's windows share: their fonts (the skin's base size
// plus an offset), the static and button set-ups of their control tables.
// UI thread.
#pragma once

#include "ZEBtnContents.h"
#include "ZEStatic.h"
#include "gdi/GdiObjects.h"
#include "ui/Screen.h"

// The home screen's dialog templates.
inline constexpr ui::UINT ZE_HOME_BAR_TEMPLATE = 428, ZE_HOME_MAIN_TEMPLATE = 429, ZE_HOME_HEADER_TEMPLATE = 431,
                          ZE_HOME_SLIDES_TEMPLATE = 450;

// The width of a fixed window frame (SM_CXFIXEDFRAME).
inline int ZE_HomeFixedFrame() { return ui::Screen::GetSystemMetrics(ui::SM_CXFIXEDFRAME); }

// The UI font of the skin's base size + offset, bold or regular.
gdi::HFONT ZE_HomeFont(int offset, bool bold);

// A static with a text id (0: none), text colour, background and font.
struct SZE_HOME_STATIC {
    int id;
    int textId;
    gdi::COLORREF text;
    gdi::COLORREF background;
    int fontOffset; // 0: base + 9
    bool bold;
    uint32_t align; // SS_LEFT, SS_CENTER or SS_RIGHT
};
// Creates label as child id of parent with the row's look.
bool ZE_CreateHomeStatic(CZEStatic& label, const SZE_HOME_STATIC& row, ui::Wnd* parent);
// A picture static: the skin picture (scaled; none leaves it empty).
bool ZE_CreateHomePicture(CZEStatic& label, int id, int pictureId, gdi::COLORREF background, ui::Wnd* parent);
// Creates button as child id of parent with text id (0: none).
bool ZE_CreateHomeButton(CZEButton& button, int id, int textId, ui::Wnd* parent);

// Places a dialog's foot in its cx x cy client: OK left of Cancel at the
// bottom right, a separator line across above them.
void ZE_PlaceOkCancelBand(ui::Wnd& ok, ui::Wnd& cancel, ui::Wnd& separator, int cx, int cy);
// Moves child id of parent (no-op when absent).
void ZE_PlaceChild(ui::Wnd* parent, int id, int x, int y, int cx, int cy);
// Shows or hides child id of parent.
void ZE_ShowChild(ui::Wnd* parent, int id, bool show);
// Whether child id of parent is visible.
bool ZE_IsChildVisible(ui::Wnd* parent, int id);
