// CVXGLSDParser: parses one shader text of the shader dialect (what the
// effect-file parser writes for a shader of a pass) and writes it as a GLSL
// "#version 150" vertex or fragment shader, leaving the numbered input and
// output attributes behind for the shader object to bind. Owns its attribute
// lists besides the base parser's; one text per parser; used on the thread
// that holds the graphics context.
#pragma once

#include <cstdint>

#include "VXArray.h"
#include "VXDefs.h"
#include "VXGLParser.h"

enum EVXGL_SHADER_KIND : int32_t {
    EVXGL_SHADER_VERTEX = 0,
    EVXGL_SHADER_FRAGMENT = 1,
};

// One input or output attribute of the written shader.
class VX_API CVXGLSDAtt {
public:
    // The generated variable name, after renaming the attribute name
    // ("InpAtt0", "VSDAtt1", "PSDAtt0" ...).
    CVXString m_strName;
    // The parsed semantic text, borrowed from the parser's objects; null for none.
    const char* m_pSemantic = nullptr;
};

class VX_API CVXGLSDParser : public CVXGLParser {
public:
    // An entry has at most this many inputs, and as many outputs; more (as
    // structures of structures can make) fail the text.
    static constexpr int kMaxAttributes = 256;

    CVXGLSDParser();
    ~CVXGLSDParser() override;

    void Clear() override;

    // EVXGL_SHADER_KIND; set before Parse.
    void SetKind(int32_t kind) { m_nKind = kind; }
    int32_t GetKind() const { return m_nKind; }

    // Appends the GLSL text. False, appending nothing, when the text has no
    // function named "main", when the entry's structures contain themselves
    // or flatten to more than kMaxAttributes, or when a body's brackets nest
    // too deeply (recorded in the error list).
    bool WriteGLSL(CVXString& text);

    // Valid after WriteGLSL, while the parser lives; in writing order.
    const CVXOBJArray<CVXGLSDAtt>& GetInputs() const { return m_arrInputs; }
    const CVXOBJArray<CVXGLSDAtt>& GetOutputs() const { return m_arrOutputs; }

protected:
    CVXGLStructData* NewStruct() override;
    CVXGLSamplerData* NewSampler() override;
    CVXGLFuncData* NewFunc(int32_t returnType, const CVXGPStrLexer& name) override;
    CVXGLParamData* NewParam(int32_t type, int32_t id, int32_t qualifiers) override;

private:
    class Writer;

    int32_t m_nKind = EVXGL_SHADER_VERTEX;
    CVXOBJArray<CVXGLSDAtt> m_arrInputs;
    CVXOBJArray<CVXGLSDAtt> m_arrOutputs;
};
