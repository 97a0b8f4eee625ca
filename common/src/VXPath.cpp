#include <algorithm>
#include <atomic>
#include <numeric>
#include <new>

#include <QFont>
#include <QGradient>
#include <QPainterPathStroker>
#include <QString>

#include "VXFont.h"
#include "VXWinPath.h"

namespace {

std::atomic<uint64_t> g_nextStamp{1};

// Groups closer than this across x are drawn together. Qt rounds a path's
// points to a 64th of a pixel before it rasterises them, so groups a pixel
// and a quarter apart fall in different columns under any offset; narrower
// groups fill faster, as a row's cost grows with the square of its cells.
constexpr qreal kApart = 1.25;

} // namespace

void CVXWinPath::Changed()
{
    m_strokes.clear();
    m_pieces.reset();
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
    // Qt draws a pen of at most one pixel (the context draws paths under a
    // translation) with its cosmetic line stroker, not as a filled outline.
    if (pen.style() != Qt::SolidLine || pen.isCosmetic() || !(pen.widthF() > 1))
        return false;
    // strokePath hands other gradients to a path fill that maps them itself.
    const QGradient* gradient = pen.brush().gradient();
    return !gradient || gradient->coordinateMode() == QGradient::LogicalMode;
}

const CVXWinPath::Pieces& CVXWinPath::GetPieces() const
{
    if (!m_pieces)
        m_pieces = Apart(m_path);
    return *m_pieces;
}

CVXWinPath::Pieces CVXWinPath::Apart(const gdi::GpPath& path)
{
    struct Contour {
        int first, end; // elements [first, end)
        qreal left, right;
        int group = 0;
    };
    std::vector<Contour> contours;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo() || contours.empty())
            contours.push_back({i, i, e.x, e.x});
        Contour& c = contours.back();
        c.end = i + 1;
        c.left = std::min(c.left, e.x);
        c.right = std::max(c.right, e.x);
    }
    // A lone move draws nothing.
    std::erase_if(contours, [](const Contour& c) { return c.end - c.first < 2; });
    std::vector<size_t> byLeft(contours.size());
    std::iota(byLeft.begin(), byLeft.end(), size_t(0));
    std::sort(byLeft.begin(), byLeft.end(), [&](size_t a, size_t b) { return contours[a].left < contours[b].left; });
    int groups = 0;
    qreal reach = 0; // the right end of the group being gathered
    for (size_t i : byLeft) {
        Contour& c = contours[i];
        if (groups == 0 || c.left >= reach + kApart) {
            ++groups;
            reach = c.right;
        } else {
            reach = std::max(reach, c.right);
        }
        c.group = groups - 1;
    }
    if (groups < 2)
        return {path};
    Pieces pieces(static_cast<size_t>(groups));
    std::vector<int> sizes(static_cast<size_t>(groups), 0);
    for (const Contour& c : contours)
        sizes[size_t(c.group)] += c.end - c.first;
    for (size_t i = 0; i < pieces.size(); ++i) {
        pieces[i].setFillRule(path.fillRule());
        pieces[i].reserve(sizes[i]);
    }
    for (const Contour& c : contours) {
        gdi::GpPath& piece = pieces[size_t(c.group)];
        for (int i = c.first; i < c.end; ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            if (e.isMoveTo()) {
                piece.moveTo(e.x, e.y);
            } else if (e.isLineTo()) {
                piece.lineTo(e.x, e.y);
            } else if (e.isCurveTo() && i + 2 < c.end) {
                const QPainterPath::Element c1 = path.elementAt(i + 1);
                const QPainterPath::Element to = path.elementAt(i + 2);
                piece.cubicTo(e.x, e.y, c1.x, c1.y, to.x, to.y);
                i += 2;
            }
        }
    }
    return pieces;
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
        // The stroker of QPainter::strokePath under a translation: the pen
        // sets the curve threshold from its width (a finer one for pens
        // wider than four pixels) and strokePath keeps it, so the fill of
        // this outline is that stroke exactly.
        QPainterPathStroker stroker(m_pen);
        QPainterPath source;
        source.setFillRule(m_source.fillRule());
        source.addPath(m_source); // a copy of its own: caches build inside shared data
        m_outline = stroker.createStroke(source);
        m_pieces = Apart(m_outline);
        m_made.store(true, std::memory_order_release);
    });
    return m_outline;
}

CVXPath* VXI_CreatePath() { return new (std::nothrow) CVXWinPath(); }

const CVXWinPath::Pieces& CVXWinPath::StrokeOutline::GetPieces() const
{
    Get();
    return m_pieces;
}
