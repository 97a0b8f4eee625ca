// Project-file housekeeping: time-stamped names that do not exist yet, the
// list of backup projects and the purge of week-old copies in the "dat"
// folder. Free functions; any thread (the folders are the user's own).
#pragma once

#include "VXArray.h"
#include "VXWString.h"

// The first of base, "base (1)", "base (2)", ... (with withTime
// "%s_%04d-%02d-%02d_%02d%02d%02d" of base and the local time) whose path
// folder/name.extension does not exist, without folder and extension. The
// full path is written back into *folder when folder is not null.
void ZE_MakeTimestampFileName(CVXWString& name, CVXWString* folder, const VXWChar* extension, const VXWChar* base,
                              bool withTime);

// The "*.bqvxp" files of the backup folder (created when missing) as full
// paths, sorted by name, leaving out "Thumbs.db", folders and the name skip
// (compared without case); true when the list is not empty.
bool ZE_ListBackupFiles(const VXWChar* skip, CVXArray<CVXWString>& paths);

// Deletes the "*.qvxp" files of the "dat" folder last modified 7 days ago or
// earlier.
void ZE_PurgeOldDatProjects();
