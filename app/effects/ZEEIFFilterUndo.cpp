/*
 * Builds and replays undo records for a filter's engine values. Given a snapshot, it compares the
 * entries with what the engine holds now and keeps the differences as pairs, current value first.
 * Without one, the filter's whole present state becomes a single-value record. Replay walks one
 * side of a record and writes it back, but key frames travel as an engine undo object under key 10
 * instead of a plain value. Comparison and replay do nothing when the filter has no engine filter.
 */
#include "ZEEIFFilterUndo.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <type_traits>

#include "UndoValueData.h"
#include "VXInterface.h"
#include "ZEEngInterface.h"
#include "ZEValueData.h"

namespace {

// The stored address is untyped, so the type tag is checked before it is read as a CQFObject; the
// dynamic_cast then turns down other classes. Null covers a wrong type, another class and an empty
// holder alike.
CVXIFObject* HeldObject(const CZETypeValue* entry)
{
    if (entry->GetType() != ZE_VALUE_OBJPTR)
        return nullptr;
    auto* held = dynamic_cast<const CZEIFObject*>(static_cast<const CQFObject*>(entry->GetValueAddress()));
    return held ? held->m_pObject : nullptr;
}

// The key-frame undo object under key 10, the same on both sides.
void AddKeyFramePair(CUndoPairValueData& record, CVXIFObject* undo)
{
    if (!undo)
        return;
    auto* held = new CZEIFObject(undo);
    // One object serves both directions: undo or redo is told apart by the side passed to
    // ApplyKeyFrameUndo, not by the half of the pair that is selected.
    record.AddPair(10, held, held);
}

// Two 32-bit numbers compared by their bytes.
template <class Pair>
void AddIfChanged(CUndoPairValueData& record, CVXIFFilter& engine, int key, const void* old)
{
    Pair now{}, before{};
    engine.GetValue(key, &now);
    std::memcpy(&before, old, sizeof before);
    // Unlike the single float case below, bytes decide here: 0.0 against -0.0 is a change, and two
    // NaNs with the same bits are not.
    if (std::memcmp(&now, &before, sizeof now) == 0)
        return;
    if constexpr (std::is_same_v<Pair, SZE_UNDO_POINT> || std::is_same_v<Pair, SZE_UNDO_SIZE>)
        record.AddPair(key, now, before);
    else
        record.AddPair(key, &now, &before);
}

} // namespace

CUndoValueData* ZE_MakeFilterUndoData(CZEEIFFilter& filter, CZEValueData* snapshot)
{
    CVXIFFilter* engine = filter.GetFilter();
    if (!snapshot) {
        CZEValueData values;
        filter.SnapshotValues(&values);
        if (values.GetCount() == 0)
            return nullptr;
        return new CUndoSingleValueData(&values, 1);
    }
    auto record = std::make_unique<CUndoPairValueData>();
    bool keysSeen = false;
    for (int i = 0; engine && i < snapshot->GetCount(); ++i) {
        const CZETypeValue* entry = snapshot->GetAt(i);
        const int key = entry->m_nKey;
        const void* old = entry->GetValueAddress();
        // Zeroed for each entry, so a key the engine leaves unwritten compares as 0 and not as the
        // previous entry's value.
        alignas(8) unsigned char now[8] = {};
        switch (entry->GetType()) {
        case ZE_VALUE_INT: {
            engine->GetValue(key, now);
            int32_t a = 0, b = 0;
            std::memcpy(&a, now, 4);
            std::memcpy(&b, old, 4);
            if (a != b)
                record->AddPair(key, a, b);
            break;
        }
        case ZE_VALUE_FLOAT: {
            engine->GetValue(key, now);
            float a = 0, b = 0;
            std::memcpy(&a, now, 4);
            std::memcpy(&b, old, 4);
            // NaN never equals itself: a NaN on either side is a change.
            if (a != b || std::isnan(a) || std::isnan(b))
                record->AddPair(key, a, b);
            break;
        }
        case ZE_VALUE_POINT:
            AddIfChanged<SZE_UNDO_POINT>(*record, *engine, key, old);
            break;
        case ZE_VALUE_FPOINT:
            AddIfChanged<SZE_UNDO_FPOINT>(*record, *engine, key, old);
            break;
        case ZE_VALUE_SIZE:
            AddIfChanged<SZE_UNDO_SIZE>(*record, *engine, key, old);
            break;
        case ZE_VALUE_FSIZE:
            AddIfChanged<SZE_UNDO_FSIZE>(*record, *engine, key, old);
            break;
        default:
            if (key == 10) {
                keysSeen = true;
                AddKeyFramePair(*record, engine->MakeKeyFrameUndo(HeldObject(entry)));
            }
            break;
        }
    }
    // Key frames added since a snapshot taken without any.
    if (engine && snapshot->GetCount() > 0 && !keysSeen)
        AddKeyFramePair(*record, engine->MakeKeyFrameUndo(nullptr));
    if (record->GetCount() == 0)
        return nullptr;
    return record.release();
}

void ZE_ApplyFilterUndoValues(CZEEIFFilter& filter, CUndoValueData* record, int side)
{
    CVXIFFilter* engine = filter.GetFilter();
    // Select already stands on the side's first entry, which is why the loop handles an entry
    // before it calls SelectNext.
    if (!record || !engine || !record->Select(side, 0))
        return;
    do {
        const int key = record->GetSelectedKey();
        int length = 0;
        const void* value = record->GetSelectedValue(&length);
        if (key == 10) {
            auto* held = dynamic_cast<const CZEIFObject*>(static_cast<const CQFObject*>(value));
            if (held && held->m_pObject)
                engine->ApplyKeyFrameUndo(held->m_pObject, side);
        } else if (key == 17) {
            // Key 17 is written as 1 on either side, whatever value was recorded.
            const int one = 1;
            engine->SetValue(17, &one);
        } else if (value) {
            engine->SetValue(key, value);
        }
    } while (record->SelectNext());
    record->ClearSelection();
}
