// Paths of the program: its folders (created level by level where said),
// the parts of a path, folder creation and removal, file names, file sizes
// and media types by extension. Paths are UTF-16 with '/' separators. Free
// functions; any thread.
#pragma once

#include <cstdint>
#include <string>

#include "VXWString.h"

// Media types of file extensions.
enum EZE_MEDIA_TYPE : int32_t {
    ZE_MEDIA_OTHER = 0,
    ZE_MEDIA_IMAGE = 1,
    ZE_MEDIA_VIDEO = 2,
    ZE_MEDIA_AUDIO = 3,
};

// Compared without case, one leading dot skipped; OTHER for null.
EZE_MEDIA_TYPE ZE_GetMediaTypeOfExt(const VXWChar* extension);
EZE_MEDIA_TYPE ZE_GetMediaTypeOfPath(const VXWChar* path);
// Every media extension as a chooser's patterns: "*.bmp;*.jpg;...".
std::u16string ZE_GetMediaFilePatterns();
// "qvxp", "qxbp", "qvlp" or "qvdp".
bool ZE_IsProjectFile(const VXWChar* path);

// Folders; each answers false (and an empty text) when none can be had.
bool ZE_GetUserDataFolder(CVXWString& folder);      // Documents/QorVantel, created
bool ZE_GetVideosFolder(CVXWString& folder);        // Videos, else Documents
bool ZE_GetAppDataFolder(CVXWString& folder);       // the user's data folder
bool ZE_GetProductAppDataFolder(CVXWString& folder); // <app data>/Qor/QorVantel, created
// One folder for common and user data: Linux has no writable machine-wide
// data folder, which is the case where the common folder falls back to the
// user's.
bool ZE_GetProductCommonDataFolder(CVXWString& folder);
bool ZE_GetBackupFolder(CVXWString& folder); // <product>/backup, created
bool ZE_GetDatFolder(CVXWString& folder);    // <product>/dat, created

// The folder part of path, with or without its trailing '/' (the root keeps
// it); empty for a path without a folder part.
void ZE_GetFolderOfPath(CVXWString& folder, const VXWChar* path, bool keepSeparator);
// The file name of path, with its extension when asked.
void ZE_GetFileNameFromPath(CVXWString& name, const VXWChar* path, bool withExtension);

// Deletes the file when it exists; false otherwise.
bool ZE_DeleteFileIfExists(const VXWChar* path);
// Deletes everything below folder and the folder itself; a symbolic link is
// removed, never followed. A file that cannot be deleted ends the work.
// Answers whether the folder was removed.
bool ZE_DeleteFolderTree(const VXWChar* folder);
// Creates every missing level of path ('/' or '\\'); false when a level
// cannot be made or the path is longer than 259 characters.
bool ZE_CreateFolderPath(const VXWChar* path);
// No character 1-31 and none of " * / : < > ? \ |.
bool ZE_IsValidFileName(const VXWChar* name);

// The file's size, 0 when missing.
int64_t ZE_GetFileSize(const VXWChar* path);
// "%d.%s %s": whole units, the first decimal (truncated) and "Byte", "KB",
// "MB", "GB" or "TB"; text unchanged when the file is missing.
void ZE_GetFileSizeText(const VXWChar* path, CVXWString& text);
// The same for a size in bytes.
void ZE_FormatFileSize(int64_t size, CVXWString& text);
// Free MiB of the path's file system, 0 when it cannot be queried; removable
// (when not null) tells whether the device is removable.
int64_t ZE_GetFreeDiskMB(const VXWChar* path, bool* removable);
