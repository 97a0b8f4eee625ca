#include "VXWinDCBatch.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>

#include "VXSysFunc.h"

namespace vxdc {

namespace {

// Bands per worker: lines of text are uneven, so workers take bands as they
// finish rather than one fixed share each.
constexpr int kBandsPerWorker = 2;
constexpr int kMinBandRows = 16;
constexpr unsigned kMaxWorkers = 8;

bool SameFormat(const QImage& a, const QImage& b)
{
    return a.size() == b.size() && a.format() == b.format() && a.bytesPerLine() == b.bytesPerLine();
}

// Rows [top, bottom) of the operations' bounds inside rows [0, height), or
// an empty range.
std::pair<int, int> RowsOf(const std::vector<Op>& ops, int height, std::pair<int, int> rows)
{
    for (const Op& op : ops) {
        const int top = std::max(0, op.bounds.top());
        const int bottom = std::min(height, op.bounds.bottom() + 1);
        if (top >= bottom)
            continue;
        if (rows.first >= rows.second)
            rows = {top, bottom};
        else
            rows = {std::min(rows.first, top), std::max(rows.second, bottom)};
    }
    return rows;
}

// Band edges over rows [top, bottom) for the operations of lists (the
// batch to play first): about count bands of at least kMinBandRows rows,
// each edge moved within half a band to where the fewest rows are drawn
// twice; an edge that would cut what an operation needs whole is left out. A band's device ends at its last row, so an
// operation crossing an edge is worked out again, by the band below, only
// over its rows above the edge.
std::vector<int> BandEdges(const std::vector<const std::vector<Op>*>& lists, int top, int bottom, int count)
{
    const int rows = bottom - top;
    const int bands = std::clamp(rows / kMinBandRows, 1, std::max(1, count));
    const int nominal = (rows + bands - 1) / bands;
    // waste[y - top]: rows above y of the operations holding rows y - 1 and y.
    std::vector<int64_t> waste(size_t(rows) + 1, 0);
    for (const auto* ops : lists)
        for (const Op& op : *ops) {
            const int first = std::max(top, op.bounds.top() + 1);
            const int last = std::min(bottom, op.bounds.bottom() + 1);
            for (int y = first; y < last; ++y)
                waste[size_t(y - top)] += y - op.bounds.top();
        }
    // No edge cuts what one band must hold whole (Op::unsplit).
    std::vector<bool> cuts(size_t(rows) + 1, false);
    for (const Op& op : *lists.front())
        if (!op.unsplit.isEmpty())
            for (int y = std::max(top, op.unsplit.top() + 1); y <= std::min(bottom, op.unsplit.bottom()); ++y)
                cuts[size_t(y - top)] = true;
    std::vector<int> edges{top};
    for (int i = 1; i < bands; ++i) {
        const int aim = top + i * nominal;
        int best = -1;
        for (int y = std::max(edges.back() + kMinBandRows, aim - nominal / 2);
             y <= std::min(bottom - kMinBandRows, aim + nominal / 2); ++y)
            if (!cuts[size_t(y - top)] &&
                (best < 0 || waste[size_t(y - top)] < waste[size_t(best - top)] ||
                 (waste[size_t(y - top)] == waste[size_t(best - top)] && std::abs(y - aim) < std::abs(best - aim))))
                best = y;
        if (best > edges.back())
            edges.push_back(best);
    }
    edges.push_back(bottom);
    return edges;
}

// Whether the operations of a and b touching band are the same drawings in
// the same order.
bool SameOpsIn(const std::vector<Op>& a, const std::vector<Op>& b, const QRect& band)
{
    auto ia = a.begin();
    auto ib = b.begin();
    for (;;) {
        ia = std::find_if(ia, a.end(), [&](const Op& op) { return op.bounds.intersects(band); });
        ib = std::find_if(ib, b.end(), [&](const Op& op) { return op.bounds.intersects(band); });
        if (ia == a.end() || ib == b.end())
            return ia == a.end() && ib == b.end();
        if (!ia->SameDrawing(*ib))
            return false;
        ++ia;
        ++ib;
    }
}

// Rows of an image's pixels, taken once before the workers start: QImage's
// non-const accessors count detaches, so they are never called on a worker.
struct Pixels {
    uchar* bits;
    size_t stride;
    uchar* Row(int y) const { return bits + size_t(y) * stride; }
};

void CopyRows(const Pixels& to, const Pixels& from, int top, int bottom)
{
    std::memcpy(to.Row(top), from.Row(top), size_t(bottom - top) * from.stride);
}

bool IsBlank(const uchar* row, size_t bytes)
{
    return bytes == 0 || (row[0] == 0 && std::memcmp(row, row + 1, bytes - 1) == 0);
}

} // namespace

QPainterPath Detached(const QPainterPath& path)
{
    QPainterPath copy;
    copy.setFillRule(path.fillRule());
    copy.addPath(path);
    return copy;
}

bool Op::SameDrawing(const Op& other) const
{
    // Every field of the state is compared, so a new one must join here.
    return key && other.key && *key == *other.key && bounds == other.bounds && state.world == other.state.world &&
           state.antialias == other.state.antialias;
}

void Batch::Add(const gdi::GraphicsState& state, const QRect& bounds, PaintOp paint, std::optional<OpKey> key,
                PrepareOp prepare, const QRect& unsplit)
{
    m_ops.push_back({state, bounds, std::move(paint), std::move(key), std::move(prepare), unsplit});
}

void Batch::PlayBand(uchar* pixels, const QImage& target, const QRect& band) const
{
    // A surface object of this band's own over the shared pixels, ending at
    // the band's last row: a painter takes its device for itself, Qt's
    // rasterizer skips the rows past the device, and the clip keeps the
    // drawing to the band's rows. The transforms stay as they are, so every
    // pixel is worked out as over the whole target.
    QImage surface(pixels, target.width(), band.bottom() + 1, target.bytesPerLine(), target.format());
    for (const Op& op : m_ops) {
        if (!op.bounds.intersects(band))
            continue;
        QPainter painter;
        if (op.unsplit.isEmpty()) {
            if (gdi::BeginPainting(painter, surface, op.state, &band))
                op.paint(painter);
            continue;
        }
        // Played unclipped, as a clip of any size changes Qt's line
        // stroker, by the one band holding its rows (no edge cuts them):
        // it reaches no row of another band.
        const int row = std::max(op.unsplit.top(), 0);
        if (row >= band.top() && row <= band.bottom() && gdi::BeginPainting(painter, surface, op.state))
            op.paint(painter);
    }
}

void Batch::Play(QImage& target, Kept& kept)
{
    if (m_ops.empty() || target.isNull()) {
        m_ops.clear();
        kept = Kept{};
        return;
    }
    const Pixels pixels{target.bits(), size_t(target.bytesPerLine())}; // detached here, never on a worker
    const int rows = target.height();
    // The kept pictures are reused over the same size and format, or made
    // anew; without memory for them the batch is drawn whole.
    const bool reuse = SameFormat(kept.after, target) && kept.rows.size() == size_t(rows) &&
                       (kept.before.isNull() || SameFormat(kept.before, target));
    if (!reuse) {
        kept = Kept{};
        kept.after = QImage(target.size(), target.format());
        if (SameFormat(kept.after, target))
            kept.rows.assign(size_t(rows), Kept::kNotKept);
        else
            kept = Kept{};
    }
    const bool keeping = !kept.rows.empty();
    const Pixels after{keeping ? kept.after.bits() : nullptr, pixels.stride};
    // The copy of what was under the batch, made by the first band that
    // needs it.
    std::mutex beforeLock;
    uchar* beforeBits = keeping && !kept.before.isNull() ? kept.before.bits() : nullptr;
    const auto before = [&]() -> Pixels {
        const std::lock_guard lock(beforeLock);
        if (!beforeBits) {
            kept.before = QImage(target.size(), target.format());
            if (SameFormat(kept.before, target))
                beforeBits = kept.before.bits();
            else
                kept.before = QImage();
        }
        return Pixels{beforeBits, pixels.stride};
    };
    // Whether row y holds what it held under the last batch.
    const auto sameUnder = [&](int y) {
        switch (kept.rows[size_t(y)]) {
        case Kept::kBlankBefore:
            return IsBlank(pixels.Row(y), pixels.stride);
        case Kept::kCopiedBefore: {
            const Pixels copy = before();
            return copy.bits && std::memcmp(pixels.Row(y), copy.Row(y), pixels.stride) == 0;
        }
        default:
            return false;
        }
    };
    // Keeps row y as it is before the batch draws it.
    const auto keepUnder = [&](int y) {
        uint8_t state = Kept::kBlankBefore;
        if (!IsBlank(pixels.Row(y), pixels.stride)) {
            const Pixels copy = before();
            state = copy.bits ? Kept::kCopiedBefore : Kept::kNotKept;
            if (copy.bits)
                std::memcpy(copy.Row(y), pixels.Row(y), pixels.stride);
        }
        kept.rows[size_t(y)] = state;
    };

    // Rows no operation touches, now or last time, are left as they are.
    const auto [top, bottom] = RowsOf(kept.ops, rows, RowsOf(m_ops, rows, {0, 0}));
    if (keeping) {
        std::fill(kept.rows.begin(), kept.rows.begin() + top, Kept::kNotKept);
        std::fill(kept.rows.begin() + std::max(top, bottom), kept.rows.end(), Kept::kNotKept);
    }
    if (top >= bottom) {
        kept.ops = std::move(m_ops);
        m_ops.clear();
        return;
    }
    // The cores this process may use, not the machine's: on two of them,
    // eight workers only queue behind each other.
    const unsigned workers = std::clamp(unsigned(VXI_GetMaxThreadsPerProcess()), 1u, kMaxWorkers);
    const std::vector<int> edges = BandEdges({&m_ops, &kept.ops}, top, bottom, int(workers) * kBandsPerWorker);
    const int bands = int(edges.size()) - 1;
    // The costliest bands first, so no worker starts a long band last: a
    // band works out the rows of each operation it draws down to its own
    // last row.
    std::vector<std::pair<int64_t, int>> order;
    for (int i = 0; i < bands; ++i) {
        int64_t cost = 0;
        for (const Op& op : m_ops)
            if (op.bounds.top() < edges[size_t(i) + 1] && op.bounds.bottom() >= edges[size_t(i)])
                cost += std::min(op.bounds.bottom() + 1, edges[size_t(i) + 1]) - op.bounds.top();
        order.emplace_back(-cost, i);
    }
    std::sort(order.begin(), order.end());
    std::vector<const PrepareOp*> prepares;
    for (const Op& op : m_ops)
        if (op.prepare)
            prepares.push_back(&op.prepare);
    std::atomic<size_t> nextPrepare{0};
    std::atomic<int> next{0};
    const auto work = [&] {
        for (size_t taken = nextPrepare++; taken < prepares.size(); taken = nextPrepare++)
            (*prepares[taken])();
        for (int taken = next++; taken < bands; taken = next++) {
            const int i = order[size_t(taken)].second;
            const int from = edges[size_t(i)];
            const int to = edges[size_t(i) + 1];
            const QRect band(0, from, target.width(), to - from);
            if (!keeping) {
                PlayBand(pixels.bits, target, band);
                continue;
            }
            bool clean = SameOpsIn(kept.ops, m_ops, band);
            for (int y = from; clean && y < to; ++y)
                clean = sameUnder(y);
            if (clean) {
                CopyRows(pixels, after, from, to);
                continue;
            }
            for (int y = from; y < to; ++y)
                keepUnder(y);
            PlayBand(pixels.bits, target, band);
            CopyRows(after, pixels, from, to);
        }
    };
    {
        std::vector<std::jthread> helpers;
        try {
            for (unsigned i = 1; i < std::min<unsigned>(workers, unsigned(bands)); ++i)
                helpers.emplace_back(work);
        } catch (const std::system_error&) {
            // Fewer threads: the bands are still all taken.
        }
        work();
    }
    kept.ops = std::move(m_ops);
    m_ops.clear();
}

} // namespace vxdc
