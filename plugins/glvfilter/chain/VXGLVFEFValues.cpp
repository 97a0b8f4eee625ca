/*
 * Maps uniform kinds to GLSL type names and manages the binding entries, which hold pointers to
 * values and either borrowed or owned names.
 */
#include "VXGLVFEFValues.h"

#include <cstdlib>
#include <cstring>

const char* VXGLVF_UniformTypeName(EVXGLVF_UNIFORM kind)
{
    static const char* const kNames[EVXGLVF_U_KINDS] = {
        "bool", "int", "float", "ivec2", "vec2", "vec3", "vec4", "mat3", "image2D", "sampler2D", "float",
    };
    return kind >= 0 && kind < EVXGLVF_U_KINDS ? kNames[kind] : "";
}

void CVXGLVFEFValue::SetName(const char* name, bool own)
{
    FreeName();
    // If strdup fails, the name stays null and the flag clear, so FreeName has nothing to release.
    if (own && name) {
        m_pName = strdup(name);
        if (m_pName)
            m_nFlags |= kOwnedName;
    } else {
        m_pName = const_cast<char*>(name);
    }
}

void CVXGLVFEFValue::FreeName()
{
    if (m_nFlags & kOwnedName)
        free(m_pName);
    m_pName = nullptr;
    m_nFlags &= ~kOwnedName;
}

CVXGLVFEFValue* CVXGLVFEFValues::Append(const char* name, void* value, int32_t count)
{
    if (!m_arr.SetSize(m_arr.GetCount() + 1)) {
        VXI_LogOut(EVX_LOG_ERROR, "CVXGLVFEFValues::Append: no room for uniform \"%s\"", name ? name : "");
        return nullptr;
    }
    CVXGLVFEFValue& entry = m_arr[m_arr.GetCount() - 1];
    // The name is borrowed here and must outlive the entry; the returned pointer may go stale when
    // a later Append grows the array.
    entry.SetName(name);
    entry.m_pValue = value;
    entry.m_nCount = count;
    return &entry;
}
