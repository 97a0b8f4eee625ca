// The commands of the caption bar's menus: the frame command each one posts
// and when it is enabled, read from the application state words (never from
// the windows). A table; any thread.
#pragma once

#include <cstdint>
#include <optional>

#include "ZEFrameCommands.h"

// What the enable rules read: the edit-command (B), contents (C), document
// (D) and preview (E) words, and four answers of their owners.
struct SZEMenuState {
    int32_t editCmd = 0;  // B
    int32_t contents = 0; // C
    int32_t document = 0; // D
    int32_t preview = 0;  // E
    bool modified = false;      // the document differs from its saved state
    bool recentFiles = false;   // the file menu listed recent projects
    bool layoutDiffers = false; // the frame's layout is not the default one
    bool canPaste = false;      // the application state's paste answer
};

struct SZEMenuCommand {
    int id;
    EZE_FRAME_COMMAND code; // ZE_FRAME_CMD_NONE: none
    int argument;           // EZE_MENU_COMMAND, or EZE_FRAME_DIALOG for ZE_FRAME_CMD_DIALOG
    // Nothing: the kit's menu decides.
    std::optional<bool> (*enabled)(const SZEMenuState& state);
};

// The row of a menu command id; null for an id the menus do not hold.
const SZEMenuCommand* ZE_FindMenuCommand(int id);
// Whether the command is enabled; nothing when the kit decides or the id is
// unknown.
std::optional<bool> ZE_IsMenuCommandEnabled(int id, const SZEMenuState& state);
