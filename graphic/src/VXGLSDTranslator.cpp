/*
 * Translates by recursion over the token array: WriteBody starts it, Until loops over Rewrite, and
 * Rewrite calls Until again for a nested bracket, with depth counting the levels. Text goes
 * straight to the shared m_text, so a body that fails leaves its partial text there. The end token
 * doubles as the failure signal: a caller that gets it back passes it up without writing its
 * closing text.
 */
#include "VXGLSDTranslator.h"

#include "VXGLSDParamData.h"
#include "VXGLSDParser.h"
#include "VXGLTables.h"
#include "VXGLTokenStream.h"
#include "VXGPPreprocessor.h"

namespace {

// The next token after token that is not blank (the end token at the latest).
const CVXGPCToken* NextSolid(const CVXGPCToken* token)
{
    // Stepping from the end token stays on it, so a chain of lookaheads cannot leave the array.
    if (token->IsEnd())
        return token;
    do
        ++token;
    while (token->IsBlank());
    return token;
}

const CVXGPCToken* SkipBlanks(const CVXGPCToken* token)
{
    while (token->IsBlank())
        ++token;
    return token;
}

bool IsTexture(int32_t type)
{
    return type == EVXGL_TYPE_TEXTURE || type == EVXGL_TYPE_TEXTURE2D ||
           type == EVXGL_TYPE_TEXTURE_RECT;
}

} // namespace

bool CVXGLSDTranslator::WriteBody(const CVXGPCToken* open)
{
    if (!open || !open->Is("{"))
        return false;
    Write(*open);
    const CVXGPCToken* close = Until(open + 1, "}", nullptr, 1);
    return !m_bFailed && !close->IsEnd();
}

const CVXGPCToken* CVXGLSDTranslator::Until(const CVXGPCToken* token, const char* stop,
                                            const char* other, int depth)
{
    // Bounds the recursion and with it the stack. The m_bFailed test keeps the error from being
    // reported again while the levels unwind.
    if (depth > CVXGPPreprocessor::kMaxNesting && !m_bFailed) {
        m_parser.GetStream()->ReportErrorAt(token, "Brackets nested more than %d deep",
                                            CVXGPPreprocessor::kMaxNesting);
        m_bFailed = true;
    }
    while (!m_bFailed && !token->IsEnd()) {
        if (token->Is(stop) || (other && token->Is(other)))
            return token;
        token = Rewrite(token, depth);
    }
    // After a failure this skips to the end token, which is what the callers test for.
    while (!token->IsEnd())
        ++token;
    return token;
}

const CVXGPCToken* CVXGLSDTranslator::Rewrite(const CVXGPCToken* token, int depth)
{
    // A nested group is consumed whole, so its commas are hidden from the outer Until: in mul(f(a,
    // b), c) the split falls at the second comma.
    if (token->Is("{") || token->Is("(")) {
        const char* close = token->Is("{") ? "}" : ")";
        Write(*token);
        const CVXGPCToken* end = Until(token + 1, close, nullptr, depth + 1);
        if (end->IsEnd())
            return end;
        Write(close);
        return end + 1;
    }
    if (!token->IsName()) {
        Write(*token);
        return token + 1;
    }
    const CVXGPStrLexer& name = token->m_text;
    if (const char* type = VXGL_GetBodyTypeName(name.m_pStr, name.Length())) {
        Write(type);
        return token + 1;
    }
    const char* function = nullptr;
    // saturate and mul are found but leave function null, because they need more than a new name;
    // their code picks the branch below.
    const int32_t intrinsic = VXGL_GetIntrinsic(name.m_pStr, name.Length(), &function);
    if (function) {
        Write(function);
        return token + 1;
    }
    const CVXGPCToken* open = NextSolid(token);
    if (intrinsic == EVXGL_INTRINSIC_SATURATE && open->Is("(")) {
        // saturate(x) -> clamp(x, 0.0, 1.0)
        Write("clamp(");
        return Arguments(open, ", 0.0, 1.0)", depth);
    }
    if (intrinsic == EVXGL_INTRINSIC_MUL && open->Is("(")) {
        // mul(a, b) -> ((a) * (b))
        Write("((");
        // The added brackets keep the precedence of the arguments: mul(a + b, c) becomes ((a + b)
        // * (c)).
        const CVXGPCToken* end = Until(SkipBlanks(open + 1), ",", ")", depth + 1);
        if (end->Is(",")) {
            Write(") * (");
            end = Until(SkipBlanks(end + 1), ")", nullptr, depth + 1);
        }
        if (end->IsEnd())
            return end;
        Write("))");
        return end + 1;
    }
    return RewriteSampling(token, depth);
}

// texture.Method(sampler_state, rest) -> function(texture, rest), when the
// texture is a global variable and the sampler a sampler state of the text;
// anything else is written as it stands.
const CVXGPCToken* CVXGLSDTranslator::RewriteSampling(const CVXGPCToken* token, int depth)
{
    CVXGLParamData* param = m_parser.FindParam(token->m_text);
    const CVXGPCToken* dot = NextSolid(token);
    const CVXGPCToken* method = NextSolid(dot);
    const CVXGPCToken* open = NextSolid(method);
    const CVXGPCToken* sampler = NextSolid(open);
    const CVXGPCToken* comma = NextSolid(sampler);
    // Near the end of the text the lookahead tokens may all be the end token; the tests below then
    // fail and the name is copied.
    const char* function =
        VXGL_GetSamplingFunction(method->m_text.m_pStr, method->m_text.Length());
    const int index =
        sampler->IsName()
            ? m_parser.FindSampler(VXGL_GetStructTypeId(sampler->m_text.m_pStr, sampler->m_text.Length()))
            : -1;
    if (!param || !IsTexture(param->m_nType) || !dot->Is(".") || !function || !open->Is("(") ||
        index < 0 || !comma->Is(",")) {
        // Writes just this name; what follows it is translated by later Rewrite calls.
        Write(*token);
        return token + 1;
    }
    // A plain overwrite, so the last sampling call in the text decides the texture's sampler
    // state.
    static_cast<CVXGLSDParamData*>(param)->m_nSampler = index;
    Write(function);
    Write("(");
    // CVXGLShader::TakeParams takes the uniform's name from this same table. With def_sampler
    // found as a sampler state, image.Sample(def_sampler, uv) becomes texture(image, uv).
    Write(VXGL_GetParamName(param->m_nId));
    Write(", ");
    return Arguments(comma, ")", depth);
}

// After the token before the arguments: they are written up to the matching
// ")", which is replaced by closing.
const CVXGPCToken* CVXGLSDTranslator::Arguments(const CVXGPCToken* open, const char* closing,
                                                int depth)
{
    // open is the "(" for saturate but the comma after the sampler for sampling; either way the
    // text starts at the token behind it.
    const CVXGPCToken* end = Until(SkipBlanks(open + 1), ")", nullptr, depth + 1);
    if (end->IsEnd())
        return end;
    Write(closing);
    return end + 1;
}

void CVXGLSDTranslator::Write(const char* text) { m_text += text; }

void CVXGLSDTranslator::Write(const CVXGPCToken& token)
{
    m_text.Append(token.m_text.m_pStr, token.m_text.Length());
}
