// CVXGPUnitSelAtt: the combined attribute of a selection spanning several
// runs: the first run's attribute set (not owned) and the brush differences
// registered against it. Owned by the caller that builds it; one thread.
// Not copyable: the difference record owns its values.
#pragma once

#include <cstdint>

#include "VXDefs.h"
#include "VXOTLogObjValue.h"

class CVXLogObject;
class CVXRGPUnitAtt;

class VX_API CVXGPUnitSelAtt {
public:
    explicit CVXGPUnitSelAtt(CVXRGPUnitAtt* base) : m_pBase(base) {}
    CVXGPUnitSelAtt(const CVXGPUnitSelAtt&) = delete;
    CVXGPUnitSelAtt& operator=(const CVXGPUnitSelAtt&) = delete;
    virtual ~CVXGPUnitSelAtt() = default;

    // Parts 4 and 5 only: 1 when the brushes differ in the property key.
    virtual int IsMultiSelAtt(int type, uint8_t key);
    // 1 when the brushes differ in everything: more sets teach nothing.
    virtual int IsFull();
    // 1 when nothing differs.
    virtual int IsNull();
    // Parts 4 and 5 only: registers object against the base's brush.
    virtual void RegSelOther(int type, CVXLogObject* object);
    virtual void RegSelOther(const CVXRGPUnitAtt* other);

    CVXRGPUnitAtt* GetBase() const { return m_pBase; }

protected:
    static bool IsBrushPart(int type) { return type == 4 || type == 5; }

    CVXRGPUnitAtt* m_pBase;
    CVXOTLogBrushValue m_brushValue;
};
