/*
 * Chooses the wrapper class for an engine unit from the kind and sub-id the unit itself reports,
 * and answers null for a pair it does not cover or when allocation fails. Shapes are split once
 * more by their frame, while text and picture wrappers can be given their attribute record before
 * they are returned. Registration hands this same function to the clip plant.
 */
#include <new>

#include "VXIFObjUnit.h"
#include "ZEEIFFrameUnits.h"
#include "ZEEIFUnit.h"
#include "ZEEIFUnitKinds.h"

namespace {
// Both counts equal the table lengths in ZEEIFUnitValues.cpp; a shape added only there would still
// get null here.
constexpr int kBackgroundCount = 32;
constexpr int kShapeCount = 24;
} // namespace

namespace {
CZEEIFClipUnit* WithAtt(CZEEIFGPClipUnit* wrapper, int withAttributes)
{
    if (wrapper && withAttributes)
        wrapper->CreateAtt();
    return wrapper;
}
} // namespace

CZEEIFClipUnit* ZE_NewEIFClipUnit(CVXIFObjUnit* unit, int withAttributes)
{
    if (!unit)
        return nullptr;
    int sub = -1;
    switch (unit->GetUnitKind(&sub)) {
    case 2: return sub >= 0 && sub < kBackgroundCount ? new (std::nothrow) CZEEIFColorUnit(unit, sub) : nullptr;
    case 3:
        if (sub < 0 || sub >= kShapeCount)
            return nullptr;
        switch (ZE_ShapeFrameKind(sub)) {
        case 1: return new (std::nothrow) CZEEIFRectFrameUnit(unit, sub);
        case 2: return new (std::nothrow) CZEEIFFixRectFrameUnit(unit, sub);
        default: return new (std::nothrow) CZEEIFShapeUnit(unit, sub);
        }
    case 4: return new (std::nothrow) CZEEIFAVUnit(unit);
    case 5: return new (std::nothrow) CZEEIFTrackClipUnit(unit);
    case 6: return new (std::nothrow) CZEEIFMotionImgUnit(unit, -1);
    case 7: return WithAtt(new (std::nothrow) CZEEIFGPTextUnit(unit), withAttributes);
    case 8: return WithAtt(new (std::nothrow) CZEEIFGPImgUnit(unit), withAttributes);
    default: return nullptr;
    }
}

void ZE_RegisterEIFClipUnits() { ZE_SetEIFClipUnitFactory(&ZE_NewEIFClipUnit); }
