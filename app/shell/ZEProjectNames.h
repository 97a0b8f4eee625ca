// Names of project files: the name a save-as offers, the extension a typed
// save name gets, the caption title and the recovery rule. Pure functions;
// any thread.
#pragma once

#include "VXWString.h"

// The older package extensions ("qxbp", "qvlp", "qvdp", any case) that a save
// turns into the current "qvxp".
bool ZE_IsOldPackageProject(const VXWChar* path);
// The file name save-as offers for path: its own name, or for an older
// package the same name with ".qvxp".
CVXWString ZE_GetOfferedSaveName(const VXWChar* path);
// A chosen save path without an extension gets ".qvxp".
CVXWString ZE_CompleteSaveName(const VXWChar* path);
// A path containing "bqvxp" is a crash-recovery (backup) project.
bool ZE_IsRecoveryPath(const VXWChar* path);
// The file name without extension, with "*" for a recovery path.
CVXWString ZE_GetCaptionTitle(const VXWChar* path);
// A package name that makes exactly one folder below its target: not empty,
// not "." or "..", no separator or other character a file name cannot hold.
bool ZE_IsValidPackageName(const VXWChar* name);
