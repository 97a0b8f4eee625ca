/*
 * Owns a row of items and records the selection twice: as a bit in each item's state and as
 * m_nCurrent, the index last selected or -1. Inserting and removing shift m_nCurrent along with
 * the items. The frame searches need items in ascending order, which InsertItem does not check;
 * FindInsertIndex gives the caller the place.
 */
#include "ZEFieldList.h"

#include <algorithm>

CZEFieldItem* CZEFieldList::GetItem(int index) const
{
    return index >= 0 && index < GetCount() ? m_items[size_t(index)].get() : nullptr;
}

int CZEFieldList::InsertItem(std::unique_ptr<CZEFieldItem> item, int index)
{
    if (!item)
        return -1;
    item->m_pList = this;
    const int at = index < 0 || index > GetCount() ? GetCount() : index;
    m_items.insert(m_items.begin() + at, std::move(item));
    // The current item moves up when the new one lands on or before it: current 2, insertion at 2,
    // gives 3. With -1 nothing shifts.
    if (m_nCurrent >= at)
        ++m_nCurrent;
    return at;
}

std::unique_ptr<CZEFieldItem> CZEFieldList::RemoveItem(int index)
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    // Moved out first, so the erase destroys only an empty pointer.
    std::unique_ptr<CZEFieldItem> item = std::move(m_items[size_t(index)]);
    m_items.erase(m_items.begin() + index);
    if (m_nCurrent == index)
        m_nCurrent = -1;
    else if (m_nCurrent > index)
        --m_nCurrent;
    item->m_nState = 0;
    item->m_pList = nullptr;
    return item;
}

// Ends are exclusive: with spans 0 to 10 and 20 to 30, positions 10 and 15 both give 1, and 30
// gives 2.
int CZEFieldList::FindInsertIndex(int position) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (m_items[size_t(i)]->m_nEnd > position)
            return i;
    return GetCount();
}

void CZEFieldList::SelectItem(int index, int flags)
{
    if ((m_nFlags & ZE_FIELD_NO_SELECTION) || !GetItem(index))
        return;
    if (!(flags & 0x04))
        for (auto& item : m_items)
            item->m_nState &= ~ZE_FIELD_SELECTED;
    m_items[size_t(index)]->m_nState |= ZE_FIELD_SELECTED;
    m_nCurrent = index;
}

void CZEFieldList::UnselectItem(int index)
{
    // With several items selected the index is ignored and all are dropped.
    if (GetSelectedCount() > 1) {
        ClearSelection(false);
        return;
    }
    if (index == -1)
        index = m_nCurrent;
    if (CZEFieldItem* item = GetItem(index))
        item->m_nState &= ~ZE_FIELD_SELECTED;
    if (index == m_nCurrent)
        m_nCurrent = -1;
}

void CZEFieldList::ClearSelection(bool /*update*/)
{
    for (auto& item : m_items)
        item->m_nState &= ~ZE_FIELD_SELECTED;
    m_nCurrent = -1;
}

int CZEFieldList::GetSelectedIndices(std::vector<int>& out) const
{
    int count = 0;
    for (int i = 0; i < GetCount(); ++i)
        if (m_items[size_t(i)]->m_nState & ZE_FIELD_SELECTED) {
            out.push_back(i);
            ++count;
        }
    return count;
}

int CZEFieldList::GetSelectedCount() const
{
    return int(std::count_if(m_items.begin(), m_items.end(),
                             [](const auto& item) { return (item->m_nState & ZE_FIELD_SELECTED) != 0; }));
}

bool CZEFieldList::SelectedItemHolds(int frame) const
{
    // For a selected item from 20 to 30, frame 25 holds but 20 does not. In the gap before it,
    // frame 15 finds the same item and fails the start test.
    const CZEFieldItem* item = GetItem(FindInsertIndex(frame));
    return item && (item->m_nState & ZE_FIELD_SELECTED) && item->m_nStart < frame;
}

void CZEFieldList::ApplyOptions(const CQFEnableParam* options)
{
    if (!options)
        return;
    // An absent key leaves its flag alone. Setting this one blocks new selections but keeps the
    // present one.
    if (const SQF_ENABLE_VALUE* v = options->FindValue(1))
        m_nFlags = v->value ? (m_nFlags | ZE_FIELD_NO_SELECTION) : (m_nFlags & ~ZE_FIELD_NO_SELECTION);
    if (const SQF_ENABLE_VALUE* v = options->FindValue(3))
        m_nFlags = v->value ? (m_nFlags | ZE_FIELD_QUIET) : (m_nFlags & ~ZE_FIELD_QUIET);
    // The key's presence is enough; its value is not read.
    if (options->FindValue(4))
        ClearSelection(false);
}
