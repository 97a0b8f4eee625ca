/*
 * Reads the style at the text cursor by borrowing the text's current string attribute and building
 * a multi-selection attribute from it, both replaced on each Update.
 */
#include "VXIEGPObjAtt.h"

#include "VXGPStrSelAtt.h"
#include "VXGPText.h"
#include "VXRGPStrAtt.h"

CVXIEGPTextAtt::CVXIEGPTextAtt(CVXRGPObjUnit* unit, CVXGPText* text) : CVXIEGPAttBase(unit), m_pText(text) {}

CVXIEGPTextAtt::~CVXIEGPTextAtt()
{
    // The base destructor releases the unit after this body, so the text can still take its
    // attribute back.
    Clear();
}

void CVXIEGPTextAtt::Clear()
{
    // Goes first because it was made from m_pStrAtt.
    m_pSelAtt.reset();
    if (m_pStrAtt && m_pText)
        m_pText->ReleaseStrAtt(&m_pStrAtt);
    m_pStrAtt = nullptr;
}

int CVXIEGPTextAtt::GetHashCode()
{
    return m_pStrAtt ? static_cast<int>(m_pStrAtt->GetHashCode()) : 0;
}

const CVXLogObject* CVXIEGPTextAtt::GetCUnitObject(EVX_GPOBJ_CUNIT_TYPE part)
{
    if (m_pText)
        if (const CVXLogObject* own = m_pText->GetCUnitObject(part))
            return own;
    return m_pStrAtt ? m_pStrAtt->GetObject(part) : nullptr;
}

void CVXIEGPTextAtt::Update()
{
    Clear();
    if (!m_pText)
        return;
    m_pStrAtt = m_pText->GetCurStrAtt();
    if (m_pStrAtt)
        m_pSelAtt.reset(m_pText->GetMultiSelStrAtt(m_pStrAtt));
}

int CVXIEGPTextAtt::IsMultiSelAtt(EVX_GPOBJ_CUNIT_TYPE part, int key)
{
    // The key is cut to eight bits: 257 asks about 1.
    return m_pSelAtt ? m_pSelAtt->IsMultiSelAtt(part, static_cast<uint8_t>(key)) : 1;
}

int CVXIEGPTextAtt::IsFull()
{
    return m_pSelAtt ? m_pSelAtt->IsFull() : 1;
}
