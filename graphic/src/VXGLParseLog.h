// Logs why a text of the effect language did not parse: the first few
// recorded errors with their lines and columns. Free function; the parser's
// thread.
#pragma once

class CVXGLParser;

void VXGL_LogParseErrors(const CVXGLParser& parser, const char* what);
