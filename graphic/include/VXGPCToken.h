// Tokens of the effect language: the slice CVXGPStrLexer, the token
// CVXGPCToken and the token array CVXGPTokenArray. A token owns nothing: its
// text points into its tokenizer's text buffer and its source into the parsed
// text, so it is valid while both live. Copied by value; used by one parse on
// one thread.
#pragma once

#include <cstdint>
#include <cstring>

#include "VXArray.h"
#include "VXBase.h"
#include "VXDefs.h"
#include "VXStrPtr.h"

class CVXGPTokenizer;

enum EVXGP_TOKEN_KIND : int32_t {
    EVXGP_TOKEN_END = 0,
    EVXGP_TOKEN_NAME = 1,
    EVXGP_TOKEN_NUMBER = 2,
    EVXGP_TOKEN_BLANK = 3,
    EVXGP_TOKEN_NEWLINE = 4,
    EVXGP_TOKEN_STRING = 5,
    EVXGP_TOKEN_SYMBOL = 6,
};

// A slice of text that does not own its characters (not zero-terminated).
class CVXGPStrLexer : public CVXStrPtr {
public:
    using CVXStrPtr::CVXStrPtr;

    // Exact equality with a zero-terminated text.
    bool Is(const char* text) const
    {
        const size_t n = text ? std::strlen(text) : 0;
        return size_t(Length()) == n && (n == 0 || std::memcmp(m_pStr, text, n) == 0);
    }
    bool Is(const CVXGPStrLexer& other) const
    {
        return Length() == other.Length() &&
               (Length() == 0 || std::memcmp(m_pStr, other.m_pStr, size_t(Length())) == 0);
    }
    // The length, 0 for a null slice.
    int Length() const { return m_pStr && m_nLength > 0 ? m_nLength : 0; }
    char First() const { return Length() ? m_pStr[0] : 0; }
    char Last() const { return Length() ? m_pStr[Length() - 1] : 0; }
    bool BeginsWithSpaceOrTab() const { return First() == ' ' || First() == '\t'; }
};

class CVXGPCToken : public CVXBase {
public:
    CVXGPCToken() = default;
    CVXGPCToken(CVXGPTokenizer* tokenizer, int32_t kind) : m_pTokenizer(tokenizer), m_nKind(kind) {}

    // A blank with empty slices: what macro bodies and arguments begin and end with.
    static CVXGPCToken Boundary(CVXGPTokenizer* tokenizer)
    {
        return CVXGPCToken(tokenizer, EVXGP_TOKEN_BLANK);
    }

    void Clear() { *this = CVXGPCToken(); }

    bool Is(const char* text) const { return m_text.Is(text); }
    bool IsEnd() const { return m_nKind == EVXGP_TOKEN_END; }
    bool IsName() const { return m_nKind == EVXGP_TOKEN_NAME; }
    // Blanks, comments, boundaries and line breaks: what parsers step over.
    bool IsBlank() const { return m_nKind == EVXGP_TOKEN_BLANK || m_nKind == EVXGP_TOKEN_NEWLINE; }

    CVXGPTokenizer* m_pTokenizer = nullptr;
    // The characters in the tokenizer's text buffer (continuations removed, a
    // comment replaced by one blank).
    CVXGPStrLexer m_text;
    // Where the token begins in the source; only the pointer is used.
    CVXGPStrLexer m_source;
    int32_t m_nKind = EVXGP_TOKEN_END;
};

// A token array. It grows by doubling once past 64 tokens, because macro
// expansion can make long outputs and the base rule's fixed step would make
// that quadratic.
class CVXGPTokenArray : public CVXArray<CVXGPCToken> {
public:
    // The new token's index, or -1 when the array cannot grow.
    int Append(const CVXGPCToken& token)
    {
        if (GetCount() >= 64 && GetCount() == GetCapacity())
            SetSize(GetCount(), GetCount());
        return Add(token);
    }
};
