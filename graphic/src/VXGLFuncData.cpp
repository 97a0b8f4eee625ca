/*
 * Parses a function's header, from its parameter list to the opening brace of its body, and writes
 * that header out again. ParseHeader calls ParseParam for each parameter, which a derived class
 * can override to note the types used; both versions store through ParseParamInto. Here Parse
 * skips the body, while a derived class may keep it.
 */
#include "VXGLFuncData.h"

#include "VXGLTables.h"
#include "VXGLTokenStream.h"

namespace {

// After a name: an optional ":" and a semantic name into semantic. A
// "register(...)" binding is no semantic: it is passed over, the stream left
// on its ")".
bool ParseSemantic(CVXGLTokenStream& stream, CVXString& semantic)
{
    // Peeking leaves the stream in place when there is no ":", so the caller's next step still
    // sees the token that follows.
    CVXGPCToken next;
    if (!stream.Peek(next))
        return false;
    if (!next.Is(":"))
        return true;
    stream.Advance(true);
    if (stream.ReadName(semantic, ";") != EVXGL_STEP_DONE)
        return false;
    // The word was read as if it were a semantic, so it is emptied again before the binding is
    // passed over.
    if (!(semantic == "register"))
        return true;
    semantic.Empty();
    if (!stream.Advance(true))
        return false;
    if (!stream.Is("(")) {
        stream.ReportError("Expected '%s'", "(");
        return false;
    }
    // The skip can also stop at a ";", so the second test makes sure that the ")" was really
    // found.
    return stream.SkipTo(")", ";", true) && stream.Is(")");
}

} // namespace

CVXGLFuncData::CVXGLFuncData(int32_t returnType, const CVXGPStrLexer& name)
    : m_nReturnType(returnType), m_strName(name.m_pStr, name.Length())
{
}

CVXGLFuncData::~CVXGLFuncData() = default;

bool CVXGLFuncData::Parse(CVXGLParser& parser, CVXGLTokenStream& stream)
{
    return ParseHeader(parser, stream) && stream.SkipBlock();
}

bool CVXGLFuncData::ParseParam(CVXGLParser&, CVXGLTokenStream& stream)
{
    return ParseParamInto(std::make_unique<CVXGLValue>(), stream);
}

bool CVXGLFuncData::ParseHeader(CVXGLParser& parser, CVXGLTokenStream& stream)
{
    // On entry the stream stands on the "(". An empty list "()" goes straight past the loop.
    if (!stream.Advance(true))
        return false;
    while (!stream.Is(")")) {
        if (!ParseParam(parser, stream) || !stream.Advance(true))
            return false;
        if (stream.Is(")"))
            break;
        if (!stream.Is(",")) {
            stream.ReportError("Syntax error");
            return false;
        }
        if (!stream.Advance(true))
            return false;
    }
    // The stream ends on the "{", where both SkipBlock and a body reader start.
    return ParseSemantic(stream, m_strSemantic) && stream.Expect("{", ";") == EVXGL_STEP_DONE;
}

bool CVXGLFuncData::ParseParamInto(std::unique_ptr<CVXGLValue> value, CVXGLTokenStream& stream)
{
    // The keyword is optional: only an error stops here, and its absence just leaves m_bUniform
    // false.
    const int uniform = stream.Accept("uniform");
    if (uniform == EVXGL_STEP_ERROR)
        return false;
    value->m_bUniform = uniform == EVXGL_STEP_DONE;
    CVXGPStrLexer type;
    if (stream.GetName(type, ")") != EVXGL_STEP_DONE)
        return false;
    value->m_nType = VXGL_GetTypeId(type.m_pStr, type.Length());
    if (stream.ReadName(value->m_strName, ")") != EVXGL_STEP_DONE ||
        !ParseSemantic(stream, value->m_strSemantic))
        return false;
    // The array takes the pointer first and the unique_ptr lets go afterwards, so a failed Add
    // frees the value.
    if (m_arrParams.Add(value.get()) < 0)
        return false;
    value.release();
    return true;
}

void CVXGLFuncData::WriteHeader(CVXString& text, const char* replacement) const
{
    // The caller has already written the return type, hence the leading space. A replacement
    // changes the name in the text only, not m_strName.
    text += " ";
    if (replacement)
        text += replacement;
    else
        text += m_strName;
    text += "(";
    for (int i = 0; i < m_arrParams.GetCount(); ++i) {
        if (i)
            text += ", ";
        m_arrParams[i]->Write(text);
    }
    text += ")\n";
}
