/*
 * Carries out GDI device context calls on a QImage, mostly through QPainter. Coordinates passed in
 * are logical; adding the origin and the viewport gives device pixels, in which the clip is kept.
 * Shapes and pictures use OpenPainter or OpenPainterOver, which set clip and translation, while
 * solid fills use FillWith, which may put them off in a pending list. Code that reads or blends
 * over the surface needs those fills written out first, and drawing tells m_filled which areas may
 * have lost their single colour or opacity. Pen, brush, font, colours, clip and viewport sit in
 * m_state, which SaveDC and RestoreDC copy whole.
 */
#include "Dc.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <new>

#include <QFontMetrics>
#include <QPainterPath>
#include <QPolygon>
#include <QString>

#include "Color.h"
#include "TextLayoutCache.h"
#include "VXLog.h"

namespace gdi {

namespace {

// Returned by SetPixel and GetPixel for a point they cannot reach. It cannot be mistaken for a
// colour, since real results have a zero top byte.
constexpr COLORREF kInvalidColor = 0xFFFFFFFFu;

QString ToQString(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), qsizetype(text.size()));
}

QColor Opaque(COLORREF c)
{
    return QColorFromColorRef(c);
}

// Qt alignment and text flags of DrawText's format.
int QtTextFlags(uint32_t format)
{
    int flags = 0;
    if (format & DT_CENTER)
        flags |= Qt::AlignHCenter;
    else if (format & DT_RIGHT)
        flags |= Qt::AlignRight;
    else
        flags |= Qt::AlignLeft;
    // Vertical placement only applies to single lines, as in GDI.
    if ((format & DT_SINGLELINE) && (format & DT_VCENTER))
        flags |= Qt::AlignVCenter;
    else if ((format & DT_SINGLELINE) && (format & DT_BOTTOM))
        flags |= Qt::AlignBottom;
    else
        flags |= Qt::AlignTop;
    // A single line wins over word wrapping when both are asked for.
    if (format & DT_SINGLELINE)
        flags |= Qt::TextSingleLine;
    else if (format & DT_WORDBREAK)
        flags |= Qt::TextWordWrap;
    if (format & DT_EXPANDTABS)
        flags |= Qt::TextExpandTabs;
    // GDI treats an ampersand as a shortcut prefix unless told not to, so the test is inverted.
    if (!(format & DT_NOPREFIX))
        flags |= Qt::TextShowMnemonic;
    if (format & DT_NOCLIP)
        flags |= Qt::TextDontClip;
    return flags;
}

} // namespace

Dc::Dc(QImage* surface, QPoint origin, const QRegion& clip) : m_surface(surface), m_origin(origin), m_baseClip(clip)
{
    m_state.pen = static_cast<HPEN>(GetStockObject(BLACK_PEN));
    m_state.brush = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    m_state.font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

Dc::~Dc() = default;

// The reference context is ignored. The new context draws into whichever bitmap SelectObject puts
// into it, and it starts with the same stock pen, brush and font as a window context.
Dc* Dc::CreateCompatibleDC(Dc* /*reference*/)
{
    auto* dc = new (std::nothrow) Dc();
    if (!dc)
        return nullptr;
    dc->m_memory = true;
    dc->m_state.pen = static_cast<HPEN>(GetStockObject(BLACK_PEN));
    dc->m_state.brush = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    dc->m_state.font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    return dc;
}

bool Dc::DeleteDC(Dc* dc)
{
    if (!dc)
        return false;
    delete dc;
    return true;
}

// The raw image, without writing pending fills. Code that reads pixels through it has to make sure
// they were written; Surface does that itself.
QImage* Dc::Target() const
{
    if (m_memory)
        return m_bitmap ? &m_bitmap->Memory() : nullptr;
    return m_surface;
}

QImage* Dc::Surface() const
{
    // The caller may read or draw anything: pending fills are written out, and
    // nothing is known to stay opaque.
    if (m_pending && !m_pending->empty())
        WritePending(SurfaceRect());
    m_filled.Clear();
    return Target();
}

// Writes the part of the pending fills inside area, which is in device pixels, and takes that part
// off the list; the rest stays pending.
void Dc::WritePending(const QRegion& area) const
{
    QImage* surface = Target();
    if (m_pending && surface && !surface->isNull())
        WriteFills(*surface, *m_pending, area);
}

// Keeps the areas in the list from overlapping, so the order in which they are written does not
// matter. A blue fill over the right half of a red 10 by 10 square leaves red with 5 columns and
// blue with 5. A fill of the same pixel as the last entry joins that entry instead of lengthening
// the list.
void AddFill(std::vector<Dc::SolidFill>& fills, const QRegion& area, uint32_t pixel)
{
    SubtractFills(fills, area);
    if (!fills.empty() && fills.back().pixel == pixel)
        fills.back().area += area;
    else
        fills.push_back(Dc::SolidFill{area, pixel});
}

// Writes each fill where it meets both area and the surface, then removes what was written. A
// surface that is not 32 bits deep is left alone and the fills stay in the list, since a pixel
// here is one 32-bit word.
void WriteFills(QImage& surface, std::vector<Dc::SolidFill>& fills, const QRegion& area)
{
    if (fills.empty() || surface.depth() != 32)
        return;
    uchar* bits = nullptr;
    const qsizetype stride = surface.bytesPerLine();
    for (auto it = fills.begin(); it != fills.end();) {
        const QRegion part = it->area.intersected(area).intersected(surface.rect());
        if (!part.isEmpty()) {
            // Fetched at the first real write, because bits() makes a deep copy when the image
            // data is shared.
            if (!bits)
                bits = surface.bits();
            // wmemset stores 32-bit values with the C library's fastest fill.
            static_assert(sizeof(wchar_t) == sizeof(uint32_t));
            for (const QRect& rect : part) {
                for (int y = rect.top(); y <= rect.bottom(); ++y) {
                    auto* row = reinterpret_cast<wchar_t*>(bits + y * stride) + rect.left();
                    if (rect.width() <= 8) { // lines: no call per row
                        for (int x = 0; x < rect.width(); ++x)
                            row[x] = static_cast<wchar_t>(it->pixel);
                    } else {
                        std::wmemset(row, static_cast<wchar_t>(it->pixel), size_t(rect.width()));
                    }
                }
            }
            // A written part must leave the list, or a later flush would paint it over newer
            // drawing.
            it->area -= part;
        }
        // Either erase or the increment moves on to the next fill; a fill written in part keeps
        // its remaining area.
        it = it->area.isEmpty() ? fills.erase(it) : it + 1;
    }
}

QRect Dc::SurfaceRect() const
{
    const QImage* surface = Target();
    return surface ? surface->rect() : QRect();
}

// The area that may be drawn, in device pixels: the whole bitmap for a memory context, otherwise
// the base clip within the surface, cut down by the selected clip if there is one. The result is
// cached by surface rectangle and selected clip. The base clip is not part of that key, so code
// that changes it must also make the cache invalid.
QRegion Dc::EffectiveClip() const
{
    const QRect surface = SurfaceRect();
    ClipCache& cache = m_clipCache;
    // A clip copied from the one worked out shares its data: compared at once.
    if (cache.valid && cache.surface == surface && cache.hasClip == m_state.hasClip &&
        (!m_state.hasClip || cache.stateClip == m_state.clip))
        return cache.clip;
    QRegion clip = m_memory ? QRegion(surface) : m_baseClip.intersected(surface);
    if (m_state.hasClip)
        clip &= m_state.clip;
    cache = ClipCache{true, surface, m_state.hasClip, m_state.hasClip ? m_state.clip : QRegion(), clip};
    return clip;
}

// Hands out the current contents as a QImage, with a window's pending fills written first so that
// they show in it.
QImage Dc::Picture() const
{
    if (m_bitmap)
        return m_bitmap->Picture();
    if (m_pending && !m_pending->empty())
        WritePending(SurfaceRect());
    return m_surface ? *m_surface : QImage();
}

QRegion Dc::DeviceClip() const
{
    return EffectiveClip();
}

QFont Dc::CurrentQFont() const
{
    return m_state.font ? m_state.font->QtFont() : QFont();
}

// For drawing about which nothing is known: the clipped area loses both its known fills and its
// known opacity.
bool Dc::BeginPainter(QPainter& painter) const
{
    return OpenPainter(painter, false);
}

// Prepares a painter in logical coordinates and does the bookkeeping for the whole clip.
// keepsOpacity says that opaque pixels stay opaque under the drawing; keepsFills and keepsPending
// say that the caller looks after the known and the pending fills itself. False means that nothing
// may be drawn.
bool Dc::OpenPainter(QPainter& painter, bool keepsOpacity, bool keepsFills, bool keepsPending) const
{
    QImage* surface = Target();
    if (!surface || surface->isNull())
        return false;
    const QRegion clip = EffectiveClip();
    // Drawing blends over what is there: pending fills under the clip are
    // written out first.
    if (!keepsPending && m_pending && !m_pending->empty())
        WritePending(clip);
    // Done before the painter starts: if begin fails, knowledge has merely been given up, which
    // costs speed but not correctness.
    m_filled.DrawnOver(clip, !keepsFills, !keepsOpacity);
    if (!painter.begin(surface))
        return false;
    // Bottom-up memory holds the picture's top row last: drawing flipped
    // lands every row where Windows would put it.
    if (m_bitmap && m_bitmap->BottomUp())
        painter.setTransform(QTransform(1, 0, 0, -1, 0, surface->height()));
    // Set between the two transforms on purpose. The clip is in device pixels, so it must be
    // flipped along with the picture, but the origin and viewport must not move it.
    painter.setClipRegion(clip);
    painter.translate(m_origin + m_state.viewport);
    return true;
}

// Like OpenPainter, but with the bookkeeping limited to rect, so fills elsewhere stay pending and
// known. The painter itself is not clipped to rect, so the caller must draw inside it. With
// replaces, pending fills below are dropped rather than written, which is right when every pixel
// of the area gets overwritten.
bool Dc::OpenPainterOver(QPainter& painter, const QRect& rect, bool keepsOpacity, bool replaces) const
{
    // Bottom-up memory is drawn flipped: the whole clip is looked after.
    if (m_bitmap && m_bitmap->BottomUp())
        return OpenPainter(painter, keepsOpacity);
    const QRegion area = EffectiveClip().intersected(rect.translated(m_origin + m_state.viewport));
    if (m_pending && !m_pending->empty()) {
        if (replaces)
            SubtractFills(*m_pending, area);
        else
            WritePending(area);
    }
    m_filled.DrawnOver(area, true, !keepsOpacity);
    // The area was dealt with above, so all three flags are set to keep OpenPainter from doing the
    // same for the whole clip.
    return OpenPainter(painter, true, true, true);
}

// Forces the alpha to 255, so 0x00102030 is written as 0xFF102030.
bool Dc::FillOpaque(const QRect& rect, const QColor& color)
{
    return FillWith(rect, color.rgba() | 0xFF000000u);
}

// Takes the pixel as stored in memory, alpha included; see FillWith for the values it refuses.
bool Dc::FillPixel(const RECT& rect, uint32_t pixel)
{
    return FillWith(ToQRect(rect), pixel);
}

// Replaces the pixels of a logical rectangle without blending. Suitable formats are written
// directly or put on the pending list; the others go through a painter. False means that nothing
// was filled, while a rectangle outside the clip counts as done.
bool Dc::FillWith(const QRect& rect, uint32_t pixel)
{
    QImage* surface = Target();
    if (!surface || surface->isNull())
        return false;
    const QImage::Format format = surface->format();
    const bool opaque = (pixel >> 24) == 0xFFu;
    // Direct writing needs top-down rows and a format where the word can be stored as it is. A
    // translucent word is already premultiplied, so it fits the premultiplied format alone; an
    // opaque one has the same bits in all three.
    const bool direct = !(m_bitmap && m_bitmap->BottomUp()) && rect.isValid() &&
                        (format == QImage::Format_ARGB32_Premultiplied ||
                         (opaque && (format == QImage::Format_ARGB32 || format == QImage::Format_RGB32)));
    if (!direct) {
        // A painter's colour is not premultiplied: only an opaque or a clear
        // pixel comes out as it is.
        if (!opaque && pixel != 0)
            return false;
        QPainter painter;
        if (!OpenPainter(painter, false))
            return false;
        // Source mode stores the colour instead of blending it, so a clear pixel really clears.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(rect, QColor::fromRgba(pixel));
        return true;
    }
    // The pixels a source-mode QPainter fill writes, written directly: a clip
    // of many rectangles (a window with its children cut out) would cost a
    // span buffer the height of the surface on every call.
    const QRegion area = EffectiveClip().intersected(rect.translated(m_origin + m_state.viewport));
    if (area.isEmpty())
        return true;
    // Recorded now even if the write is put off, because later drawing asks about the picture as
    // it will look.
    m_filled.Fill(area, pixel);
    if (m_pending) {
        // Written out when something reads or draws over it.
        AddFill(*m_pending, area, pixel);
        return true;
    }
    // Without a pending list the fill takes the same path through a list of one and is written at
    // once.
    std::vector<SolidFill> now{SolidFill{area, pixel}};
    WriteFills(*surface, now, area);
    return true;
}

// Returns the object that was selected before, so the caller can put it back. Null comes back for
// a null object, for a refused bitmap and also for a region, which replaces the clip and has no
// predecessor to return.
HGDIOBJ Dc::SelectObject(HGDIOBJ object)
{
    if (!object)
        return nullptr;
    HGDIOBJ previous = nullptr;
    switch (object->Kind()) {
    case ObjectKind::Pen: previous = std::exchange(m_state.pen, static_cast<HPEN>(object)); break;
    case ObjectKind::Brush: previous = std::exchange(m_state.brush, static_cast<HBRUSH>(object)); break;
    case ObjectKind::Font: previous = std::exchange(m_state.font, static_cast<HFONT>(object)); break;
    case ObjectKind::Bitmap:
        if (!m_memory) {
            VXI_LogOut(EVX_LOG_ERROR, "Dc::SelectObject: a bitmap goes only into a memory context");
            return nullptr;
        }
        previous = std::exchange(m_bitmap, static_cast<HBITMAP>(object));
        // The old clip was worked out in the pixels of the previous bitmap, so it does not carry
        // over.
        m_state.hasClip = false;
        break;
    case ObjectKind::Region: SelectClipRgn(static_cast<HRGN>(object)); break;
    }
    return previous;
}

// The top byte is dropped, so stored colours are plain 24-bit values; the previous colour is
// returned.
COLORREF Dc::SetTextColor(COLORREF color) { return std::exchange(m_state.textColor, color & 0xFFFFFF); }
COLORREF Dc::SetBkColor(COLORREF color) { return std::exchange(m_state.bkColor, color & 0xFFFFFF); }

// An unknown mode changes nothing and returns 0; otherwise the previous mode is returned.
int Dc::SetBkMode(int mode)
{
    if (mode != TRANSPARENT && mode != OPAQUE)
        return 0;
    return std::exchange(m_state.bkMode, mode);
}

// Returns the level to hand to RestoreDC, counted from 1. The bitmap of a memory context lies
// outside m_state, so it is not saved.
int Dc::SaveDC()
{
    m_saved.push_back(m_state);
    return int(m_saved.size());
}

bool Dc::RestoreDC(int level)
{
    const int count = int(m_saved.size());
    // A negative level counts back from the newest. With three saved states, -1 gives index 2 and
    // level 1 gives index 0; level 0 gives -1 and is refused.
    const int index = level < 0 ? count + level : level - 1;
    if (index < 0 || index >= count)
        return false;
    m_state = m_saved[size_t(index)];
    // Drops the restored state and the ones saved after it, so their levels are no longer valid.
    m_saved.resize(size_t(index));
    return true;
}

// Moves later drawing but not the clip, which is already fixed in device pixels.
POINT Dc::SetViewportOrg(int x, int y)
{
    const POINT previous = FromQPoint(m_state.viewport);
    m_state.viewport = QPoint(x, y);
    return previous;
}

POINT Dc::OffsetViewportOrg(int dx, int dy)
{
    const POINT previous = FromQPoint(m_state.viewport);
    m_state.viewport += QPoint(dx, dy);
    return previous;
}

// Narrows the clip by a logical rectangle. With origin (10, 10) and viewport (5, 0), a 20 by 20
// rectangle at (0, 0) covers device columns 15 to 34 and rows 10 to 29.
int Dc::IntersectClipRect(const RECT& rect)
{
    m_state.clip = EffectiveClip().intersected(ToQRect(rect).translated(m_origin + m_state.viewport));
    m_state.hasClip = true;
    return RegionKind(m_state.clip);
}

int Dc::ExcludeClipRect(const RECT& rect)
{
    // Starts from the effective clip, not from m_state.clip, which may be out of date while
    // hasClip is false.
    m_state.clip = EffectiveClip().subtracted(ToQRect(rect).translated(m_origin + m_state.viewport));
    m_state.hasClip = true;
    return RegionKind(m_state.clip);
}

int Dc::SelectClipRgn(HRGN region)
{
    if (!region) {
        m_state.hasClip = false;
        return RegionKind(EffectiveClip());
    }
    // Switched off first, so that EffectiveClip returns the full area and the new region replaces
    // the old clip instead of being cut by it. The region is moved by the origin but not by the
    // viewport, because GDI takes clip regions in device units.
    m_state.hasClip = false;
    m_state.clip = EffectiveClip().intersected(region->region.translated(m_origin));
    m_state.hasClip = true;
    return RegionKind(m_state.clip);
}

// Gives the bounding box in logical coordinates by taking origin and viewport off again; an empty
// clip gives an all-zero box.
int Dc::GetClipBox(RECT* box) const
{
    if (!box)
        return ERROR;
    const QRegion clip = EffectiveClip();
    *box = clip.isEmpty() ? RECT{} : FromQRect(clip.boundingRect().translated(-(m_origin + m_state.viewport)));
    return RegionKind(clip);
}

bool Dc::PtVisible(int x, int y) const
{
    return EffectiveClip().contains(QPoint(x, y) + m_origin + m_state.viewport);
}

bool Dc::RectVisible(const RECT& rect) const
{
    return EffectiveClip().intersects(ToQRect(rect).translated(m_origin + m_state.viewport));
}

void Dc::FillSolidRect(const RECT& rect, COLORREF color)
{
    // MFC's FillSolidRect leaves the colour as the background colour.
    SetBkColor(color);
    FillOpaque(ToQRect(rect), Opaque(color));
}

// A missing brush is a failure and returns 0, but a hollow brush succeeds without drawing.
int Dc::FillRect(const RECT& rect, HBRUSH brush)
{
    if (!brush || brush->IsNull())
        return brush ? 1 : 0;
    return FillOpaque(ToQRect(rect), Opaque(brush->color)) ? 1 : 0;
}

// Draws a one-pixel frame just inside the rectangle. Right and bottom are exclusive: for (0, 0,
// 10, 5) the frame uses rows 0 and 4 and columns 0 and 9. The corners are filled twice, which does
// no harm with an opaque colour.
int Dc::FrameRect(const RECT& rect, HBRUSH brush)
{
    if (!brush || rect.IsEmpty())
        return 0;
    if (brush->IsNull())
        return 1;
    if (!Target() || Target()->isNull())
        return 0;
    const QColor color = Opaque(brush->color);
    const int w = rect.Width(), h = rect.Height();
    FillOpaque(QRect(rect.left, rect.top, w, 1), color);
    FillOpaque(QRect(rect.left, rect.bottom - 1, w, 1), color);
    FillOpaque(QRect(rect.left, rect.top, 1, h), color);
    FillOpaque(QRect(rect.right - 1, rect.top, 1, h), color);
    return 1;
}

// BLACKNESS and WHITENESS have fixed colours; any other code fills with the selected brush. A
// hollow or missing brush then succeeds without drawing.
bool Dc::PatBlt(int x, int y, int width, int height, uint32_t rop)
{
    QColor color;
    if (rop == BLACKNESS)
        color = Qt::black;
    else if (rop == WHITENESS)
        color = Qt::white;
    else if (m_state.brush && !m_state.brush->IsNull())
        color = Opaque(m_state.brush->color);
    else
        return true;
    // GDI allows a negative width or height; normalizing turns it into a rectangle with positive
    // extents.
    return FillOpaque(QRect(x, y, width, height).normalized(), color);
}

namespace {

QPolygon ToQPolygon(const POINT* points, int count)
{
    QPolygon polygon;
    polygon.reserve(count);
    for (int i = 0; i < count; ++i)
        polygon << ToQPoint(points[i]);
    return polygon;
}

// The pen of a GDI pen: one-pixel lines drawn on pixel centres, none for
// PS_NULL or a null pen.
QPen QtPen(HPEN pen)
{
    if (!pen || pen->style == PS_NULL)
        return QPen(Qt::NoPen);
    QPen qpen(QColorFromColorRef(pen->color));
    // A GDI pen of width 0 still draws one pixel, so 0 becomes 1.
    qpen.setWidth(std::max(1, pen->width));
    qpen.setStyle(pen->style == PS_DASH ? Qt::DashLine : pen->style == PS_DOT ? Qt::DotLine : Qt::SolidLine);
    // Mitred joins keep the corners of outlines square, where Qt's default would bevel them.
    qpen.setJoinStyle(Qt::MiterJoin);
    return qpen;
}

QBrush QtBrush(HBRUSH brush)
{
    if (!brush || brush->IsNull())
        return QBrush(Qt::NoBrush);
    return QBrush(QColorFromColorRef(brush->color));
}

} // namespace

bool Dc::Rectangle(int left, int top, int right, int bottom)
{
    QPainter painter;
    // Pen and brush colours come from COLORREFs, which carry no alpha, so opaque pixels stay
    // opaque.
    if (!OpenPainter(painter, true))
        return false;
    const QRect r = ToQRect(RECT{left, top, right, bottom}).normalized();
    // The interior is filled first, so the outline drawn afterwards lies on top of it.
    if (m_state.brush && !m_state.brush->IsNull())
        painter.fillRect(r, QtBrush(m_state.brush));
    painter.setPen(QtPen(m_state.pen));
    painter.setBrush(Qt::NoBrush);
    // With a one-pixel pen drawRect covers one column and one row more than its size, hence the
    // smaller rectangle: for a width of 10 it gets 9 and touches columns 0 to 9.
    if (painter.pen().style() != Qt::NoPen && r.width() > 0 && r.height() > 0)
        painter.drawRect(r.adjusted(0, 0, -1, -1));
    return true;
}

bool Dc::RoundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight)
{
    QPainter painter;
    if (!OpenPainter(painter, true))
        return false;
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QtPen(m_state.pen));
    painter.setBrush(QtBrush(m_state.brush));
    // Moving each edge in by half a pixel puts a one-pixel line on pixel centres, so smoothing
    // does not spread it over two pixels. Edges 0 and 10 become 0.5 and 9.5.
    const QRectF r = QRectF(ToQRect(RECT{left, top, right, bottom}).normalized()).adjusted(0.5, 0.5, -0.5, -0.5);
    // GDI passes the full size of the corner ellipse and Qt wants radii, so 16 becomes 8.
    painter.drawRoundedRect(r, ellipseWidth / 2.0, ellipseHeight / 2.0);
    return true;
}

bool Dc::Ellipse(int left, int top, int right, int bottom)
{
    QPainter painter;
    if (!OpenPainter(painter, true))
        return false;
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QtPen(m_state.pen));
    painter.setBrush(QtBrush(m_state.brush));
    // The same half-pixel inset as in RoundRect keeps the smoothed outline inside the bounds.
    painter.drawEllipse(QRectF(ToQRect(RECT{left, top, right, bottom}).normalized()).adjusted(0.5, 0.5, -0.5, -0.5));
    return true;
}

// Sets the point where the next LineTo starts. It is kept in logical coordinates, so a viewport
// change moves it along with the drawing.
POINT Dc::MoveTo(int x, int y)
{
    const POINT previous = FromQPoint(m_state.penPos);
    m_state.penPos = QPoint(x, y);
    return previous;
}

bool Dc::LineTo(int x, int y)
{
    QPainter painter;
    const QPoint from = m_state.penPos;
    // The position moves even when nothing can be drawn, so a chain of LineTo calls stays in step.
    m_state.penPos = QPoint(x, y);
    if (!OpenPainter(painter, true))
        return false;
    painter.setPen(QtPen(m_state.pen));
    // GDI leaves the end point out.
    QPoint to(x, y);
    // Pulls the end back by one step along the longer axis. From (0, 0) to (10, 4) there are 10
    // steps, so the line ends at (9, 3). The inner test keeps a zero-length line from dividing by
    // zero.
    if (to != from) {
        const QPoint d = to - from;
        const int steps = std::max(std::abs(d.x()), std::abs(d.y()));
        to = from + QPoint(d.x() * (steps - 1) / steps, d.y() * (steps - 1) / steps);
    }
    // A line of one step shrinks to its starting point and is drawn as a single pixel; a line of
    // no length draws nothing.
    if (to == from && QPoint(x, y) != from)
        painter.drawPoint(from);
    else if (to != from)
        painter.drawLine(from, to);
    return true;
}

bool Dc::Polygon(const POINT* points, int count)
{
    if (!points || count < 2)
        return false;
    const QPolygon polygon = ToQPolygon(points, count);
    QPainter painter;
    if (!OpenPainter(painter, true))
        return false;
    painter.setPen(QtPen(m_state.pen));
    painter.setBrush(QtBrush(m_state.brush));
    // Closes the figure itself, so the first point need not be repeated. Odd-even filling matches
    // GDI's default fill mode and leaves doubly covered parts empty.
    painter.drawPolygon(polygon, Qt::OddEvenFill);
    return true;
}

bool Dc::Polyline(const POINT* points, int count)
{
    if (!points || count < 2)
        return false;
    const QPolygon polygon = ToQPolygon(points, count);
    QPainter painter;
    if (!OpenPainter(painter, true))
        return false;
    painter.setPen(QtPen(m_state.pen));
    painter.drawPolyline(polygon);
    return true;
}

COLORREF Dc::SetPixel(int x, int y, COLORREF color)
{
    // Surface writes out the pending fills, so that none of them can later cover this pixel, and
    // forgets what is known about the picture.
    QImage* surface = Surface();
    const QPoint device = QPoint(x, y) + m_origin + m_state.viewport;
    // The clip lies within the surface, so this test also keeps the pixel access below in bounds.
    if (!surface || !EffectiveClip().contains(device))
        return kInvalidColor;
    // Bottom-up memory stores the top row last: with a height of 100, device row 0 is memory row
    // 99.
    const int row = (m_bitmap && m_bitmap->BottomUp()) ? surface->height() - 1 - device.y() : device.y();
    surface->setPixel(device.x(), row, ArgbFromColorRef(color));
    return color & 0xFFFFFF;
}

// Reads after pending fills have been written. The first call after a fill pays for that write,
// and each call drops the known fills, so alternating it with drawing is costly.
COLORREF Dc::GetPixel(int x, int y) const
{
    QImage* surface = Surface();
    const QPoint device = QPoint(x, y) + m_origin + m_state.viewport;
    if (!surface || !EffectiveClip().contains(device))
        return kInvalidColor;
    const int row = (m_bitmap && m_bitmap->BottomUp()) ? surface->height() - 1 - device.y() : device.y();
    // A COLORREF has no alpha, so the colour is brought back to full strength first. Opaque pixels
    // are unchanged and a clear pixel reads as black.
    const QColor c = QColor::fromRgba(qUnpremultiply(surface->pixel(device.x(), row)));
    return RGB(uint8_t(c.red()), uint8_t(c.green()), uint8_t(c.blue()));
}

// Draws text into a rectangle, or with DT_CALCRECT just measures it and changes right and bottom.
// Returns the height of the text in both cases, and 0 when there is no rectangle or no surface to
// draw on.
int Dc::DrawText(std::u16string_view text, RECT* rect, uint32_t format)
{
    if (!rect)
        return 0;
    const QFont font = CurrentQFont();
    QString string = ToQString(text);
    const int flags = QtTextFlags(format);
    const QRect box = ToQRect(*rect);
    const bool elide = (format & (DT_END_ELLIPSIS | DT_WORD_ELLIPSIS)) && !(format & DT_CALCRECT);
    if (format & DT_CALCRECT) {
        const QFontMetrics metrics(font);
        // Without wrapping, the width of the box must not affect the measure, so a zero-sized box
        // is used. With wrapping, the width decides the line breaks and is kept at 1 or more.
        const QRect bound = (format & DT_SINGLELINE) || !(format & DT_WORDBREAK)
                                ? metrics.boundingRect(QRect(box.left(), box.top(), 0, 0), flags & ~Qt::TextWordWrap, string)
                                : metrics.boundingRect(QRect(box.left(), box.top(), std::max(1, box.width()), 0), flags, string);
        rect->right = rect->left + bound.width();
        // Empty text has no height of its own, so at least one line is reported.
        rect->bottom = rect->top + std::max(bound.height(), metrics.height());
        return rect->bottom - rect->top;
    }
    QPainter painter;
    // All three flags are set because the area that gets ink is not known yet; the bookkeeping
    // follows below, once the text is measured.
    if (!OpenPainter(painter, true, true, true))
        return 0;
    painter.setFont(font);
    painter.setPen(Opaque(m_state.textColor));
    // A line laid out before draws as Qt would lay it out now; any other
    // text is laid out here.
    const TextLayoutCache::Line* line = TextLayoutCache::Find(painter, font, string, flags, elide, box);
    QRect bound;
    int lineHeight = 0;
    if (line) {
        bound = TextLayoutCache::Bound(*line, box);
        lineHeight = TextLayoutCache::LineHeight(*line);
    } else {
        const QFontMetrics metrics(font);
        // Shortened before it is measured, so the bounds and the background fit the text that is
        // really drawn.
        if (elide)
            string = metrics.elidedText(string, Qt::ElideRight, std::max(0, box.width()), flags & Qt::TextShowMnemonic);
        bound = painter.boundingRect(box, flags, string);
        lineHeight = metrics.height();
    }
    // The ink stays within a line's height of the text's bounds (overhangs,
    // smoothing): pending fills are written out there only, and the fills
    // elsewhere are still whole.
    const int margin = lineHeight;
    // For a line height of 16 and bounds of 100 by 16 at (20, 20), this gives 132 by 48 at (4, 4),
    // before the viewport shift and the clip.
    const QRegion inked = EffectiveClip().intersected(
        bound.adjusted(-margin, -margin, margin, margin).translated(m_origin + m_state.viewport));
    if (m_pending && !m_pending->empty())
        WritePending(inked);
    // The area is no longer one colour, but text over opaque pixels leaves them opaque. This and
    // the flush above must come before the first painting below.
    m_filled.DrawnOver(inked, true, false);
    // The background covers the text's bounds inside the box, not the whole box.
    if (m_state.bkMode == OPAQUE)
        painter.fillRect(bound.intersected(box), Opaque(m_state.bkColor));
    if (line)
        TextLayoutCache::Draw(*line, painter, box);
    else
        painter.drawText(box, flags, string);
    return bound.height();
}

bool Dc::TextOut(int x, int y, std::u16string_view text)
{
    return ExtTextOut(x, y, 0, nullptr, text);
}

// Draws one line of text with its top left corner at (x, y), after an optional background
// rectangle. The painter is opened for the whole clip, so all pending fills under it are written
// out, unlike in DrawText.
bool Dc::ExtTextOut(int x, int y, uint32_t options, const RECT* rect, std::u16string_view text)
{
    QPainter painter;
    if (!OpenPainter(painter, true))
        return false;
    const QFont font = CurrentQFont();
    const QFontMetrics metrics(font);
    const QString string = ToQString(text);
    if (rect && (options & ETO_OPAQUE))
        painter.fillRect(ToQRect(*rect), Opaque(m_state.bkColor));
    // Narrows the clip set by OpenPainter instead of replacing it, so text cannot leave the
    // context's own clip.
    if (rect && (options & ETO_CLIPPED))
        painter.setClipRect(ToQRect(*rect), Qt::IntersectClip);
    // Tested after the fill above, so a call with ETO_OPAQUE and empty text still paints its
    // rectangle.
    if (string.isEmpty())
        return true;
    const QRect cell(x, y, metrics.horizontalAdvance(string), metrics.height());
    // Skipped when the rectangle was already filled with the same colour.
    if (m_state.bkMode == OPAQUE && !(rect && (options & ETO_OPAQUE)))
        painter.fillRect(cell, Opaque(m_state.bkColor));
    painter.setFont(font);
    painter.setPen(Opaque(m_state.textColor));
    // Qt places text by its baseline, while y is the top of the cell: with y 20 and an ascent of
    // 12 the baseline is 32.
    painter.drawText(QPoint(x, y + metrics.ascent()), string);
    return true;
}

SIZE Dc::GetTextExtent(std::u16string_view text) const
{
    const QSize size = TextLayoutCache::Extent(CurrentQFont(), ToQString(text));
    return SIZE{size.width(), size.height()};
}

bool Dc::GetTextMetrics(TEXTMETRICW* out) const
{
    if (!out)
        return false;
    const QFontMetrics metrics(CurrentQFont());
    out->tmHeight = metrics.height();
    out->tmAscent = metrics.ascent();
    out->tmDescent = metrics.descent();
    // The part of the line height beyond the font's pixel size: a height of 19 at size 16 gives 3.
    // It is never reported as negative.
    out->tmInternalLeading = std::max(0, metrics.height() - CurrentQFont().pixelSize());
    out->tmExternalLeading = metrics.leading();
    out->tmAveCharWidth = metrics.averageCharWidth();
    out->tmMaxCharWidth = metrics.maxWidth();
    return true;
}

// Returns a separate copy of a device rectangle with its top row first, whatever the memory order.
// Parts outside the image come out as clear pixels, as QImage::copy defines it.
QImage Dc::SourcePicture(const QRect& deviceRect) const
{
    const QImage* surface = Surface();
    if (!surface)
        return QImage();
    if (m_bitmap && m_bitmap->BottomUp()) {
        // Counts the rows from the other end: with a height of 100, a rectangle 20 high at row 10
        // lies at memory row 70. The copy is then flipped upright.
        const QRect memory(deviceRect.left(), surface->height() - deviceRect.top() - deviceRect.height(),
                           deviceRect.width(), deviceRect.height());
        return surface->copy(memory).mirrored(false, true);
    }
    return surface->copy(deviceRect);
}

// The three pattern codes need no source, so src may be null for them. Every other code becomes an
// unscaled copy, since StretchBlt does not look at rop.
bool Dc::BitBlt(int x, int y, int width, int height, Dc* src, int srcX, int srcY, uint32_t rop)
{
    if (rop == BLACKNESS || rop == WHITENESS || rop == PATCOPY)
        return PatBlt(x, y, width, height, rop);
    return StretchBlt(x, y, width, height, src, srcX, srcY, width, height, rop);
}

// The fast way for an unscaled copy: rows are moved with memcpy, without a painter or a temporary
// picture. False means that the case does not fit and nothing was touched, so the caller falls
// back. The source's pending fills must already be written, because its image is read through
// Target.
bool Dc::CopyRows(const QRect& dest, const Dc& src, const QRect& from)
{
    QImage* target = Target();
    const QImage* source = src.Target();
    constexpr QImage::Format kFormat = QImage::Format_ARGB32_Premultiplied;
    // Equal sizes, top-down rows and one shared format make the rows byte for byte the same. The
    // source must contain the whole rectangle, and the two must not share memory, because memcpy
    // does not allow overlap.
    if (!target || target->isNull() || !source || source->isNull() || dest.size() != from.size() ||
        (m_bitmap && m_bitmap->BottomUp()) || (src.m_bitmap && src.m_bitmap->BottomUp()) ||
        target->format() != kFormat || source->format() != kFormat || !source->rect().contains(from) ||
        source->constBits() == target->constBits())
        return false;
    const QPoint to = dest.topLeft() + m_origin + m_state.viewport;
    const QRegion area = EffectiveClip().intersected(QRect(to, dest.size()));
    // Every pixel there is replaced: what was pending, opaque or one colour
    // there is not any more.
    if (m_pending && !m_pending->empty())
        SubtractFills(*m_pending, area);
    m_filled.DrawnOver(area, true, true);
    if (area.isEmpty())
        return true;
    // Added to a target pixel, this gives its source pixel. For a copy from (10, 0) to (50, 50)
    // the shift is (-40, -50), so device pixel (60, 55) reads (20, 5).
    const QPoint shift = from.topLeft() - to;
    uchar* toBits = target->bits();
    const uchar* fromBits = source->constBits();
    const qsizetype toStride = target->bytesPerLine(), fromStride = source->bytesPerLine();
    // The clip may consist of several rectangles; each is copied row by row, at four bytes a
    // pixel.
    for (const QRect& rect : area) {
        const QPoint at = rect.topLeft() + shift;
        for (int y = 0; y < rect.height(); ++y)
            std::memcpy(toBits + (rect.top() + y) * toStride + qsizetype(rect.left()) * 4,
                        fromBits + (at.y() + y) * fromStride + qsizetype(at.x()) * 4, size_t(rect.width()) * 4);
    }
    return true;
}

bool Dc::StretchBlt(int x, int y, int width, int height, Dc* src, int srcX, int srcY, int srcWidth,
                    int srcHeight, uint32_t /*rop*/)
{
    // Calling Surface on the source also writes out its pending fills, which CopyRows relies on.
    // Negative sizes, which mirror the picture in GDI, are refused.
    if (!src || !src->Surface() || width <= 0 || height <= 0 || srcWidth <= 0 || srcHeight <= 0)
        return false;
    const QRect from(QPoint(srcX, srcY) + src->m_origin + src->m_state.viewport, QSize(srcWidth, srcHeight));
    if (CopyRows(QRect(x, y, width, height), *src, from))
        return true;
    // Copied before the target is prepared, so a copy within one surface reads the old pixels.
    const QImage picture = src->SourcePicture(from);
    QPainter painter;
    // The copied pixels may be translucent, so opacity is not kept. They replace what is there, so
    // pending fills below can be dropped unwritten.
    if (picture.isNull() || !OpenPainterOver(painter, QRect(x, y, width, height), false, true))
        return false;
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // Scaling takes the nearest source pixel, so no new mixed colours appear at edges.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRect(x, y, width, height), picture);
    return true;
}

bool Dc::AlphaBlend(int x, int y, int width, int height, Dc* src, int srcX, int srcY, int srcWidth,
                    int srcHeight, BLENDFUNCTION blend)
{
    if (!src || !src->Surface() || width <= 0 || height <= 0 || srcWidth <= 0 || srcHeight <= 0)
        return false;
    QImage picture =
        src->SourcePicture(QRect(QPoint(srcX, srcY) + src->m_origin + src->m_state.viewport, QSize(srcWidth, srcHeight)));
    if (picture.isNull())
        return false;
    // Without AC_SRC_ALPHA the source's own alpha must not count. RGB32 has none, so the constant
    // alpha alone decides the blend.
    if (!(blend.AlphaFormat & AC_SRC_ALPHA))
        picture = picture.convertToFormat(QImage::Format_RGB32);
    QPainter painter;
    // The target shows through, so its pending fills are written rather than dropped. Blending
    // over opaque pixels leaves them opaque.
    if (!OpenPainterOver(painter, QRect(x, y, width, height), true))
        return false;
    // Maps 0 to 255 onto 0 to 1; 128 gives about 0.5.
    painter.setOpacity(blend.SourceConstantAlpha / 255.0);
    painter.drawImage(QRect(x, y, width, height), picture);
    return true;
}

// Draws the whole image scaled to dest, and fails on an empty image or rectangle.
bool Dc::DrawImage(const RECT& dest, const QImage& image, QPainter::CompositionMode mode)
{
    if (image.isNull() || dest.IsEmpty())
        return false;
    QPainter painter;
    // The mode decides the bookkeeping: SourceOver keeps opaque pixels opaque, and Source
    // overwrites the area so its pending fills can go. For other modes neither is assumed.
    if (!OpenPainterOver(painter, ToQRect(dest), mode == QPainter::CompositionMode_SourceOver,
                         mode == QPainter::CompositionMode_Source))
        return false;
    painter.setCompositionMode(mode);
    painter.drawImage(ToQRect(dest), image);
    return true;
}

} // namespace gdi
