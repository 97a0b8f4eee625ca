// Small file-system steps: existence, replacement, the program's folder and a
// folder write test. Paths are UTF-16 texts with '/' separators. Free
// functions; any thread.
#pragma once

#include "VXWString.h"

// True when a file or folder exists at path; false for null.
bool ZE_FileExists(const VXWChar* path);
// Moves existing onto target, replacing a target that exists (atomically on
// one file system); answers the move's result.
bool ZE_ReplaceFile(const VXWChar* existing, const VXWChar* target);
// The program file's folder with a trailing '/'; empty when unknown.
void ZE_GetModuleFolder(CVXWString& folder);
// Creates and removes "QORVANTELTEMP.temp" in folder; true when that worked.
bool ZE_CanWriteFolder(const VXWChar* folder);
