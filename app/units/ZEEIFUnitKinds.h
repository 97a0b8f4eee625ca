// The wrappers of the generated units, one class per family: backgrounds
// (kind 2, sub-ids 0-31), shapes and widgets (kind 3, 0-23), titles (kind 1,
// the engine's text unit 7), pictures (8) and moving pictures (6). Their
// values come from the family's value list. UI thread.
#pragma once

#include "ZEEIFUnit.h"

// A wrapper of a fixed kind whose sub-id is the engine unit's.
template <int kKind, bool kHasSub>
class CZEEIFKindUnit : public CZEEIFUnit {
public:
    CZEEIFKindUnit(CVXIFObjUnit* unit, int sub) : CZEEIFUnit(unit), m_nSub(kHasSub ? sub : -1) {}
    int GetKind(int* sub) const override
    {
        if (sub)
            *sub = m_nSub;
        return kKind;
    }

private:
    int m_nSub;
};

using CZEEIFColorUnit = CZEEIFKindUnit<2, true>;
using CZEEIFShapeUnit = CZEEIFKindUnit<3, true>;
using CZEEIFMotionImgUnit = CZEEIFKindUnit<6, false>;

// Titles and pictures: their drawing object travels through the unit's
// feature object.
template <int kKind>
class CZEEIFGPClipUnitOf : public CZEEIFKindUnit<kKind, false> {
public:
    explicit CZEEIFGPClipUnitOf(CVXIFObjUnit* unit) : CZEEIFKindUnit<kKind, false>(unit, -1) {}
};

using CZEEIFGPTextUnit = CZEEIFGPClipUnitOf<1>;
using CZEEIFGPImgUnit = CZEEIFGPClipUnitOf<8>;
