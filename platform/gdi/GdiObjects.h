// The drawing objects a device context selects: pens, brushes, fonts,
// bitmaps (compatible bitmaps and 32-bit DIB sections in Windows row order)
// and regions, each a small object over its Qt value. A handle is a pointer to
// the object; whoever created it frees it with DeleteObject (stock objects are
// never freed). Any thread; one object is used by one thread at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <QFont>
#include <QImage>
#include <QRegion>

#include "GdiTypes.h"
#include "VXDefs.h"

namespace gdi {

enum class ObjectKind { Pen, Brush, Font, Bitmap, Region };

class GdiObject {
public:
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;
    virtual ~GdiObject() = default;

    ObjectKind Kind() const { return m_kind; }
    bool IsStock() const { return m_stock; }
    void MarkStock() { m_stock = true; }

protected:
    explicit GdiObject(ObjectKind kind) : m_kind(kind) {}

private:
    ObjectKind m_kind;
    bool m_stock = false;
};

inline constexpr int PS_SOLID = 0, PS_DASH = 1, PS_DOT = 2, PS_NULL = 5;

class Pen final : public GdiObject {
public:
    Pen(int style, int width, COLORREF color) : GdiObject(ObjectKind::Pen), style(style), width(width), color(color) {}
    int style;
    int width;
    COLORREF color;
};

class Brush final : public GdiObject {
public:
    // A null brush paints nothing.
    static constexpr COLORREF kNone = 0xFFFFFFFFu;
    explicit Brush(COLORREF color) : GdiObject(ObjectKind::Brush), color(color) {}
    bool IsNull() const { return color == kNone; }
    COLORREF color;
};

inline constexpr int FW_NORMAL = 400, FW_BOLD = 700;

// LOGFONT's fields the program sets: a negative height is the character
// height in pixels, a positive one the cell height.
struct LOGFONTW {
    int32_t lfHeight = 0;
    int32_t lfWidth = 0;
    int32_t lfWeight = FW_NORMAL;
    uint8_t lfItalic = 0;
    uint8_t lfUnderline = 0;
    uint8_t lfStrikeOut = 0;
    uint8_t lfCharSet = 1;
    std::u16string lfFaceName;
};

class VX_API Font final : public GdiObject {
public:
    explicit Font(const LOGFONTW& logFont);
    const LOGFONTW& Log() const { return m_log; }
    const QFont& QtFont() const { return m_font; }

private:
    LOGFONTW m_log;
    QFont m_font;
};

// BITMAP's fields.
struct BITMAP {
    int32_t bmWidth = 0;
    int32_t bmHeight = 0;
    int32_t bmWidthBytes = 0;
    uint16_t bmPlanes = 1;
    uint16_t bmBitsPixel = 32;
    void* bmBits = nullptr;
};

// 32-bit pixels, premultiplied B, G, R, A bytes. A DIB section made with a
// positive height keeps its rows bottom-up in memory, as Windows does; drawing
// through a device context still addresses the top row as y = 0.
class VX_API Bitmap final : public GdiObject {
public:
    // Null Image() when the memory cannot be had.
    Bitmap(int width, int height, bool bottomUp);
    int Width() const { return m_image.width(); }
    int Height() const { return m_image.height(); }
    bool BottomUp() const { return m_bottomUp; }
    // Pixels in memory order (the first row is the bottom one when BottomUp()).
    uint8_t* Bits() { return m_image.isNull() ? nullptr : m_image.bits(); }
    // The memory as an image in memory row order; a device context flips its
    // drawing for bottom-up bitmaps.
    QImage& Memory() { return m_image; }
    // A top-down copy of the picture.
    QImage Picture() const;
    BITMAP Info();

private:
    QImage m_image;
    bool m_bottomUp;
};

class Region final : public GdiObject {
public:
    explicit Region(const QRegion& region) : GdiObject(ObjectKind::Region), region(region) {}
    QRegion region;
};

using HGDIOBJ = GdiObject*;
using HPEN = Pen*;
using HBRUSH = Brush*;
using HFONT = Font*;
using HBITMAP = Bitmap*;
using HRGN = Region*;

inline constexpr int WHITE_BRUSH = 0, LTGRAY_BRUSH = 1, GRAY_BRUSH = 2, DKGRAY_BRUSH = 3, BLACK_BRUSH = 4,
                     NULL_BRUSH = 5, WHITE_PEN = 6, BLACK_PEN = 7, NULL_PEN = 8, SYSTEM_FONT = 13,
                     DEFAULT_GUI_FONT = 17;
// Region results.
inline constexpr int ERROR = 0, NULLREGION = 1, SIMPLEREGION = 2, COMPLEXREGION = 3;
inline constexpr int RGN_AND = 1, RGN_OR = 2, RGN_XOR = 3, RGN_DIFF = 4, RGN_COPY = 5;

VX_API HPEN CreatePen(int style, int width, COLORREF color);
VX_API HBRUSH CreateSolidBrush(COLORREF color);
VX_API HFONT CreateFontIndirect(const LOGFONTW* logFont);
// A top-down 32-bit bitmap cleared to transparent black; null for an empty or
// too large size.
VX_API HBITMAP CreateBitmap32(int width, int height);
// A 32-bit DIB section: a negative height gives top-down rows, a positive one
// bottom-up rows; *bits receives the memory (null on failure).
VX_API HBITMAP CreateDIBSection32(int width, int height, void** bits);
VX_API HRGN CreateRectRgn(int left, int top, int right, int bottom);
VX_API HRGN CreateRectRgnIndirect(const RECT* rect);
// Region result of dst = a (mode) b; ERROR for null regions or a bad mode.
VX_API int CombineRgn(HRGN dst, HRGN a, HRGN b, int mode);
VX_API int GetRgnBox(HRGN region, RECT* box);
VX_API bool PtInRegion(HRGN region, int x, int y);
// False for null and stock objects (stock objects stay).
VX_API bool DeleteObject(HGDIOBJ object);
VX_API HGDIOBJ GetStockObject(int index);
VX_API bool GetBitmapInfo(HBITMAP bitmap, BITMAP* info);

// Region kind of a QRegion (NULLREGION, SIMPLEREGION or COMPLEXREGION).
inline int RegionKind(const QRegion& r) { return r.isEmpty() ? NULLREGION : (r.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION); }

} // namespace gdi
