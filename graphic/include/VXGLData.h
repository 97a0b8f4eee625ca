// Roots of the parsed declarations of the shading language: CVXGLObject,
// CVXGLData (a declaration that the effect dialect writes once per shader
// text) and CVXGLValue (a typed name: a function parameter or a structure
// member). Each is owned by the parser (or declaration) that made it, lives
// until that parser is destroyed, and is used on the parser's thread.
#pragma once

#include <cstdint>

#include "VXDefs.h"
#include "VXString.h"

class VX_API CVXGLObject {
public:
    CVXGLObject() = default;
    // Declarations are held by pointer in owning arrays; copies would slice.
    CVXGLObject(const CVXGLObject&) = delete;
    CVXGLObject& operator=(const CVXGLObject&) = delete;
    virtual ~CVXGLObject();
};

class VX_API CVXGLData : public CVXGLObject {
public:
    ~CVXGLData() override;
    // Clears the written mark of the effect dialect; nothing in the base.
    virtual void ResetWritten();
};

class VX_API CVXGLValue : public CVXGLObject {
public:
    CVXGLValue() = default;
    CVXGLValue(int32_t type, const char* name);
    ~CVXGLValue() override;

    // "uniform " when flagged, the language type name, " ", the name, and
    // " : " with the semantic when there is one.
    virtual void Write(CVXString& text) const;
    // Forgets name and semantic.
    virtual void Clear();

    bool HasName() const { return !m_strName.IsEmpty(); }
    bool HasSemantic() const { return !m_strSemantic.IsEmpty(); }

    int32_t m_nType = 0;
    int32_t m_bUniform = 0;
    CVXString m_strName;
    // Empty for none.
    CVXString m_strSemantic;
};
