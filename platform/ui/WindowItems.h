// Items a window draws itself (the tiles of a grid), as the window-tree dump
// lists them for program-level tests (WindowTreeDump.h): a test asks where an
// item shows, scrolls it into view and clicks it, instead of counting tiles.
// UI thread only.
#pragma once

#include <vector>

#include "UiTypes.h"

namespace ui {

// Whether the dump is written (QV_WINDOW_TREE names a file): a window works
// out its items' rectangles only then.
bool WindowItemsWanted();

// The rectangles of a window's items in their order and the part of the
// window they show through, both in client coordinates; an item may lie
// outside that part (scrolled away). A change schedules a rewrite of the dump.
void SetWindowItems(HWND hwnd, const RECT& view, const std::vector<RECT>& items);

} // namespace ui
