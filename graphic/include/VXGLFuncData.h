// CVXGLFuncData: one parsed function (return type, name, return semantic and
// parameters). Owned by its parser's function list; the parser's thread.
// Dialects add how the body is read and what a parameter becomes.
#pragma once

#include <cstdint>
#include <memory>

#include "VXArray.h"
#include "VXDefs.h"
#include "VXGLData.h"

class CVXGLParser;
class CVXGLTokenStream;
class CVXGPStrLexer;

class VX_API CVXGLFuncData : public CVXGLData {
public:
    CVXGLFuncData(int32_t returnType, const CVXGPStrLexer& name);
    ~CVXGLFuncData() override;

    // Reads the function after its name, the current token being its "(":
    // the header, then the body. The base skips the body.
    virtual bool Parse(CVXGLParser& parser, CVXGLTokenStream& stream);
    // Reads one parameter from the current token on and appends it; the
    // stream is left on its last token. The base makes a CVXGLValue.
    virtual bool ParseParam(CVXGLParser& parser, CVXGLTokenStream& stream);

    // " ", the name (or replacement when given), "(", each parameter by its
    // Write with ", " between them, ")" and a line end.
    void WriteHeader(CVXString& text, const char* replacement = nullptr) const;

    bool HasSemantic() const { return !m_strSemantic.IsEmpty(); }

    int32_t m_nReturnType = 0;
    CVXString m_strName;
    // The return semantic; empty for none.
    CVXString m_strSemantic;
    CVXOBJArray<CVXGLValue> m_arrParams;

protected:
    // The parameter list from "(" to ")", the optional return semantic and
    // the "{" the stream is left on.
    bool ParseHeader(CVXGLParser& parser, CVXGLTokenStream& stream);
    // Reads "[uniform] type name [: semantic]" into value and appends it.
    bool ParseParamInto(std::unique_ptr<CVXGLValue> value, CVXGLTokenStream& stream);
};
