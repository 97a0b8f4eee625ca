// The OK checks shared by the dialogs that name a new project file: a folder
// and a name file names can hold, and leave to replace an existing project.
#pragma once

#include <string>

#include "VXWString.h"
#include "ui/UiTypes.h"

// Trims name; when folder is empty or the trimmed name is empty or not a valid
// file name, tells the user (6923) and answers false with name untouched.
// Otherwise makes a missing folder (one that cannot be made: 7901, false),
// stores the trimmed name and answers true.
bool ZE_CheckProjectTarget(const CVXWString& folder, std::u16string& name, ui::HWND owner);

// Answers true when nothing is at path or the user agrees to replace it (6933).
bool ZE_ConfirmReplaceProject(const CVXWString& path, ui::HWND owner);
