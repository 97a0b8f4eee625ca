// Opening a local file or folder with the program the desktop gives it:
// QDesktopServices with a file URL (xdg-open started with an argument vector
// underneath), never a shell command line, so a file name cannot change what
// runs. Replaceable so that tests see the path instead of a program
// starting. UI thread.
#pragma once

#include <functional>

#include "VXWString.h"

using ZEDesktopOpener = std::function<bool(const CVXWString& localPath)>;

// False when the path is empty or the desktop refuses it.
bool ZE_OpenWithDesktop(const CVXWString& localPath);
// Null puts QDesktopServices back.
void ZE_SetDesktopOpener(ZEDesktopOpener opener);
