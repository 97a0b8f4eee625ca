// The main frame's command codes: wParam of ZE_FRAME_COMMAND, posted with
// ZE_PostToMainFrame or sent to the frame's window. The argument (lParam)
// each code takes is noted beside it; a pointer stays the sender's and must
// outlive a post. Codes left out (7, 36-38, 42, 44, 45, 50) do nothing.
#pragma once

#include "ZEMenuCommands.h"

// The dialogs of ZE_FRAME_CMD_DIALOG, by template id (other ids do nothing).
enum EZE_FRAME_DIALOG : int {
    ZE_FRAME_DIALOG_OPTIONS = 295,
    ZE_FRAME_DIALOG_INFORMATION = 400, // needs a connection
    ZE_FRAME_DIALOG_URGENT_NOTICE = 509,
};

enum EZE_FRAME_COMMAND : int {
    ZE_FRAME_CMD_NONE = -1,                  // in tables: no command
    ZE_FRAME_CMD_PLAY_STATE = 0,             // ZE_PLAY_PLAYING, ZE_PLAY_PAUSED, other: stop
    ZE_FRAME_CMD_END_EDIT = 1,               // none
    ZE_FRAME_CMD_TIMELINE_FREEZE = 2,        // redraw flag: a timeline edit begins
    ZE_FRAME_CMD_TIMELINE_THAW = 3,          // redraw flag: a timeline edit ends
    ZE_FRAME_CMD_REFRESH_PLAYER = 4,         // none
    ZE_FRAME_CMD_SHOW_SECTION = 5,           // none
    ZE_FRAME_CMD_ADD_SELECTED_MEDIA = 6,     // add mode
    ZE_FRAME_CMD_SHOW_EFFECT_PANE = 8,       // object
    ZE_FRAME_CMD_EDIT_PRESET_UNIT = 9,       // none
    ZE_FRAME_CMD_SHOW_TRANSITION_PANE = 10,  // object
    ZE_FRAME_CMD_EDIT_CONTENTS_UNIT = 11,    // object
    ZE_FRAME_CMD_MENU = 12,                  // EZE_MENU_COMMAND
    ZE_FRAME_CMD_FIRST_SHOW = 13,            // none
    ZE_FRAME_CMD_QUIT = 14,                  // 0 without questions, 1 ask first
    ZE_FRAME_CMD_RESTART = 15,               // none
    ZE_FRAME_CMD_DIALOG = 16,                // EZE_FRAME_DIALOG
    ZE_FRAME_CMD_RESET_LAYOUT = 17,          // none
    ZE_FRAME_CMD_SWAP_PANES = 18,            // none
    ZE_FRAME_CMD_BRING_TO_FRONT = 19,        // none
    ZE_FRAME_CMD_UNTITLED_PATH = 20,         // none
    ZE_FRAME_CMD_PENDING_LOADING = 21,       // none
    ZE_FRAME_CMD_LOADING_WIDE = 22,          // loading layer record (media list)
    ZE_FRAME_CMD_GO_TO_CLIP = 23,            // clip index
    ZE_FRAME_CMD_OPEN_PROJECT = 24,          // project path (string)
    ZE_FRAME_CMD_OPEN_PENDING = 25,          // none
    ZE_FRAME_CMD_EDIT_MEDIA_UNIT = 26,       // none (as ZE_FRAME_CMD_EDIT_PRESET_UNIT)
    ZE_FRAME_CMD_OPEN_RECOVERY = 27,         // none
    ZE_FRAME_CMD_CLOSE_AFTER_EXPORT = 28,    // 2: power off, other: the close path
    ZE_FRAME_CMD_SET_CURSOR = 29,            // system cursor id
    ZE_FRAME_CMD_ADD_LIBRARY_EFFECT = 30,    // object
    ZE_FRAME_CMD_APPLY_PROXIES = 31,         // none
    ZE_FRAME_CMD_ADD_TRANSITION = 32,        // library transition item
    ZE_FRAME_CMD_LOADING_ROUND = 33,         // loading layer record (undo and redo)
    ZE_FRAME_CMD_SHOW_HOME = 34,             // 1 home screen, 0 editor
    ZE_FRAME_CMD_NEW_PROJECT = 35,           // none
    ZE_FRAME_CMD_UPDATE_INFO = 39,           // update kind
    ZE_FRAME_CMD_TRANSITION_AT_START = 40,   // object
    ZE_FRAME_CMD_TRANSITION_AT_END = 41,     // object
    ZE_FRAME_CMD_PANEL_NUMBER = 43,          // number; no effect
    ZE_FRAME_CMD_POPUP_MSG = 46,             // SZE_POPUP_MSG_REQUEST, null: hide
    ZE_FRAME_CMD_MINIMIZE_FOR_EXPORT = 47,   // 1 minimise, 0 restore
    ZE_FRAME_CMD_AI_VOICE = 48,              // object
    ZE_FRAME_CMD_IMPORT_MEDIA = 49,          // object
};
