/*
 * Forwards each text measurement to the object behind m_pMeasure and answers zero when there is
 * none, so callers can measure without testing for it first.
 */
#include "VXGPStrMeasure.h"

float CVXGPStrMeasure::GetCharWidth(VXWChar ch) { return m_pMeasure ? m_pMeasure->GetCharWidth(ch) : 0.0f; }

float CVXGPStrMeasure::GetStrWidth(const VXWChar* text, int length)
{
    return m_pMeasure ? m_pMeasure->GetStrWidth(text, length) : 0.0f;
}

float CVXGPStrMeasure::GetStrHeight(const VXWChar* text, int length)
{
    return m_pMeasure ? m_pMeasure->GetStrHeight(text, length) : 0.0f;
}

int CVXGPStrMeasure::GetStrSize(const VXWChar* text, int length, ST_FSIZE& size)
{
    // Cleared before forwarding, so without a measurer the caller reads a zero size beside the
    // return value of 0.
    size = ST_FSIZE{};
    return m_pMeasure ? m_pMeasure->GetStrSize(text, length, size) : 0;
}

int CVXGPStrMeasure::GetStrSize(const CVXWString* text, ST_FSIZE& size)
{
    size = ST_FSIZE{};
    return m_pMeasure ? m_pMeasure->GetStrSize(text, size) : 0;
}

float CVXGPStrMeasure::GetAscent() { return m_pMeasure ? m_pMeasure->GetAscent() : 0.0f; }
float CVXGPStrMeasure::GetDescent() { return m_pMeasure ? m_pMeasure->GetDescent() : 0.0f; }
float CVXGPStrMeasure::GetFontMargin() { return m_pMeasure ? m_pMeasure->GetFontMargin() : 0.0f; }
