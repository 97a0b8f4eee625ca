// CVXGLTokenStream: what a parser reads. It owns the parse's error list,
// tokenizer and preprocessor, and steps a current token through the
// preprocessor's output. Made by the parser's Init and freed by its Clear or
// destructor; one parse, one thread.
#pragma once

#include <cstdarg>
#include <memory>

#include "VXDefs.h"
#include "VXGPCToken.h"

class CVXErrorData;
class CVXGPPreprocessor;
class CVXGPTokenizer;
class CVXString;

// Results of the parser steps.
enum EVXGL_STEP : int {
    EVXGL_STEP_DONE = 0,
    // An error was reported and the stream recovered to the stop text.
    EVXGL_STEP_ERROR = 1,
    // Accept: the current token is not the keyword.
    EVXGL_STEP_OTHER = 2,
    // The end of the text was reached.
    EVXGL_STEP_EOF = 5,
};

class VX_API CVXGLTokenStream {
public:
    // An empty tokenizer and a new error list.
    CVXGLTokenStream();
    CVXGLTokenStream(const CVXGLTokenStream&) = delete;
    CVXGLTokenStream& operator=(const CVXGLTokenStream&) = delete;
    ~CVXGLTokenStream();

    // Tokenizes and preprocesses one text (at most length bytes, up to a zero
    // byte); the current token becomes the first of the output, which always
    // ends in an end token. False when the tokenizer refuses the text (or a
    // text was loaded before).
    bool Load(const char* source, int length);

    // Records a message at the current token's line and column.
    void ReportError(const char* format, ...) VX_PRINTF(2, 3);
    void ReportErrorAt(const CVXGPCToken* at, const char* format, ...) VX_PRINTF(3, 4);
    bool HasError() const;
    CVXErrorData* GetErrors() const { return m_pErrors.get(); }
    CVXGPTokenizer* GetTokenizer() const { return m_pTokenizer.get(); }
    CVXGPPreprocessor* GetPreprocessor() const { return m_pPreprocessor.get(); }

    // The characters between a string token's quotes with C escapes applied,
    // in a new zero-terminated VXI_Malloc block for the caller to VXI_Free
    // (its length in *length). Null unless the token has at least two
    // characters and begins and ends with the same quote.
    static char* Unescape(const CVXGPCToken& token, int* length);

    // The current token; null before a text was loaded.
    const CVXGPCToken* Current() const { return m_pCurrent; }
    bool AtEnd() const { return !m_pCurrent || m_pCurrent->IsEnd(); }
    bool Is(const char* text) const { return m_pCurrent && m_pCurrent->Is(text); }
    // The end token of the output (for arrays that must end in one).
    CVXGPCToken EndToken() const;

    // Moves to the next token that is not blank; false at the end token,
    // with "Unexpected EOF" when report is set.
    bool Advance(bool report);
    // Moves one token, blanks included; false at the end token.
    bool Step();
    // Copies the next non-blank token without moving; false with
    // "Unexpected EOF" at the end.
    bool Peek(CVXGPCToken& token);
    // EVXGL_STEP_OTHER when the current token is not the keyword; else
    // advances (DONE), or reports the end (ERROR).
    int Accept(const char* keyword);
    // DONE with the current token's text when it is a name; otherwise
    // "Expected 'name value'" and recovery to stop.
    int GetName(CVXGPStrLexer& name, const char* stop);
    // Advances, then as GetName, copying the name.
    int ReadName(CVXString& name, const char* stop);
    // Advances; DONE when the token is text, else recovery to stop and
    // "Expected '<text>'" there (ERROR), or EOF.
    int Expect(const char* text, const char* stop);
    // From the current token on, jumping over {...} blocks, to the first
    // token that is text or other; false at the end ("Unexpected EOF" when
    // report is set).
    bool SkipTo(const char* text, const char* other, bool report);
    // On a "{": moves to its matching "}"; false at the end.
    bool SkipBlock();
    // SkipTo(stop): ERROR when found, EOF (reported) when not.
    int Recover(const char* stop);

private:
    void ReportErrorV(const CVXGPCToken* at, const char* format, va_list arguments)
        VX_PRINTF(3, 0);

    std::unique_ptr<CVXErrorData> m_pErrors;
    std::unique_ptr<CVXGPTokenizer> m_pTokenizer;
    std::unique_ptr<CVXGPPreprocessor> m_pPreprocessor;
    const CVXGPCToken* m_pCurrent = nullptr;
};
