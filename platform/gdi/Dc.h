// A device context: the drawing state of Windows GDI (selected objects,
// colours, background mode, viewport origin, clip region, saved states) over
// one 32-bit surface, painted with a QPainter opened per operation. A context
// either draws into a surface it is given (a window's retained surface, with
// the client origin and the paint's clip) or, made by CreateCompatibleDC, into
// the bitmap selected into it. The creator owns it (window contexts are
// returned with EndPaint/ReleaseDC, memory contexts freed with DeleteDC).
// Any thread; one context per thread at a time.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRegion>

#include "FillRecord.h"
#include "GdiObjects.h"
#include "GdiTypes.h"
#include "VXDefs.h"

namespace gdi {

inline constexpr int TRANSPARENT = 1, OPAQUE = 2;

// Raster operations that are supported; others draw as SRCCOPY/PATCOPY.
inline constexpr uint32_t SRCCOPY = 0x00CC0020, PATCOPY = 0x00F00021, BLACKNESS = 0x00000042,
                          WHITENESS = 0x00FF0062;

// DrawText formats.
inline constexpr uint32_t DT_TOP = 0x0, DT_LEFT = 0x0, DT_CENTER = 0x1, DT_RIGHT = 0x2, DT_VCENTER = 0x4,
                          DT_BOTTOM = 0x8, DT_WORDBREAK = 0x10, DT_SINGLELINE = 0x20, DT_EXPANDTABS = 0x40,
                          DT_NOCLIP = 0x100, DT_CALCRECT = 0x400, DT_NOPREFIX = 0x800,
                          DT_END_ELLIPSIS = 0x8000, DT_WORD_ELLIPSIS = 0x40000;
inline constexpr uint32_t ETO_OPAQUE = 0x2, ETO_CLIPPED = 0x4;

struct BLENDFUNCTION {
    uint8_t BlendOp = 0;             // AC_SRC_OVER
    uint8_t BlendFlags = 0;
    uint8_t SourceConstantAlpha = 255;
    uint8_t AlphaFormat = 0;         // AC_SRC_ALPHA: the source has per-pixel alpha
};
inline constexpr uint8_t AC_SRC_OVER = 0, AC_SRC_ALPHA = 1;

struct TEXTMETRICW {
    int32_t tmHeight = 0;
    int32_t tmAscent = 0;
    int32_t tmDescent = 0;
    int32_t tmInternalLeading = 0;
    int32_t tmExternalLeading = 0;
    int32_t tmAveCharWidth = 0;
    int32_t tmMaxCharWidth = 0;
};

class VX_API Dc {
public:
    // Draws into *surface (not owned; must outlive the context): logical (0,0)
    // is device point origin, and nothing is drawn outside clip (device
    // coordinates).
    Dc(QImage* surface, QPoint origin, const QRegion& clip);
    Dc(const Dc&) = delete;
    Dc& operator=(const Dc&) = delete;
    ~Dc();

    // A memory context with no bitmap: it draws nothing until one is selected.
    static Dc* CreateCompatibleDC(Dc* reference);
    static bool DeleteDC(Dc* dc);

    // Objects: answers the previous object of the kind (a bitmap only goes
    // into a memory context). A region is copied into the clip and answers
    // null, as does a null object.
    HGDIOBJ SelectObject(HGDIOBJ object);
    HPEN GetCurrentPen() const { return m_state.pen; }
    HBRUSH GetCurrentBrush() const { return m_state.brush; }
    HFONT GetCurrentFont() const { return m_state.font; }
    HBITMAP GetCurrentBitmap() const { return m_bitmap; }

    COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const { return m_state.textColor; }
    COLORREF SetBkColor(COLORREF color);
    COLORREF GetBkColor() const { return m_state.bkColor; }
    int SetBkMode(int mode);
    int GetBkMode() const { return m_state.bkMode; }

    // Saved state level (1, 2, ...), 0 on failure; RestoreDC(-1) restores
    // the last one.
    int SaveDC();
    bool RestoreDC(int level);

    POINT SetViewportOrg(int x, int y);
    POINT OffsetViewportOrg(int dx, int dy);
    POINT GetViewportOrg() const { return FromQPoint(m_state.viewport); }

    // Clip operations in logical coordinates; answer the region kind.
    int IntersectClipRect(const RECT& rect);
    int ExcludeClipRect(const RECT& rect);
    // Null resets to the context's base clip; the region is in device units.
    int SelectClipRgn(HRGN region);
    int GetClipBox(RECT* box) const;
    bool PtVisible(int x, int y) const;
    bool RectVisible(const RECT& rect) const;

    void FillSolidRect(const RECT& rect, COLORREF color);
    // Fills the logical rectangle with one premultiplied pixel, as a
    // source-mode drawing would (alpha included). False when the context
    // cannot write that pixel exactly (a bottom-up bitmap and a pixel neither
    // opaque nor clear): nothing is drawn then.
    bool FillPixel(const RECT& rect, uint32_t pixel);
    int FillRect(const RECT& rect, HBRUSH brush);
    int FrameRect(const RECT& rect, HBRUSH brush);
    bool PatBlt(int x, int y, int width, int height, uint32_t rop);
    bool Rectangle(int left, int top, int right, int bottom);
    bool RoundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);
    bool Ellipse(int left, int top, int right, int bottom);
    POINT MoveTo(int x, int y);
    bool LineTo(int x, int y);
    bool Polygon(const POINT* points, int count);
    bool Polyline(const POINT* points, int count);
    COLORREF SetPixel(int x, int y, COLORREF color);
    // 0xFFFFFFFF (CLR_INVALID) outside the surface or the clip.
    COLORREF GetPixel(int x, int y) const;

    // Text (UTF-16). DrawText answers the height of the text drawn (with
    // DT_CALCRECT it only measures and widens/heightens *rect); 0 on failure.
    int DrawText(std::u16string_view text, RECT* rect, uint32_t format);
    bool TextOut(int x, int y, std::u16string_view text);
    bool ExtTextOut(int x, int y, uint32_t options, const RECT* rect, std::u16string_view text);
    SIZE GetTextExtent(std::u16string_view text) const;
    bool GetTextMetrics(TEXTMETRICW* metrics) const;

    // Copies from src's surface; false when either side has none.
    bool BitBlt(int x, int y, int width, int height, Dc* src, int srcX, int srcY, uint32_t rop);
    bool StretchBlt(int x, int y, int width, int height, Dc* src, int srcX, int srcY, int srcWidth,
                    int srcHeight, uint32_t rop);
    // Source-over of a premultiplied source, per pixel when AC_SRC_ALPHA.
    bool AlphaBlend(int x, int y, int width, int height, Dc* src, int srcX, int srcY, int srcWidth,
                    int srcHeight, BLENDFUNCTION blend);
    // Draws image (any format) into the logical rectangle.
    bool DrawImage(const RECT& dest, const QImage& image, QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver);

    // The picture this context draws into, upright (a copy of a bottom-up
    // bitmap is flipped); null when there is none.
    QImage Picture() const;

    // The surface this context draws into (null when none); the clip in
    // device coordinates; the QFont of the selected font.
    QImage* Surface() const;
    QRegion DeviceClip() const;
    QFont CurrentQFont() const;

    // Opens painter on the surface with clip, viewport and the bottom-up flip
    // applied, for drawing that has no GDI call (GDI+ over a context).
    bool BeginPainter(QPainter& painter) const;

    // Areas of a one-colour fill.
    using SolidFill = gdi::SolidFill;
    // Areas of the surface whose pixels are not written yet: each stands for
    // its colour (0: transparent, such as the leftovers of an earlier picture
    // a window's surface gains when it grows). The context writes them out
    // before it draws over or reads them, and its own solid fills join them
    // unwritten. Null (the default): every fill is written at once.
    void SetPendingFills(std::vector<SolidFill>* pending) { m_pending = pending; }
    // The pixels (device coordinates) this context has filled with an opaque
    // colour and not drawn over since with anything that could lower their
    // alpha: its window need not look at them again to know they are opaque.
    const QRegion& OpaqueFilled() const { return m_filled.Opaque(); }
    // Areas this context has filled with one colour each and not drawn over
    // since.
    const std::vector<SolidFill>& SolidFills() const { return m_filled.Fills(); }

private:
    struct State {
        HPEN pen = nullptr;
        HBRUSH brush = nullptr;
        HFONT font = nullptr;
        COLORREF textColor = 0;
        COLORREF bkColor = 0xFFFFFF;
        int bkMode = OPAQUE;
        QPoint viewport;
        QPoint penPos;
        bool hasClip = false;
        QRegion clip; // device coordinates; meaningful when hasClip
    };

    QRegion EffectiveClip() const;
    QRect SurfaceRect() const;
    QImage SourcePicture(const QRect& deviceRect) const;
    // The surface drawn into, without the bookkeeping of Surface().
    QImage* Target() const;
    // BeginPainter for this context's own operations: keepsOpacity says that
    // the operation cannot lower any pixel's alpha (source-over drawing);
    // keepsFills that the caller itself says which solid fills it draws over.
    // keepsPending that the caller writes out the pending fills it draws over.
    bool OpenPainter(QPainter& painter, bool keepsOpacity, bool keepsFills = false, bool keepsPending = false) const;
    // OpenPainter for an operation that draws inside the logical rectangle
    // only: the bookkeeping (pending fills, opacity, solid fills) is done
    // there rather than over the whole clip. One that replaces every pixel
    // there (source mode) drops the pending fills rather than writing them.
    bool OpenPainterOver(QPainter& painter, const QRect& rect, bool keepsOpacity, bool replaces = false) const;
    // Fills the logical rectangle with an opaque colour in source mode.
    bool FillOpaque(const QRect& rect, const QColor& color);
    // FillOpaque with a premultiplied pixel of any alpha.
    bool FillWith(const QRect& rect, uint32_t pixel);
    // A copy of the same size from src's device rectangle from into the
    // logical rectangle dest, as a source-mode drawing writes it, by rows:
    // false (nothing done) unless both are upright premultiplied 32-bit
    // pictures, distinct, and from lies within the source.
    bool CopyRows(const QRect& dest, const Dc& src, const QRect& from);
    // Writes out the pending fills inside area (device coordinates).
    void WritePending(const QRegion& area) const;

    Dc() = default; // memory context

    QImage* m_surface = nullptr;
    HBITMAP m_bitmap = nullptr;
    bool m_memory = false;
    QPoint m_origin;
    QRegion m_baseClip;
    State m_state;
    std::vector<State> m_saved;
    std::vector<SolidFill>* m_pending = nullptr;
    // EffectiveClip as last worked out, and what it was worked out from:
    // every drawing asks for it, and it changes only with the clip or the
    // surface's size.
    struct ClipCache {
        bool valid = false;
        QRect surface;
        bool hasClip = false;
        QRegion stateClip;
        QRegion clip;
    };
    mutable ClipCache m_clipCache;
    // What the fills made opaque or left of one colour.
    mutable FillRecord m_filled;
};

using HDC = Dc*;

// Adds a fill over the others (merged with the last when of its colour).
VX_API void AddFill(std::vector<Dc::SolidFill>& fills, const QRegion& area, uint32_t pixel);
// Writes the fills' colours into surface (32-bit) inside area and takes what
// was written out of the list.
VX_API void WriteFills(QImage& surface, std::vector<Dc::SolidFill>& fills, const QRegion& area);

// A bitmap to draw off-screen for reference (any context: every surface is
// 32-bit here); transparent black at first.
inline HBITMAP CreateCompatibleBitmap(Dc* /*reference*/, int width, int height)
{
    return CreateBitmap32(width, height);
}

} // namespace gdi
