// CVXGLStructData: one parsed structure (its name code and members). Owned
// by its parser's structure list; the parser's thread. The member type
// belongs to the dialect.
#pragma once

#include <cstdint>

#include "VXArray.h"
#include "VXDefs.h"
#include "VXGLData.h"

class VX_API CVXGLStructData : public CVXGLData {
public:
    CVXGLStructData() = default;
    ~CVXGLStructData() override;

    // Only with members: "struct ", the name, " {", one line per named
    // member (a tab, the member by its Write, ";"), then "};" and a blank line.
    virtual void Write(CVXString& text);
    // A new member of the dialect's value type, not yet in the list.
    virtual CVXGLValue* NewMember() = 0;

    bool HasMembers() const { return !m_arrMembers.IsEmpty(); }

    // 15-17 for the structure names; 0 for an unknown name.
    int32_t m_nName = 0;
    CVXOBJArray<CVXGLValue> m_arrMembers;
};
