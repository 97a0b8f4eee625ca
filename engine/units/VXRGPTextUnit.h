// CVXRGPTextUnit: the render unit of a rich-text clip (unit kind 7): it owns
// the clip's CVXGPText, made with one empty line in the default title font.
// Reference counted; user-interface thread (see CVXRGPObjUnit).
#pragma once

#include "VXRGPObjUnit.h"

class CVXGPText;

class VX_API CVXRGPTextUnit : public CVXRGPObjUnit {
public:
    explicit CVXRGPTextUnit(CVXMIProducer* producer);

    CVXGPText* GetText() const;

    int GetUnitKind(int* subKind) override;
    CVXIFGPObjUnitPicker* CreatePicker() override;
    // The text clears itself and loads the picker's lines, under the lock.
    void Load(CVXIFGPObjUnitPicker* picker) override;

protected:
    ~CVXRGPTextUnit() override = default;

    CVXIFGPObjAtt* NewAtt() override;
    int ApplyObject(EVX_GPOBJ_CUNIT_TYPE part, CVXLogObject* object) override;
    int ApplyObjectValue(EVX_GPOBJ_CUNIT_TYPE part, CVXLogObjValue* value) override;
};
