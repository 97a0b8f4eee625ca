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
// Centres dialog over window over (the screen's middle when null).
void ZE_CentreOver(ui::Wnd& dialog, ui::HWND over);
// The face of window: WM_ERASEBKGND does nothing, WM_PAINT (double-
// buffered) fills the client with the face and draws a ZE_INFO_LINE line
// across it for each of lines (lengths at 100 %, scaled; a negative y counts
// from the bottom). True, with the message's answer, for those two messages.
struct SZE_INFO_LINE {
    int y;
    int height;
};
bool ZE_InfoFaceMessage(ui::Wnd& window, ui::UINT message, std::initializer_list<SZE_INFO_LINE> lines,
                        ui::LRESULT& answer);
