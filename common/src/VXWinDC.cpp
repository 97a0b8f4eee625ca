#include "VXWinDC.h"

#include <QBrush>
#include <QPen>

#include "VXBitmap.h"
#include "VXBrush.h"
#include "VXImage.h"
#include "VXPen.h"
#include "VXWinPath.h"

namespace {

const QPen* UsablePen(CVXPen* pen)
{
    return pen && !pen->IsNullPen() ? static_cast<const QPen*>(pen->GetHandle()) : nullptr;
}

const QBrush* UsableBrush(CVXBrush* brush)
{
    return brush && !brush->IsNullBrush() ? static_cast<const QBrush*>(brush->GetHandle()) : nullptr;
}

QRectF RectOf(const ST_RECT& r) { return QRectF(r.left, r.top, r.right - r.left, r.bottom - r.top); }

} // namespace

void CVXWinDC::AttachBitmap(CVXBitmap* bitmap)
{
    m_pTarget = bitmap;
    m_bGraphics = bitmap && bitmap->GetHandle();
    m_state = gdi::GraphicsState{};
}

QImage* CVXWinDC::Target() const
{
    return m_bGraphics && m_pTarget ? static_cast<QImage*>(m_pTarget->GetHandle()) : nullptr;
}

void CVXWinDC::Transform(const ST_FRECT2& t)
{
    if (!Target())
        return;
    m_state.world.translate(t.x, t.y);
    m_state.world.scale(t.sx, t.sy);
}

void CVXWinDC::Transform(const ST_FPOINT& offset)
{
    if (Target())
        m_state.world.translate(offset.x, offset.y);
}

void CVXWinDC::DrawImage(const ST_POINT& at, CVXImage* image)
{
    if (!image)
        return;
    ST_SIZE size;
    image->GetLoadSize(size);
    DrawImage(ST_RECT{at.x, at.y, at.x + size.width, at.y + size.height}, image);
}

void CVXWinDC::DrawImage(const ST_RECT& rect, CVXImage* image)
{
    QImage* target = Target();
    if (!target || !image)
        return;
    void* handle = image->GetBitmapHandle();
    if (!handle)
        return;
    const auto* source = static_cast<const QImage*>(handle);
    m_state.antialias = true; // high-quality smoothing stays set
    QPainter painter;
    if (gdi::BeginPainting(painter, *target, m_state)) {
        // Loaders that keep R, G, B, A bytes are drawn with red and blue swapped.
        const QImage pixels = image->IsRGBOrder() ? *source : source->rgbSwapped();
        painter.drawImage(RectOf(rect), pixels, QRectF(0, 0, pixels.width(), pixels.height()));
    }
    painter.end();
    image->ReleaseBitmapHandle(&handle);
}

void CVXWinDC::FrameRect(const ST_RECT& rect)
{
    QImage* target = Target();
    const QPen* pen = UsablePen(m_pPen);
    QPainter painter;
    if (!target || !pen || !gdi::BeginPainting(painter, *target, m_state))
        return;
    painter.setPen(*pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(RectOf(rect));
}

void CVXWinDC::FillRect(const ST_RECT& rect)
{
    QImage* target = Target();
    const QBrush* brush = UsableBrush(m_pBrush);
    if (!target || !brush)
        return;
    // Gradients and textures start at the rectangle's corner, untransformed.
    gdi::GraphicsState local = m_state;
    local.world = QTransform::fromTranslate(rect.left, rect.top);
    QPainter painter;
    if (gdi::BeginPainting(painter, *target, local))
        painter.fillRect(QRectF(0, 0, rect.right - rect.left, rect.bottom - rect.top), *brush);
}

void CVXWinDC::FillSolidRect(const ST_RECT& rect, uint32_t colour)
{
    QImage* target = Target();
    QPainter painter;
    if (target && gdi::BeginPainting(painter, *target, m_state))
        painter.fillRect(RectOf(rect), gdi::FromArgb(colour));
}

void CVXWinDC::DrawRect(const ST_RECT& rect)
{
    FillRect(rect);
    FrameRect(rect);
}

void CVXWinDC::DrawPath(const ST_FPOINT& at, CVXPath* path, int fillFirst)
{
    const auto* winPath = dynamic_cast<const CVXWinPath*>(path);
    QImage* target = Target();
    if (!winPath || !target)
        return;
    gdi::GraphicsState local = m_state;
    local.world = QTransform::fromTranslate(at.x, at.y);
    local.antialias = true;
    QPainter painter;
    if (!gdi::BeginPainting(painter, *target, local))
        return;
    const QBrush* brush = UsableBrush(m_pBrush);
    const QPen* pen = UsablePen(m_pPen);
    const auto fill = [&] {
        if (brush)
            painter.fillPath(winPath->GetPath(), *brush);
    };
    const auto outline = [&] {
        if (pen)
            painter.strokePath(winPath->GetPath(), *pen);
    };
    if (fillFirst) {
        fill();
        outline();
    } else {
        outline();
        fill();
    }
}
