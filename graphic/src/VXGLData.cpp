/*
 * Writes a value of the effect language back as declaration text, beside the default destructors
 * and an empty written-state reset.
 */
#include "VXGLData.h"

#include "VXGLTables.h"

CVXGLObject::~CVXGLObject() = default;

CVXGLData::~CVXGLData() = default;

void CVXGLData::ResetWritten() {}

CVXGLValue::CVXGLValue(int32_t type, const char* name) : m_nType(type), m_strName(name) {}

CVXGLValue::~CVXGLValue() = default;

// Appends to what text already holds, with no closing semicolon.
void CVXGLValue::Write(CVXString& text) const
{
    if (m_bUniform)
        text += "uniform ";
    text += VXGL_GetTypeName(m_nType);
    text += " ";
    text += m_strName;
    if (HasSemantic()) {
        text += " : ";
        text += m_strSemantic;
    }
}

// Empties only the strings; type and uniform flag keep their values.
void CVXGLValue::Clear()
{
    m_strName.Empty();
    m_strSemantic.Empty();
}
