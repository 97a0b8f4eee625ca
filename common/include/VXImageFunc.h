// Small image and layout decisions shared by every deliverable: picture format
// sniffing, picture size and EXIF orientation, fitting one size into another,
// re-timing frame sections, the angle of a point, random values, and debugging
// dumps of pixels. Free functions; any thread may call them (a picture object
// itself is used by one thread at a time).
#pragma once

#include <cstdint>

#include "VXDefs.h"
#include "VXGeometry.h"
#include "gdi/Image.h"

enum EVX_IMG_FORMAT : int32_t {
    EVX_IMG_FORMAT_NONE = 0,
    EVX_IMG_FORMAT_PNG = 1,
    EVX_IMG_FORMAT_JPEG = 2,
    EVX_IMG_FORMAT_BMP = 3,
    EVX_IMG_FORMAT_GIF = 4,
};

// The format from a file's first bytes; NONE for null or 6 bytes or fewer.
VX_API EVX_IMG_FORMAT VXI_GetImageFormat(const unsigned char* bytes, int length);
// "BMP", "JPG", "JPEG", "GIF", "PNG" in any case, without a dot.
VX_API EVX_IMG_FORMAT VXI_GetImgFormatByExt(const VXWChar* extension);
// The extension after the last dot of the last path element ('/' or '\\').
VX_API EVX_IMG_FORMAT VXI_GetImgFormatByName(const VXWChar* fileName);

// The text key under which the picture readers keep a picture's EXIF
// orientation (decimal 1-8) on a gdi::Image: a QImage keeps no EXIF data.
inline constexpr const char* kVXImageOrientationKey = "Orientation";

// Loads a picture as stored (no automatic turn) and keeps its EXIF
// orientation under kVXImageOrientationKey when it has one other than 1.
// 1 on success; 0 for a null path or an unreadable file (out is then null).
VX_API int VXI_LoadPicture(const VXWChar* path, gdi::Image& out);

// The picture's stored width and height, swapped when useOrientation is set
// and its orientation turns it by a quarter (5-8). 1 on success; 0 for a null
// path or an unreadable file, with size (0, 0).
VX_API int VXI_GetBitmapSize(const VXWChar* path, ST_SIZE& size, int useOrientation);

// image is a gdi::Image* from VXI_LoadPicture. Turns it upright as its stored
// orientation says, removes the orientation key and answers the rotate-flip
// type applied: 0 none, 1-3 a turn of 90/180/270 degrees clockwise, 4-7 the
// same turns followed by a horizontal mirror. 0 for null.
VX_API int VXI_OrgOrientation(void* image);

// The largest size of source's aspect inside target, sides rounded to the
// nearest pixel (halves away from zero); position centres it in target.
// A source or target without area gives (0, 0), centred.
VX_API void VXI_GetMaxSize(ST_SIZE source, ST_SIZE target, ST_SIZE& result);
VX_API void VXI_GetMaxSize(ST_SIZE source, ST_SIZE target, ST_POINT& position, ST_SIZE& result);
// As VXI_GetMaxSize for video buffers: sides truncated, the width a multiple
// of 4 (the height then follows the aspect), the height even. The result may
// pass the target's height by a pixel or two; position.y is then negative.
VX_API void VXI_GetMaxSizeWAlign(ST_SIZE source, ST_SIZE target, ST_SIZE& result);
VX_API void VXI_GetMaxSizeWAlign(ST_SIZE source, ST_SIZE target, ST_POINT& position, ST_SIZE& result);

// Converts frame positions from one frame rate to another through whole
// microseconds (ties to even); an in or start of 0 stays 0. outMicroseconds
// other than -1 gives the out point's time directly. A result outside the
// 32-bit range becomes 0; a zero or non-finite rate leaves the values as they
// are.
VX_API void VXI_ReCalcSection(ST_SECTION& section, double fromRate, double toRate, int64_t outMicroseconds);
VX_API void VXI_ReCalcRange(CVXRange& range, double fromRate, double toRate);

// Degrees in [0, 360) from +x toward +y (clockwise on screen); NaN when the
// two points are equal.
VX_API float VXI_GetArcPointToDegree(const ST_FPOINT& centre, const ST_FPOINT& point);

// A uniform value in [0, 1] when positive is not 0, else in [-1, 1].
VX_API float VXI_RandomValue(int positive);

// The size of a window. (0, 0) for null; windows are not resolvable here yet,
// so every window answers (0, 0) for now.
VX_API ST_SIZE VXI_GetDeviceSize(void* window);

// Debugging dumps: each call writes one PNG into the "dump" folder beside the
// executable, named screen_<process id>_<counter>.png. Nothing for null
// pixels or an empty size.
// width x height 32-bit pixels whose rows run bottom-up (a GL read-back), alpha
// ignored.
VX_API void VXI_DumpRawData(int width, int height, const unsigned char* pixels);
// Top-down premultiplied ARGB pixels with stride width * 4, scaled to
// drawWidth x drawHeight when both are positive; x and y only place a dump on
// a screen and are not kept.
VX_API void VXI_DumpRawData(int width, int height, const unsigned char* pixels, int x, int y, int drawWidth,
                            int drawHeight);
// bitmap is a gdi::Image*; x and y as above.
VX_API void VXI_DumpBitmap(void* bitmap, int x, int y);
