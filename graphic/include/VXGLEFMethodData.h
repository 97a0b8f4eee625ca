// A technique of an effect file (CVXGLEFMethodData) and its passes
// (CVXGLEFPassData). The effect-file parser owns its techniques, a technique
// its passes; the expression tokens point into the parser's token stream and
// are valid while the parser lives. The parser's thread.
#pragma once

#include <cstdint>

#include "VXArray.h"
#include "VXDefs.h"
#include "VXGLData.h"
#include "VXGPCToken.h"

// One pass: its name and the two shader expressions, each holding the
// expression's non-blank tokens, its ";" and an end token.
class VX_API CVXGLEFPassData {
public:
    CVXGLEFPassData() = default;
    CVXGLEFPassData(const CVXGLEFPassData&) = delete;
    CVXGLEFPassData& operator=(const CVXGLEFPassData&) = delete;

    // Empty for none.
    CVXString m_strName;
    CVXGPTokenArray m_arrVertex;
    CVXGPTokenArray m_arrPixel;
};

class VX_API CVXGLEFMethodData : public CVXGLObject {
public:
    ~CVXGLEFMethodData() override;

    // EVXGL_TECHNIQUE id; 0 for a name not in the table.
    int32_t m_nId = 0;
    // In file order.
    CVXOBJArray<CVXGLEFPassData> m_arrPasses;
};
