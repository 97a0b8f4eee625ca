// CVXGLSamplerData: one parsed sampler state (its name code and key/value
// entries as text). Owned by its parser's sampler list; the parser's thread.
// The entry syntax belongs to the dialect.
#pragma once

#include <cstdint>

#include "VXArray.h"
#include "VXDefs.h"
#include "VXGLData.h"

class CVXGLTokenStream;
class CVXGPStrLexer;

class VX_API CVXGLSamplerData : public CVXGLData {
public:
    CVXGLSamplerData() = default;
    ~CVXGLSamplerData() override;

    // Reads one entry after the current token; an EVXGL_STEP result.
    virtual int ParseEntry(CVXGLTokenStream& stream) = 0;

    void AddEntry(const CVXGPStrLexer& key, const CVXString& value);
    int GetCount() const { return m_arrKeys.GetCount(); }

    // EVXGL_TYPE_DEF_SAMPLER for "def_sampler"; 0 for an unknown name.
    int32_t m_nName = 0;
    // Same length: entry i is {m_arrKeys[i], m_arrValues[i]}.
    CVXArray<CVXString> m_arrKeys;
    CVXArray<CVXString> m_arrValues;
};
