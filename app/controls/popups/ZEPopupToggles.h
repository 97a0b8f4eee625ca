// The in-place editors a panel opens from a button: the extended colour
// dialog of a colour button, and the toggles that open and close the pop-up
// editor of a button. The toggles share one protocol:
// - open false: a pop-up in the slot is unregistered from the pop-up tracker,
//   disarmed, hidden with its companion, told it is closing, destroyed and the
//   slot emptied; then the button's selected look is turned off.
// - open true with an empty slot: a new pop-up (colour 0x353535, background
//   picture 3333) is given the values, created (destroyed again when that
//   fails) and shown at the button's bottom edge: at its left edge, or with
//   the pop-up's right edge on the button's right edge when the main window's
//   panes are swapped (for the easing pop-up only when the align flag is set).
// - open true with a pop-up in the slot: nothing.
// The slot owns the pop-up. UI thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "ZEAppPopups.h"
#include "ZEButton.h"

class CZEColorButton;

// The main window's layout option word ("FrmOption"; bit 2, 0x02: the preview
// on the left, the panes swapped), read from the source the main frame sets
// while it lives; 0 without one.
inline constexpr int32_t ZE_LAYOUT_PANES_SWAPPED = 0x02;
void ZE_SetMainLayoutOptionSource(std::function<int32_t()> source);
int32_t ZE_GetMainLayoutOption();

// Runs the extended colour dialog modally over owner, started with the
// button's colour; on OK the chosen colour becomes the button's and the
// answer is true. False on Cancel and for a null button (no dialog then).
bool ZE_PickColorExt(CZEColorButton* button, ui::Wnd* owner);

void ZE_ToggleColorPresetPopup(bool open, std::unique_ptr<CZEColorPresetPopupWnd>& slot, CZEButton* button,
                               ui::Wnd* parent, int value);
void ZE_ToggleEaseGraphPopup(bool open, std::unique_ptr<CZEEaseGraphPopupWnd>& slot, CZEButton* button,
                             ui::Wnd* parent, int selected, int mode, bool alignRight);
void ZE_ToggleStylePopup(bool open, std::unique_ptr<CZEStylePopupWnd>& slot, CZEButton* button, ui::Wnd* parent);
