// CVXWinPath: the Qt path behind CVXPath, read by the device context that
// draws it, with the outlines its solid pens stroke kept until the path
// changes. Owned by its caller; one thread at a time.
#pragma once

#include <vector>

#include <QPen>

#include "VXPath.h"
#include "gdi/GpPath.h"

class CVXWinPath final : public CVXPath {
public:
    CVXWinPath() { m_path.setFillRule(Qt::WindingFill); }

    void Reset() override;
    int SetString(CVXFont* font, const VXWChar* text, int length) override;
    int AddString(CVXFont* font, const VXWChar* text, int length) override;
    void GetBoundSize(ST_SIZE& size) override;

    const gdi::GpPath& GetPath() const { return m_path; }

    // Whether pen's outline can be drawn as a fill of Stroke(pen) with the
    // bytes QPainter::strokePath gives: a solid, non-cosmetic pen of positive
    // width whose brush does not follow the object's or the device's box.
    static bool IsCachedStroke(const QPen& pen);
    // The outline pen strokes (IsCachedStroke(pen)), made once per pen
    // geometry: passes whose pens differ only in colour share it. Valid until
    // the next call or change.
    const gdi::GpPath& Stroke(const QPen& pen) const;

private:
    struct StrokeEntry {
        qreal width;
        Qt::PenCapStyle cap;
        Qt::PenJoinStyle join;
        qreal miterLimit;
        gdi::GpPath outline;
    };

    void Changed() { m_strokes.clear(); }

    gdi::GpPath m_path;
    mutable std::vector<StrokeEntry> m_strokes;
};
