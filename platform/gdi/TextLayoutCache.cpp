#include "TextLayoutCache.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>

#include <QCache>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QTextLayout>
#include <QTextOption>

namespace gdi {

struct TextLayoutCache::Line {
    QTextLayout layout; // one line at (0, 0), its glyphs kept
    bool empty = false; // elided to nothing: Qt draws nothing
    QRect bound;        // Qt's bounding rectangle, relative to the box
    QPointF at;         // where Qt draws the line, relative to the box
    bool clip = false;  // Qt clips the drawing to the box
    int lineHeight = 0;
};

namespace {

struct Key {
    QFont drawn;    // the painter's font (resolved for its device)
    QFont selected; // the font elision measures with
    int dpi = 0;
    QString text;
    int flags = 0;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    bool elide = false;
    QSize box;

    bool operator==(const Key& other) const
    {
        return flags == other.flags && direction == other.direction && elide == other.elide && box == other.box &&
               dpi == other.dpi && text == other.text && drawn == other.drawn && selected == other.selected;
    }
};

size_t qHash(const Key& key, size_t seed = 0) noexcept
{
    return qHashMulti(seed, key.text, key.drawn, key.flags, key.elide, key.box.width(), key.box.height(), key.dpi);
}

struct ExtentKey {
    QFont font;
    QString text;
    bool operator==(const ExtentKey& other) const { return text == other.text && font == other.font; }
};

size_t qHash(const ExtentKey& key, size_t seed = 0) noexcept
{
    return qHashMulti(seed, key.text, key.font);
}

// Bumped when the installed fonts change: every thread's lines may name
// font engines that no longer serve their fonts.
std::atomic<unsigned> g_generation{0};

// Set once this thread's cache is destroyed. Trivially destructible, so it
// stays readable while the thread's other objects (or, on the main thread,
// the static ones, destroyed after every thread_local) still paint.
thread_local bool t_linesGone = false;

struct ThreadLines {
    QCache<Key, TextLayoutCache::Line> lines{TextLayoutCache::kCapacity};
    QCache<ExtentKey, QSize> extents{TextLayoutCache::kExtentCapacity};
    unsigned generation = 0;
    bool enabled = true;
    ~ThreadLines() { t_linesGone = true; }
};

// This thread's cache; null once it is destroyed (the caller lays out
// without it).
ThreadLines* Local()
{
    if (t_linesGone)
        return nullptr;
    thread_local ThreadLines local;
    return &local;
}

void WatchFonts()
{
    static std::once_flag once;
    std::call_once(once, [] {
        QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, [] { ++g_generation; });
        // The GUI thread's lines hold font engines: gone before the
        // application that owns the font database.
        qAddPostRoutine([] {
            if (ThreadLines* local = Local()) {
                local->lines.clear();
                local->extents.clear();
            }
        });
    });
}

// Flags Qt's drawText treats alike for one line of text.
constexpr int kPlainFlags = Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignTop | Qt::AlignBottom |
                            Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip | Qt::TextExpandTabs |
                            Qt::TextShowMnemonic | Qt::TextHideMnemonic;

// Text Qt lays out as one left-to-right line (the painter's direction is
// left to right or taken from the text) whatever the box: no breaks,
// tabs, length variants, mnemonic marks (when they are read) or characters
// that run right to left or change direction.
bool IsPlainLine(const QString& text, bool mnemonics)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u == u'\t' || u == u'\n' || u == u'\r' || u == 0x9C || u == 0x2028 || u == 0x2029 ||
            (mnemonics && u == u'&'))
            return false;
        char32_t code = u;
        if (QChar::isHighSurrogate(u) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            code = QChar::surrogateToUcs4(u, text[++i].unicode());
        switch (QChar::direction(code)) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirAN:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirLRE:
        case QChar::DirLRO:
        case QChar::DirPDF:
        case QChar::DirRLI:
        case QChar::DirLRI:
        case QChar::DirFSI:
        case QChar::DirPDI:
            return false;
        default:
            break;
        }
    }
    return true;
}

// Lays text out as Qt's drawText does for one line (the bounds, offsets and
// clip from Qt itself); null when Qt would make more than one line.
std::unique_ptr<TextLayoutCache::Line> Lay(QPainter& painter, const QFont& font, const QString& text, int flags,
                                           bool elide, const QRect& box)
{
    auto line = std::make_unique<TextLayoutCache::Line>();
    const QFontMetrics metrics(font);
    line->lineHeight = metrics.height();
    const QString shown =
        elide ? metrics.elidedText(text, Qt::ElideRight, std::max(0, box.width()), flags & Qt::TextShowMnemonic)
              : text;
    if (shown.isEmpty()) {
        line->empty = true;
        line->bound = QRect(0, 0, 0, 0);
        return line;
    }
    const QRectF r(box);
    const QRectF bounds = painter.boundingRect(r, flags, shown);
    line->bound = bounds.toAlignedRect().translated(-box.topLeft());
    line->clip = !(flags & Qt::TextDontClip) && !r.contains(bounds);

    QTextLayout& layout = line->layout;
    layout.setText(shown);
    layout.setFont(painter.font());
    QTextOption option = layout.textOption();
    option.setTextDirection(painter.layoutDirection());
    option.setAlignment(Qt::AlignLeft);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine first = layout.createLine();
    if (first.isValid()) {
        first.setLineWidth(0x01000000);
        first.setPosition(QPointF(0, 0));
    }
    const bool more = layout.createLine().isValid();
    layout.endLayout();
    if (!first.isValid() || more)
        return nullptr;
    qreal x = 0;
    if (flags & Qt::AlignRight)
        x = r.width() - first.horizontalAdvance();
    else if (flags & Qt::AlignHCenter)
        x = (r.width() - first.horizontalAdvance()) / 2;
    line->at = QPointF(x, bounds.y() - r.y());
    return line;
}

// This thread's cache when it is on, emptied when the fonts changed since.
ThreadLines* Current()
{
    ThreadLines* local = Local();
    if (!local || !local->enabled || !qGuiApp)
        return nullptr;
    WatchFonts();
    if (const unsigned generation = g_generation.load(); generation != local->generation) {
        local->lines.clear();
        local->extents.clear();
        local->generation = generation;
    }
    return local;
}

} // namespace

const TextLayoutCache::Line* TextLayoutCache::Find(QPainter& painter, const QFont& font, const QString& text,
                                                   int flags, bool elide, const QRect& box)
{
    if (text.size() > kLongestText || (flags & ~kPlainFlags))
        return nullptr;
    ThreadLines* cache = Current();
    if (!cache)
        return nullptr;
    ThreadLines& local = *cache;
    const QFont& drawn = painter.font();
    if (painter.deviceTransform().type() > QTransform::TxTranslate ||
        painter.layoutDirection() == Qt::RightToLeft || painter.pen().style() == Qt::NoPen || drawn.underline() ||
        drawn.overline() || drawn.strikeOut() || !painter.device() ||
        !IsPlainLine(text, flags & (Qt::TextShowMnemonic | Qt::TextHideMnemonic)))
        return nullptr;
    Key key{drawn, font, painter.device()->logicalDpiY(), text, flags, painter.layoutDirection(), elide, box.size()};
    if (const Line* line = local.lines.object(key))
        return line;
    std::unique_ptr<Line> line = Lay(painter, font, text, flags, elide, box);
    if (!line)
        return nullptr;
    Line* kept = line.get();
    const auto cost = kLineCost + text.size();
    if (!local.lines.insert(std::move(key), line.release(), cost))
        return nullptr;
    return kept;
}

QRect TextLayoutCache::Bound(const Line& line, const QRect& box)
{
    return line.bound.translated(box.topLeft());
}

int TextLayoutCache::LineHeight(const Line& line)
{
    return line.lineHeight;
}

void TextLayoutCache::Draw(const Line& line, QPainter& painter, const QRect& box)
{
    if (line.empty)
        return;
    const QRectF r(box);
    if (line.clip) {
        painter.save();
        painter.setClipRect(r, Qt::IntersectClip);
    }
    line.layout.lineAt(0).draw(&painter, QPointF(r.x() + line.at.x(), r.y() + line.at.y()));
    if (line.clip)
        painter.restore();
}

QSize TextLayoutCache::Extent(const QFont& font, const QString& text)
{
    ThreadLines* cache = text.size() <= kLongestText ? Current() : nullptr;
    ExtentKey key{font, text};
    if (const QSize* size = cache ? cache->extents.object(key) : nullptr)
        return *size;
    const QFontMetrics metrics(font);
    const QSize size(metrics.horizontalAdvance(text), metrics.height());
    if (cache)
        cache->extents.insert(std::move(key), new QSize(size), kExtentCost + text.size());
    return size;
}

bool TextLayoutCache::SetEnabled(bool on)
{
    ThreadLines* local = Local();
    if (!local)
        return false;
    const bool was = local->enabled;
    local->enabled = on;
    if (!on) {
        local->lines.clear();
        local->extents.clear();
    }
    return was;
}

int TextLayoutCache::Count()
{
    const ThreadLines* local = Local();
    return local ? int(local->lines.count()) : 0;
}

} // namespace gdi
