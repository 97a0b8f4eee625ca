// CVXGLEFStructData: a structure of an effect file, written at most once
// into each shader text; its members are CVXGLEFValue (written with their
// semantics). Owned by the effect-file parser; its thread.
#pragma once

#include <cstdint>

#include "VXDefs.h"
#include "VXGLStructData.h"

class VX_API CVXGLEFValue : public CVXGLValue {
public:
    using CVXGLValue::CVXGLValue;
    ~CVXGLEFValue() override;
};

class VX_API CVXGLEFStructData : public CVXGLStructData {
public:
    ~CVXGLEFStructData() override;

    void ResetWritten() override { m_bWritten = 0; }
    void Write(CVXString& text) override { WriteOnce(text); }
    CVXGLValue* NewMember() override;
    // The structure unless already written; true when it wrote it.
    bool WriteOnce(CVXString& text);

    int32_t m_bWritten = 0;
};
