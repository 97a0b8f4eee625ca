// The wrappers of the generated units, one class per family: backgrounds
// (kind 2, sub-ids 0-31), shapes and widgets (kind 3, 0-23), titles (kind 1,
// the engine's text unit 7), pictures (8) and moving pictures (6). Their
// values come from the family's value list. UI thread.
#pragma once

#include "ZEEIFUnit.h"

// The XML form of backgrounds and shapes; 0 without an element.
int ZE_SaveGeneratedUnit(CZEEIFUnit& unit, CZEProjElement* element, int kind);
void ZE_SaveGeneratedValues(CZEEIFUnit& unit, CZEProjElement* element);
// The same element's attributes as text (CZEEIFClipUnit::SaveXmlText).
int ZE_SaveGeneratedUnitText(CZEEIFUnit& unit, CZEXmlTextWriter& out, int kind);
// Sets every "VID" attribute of a value the unit saves, in that value's type.
void ZE_LoadGeneratedUnit(CZEEIFUnit& unit, CZEProjElement* element);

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

// Backgrounds and shapes: their element carries "Type", "ID" and one "VID"
// attribute per saved value, each in its value's type.
template <int kKind>
class CZEEIFGeneratedUnit : public CZEEIFKindUnit<kKind, true> {
public:
    using CZEEIFKindUnit<kKind, true>::CZEEIFKindUnit;
    int SaveXml(CZEProjElement* element) override { return ZE_SaveGeneratedUnit(*this, element, kKind); }
    int SaveXmlText(CZEXmlTextWriter& out, CZEProjElementOwner* /*owner*/) override
    {
        return ZE_SaveGeneratedUnitText(*this, out, kKind);
    }
    int LoadXml(CZEProjElement* element) override
    {
        ZE_LoadGeneratedUnit(*this, element);
        return 1;
    }
    void SaveValues(CZEProjElement* element) override { ZE_SaveGeneratedValues(*this, element); }
};

using CZEEIFColorUnit = CZEEIFGeneratedUnit<2>;
using CZEEIFShapeUnit = CZEEIFGeneratedUnit<3>;

// The moving picture (kind 6, sub-kind -1): its element carries "Type" 6,
// "ID" -1 and its motion values; the picture itself is the clip's file.
class CZEEIFMotionImgUnit : public CZEEIFGeneratedUnit<6> {
public:
    CZEEIFMotionImgUnit(CVXIFObjUnit* unit, int /*sub*/) : CZEEIFGeneratedUnit<6>(unit, -1) {}
    // Reads the values (ReadValueAttributes), the centre anchor off unless
    // the element holds it; answers 1.
    int LoadXml(CZEProjElement* element) override;
    int LoadValues(CZEProjElement* element);
    // Sets every motion value the element carries (never the edit mode or
    // the position type), then the engine unit updates its producer; an
    // element without attributes changes nothing.
    void ReadValueAttributes(CZEProjElement* element);
    void ApplyValues(const CZEValueData* list) override;
    int GetEnterEase();
    int GetOutEase();
    // 1-9 pass, anything else is free (0); value 114.
    void SetPosType(int type);
    // Anchored (value 1 is 1): a new scale keeps the centre.
    int IsAnchored();
    void SetAnchored(int anchored);
};

#include "ZEEIFGPUnit.h"
