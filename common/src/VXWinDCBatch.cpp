#include "VXWinDCBatch.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>

#include <QImage>

namespace vxdc {

namespace {

// Bands per worker: lines of text are uneven, so workers take bands as they
// finish rather than one fixed share each.
constexpr int kBandsPerWorker = 2;
constexpr int kMinBandRows = 16;
constexpr unsigned kMaxWorkers = 8;

} // namespace

QPainterPath Detached(const QPainterPath& path)
{
    QPainterPath copy;
    copy.setFillRule(path.fillRule());
    copy.addPath(path);
    return copy;
}

void Batch::Add(const gdi::GraphicsState& state, const QRect& bounds, PaintOp paint)
{
    m_ops.push_back({state, bounds, std::move(paint)});
}

void Batch::PlayBand(QImage& target, const QRect& band) const
{
    // A surface object of this band's own over the shared pixels: a painter
    // takes its device for itself, and the clip keeps it to the band's rows.
    QImage surface(target.bits(), target.width(), target.height(), target.bytesPerLine(), target.format());
    for (const Op& op : m_ops) {
        if (!op.bounds.intersects(band))
            continue;
        QPainter painter;
        if (gdi::BeginPainting(painter, surface, op.state, &band))
            op.paint(painter);
    }
}

void Batch::Play(QImage& target)
{
    if (m_ops.empty() || target.isNull()) {
        m_ops.clear();
        return;
    }
    target.bits(); // detach once here, never on a worker
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxWorkers);
    const int rows = target.height();
    const int bandRows = std::max(kMinBandRows, (rows + int(workers) * kBandsPerWorker - 1) / (int(workers) * kBandsPerWorker));
    const int bands = (rows + bandRows - 1) / bandRows;
    std::atomic<int> next{0};
    const auto work = [&] {
        for (int band = next++; band < bands; band = next++)
            PlayBand(target, QRect(0, band * bandRows, target.width(), std::min(bandRows, rows - band * bandRows)));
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
    m_ops.clear();
}

} // namespace vxdc
