// The program's project file choosers over the kit's common dialogs: open a
// project file (the four project extensions) and save one (always "qvxp").
// Folder in and out: where the chooser starts, then the chosen file's folder.
// UI thread only.
#pragma once

#include "VXWString.h"
#include "ui/UiTypes.h"

// True with path set when a project file was chosen; a file of another
// extension shows 6859 and answers false.
bool ZE_BrowseOpenProject(const VXWChar* title, ui::HWND owner, CVXWString& path, CVXWString& folder);
// True with path set when a name was chosen; a chosen name whose extension is
// not "qvxp" gets ".qvxp". A proposed backup name ("bqvxp") is offered as its
// file name without extension.
bool ZE_BrowseSaveProject(const VXWChar* title, ui::HWND owner, CVXWString& path, const VXWChar* proposed,
                          CVXWString& folder);

// Gives every chooser the skin's dark colours (the kit's default font, the
// UI face, is set beside it).
void ZE_ApplyFileDialogLook();
