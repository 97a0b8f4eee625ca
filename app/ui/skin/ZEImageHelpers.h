// Pictures for the skin: PNG resources by number decoded into pictures
// (gdi::Image, 32-bit ARGB) with the UI scale factor applied, resampling,
// resizing into a box, recolouring, EXIF orientation and the aspect fitting
// of one size into another. Every picture answered belongs to the caller.
// Free functions; UI thread (a picture is used by one thread at a time).
#pragma once

#include <memory>

#include <QRect>

#include "gdi/GdiTypes.h"
#include "VXWString.h"
#include "gdi/Image.h"

using ZEImagePtr = std::unique_ptr<gdi::Image>;

// A COLORREF argument that means "none".
inline constexpr gdi::COLORREF ZE_NO_COLOR = 0xFFFFFFFFu;

// The PNG resource of the number decoded; null (logged) when the resource is
// missing, empty or not a picture. size, when given, receives its size.
ZEImagePtr ZE_LoadPngResource(int id, gdi::SIZE* size = nullptr);
// As ZE_LoadPngResource, resampled to its scaled size when the factor is not 1.
ZEImagePtr ZE_LoadScaledPngResource(int id, gdi::SIZE* size = nullptr);
// A picture file decoded and resampled to its scaled size when the factor is not 1.
ZEImagePtr ZE_LoadImageFileScaled(const VXWChar* path, gdi::SIZE* size = nullptr);
// Id 0 answers null; the resource recoloured with ZE_TintImage unless color
// is ZE_NO_COLOR, then resampled to its scaled size unless that is its size.
ZEImagePtr ZE_LoadPngResourceDpi(int id, gdi::COLORREF color);

// A new picture of the size (smooth resampling); null for a null picture or
// an empty size.
ZEImagePtr ZE_ResampleImage(const gdi::Image* picture, gdi::SIZE size);
// The picture fitted into size: with centre and keepAspect it is resampled to
// the largest even-sized box of its aspect and centred, otherwise placed
// unscaled at the origin, on a canvas cleared to *background (opaque) or
// transparent; a content that fills size exactly is answered as it is.
ZEImagePtr ZE_ResizeImage(const gdi::Image* picture, gdi::SIZE size, const gdi::COLORREF* background, bool centre,
                          bool keepAspect);
// Every pixel with alpha takes the colour, keeping its alpha (fully
// transparent pixels stay); 1, or 0 for a null picture.
int ZE_TintImage(gdi::Image* picture, gdi::COLORREF color);
// Turns the picture upright by its EXIF orientation; answers the rotate-flip
// code applied (2→4, 3→2, 4→6, 5→5, 6→1, 7→7, 8→3), 0 when none.
int ZE_ApplyExifOrientation(gdi::Image* picture);

// Fits source into box (magnitudes of negative sizes): scale = the smaller of
// the two ratios; width and height truncated, the height plus 1 when the width
// ratio was the smaller one; the offset centres it (0 where it fills the box).
void ZE_FitAspectSize(gdi::SIZE source, gdi::SIZE box, gdi::POINT* offset, gdi::SIZE* size);
// The same scale without the extra 1, as {x, y, width, height}.
void ZE_FitAspectRect(gdi::SIZE source, gdi::SIZE box, QRect& rect);
