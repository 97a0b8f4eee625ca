#include "VXGPTokenizer.h"

#include <algorithm>
#include <cstring>

namespace {

enum class RunClass { Letter, Digit, Blank, Other };

// '_' scans as a letter: a run starting with it counts as a letter run.
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBreak(char c) { return c == '\r' || c == '\n'; }
bool IsSpaceOrTab(char c) { return c == ' ' || c == '\t'; }

} // namespace

// A maximal run of letters or digits, or one blank or other character (a
// CR LF or LF CR pair is one run).
struct CVXGPTokenizer::Run {
    const char* p = nullptr;
    int n = 0;
    RunClass cls = RunClass::Other;

    bool IsChar(char c) const { return n == 1 && *p == c; }
};

CVXGPTokenizer::~CVXGPTokenizer() = default;

bool CVXGPTokenizer::Tokenize(const char* source, int length)
{
    if (!source || length < 0 || m_pStart)
        return false;
    const void* zero = std::memchr(source, 0, size_t(length));
    m_pStart = m_pCursor = source;
    m_pEnd = zero ? static_cast<const char*>(zero) : source + length;
    m_bInComment = 0;
    if (!m_text.Alloc(int(m_pEnd - m_pStart)))
        return false;
    IndexLines();

    CVXGPCToken token;
    while (NextToken(token)) {
        CVXGPCToken* last = m_arrTokens.IsEmpty() ? nullptr : &m_arrTokens[m_arrTokens.GetCount() - 1];
        // Blanks and comments in a row become one token; their texts lie side
        // by side in the buffer.
        if (last && last->m_text.BeginsWithSpaceOrTab() && token.m_text.BeginsWithSpaceOrTab()) {
            last->m_text.m_nLength += token.m_text.m_nLength;
            last->m_source.m_nLength += token.m_source.m_nLength;
        } else if (m_arrTokens.Append(token) < 0) {
            return false;
        }
    }
    // The end token sits at the end of the text so that "unexpected end"
    // messages name the last line.
    CVXGPCToken end(this, EVXGP_TOKEN_END);
    end.m_text.m_pStr = TextEnd();
    end.m_source.m_pStr = m_pEnd;
    if (m_arrTokens.Append(end) < 0)
        return false;
    return !m_bInComment;
}

bool CVXGPTokenizer::NextToken(CVXGPCToken& token)
{
    token.Clear();
    token.m_pTokenizer = this;
    Run run;
    if (!m_pCursor || !ScanRun(run))
        return false;
    token.m_source.m_pStr = run.p;
    token.m_text.m_pStr = TextEnd();

    const char c = *run.p;
    const char* next = SkipContinuations(m_pCursor);
    if (c == '/' && next < m_pEnd && (*next == '*' || *next == '/')) {
        m_pCommentStart = run.p;
        ReadComment();
        token.m_nKind = EVXGP_TOKEN_BLANK;
    } else if (c == '"' || c == '\'') {
        AppendText(run.p, 1);
        ReadString(c, !IsIncludeLine());
        token.m_nKind = EVXGP_TOKEN_STRING;
    } else if (c == '<' && IsIncludeLine()) {
        AppendText(run.p, 1);
        ReadString('>', false);
        token.m_nKind = EVXGP_TOKEN_STRING;
    } else {
        token.m_nKind = ReadJoined(run);
    }
    token.m_text.m_nLength = int(TextEnd() - token.m_text.m_pStr);
    token.m_source.m_nLength = int(m_pCursor - run.p);
    return true;
}

void CVXGPTokenizer::GetPosition(const char* at, int* line, int* column) const
{
    int l = 0;
    int c = 0;
    if (at && m_pStart && at >= m_pStart && at <= m_pEnd && !m_arrLineStarts.IsEmpty()) {
        const int32_t offset = int32_t(at - m_pStart);
        const int32_t* first = m_arrLineStarts.begin();
        const int32_t* it = std::upper_bound(first, m_arrLineStarts.end(), offset) - 1;
        l = int(it - first) + 1;
        c = int(offset - *it) + 1;
    }
    if (line)
        *line = l;
    if (column)
        *column = c;
}

int CVXGPTokenizer::BreakLength(const char* p) const
{
    if (p >= m_pEnd || !IsBreak(*p))
        return 0;
    return p + 1 < m_pEnd && IsBreak(p[1]) && p[1] != *p ? 2 : 1;
}

const char* CVXGPTokenizer::SkipContinuations(const char* p) const
{
    while (p < m_pEnd && *p == '\\') {
        const int n = BreakLength(p + 1);
        if (!n)
            break;
        p += 1 + n;
    }
    return p;
}

bool CVXGPTokenizer::ScanRun(Run& run)
{
    const char* p = SkipContinuations(m_pCursor);
    m_pCursor = p;
    if (p >= m_pEnd)
        return false;
    const char* q = p + 1;
    if (IsLetter(*p)) {
        while (q < m_pEnd && IsLetter(*q))
            ++q;
        run.cls = RunClass::Letter;
    } else if (IsDigit(*p)) {
        while (q < m_pEnd && IsDigit(*q))
            ++q;
        run.cls = RunClass::Digit;
    } else if (IsBreak(*p)) {
        q = p + BreakLength(p);
        run.cls = RunClass::Blank;
    } else {
        run.cls = IsSpaceOrTab(*p) ? RunClass::Blank : RunClass::Other;
    }
    run.p = p;
    run.n = int(q - p);
    m_pCursor = q;
    return true;
}

// An include line: looking back over the tokens made so far (blanks and
// comments skipped) we find "include" or "import", then '#', then a line
// break or the start of the text.
bool CVXGPTokenizer::IsIncludeLine() const
{
    int i = m_arrTokens.GetCount() - 1;
    auto previous = [&]() -> const CVXGPCToken* {
        while (i >= 0 && m_arrTokens[i].m_text.BeginsWithSpaceOrTab())
            --i;
        return i >= 0 ? &m_arrTokens[i--] : nullptr;
    };
    const CVXGPCToken* word = previous();
    if (!word || !(word->Is("include") || word->Is("import")))
        return false;
    const CVXGPCToken* hash = previous();
    if (!hash || !hash->Is("#"))
        return false;
    const CVXGPCToken* before = previous();
    return !before || before->m_nKind == EVXGP_TOKEN_NEWLINE;
}

// The cursor stands after the opening '/'; a comment becomes one blank.
void CVXGPTokenizer::ReadComment()
{
    const char* p = SkipContinuations(m_pCursor);
    const bool block = *p == '*';
    m_pCursor = p + 1;
    AppendText(" ", 1);
    if (!block) {
        for (p = SkipContinuations(m_pCursor); p < m_pEnd && !IsBreak(*p); p = SkipContinuations(p + 1)) {
        }
        m_pCursor = p;
        return;
    }
    m_bInComment = 1;
    for (p = SkipContinuations(m_pCursor); p < m_pEnd; p = SkipContinuations(p + 1)) {
        if (*p != '*')
            continue;
        const char* slash = SkipContinuations(p + 1);
        if (slash < m_pEnd && *slash == '/') {
            m_bInComment = 0;
            m_pCursor = slash + 1;
            return;
        }
    }
    m_pCursor = p;
}

// The opening character is in the text already. A string ends after its
// closing character, or unterminated before a line break or the end.
void CVXGPTokenizer::ReadString(char close, bool escapes)
{
    for (const char* p = SkipContinuations(m_pCursor); p < m_pEnd && !IsBreak(*p);
         p = SkipContinuations(m_pCursor)) {
        AppendText(p, 1);
        m_pCursor = p + 1;
        if (*p == close)
            return;
        if (escapes && *p == '\\') {
            const char* escaped = SkipContinuations(m_pCursor);
            if (escaped < m_pEnd && !IsBreak(*escaped)) {
                AppendText(escaped, 1);
                m_pCursor = escaped + 1;
            }
        }
    }
}

// A name, number, blank or other token: later runs join it or are given back.
int32_t CVXGPTokenizer::ReadJoined(const Run& first)
{
    AppendText(first.p, first.n);
    RunClass cls = first.cls;
    const bool spaceOrTab = cls == RunClass::Blank && IsSpaceOrTab(*first.p);
    const bool dot = first.IsChar('.');
    for (;;) {
        const char* before = m_pCursor;
        Run run;
        if (!ScanRun(run))
            break;
        bool join = false;
        switch (cls) {
        case RunClass::Letter:
            join = run.cls == RunClass::Letter || run.cls == RunClass::Digit;
            break;
        case RunClass::Digit:
            join = run.cls == RunClass::Letter || run.cls == RunClass::Digit || run.IsChar('.');
            break;
        case RunClass::Blank:
            join = spaceOrTab && run.cls == RunClass::Blank && IsSpaceOrTab(*run.p);
            break;
        case RunClass::Other:
            // ".5" is a number.
            if (dot && run.cls == RunClass::Digit) {
                cls = RunClass::Digit;
                join = true;
            }
            break;
        }
        if (!join) {
            m_pCursor = before;
            break;
        }
        AppendText(run.p, run.n);
    }
    switch (cls) {
    case RunClass::Letter:
        return EVXGP_TOKEN_NAME;
    case RunClass::Digit:
        return EVXGP_TOKEN_NUMBER;
    case RunClass::Blank:
        return IsBreak(*first.p) ? EVXGP_TOKEN_NEWLINE : EVXGP_TOKEN_BLANK;
    case RunClass::Other:
        break;
    }
    return EVXGP_TOKEN_SYMBOL;
}

// Every token's text is at most as long as the source it was read from, so
// the buffer sized to the source always has room; the check only keeps a
// broken promise from writing past it.
void CVXGPTokenizer::AppendText(const char* p, int n)
{
    if (n <= 0 || m_text.m_nLength > m_text.m_nCapacity - n)
        return;
    std::memcpy(m_text.m_pData + m_text.m_nLength, p, size_t(n));
    m_text.m_nLength += n;
    m_text.m_pData[m_text.m_nLength] = 0;
}

char* CVXGPTokenizer::TextEnd() const
{
    return reinterpret_cast<char*>(m_text.m_pData) + m_text.m_nLength;
}

void CVXGPTokenizer::IndexLines()
{
    m_arrLineStarts.Add(0);
    for (const char* p = m_pStart; p < m_pEnd;) {
        const int n = BreakLength(p);
        p += n ? n : 1;
        if (n)
            m_arrLineStarts.Add(int32_t(p - m_pStart));
    }
}
