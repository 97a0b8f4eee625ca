/*
 * Turns source text into a preprocessed token array and gives a parser a cursor over it, with
 * lookahead, skipping, unescaping of strings and error messages that carry a position. Load has to
 * succeed first: it tokenizes, runs the preprocessor and points m_pCurrent into the preprocessor's
 * output, which the stepping methods then walk. The end token closing that array is what stops
 * their loops. Errors gather in one object shared with the preprocessor, and the parsing helpers
 * return step codes that tell a recovered error from running out of tokens.
 */
#include "VXGLTokenStream.h"

#include "VXErrorData.h"
#include "VXGPPreprocessor.h"
#include "VXGPTokenizer.h"
#include "VXMemory.h"
#include "VXString.h"

namespace {

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool IsOctal(char c) { return c >= '0' && c <= '7'; }

// The value of a simple escape's letter, or -1.
int SimpleEscape(char c)
{
    switch (c) {
    case '"':
    case '\'':
    case '?':
    case '\\':
        return c;
    case 'a':
        return '\a';
    case 'b':
        return '\b';
    case 'f':
        return '\f';
    case 'n':
        return '\n';
    case 'r':
        return '\r';
    case 't':
        return '\t';
    case 'v':
        return '\v';
    case '0':
        return 0;
    default:
        return -1;
    }
}

} // namespace

CVXGLTokenStream::CVXGLTokenStream()
    : m_pErrors(std::make_unique<CVXErrorData>()), m_pTokenizer(std::make_unique<CVXGPTokenizer>())
{
}

CVXGLTokenStream::~CVXGLTokenStream() = default;

// A stream takes one source: once a preprocessor exists, later calls return false and leave the
// cursor alone. Errors found while preprocessing do not make Load fail; callers learn of them
// through HasError.
bool CVXGLTokenStream::Load(const char* source, int length)
{
    if (m_pPreprocessor)
        return false;
    if (!m_pTokenizer->Tokenize(source, length)) {
        // An unterminated comment is the one tokenizer failure given a message here; for others
        // this method only returns false.
        if (const char* comment = m_pTokenizer->OpenComment()) {
            int line = 0;
            int column = 0;
            m_pTokenizer->GetPosition(comment, &line, &column);
            m_pErrors->Add("", line, column, 0, "Unterminated comment");
        }
        return false;
    }
    m_pPreprocessor = std::make_unique<CVXGPPreprocessor>(m_pTokenizer.get(), m_pErrors.get());
    m_pPreprocessor->Run(0);
    // Preprocessing may stop early (an else outside a conditional): the
    // tokenizer's end token closes the output whatever was copied.
    CVXGPTokenArray& output = m_pPreprocessor->GetOutput();
    if (output.Append(EndToken()) < 0)
        return false;
    // Taken after the last Append, because growing the array may move its storage.
    m_pCurrent = output.GetData();
    return true;
}

CVXGPCToken CVXGLTokenStream::EndToken() const
{
    const CVXGPTokenArray& tokens = m_pTokenizer->GetTokens();
    return tokens.IsEmpty() ? CVXGPCToken(m_pTokenizer.get(), EVXGP_TOKEN_END)
                            : tokens[tokens.GetCount() - 1];
}

void CVXGLTokenStream::ReportError(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    ReportErrorV(m_pCurrent, format, arguments);
    va_end(arguments);
}

void CVXGLTokenStream::ReportErrorAt(const CVXGPCToken* at, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    ReportErrorV(at, format, arguments);
    va_end(arguments);
}

void CVXGLTokenStream::ReportErrorV(const CVXGPCToken* at, const char* format, va_list arguments)
{
    int line = 0;
    int column = 0;
    if (at)
        m_pTokenizer->GetPosition(at->m_source.m_pStr, &line, &column);
    m_pErrors->AddV("", line, column, 0, format, arguments);
}

bool CVXGLTokenStream::HasError() const { return m_pErrors->IsHasError() != 0; }

// Returns a new zero-terminated block that the caller must free, or null when the token lacks
// matching quotes or memory runs out. Escapes can put zero bytes inside the result, so only length
// gives its true size.
char* CVXGLTokenStream::Unescape(const CVXGPCToken& token, int* length)
{
    const CVXGPStrLexer& text = token.m_text;
    const int n = text.Length();
    if (n < 2 || (text.First() != '"' && text.First() != '\'') || text.Last() != text.First())
        return nullptr;
    // Unescaping never lengthens the text, so the n - 2 characters between the quotes plus the
    // terminator fit in n - 1 bytes.
    char* result = static_cast<char*>(VXI_Malloc(size_t(n) - 1));
    if (!result)
        return nullptr;
    const char* p = text.m_pStr + 1;
    const char* const end = text.m_pStr + n - 1;
    int k = 0;
    while (p < end) {
        const char c = *p++;
        if (c != '\\') {
            result[k++] = c;
            continue;
        }
        if (p == end)
            break;
        const char e = *p++;
        if (const int value = SimpleEscape(e); value >= 0) {
            result[k++] = char(value);
        } else if (e == 'x') {
            // Takes exactly two hex digits: \x41 gives 4 * 16 + 1 = 65. With fewer, only the \x is
            // dropped and the following characters are copied as text.
            if (end - p >= 2 && HexValue(p[0]) >= 0 && HexValue(p[1]) >= 0) {
                result[k++] = char(HexValue(p[0]) * 16 + HexValue(p[1]));
                p += 2;
            }
        } else if (e >= '1' && e <= '7') {
            // Reads up to three octal digits: \101 goes through 1 and 8 to 65.
            int value = e - '0';
            for (int digits = 1; digits < 3 && p < end && IsOctal(*p); ++digits)
                value = value * 8 + (*p++ - '0');
            result[k++] = char(value);
        }
        // Any other escaped character is dropped with its backslash.
    }
    result[k] = 0;
    if (length)
        *length = k;
    return result;
}

// Moves to the next token that is not blank, but never beyond the end token. False means that
// nothing is left to read.
bool CVXGLTokenStream::Advance(bool report)
{
    if (!m_pCurrent)
        return false;
    if (!m_pCurrent->IsEnd())
        ++m_pCurrent;
    while (m_pCurrent->IsBlank())
        ++m_pCurrent;
    if (!m_pCurrent->IsEnd())
        return true;
    if (report)
        ReportError("Unexpected EOF");
    return false;
}

// Unlike Advance, moves by a single token, so blanks are seen too, and reports nothing at the end.
bool CVXGLTokenStream::Step()
{
    if (AtEnd())
        return false;
    ++m_pCurrent;
    return !m_pCurrent->IsEnd();
}

// Copies the next token that is not blank and leaves the cursor in place. At the end it copies the
// end token and always adds an error, so it does not suit places where the source may end.
bool CVXGLTokenStream::Peek(CVXGPCToken& token)
{
    if (!m_pCurrent)
        return false;
    const CVXGPCToken* next = m_pCurrent->IsEnd() ? m_pCurrent : m_pCurrent + 1;
    while (next->IsBlank())
        ++next;
    token = *next;
    if (!next->IsEnd())
        return true;
    ReportError("Unexpected EOF");
    return false;
}

// For optional keywords: without a match the cursor stays put, so the caller can try something
// else. A matched keyword must have a token after it, or the result is EVXGL_STEP_ERROR.
int CVXGLTokenStream::Accept(const char* keyword)
{
    if (!Is(keyword))
        return EVXGL_STEP_OTHER;
    return Advance(true) ? EVXGL_STEP_DONE : EVXGL_STEP_ERROR;
}

int CVXGLTokenStream::GetName(CVXGPStrLexer& name, const char* stop)
{
    if (m_pCurrent && m_pCurrent->IsName()) {
        name = m_pCurrent->m_text;
        return EVXGL_STEP_DONE;
    }
    // Reported before Recover moves the cursor, so the message points at the offending token.
    ReportError("Expected '%s'", "name value");
    return Recover(stop);
}

int CVXGLTokenStream::ReadName(CVXString& name, const char* stop)
{
    if (!Advance(true))
        return EVXGL_STEP_EOF;
    CVXGPStrLexer slice;
    const int result = GetName(slice, stop);
    if (result == EVXGL_STEP_DONE)
        name.SetString(slice.m_pStr, slice.Length());
    return result;
}

int CVXGLTokenStream::Expect(const char* text, const char* stop)
{
    if (!Advance(true))
        return EVXGL_STEP_EOF;
    if (Is(text))
        return EVXGL_STEP_DONE;
    // Recovery comes first, so the message is placed at the stop token. If the source runs out
    // instead, SkipTo has already reported it and no second message is added.
    const int result = Recover(stop);
    if (result == EVXGL_STEP_ERROR)
        ReportError("Expected '%s'", text);
    return result;
}

// Tests the current token before moving, so a cursor already on text stays there. Brace blocks are
// crossed whole: from the a in "a { ; } ;" a search for ";" ends at the last one.
bool CVXGLTokenStream::SkipTo(const char* text, const char* other, bool report)
{
    while (!AtEnd()) {
        if (Is(text) || (other && Is(other)))
            return true;
        if (Is("{") && !SkipBlock())
            break;
        Advance(false);
    }
    if (report && m_pCurrent)
        ReportError("Unexpected EOF");
    return false;
}

// Leaves the cursor on the "}" matching the current "{", or on the end token if there is none. For
// "{ { } }" the depth runs 1, 2, 1, 0.
bool CVXGLTokenStream::SkipBlock()
{
    if (!Is("{"))
        return false;
    int depth = 0;
    for (; !m_pCurrent->IsEnd(); ++m_pCurrent) {
        if (m_pCurrent->Is("{"))
            ++depth;
        else if (m_pCurrent->Is("}") && --depth == 0)
            return true;
    }
    return false;
}

// EVXGL_STEP_ERROR means that the cursor stands on stop and parsing can go on from there.
int CVXGLTokenStream::Recover(const char* stop)
{
    return SkipTo(stop, nullptr, true) ? EVXGL_STEP_ERROR : EVXGL_STEP_EOF;
}
