/*
 * Logs fills and later drawing in arrival order, and replays the log into the one-colour areas and
 * the opaque region when either is read or the log reaches its limit. The replay changes mutable
 * members from const getters, so even reading a record counts as writing to it.
 */
#include "FillRecord.h"

namespace gdi {

void SubtractFills(std::vector<SolidFill>& fills, const QRegion& area)
{
    for (auto it = fills.begin(); it != fills.end();) {
        it->area -= area;
        it = it->area.isEmpty() ? fills.erase(it) : it + 1;
    }
}

void FillRecord::Add(const QRegion& area, uint32_t pixel, uint8_t what)
{
    if (area.isEmpty() || !what)
        return;
    m_entries.push_back(Entry{area, pixel, what});
    if (m_entries.size() >= kMaxEntries)
        Resolve();
}

void FillRecord::Fill(const QRegion& area, uint32_t pixel)
{
    // A pixel such as 0x80400000 has alpha 0x80, so its fill is a known colour yet takes the area
    // out of the opaque region.
    Add(area, pixel, kFill | ((pixel >> 24) == 0xFFu ? kOpaque : kNotOpaque));
}

void FillRecord::DrawnOver(const QRegion& area, bool forgetsFills, bool lowersOpacity)
{
    // Nothing known: nothing to forget.
    if (m_entries.empty() && m_fills.empty() && m_opaque.isEmpty())
        return;
    // With neither flag set the value is 0, and Add drops the entry.
    Add(area, 0, uint8_t((forgetsFills ? kForget : 0) | (lowersOpacity ? kNotOpaque : 0)));
}

void FillRecord::Clear()
{
    m_fills.clear();
    m_opaque = QRegion();
    m_entries.clear();
}

const std::vector<SolidFill>& FillRecord::Fills() const
{
    Resolve();
    return m_fills;
}

const QRegion& FillRecord::Opaque() const
{
    Resolve();
    return m_opaque;
}

void FillRecord::Resolve() const
{
    if (m_entries.empty())
        return;
    // Oldest first, so that the last entry touching a pixel decides its opacity.
    for (const Entry& entry : m_entries) {
        if (entry.what & kOpaque)
            m_opaque += entry.area;
        else if (entry.what & kNotOpaque)
            m_opaque -= entry.area;
    }
    // Newest first: each fill keeps what nothing later drew over, and the
    // areas stay disjoint with no fill cut more than once.
    QRegion covered;
    std::vector<SolidFill> newest;
    for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it) {
        if (it->what & kFill) {
            const QRegion shown = it->area.subtracted(covered);
            if (shown.isEmpty()) {
                // Wholly drawn over since.
            } else if (!newest.empty() && newest.back().pixel == it->pixel) {
                newest.back().area += shown;
            } else {
                newest.push_back(SolidFill{shown, it->pixel});
            }
        } else if (!(it->what & kForget)) {
            // Only opacity was lowered, so older fills beneath keep their colour and nothing is
            // covered.
            continue;
        }
        covered += it->area;
    }
    m_entries.clear();
    // The stored fills predate every entry, so all that was covered is cut from them.
    SubtractFills(m_fills, covered);
    m_fills.insert(m_fills.end(), newest.rbegin(), newest.rend());
}

} // namespace gdi
