/*
 * Holds one run's attribute reference: SetAtt gives the old one back, through the pool if there is
 * one, and keeps the new without AddRef.
 */
#include "VXGPString.h"

#include "VXGPTextAtt.h"
#include "VXRGPStrAtt.h"

CVXGPString::CVXGPString(CVXGPTextAtt* pool) : m_pPool(pool) {}

CVXGPString::~CVXGPString() { SetAtt(nullptr); }

uint32_t CVXGPString::GetAttHash() const { return m_pAtt ? m_pAtt->GetHashCode() : 0; }

void CVXGPString::SetAtt(CVXRGPStrAtt* att)
{
    if (m_pAtt && m_pPool)
        m_pPool->ReleaseStrAtt(&m_pAtt);
    else if (m_pAtt)
        m_pAtt->Release(); // never pooled
    m_pAtt = att;
}
