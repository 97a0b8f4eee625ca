// Horizontal scrolling of the ruler and the rows by moving their pixels: what
// a window showed before moves with the scroll, and only the strip it
// uncovers is painted again. UI thread.
#pragma once

#include <functional>

namespace ui {
class Wnd;
}

// The window's content moved by dx pixels (negative: to the left, as when
// the view scrolls right); move sets the window's new position between.
// With flush, what is invalid is painted first, where it stands, so that the
// window paints one strip afterwards rather than a box reaching from the old
// invalid area to the new strip (only for a window whose paint reads nothing
// that has moved already). A shift of a whole width or more, or a hidden
// window, invalidates the client area instead.
void ZE_ScrollContentBy(ui::Wnd* window, int dx, bool flush, const std::function<void()>& move);
