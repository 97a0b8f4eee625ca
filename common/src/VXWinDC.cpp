#include "VXWinDC.h"

#include <algorithm>
#include <optional>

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

// The device pixels pen's stroke of local may touch when Qt's line stroker
// or its dashes draw it (the operation's vxdc::Op::unsplit): a line of a
// pixel or less reaches a pixel beyond its path, a wider pen its miter.
QRectF StrokeReach(const QTransform& world, const QRectF& local, const QPen& pen)
{
    const qreal grow = 2 + (pen.widthF() > 1 ? pen.widthF() * std::max<qreal>(1.0, pen.miterLimit()) : 0);
    return world.mapRect(local).adjusted(-grow, -grow, grow, grow);
}

// What each operation's key names, beside its state.
enum OpKind { kImage = 1, kFrame, kFill, kSolid, kPath };

vxdc::OpKey KeyOf(OpKind kind, const ST_RECT& r)
{
    vxdc::OpKey key;
    key.kind = kind;
    key.area = QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
    return key;
}

// Device pixels a drawing of local bounds may touch under state, with room
// for anti-aliasing and half of a pen of width penWidth.
QRectF DeviceBounds(const gdi::GraphicsState& state, const QRectF& local, qreal penWidth = 0)
{
    const qreal grow = penWidth / 2 + 2;
    return state.world.mapRect(local.adjusted(-grow, -grow, grow, grow)).adjusted(-1, -1, 1, 1);
}

} // namespace

CVXWinDC::CVXWinDC() = default;

CVXWinDC::~CVXWinDC() = default;

void CVXWinDC::AttachBitmap(CVXBitmap* bitmap)
{
    // A batch belongs to the bitmap it was recorded for.
    if (m_pBatch && Target())
        m_pBatch->Play(*Target(), m_kept);
    m_pBatch.reset();
    m_pTarget = bitmap;
    m_bGraphics = bitmap && bitmap->GetHandle();
    m_state = gdi::GraphicsState{};
}

QImage* CVXWinDC::Target() const
{
    return m_bGraphics && m_pTarget ? static_cast<QImage*>(m_pTarget->GetHandle()) : nullptr;
}

void CVXWinDC::BeginBatch()
{
    if (!m_pBatch)
        m_pBatch = std::make_unique<vxdc::Batch>();
}

void CVXWinDC::EndBatch()
{
    std::unique_ptr<vxdc::Batch> batch = std::move(m_pBatch);
    if (batch && Target())
        batch->Play(*Target(), m_kept);
}

void CVXWinDC::Submit(const gdi::GraphicsState& state, const QRectF& bounds, vxdc::PaintOp paint,
                      std::optional<vxdc::OpKey> key, vxdc::PrepareOp prepare, const QRectF& unsplit)
{
    QImage* target = Target();
    if (!target)
        return;
    if (m_pBatch) {
        m_pBatch->Add(state, bounds.toAlignedRect(), std::move(paint), std::move(key), std::move(prepare),
                      unsplit.isNull() ? QRect() : unsplit.toAlignedRect());
        return;
    }
    QPainter painter;
    if (gdi::BeginPainting(painter, *target, state))
        paint(painter);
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
    if (!Target() || !image)
        return;
    void* handle = image->GetBitmapHandle();
    if (!handle)
        return;
    const auto* source = static_cast<const QImage*>(handle);
    m_state.antialias = true; // high-quality smoothing stays set
    // Loaders that keep R, G, B, A bytes are drawn with red and blue swapped;
    // a batch keeps a copy of its own, as the image may change before it plays.
    QImage pixels = image->IsRGBOrder() ? (m_pBatch ? source->copy() : *source) : source->rgbSwapped();
    image->ReleaseBitmapHandle(&handle);
    const QRectF target = RectOf(rect);
    vxdc::OpKey key = KeyOf(kImage, rect);
    key.image = pixels;
    Submit(
        m_state, DeviceBounds(m_state, target),
        [pixels = std::move(pixels), target](QPainter& painter) {
            painter.drawImage(target, pixels, QRectF(0, 0, pixels.width(), pixels.height()));
        },
        std::move(key));
}

void CVXWinDC::FrameRect(const ST_RECT& rect)
{
    const QPen* pen = UsablePen(m_pPen);
    if (!pen)
        return;
    const QRectF frame = RectOf(rect);
    vxdc::OpKey key = KeyOf(kFrame, rect);
    key.pen = *pen;
    Submit(
        m_state, DeviceBounds(m_state, frame, pen->widthF()),
        [pen = *pen, frame](QPainter& painter) {
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(frame);
        },
        std::move(key), {}, CVXWinPath::IsCachedStroke(*pen) ? QRectF() : StrokeReach(m_state.world, frame, *pen));
}

void CVXWinDC::FillRect(const ST_RECT& rect)
{
    const QBrush* brush = UsableBrush(m_pBrush);
    if (!brush)
        return;
    // Gradients and textures start at the rectangle's corner, untransformed.
    gdi::GraphicsState local = m_state;
    local.world = QTransform::fromTranslate(rect.left, rect.top);
    const QRectF area(0, 0, rect.right - rect.left, rect.bottom - rect.top);
    vxdc::OpKey key = KeyOf(kFill, rect);
    key.brush = *brush;
    Submit(
        local, DeviceBounds(local, area), [brush = *brush, area](QPainter& painter) { painter.fillRect(area, brush); },
        std::move(key));
}

void CVXWinDC::FillSolidRect(const ST_RECT& rect, uint32_t colour)
{
    const QRectF area = RectOf(rect);
    vxdc::OpKey key = KeyOf(kSolid, rect);
    key.brush = QBrush(gdi::FromArgb(colour));
    Submit(
        m_state, DeviceBounds(m_state, area),
        [colour = gdi::FromArgb(colour), area](QPainter& painter) { painter.fillRect(area, colour); },
        std::move(key));
}

void CVXWinDC::DrawRect(const ST_RECT& rect)
{
    FillRect(rect);
    FrameRect(rect);
}

void CVXWinDC::DrawPath(const ST_FPOINT& at, CVXPath* path, int fillFirst)
{
    const auto* winPath = dynamic_cast<const CVXWinPath*>(path);
    if (!winPath || !Target())
        return;
    gdi::GraphicsState local = m_state;
    local.world = QTransform::fromTranslate(at.x, at.y);
    local.antialias = true;
    const QBrush* brush = UsableBrush(m_pBrush);
    const QPen* pen = UsablePen(m_pPen);
    if (!brush && !pen)
        return;
    // A solid pen's outline is filled from the path's kept stroke: the bytes
    // of strokePath without stroking the glyphs again for every pass. In a
    // batch, new strokes are made by the workers before the bands start.
    const bool cached = pen && CVXWinPath::IsCachedStroke(*pen);
    struct Parts {
        CVXWinPath::Pieces shape;
        QPainterPath whole; // for a pen that is not cached: strokes of pieces could meet
        CVXWinPath::StrokeRef outline; // the kept stroke when cached
        std::optional<QBrush> fill;
        std::optional<QPen> pen;
        bool fillFirst;
    };
    Parts parts{winPath->GetPieces(), pen && !cached ? winPath->GetPath() : QPainterPath(),
                cached ? winPath->Stroke(*pen) : nullptr,
                brush ? std::optional<QBrush>(*brush) : std::nullopt, pen ? std::optional<QPen>(*pen) : std::nullopt,
                fillFirst != 0};
    // Bounds from the shape alone, whether or not its stroke is made yet, so
    // a redraw compares them: a miter reaches at most the miter limit times
    // the pen's width out.
    const qreal penWidth = pen ? 2 * pen->widthF() * std::max<qreal>(1.0, pen->miterLimit()) : 0;
    const QRectF bounds = DeviceBounds(local, winPath->GetPath().controlPointRect(), penWidth);
    vxdc::OpKey key;
    key.kind = kPath;
    key.path = winPath->GetStamp();
    key.brush = parts.fill;
    key.pen = parts.pen;
    key.flag = parts.fillFirst;
    vxdc::PrepareOp prepare;
    if (parts.outline && !parts.outline->IsMade())
        prepare = [outline = parts.outline] { outline->Get(); };
    Submit(
        local, bounds,
        [parts = std::move(parts)](QPainter& painter) {
            // The path's pieces, one after the other: the bytes of the whole.
            const auto fillAll = [&](const CVXWinPath::Pieces& pieces, const QBrush& brush) {
                for (const gdi::GpPath& piece : pieces)
                    painter.fillPath(vxdc::Detached(piece), brush);
            };
            const auto fill = [&] {
                if (parts.fill)
                    fillAll(parts.shape, *parts.fill);
            };
            const auto outline = [&] {
                if (!parts.pen)
                    return;
                if (parts.outline) {
                    fillAll(parts.outline->GetPieces(), parts.pen->brush());
                } else {
                    painter.strokePath(vxdc::Detached(parts.whole), *parts.pen);
                }
            };
            if (parts.fillFirst) {
                fill();
                outline();
            } else {
                outline();
                fill();
            }
        },
        std::move(key), std::move(prepare),
        pen && !cached ? StrokeReach(local.world, winPath->GetPath().controlPointRect(), *pen) : QRectF());
}
