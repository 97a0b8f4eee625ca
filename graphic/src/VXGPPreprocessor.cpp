#include "VXGPPreprocessor.h"

#include <cstdarg>
#include <memory>

#include "VXErrorData.h"
#include "VXGPTokenizer.h"

namespace {

// Adds an owned object to an owning array; it is deleted when the array cannot grow.
template <class T>
void AddOwned(CVXOBJArray<T>& array, std::unique_ptr<T> object)
{
    if (array.Add(object.get()) >= 0)
        object.release();
}

} // namespace

CVXGPPreprocessor::CVXGPPreprocessor(CVXGPTokenizer* tokenizer, CVXErrorData* errors)
    : m_pTokenizer(tokenizer), m_pErrors(errors)
{
    if (tokenizer && !tokenizer->GetTokens().IsEmpty())
        m_cursor = CVXGPTokenCursor(tokenizer->GetTokens().GetData());
    m_pCurrent = m_cursor.m_pCurrent;
}

CVXGPPreprocessor::~CVXGPPreprocessor() = default;

void CVXGPPreprocessor::Run(int inside)
{
    if (m_cursor.m_pCurrent)
        RunRegion(inside != 0);
}

int CVXGPPreprocessor::FindMacro(const CVXGPStrLexer& name) const
{
    for (int i = 0; i < m_arrMacros.GetCount(); ++i)
        if (m_arrMacros[i]->m_name.m_text.Is(name))
            return i;
    return -1;
}

CVXGPPreprocessor::Stop CVXGPPreprocessor::RunRegion(bool inside)
{
    while (!m_bAborted) {
        const CVXGPCToken* token = m_pCurrent = m_cursor.m_pCurrent;
        if (token->IsEnd()) {
            if (inside)
                Error(token, "Unexpected end of file before #endif");
            return Stop::End;
        }
        if (token->IsBlank()) {
            if (!m_bSkipping)
                m_arrOutput.Append(*token);
            if (token->m_nKind == EVXGP_TOKEN_NEWLINE)
                m_bLineStart = true;
            m_cursor.Next();
            continue;
        }
        if (m_bLineStart && token->Is("#")) {
            const Stop stop = Directive(inside);
            if (stop != Stop::None)
                return stop;
            continue;
        }
        m_bLineStart = false;
        if (m_bSkipping)
            m_cursor.Next();
        else
            ExpandToken(m_cursor, nullptr, m_arrOutput, 0);
    }
    return Stop::Abort;
}

// The cursor stands on the '#'; the directive's line is consumed up to its
// line break.
CVXGPPreprocessor::Stop CVXGPPreprocessor::Directive(bool inside)
{
    m_cursor.Next();
    m_cursor.SkipBlanks();
    const CVXGPCToken* name = m_pCurrent = m_cursor.m_pCurrent;
    if (name->IsEnd() || name->m_nKind == EVXGP_TOKEN_NEWLINE)
        return Stop::None;
    const bool isElse = name->Is("else");
    if (isElse || name->Is("endif")) {
        if (!inside) {
            Error(name, "#%s outside of #if/#ifdef/#ifndef block", isElse ? "else" : "endif");
            m_bAborted = true;
            return Stop::Abort;
        }
        m_cursor.Next();
        return isElse ? Stop::Else : Stop::Endif;
    }
    // A condition cannot be evaluated here: going on would take both of its
    // branches and blame its #else or #endif instead.
    if (name->Is("if") || name->Is("elif")) {
        Error(name, "#%s is not supported (only #ifdef and #ifndef)", name->Is("if") ? "if" : "elif");
        m_bAborted = true;
        return Stop::Abort;
    }
    m_cursor.Next();
    if (name->Is("define"))
        Define();
    else if (name->Is("undef"))
        Undef();
    else if (name->Is("ifdef") || name->Is("ifndef"))
        Conditional(name->Is("ifdef"));
    else if (name->Is("include"))
        Include();
    // Any other directive (pragma, version ...) is passed over; its
    // arguments then fail the end-of-line check.
    if (m_bAborted)
        return Stop::Abort;
    EndLine();
    return Stop::None;
}

const CVXGPCToken* CVXGPPreprocessor::DirectiveName()
{
    if (m_bSkipping) {
        SkipLine();
        return nullptr;
    }
    m_cursor.SkipBlanks();
    const CVXGPCToken* name = m_cursor.m_pCurrent;
    if (!name->IsName()) {
        Error(name, "Expected identifier");
        SkipLine();
        return nullptr;
    }
    return name;
}

void CVXGPPreprocessor::Define()
{
    const CVXGPCToken* name = DirectiveName();
    if (!name)
        return;
    auto macro = std::make_unique<CVXGPDefToken>();
    macro->m_name = *name;
    m_cursor.Next();
    const CVXGPTokenCursor afterName = m_cursor;
    m_cursor.SkipBlanks();
    if (m_cursor.m_pCurrent->Is("(")) {
        macro->m_bFunction = 1;
        for (;;) {
            m_cursor.Next();
            m_cursor.SkipBlanks();
            const CVXGPCToken* param = m_cursor.m_pCurrent;
            if (!param->IsName()) {
                Error(param, "Expected identifier");
                SkipLine();
                return;
            }
            macro->m_arrParams.Append(*param);
            m_cursor.Next();
            m_cursor.SkipBlanks();
            const CVXGPCToken* separator = m_cursor.m_pCurrent;
            if (separator->Is(")")) {
                m_cursor.Next();
                break;
            }
            if (!separator->Is(",")) {
                Error(separator, "Expected ',' or ')'");
                SkipLine();
                return;
            }
        }
    } else {
        m_cursor = afterName;
    }
    macro->m_arrTokens.Append(CVXGPCToken::Boundary(m_pTokenizer));
    for (; !m_cursor.AtEnd() && m_cursor.m_pCurrent->m_nKind != EVXGP_TOKEN_NEWLINE;
         m_cursor.Next())
        macro->m_arrTokens.Append(*m_cursor.m_pCurrent);
    macro->m_arrTokens.Append(EndToken(m_cursor.m_pCurrent));
    AddOwned(m_arrMacros, std::move(macro));
}

void CVXGPPreprocessor::Undef()
{
    const CVXGPCToken* name = DirectiveName();
    if (!name)
        return;
    const int index = FindMacro(name->m_text);
    if (index >= 0)
        m_arrMacros.DeleteAt(index);
    m_cursor.Next();
}

// The lines up to else or endif run in a nested region. A missing name is an
// error, and both parts are then skipped so that the endif still matches.
void CVXGPPreprocessor::Conditional(bool ifdef)
{
    m_cursor.SkipBlanks();
    const CVXGPCToken* name = m_cursor.m_pCurrent;
    const bool named = name->IsName();
    bool taken = false;
    if (named) {
        taken = (FindMacro(name->m_text) >= 0) == ifdef;
        m_cursor.Next();
        EndLine();
    } else {
        Error(name, "Expected identifier");
        SkipLine();
    }
    if (m_nConditionals >= kMaxNesting) {
        Abort(name, "Conditionals nested more than %d deep", kMaxNesting);
        return;
    }
    const int32_t outer = m_bSkipping;
    ++m_nConditionals;
    m_bSkipping = outer || !taken;
    Stop stop = RunRegion(true);
    if (stop == Stop::Else) {
        EndLine();
        m_bSkipping = outer || !named || taken;
        stop = RunRegion(true);
        if (stop == Stop::Else) {
            Error(m_pCurrent, "#else after #else");
            m_bAborted = true;
        }
    }
    if (stop == Stop::Endif)
        EndLine();
    m_bSkipping = outer;
    --m_nConditionals;
}

// No file is ever read: a quoted name is refused, one in angle brackets passed over.
void CVXGPPreprocessor::Include()
{
    if (m_bSkipping) {
        SkipLine();
        return;
    }
    m_cursor.SkipBlanks();
    const CVXGPCToken* name = m_cursor.m_pCurrent;
    if (name->m_nKind != EVXGP_TOKEN_STRING) {
        Error(name, "Expected string");
        SkipLine();
        return;
    }
    const CVXGPStrLexer& text = name->m_text;
    const bool closed = text.Length() >= 2;
    if (closed && text.First() == '"' && text.Last() == '"')
        Error(name, "not supprt include process");
    else if (!(closed && text.First() == '<' && text.Last() == '>'))
        Error(name, "Invalid or incomplete string");
    m_cursor.Next();
}

void CVXGPPreprocessor::EndLine()
{
    m_cursor.SkipBlanks();
    const CVXGPCToken* token = m_cursor.m_pCurrent;
    if (token->IsEnd() || token->m_nKind == EVXGP_TOKEN_NEWLINE)
        return;
    Error(token, "Unexpected token after preprocessor, expected newline");
    SkipLine();
}

void CVXGPPreprocessor::SkipLine()
{
    while (!m_cursor.AtEnd() && m_cursor.m_pCurrent->m_nKind != EVXGP_TOKEN_NEWLINE)
        m_cursor.Next();
}

// Expands the token at the cursor into out, consuming a macro call's
// arguments from the same cursor: a function-like macro named in a body takes
// its arguments from the rest of that body. bound holds the arguments of the
// macro whose body is being expanded.
void CVXGPPreprocessor::ExpandToken(CVXGPTokenCursor& cursor, const Arguments* bound,
                                    CVXGPTokenArray& out, int depth)
{
    const CVXGPCToken* token = m_pCurrent = cursor.m_pCurrent;
    cursor.Next();
    if (m_bAborted)
        return;
    if (depth > 0 && ++m_nExpanded > kMaxExpandedTokens) {
        Abort(token, "Macro expansion makes more than %d tokens", kMaxExpandedTokens);
        return;
    }
    if (!token->IsName()) {
        out.Append(*token);
        return;
    }
    if (bound) {
        for (const CVXGPTKParam* argument : *bound) {
            if (argument->m_name.m_text.Is(token->m_text)) {
                // The argument was expanded where it was written; it is read
                // again without this macro's parameters, so a parameter's name
                // inside an argument cannot refer back to itself.
                ExpandList(argument->m_arrTokens, nullptr, out, depth + 1);
                return;
            }
        }
    }
    const int index = FindMacro(token->m_text);
    if (index < 0) {
        out.Append(*token);
        return;
    }
    const CVXGPDefToken* macro = m_arrMacros[index];
    if (m_arrActive.GetIndex(macro) >= 0) {
        Error(token, "Macro '%.*s' expands itself", token->m_text.Length(), token->m_text.m_pStr);
        out.Append(*token);
        return;
    }
    if (depth >= kMaxNesting) {
        Abort(token, "Macro expansion nested more than %d deep", kMaxNesting);
        return;
    }
    Arguments arguments;
    if (macro->m_bFunction &&
        !CollectArguments(*macro, *token, cursor, bound, arguments, out, depth))
        return;
    m_arrActive.Add(macro);
    ExpandList(macro->m_arrTokens, macro->m_bFunction ? &arguments : nullptr, out, depth + 1);
    m_arrActive.Remove(m_arrActive.GetCount() - 1);
}

void CVXGPPreprocessor::ExpandList(const CVXGPTokenArray& list, const Arguments* bound,
                                   CVXGPTokenArray& out, int depth)
{
    if (list.IsEmpty())
        return;
    CVXGPTokenCursor cursor(list.GetData());
    while (!cursor.AtEnd() && !m_bAborted)
        ExpandToken(cursor, bound, out, depth);
}

// Reads "(" and the arguments separated by "," at parenthesis depth 0 up to
// ")", each expanded where it stands. False (with a message) when the call is
// malformed; the name is then written unexpanded when no "(" follows it.
bool CVXGPPreprocessor::CollectArguments(const CVXGPDefToken& macro, const CVXGPCToken& name,
                                         CVXGPTokenCursor& cursor, const Arguments* bound,
                                         Arguments& arguments, CVXGPTokenArray& out, int depth)
{
    CVXGPTokenCursor open = cursor;
    open.SkipBlanks();
    if (!open.m_pCurrent->Is("(")) {
        Error(open.m_pCurrent, "Expected '('");
        out.Append(name);
        return false;
    }
    cursor = open;
    cursor.Next();
    for (bool last = false; !last;) {
        auto argument = std::make_unique<CVXGPTKParam>();
        argument->m_arrTokens.Append(CVXGPCToken::Boundary(m_pTokenizer));
        for (int parens = 0;;) {
            const CVXGPCToken* token = m_pCurrent = cursor.m_pCurrent;
            if (token->IsEnd()) {
                Error(token, "Unexpected end of file");
                return false;
            }
            if (parens == 0 && (token->Is(",") || token->Is(")")))
                break;
            if (token->Is("("))
                ++parens;
            else if (token->Is(")"))
                --parens;
            ExpandToken(cursor, bound, argument->m_arrTokens, depth + 1);
            if (m_bAborted)
                return false;
        }
        last = cursor.m_pCurrent->Is(")");
        argument->m_arrTokens.Append(CVXGPCToken::Boundary(m_pTokenizer));
        argument->m_arrTokens.Append(EndToken(cursor.m_pCurrent));
        cursor.Next();
        AddOwned(arguments, std::move(argument));
    }
    if (arguments.GetCount() != macro.m_arrParams.GetCount()) {
        Error(&name, "Mismatching number of macro parameters");
        return false;
    }
    for (int i = 0; i < arguments.GetCount(); ++i)
        arguments[i]->m_name = macro.m_arrParams[i];
    return true;
}

void CVXGPPreprocessor::Error(const CVXGPCToken* at, const char* format, ...)
{
    if (!m_pErrors)
        return;
    int line = 0;
    int column = 0;
    if (m_pTokenizer && at)
        m_pTokenizer->GetPosition(at->m_source.m_pStr, &line, &column);
    va_list arguments;
    va_start(arguments, format);
    m_pErrors->AddV("", line, column, 0, format, arguments);
    va_end(arguments);
}

void CVXGPPreprocessor::Abort(const CVXGPCToken* at, const char* format, int limit)
{
    Error(at, format, limit);
    m_bAborted = true;
}

// An end token placed where a body or argument ended, so messages about
// running off it name that place.
CVXGPCToken CVXGPPreprocessor::EndToken(const CVXGPCToken* at) const
{
    CVXGPCToken end(m_pTokenizer, EVXGP_TOKEN_END);
    if (at)
        end.m_source.m_pStr = at->m_source.m_pStr;
    return end;
}
