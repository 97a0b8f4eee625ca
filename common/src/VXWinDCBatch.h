// The device context's batch: drawing operations recorded with their state
// and the device pixels they may touch, then played into the target in
// horizontal bands on worker threads. Each band clips to its rows and plays
// every operation that touches them, in order; a clip changes no pixel inside
// it, so the bands give the picture of playing everything at once, byte for
// byte. Operations run on several threads at once: they must own what they
// read (copies of Qt's shared objects are detached per band, see Detached).
#pragma once

#include <functional>
#include <vector>

#include <QPainterPath>
#include <QRect>

#include "gdi/Graphics.h"

class QImage;

namespace vxdc {

// Paints one operation with an open painter.
using PaintOp = std::function<void(QPainter&)>;

// A deep copy: QPainterPath builds caches lazily inside its shared data, so
// threads never share one path object's data while painting.
QPainterPath Detached(const QPainterPath& path);

class Batch {
public:
    void Add(const gdi::GraphicsState& state, const QRect& bounds, PaintOp paint);
    // Plays every operation into target and forgets them.
    void Play(QImage& target);
    bool IsEmpty() const { return m_ops.empty(); }

private:
    struct Op {
        gdi::GraphicsState state;
        QRect bounds;
        PaintOp paint;
    };
    void PlayBand(QImage& target, const QRect& band) const;

    std::vector<Op> m_ops;
};

} // namespace vxdc
