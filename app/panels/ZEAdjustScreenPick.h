// ZE_RunScreenPick: one pick of a pixel anywhere on the screen for a panel
// (the eyedropper of the effect panels). A cover shows the grabbed screen,
// the pointer's pixel is read as it moves and a left press takes it; Esc,
// Enter, a right or middle press, the application's deactivation, the
// panel's end and a quit end it without a colour (the quit is posted
// again for the loop that called). The pick owns its cover and its mouse
// capture and never touches the panel once the panel is gone. UI thread.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

namespace ui {
class Wnd;
}

struct SZE_SCREEN_PICK {
    std::optional<uint32_t> colour; // the pixel a left press took (COLORREF)
    bool panelGone = false;         // the panel ended while the pick ran
    bool quit = false;              // a quit ended it (and was posted again)
};

// Runs the pick's own loop; alive expires when the panel ends (the panel
// holds the other end). Answers at once, without a colour, when the cover
// cannot be made.
SZE_SCREEN_PICK ZE_RunScreenPick(ui::Wnd* panel, const std::weak_ptr<void>& alive);
