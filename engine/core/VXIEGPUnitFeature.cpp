/*
 * Gives the host in-place editing of a text unit by passing each call on to the text object that
 * the render unit holds. Nothing is cached: every method asks Text() again and, without an object,
 * does nothing or answers 0 or left alignment. Typed input, composition and SetGCUnitAtt run under
 * the producer's service lock, taken only once the object is known to exist. Selection, key and
 * composition changes finish with UpdateAtt on the unit, so its attributes follow the edit.
 */
#include "VXIEGPUnitFeature.h"

#include "VXGPText.h"
#include "VXMIProducer.h"
#include "VXRGPTextUnit.h"
#include "VXServiceLock.h"
#include "VXWString.h"

CVXIEGPTextUnitFeature::CVXIEGPTextUnitFeature(CVXRGPTextUnit* unit) : CVXIEGPFeatureBase(unit) {}

CVXGPText* CVXIEGPTextUnitFeature::Text() const
{
    // The cast is unchecked; it relies on the constructor accepting only a CVXRGPTextUnit, since
    // m_pUnit is kept as the base type.
    return static_cast<CVXGPText*>(m_pUnit->GetGPObject());
}

void CVXIEGPTextUnitFeature::SetGCUnitAtt(CVXIFGPObjUnitAttPicker* picker)
{
    CVXGPText* text = Text();
    if (!text || !picker)
        return;
    CVXServiceLock lock(m_pUnit->GetProducer());
    text->SetGCUnitAtt(picker);
}

void CVXIEGPTextUnitFeature::SetCurSel(const CVXIdxRange* range)
{
    CVXGPText* text = Text();
    if (!text || !range)
        return;
    text->SetCurSel(*range);
    m_pUnit->UpdateAtt();
}

int CVXIEGPTextUnitFeature::GetString(CVXWString* out)
{
    CVXGPText* text = Text();
    return text && out ? text->GetString(*out) : 0;
}

EVX_HOR_ALIGN_TYPE CVXIEGPTextUnitFeature::GetHorTextAlign()
{
    CVXGPText* text = Text();
    return text ? text->GeHorTextAlign() : EVX_HOR_ALIGN_LEFT;
}

int CVXIEGPTextUnitFeature::InputKey(unsigned key)
{
    CVXGPText* text = Text();
    if (!text)
        return 0;
    CVXServiceLock lock(m_pUnit->GetProducer());
    // A key the object refuses returns 0 before UpdateAtt; the lock is held until return on both
    // paths.
    if (!text->InputKey(key))
        return 0;
    m_pUnit->UpdateAtt();
    return 1;
}

int CVXIEGPTextUnitFeature::InputChar(VXWChar ch)
{
    CVXGPText* text = Text();
    if (!text)
        return 0;
    CVXServiceLock lock(m_pUnit->GetProducer());
    return text->InputChar(ch) ? 1 : 0;
}

int CVXIEGPTextUnitFeature::InputString(const VXWChar* text, int length)
{
    CVXGPText* object = Text();
    if (!object)
        return 0;
    CVXServiceLock lock(m_pUnit->GetProducer());
    return object->InputString(text, length);
}

int CVXIEGPTextUnitFeature::CompositionString(const VXWChar* text, int length, EVX_IME_STATE state)
{
    CVXGPText* object = Text();
    if (!object)
        return 0;
    CVXServiceLock lock(m_pUnit->GetProducer());
    if (!object->CompositionString(text, length, state))
        return 0;
    m_pUnit->UpdateAtt();
    return 1;
}

void CVXIEGPTextUnitFeature::SetHorTextAlign(EVX_HOR_ALIGN_TYPE align)
{
    if (CVXGPText* text = Text())
        text->SeHorTextAlign(align);
}
