/*
 * Writes a declaration as qualifier, GLSL type and name; the semicolon is left to the caller.
 */
#include "VXGLSDValue.h"

#include "VXGLTables.h"

CVXGLSDValue::~CVXGLSDValue() = default;

void CVXGLSDValue::Write(CVXString& text) const
{
    if (m_bUniform)
        text += "uniform ";
    text += VXGL_GetGLSLTypeName(m_nType);
    text += " ";
    text += m_strName;
}

CVXRGLSDValue::~CVXRGLSDValue() = default;
