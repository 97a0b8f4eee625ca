// CVXWinPath: the Qt path behind CVXPath, read by the device context that
// draws it, with the outlines its solid pens stroke kept until the path
// changes. Owned by its caller; one thread at a time, except that a kept
// outline may be made on whichever thread first asks for it.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include <QPen>

#include "VXPath.h"
#include "gdi/GpPath.h"

class CVXWinPath final : public CVXPath {
public:
    // A path's contours in groups lying apart across x (see Apart).
    using Pieces = std::vector<gdi::GpPath>;

    // A pen's stroked outline of one version of the path, made at the first
    // Get on any thread (a batch's bands make them in parallel); the others
    // asking meanwhile wait for it.
    class StrokeOutline {
    public:
        StrokeOutline(const gdi::GpPath& path, const QPen& pen) : m_source(path), m_pen(pen) {}
        const gdi::GpPath& Get() const;
        // The outline Apart, made with it.
        const Pieces& GetPieces() const;
        // Whether Get has made the outline (on the thread that asks, or
        // after the batch that made it ended).
        bool IsMade() const { return m_made.load(std::memory_order_acquire); }

    private:
        mutable std::once_flag m_once;
        gdi::GpPath m_source; // shares the path's data; only read
        QPen m_pen;
        mutable gdi::GpPath m_outline;
        mutable Pieces m_pieces;
        mutable std::atomic<bool> m_made{false};
    };
    using StrokeRef = std::shared_ptr<const StrokeOutline>;

    CVXWinPath() { m_path.setFillRule(Qt::WindingFill); }

    void Reset() override;
    int SetString(CVXFont* font, const VXWChar* text, int length) override;
    int AddString(CVXFont* font, const VXWChar* text, int length) override;
    void GetBoundSize(ST_SIZE& size) override;

    const gdi::GpPath& GetPath() const { return m_path; }
    // The path Apart, kept until it changes; on the owner's thread only.
    const Pieces& GetPieces() const;

    // path's contours in groups, in their order, whose x ranges lie more
    // than a pixel apart (a single group: path itself). Filled one after the
    // other under any translation they give the bytes of filling path: the
    // groups touch no common pixel, and each closed contour adds nothing to
    // the winding of the pixels right of it. Qt's rasteriser keeps each
    // row's cells in a list it walks from the left for every new cell, so a
    // wide line of glyphs costs it the square of its width; in groups, each
    // glyph's or word's own.
    static Pieces Apart(const gdi::GpPath& path);
    // Names this version of the path among every path's versions: equal
    // stamps mean the same outline (a redraw compares them, not the curves).
    uint64_t GetStamp() const { return m_stamp; }

    // Whether pen's outline can be drawn as a fill of Stroke(pen) with the
    // bytes QPainter::strokePath gives: a solid, non-cosmetic pen wider than
    // a pixel whose brush does not follow the object's or the device's box.
    static bool IsCachedStroke(const QPen& pen);
    // The outline pen strokes (IsCachedStroke(pen)), kept per pen geometry
    // until the path changes: passes whose pens differ only in colour share
    // it. Made lazily, see StrokeOutline.
    StrokeRef Stroke(const QPen& pen) const;

private:
    struct StrokeEntry {
        qreal width;
        Qt::PenCapStyle cap;
        Qt::PenJoinStyle join;
        qreal miterLimit;
        StrokeRef outline;
    };

    void Changed();

    gdi::GpPath m_path;
    uint64_t m_stamp = 0;
    mutable std::vector<StrokeEntry> m_strokes;
    mutable std::optional<Pieces> m_pieces;
};
