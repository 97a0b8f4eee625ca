// What the media bin asks of the desktop for a media file: open it with the
// program the desktop gives its type, and show the folder that holds it.
// Both go through QDesktopServices with a file URL (xdg-open started with an
// argument vector underneath), never through a shell command line, so a file
// name cannot change what runs. Replaceable so that tests see the URL
// instead of a program starting. UI thread.
#pragma once

#include <functional>

#include "VXWString.h"

using ZEDesktopOpener = std::function<bool(const CVXWString& localPath)>;

// Opens the file; false when the path is empty or the desktop refuses it.
bool ZE_OpenMediaFile(const VXWChar* path);
// Opens the file's folder (the desktop offers no portable way to select the
// file in it); false when the path is empty or the desktop refuses it.
bool ZE_ShowMediaInFolder(const VXWChar* path);
// Null puts QDesktopServices back.
void ZE_SetDesktopOpener(ZEDesktopOpener opener);
