// CVXGLEFParser: parses an effect file (declarations plus techniques of
// passes) and writes, for each shader of a pass, a self-contained text of the
// shader dialect. Owns its techniques besides the base parser's lists; the
// effect it loads for is borrowed. One file per parser; used on the thread
// that holds the graphics context.
#pragma once

#include <cstdint>

#include "VXArray.h"
#include "VXDefs.h"
#include "VXGLEFMethodData.h"
#include "VXGLParser.h"

class CVXGLEffect;

class VX_API CVXGLEFParser : public CVXGLParser {
public:
    CVXGLEFParser();
    ~CVXGLEFParser() override;

    void Clear() override;

    // The effect being loaded (not owned).
    void SetEffect(CVXGLEffect* effect) { m_pEffect = effect; }
    CVXGLEffect* GetEffect() const { return m_pEffect; }
    const CVXOBJArray<CVXGLEFMethodData>& GetTechniques() const { return m_arrTechniques; }

    // Appends the shader-dialect text of one shader of a pass: the variables
    // the expression names, the entry function with what it uses, and a
    // "main" wrapper returning the expression. uniformIds receives the ids of
    // the plain "uniform" variables written, in writing order. False when
    // the expression does not name a function of the file (the text then
    // holds only declarations). The written marks are cleared afterwards.
    bool BuildShaderSource(CVXString& text, const CVXGPTokenArray& expression,
                           CVXArray<int32_t>& uniformIds);

protected:
    CVXGLStructData* NewStruct() override;
    CVXGLSamplerData* NewSampler() override;
    CVXGLFuncData* NewFunc(int32_t returnType, const CVXGPStrLexer& name) override;
    CVXGLParamData* NewParam(int32_t type, int32_t id, int32_t qualifiers) override;
    // Also takes "property" (both bits).
    bool ParseQualifiers(int32_t& flags) override;
    int ParseTechnique() override;

private:
    enum class PassResult { Stored, Empty, Failed };

    PassResult ParsePass(CVXGLEFMethodData& technique);
    int ParseAssignment(CVXGLEFPassData& pass);
    void WriteWrapper(CVXString& text, const CVXGLFuncData& entry, const CVXString& call) const;
    void ResetAllWritten();

    CVXGLEffect* m_pEffect = nullptr;
    CVXOBJArray<CVXGLEFMethodData> m_arrTechniques;
};
