// Saving a picture as a GIF file (the "image/gif" encoder): Qt only reads
// GIF, so giflib writes it. The picture is reduced to a palette of at most
// 256 colours; mostly transparent pixels become the transparent colour.
// Free function; any thread.
#pragma once

#include "VXWString.h"
#include "gdi/Image.h"

// False (logged) for a null picture, an unwritable path or a giflib error;
// a failed save leaves no partial file behind.
bool ZE_SaveGif(const gdi::Image& picture, const VXWChar* path);
