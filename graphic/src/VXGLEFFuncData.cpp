/*
 * Records a function's body text while parsing, together with the structures, sampler states,
 * variables and functions of the file it mentions, then writes the function out behind those
 * declarations. Parse fills the lists through ParseParam, UseType and UseName; WriteWithDeps walks
 * them depth first. The written flags let a declaration appear once in a generated text, so they
 * must be reset before the next text is built.
 */
#include "VXGLEFFuncData.h"

#include "VXGLEFParamData.h"
#include "VXGLEFSamplerData.h"
#include "VXGLEFStructData.h"
#include "VXGLParser.h"
#include "VXGLTables.h"
#include "VXGLTokenStream.h"
#include "VXLog.h"

// The effect-file parser makes every declaration of its file, so the objects
// its lists hold are the effect dialect's.

CVXGLEFFuncData::~CVXGLEFFuncData() = default;

bool CVXGLEFFuncData::Parse(CVXGLParser& parser, CVXGLTokenStream& stream)
{
    // A sampler state is not recorded as a return type; only a structure is.
    UseType(parser, m_nReturnType, false);
    if (!ParseHeader(parser, stream))
        return false;
    // ParseHeader leaves the stream on the opening brace, which takes depth to 1. A body "{ { } }"
    // runs 1, 2, 1, 0, and the stream stays on the brace that brought it to 0.
    for (int depth = 0;;) {
        const CVXGPCToken& token = *stream.Current();
        m_strBody.Append(token.m_text.m_pStr, token.m_text.Length());
        if (token.Is("{"))
            ++depth;
        else if (token.Is("}") && --depth == 0)
            return true;
        else if (token.IsName())
            UseName(parser, token);
        if (!stream.Step()) {
            stream.ReportError("Unexpected EOF");
            return false;
        }
    }
}

bool CVXGLEFFuncData::ParseParam(CVXGLParser& parser, CVXGLTokenStream& stream)
{
    if (!ParseParamInto(std::make_unique<CVXGLEFValue>(), stream))
        return false;
    // ParseParamInto has just appended the parameter, so the last element is the new one.
    UseType(parser, m_arrParams[m_arrParams.GetCount() - 1]->m_nType, true);
    return true;
}

void CVXGLEFFuncData::UseType(const CVXGLParser& parser, int32_t type, bool samplers)
{
    if (CVXGLStructData* structure = parser.FindStruct(type)) {
        m_arrUsedStructs.Add(static_cast<CVXGLEFStructData*>(structure));
    } else if (samplers) {
        const int sampler = parser.FindSampler(type);
        if (sampler >= 0)
            m_arrUsedSamplers.Add(static_cast<CVXGLEFSamplerData*>(parser.GetSamplers()[sampler]));
    }
}

// A name in the body: a structure or sampler-state type, else a built-in
// variable of the file, else a function of the file (whole names only).
void CVXGLEFFuncData::UseName(const CVXGLParser& parser, const CVXGPCToken& token)
{
    // A name used twice is added twice; the written flags absorb the repeats on output. The parser
    // lists a function only after its Parse has returned, so a function cannot find itself here
    // and a recursive call makes no cycle.
    const CVXGPStrLexer& name = token.m_text;
    const int32_t type = VXGL_GetTypeId(name.m_pStr, name.Length());
    if (CVXGLStructData* structure = parser.FindStruct(type)) {
        m_arrUsedStructs.Add(static_cast<CVXGLEFStructData*>(structure));
    } else if (const int sampler = parser.FindSampler(type); sampler >= 0) {
        m_arrUsedSamplers.Add(static_cast<CVXGLEFSamplerData*>(parser.GetSamplers()[sampler]));
    } else if (CVXGLParamData* param = parser.FindParam(name)) {
        m_arrUsedParams.Add(static_cast<CVXGLEFParamData*>(param));
    } else if (CVXGLFuncData* func = parser.FindFunction(name)) {
        m_arrUsedFuncs.Add(static_cast<CVXGLEFFuncData*>(func));
    }
}

bool CVXGLEFFuncData::WriteWithDeps(CVXString& text, CVXArray<int32_t>& uniformIds, int depth)
{
    if (m_bWritten)
        return true;
    // Tested after the written flag, so a function already in the text passes at whatever depth it
    // is met.
    if (depth > kMaxCallDepth) {
        VXI_LogOut(EVX_LOG_WARNING, "Effect function calls nest more than %d deep at %s",
                   kMaxCallDepth, m_strName.GetString());
        return false;
    }
    // Also collects the ids of the uniforms written, which the caller later binds.
    for (CVXGLEFParamData* param : m_arrUsedParams)
        param->WriteDecl(text, &uniformIds);
    if (!m_arrUsedParams.IsEmpty())
        text += "\n\n";
    for (CVXGLEFSamplerData* sampler : m_arrUsedSamplers) {
        sampler->WriteOnce(text);
        text += "\n";
    }
    // Structures go before the functions, whose parameters and bodies name them.
    for (CVXGLEFStructData* structure : m_arrUsedStructs)
        if (structure->WriteOnce(text))
            text += "\n";
    // Functions only ever use functions defined before them, so this
    // recursion ends; its depth is still bounded for long chains.
    for (CVXGLEFFuncData* func : m_arrUsedFuncs)
        if (!func->WriteWithDeps(text, uniformIds, depth + 1))
            return false;
    if (!m_arrUsedFuncs.IsEmpty())
        text += "\n\n";
    text += VXGL_GetTypeName(m_nReturnType);
    WriteHeader(text);
    text += m_strBody;
    text += "\n";
    // Set only when the whole function is in the text; a failed dependency leaves it unset.
    m_bWritten = 1;
    return true;
}
