// What a context knows of the pixels it drew: the areas of one colour each
// (its solid fills not drawn over since) and the areas it filled opaque. A
// context fills hundreds of rectangles in a paint and is asked at most once
// (a window's context as its paint ends; a memory context, whose picture is
// copied out, never), so the record keeps the fills and the drawing over them
// in the order they came and works the areas out only when asked. Worked out
// at every fill, each fill was taken out of every earlier fill's area, and a
// background gained a hole per item drawn over it.
#pragma once

#include <cstdint>
#include <vector>

#include <QRegion>

#include "VXDefs.h"

namespace gdi {

// An area of one colour.
struct SolidFill {
    QRegion area;   // device coordinates
    uint32_t pixel; // premultiplied
};

class VX_API FillRecord {
public:
    // area was filled with pixel (opaque when its alpha is 255).
    void Fill(const QRegion& area, uint32_t pixel);
    // area was drawn over otherwise: its colours are not known any more where
    // forgetsFills, nor that it is opaque where lowersOpacity.
    void DrawnOver(const QRegion& area, bool forgetsFills, bool lowersOpacity);
    // Everything may have changed.
    void Clear();
    // The areas filled with one colour each and not drawn over since;
    // disjoint.
    const std::vector<SolidFill>& Fills() const;
    // The areas filled with an opaque colour and not drawn over since with
    // anything that could lower their alpha.
    const QRegion& Opaque() const;

    // Entries kept before they are worked out regardless: a bound on the
    // memory of a context drawn into at length and never asked.
    static constexpr size_t kMaxEntries = 4096;

private:
    enum : uint8_t { kFill = 1, kForget = 2, kOpaque = 4, kNotOpaque = 8 };
    struct Entry {
        QRegion area;
        uint32_t pixel;
        uint8_t what;
    };
    void Add(const QRegion& area, uint32_t pixel, uint8_t what);
    // Works the entries out into m_fills and m_opaque.
    void Resolve() const;

    mutable std::vector<SolidFill> m_fills; // as of the first entry
    mutable QRegion m_opaque;               // as of the first entry
    mutable std::vector<Entry> m_entries;   // in the order they came
};

// Takes area out of every fill of the list (dropping the empty ones).
VX_API void SubtractFills(std::vector<SolidFill>& fills, const QRegion& area);

} // namespace gdi
