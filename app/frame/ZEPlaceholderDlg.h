// A stand-in for a modal dialog whose own window has not landed: a small
// captioned dialog showing its name that runs modally over the owner and
// answers Cancel when closed (a test can answer it through the kit's next
// modal hook). UI thread only.
#pragma once

#include "ui/UiTypes.h"

// Runs the stand-in named name; the dialog's answer (IDCANCEL when closed).
intptr_t ZE_RunPlaceholderDialog(const char16_t* name, ui::HWND owner);
