// Drawing helpers of every owner-drawn window: bitmap blits and alpha
// blends, pictures at, stretched into or mirrored at a place, solid and
// translucent fills, frames and outlines, transparent text, the audio-level
// curve and rounded-rectangle paths. A graphics object is a QPainter (over a
// picture, or opened on a context with Dc::BeginPainter). Null inputs draw
// nothing. Free functions; UI thread.
#pragma once

#include <cstdint>
#include <memory>

#include <QPainter>
#include <QPainterPath>

#include "gdi/Dc.h"
#include "ui/UiTypes.h"
#include "VXArray.h"
#include "VXWString.h"
#include "gdi/Image.h"

// Corner flags of ZE_FillRoundRectCorners.
enum EZE_CORNER : uint32_t {
    ZE_CORNER_TOP_LEFT = 1,
    ZE_CORNER_TOP_RIGHT = 2,
    ZE_CORNER_BOTTOM_LEFT = 4,
    ZE_CORNER_BOTTOM_RIGHT = 8,
};

void ZE_BlitBitmap(gdi::Dc* dc, gdi::HBITMAP bitmap, gdi::POINT at, gdi::SIZE size);
void ZE_BlitBitmapWhole(gdi::Dc* dc, gdi::HBITMAP bitmap);
// Source-over with per-pixel alpha, stretched.
void ZE_AlphaBlendBitmap(gdi::Dc* dc, gdi::HBITMAP bitmap, gdi::POINT at, gdi::SIZE size, gdi::POINT from,
                         gdi::SIZE fromSize);

void ZE_DrawImageStretched(gdi::Dc* dc, const gdi::Image* picture, const gdi::RECT& rect);
void ZE_DrawImageAt(gdi::Dc* dc, const gdi::Image* picture, gdi::POINT at);
void ZE_DrawImageMirrored(gdi::Dc* dc, const gdi::Image* picture, gdi::POINT at);
void ZE_DrawImagePart(gdi::Dc* dc, const gdi::Image* picture, gdi::POINT at, gdi::SIZE size, gdi::POINT from,
                      gdi::SIZE fromSize);
void ZE_DrawHBitmapPart(gdi::Dc* dc, gdi::HBITMAP bitmap, const gdi::RECT& to, const gdi::RECT& from);
// The picture at its scaled size (its own size when the factor is 1).
void ZE_DrawImageScaled(gdi::Dc* dc, const gdi::Image* picture, gdi::POINT at);
void ZE_DrawImageScaledOnGraphics(QPainter* graphics, const gdi::Image* picture, gdi::POINT at);

// The client area inside the context's clip box / the whole client area.
void ZE_FillClientBackground(ui::HWND window, gdi::Dc* dc, gdi::COLORREF color);
void ZE_FillClientRect(ui::HWND window, gdi::Dc* dc, gdi::COLORREF color);
// A one-pixel 0x444444 frame around a visible window, on its window context.
void ZE_DrawWindowBorder(ui::HWND window);
void ZE_PatFill(gdi::Dc* dc, int x, int y, int width, int height, gdi::COLORREF color);
// Alpha 255: a solid fill; otherwise the colour with the alpha over it.
void ZE_FillRectAlpha(gdi::Dc* dc, const gdi::RECT& rect, gdi::COLORREF color, uint8_t alpha);
// The same through the graphics path of the context.
void ZE_FillRectGdiplus(gdi::Dc* dc, const gdi::RECT& rect, gdi::COLORREF color, uint8_t alpha);
// The rectangle less itself shrunk by thickness; nothing for thickness 0.
void ZE_DrawFrameBorder(gdi::Dc* dc, const gdi::RECT& rect, gdi::COLORREF color, int thickness);
// Four one-pixel lines inside the rectangle.
void ZE_DrawRectOutline(gdi::Dc* dc, const gdi::RECT& rect, gdi::COLORREF color);
// Text with a transparent background; color ZE_NO_COLOR keeps the context's.
void ZE_DrawTextTransparent(gdi::Dc* dc, gdi::RECT rect, const VXWChar* text, int length, uint32_t format,
                            gdi::COLORREF color);

// Fills the level curve (levels 0-255 of levels[start..end)) into picture in
// ARGB 0xFF664E96; pixelsPerLevel 1 puts one level per column.
void ZE_DrawAudioWaveform(gdi::Image* picture, const CVXArray<int>& levels, int start, int end, double pixelsPerLevel);

// A rounded rectangle filled with the colour and alpha, outlined opaque.
void ZE_DrawRoundRectGdiplus(gdi::Dc* dc, const gdi::RECT& rect, gdi::COLORREF fill, gdi::COLORREF pen, int radius,
                             float penWidth, uint8_t fillAlpha);
void ZE_DrawRoundRectOnGraphics(QPainter* graphics, const gdi::RECT& rect, gdi::COLORREF fill, gdi::COLORREF pen,
                                int radius, float penWidth);
void ZE_FillAndStrokePath(QPainter* graphics, const QPainterPath* path, gdi::COLORREF fill, gdi::COLORREF pen,
                          float penWidth, uint8_t fillAlpha, uint8_t penAlpha);
// Reduces rect's right and bottom by 1, then fills it with the flagged
// corners rounded (arcs in 2 × radius squares).
void ZE_FillRoundRectCorners(QPainter* graphics, gdi::RECT& rect, int radius, gdi::COLORREF color, uint32_t corners);
// A closed rounded rectangle whose corner arcs lie in d × d squares, d =
// int(size), or round(min(int(w), int(h)) × 0.5) when size is 0.
std::unique_ptr<QPainterPath> ZE_CreateRoundRectPath(float x, float y, float width, float height, float size);
