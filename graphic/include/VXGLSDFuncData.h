// CVXGLSDFuncData: a function of a shader text; it remembers where its body
// begins in the token stream for the GLSL writer. Owned by the shader parser;
// its thread.
#pragma once

#include "VXDefs.h"
#include "VXGLFuncData.h"
#include "VXGPCToken.h"

class VX_API CVXGLSDFuncData : public CVXGLFuncData {
public:
    using CVXGLFuncData::CVXGLFuncData;
    ~CVXGLSDFuncData() override;

    // The header, then the body's "{" is remembered and the block skipped.
    bool Parse(CVXGLParser& parser, CVXGLTokenStream& stream) override;
    // A parameter as a CVXGLSDValue.
    bool ParseParam(CVXGLParser& parser, CVXGLTokenStream& stream) override;

    // The body's "{" in the parser's token stream.
    const CVXGPCToken* m_pBody = nullptr;
};
