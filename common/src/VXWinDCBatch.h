// The device context's batch: drawing operations recorded with their state
// and the device pixels they may touch, then played into the target in
// horizontal bands on worker threads. Each band clips to its rows and plays
// every operation that touches them, in order; a clip changes no pixel inside
// it, so the bands give the picture of playing everything at once, byte for
// byte. Operations run on several threads at once: they must own what they
// read (copies of Qt's shared objects are detached per band, see Detached).
//
// A redraw reuses the previous picture: the context keeps the last batch's
// operations with the target's rows as they were before it played and as it
// left them (Kept). A band whose operations compare equal to the last ones
// there, over the same rows underneath, takes the kept rows instead of
// drawing: only the bands a change touches are drawn again.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <QBrush>
#include <QImage>
#include <QPainterPath>
#include <QPen>
#include <QRect>

#include "gdi/Graphics.h"

namespace vxdc {

// Paints one operation with an open painter.
using PaintOp = std::function<void(QPainter&)>;

// A deep copy: QPainterPath builds caches lazily inside its shared data, so
// threads never share one path object's data while painting.
QPainterPath Detached(const QPainterPath& path);

// What an operation draws, compared between two batches: equal keys under
// equal states over equal pixels paint equal pixels. An operation without a
// key never compares equal.
struct OpKey {
    int kind = 0;
    uint64_t path = 0; // the path's stamp
    QRect area;
    std::optional<QBrush> brush;
    std::optional<QPen> pen;
    QImage image;
    bool flag = false;

    bool operator==(const OpKey&) const = default;
};

// Work an operation's paint needs first, done on any thread before the bands
// start (made outlines): small pieces that the workers share out evenly.
using PrepareOp = std::function<void()>;

struct Op {
    gdi::GraphicsState state;
    QRect bounds;
    PaintOp paint;
    std::optional<OpKey> key;
    PrepareOp prepare;
    // Device pixels, holding every pixel the paint touches, that one band
    // plays whole and unclipped (empty: every band it touches plays it
    // clipped to its rows). Qt's line stroker for pens of a pixel or less
    // draws differently under any clip, and dashes are laid out from the
    // device's edges.
    QRect unsplit;

    bool SameDrawing(const Op& other) const;
};

// The last batch played into a target, with the target's pixels before and
// after it, for the next batch over the same size and format. A row that was
// blank (all zero) before is only marked so: a producer clears its picture
// before each draw, and then no copy of what was under it is made.
struct Kept {
    enum RowState : uint8_t { kNotKept, kBlankBefore, kCopiedBefore };
    std::vector<Op> ops;
    QImage before; // made at the first row that was not blank
    QImage after;
    std::vector<uint8_t> rows; // a RowState per row
};

class Batch {
public:
    void Add(const gdi::GraphicsState& state, const QRect& bounds, PaintOp paint, std::optional<OpKey> key,
             PrepareOp prepare = {}, const QRect& unsplit = QRect());
    // Plays every operation into target, reusing what kept holds where
    // nothing changed, and leaves this batch in kept.
    void Play(QImage& target, Kept& kept);
    bool IsEmpty() const { return m_ops.empty(); }

private:
    void PlayBand(uchar* pixels, const QImage& target, const QRect& band) const;

    std::vector<Op> m_ops;
};

} // namespace vxdc
