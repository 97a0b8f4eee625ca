// CVXGLParamData: one parsed global variable (type, built-in id, default
// value, qualifiers, array size). Owned by its parser's variable list; the
// parser's thread. Dialects add how it is written and what a texture
// initialiser reads.
#pragma once

#include <cstdint>

#include "VXArray.h"
#include "VXDefs.h"
#include "VXGLData.h"

class CVXGLTokenStream;

enum EVXGL_QUALIFIER : int32_t {
    EVXGL_QUALIFIER_CONST = 1,
    EVXGL_QUALIFIER_UNIFORM = 2,
    // Both bits: what "property" sets.
    EVXGL_QUALIFIER_PROPERTY = 3,
};

class VX_API CVXGLParamData : public CVXGLData {
public:
    CVXGLParamData(int32_t type, int32_t id, int32_t qualifiers);
    ~CVXGLParamData() override;

    // "const " or "uniform " (the id then joins uniformIds when given),
    // nothing for both; the type by WriteType, " ", the built-in name,
    // "[n]" with an array size, ";" and a line end.
    virtual void WriteDecl(CVXString& text, CVXArray<int32_t>* uniformIds);
    // Reads a texture initialiser after "="; the base refuses (EVXGL_STEP_EOF).
    virtual int ParseValue(CVXGLTokenStream& stream);
    // The language type name.
    virtual void WriteType(CVXString& text) const;

    // The default value: a copy of length bytes (none for 0 or null bytes).
    void SetDefault(const void* bytes, int length);
    // Null when there is none.
    const unsigned char* GetDefault() const;
    int GetDefaultLength() const { return m_nDefaultLength; }

    int32_t m_nType = 0;
    int32_t m_nId = 0;
    int32_t m_nQualifiers = 0;
    // 0 for none.
    int32_t m_nArraySize = 0;

private:
    void FreeDefault();

    // Up to 8 bytes are held inline, longer values in an owned VXI_Malloc block.
    unsigned char m_inline[8] = {};
    unsigned char* m_pDefault = nullptr;
    int m_nDefaultLength = 0;
};
