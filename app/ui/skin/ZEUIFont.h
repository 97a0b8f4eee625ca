// The UI fonts: one cache of fonts by (point size, style bits 1 italic,
// 2 bold, 4 underline) in the face of the language setting, with heights
// from the screen's vertical DPI, and two text measures. The environment
// makes the cache at start-up (ZE_CreateUIFontCache) and frees it with its
// fonts at exit; UI thread only.
#pragma once

#include <cstdint>

#include "gdi/GdiObjects.h"
#include "VXWString.h"

enum EZE_FONT_STYLE : uint8_t {
    ZE_FONT_ITALIC = 1,
    ZE_FONT_BOLD = 2,
    ZE_FONT_UNDERLINE = 4,
};

// "Yu Gothic UI" for the Japanese language setting, else "나눔고딕" on a
// Korean system, else "NanumGothic".
const VXWChar* ZE_GetDefaultFaceName();

// Makes the cache (reading LOGPIXELSY now) unless it exists; frees it.
void ZE_CreateUIFontCache();
void ZE_ReleaseUIFontCache();
// Whether the cache exists (text measures by the UI fonts are 0 before).
bool ZE_HasUIFontCache();

// The cache's DPI, or the screen's LOGPIXELSY without a cache.
int ZE_GetScreenDPI();
// The cached font for (pointSize, style), made on first request with the
// height -MulDiv(pointSize, DPI, 72); null without a cache or when the font
// cannot be made. The cache owns it.
gdi::HFONT ZE_GetUIFont(int pointSize, uint8_t style);

// Width in pixels of text drawn with font; 0 for no font or an empty text.
int ZE_GetTextWidth(const VXWChar* text, gdi::HFONT font);
// Height of "新し" drawn with font; 0 for no font.
int ZE_GetFontLineHeight(gdi::HFONT font);
