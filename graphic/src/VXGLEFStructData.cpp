/*
 * Creates members of the effect dialect and writes a structure once per text; WriteOnce returns
 * true only if it wrote one with members.
 */
#include "VXGLEFStructData.h"

CVXGLEFValue::~CVXGLEFValue() = default;

CVXGLEFStructData::~CVXGLEFStructData() = default;

CVXGLValue* CVXGLEFStructData::NewMember() { return new CVXGLEFValue(); }

bool CVXGLEFStructData::WriteOnce(CVXString& text)
{
    if (m_bWritten)
        return false;
    m_bWritten = 1;
    CVXGLStructData::Write(text);
    return HasMembers();
}
