// The clip row's right-button menu: its menu resources, the context word's
// bits and the command numbers of the menus' items (ZETrackListCtrlMenu.cpp
// carries them out).
#pragma once

#include <cstdint>

// Menu resources: one clip, a blank, the paste menu of empty space, a
// trans-filter and the multi-selection.
inline constexpr int ZE_ROWMENU_CLIP = 103, ZE_ROWMENU_BLANK = 114, ZE_ROWMENU_PASTE = 115,
                     ZE_ROWMENU_TRANSFILTER = 117, ZE_ROWMENU_MULTI = 120;

// The context word, worked out at every right press.
inline constexpr uint32_t ZE_CTX_CLIP = 0x0001,        // one clip selected, no multi-selection
    ZE_CTX_CLIP_CLIPBOARD = 0x0002,                     // the clipboard holds a clip of the row's kind
    ZE_CTX_FILTERS = 0x0004,                            // the clip has filters
    ZE_CTX_SPEED = 0x0010,                              // one audio or video clip (edit word 0x80)
    ZE_CTX_BLANK = 0x0020,                              // a blank pressed, no trans-filter selected
    ZE_CTX_PASTE_HERE = 0x0040,                         // nothing selected, a clip on the clipboard
    ZE_CTX_CURSOR_AFTER = 0x0080,                       // the cursor after the clip's start
    ZE_CTX_CURSOR_BEFORE = 0x0100,                      // the cursor in the blank before the clip
    ZE_CTX_AUDIO = 0x0200,                              // the clip has an audio part
    ZE_CTX_LENGTH = 0x0400,                             // one still or generated clip (edit word 0x100)
    ZE_CTX_TRANSFILTER = 0x0800,                        // a trans-filter pressed
    ZE_CTX_TF_CLIPBOARD = 0x1000,                       // the clipboard holds a trans-filter of the kind
    ZE_CTX_OWNED = 0x2000,                              // one owned unit (edit word 0x200)
    ZE_CTX_MULTI = 0x4000;                              // the multi-selection is active

// The menus' commands.
inline constexpr unsigned ZE_CMD_ROW_CUT = 40013, ZE_CMD_ROW_COPY = 40014, ZE_CMD_ROW_PASTE_AT_CURSOR = 40015,
                          ZE_CMD_ROW_DELETE = 40016, ZE_CMD_ROW_REMOVE_FILTERS = 40017,
                          ZE_CMD_ROW_FILTER_SPARE = 40018, ZE_CMD_ROW_SPEED = 40019,
                          ZE_CMD_ROW_EDIT_ATTRIBUTES = 40020, ZE_CMD_ROW_EDIT_FILTERS = 40026,
                          ZE_CMD_ROW_GO_START = 40043, ZE_CMD_ROW_GO_LAST = 40044, ZE_CMD_ROW_PASTE_HERE = 40062,
                          ZE_CMD_ROW_RIPPLE_DELETE = 40064, ZE_CMD_ROW_GO_END = 40069,
                          ZE_CMD_ROW_DELETE_BLANK = 40086, ZE_CMD_ROW_DELETE_BLANKS = 40087,
                          ZE_CMD_ROW_PUSH_TO_CURSOR = 40089, ZE_CMD_ROW_PULL_TO_CURSOR = 40090,
                          ZE_CMD_ROW_TO_CURSOR = 40092, ZE_CMD_ROW_MUTE = 40097, ZE_CMD_ROW_LENGTH = 40098,
                          ZE_CMD_TF_CUT = 40102, ZE_CMD_TF_COPY = 40103, ZE_CMD_TF_PASTE = 40104,
                          ZE_CMD_TF_DELETE = 40105, ZE_CMD_TF_EDIT = 40106, ZE_CMD_ROW_EDIT_PROPERTIES = 40107,
                          ZE_CMD_ROW_EXPORT_CLIP = 40122, ZE_CMD_ROW_VOICE_FROM_TEXT = 40131,
                          ZE_CMD_ROW_PART_START = 40132, ZE_CMD_ROW_PART_END = 40133, ZE_CMD_ROW_PART_OFF = 40134;

// The texts of the cursor sub-menu's two entries.
inline constexpr int ZE_TEXT_PUSH_TO_CURSOR = 6995, ZE_TEXT_PULL_TO_CURSOR = 6996;
