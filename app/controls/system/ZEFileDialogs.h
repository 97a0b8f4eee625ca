// The program's file choosers over the kit's common dialogs: open a project
// file (the four project extensions), save one (always "qvxp"), pick a folder.
// Folder in and out: where the chooser starts, then the chosen file's folder.
// UI thread only.
#pragma once

#include <vector>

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

// The media import chooser (several files; the media types, or all files):
// true with every chosen file in paths (in the chooser's order; the import
// reports those it cannot open) and folder set to their folder; false when
// cancelled or nothing was chosen.
bool ZE_BrowseMediaFiles(const VXWChar* title, ui::HWND owner, std::vector<CVXWString>& paths, CVXWString& folder);
// One file of any kind (the unit file chooser): true with path and folder set.
bool ZE_BrowseOpenFile(const VXWChar* title, ui::HWND owner, CVXWString& path, CVXWString& folder);

// True with folder replaced by the chosen one; false (folder unchanged) when
// cancelled. Starts at folder; title null for the picker's own.
bool ZE_BrowseForFolder(CVXWString& folder, ui::HWND owner, const VXWChar* title = nullptr);

// Gives every chooser the skin's dark colours (the kit's default font, the
// UI face, is set beside it).
void ZE_ApplyFileDialogLook();
