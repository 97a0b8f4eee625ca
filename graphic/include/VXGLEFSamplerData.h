// CVXGLEFSamplerData: a sampler state of an effect file, written at most
// once into each shader text. Owned by the effect-file parser; its thread.
#pragma once

#include <cstdint>

#include "VXDefs.h"
#include "VXGLSamplerData.h"

class VX_API CVXGLEFSamplerData : public CVXGLSamplerData {
public:
    ~CVXGLEFSamplerData() override;

    void ResetWritten() override { m_bWritten = 0; }
    // key "=" tokens up to ";", their texts joined without blanks as the
    // value; an entry with an empty value is not stored.
    int ParseEntry(CVXGLTokenStream& stream) override;
    // "sampler_state name {", one "\n\tkey = value;\n" per entry, "\n};\n";
    // nothing when already written.
    void WriteOnce(CVXString& text);

    int32_t m_bWritten = 0;
};
