// Opening a local file or folder with the program the desktop gives it:
// xdg-open started with an argument vector, never a shell command line, so a
// file name cannot change what runs. Without xdg-open, or when it ends with
// an error (nothing on the system opens that kind of file), the caller's
// failure handler runs (at once, or once xdg-open has ended). Replaceable so
// that tests see the path instead of a program starting. UI thread.
#pragma once

#include <functional>

#include "VXWString.h"

using ZEDesktopOpener = std::function<bool(const CVXWString& localPath)>;

// False when the path is empty, the opener is missing or the replacement
// refused; failed (when given) runs on every failure, also one found only
// when xdg-open has ended.
bool ZE_OpenWithDesktop(const CVXWString& localPath, std::function<void()> failed = {});
// Null puts xdg-open back.
void ZE_SetDesktopOpener(ZEDesktopOpener opener);
// The text that says the desktop could not open path.
CVXWString ZE_DesktopOpenFailedText(const CVXWString& localPath);
