/*
 * Keeps sampler entries in two parallel arrays, keys and values.
 */
#include "VXGLSamplerData.h"

#include "VXGPCToken.h"

CVXGLSamplerData::~CVXGLSamplerData() = default;

void CVXGLSamplerData::AddEntry(const CVXGPStrLexer& key, const CVXString& value)
{
    if (m_arrKeys.Add(CVXString(key.m_pStr, key.Length())) < 0)
        return;
    // Takes the key back out, so the indexes still match.
    if (m_arrValues.Add(value) < 0)
        m_arrKeys.Remove(m_arrKeys.GetCount() - 1);
}
