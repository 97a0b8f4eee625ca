// The kit's message box: a modal dialog made in code with a text label and a
// row of buttons, in the caller's fonts, captions and button width, with a
// styling callback that sees the buttons before the box shows. It answers
// the id of the pressed button, or IDCANCEL when the box is closed. A
// responder can stand in for the user (the test kit's MessageBoxAnswers).
// UI thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gdi/GdiObjects.h"
#include "ui/UiTypes.h"

namespace ui::kit {

class Button;

inline constexpr uint32_t MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_YESNOCANCEL = 0x3, MB_YESNO = 0x4, MB_TYPEMASK = 0xF;

struct MessageBoxButton {
    int id = 0;
    std::u16string caption;
    bool kitCaption = false; // the kit's own caption of the id instead
};

struct MessageBoxParams {
    HWND owner = nullptr;
    std::u16string text;
    std::u16string caption;
    uint32_t style = MB_OK;
    gdi::HFONT textFont = nullptr;   // null: the system's
    gdi::HFONT buttonFont = nullptr;
    // In order; empty: the buttons of the style's type.
    std::vector<MessageBoxButton> buttons;
    // Every button's width in pixels; 0: each fits its caption, at least the
    // kit's default.
    int buttonWidth = 0;
    std::function<void(const std::vector<Button*>& buttons)> styleButtons;
    int closeImages[3] = {0, 0, 0}; // caption close button: normal, hot, pressed
};

// What one box showed.
struct ShownMessageBox {
    HWND hwnd = nullptr;
    HWND owner = nullptr;
    std::u16string caption;
    std::u16string text;
    std::vector<MessageBoxButton> buttons; // with the captions shown
    std::vector<RECT> buttonRects;         // client coordinates
};

class Dialog;

// Shows the box modally; -1 when it cannot be made.
int MessageBoxIndirect(const MessageBoxParams& params);
// The same box made modeless and shown (the screenshot tool's); null when it
// cannot be made. The caller owns it.
std::unique_ptr<Dialog> CreateMessageBoxWindow(const MessageBoxParams& params);

// True for the window of a kit message box (it keeps its keys: Enter,
// Escape, Space and the buttons' access keys).
bool IsMessageBoxWindow(HWND hwnd);

// The kit's caption of a button id ("OK", "Cancel", "Yes", "No", ...).
std::u16string DefaultButtonCaption(int id);

// Called inside each box's modal run; answers the id of the button to press,
// or 0 to close the box. Null gives the box back to the user.
void SetMessageBoxResponder(std::function<int(const ShownMessageBox& shown)> responder);

} // namespace ui::kit
