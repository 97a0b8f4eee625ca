/*
 * Lets a caller read the parts, placement and text runs of a picture or rich-text unit, with
 * neutral defaults when there is no graphic object. The text picker is a cursor: it passes itself
 * to the text for each step, and SetGPLine and SetGPString record the position. One run is current
 * at a time, and its attribute reference is given back before the next is kept. A walk starts with
 * a line, then takes that line's runs.
 */
#include "VXIEGPUnitPicker.h"

#include "VXGPImg.h"
#include "VXGPText.h"
#include "VXLogObject.h"
#include "VXRGPObjUnit.h"
#include "VXRGPStrAtt.h"

namespace {

// The clone belongs to the caller.
CVXLogObject* CopyOf(const CVXLogObject* object)
{
    return object ? object->Clone() : nullptr;
}

} // namespace

CVXIEGPUnitRef::CVXIEGPUnitRef(CVXRGPObjUnit* unit) : m_pUnit(unit)
{
    if (m_pUnit)
        m_pUnit->AddRef();
}

CVXIEGPUnitRef::~CVXIEGPUnitRef()
{
    if (m_pUnit)
        m_pUnit->Release();
}

CVXLogObject* CVXIEGPImgUnitPicker::GetCUnitObject(EVX_GPOBJ_CUNIT_TYPE part)
{
    return m_pImg ? CopyOf(m_pImg->GetCUnitObject(part)) : nullptr;
}

void CVXIEGPImgUnitPicker::GetOffset(ST_FPOINT& offset)
{
    offset = ST_FPOINT{};
    if (m_pImg)
        m_pImg->GetOffset(offset);
}

void CVXIEGPImgUnitPicker::GetScale(ST_FSIZE& scale)
{
    // Set first, so the scale is 1 by 1 without a picture.
    scale = ST_FSIZE{1.0f, 1.0f};
    if (m_pImg)
        m_pImg->GetScale(scale);
}

EVX_POS_TYPE CVXIEGPImgUnitPicker::GetPosType()
{
    return m_pImg ? m_pImg->GetPosType() : EVX_POS_FREE;
}

int CVXIEGPImgUnitPicker::GetPageRes(ST_SIZE& size)
{
    size = ST_SIZE{};
    return 0;
}

int CVXIEGPImgUnitPicker::IsFixedRatio()
{
    return m_pImg ? m_pImg->IsFixedRatio() : 1;
}

CVXIEGPTextUnitPicker::CVXIEGPTextUnitPicker(CVXRGPObjUnit* unit, CVXGPText* text) : m_unit(unit), m_pGPText(text)
{
    m_nLength = -1;
}

CVXIEGPTextUnitPicker::~CVXIEGPTextUnitPicker()
{
    // m_unit is destroyed only after this body, so the run is given back first.
    ResetGPString();
}

const CVXLogObject* CVXIEGPTextUnitPicker::ObjectFor(EVX_GPOBJ_CUNIT_TYPE part) const
{
    if (m_pGPText)
        if (const CVXLogObject* own = m_pGPText->GetCUnitObject(part))
            return own;
    return m_pRunAtt ? m_pRunAtt->GetObject(part) : nullptr;
}

CVXLogObject* CVXIEGPTextUnitPicker::GetCUnitObject(EVX_GPOBJ_CUNIT_TYPE part)
{
    return CopyOf(ObjectFor(part));
}

int CVXIEGPTextUnitPicker::LendCUnitObject(EVX_GPOBJ_CUNIT_TYPE type, const CVXLogObject*& part)
{
    // Borrowed, not cloned: a part from the run's attribute may go once the run is reset. The
    // answer is 1 even when the part is null.
    part = ObjectFor(type);
    return 1;
}

void CVXIEGPTextUnitPicker::GetOffset(ST_FPOINT& offset)
{
    offset = ST_FPOINT{};
}

void CVXIEGPTextUnitPicker::GetScale(ST_FSIZE& scale)
{
    scale = ST_FSIZE{1.0f, 1.0f};
}

EVX_POS_TYPE CVXIEGPTextUnitPicker::GetPosType()
{
    return m_pGPText ? m_pGPText->GetPosType() : EVX_POS_FREE;
}

int CVXIEGPTextUnitPicker::GetPageRes(ST_SIZE& size)
{
    size = ST_SIZE{};
    return 0;
}

int CVXIEGPTextUnitPicker::GetGPLineCount()
{
    return m_pGPText ? m_pGPText->GetGPLineCount() : 0;
}

int CVXIEGPTextUnitPicker::EndWalk()
{
    ResetGPString();
    m_nLine = -1;
    return 0;
}

int CVXIEGPTextUnitPicker::FirstGPLine()
{
    if (m_pGPText && m_pGPText->GetFirstGPLine(this))
        return 1;
    // EndWalk always returns 0, which is the answer for no line.
    return EndWalk();
}

int CVXIEGPTextUnitPicker::NextGPLine()
{
    if (m_pGPText && m_pGPText->GetNextGPLine(this))
        return 1;
    return EndWalk();
}

int CVXIEGPTextUnitPicker::NextGPString()
{
    // After a walk ends the line is -1, so runs need a new line first.
    if (!m_pGPText || m_nLine < 0)
        return 0;
    if (m_pGPText->GetNextGPString(this))
        return 1;
    ResetGPString();
    return 0;
}

void CVXIEGPTextUnitPicker::SetGPLine(int index)
{
    ResetGPString();
    // Any negative index is stored as -1: -5 becomes -1.
    m_nLine = index < 0 ? -1 : index;
}

void CVXIEGPTextUnitPicker::SetGPString(int index, const VXWChar* text, int length, CVXRGPStrAtt* attribute)
{
    ResetGPString();
    if (!attribute || index < 0) {
        // The reference came with the call: a run not kept gives it back.
        GiveBack(attribute);
        return;
    }
    m_nRun = index;
    // The base class's m_pText is the run's characters, not the graphic object. Only the pointer
    // is kept, so the characters must outlast the run.
    CVXIFGPTextUnitPicker::m_pText = text;
    m_nLength = length;
    m_pRunAtt = attribute;
}

EVX_HOR_ALIGN_TYPE CVXIEGPTextUnitPicker::GeHorTextAlign()
{
    return m_pGPText ? m_pGPText->GeHorTextAlign() : EVX_HOR_ALIGN_LEFT;
}

void CVXIEGPTextUnitPicker::GiveBack(CVXRGPStrAtt* attribute)
{
    if (!attribute)
        return;
    // This gets the address of the local parameter, so ResetGPString has to null m_pRunAtt itself.
    if (m_pGPText)
        m_pGPText->ReleaseStrAtt(&attribute);
    else
        attribute->Release();
}

void CVXIEGPTextUnitPicker::ResetGPString()
{
    GiveBack(m_pRunAtt);
    m_pRunAtt = nullptr;
    CVXIFGPTextUnitPicker::m_pText = nullptr;
    m_nLength = -1;
    m_nRun = -1;
}
