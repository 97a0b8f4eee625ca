/*
 * Answers the engine's questions about the drawing parts and placement of a picture or a text. The
 * picture picker reads its picture afresh on each call and falls back to neutral values without
 * one. The text picker is a cursor: a line number and a current run, stored by SetGPLine and
 * SetString and cleared by ResetGPString, while the text object is handed the picker to do the
 * moving. Style parts are looked up through the current run, and the drawing objects made from
 * them are kept in m_made for reuse.
 */
#include "ZEGPUnitPicker.h"

#include "VXLogObject.h"
#include "ZEGPObject.h"
#include "ZELogGCUnit.h"

// ---- pictures ----

CVXLogObject* CZEIEGPImgUnitPicker::GetCUnitObject(EVX_GPOBJ_CUNIT_TYPE type)
{
    const CZEGPObjAtt* attribute = m_pImg ? m_pImg->GetAtt() : nullptr;
    if (!attribute)
        return nullptr;
    // The picture's own brush is its part 4; the engine asks for it as 5.
    const int part = type == EVX_GPOBJ_CUNIT_BGBRUSH ? 4 : type == EVX_GPOBJ_CUNIT_IMAGE ? 7 : 0;
    // Other types give part 0 and thus null. The object is newly made on each call, with no cache
    // as in the text picker.
    return part ? ZE_CreateLogObject(attribute->GetUnit(part)) : nullptr;
}

void CZEIEGPImgUnitPicker::GetOffset(ST_FPOINT& offset)
{
    const CZEGPObjAtt* attribute = m_pImg ? m_pImg->GetAtt() : nullptr;
    offset.x = attribute ? attribute->m_offset[0] : 0;
    offset.y = attribute ? attribute->m_offset[1] : 0;
}

void CZEIEGPImgUnitPicker::GetScale(ST_FSIZE& scale)
{
    const CZEGPObjAtt* attribute = m_pImg ? m_pImg->GetAtt() : nullptr;
    // Without a picture the scale is 1, not 0, so that it leaves sizes unchanged.
    scale.width = attribute ? attribute->m_scale[0] : 1;
    scale.height = attribute ? attribute->m_scale[1] : 1;
}

EVX_POS_TYPE CZEIEGPImgUnitPicker::GetPosType()
{
    const CZEGPObjAtt* attribute = m_pImg ? m_pImg->GetAtt() : nullptr;
    return EVX_POS_TYPE(ZE_LimitCode(attribute ? attribute->m_nPosType : 0));
}

int CZEIEGPImgUnitPicker::GetPageRes(ST_SIZE& size)
{
    const CZEGPObjAtt* attribute = m_pImg ? m_pImg->GetAtt() : nullptr;
    // One zero side is enough to count as no size: 0 by 300 is reported as 0 by 0 with the answer
    // 0.
    if (!attribute || attribute->m_size[0] == 0 || attribute->m_size[1] == 0) {
        size.width = size.height = 0;
        return 0;
    }
    size.width = attribute->m_size[0];
    size.height = attribute->m_size[1];
    return 1;
}

int CZEIEGPImgUnitPicker::IsFixedRatio()
{
    const CZEGPImgAtt* attribute = m_pImg ? m_pImg->GetImgAtt() : nullptr;
    return attribute ? attribute->m_nFixedRatio : 1;
}

// ---- texts ----

CZEIEGPTextUnitPicker::CZEIEGPTextUnitPicker(CZEGPText* text) : m_pObject(text) {}

// Defined here because destroying the unique_ptrs in m_made needs the complete CVXLogObject.
CZEIEGPTextUnitPicker::~CZEIEGPTextUnitPicker() = default;

const CVXLogObject* CZEIEGPTextUnitPicker::ObjectFor(const CZELogGCUnit* unit)
{
    if (!unit)
        return nullptr;
    // Objects are found by the unit's address, so a unit must stay alive and unchanged while the
    // picker is in use; after a change the old object would still be answered.
    for (const auto& [made, object] : m_made)
        if (made == unit)
            return object.get();
    // A null result is stored as well, so a unit that makes no object is not tried again.
    m_made.emplace_back(unit, std::unique_ptr<CVXLogObject>(ZE_CreateLogObject(unit)));
    return m_made.back().second.get();
}

const CZELogGCUnit* CZEIEGPTextUnitPicker::UnitFor(EVX_GPOBJ_CUNIT_TYPE type) const
{
    const CZEGPTextAtt* attribute = m_pObject ? m_pObject->GetTextAtt() : nullptr;
    if (!attribute)
        return nullptr;
    // Handled before the run test because this brush belongs to the whole text and is available
    // with no run set.
    if (type == EVX_GPOBJ_CUNIT_BGBRUSH)
        return attribute->GetUnit(5);
    if (!m_pRun || type == EVX_GPOBJ_CUNIT_IMAGE)
        return nullptr;
    // Only the shadow needs mapping to its pool, kind 5; the other types serve as pool kinds
    // directly. An index outside the pool finds no unit.
    const int poolKind = type == EVX_GPOBJ_CUNIT_SHADOW ? 5 : int(type);
    const CZELogGCUnitPool* pool = attribute->GetPools()->GetPool(poolKind);
    return pool ? pool->GetAt(m_pRun->IndexOf(poolKind)) : nullptr;
}

CVXLogObject* CZEIEGPTextUnitPicker::GetCUnitObject(EVX_GPOBJ_CUNIT_TYPE type)
{
    const CVXLogObject* object = ObjectFor(UnitFor(type));
    // Callers get a clone of their own, so the cached object stays with the picker.
    return object ? object->Clone() : nullptr;
}

int CZEIEGPTextUnitPicker::LendCUnitObject(EVX_GPOBJ_CUNIT_TYPE type, const CVXLogObject*& part)
{
    // Lends the cached object itself, without a copy: it belongs to the picker and ends with it.
    // The answer is 1 even when part is null, meaning the text has no such part here.
    part = ObjectFor(UnitFor(type));
    return 1;
}

void CZEIEGPTextUnitPicker::GetOffset(ST_FPOINT& offset) { offset.x = offset.y = 0; }

void CZEIEGPTextUnitPicker::GetScale(ST_FSIZE& scale) { scale.width = scale.height = 1; }

EVX_POS_TYPE CZEIEGPTextUnitPicker::GetPosType()
{
    return EVX_POS_TYPE(ZE_LimitCode(m_pObject && m_pObject->GetAtt() ? m_pObject->GetAtt()->m_nPosType : 0));
}

int CZEIEGPTextUnitPicker::GetPageRes(ST_SIZE& size)
{
    size.width = size.height = 0;
    return 0;
}

int CZEIEGPTextUnitPicker::GetGPLineCount() { return m_pObject ? m_pObject->GetGPLineCount() : 0; }

int CZEIEGPTextUnitPicker::Moved(int answer, bool lineMove)
{
    // An answer of 0 or less ends the walk: the run is cleared and, for a line move, the line too,
    // after which NextGPString gives 0 until a line is set again.
    if (answer <= 0) {
        ResetGPString();
        if (lineMove)
            m_nLine = -1;
        return 0;
    }
    return 1;
}

int CZEIEGPTextUnitPicker::FirstGPLine() { return m_pObject ? Moved(m_pObject->GetFirstGPLine(this), true) : 0; }

int CZEIEGPTextUnitPicker::NextGPLine() { return m_pObject ? Moved(m_pObject->GetNextGPLine(this), true) : 0; }

int CZEIEGPTextUnitPicker::NextGPString()
{
    if (!m_pObject || m_nLine < 0)
        return 0;
    // The end of a line keeps the line: the engine moves to the next one.
    return m_pObject->GetNextGPString(this) > 0 ? 1 : 0;
}

void CZEIEGPTextUnitPicker::SetGPLine(int index)
{
    // A run belongs to its line, so changing the line drops it. Negative indexes all become -1,
    // the mark for no line that NextGPString tests.
    ResetGPString();
    m_nLine = index < 0 ? -1 : index;
}

void CZEIEGPTextUnitPicker::SetGPString(int, const VXWChar*, int, CVXRGPStrAtt*) { ResetGPString(); }

void CZEIEGPTextUnitPicker::SetString(int index, const VXWChar* text, int length, const CZEGPString* run)
{
    // Clearing first means that a null run or a negative index leaves no run set, not the previous
    // one.
    ResetGPString();
    if (!run || index < 0)
        return;
    m_nRun = index;
    m_pRun = run;
    // Only the pointers to the text and the run are kept, so both must outlive their use as the
    // current run.
    CVXIFGPTextUnitPicker::m_pText = text;
    m_nLength = length;
}

EVX_HOR_ALIGN_TYPE CZEIEGPTextUnitPicker::GeHorTextAlign()
{
    const CZEGPTextAtt* attribute = m_pObject ? m_pObject->GetTextAtt() : nullptr;
    return EVX_HOR_ALIGN_TYPE(attribute ? attribute->m_nHorAlign : 0);
}

void CZEIEGPTextUnitPicker::ResetGPString()
{
    // The line number is left alone, which lets a walk go on from the same line. Length -1 tells
    // no run from an empty run of length 0.
    m_nRun = -1;
    CVXIFGPTextUnitPicker::m_pText = nullptr;
    m_nLength = -1;
    m_pRun = nullptr;
}

int CZEIEGPTextUnitPicker::GetStringCount() { return m_pObject ? m_pObject->GetGPStringCount(this) : 0; }
