// A stand-in for a modal dialog whose own window has not landed: a small
// captioned dialog showing its name that runs modally over the owner and
// answers Cancel when closed (a test can answer it through the kit's next
// modal hook). UI thread only.
#pragma once

#include <vector>

#include "VXWString.h"
#include "ui/UiTypes.h"

// The child id of the backup stand-in's list.
inline constexpr int ZE_PLACEHOLDER_BACKUP_LIST_ID = 1001;

// Runs the stand-in named name; the dialog's answer (IDCANCEL when closed).
intptr_t ZE_RunPlaceholderDialog(const char16_t* name, ui::HWND owner);
// The backups stand-in: the same, listing the backup files (name, time,
// trash icon) in a backup list (child ZE_PLACEHOLDER_BACKUP_LIST_ID); its
// clicks act on nothing yet.
intptr_t ZE_RunBackupPlaceholderDialog(const std::vector<CVXWString>& backups, ui::HWND owner);
