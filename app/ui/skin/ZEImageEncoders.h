// The picture encoders by MIME type (Qt's writers, giflib for GIF), the
// picture types of CZEBitmap::SaveToFile and the naming of output picture
// files. Free functions; UI thread (the settings store is read for the
// output-name prefix).
#pragma once

#include "VXWString.h"
#include "ZEImageHelpers.h"
#include "gdi/GdiObjects.h"

// Picture types of CZEBitmap::SaveToFile.
enum EZE_PICTURE_TYPE : int {
    ZE_PICTURE_BMP = 0, // also every unknown type
    ZE_PICTURE_JPEG = 1,
    ZE_PICTURE_GIF = 2,
    ZE_PICTURE_PNG = 3,
};

// An installed encoder: the stand-in for a GDI+ encoder's class id.
struct SZE_ENCODER {
    const char* mimeType = nullptr;
    const char* format = nullptr; // Qt's writer format; "gif" goes to giflib
};

// The MIME type and extension of a picture type (1 JPEG, 2 GIF, 3 PNG,
// anything else BMP).
const char* ZE_PictureTypeMime(int type);
const VXWChar* ZE_PictureTypeExtension(int type);

// Index of the first installed encoder whose MIME type equals mimeType
// exactly (case-sensitive), its record copied into *encoder; -1 when none.
int ZE_GetEncoderClsid(const VXWChar* mimeType, SZE_ENCODER* encoder);
// Writes picture with the encoder to path through a temporary file renamed
// into place; false (logged) on any failure, leaving no partial file.
bool ZE_SavePictureWithEncoder(const gdi::Image& picture, const SZE_ENCODER& encoder, const VXWChar* path);

// The output file's name (without folder and extension) for name in the
// folder held by folderText, which receives the full path. Without a folder
// or an extension name is answered as it is and folderText kept. An empty
// name, or a taken one without overwrite, gets a fresh name from the prefix
// option (settings section 5 key 2, else "QorVantel_"; a non-empty name
// replaces the prefix), time-stamped only when name was empty.
CVXWString ZE_MakeOutputFilePath(CVXWString& folderText, const VXWChar* name, const VXWChar* extension, bool overwrite);

// A new top-down picture holding the bitmap's pixels (a bottom-up DIB is
// turned upright); null for a null handle or a bitmap without pixels.
ZEImagePtr ZE_NewBitmapFromHBITMAP(gdi::HBITMAP bitmap);
