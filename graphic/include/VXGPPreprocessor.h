// CVXGPPreprocessor: the effect language's small C-like preprocessor
// (object-like and function-like macros, undef, ifdef/ifndef/else/endif,
// include refused). It reads a tokenizer's tokens and writes a flat output
// array ending where preprocessing stopped. Owned by the token stream of one
// parse; borrows the tokenizer and the error list; one thread.
#pragma once

#include <cstdint>

#include "VXArray.h"
#include "VXDefs.h"
#include "VXGPCToken.h"
#include "VXGPDefToken.h"

class CVXErrorData;
class CVXGPTokenizer;

// {current, first} over a token array that ends in an end token.
class CVXGPTokenCursor {
public:
    CVXGPTokenCursor() = default;
    explicit CVXGPTokenCursor(const CVXGPCToken* first) : m_pCurrent(first), m_pFirst(first) {}

    bool AtEnd() const { return !m_pCurrent || m_pCurrent->IsEnd(); }
    // Stays on the end token.
    void Next()
    {
        if (!AtEnd())
            ++m_pCurrent;
    }
    // Steps over blanks and comments, not over line breaks.
    void SkipBlanks()
    {
        while (!AtEnd() && m_pCurrent->m_nKind == EVXGP_TOKEN_BLANK)
            ++m_pCurrent;
    }

    const CVXGPCToken* m_pCurrent = nullptr;
    const CVXGPCToken* m_pFirst = nullptr;
};

class VX_API CVXGPPreprocessor {
public:
    // Conditionals and macro calls nest at most this deep; deeper text ends
    // preprocessing with a recorded error instead of exhausting the stack.
    static constexpr int kMaxNesting = 128;
    // Tokens that macro expansion may make in one text; more ends
    // preprocessing with a recorded error (macros can grow exponentially).
    static constexpr int kMaxExpandedTokens = 1 << 16;

    // Over the tokenizer's tokens; messages go to the parse's error list.
    CVXGPPreprocessor(CVXGPTokenizer* tokenizer, CVXErrorData* errors);
    CVXGPPreprocessor(const CVXGPPreprocessor&) = delete;
    CVXGPPreprocessor& operator=(const CVXGPPreprocessor&) = delete;
    ~CVXGPPreprocessor();

    // Copies and expands tokens from the cursor into the output until the end
    // token or, when inside is set, the else or endif closing the current
    // conditional.
    void Run(int inside);
    // Index of the first macro whose name equals name exactly, or -1.
    int FindMacro(const CVXGPStrLexer& name) const;

    CVXGPTokenArray& GetOutput() { return m_arrOutput; }
    const CVXGPTokenArray& GetOutput() const { return m_arrOutput; }
    // The token the preprocessor looked at last.
    const CVXGPCToken* GetCurrent() const { return m_pCurrent; }

private:
    enum class Stop { None, End, Else, Endif, Abort };
    using Arguments = CVXOBJArray<CVXGPTKParam>;

    Stop RunRegion(bool inside);
    Stop Directive(bool inside);
    // The name a #define or #undef works on; null (its line skipped) in a
    // skipped region or when the name is missing.
    const CVXGPCToken* DirectiveName();
    void Define();
    void Undef();
    void Conditional(bool ifdef);
    void Include();
    void EndLine();
    void SkipLine();

    void ExpandToken(CVXGPTokenCursor& cursor, const Arguments* bound, CVXGPTokenArray& out,
                     int depth);
    void ExpandList(const CVXGPTokenArray& list, const Arguments* bound, CVXGPTokenArray& out,
                    int depth);
    bool CollectArguments(const CVXGPDefToken& macro, const CVXGPCToken& name,
                          CVXGPTokenCursor& cursor, const Arguments* bound, Arguments& arguments,
                          CVXGPTokenArray& out, int depth);

    void Error(const CVXGPCToken* at, const char* format, ...) VX_PRINTF(3, 4);
    void Abort(const CVXGPCToken* at, const char* format, int limit);
    CVXGPCToken EndToken(const CVXGPCToken* at) const;

    CVXGPTokenizer* m_pTokenizer = nullptr;
    // Non-zero inside a false conditional.
    int32_t m_bSkipping = 0;
    CVXErrorData* m_pErrors = nullptr;
    // In definition order; a name defined twice keeps its first definition.
    CVXOBJArray<CVXGPDefToken> m_arrMacros;
    CVXGPTokenArray m_arrOutput;
    CVXGPTokenCursor m_cursor;
    const CVXGPCToken* m_pCurrent = nullptr;

    bool m_bLineStart = true;
    bool m_bAborted = false;
    int m_nConditionals = 0;
    int m_nExpanded = 0;
    // The macros whose bodies are being expanded: naming one again is recursion.
    CVXPTRArray<const CVXGPDefToken> m_arrActive;
};
