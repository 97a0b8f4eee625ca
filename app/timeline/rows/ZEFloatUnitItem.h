// Floating unit items: a unit taken out of its track for the length of an
// edit (a multi-unit move detaches every clip before placing it again) with
// what puts it back: its record, its engine handle, the placement of the
// edit record that detached it and, for a clip, copies of its in-side and
// out-side trans-filters. The timeline window keeps one pool per kind; a
// pool owns its items. UI thread.
#pragma once

#include <memory>
#include <vector>

#include "QFObject.h"
#include "ZETransFilterRecords.h"

class CVXIFObject;
class CZETrackData;

class CZEFloatUnitItem {
public:
    // The placement's two values, -1 when none is given.
    CZEFloatUnitItem(CQFObject* unit, CVXIFObject* handle, const int* placement);
    CZEFloatUnitItem(const CZEFloatUnitItem&) = delete;
    CZEFloatUnitItem& operator=(const CZEFloatUnitItem&) = delete;
    virtual ~CZEFloatUnitItem();
    // Deletes the unit and marks the placement gone; a second call does
    // nothing.
    virtual void Release();

    CQFObject* m_pUnit;
    CVXIFObject* m_pHandle;
    int m_placement[2] = {-1, -1};
};

class CZETrackFloatUnitItem : public CZEFloatUnitItem {
public:
    using CZEFloatUnitItem::CZEFloatUnitItem;
};

class CZETrackFloatTClipItem : public CZETrackFloatUnitItem {
public:
    // Takes the record and the handle; copies the pair's trans-filters (none
    // kept when the pair holds neither side).
    CZETrackFloatTClipItem(CZETrackData* record, CVXIFObject* trackClip, const SZE_OBJ_HOLDER_PAIR* transFilters,
                           const int* placement);
    ~CZETrackFloatTClipItem() override;
    // Gives the handle back, deletes the trans-filter copies and the record.
    void Release() override;

    std::unique_ptr<SZE_OBJ_HOLDER_PAIR> m_pTransFilters;
};

class CZETrackFloatTEffectItem : public CZETrackFloatUnitItem {
public:
    using CZETrackFloatUnitItem::CZETrackFloatUnitItem;
};

// An owning array of floating items.
class CZEFloatUnitItemPool {
public:
    int GetCount() const { return int(m_items.size()); }
    CZEFloatUnitItem* GetAt(int i) const { return m_items[size_t(i)].get(); }
    void Add(std::unique_ptr<CZEFloatUnitItem> item) { m_items.push_back(std::move(item)); }
    void RemoveAll() { m_items.clear(); }

private:
    std::vector<std::unique_ptr<CZEFloatUnitItem>> m_items;
};
class CZETrackFloatTClipItemPool : public CZEFloatUnitItemPool {};
class CZETrackFloatTEffectItemPool : public CZEFloatUnitItemPool {};
