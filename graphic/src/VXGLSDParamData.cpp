/*
 * Writes a parameter's type into the text by its GLSL name.
 */
#include "VXGLSDParamData.h"

#include "VXGLTables.h"

CVXGLSDParamData::~CVXGLSDParamData() = default;

void CVXGLSDParamData::WriteType(CVXString& text) const { text += VXGL_GetGLSLTypeName(m_nType); }
