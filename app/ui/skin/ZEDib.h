// 32-bit DIB sections and raw pictures: the DIB record (a bitmap handle with
// its pixels, Windows row order: a positive height is bottom-up), clearing,
// alpha tests, copies from a context, raw engine pictures made into bitmaps
// and text blended into a DIB with alpha. Whatever a function makes belongs
// to the caller (bitmaps are freed with gdi::DeleteObject or ZE_FreeDIB).
// Free functions; UI thread.
#pragma once

#include <cstdint>

#include "gdi/Dc.h"
#include "ui/UiTypes.h"
#include "VXWString.h"

struct SZE_DIB {
    gdi::HBITMAP bitmap = nullptr;
    uint8_t* pixels = nullptr;
};

// Raw picture formats: 0 B, G, R, A bytes; 1 R, G, B, A bytes (both 32-bit,
// top-down rows of width × 4 bytes); 2 24-bit B, G, R (rows padded to 4
// bytes, a negative height top-down, else bottom-up).
struct SZE_RAW_IMAGE {
    int32_t format = 0;
    int32_t width = 0;
    int32_t height = 0;
    const uint8_t* pixels = nullptr;
};

// A 32-bit DIB section of the size with bottom-up rows (a positive height);
// *bits receives its pixels. Null (logged) for an empty or too large size.
gdi::HBITMAP ZE_CreateDIBSection32(gdi::SIZE size, void** bits);
// Fills dib with a new DIB section; 1, or 0 with null pixels.
int ZE_InitDIB(SZE_DIB& dib, gdi::SIZE size);
// Deletes the bitmap and clears the record.
void ZE_FreeDIB(SZE_DIB& dib);
// Zeroes all pixels, or those of rows top..bottom-1 (memory order) and
// columns left..right-1, the rectangle clamped to the DIB.
void ZE_ClearDIBPixels(SZE_DIB& dib, const gdi::RECT* rect);
// True for a bitmap with some pixels of which one is not opaque.
bool ZE_HasAlpha(gdi::HBITMAP bitmap);
// Copies source from its origin into the DIB centred by the size difference;
// 1, or 0 for a null DIB or context.
int ZE_CopyDCCentered(SZE_DIB& dib, gdi::Dc* source, gdi::SIZE sourceSize);
// ZE_CopyDCCentered from the window's client area.
int ZE_SnapshotWindowInto(SZE_DIB& dib, ui::HWND window);

// Formats 0 and 1: a new bitmap of size cleared to *background (opaque; black
// when null) with the picture stretched over it.
gdi::HBITMAP ZE_RawImageToHBitmap(const SZE_RAW_IMAGE& raw, gdi::SIZE size, const gdi::COLORREF* background);
// Formats 0 and 1 as ZE_RawImageToHBitmap; format 2 drawn into the largest
// box of its aspect centred in size, over *background when given. Null for
// other formats and bad records.
gdi::HBITMAP ZE_CreateHBitmapFromRaw(const SZE_RAW_IMAGE& raw, gdi::SIZE size, const gdi::COLORREF* background);

// Blends text, measured with font and centred in rect, into the DIB in
// color, accumulating alpha from the glyphs' coverage.
void ZE_DrawTextToBitmap(SZE_DIB& dib, const VXWChar* text, const gdi::RECT& rect, gdi::HFONT font, gdi::COLORREF color);
