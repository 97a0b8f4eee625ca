// CVXGPStrMeasure: the rich-text engine's holder of one string measurer,
// whose answers it forwards (0 when it holds none). Owns the measurer; one
// thread at a time.
#pragma once

#include <memory>

#include "VXBase.h"
#include "VXDefs.h"
#include "VXStrMeasure.h"

class VX_API CVXGPStrMeasure : public CVXBase {
public:
    // Takes measure (null allowed).
    explicit CVXGPStrMeasure(CVXStrMeasure* measure = nullptr) : m_pMeasure(measure) { }
    CVXGPStrMeasure(const CVXGPStrMeasure&) = delete;
    CVXGPStrMeasure& operator=(const CVXGPStrMeasure&) = delete;

    virtual float GetCharWidth(VXWChar ch);
    virtual float GetStrWidth(const VXWChar* text, int length);
    virtual float GetStrHeight(const VXWChar* text, int length);
    virtual int GetStrSize(const VXWChar* text, int length, ST_FSIZE& size);
    virtual int GetStrSize(const CVXWString* text, ST_FSIZE& size);
    virtual float GetAscent();
    virtual float GetDescent();
    virtual float GetFontMargin();

    CVXStrMeasure* GetMeasure() const { return m_pMeasure.get(); }

private:
    std::unique_ptr<CVXStrMeasure> m_pMeasure;
};
