/*
 * Reads, sets, compares and undoes the values of an engine unit, guided by the id and type table
 * for its kind. A snapshot list taken before an edit is later compared with the engine, and the
 * differences become an undo record whose chosen side can be written back. Values pass as bare
 * addresses, so the table's type must match the layout behind each address. The functions for
 * value 1, the anchor mode, work without the table. The audio and video units at the end read and
 * set their values directly by id.
 */
#include "ZEEIFUnit.h"

#include <algorithm>
#include <memory>

#include "UndoValueData.h"
#include "VXIFObjUnit.h"
#include "ZEProjElement.h"
#include "ZEValueData.h"

namespace {

// Room for the widest value layout (two floats).
union UValueCell {
    // GetValue fills this through its address, so a type wider than two floats needs a larger
    // member here before it joins a table.
    int32_t whole;
    float number;
    float pair[2];
};

} // namespace

const std::vector<SZE_UNIT_VALUE_ID>& CZEEIFUnit::GetValueIds() const
{
    // Without a unit the table for kind 0 is returned, so callers can loop without a check of
    // their own.
    if (!m_pUnit)
        return ZE_GetUnitValueIds(0, -1);
    int sub = -1;
    const int kind = m_pUnit->GetUnitKind(&sub);
    return ZE_GetUnitValueIds(kind, sub);
}

int CZEEIFUnit::TypeOf(int id) const
{
    for (const SZE_UNIT_VALUE_ID& value : GetValueIds())
        if (value.id == id)
            return value.type;
    // An id outside the table gives 0, which AddChangedValue then compares as a whole number.
    return 0;
}

int CZEEIFUnit::SnapshotValues(CZEValueData* list)
{
    if (!list || !m_pUnit)
        return 1;
    for (const SZE_UNIT_VALUE_ID& value : GetValueIds()) {
        UValueCell cell {};
        // A failed read leaves the value out of the list instead of recording 0, so applying the
        // list later does not overwrite it.
        if (!m_pUnit->GetValue(value.id, &cell, 0))
            continue;
        switch (value.type) {
        case ZE_VALUE_INT: list->SetInt(value.id, cell.whole); break;
        case ZE_VALUE_FLOAT: list->SetFloat(value.id, cell.number); break;
        case ZE_VALUE_FPOINT: list->SetFPoint(value.id, cell.pair); break;
        case ZE_VALUE_FSIZE: list->SetFSize(value.id, cell.pair); break;
        default: break;
        }
    }
    return 1;
}

void CZEEIFUnit::ApplyValues(const CZEValueData* list)
{
    if (!list || !m_pUnit)
        return;
    const std::vector<SZE_UNIT_VALUE_ID>& ids = GetValueIds();
    for (int i = 0; i < list->GetCount(); ++i) {
        const CZETypeValue* value = list->GetAt(i);
        // Both id and type must match, because SetValue gets only an address. A whole 1 read as a
        // float would be about 1.4e-45.
        const bool known = std::any_of(ids.begin(), ids.end(), [value](const SZE_UNIT_VALUE_ID& id) {
            return id.id == value->m_nKey && id.type == value->GetType();
        });
        if (known)
            m_pUnit->SetValue(value->m_nKey, value->GetValueAddress(), 0);
    }
}

// Adds a pair only when the engine's value differs from the old one, the present value first: with
// 5 in the engine and 3 before, the pair is 5 and 3. The old address must hold the layout the
// table gives for the id. Floats are compared exactly.
void CZEEIFUnit::AddChangedValue(int id, CUndoPairValueData* record, const void* old)
{
    if (!record || !old || !m_pUnit)
        return;
    UValueCell cell {};
    if (!m_pUnit->GetValue(id, &cell, 0))
        return;
    switch (TypeOf(id)) {
    case ZE_VALUE_FLOAT: {
        const float before = *static_cast<const float*>(old);
        if (cell.number != before)
            record->AddPair(id, cell.number, before);
        break;
    }
    case ZE_VALUE_FPOINT: {
        const auto* before = static_cast<const float*>(old);
        if (cell.pair[0] != before[0] || cell.pair[1] != before[1]) {
            const SZE_UNDO_FPOINT now {cell.pair[0], cell.pair[1]}, then {before[0], before[1]};
            record->AddPair(id, &now, &then);
        }
        break;
    }
    case ZE_VALUE_FSIZE: {
        const auto* before = static_cast<const float*>(old);
        if (cell.pair[0] != before[0] || cell.pair[1] != before[1]) {
            // A struct type of its own keeps sizes apart from points, though both hold two floats.
            const SZE_UNDO_FSIZE now {cell.pair[0], cell.pair[1]}, then {before[0], before[1]};
            record->AddPair(id, &now, &then);
        }
        break;
    }
    default: {
        const int32_t before = *static_cast<const int32_t*>(old);
        if (cell.whole != before)
            record->AddPair(id, cell.whole, before);
        break;
    }
    }
}

// With a snapshot, records the changed values as pairs, and marker is not used. Without one,
// stores all present values in a single record through the virtual SnapshotValues, so a derived
// class's extra entries are included. An empty record is deleted and null returned, so the caller
// has no step to keep.
CUndoValueData* CZEEIFUnit::MakeUndoData(const CZEValueData* snapshot, int marker)
{
    std::unique_ptr<CUndoValueData> record;
    if (snapshot) {
        auto pairs = std::make_unique<CUndoPairValueData>();
        for (int i = 0; i < snapshot->GetCount(); ++i) {
            const CZETypeValue* value = snapshot->GetAt(i);
            AddChangedValue(value->m_nKey, pairs.get(), value->GetValueAddress());
        }
        record = std::move(pairs);
    } else {
        auto single = std::make_unique<CUndoSingleValueData>(nullptr, marker);
        SnapshotValues(single->GetValueData());
        record = std::move(single);
    }
    return record->GetCount() > 0 ? record.release() : nullptr;
}

void CZEEIFUnit::ApplyUndoData(CUndoValueData* record, int which)
{
    // The argument which picks the side of the record to write back; nothing is set if that side
    // cannot be selected.
    if (!record || !m_pUnit || !record->Select(which, 0))
        return;
    do {
        int length = 0;
        if (const void* data = record->GetSelectedValue(&length))
            m_pUnit->SetValue(record->GetSelectedKey(), data, 0);
    } while (record->SelectNext());
    // Leaves the record without a selection, ready for the next Select.
    record->ClearSelection();
}

void CZEEIFUnit::SetValueFromAttribute(int id, CZEProjAtt* attribute)
{
    if (id != 1 || !attribute)
        return;
    const int32_t value = attribute->GetInt();
    SetCell(1, &value);
}

void CZEEIFUnit::SaveValues(CZEProjElement* element)
{
    int32_t value = 0;
    // A 0 is not written, so a missing attribute stands for off.
    if (element && m_pUnit && m_pUnit->GetValue(1, &value, 0) && value != 0)
        element->SetVIDAttribute(1, value);
}

void CZEEIFUnit::ApplySelectedValue(int id, const CZEValueData* list)
{
    // The entry under the list's cursor is used as it is, so the caller must first place the
    // cursor on the entry for value 1.
    if (id != 1 || !list || !list->m_pCursor)
        return;
    SetCell(1, list->m_pCursor->GetValueAddress());
}

void CZEEIFUnit::SnapshotCommonValues(CZEValueData* list)
{
    int32_t value = 0;
    if (list && m_pUnit && m_pUnit->GetValue(1, &value, 0))
        list->SetInt(1, value);
}

void CZEEIFUnit::AddChangedCommonValue(int id, const int* old, CUndoPairValueData* record)
{
    int32_t value = 0;
    if (id != 1 || !old || !record || !m_pUnit || !m_pUnit->GetValue(1, &value, 0))
        return;
    // Present value first, as in AddChangedValue, so ApplyUndoData treats both kinds of pair
    // alike.
    if (value != *old)
        record->AddPair(1, value, int32_t(*old));
}

// --- audio and video clips ---

int CZEEIFAVUnit::GetKind(int* sub) const
{
    if (sub)
        *sub = -1;
    return 4;
}

int CZEEIFAVUnit::GetLevel()
{
    int32_t level = 0;
    // Value 0 is the level and value 6 the mute state. Without a unit both getters return 0.
    if (m_pUnit)
        m_pUnit->GetValue(0, &level, 0);
    return level;
}

int CZEEIFAVUnit::SetLevel(int level) { return SetCell(0, &level); }

int CZEEIFAVUnit::GetLevelRange(int* minimum, int* maximum)
{
    // Read into locals so that either pointer may be null; without a unit both ends and the result
    // are 0.
    int low = 0, high = 0;
    const int result = m_pUnit ? m_pUnit->GetVolumeRange(&low, &high) : 0;
    if (minimum)
        *minimum = low;
    if (maximum)
        *maximum = high;
    return result;
}

int CZEEIFAVUnit::GetMute()
{
    int32_t mute = 0;
    if (m_pUnit)
        m_pUnit->GetValue(6, &mute, 0);
    return mute;
}

int CZEEIFAVUnit::SetMute(int mute) { return SetCell(6, &mute); }

int CZEEIFTrackClipUnit::GetKind(int* sub) const
{
    if (sub)
        *sub = -1;
    // Differs from the audio and video clips above, whose kind is 4; neither has a sub-kind.
    return 5;
}
