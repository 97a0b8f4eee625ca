// The encoder presets of a folder loaded into a preset list ("LoadPresets"):
// every framework property file of the folder and its subfolders under the
// key of its relative path. User-interface thread.
#pragma once

#include <string>

#include <framework/mlt.h>

#include "VXDefs.h"

// Loads the preset files of folder into list under "<prefix>/<name>" (the
// name alone without a prefix); names beginning with "." or ending with "~"
// are skipped, subfolders recurse, files without properties are left out.
// The list owns what it stores.
VX_API void VXExport_LoadPresetFolder(mlt_properties list, const char* prefix, const char* folder);

// What the loader would read from folder, without reading it: the names it
// takes, each with its file's size, modification and change times and
// identity. Two equal stamps mean the same presets.
VX_API std::string VXExport_PresetFolderStamp(const char* folder);
