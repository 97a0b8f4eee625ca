// File-name checks of edits in dialogs. UI thread only.
#pragma once

#include <string>
#include <string_view>

#include "ui/kit/Dialog.h"

// True when text holds one of the nine characters file names cannot hold:
// " * / : < > ? \ |
bool ZE_HasBadFileNameChar(std::u16string_view text);

// A typed name without the blanks at both ends (space, tab, line breaks and
// the ideographic space).
std::u16string ZE_TrimBlanks(std::u16string_view text);

// When the edit id of dialog holds such a character, the dialog's data goes
// back into its controls (UpdateData towards the controls) and the caret is
// put at the end of the edit's text, scrolled into view. Answers whether it
// reverted.
bool ZE_RevertOnBadFileNameChar(ui::kit::Dialog* dialog, int editId);
