#pragma once
#include <cstdint>

#include "VXDefs.h"

// The key that names a media file's proxy ("%x.mp4") and keys its
// thumbnails: djb2 over "<path>_<mtime>_<size>" (bytes signed, modulo 2^32);
// 0 when the file has no status. The whole UTF-8 path enters the text, so two
// files of the same time and size never share a proxy.
uint32_t ZE_MediaFileKey(const VXWChar* path);
