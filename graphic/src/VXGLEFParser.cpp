#include "VXGLEFParser.h"

#include <memory>

#include "VXGLEFFuncData.h"
#include "VXGLEFParamData.h"
#include "VXGLEFSamplerData.h"
#include "VXGLEFStructData.h"
#include "VXGLTables.h"
#include "VXGLTokenStream.h"

CVXGLEFMethodData::~CVXGLEFMethodData() = default;

CVXGLEFParser::CVXGLEFParser() = default;

CVXGLEFParser::~CVXGLEFParser() = default;

void CVXGLEFParser::Clear()
{
    m_arrTechniques.DeleteAll();
    CVXGLParser::Clear();
}

CVXGLStructData* CVXGLEFParser::NewStruct() { return new CVXGLEFStructData(); }

CVXGLSamplerData* CVXGLEFParser::NewSampler() { return new CVXGLEFSamplerData(); }

CVXGLFuncData* CVXGLEFParser::NewFunc(int32_t returnType, const CVXGPStrLexer& name)
{
    return new CVXGLEFFuncData(returnType, name);
}

CVXGLParamData* CVXGLEFParser::NewParam(int32_t type, int32_t id, int32_t qualifiers)
{
    return new CVXGLEFParamData(type, id, qualifiers);
}

bool CVXGLEFParser::ParseQualifiers(int32_t& flags) { return ReadQualifiers(flags, true); }

// "technique" name "{" passes "}". A token that does not begin a pass, or an
// empty pass, ends the pass list: what follows up to the next "}" is passed over.
int CVXGLEFParser::ParseTechnique()
{
    CVXGLTokenStream& stream = *GetStream();
    CVXGPStrLexer name;
    if (!stream.Advance(true) || stream.GetName(name, ";") != EVXGL_STEP_DONE)
        return 0;
    auto technique = std::make_unique<CVXGLEFMethodData>();
    technique->m_nId = VXGL_GetTechniqueId(name.m_pStr, name.Length());
    if (stream.Expect("{", ";") != EVXGL_STEP_DONE)
        return 0;
    for (;;) {
        if (!stream.Advance(true))
            return 0;
        if (stream.Is("}"))
            break;
        const PassResult result = stream.Is("pass") ? ParsePass(*technique) : PassResult::Empty;
        if (result == PassResult::Failed)
            return 0;
        if (result == PassResult::Empty) {
            // After an empty pass the stream stands on its "}".
            if (stream.Is("}") && !stream.Advance(true))
                return 0;
            if (!stream.SkipTo("}", nullptr, true))
                return 0;
            break;
        }
    }
    if (m_arrTechniques.Add(technique.get()) < 0)
        return 0;
    technique.release();
    return 1;
}

// "pass" [name] "{" assignments "}"; the stream is left on the pass's "}".
CVXGLEFParser::PassResult CVXGLEFParser::ParsePass(CVXGLEFMethodData& technique)
{
    CVXGLTokenStream& stream = *GetStream();
    if (!stream.Advance(true))
        return PassResult::Failed;
    auto pass = std::make_unique<CVXGLEFPassData>();
    if (!stream.Is("{")) {
        const CVXGPStrLexer& name = stream.Current()->m_text;
        pass->m_strName.SetString(name.m_pStr, name.Length());
        if (!stream.Advance(true))
            return PassResult::Failed;
    }
    if (!stream.Is("{")) {
        stream.ReportError("Expected '%s'", "{");
        return PassResult::Failed;
    }
    bool any = false;
    for (;;) {
        if (!stream.Advance(true))
            return PassResult::Failed;
        if (stream.Is("}"))
            break;
        const int result = ParseAssignment(*pass);
        if (result == EVXGL_STEP_EOF)
            return PassResult::Failed;
        any = true;
        if (stream.Is("}"))
            break;
    }
    if (!any)
        return PassResult::Empty;
    if (technique.m_arrPasses.Add(pass.get()) < 0)
        return PassResult::Failed;
    pass.release();
    return PassResult::Stored;
}

// shader keyword "=" expression ";". The stream is left on the ";", or on a
// "}" that ended a broken assignment.
int CVXGLEFParser::ParseAssignment(CVXGLEFPassData& pass)
{
    CVXGLTokenStream& stream = *GetStream();
    CVXGPTokenArray* target = nullptr;
    if (stream.Is("vertex_shader") || stream.Is("vertex_program"))
        target = &pass.m_arrVertex;
    else if (stream.Is("pixel_shader") || stream.Is("pixel_program"))
        target = &pass.m_arrPixel;
    if (!target) {
        stream.ReportError("Syntax error");
        return stream.SkipTo(";", "}", true) ? EVXGL_STEP_ERROR : EVXGL_STEP_EOF;
    }
    if (!stream.Advance(true))
        return EVXGL_STEP_EOF;
    if (!stream.Is("=")) {
        if (!stream.SkipTo(";", "}", true))
            return EVXGL_STEP_EOF;
        stream.ReportError("Expected '%s'", "=");
        return EVXGL_STEP_ERROR;
    }
    if (!stream.Advance(true))
        return EVXGL_STEP_EOF;
    if (stream.Is("compile")) {
        stream.ReportError("compile keyword not necessary");
        if (!stream.Advance(true))
            return EVXGL_STEP_EOF;
    }
    // The expression calls a function of this text: a name no function has
    // would only fail when the shader is built.
    if (!FindFunction(stream.Current()->m_text)) {
        const CVXGPStrLexer& name = stream.Current()->m_text;
        stream.ReportError("Unknown function '%.*s'", name.Length(), name.m_pStr);
        return stream.SkipTo(";", "}", true) ? EVXGL_STEP_ERROR : EVXGL_STEP_EOF;
    }
    // A second assignment of the same shader lands behind the first one's end
    // token, where nobody reads it. Every path closes the expression with an
    // end token, so a reader never runs past it.
    int result = EVXGL_STEP_DONE;
    for (;;) {
        if (stream.Is("}")) {
            stream.ReportError("Expected ';'");
            result = EVXGL_STEP_ERROR;
            break;
        }
        target->Append(*stream.Current());
        if (stream.Is(";"))
            break;
        if (!stream.Advance(true)) {
            result = EVXGL_STEP_EOF;
            break;
        }
    }
    target->Append(stream.EndToken());
    return result;
}

bool CVXGLEFParser::BuildShaderSource(CVXString& text, const CVXGPTokenArray& expression,
                                      CVXArray<int32_t>& uniformIds)
{
    CVXString call;
    const CVXGPCToken* first = nullptr;
    for (const CVXGPCToken& token : expression) {
        if (token.IsEnd())
            break;
        if (!first)
            first = &token;
        if (CVXGLParamData* param = FindParam(token.m_text))
            param->WriteDecl(text, &uniformIds);
        call.Append(token.m_text.m_pStr, token.m_text.Length());
    }
    auto* entry = first ? static_cast<CVXGLEFFuncData*>(FindFunction(first->m_text)) : nullptr;
    const bool built = entry && entry->WriteWithDeps(text, uniformIds);
    if (built)
        WriteWrapper(text, *entry, call);
    ResetAllWritten();
    return built;
}

// "<type> main(<parameters>) [: semantic]" returning the call text. The
// wrapper lists only what the shader stage can feed: parameters with a
// semantic, and structures whose first member has one.
void CVXGLEFParser::WriteWrapper(CVXString& text, const CVXGLFuncData& entry,
                                 const CVXString& call) const
{
    text += "\n";
    text += VXGL_GetTypeName(entry.m_nReturnType);
    text += " main(";
    bool first = true;
    for (const CVXGLValue* param : entry.m_arrParams) {
        const CVXGLStructData* structure = FindStruct(param->m_nType);
        const bool fed = param->HasSemantic() ||
                         (structure && structure->HasMembers() &&
                          structure->m_arrMembers[0]->HasSemantic());
        if (!param->HasName() || !fed)
            continue;
        if (!first)
            text += ", ";
        first = false;
        text += VXGL_GetTypeName(param->m_nType);
        text += " ";
        text += param->m_strName;
        if (param->HasSemantic()) {
            text += " : ";
            text += param->m_strSemantic;
        }
    }
    text += ")";
    if (entry.HasSemantic()) {
        text += " : ";
        text += entry.m_strSemantic;
    }
    text += "\n{\n\treturn ";
    text += call;
    text += "\n}\n";
}

void CVXGLEFParser::ResetAllWritten()
{
    for (CVXGLParamData* param : GetParams())
        param->ResetWritten();
    for (CVXGLSamplerData* sampler : GetSamplers())
        sampler->ResetWritten();
    for (CVXGLStructData* structure : GetStructs())
        structure->ResetWritten();
    for (CVXGLFuncData* func : GetFuncs())
        func->ResetWritten();
}
