// The window-tree dump for program-level tests: when QV_WINDOW_TREE names a
// file, the layer rewrites it (to a temporary file, then renamed, so a reader
// never sees half of it) once the UI thread is idle after windows were made,
// destroyed, moved, resized, shown, hidden or given a new text. One line per live window, tab
// separated:
//   handle parent top-level visible id left top right bottom class title
// handles in hex (parent 0 for top-level windows), visible 1 when the window
// and all its ancestors are shown, the window rectangle in the layer's screen
// coordinates, class and title as UTF-8. A window that draws items of its
// own (WindowItems.h) is followed by the part of it they show through and
// one line per item, in the same coordinates:
//   view handle left top right bottom
//   item handle index left top right bottom
// Without the variable nothing is written. UI thread only.
#pragma once

namespace ui::detail {

// Schedules one rewrite of the dump (nothing when no file is named).
void NoteWindowTreeChanged();

} // namespace ui::detail
