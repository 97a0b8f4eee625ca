// Typed names of the shader dialect: CVXGLSDValue (a function parameter or
// structure member, written with its GLSL type and without semantic) and
// CVXRGLSDValue (the entry's result variable "outputval"). Owned by their
// function, structure or writer; the parser's thread.
#pragma once

#include <cstdint>

#include "VXDefs.h"
#include "VXGLData.h"

class VX_API CVXGLSDValue : public CVXGLValue {
public:
    using CVXGLValue::CVXGLValue;
    ~CVXGLSDValue() override;

    // "uniform " when flagged, the GLSL type name, " " and the name.
    void Write(CVXString& text) const override;
};

// The result variable the GLSL writer declares for an entry's return value.
class VX_API CVXRGLSDValue : public CVXGLSDValue {
public:
    CVXRGLSDValue(int32_t type, const char* name) : CVXGLSDValue(type, name) {}
    ~CVXRGLSDValue() override;
};
