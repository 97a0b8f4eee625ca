// CVXGLEFParamData: a global variable of an effect file, written at most
// once into each shader text. Owned by the effect-file parser; its thread.
#pragma once

#include <cstdint>

#include "VXDefs.h"
#include "VXGLParamData.h"

class VX_API CVXGLEFParamData : public CVXGLParamData {
public:
    using CVXGLParamData::CVXGLParamData;
    ~CVXGLEFParamData() override;

    void ResetWritten() override { m_bWritten = 0; }
    // The declaration with the language type, once; only a plain "uniform"
    // variable joins uniformIds. "property" (const and uniform) writes no
    // qualifier.
    void WriteDecl(CVXString& text, CVXArray<int32_t>* uniformIds) override;
    // A string token: its unescaped bytes and a terminating zero become the
    // default value; anything else is "Expected 'string'".
    int ParseValue(CVXGLTokenStream& stream) override;

    int32_t m_bWritten = 0;
};
