// CVXGLSDTranslator: writes one function body of the shader dialect as GLSL
// (type names, intrinsics, saturate, mul and texture sampling rewritten).
// Made on the stack by the GLSL writer for one text; borrows the parser,
// whose texture variables it marks with their sampler states.
#pragma once

#include "VXGPCToken.h"

class CVXGLSDParser;
class CVXString;

class CVXGLSDTranslator {
public:
    CVXGLSDTranslator(CVXGLSDParser& parser, CVXString& text) : m_parser(parser), m_text(text) {}
    CVXGLSDTranslator(const CVXGLSDTranslator&) = delete;
    CVXGLSDTranslator& operator=(const CVXGLSDTranslator&) = delete;

    // From the body's "{" up to, not including, its matching "}". False when
    // the body ends early or its brackets nest too deeply (recorded).
    bool WriteBody(const CVXGPCToken* open);

private:
    // Translates from token on up to the first token at this bracket level
    // that is stop or other, and answers it (not written), or the end token.
    const CVXGPCToken* Until(const CVXGPCToken* token, const char* stop, const char* other,
                             int depth);
    // Writes one token or rewritten construct; answers the token after it.
    const CVXGPCToken* Rewrite(const CVXGPCToken* token, int depth);
    const CVXGPCToken* RewriteSampling(const CVXGPCToken* token, int depth);
    // The argument list after "(": written up to its ")" with closing text.
    const CVXGPCToken* Arguments(const CVXGPCToken* open, const char* closing, int depth);

    void Write(const char* text);
    void Write(const CVXGPCToken& token);

    CVXGLSDParser& m_parser;
    CVXString& m_text;
    bool m_bFailed = false;
};
