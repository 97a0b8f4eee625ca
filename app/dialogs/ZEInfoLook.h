// What the information, update and urgent-notice dialogs share: the dark
// face and line colours, their round buttons (picture 3332 over the face)
// and their placing over the window that owns them. UI thread.
#pragma once

#include "ZEButton.h"
#include <initializer_list>

#include "gdi/GdiObjects.h"

inline constexpr gdi::COLORREF ZE_INFO_FACE = 0x222222, ZE_INFO_LINE = 0x111111;

// Creates button as child id of parent with text id and the round look.
bool ZE_CreateInfoButton(CZERoundButton& button, int id, int textId, ui::Wnd* parent);
class CZEDBWBrowser;
// The background of a covered pane's cover (its stand-in for the page).
void ZE_SetCoverBackground(CZEDBWBrowser& pane, gdi::COLORREF colour);
// Centres dialog over its parent window (the screen's middle without one).
void ZE_CentreOverParent(ui::Wnd& dialog);
// WM_PAINT of window (double-buffered): the client filled with the face,
// then a line of ZE_INFO_LINE across it at each (y, height) of lines
// (heights at least 1 pixel).
struct SZE_INFO_LINE {
    int y;
    int height;
};
void ZE_PaintInfoFace(ui::Wnd& window, std::initializer_list<SZE_INFO_LINE> lines);
