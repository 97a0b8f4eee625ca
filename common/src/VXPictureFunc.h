// Decoding still pictures (JPEG, BMP, PNG, GIF, any format QImageReader
// knows) for the still-picture loader and the resource manager: turned
// upright as their EXIF orientation says, fitted into a size and laid on a
// background colour. Free functions; any thread. Internal to the base library.
#pragma once

#include "VXDefs.h"
#include "VXGeometry.h"
#include "gdi/Image.h"

// The picture in bytes, fully decoded (the bytes may go right after), as
// FitPicture makes it; a null image for null or empty bytes or a picture
// that does not decode. sourceSize, when given, receives the decoded size
// before the turn upright.
gdi::Image LoadPictureFromMemory(
    const unsigned char* bytes, int length, const ST_SIZE* fitSize, const VXCOLORREF* colour, ST_SIZE* sourceSize);
// The same for the picture in the file at path.
gdi::Image LoadPictureFromFile(
    const VXWChar* path, const ST_SIZE* fitSize, const VXCOLORREF* colour, ST_SIZE* sourceSize);

// Fits an upright picture, centred with its aspect kept, into fitSize (its own
// size when null) on a canvas cleared to colour (0x00BBGGRR, made opaque) or
// to transparent black when colour is null. The picture comes back unchanged
// without a fit size or at its own size when there is no colour, for a fit
// size without area, and when the canvas cannot be made. Pixels are ARGB32
// (or ARGB32 premultiplied when decoded so).
gdi::Image FitPicture(gdi::Image picture, const ST_SIZE* fitSize, const VXCOLORREF* colour);
