// CVXRGPImgUnit: the render unit of a picture clip (unit kind 8): it owns
// the clip's CVXGPImg and, when a still or animated picture is loaded into a
// fresh clip, gives the clip its length. Reference counted; user-interface
// thread (see CVXRGPObjUnit).
#pragma once

#include <cstdint>

#include "VXRGPObjUnit.h"

class CVXGPImg;

class VX_API CVXRGPImgUnit : public CVXRGPObjUnit {
public:
    explicit CVXRGPImgUnit(CVXMIProducer* producer);

    CVXGPImg* GetImg() const;

    // Frames a picture lasts at fps: an animation's duration (microseconds,
    // above 0) rounded half to even, else seconds x fps rounded half away
    // from zero; at least 1.
    static int PictureLength(int64_t durationUs, int seconds, double fps);

    int GetUnitKind(int* subKind) override;
    CVXIFGPObjUnitPicker* CreatePicker() override;
    // Loads the picture; a placed unit re-syncs its motion, a new one gives
    // a clip whose "length" is 0 the picture's length and fits the picture
    // into the output.
    void Load(CVXIFGPObjUnitPicker* picker) override;
    // 600 the motion record's repeat, 601 the fixed-ratio flag (ints); then
    // the base's ids.
    int GetValue(int id, void* out, int flag) override;
    CVXRObjUnit* Clone(CVXMIProducer* producer) override;

protected:
    ~CVXRGPImgUnit() override = default;

    int SetValueLocked(int id, const void* in, int flag) override;
    CVXIFGPObjAtt* NewAtt() override;
    int ApplyObject(EVX_GPOBJ_CUNIT_TYPE part, CVXLogObject* object) override;
    int ApplyObjectValue(EVX_GPOBJ_CUNIT_TYPE part, CVXLogObjValue* value) override;

private:
    // The host's still-picture duration in seconds (4 when unset).
    static int StillSeconds();
};
