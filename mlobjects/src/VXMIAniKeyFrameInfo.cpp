// The whole-list operations of CVXMIAniKeyFrame: copies and the exchange record.
#include <algorithm>

#include "VXLog.h"
#include "VXMIAniKeyFrame.h"

// The caller owns the copy, which is null for a list without parameters. Both position arrays are
// copied as they stand; inserting key by key would work the base out again from rounded positions.
CVXMIAniKeyFrame* CVXMIAniKeyFrame::Copy() const
{
    CVXMutexLock lock(m_lock);
    if (m_objects.IsEmpty())
        return nullptr;
    auto* copy = new CVXMIAniKeyFrame(m_nClipLength, m_nSectionIn, m_nSectionOut, m_fSpeed);
    copy->m_nStartIndex = m_nStartIndex;
    copy->m_nType = m_nType;
    copy->m_positions = m_positions;
    if (m_pBasePositions)
        copy->m_pBasePositions = std::make_unique<CVXArray<int>>(*m_pBasePositions);
    for (const CVXMIObjKeyFrame* object : m_objects)
        copy->m_objects.Add(object->Clone());
    return copy;
}

// The caller owns the record, but it may still refer to the list's own arrays, so read it before
// the list is edited or deleted.
CVXIFDKFrameInfo* CVXMIAniKeyFrame::GetInfo()
{
    CVXMutexLock lock(m_lock);
    if (m_positions.IsEmpty() || m_objects.IsEmpty())
        return nullptr;
    auto* info = new CVXIFDKFrameInfo(m_nClipLength, m_nStartIndex, m_nSectionIn, m_nSectionOut, m_fSpeed);
    info->SetKeyFrame(m_nType, m_positions.GetCount(), m_positions.GetData(),
                      m_pBasePositions ? m_pBasePositions->GetData() : nullptr);
    for (CVXMIObjKeyFrame* object : m_objects)
        object->AddToInfo(info);
    return info;
}

namespace {

// A record the list can hold: keys in ascending order and, per entry, one
// value for every key.
bool IsUsable(const int* positions, int count, const SVX_XVALUE* entries, int entryCount)
{
    if (count <= 0 || !positions || entryCount <= 0 || !entries)
        return false;
    // Equal neighbours pass: 0, 10, 10 is accepted and 0, 10, 5 is not. LowerBound searches by
    // halving and needs this order.
    if (!std::is_sorted(positions, positions + count))
        return false;
    return std::all_of(entries, entries + entryCount,
                       [count](const SVX_XVALUE& entry) { return entry.count == count && entry.values; });
}

} // namespace

// Replaces keys, parameters, type and speed, but keeps this list's own clip length and section.
// Null changes nothing, while an unusable record empties the list; both return 0.
int CVXMIAniKeyFrame::SetInfo(CVXIFDKFrameInfo* info)
{
    if (!info)
        return 0;
    CVXMutexLock lock(m_lock);
    int count = 0;
    int* base = nullptr;
    const int* positions = info->GetKeyFrame(count, &base);
    int entryCount = 0;
    const SVX_XVALUE* entries = info->GetValues(entryCount);
    if (!IsUsable(positions, count, entries, entryCount)) {
        // A record with neither keys nor values clears the list without a warning.
        if (count > 0 || entryCount > 0)
            VXI_LogOut(EVX_LOG_WARNING,
                       "CVXMIAniKeyFrame::SetInfo: record of %d keys and %d values refused", count,
                       entryCount);
        DeleteAll();
        return 0;
    }
    // Everything is copied before the list lets go of its own arrays: the
    // record may point into them (this list's own GetInfo).
    CVXArray<int> newPositions;
    newPositions.SetSize(count);
    std::copy_n(positions, count, newPositions.GetData());
    std::unique_ptr<CVXArray<int>> newBase;
    // The record gives no separate length for this array, so it must hold one entry per key.
    if (base) {
        newBase = std::make_unique<CVXArray<int>>();
        newBase->SetSize(count);
        std::copy_n(base, count, newBase->GetData());
    }
    CVXOBJArray<CVXMIObjKeyFrame> newObjects;
    for (int i = 0; i < entryCount; ++i) {
        const SVX_XVALUE& entry = entries[i];
        CVXMIObjKeyFrame* object;
        if (entry.type == EVX_VALUE_INT)
            object = new CVXMIObjIntKeyFrame(entry.name, 0);
        else
            object = new CVXMIObjFloatKeyFrame(entry.name, 0.0f);
        object->SetValues(entry.values, entry.count);
        newObjects.Add(object);
    }
    const EVX_KEYFRM_TYPE type = info->GetType();
    const int start = info->GetStartIndex();
    const float speed = info->GetSpeed();

    // DeleteAll also resets the speed and the start index, so the record's values can be assigned
    // only after it.
    DeleteAll();
    m_positions = std::move(newPositions);
    m_pBasePositions = std::move(newBase);
    m_objects = std::move(newObjects);
    m_nType = type;
    m_nStartIndex = start;
    m_fSpeed = speed;
    // The record's start index stays when it names a key and this list's in point is 0; otherwise
    // it is recomputed from this list's section.
    FollowSection();
    return 1;
}
