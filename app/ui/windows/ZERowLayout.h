// Row layout of labelled controls: a row is a rectangle {left, top, right,
// bottom} in the parent's client coordinates that the caller advances from
// row to row. Lengths are given at 100 % and scaled by the UI factor. Free
// functions; UI thread.
#pragma once

#include "gdi/GdiTypes.h"
#include "ui/Wnd.h"

// Layout kinds of ZE_PlaceLabeledCtrlInRow.
inline constexpr int ZE_ROW_SEPARATOR = 1;
inline constexpr int ZE_ROW_CHECKBOX = 3;

// Control kinds of ZE_PlaceTypedButton.
inline constexpr int ZE_TYPED_COLOR_CTRL = 2;
inline constexpr int ZE_TYPED_EASE_CTRL = 4;
inline constexpr int ZE_TYPED_POPUP_CTRL = 5;

// Places control inside row by kind (moved with repainting): 1 a separator
// 9 high across the row; 3 a check box 20 high and 20 + 6 + its label's
// width wide (the label's text by id, measured with the UI font of the base
// size + 10), or the whole row when narrower, at the left or (rightAligned)
// the right, the row narrowed to it; any other kind fills the row. Kinds 1
// and 3 are centred vertically. Nothing for a null control or row.
void ZE_PlaceLabeledCtrlInRow(ui::Wnd* control, gdi::RECT* row, int kind, int labelId, bool rightAligned);

// Places a labelled control of kind 2 or 5 (59 × 30) or 4 (64 × 30) at the
// row's top-left, labelWidth (pixels, unscaled) wider, without repainting;
// the row becomes the control's rectangle. Nothing for other kinds, a null
// control or row.
void ZE_PlaceTypedButton(int kind, ui::Wnd* control, gdi::RECT* row, int labelWidth);
