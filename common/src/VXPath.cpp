#include <atomic>
#include <new>

#include <QFont>
#include <QGradient>
#include <QPainterPathStroker>
#include <QString>

#include "VXFont.h"
#include "VXWinPath.h"

namespace {

std::atomic<uint64_t> g_nextStamp{1};

} // namespace

void CVXWinPath::Changed()
{
    m_strokes.clear();
    m_stamp = g_nextStamp++;
}

void CVXWinPath::Reset()
{
    Changed();
    m_path.clear();
    m_path.setFillRule(Qt::WindingFill);
}

int CVXWinPath::SetString(CVXFont* font, const VXWChar* text, int length)
{
    if (!font || !text || length <= 0)
        return 0;
    Reset();
    return AddString(font, text, length);
}

int CVXWinPath::AddString(CVXFont* font, const VXWChar* text, int length)
{
    if (!font || !text || length <= 0)
        return 0;
    Changed();
    if (const auto* qfont = static_cast<const QFont*>(font->GetHandle()))
        gdi::AddTextOutline(m_path, *qfont, QString::fromUtf16(text, length));
    return 1;
}

void CVXWinPath::GetBoundSize(ST_SIZE& size)
{
    const QSize bounds = gdi::StrokedBounds(m_path);
    size = ST_SIZE{bounds.width(), bounds.height()};
}

bool CVXWinPath::IsCachedStroke(const QPen& pen)
{
    if (pen.style() != Qt::SolidLine || pen.isCosmetic() || !(pen.widthF() > 0))
        return false;
    // strokePath hands other gradients to a path fill that maps them itself.
    const QGradient* gradient = pen.brush().gradient();
    return !gradient || gradient->coordinateMode() == QGradient::LogicalMode;
}

CVXWinPath::StrokeRef CVXWinPath::Stroke(const QPen& pen) const
{
    for (const StrokeEntry& entry : m_strokes)
        if (entry.width == pen.widthF() && entry.cap == pen.capStyle() && entry.join == pen.joinStyle() &&
            entry.miterLimit == pen.miterLimit())
            return entry.outline;
    auto outline = std::make_shared<const StrokeOutline>(m_path, pen);
    m_strokes.push_back({pen.widthF(), pen.capStyle(), pen.joinStyle(), pen.miterLimit(), outline});
    return outline;
}

const gdi::GpPath& CVXWinPath::StrokeOutline::Get() const
{
    std::call_once(m_once, [this] {
        // The stroker of QPainter::strokePath under a translation: the same
        // curve threshold, so the fill of this outline is that stroke exactly.
        QPainterPathStroker stroker(m_pen);
        stroker.setCurveThreshold(0.25);
        QPainterPath source;
        source.setFillRule(m_source.fillRule());
        source.addPath(m_source); // a copy of its own: caches build inside shared data
        m_outline = stroker.createStroke(source);
        m_made.store(true, std::memory_order_release);
    });
    return m_outline;
}

CVXPath* VXI_CreatePath() { return new (std::nothrow) CVXWinPath(); }
