// The program's folders, media kinds by file extension, small file-system
// steps and raw dump files for debugging. Folders derive from the running
// executable (/proc/self/exe), so every library of one process agrees on them.
// Paths are UTF-8 and use '/'. Free functions; any thread.
#pragma once

#include <cstdint>

#include "VXDefs.h"

class CVXString;
class CVXWStrData;

enum EVX_MEDIA_TYPE : int32_t {
    EVX_MEDIA_TYPE_OTHER = 0,
    EVX_MEDIA_TYPE_IMAGE = 1,
    EVX_MEDIA_TYPE_VIDEO = 2,
    EVX_MEDIA_TYPE_AUDIO = 3,
};

// The executable's folder ending in '/' (without it when keepSeparator is 0);
// empty when the executable cannot be found.
VX_API void VXI_GetWorkingPath(CVXString& path, int keepSeparator);
VX_API void VXI_GetWorkingPath(CVXWStrData& path, int keepSeparator);

// The data folder: the program folder + "data/" (or "data" when withSlash is
// 0); "data/" or "data" alone when the executable cannot be found. The
// environment variable VX_DATA_PATH, when set and not empty, names the data
// folder instead (its trailing '/' added or removed as withSlash says).
VX_API void VXI_GetDataPath(CVXString& path, int withSlash);

// One leading '.' is skipped, then compared without case. OTHER for null.
VX_API EVX_MEDIA_TYPE VXI_GetMediaTypeByFileExt(const char* extension);
// By the extension of the path's last element; OTHER without one.
VX_API EVX_MEDIA_TYPE VXI_GetMediaType(const char* path);
// The extension of the path's last element, with its dot when withDot is not
// 0; empty when there is none.
VX_API void VXI_GetFileExt(const char* path, int withDot, CVXString& extension);

// Creates the one folder at path (its parent must exist) with mode 0755 when
// nothing exists there. attributes are Windows file attributes, which have no
// POSIX meaning, and are ignored.
VX_API void VXI_MakeDir(CVXString* path, uint32_t attributes);
// 1 when something that is not a folder exists at path; 0 otherwise or for null.
VX_API int VXI_IsExistFile(const char* path);

// Writes size bytes unchanged to <program folder>dump/<name>.dat ("VXEData"
// for a null name), creating the dump folder when missing; the folder form
// puts the file into dump/<folder>/. Nothing for null data or size <= 0;
// failures are ignored (nothing is logged).
VX_API void VXI_DumpDataFile(const char* name, const unsigned char* data, int size);
VX_API void VXI_DumpDataFileEx(const char* folder, const char* name, const unsigned char* data, int size);
VX_EXTERN_C void VXI_DumpDataFileC(const char* name, const unsigned char* data, int size);
