// CZEResBitmapSet: the three lists of resource pictures (scaled by the UI
// factor) that the timeline's item drawing addresses by position. A picture
// that does not load stays in its list empty and without an id, so
// positions never shift. The environment makes one at start-up and deletes
// it at exit; UI thread.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "ZEBitmap.h"

class CZEResBitmapSet {
public:
    using List = std::vector<std::unique_ptr<CZEResBitmap>>;

    CZEResBitmapSet();
    CZEResBitmapSet(const CZEResBitmapSet&) = delete;
    CZEResBitmapSet& operator=(const CZEResBitmapSet&) = delete;

    // Lists 0, 1 and 2 (56, 16 and 21 pictures).
    const List& GetList(int index) const { return m_lists[index]; }
    // The picture at position of list, null out of range.
    const CZEResBitmap* GetAt(int list, int position) const;

    // The resource ids of each list, in order.
    static std::span<const int> ListIds(int index);
    static constexpr int kListCount = 3;

private:
    List m_lists[kListCount];
};
