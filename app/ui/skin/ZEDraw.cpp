/*
 * Draws in two ways: solid fills, frames, text and bitmap copies call the context directly, while
 * pictures, translucent fills and rounded shapes go through a QPainter, which WithPainter opens on
 * a context for the length of one call. Functions that change the hints of a caller's painter save
 * and restore its state. Rounded shapes are built clockwise from AddArc calls, where an arc after
 * the first also draws the straight edge leading to it.
 */
#include "ZEDraw.h"

#include <algorithm>
#include <cmath>

#include "ui/Window.h"
#include "ZEImageHelpers.h"
#include "ZEScale.h"

namespace {

using DcPtr = std::unique_ptr<gdi::Dc, decltype(&gdi::Dc::DeleteDC)>;

DcPtr DrawContextOn(gdi::HBITMAP bitmap)
{
    DcPtr dc(gdi::Dc::CreateCompatibleDC(nullptr), &gdi::Dc::DeleteDC);
    if (dc)
        dc->SelectObject(bitmap);
    return dc;
}

// Runs draw(painter) on a painter opened over the context.
template <class Draw>
void WithPainter(gdi::Dc* dc, Draw draw, bool smooth = false)
{
    // The painter ends when this function returns, so draw must not keep a reference to it. If the
    // context is null or cannot open a painter, draw is not run.
    QPainter painter;
    if (!dc || !dc->BeginPainter(painter))
        return;
    painter.setRenderHint(QPainter::Antialiasing, smooth);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    draw(painter);
}

// QRectF's right() is left plus width, so it equals the RECT's exclusive right edge, where an
// integer QRect would give one less.
QRectF RectF(const gdi::RECT& r) { return QRectF(r.left, r.top, r.Width(), r.Height()); }

// GDI+'s AddArc (angles clockwise from 3 o'clock) on a QPainterPath, joined
// to the figure as GDI+ joins it.
void AddArc(QPainterPath& path, const QRectF& square, double start, double sweep)
{
    // Qt counts angles anticlockwise, hence the minus signs: start 270 with sweep 90 runs from the
    // top to the right side. An empty path must first move to the arc's start, as arcTo would
    // otherwise draw a line from (0, 0).
    if (path.elementCount() == 0)
        path.arcMoveTo(square, -start);
    path.arcTo(square, -start, -sweep);
}

QPainterPath RoundRectPath(const gdi::RECT& rect, int radius)
{
    QPainterPath path;
    const double d = 2.0 * radius;
    const QRectF r = RectF(rect);
    // The order matters: arcTo joins the previous arc's end to the next start, which makes the
    // right, bottom and left edges, and closeSubpath adds the top one.
    AddArc(path, QRectF(r.right() - d, r.top(), d, d), 270, 90);
    AddArc(path, QRectF(r.right() - d, r.bottom() - d, d, d), 0, 90);
    AddArc(path, QRectF(r.left(), r.bottom() - d, d, d), 90, 90);
    AddArc(path, QRectF(r.left(), r.top(), d, d), 180, 90);
    path.closeSubpath();
    return path;
}

QColor Argb(gdi::COLORREF color, uint8_t alpha) { return gdi::QColorFromColorRef(color, alpha); }

} // namespace

void ZE_BlitBitmap(gdi::Dc* dc, gdi::HBITMAP bitmap, gdi::POINT at, gdi::SIZE size)
{
    if (!dc || !bitmap)
        return;
    DcPtr source = DrawContextOn(bitmap);
    if (source)
        dc->BitBlt(at.x, at.y, size.cx, size.cy, source.get(), 0, 0, gdi::SRCCOPY);
}

void ZE_BlitBitmapWhole(gdi::Dc* dc, gdi::HBITMAP bitmap)
{
    if (bitmap)
        ZE_BlitBitmap(dc, bitmap, gdi::POINT{}, gdi::SIZE{bitmap->Width(), bitmap->Height()});
}

void ZE_AlphaBlendBitmap(gdi::Dc* dc, gdi::HBITMAP bitmap, gdi::POINT at, gdi::SIZE size, gdi::POINT from,
                         gdi::SIZE fromSize)
{
    if (!dc || !bitmap)
        return;
    DcPtr source = DrawContextOn(bitmap);
    if (source)
        dc->AlphaBlend(at.x, at.y, size.cx, size.cy, source.get(), from.x, from.y, fromSize.cx, fromSize.cy,
                       gdi::BLENDFUNCTION{gdi::AC_SRC_OVER, 0, 255, gdi::AC_SRC_ALPHA});
}

void ZE_DrawImageStretched(gdi::Dc* dc, const gdi::Image* picture, const gdi::RECT& rect)
{
    if (picture)
        WithPainter(dc, [&](QPainter& p) { p.drawImage(RectF(rect), *picture); }, true);
}

void ZE_DrawImageAt(gdi::Dc* dc, const gdi::Image* picture, gdi::POINT at)
{
    if (picture)
        WithPainter(dc, [&](QPainter& p) { p.drawImage(QPoint(at.x, at.y), *picture); });
}

void ZE_DrawImageMirrored(gdi::Dc* dc, const gdi::Image* picture, gdi::POINT at)
{
    // mirrored makes a flipped copy, so the caller's picture is unchanged and at still names the
    // top left corner.
    if (picture)
        WithPainter(dc, [&](QPainter& p) { p.drawImage(QPoint(at.x, at.y), picture->mirrored(true, false)); });
}

void ZE_DrawImagePart(gdi::Dc* dc, const gdi::Image* picture, gdi::POINT at, gdi::SIZE size, gdi::POINT from,
                      gdi::SIZE fromSize)
{
    if (picture)
        WithPainter(dc, [&](QPainter& p) {
            p.drawImage(QRectF(at.x, at.y, size.cx, size.cy), *picture, QRectF(from.x, from.y, fromSize.cx, fromSize.cy));
        });
}

void ZE_DrawHBitmapPart(gdi::Dc* dc, gdi::HBITMAP bitmap, const gdi::RECT& to, const gdi::RECT& from)
{
    if (!bitmap)
        return;
    // Held in a local so that the pointer passed on stays valid for the whole call.
    const gdi::Image picture = bitmap->Picture();
    ZE_DrawImagePart(dc, &picture, gdi::POINT{to.left, to.top}, gdi::SIZE{to.Width(), to.Height()},
                     gdi::POINT{from.left, from.top}, gdi::SIZE{from.Width(), from.Height()});
}

void ZE_DrawImageScaledOnGraphics(QPainter* graphics, const gdi::Image* picture, gdi::POINT at)
{
    if (!graphics || !picture)
        return;
    // Only the size is scaled, here and below; at is used as given, so it must already be in
    // target pixels.
    if (ZE_GetScaleFactor() == 1.0) {
        graphics->drawImage(QPoint(at.x, at.y), *picture);
        return;
    }
    gdi::SIZE size{picture->width(), picture->height()};
    ZE_ScaleSize(size);
    graphics->drawImage(QRectF(at.x, at.y, size.cx, size.cy), *picture);
}

void ZE_DrawImageScaled(gdi::Dc* dc, const gdi::Image* picture, gdi::POINT at)
{
    if (ZE_GetScaleFactor() == 1.0)
        ZE_DrawImageAt(dc, picture, at);
    else if (picture)
        WithPainter(dc, [&](QPainter& p) { ZE_DrawImageScaledOnGraphics(&p, picture, at); }, true);
}

void ZE_FillClientBackground(ui::HWND window, gdi::Dc* dc, gdi::COLORREF color)
{
    gdi::RECT client, clip;
    if (!dc || !ui::GetClientRect(window, &client) || dc->GetClipBox(&clip) == gdi::ERROR)
        return;
    // The overlap of client area and clip box: client columns 0 to 200 with a clip of 50 to 300
    // leave 50 to 200.
    const gdi::RECT part{std::max(client.left, clip.left), std::max(client.top, clip.top), std::min(client.right, clip.right),
                         std::min(client.bottom, clip.bottom)};
    if (!part.IsEmpty())
        ZE_PatFill(dc, part.left, part.top, part.Width(), part.Height(), color);
}

void ZE_FillClientRect(ui::HWND window, gdi::Dc* dc, gdi::COLORREF color)
{
    gdi::RECT client;
    if (dc && ui::GetClientRect(window, &client))
        dc->FillSolidRect(client, color);
}

void ZE_DrawWindowBorder(ui::HWND window)
{
    if (!ui::IsWindowVisible(window))
        return;
    gdi::RECT bounds;
    if (!ui::GetWindowRect(window, &bounds))
        return;
    gdi::Dc* dc = ui::GetWindowDC(window);
    if (!dc)
        return;
    // A window context has its origin at the window's own corner, so only the size of the screen
    // rectangle is used.
    ZE_DrawFrameBorder(dc, gdi::RECT{0, 0, bounds.Width(), bounds.Height()}, 0x444444, 1);
    ui::ReleaseDC(window, dc);
}

void ZE_PatFill(gdi::Dc* dc, int x, int y, int width, int height, gdi::COLORREF color)
{
    if (dc)
        dc->FillSolidRect(gdi::RECT{x, y, x + width, y + height}, color);
}

void ZE_FillRectAlpha(gdi::Dc* dc, const gdi::RECT& rect, gdi::COLORREF color, uint8_t alpha)
{
    if (alpha == 255)
        ZE_PatFill(dc, rect.left, rect.top, rect.Width(), rect.Height(), color);
    else
        ZE_FillRectGdiplus(dc, rect, color, alpha);
}

void ZE_FillRectGdiplus(gdi::Dc* dc, const gdi::RECT& rect, gdi::COLORREF color, uint8_t alpha)
{
    WithPainter(dc, [&](QPainter& p) { p.fillRect(RectF(rect), Argb(color, alpha)); });
}

void ZE_DrawFrameBorder(gdi::Dc* dc, const gdi::RECT& rect, gdi::COLORREF color, int thickness)
{
    if (!dc || thickness <= 0)
        return;
    const int saved = dc->SaveDC();
    // With the inner rectangle cut out of the clip, one fill paints the whole frame: a 100 × 50
    // rect at the origin with thickness 2 excludes 2, 2 to 98, 48. RestoreDC must follow, or the
    // hole would stay in the caller's clip.
    dc->ExcludeClipRect(gdi::RECT{rect.left + thickness, rect.top + thickness, rect.right - thickness, rect.bottom - thickness});
    dc->FillSolidRect(rect, color);
    dc->RestoreDC(saved);
}

void ZE_DrawRectOutline(gdi::Dc* dc, const gdi::RECT& rect, gdi::COLORREF color)
{
    if (!dc || rect.IsEmpty())
        return;
    dc->FillSolidRect(gdi::RECT{rect.left, rect.bottom - 1, rect.right, rect.bottom}, color);
    dc->FillSolidRect(gdi::RECT{rect.right - 1, rect.top, rect.right, rect.bottom}, color);
    dc->FillSolidRect(gdi::RECT{rect.left, rect.top, rect.right, rect.top + 1}, color);
    dc->FillSolidRect(gdi::RECT{rect.left, rect.top, rect.left + 1, rect.bottom}, color);
}

void ZE_DrawTextTransparent(gdi::Dc* dc, gdi::RECT rect, const VXWChar* text, int length, uint32_t format,
                            gdi::COLORREF color)
{
    if (!dc || !text)
        return;
    // A negative length means text ends at its null character; otherwise exactly length units are
    // taken, so length must not exceed the buffer.
    const std::u16string_view units = length < 0 ? std::u16string_view(text) : std::u16string_view(text, size_t(length));
    const int oldMode = dc->SetBkMode(gdi::TRANSPARENT);
    const gdi::COLORREF oldColor = dc->GetTextColor();
    if (color != ZE_NO_COLOR)
        dc->SetTextColor(color);
    dc->DrawText(units, &rect, format);
    dc->SetTextColor(oldColor);
    dc->SetBkMode(oldMode);
}

void ZE_DrawAudioWaveform(gdi::Image* picture, const CVXArray<int>& levels, int start, int end, double pixelsPerLevel)
{
    if (!picture || picture->isNull() || start < 0 || end > levels.GetCount() || start >= end)
        return;
    const double width = picture->width(), height = picture->height();
    // Level 0 lies on the bottom edge and higher levels rise: in a picture 100 high, level 128
    // gives 100 - 50 = 50.
    const auto levelY = [&](int level) { return std::round(height - level * height / 256.0); };
    QPolygonF polygon;
    polygon << QPointF(0, height);
    double lastY = height;
    if (pixelsPerLevel == 1.0) {
        for (int x = 0; x < picture->width() && start + x < end; ++x)
            polygon << QPointF(x, lastY = levelY(levels[start + x]));
    } else {
        // Levels that would pass the picture's width are held at its right edge. At 0.5 pixels per
        // level, i = 3 lands on round(1.5) = 2.
        for (int i = 0; i < end - start; ++i)
            polygon << QPointF(std::min(width, std::round(i * pixelsPerLevel)), lastY = levelY(levels[start + i]));
    }
    // The last height is carried to the right edge before the outline drops to the bottom: three
    // levels at one pixel each in a picture 10 wide continue flat from x = 2 to 10.
    polygon << QPointF(width, lastY) << QPointF(width, height);
    QPainter painter(picture);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(0xFF664E96u));
    painter.drawPolygon(polygon, Qt::WindingFill);
}

void ZE_DrawRoundRectGdiplus(gdi::Dc* dc, const gdi::RECT& rect, gdi::COLORREF fill, gdi::COLORREF pen, int radius,
                             float penWidth, uint8_t fillAlpha)
{
    WithPainter(dc, [&](QPainter& p) {
        const QPainterPath path = RoundRectPath(rect, radius);
        p.fillPath(path, Argb(fill, fillAlpha));
        p.strokePath(path, QPen(Argb(pen, 255), penWidth));
    }, true);
}

void ZE_DrawRoundRectOnGraphics(QPainter* graphics, const gdi::RECT& rect, gdi::COLORREF fill, gdi::COLORREF pen,
                                int radius, float penWidth)
{
    if (!graphics)
        return;
    const QPainterPath path = RoundRectPath(rect, radius);
    // save and restore keep the antialiasing hint from affecting the caller's later drawing.
    graphics->save();
    graphics->setRenderHint(QPainter::Antialiasing);
    graphics->fillPath(path, Argb(fill, 255));
    graphics->strokePath(path, QPen(Argb(pen, 255), penWidth));
    graphics->restore();
}

void ZE_FillAndStrokePath(QPainter* graphics, const QPainterPath* path, gdi::COLORREF fill, gdi::COLORREF pen,
                          float penWidth, uint8_t fillAlpha, uint8_t penAlpha)
{
    if (!graphics || !path)
        return;
    graphics->save();
    graphics->setRenderHint(QPainter::Antialiasing);
    graphics->fillPath(*path, Argb(fill, fillAlpha));
    graphics->strokePath(*path, QPen(Argb(pen, penAlpha), penWidth));
    graphics->restore();
}

void ZE_FillRoundRectCorners(QPainter* graphics, gdi::RECT& rect, int radius, gdi::COLORREF color, uint32_t corners)
{
    // Done before the null test, so rect shrinks for the caller even when nothing is drawn.
    // Passing the same rect again shrinks it again.
    rect.right -= 1;
    rect.bottom -= 1;
    if (!graphics)
        return;
    const QRectF r(rect.left, rect.top, rect.Width(), rect.Height());
    const double d = 2.0 * radius;
    QPainterPath path;
    // A flagged corner becomes an arc and any other a sharp point. Only the first corner meets an
    // empty path and must move there; later ones draw the edge to themselves. With corners = 3 the
    // top is rounded and the bottom square.
    const auto corner = [&](uint32_t flag, QPointF point, QRectF square, double start) {
        if (corners & flag)
            AddArc(path, square, start, 90);
        else if (path.elementCount() == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    };
    // Clockwise order, which differs from the flags' numeric order, keeps the outline from
    // crossing itself.
    corner(ZE_CORNER_TOP_LEFT, r.topLeft(), QRectF(r.left(), r.top(), d, d), 180);
    corner(ZE_CORNER_TOP_RIGHT, r.topRight(), QRectF(r.right() - d, r.top(), d, d), 270);
    corner(ZE_CORNER_BOTTOM_RIGHT, r.bottomRight(), QRectF(r.right() - d, r.bottom() - d, d, d), 0);
    corner(ZE_CORNER_BOTTOM_LEFT, r.bottomLeft(), QRectF(r.left(), r.bottom() - d, d, d), 90);
    path.closeSubpath();
    graphics->save();
    graphics->setRenderHint(QPainter::Antialiasing);
    graphics->fillPath(path, Argb(color, 255));
    graphics->restore();
}

std::unique_ptr<QPainterPath> ZE_CreateRoundRectPath(float x, float y, float width, float height, float size)
{
    // A 100 × 31 box gives 31 × 0.5 = 15.5, rounded to 16.
    if (size == 0.0f)
        size = static_cast<float>(std::round(std::min(static_cast<int>(width), static_cast<int>(height)) * 0.5));
    // d is the side of the corner squares, not a radius as in RoundRectPath, and its fraction is
    // cut: 12.7 gives 12.
    const double d = static_cast<int>(size);
    auto path = std::make_unique<QPainterPath>();
    const double right = x + width, bottom = y + height;
    AddArc(*path, QRectF(right - d, bottom - d, d, d), 0, 90);
    AddArc(*path, QRectF(x, bottom - d, d, d), 90, 90);
    AddArc(*path, QRectF(x, y, d, d), 180, 90);
    AddArc(*path, QRectF(right - d, y, d, d), 270, 90);
    path->closeSubpath();
    return path;
}
