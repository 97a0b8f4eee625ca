// CVXGLEFFuncData: a function of an effect file with what its header and
// body use (global variables, structures, sampler states and earlier
// functions, not owned, duplicates allowed) and its body text, so that a
// shader text can carry exactly what its entry needs. Owned by the
// effect-file parser; its thread.
#pragma once

#include <cstdint>

#include "VXArray.h"
#include "VXDefs.h"
#include "VXGLFuncData.h"
#include "VXGPCToken.h"

class CVXGLEFParamData;
class CVXGLEFSamplerData;
class CVXGLEFStructData;

class VX_API CVXGLEFFuncData : public CVXGLFuncData {
public:
    // How deep WriteWithDeps follows calls; a deeper chain fails the text
    // instead of exhausting the stack.
    static constexpr int kMaxCallDepth = 128;

    using CVXGLFuncData::CVXGLFuncData;
    ~CVXGLEFFuncData() override;

    void ResetWritten() override { m_bWritten = 0; }
    // The header, recording used structures and sampler states, then the
    // body from "{" to its matching "}" into the body text, recording what
    // its names refer to.
    bool Parse(CVXGLParser& parser, CVXGLTokenStream& stream) override;
    bool ParseParam(CVXGLParser& parser, CVXGLTokenStream& stream) override;

    // Unless already written: the used variables, sampler states, structures
    // and functions (depth first), each once, then this function. False when
    // the calls nest deeper than kMaxCallDepth.
    bool WriteWithDeps(CVXString& text, CVXArray<int32_t>& uniformIds, int depth = 0);

    int32_t m_bWritten = 0;
    CVXPTRArray<CVXGLEFParamData> m_arrUsedParams;
    CVXPTRArray<CVXGLEFStructData> m_arrUsedStructs;
    CVXPTRArray<CVXGLEFSamplerData> m_arrUsedSamplers;
    CVXPTRArray<CVXGLEFFuncData> m_arrUsedFuncs;
    // The tokens from "{" to the matching "}" as preprocessed, blanks included.
    CVXString m_strBody;

private:
    void UseType(const CVXGLParser& parser, int32_t type, bool samplers);
    void UseName(const CVXGLParser& parser, const CVXGPCToken& token);
};
