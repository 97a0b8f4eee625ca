/*
 * Holds one global variable: writes its declaration and keeps its default value as raw bytes. A
 * small default lives in m_inline, a larger one in a heap block owned by the object. A non-zero
 * m_nDefaultLength says that there is a default, and a non-null m_pDefault that it is on the heap.
 */
#include "VXGLParamData.h"

#include <cstring>

#include "VXGLTables.h"
#include "VXGLTokenStream.h"
#include "VXMemory.h"

CVXGLParamData::CVXGLParamData(int32_t type, int32_t id, int32_t qualifiers)
    : m_nType(type), m_nId(id), m_nQualifiers(qualifiers)
{
}

CVXGLParamData::~CVXGLParamData() { FreeDefault(); }

void CVXGLParamData::WriteDecl(CVXString& text, CVXArray<int32_t>* uniformIds)
{
    // The comparison is exact: a qualifier is written only if it stands alone, and only a variable
    // written as uniform reports its id.
    if (m_nQualifiers == EVXGL_QUALIFIER_CONST) {
        text += "const ";
    } else if (m_nQualifiers == EVXGL_QUALIFIER_UNIFORM) {
        text += "uniform ";
        if (uniformIds)
            uniformIds->Add(m_nId);
    }
    WriteType(text);
    text += " ";
    text += VXGL_GetParamName(m_nId);
    // Size 0 stands for a plain variable and writes no brackets.
    if (m_nArraySize) {
        CVXString size;
        size.Format("[%u]", unsigned(m_nArraySize));
        text += size;
    }
    text += ";\n";
}

// There is no string initialiser at this level; the result makes ParseInitialiser report a
// failure.
int CVXGLParamData::ParseValue(CVXGLTokenStream&) { return EVXGL_STEP_EOF; }

void CVXGLParamData::WriteType(CVXString& text) const { text += VXGL_GetTypeName(m_nType); }

void CVXGLParamData::SetDefault(const void* bytes, int length)
{
    if (!bytes || length <= 0) {
        FreeDefault();
        return;
    }
    // The new value is in place before the old block goes: bytes may be our own.
    unsigned char* block = nullptr;
    if (size_t(length) > sizeof(m_inline)) {
        // Without memory the variable ends up with no default rather than the old one.
        if (!(block = static_cast<unsigned char*>(VXI_Malloc(size_t(length))))) {
            FreeDefault();
            return;
        }
        std::memcpy(block, bytes, size_t(length));
    } else {
        // The source may overlap m_inline, which memcpy does not allow.
        std::memmove(m_inline, bytes, size_t(length));
    }
    FreeDefault();
    // A null block tells GetDefault to read m_inline.
    m_pDefault = block;
    m_nDefaultLength = length;
}

const unsigned char* CVXGLParamData::GetDefault() const
{
    if (!m_nDefaultLength)
        return nullptr;
    return m_pDefault ? m_pDefault : m_inline;
}

void CVXGLParamData::FreeDefault()
{
    VXI_Free(m_pDefault);
    m_pDefault = nullptr;
    m_nDefaultLength = 0;
}
