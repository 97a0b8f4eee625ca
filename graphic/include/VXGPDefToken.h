// Named token lists of the preprocessor: CVXGPTKParam holds one macro
// argument while a call is expanded (the parameter's name token and the
// argument's tokens); CVXGPDefToken is one macro. The preprocessor owns its
// macros, an expansion owns the arguments it collects; one thread.
#pragma once

#include <cstdint>

#include "VXBase.h"
#include "VXGPCToken.h"

class CVXGPTKParam : public CVXBase {
public:
    CVXGPCToken m_name;
    // Begins with a boundary token and ends in an end token.
    CVXGPTokenArray m_arrTokens;
};

// A macro: its name, its body (m_arrTokens), and for a function-like macro
// the parameter-name tokens (at least one).
class CVXGPDefToken : public CVXGPTKParam {
public:
    int32_t m_bFunction = 0;
    CVXGPTokenArray m_arrParams;
};
