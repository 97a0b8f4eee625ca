// CVXRGPTextUnit: the render unit of a rich-text clip (unit kind 7): it owns
// the clip's CVXGPText, made with one empty line in the default title font
// (NanumGothic at 100), and keeps its placement and motion.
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

    // 600 "pos_x" and 601 "pos_y" (setting either marks "pos_changed"), 602
    // "FBoxCX" and 603 "FBoxCY" (read only), as floats; then the base's ids.
    int GetValue(int id, void* out, int flag) override;
    // The text producer pages the text itself.
    int RefitToPage() override { return 0; }
    // Only the alignment: the text producer places the text.
    void SetPosType(int type) override;
    // The base's copy, then the source producer's "pos_x" and "pos_y".
    void CopyValues(CVXRObjUnit* source) override;
    CVXRObjUnit* Clone(CVXMIProducer* producer) override;

protected:
    ~CVXRGPTextUnit() override = default;

    int SetValueLocked(int id, const void* in, int flag) override;
    CVXIFGPObjAtt* NewAtt() override;
    int ApplyObject(EVX_GPOBJ_CUNIT_TYPE part, CVXLogObject* object) override;
    int ApplyObjectValue(EVX_GPOBJ_CUNIT_TYPE part, CVXLogObjValue* value) override;
};
