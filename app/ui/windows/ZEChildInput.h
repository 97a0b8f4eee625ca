// A parent's share in its children's painting and mouse input: keeping a
// child's area out of the parent's background painting, and handing a mouse
// message the parent received on to the child under the point. Free
// functions; UI thread.
#pragma once

#include "gdi/Dc.h"
#include "ui/UiTypes.h"

// Excludes child's window rectangle (in parent's client coordinates) from
// dc's clip when child is a live, visible window; nothing otherwise.
void ZE_ExcludeChildFromClip(ui::HWND parent, gdi::Dc* dc, ui::HWND child);

// Excludes every visible child window of parent from dc's clip, as
// ZE_ExcludeChildFromClip does one: the face a parent paints around its
// children.
void ZE_ExcludeChildrenFromClip(ui::HWND parent, gdi::Dc* dc);

// When point (parent's client coordinates) lies inside child's window
// rectangle, sends message with wParam to child, lParam the point in child's
// client coordinates (x low, y high 16 bits), and answers 1; otherwise 0, also
// for a null or stale window.
int ZE_ForwardMouseToChild(ui::HWND parent, ui::HWND child, ui::UINT message, ui::WPARAM wParam, ui::POINT point);
