// ZE_CopyPackageMedia: the media copy of a package save. The list holds
// pairs (source, copy) one after the other. A worker thread copies them
// while the calling UI thread keeps pumping its messages through pump; a
// nonzero pump answer (a close or a cancel) stops the copy. Every copy must
// succeed for the package to count as done: a source that cannot be read or
// a failed write answers ZE_COPY_FAILED, a drive found too small before
// copying or filled (or a file size limit met) while copying answers
// ZE_COPY_NO_ROOM, and the partial copy is removed. UI thread.
#pragma once

#include <functional>
#include <vector>

#include "VXWString.h"

// ZE_COPY_DONE when every copy was made (a copy already there with the
// source's size counts as made), ZE_COPY_NOTHING when no source has any
// bytes, ZE_COPY_NO_ROOM when the target's drive cannot hold them (found
// before copying or by a write that ran out of room),
// ZE_COPY_CANCELLED when pump reported a close or cancel, ZE_COPY_FAILED
// when a copy failed, or for a list of odd length.
int ZE_CopyPackageMedia(const std::vector<CVXWString>& pairs, const std::function<int()>& pump);
