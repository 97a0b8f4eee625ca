// CVXGPTokenizer: cuts one effect-language text into tokens. It owns the text
// buffer every token's text points into (sized once and never moved) and the
// token array; the token stream of a parse owns it and keeps it for the
// parse's life. One text per tokenizer; used on one thread.
#pragma once

#include <cstdint>

#include "VXData.h"
#include "VXDefs.h"
#include "VXGPCToken.h"

class VX_API CVXGPTokenizer {
public:
    CVXGPTokenizer() = default;
    CVXGPTokenizer(const CVXGPTokenizer&) = delete;
    CVXGPTokenizer& operator=(const CVXGPTokenizer&) = delete;
    ~CVXGPTokenizer();

    // Reads at most length bytes of source, stopping early at a zero byte,
    // into tokens (blanks merged) ending in an end token. False for a null
    // source, a negative length, a second text, or a text that ends inside a
    // block comment (OpenComment then says where it began).
    bool Tokenize(const char* source, int length);
    // The "/*" of a block comment the text ends inside; null when none.
    const char* OpenComment() const { return m_bInComment ? m_pCommentStart : nullptr; }
    // Clears the token and reads the next one; false at the end of the text.
    bool NextToken(CVXGPCToken& token);

    const CVXGPTokenArray& GetTokens() const { return m_arrTokens; }

    // Line and column (both from 1) of a place in the source; a CR LF or LF CR
    // pair is one line break. 0 and 0 for a place outside the source.
    void GetPosition(const char* at, int* line, int* column) const;

private:
    struct Run;

    int BreakLength(const char* p) const;
    const char* SkipContinuations(const char* p) const;
    bool ScanRun(Run& run);
    bool IsIncludeLine() const;
    void ReadComment();
    void ReadString(char close, bool escapes);
    int32_t ReadJoined(const Run& first);
    void AppendText(const char* p, int n);
    char* TextEnd() const;
    void IndexLines();

    int32_t m_bInComment = 0;
    const char* m_pCommentStart = nullptr;
    const char* m_pStart = nullptr;
    const char* m_pCursor = nullptr;
    // Where scanning stops: the length given or the first zero byte.
    const char* m_pEnd = nullptr;
    // Capacity = the scanned length: no token's text is longer than the source
    // it came from, so the buffer never grows while tokens point into it.
    CVXData m_text;
    CVXGPTokenArray m_arrTokens;
    // Offsets of the first character of each line, for error positions.
    CVXArray<int32_t> m_arrLineStarts;
};
