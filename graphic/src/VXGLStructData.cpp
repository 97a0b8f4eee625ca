/*
 * Writes a struct definition in GLSL; a struct without members gives no text, and unnamed members
 * are left out. Struct names are spelled alike in both languages.
 */
#include "VXGLStructData.h"

#include "VXGLTables.h"

CVXGLStructData::~CVXGLStructData() = default;

void CVXGLStructData::Write(CVXString& text)
{
    if (!HasMembers())
        return;
    text += "struct ";
    text += VXGL_GetTypeName(m_nName);
    text += " {\n";
    for (const CVXGLValue* member : m_arrMembers) {
        if (!member->HasName())
            continue;
        text += "\t";
        member->Write(text);
        text += ";\n";
    }
    text += "};\n\n";
}
