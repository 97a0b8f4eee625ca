// User-interface texts by string id and their pixel widths, for laying out
// labels and buttons. Widths come from ZE_GetTextWidth; a missing id gives an
// empty text and width 0. Free functions; UI thread.
#pragma once

#include "gdi/GdiObjects.h"
#include "VXWString.h"

// The text of id in the current language; empty when the id is missing.
CVXWString ZE_LoadString(int id);

// The widest text among the count ids drawn with font; 0 for a count of 0 or
// null ids.
int ZE_GetMaxTextWidthById(const int* ids, int count, gdi::HFONT font);

// The text's width with font plus padding, at least minimum (both in pixels,
// used as given).
int ZE_GetLabelWidthById(int id, int padding, int minimum, gdi::HFONT font);

// The text's width with the UI font of the skin's base size + 10, the font
// of labels and buttons; 0 before the font cache exists.
int ZE_GetUITextWidthById(int id);

// The text's width with the UI font of the skin's base size + 10 plus 20
// (scaled), at least minimum: -1 gives the default 90 (scaled), any other
// minimum is in pixels. The text counts as 0 wide before the font cache
// exists.
int ZE_GetButtonWidthById(int id, int minimum = -1);
