/*
 * Moves single values between a panel's rows and a clip unit. A read asks the engine unit behind
 * the wrapper. A write in SINGLE mode first tries the wrapper's setter for the id, looked up in
 * one of two constant tables according to the type in the unit's value list, and falls back to the
 * engine unit's SetValue when that answers 0. Without an engine unit a read reports a miss and a
 * write returns 0.
 */
#include "ZEUnitAdjustTarget.h"

#include <cstring>

#include "VXIFObjUnit.h"
#include "ZEEIFClipUnit.h"
#include "ZEEIFUnit.h"
#include "ZEValueData.h"

namespace {

using IntSetter = int (CZEEIFClipUnit::*)(int);
using FloatSetter = int (CZEEIFClipUnit::*)(float);

struct SIntSetter {
    int id;
    IntSetter set;
};
struct SFloatSetter {
    int id;
    FloatSetter set;
};

// The wrapper's typed setters by id, listed from the wrapper's own id list.
#define ZE_INT_SETTER_ROW(id) {id, &CZEEIFClipUnit::SetIntValue##id},
#define ZE_FLOAT_SETTER_ROW(id) {id, &CZEEIFClipUnit::SetFloatValue##id},
constexpr SIntSetter kIntSetters[] = {ZE_EIF_INT_SETTER_IDS(ZE_INT_SETTER_ROW)};
constexpr SFloatSetter kFloatSetters[] = {ZE_EIF_FLOAT_SETTER_IDS(ZE_FLOAT_SETTER_ROW)};
#undef ZE_INT_SETTER_ROW
#undef ZE_FLOAT_SETTER_ROW

// Whether the unit keeps id as a float (its value list says so).
bool IsFloatId(CZEEIFClipUnit* unit, int id)
{
    auto* wrapper = dynamic_cast<CZEEIFUnit*>(unit);
    // A wrapper of another class has no value list to consult here, so its ids are treated as
    // ints.
    if (!wrapper)
        return false;
    for (const SZE_UNIT_VALUE_ID& value : wrapper->GetValueIds())
        if (value.id == id)
            return value.type == ZE_VALUE_FLOAT;
    return false;
}

} // namespace

int ZE_SetUnitValueTyped(CZEEIFClipUnit* unit, int id, const void* value, bool isFloat)
{
    if (!unit || !value)
        return 0;
    if (isFloat) {
        for (const SFloatSetter& setter : kFloatSetters)
            if (setter.id == id) {
                float f;
                // Copied bytewise because the untyped pointer need not be aligned for a float; the
                // caller must supply at least sizeof f bytes.
                std::memcpy(&f, value, sizeof f);
                return (unit->*setter.set)(f);
            }
        return 0;
    }
    for (const SIntSetter& setter : kIntSetters)
        if (setter.id == id) {
            int v;
            std::memcpy(&v, value, sizeof v);
            return (unit->*setter.set)(v);
        }
    return 0;
}

bool CZEUnitAdjustTarget::Get(int id, bool /*keyed*/, const SZE_ADJUST_KEYS& /*keys*/, void* out)
{
    CVXIFObjUnit* unit = m_pUnit ? m_pUnit->GetUnit() : nullptr;
    return unit && unit->GetValue(id, out, 0) != 0;
}

int CZEUnitAdjustTarget::Set(int id, bool /*keyed*/, const SZE_ADJUST_KEYS& /*keys*/, const void* in)
{
    CVXIFObjUnit* unit = m_pUnit ? m_pUnit->GetUnit() : nullptr;
    if (!unit)
        return 0;
    int done = 0;
    if (m_eMode == SINGLE)
        done = ZE_SetUnitValueTyped(m_pUnit, id, in, IsFloatId(m_pUnit, id));
    // Reached in WHOLE mode, for an id without a setter, and also when a setter itself answered 0.
    if (!done)
        done = unit->SetValue(id, in, 0);
    // Counts accepted calls, not their results: a setter answering 5 still adds 1.
    m_nWrites += done ? 1 : 0;
    return done;
}
