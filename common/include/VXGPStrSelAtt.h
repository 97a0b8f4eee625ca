// CVXGPStrSelAtt: the combined attribute of a rich-text selection spanning
// several runs: besides the brush of CVXGPUnitSelAtt, the font, border and
// shadow differences registered against the base run attribute (not owned).
// Owned by the caller of CVXGPText::GetMultiSelStrAtt; one thread.
#pragma once

#include <cstdint>

#include "VXDefs.h"
#include "VXGPUnitSelAtt.h"
#include "VXOTLogObjValue.h"

class VX_API CVXGPStrSelAtt : public CVXGPUnitSelAtt {
public:
    explicit CVXGPStrSelAtt(CVXRGPUnitAtt* base) : CVXGPUnitSelAtt(base) {}

    // Parts 1, 2 and 6 from their own records; others as the base.
    int IsMultiSelAtt(int type, uint8_t key) override;
    // All four records differ in everything.
    int IsFull() override;
    // No record holds a value and none is full.
    int IsNull() override;
    void RegSelOther(int type, CVXLogObject* object) override;
    void RegSelOther(const CVXRGPUnitAtt* other) override;

private:
    // The record of part 1, 2 or 6; null for other parts.
    CVXOTLogObjValue* RecordOf(int type);

    CVXOTLogFontValue m_fontValue;
    CVXOTLogBorderValue m_borderValue;
    CVXOTLogShadowValue m_shadowValue;
};
