// CVXGPImg: the graphic object of a picture clip: one still or animated
// logical image drawn into a rectangle of the frame, with CVXGPImgAtt as its
// object attribute (placement, fixed-ratio flag, image unit). Owned by the
// engine's image unit; used on the rendering thread under that unit's
// service lock. Not copyable: Clone and CopyData copy.
#pragma once

#include <cstdint>

#include "VXDefs.h"
#include "VXGPObjAtt.h"
#include "VXGPObject.h"

class CVXLogImg;
class CVXLogObjValue;

class VX_API CVXGPImgAtt : public CVXGPObjAtt {
public:
    // Offset (0, 0), scale (0.5, 0.5), free position, fixed ratio.
    explicit CVXGPImgAtt(CVXGPObject* owner);

    // Part 7 from the picker; 0 when it has none.
    int LoadObjects(CVXIFGPObjUnitPicker* picker) override;
    // The base's placement, then the fixed-ratio flag, which it answers.
    int LoadPlacement(CVXIFGPObjUnitPicker* picker) override;

    int32_t m_nFixedRatio = 1;
};

class VX_API CVXGPImg : public CVXGPObject {
public:
    explicit CVXGPImg(CVXCObjUnit* unit) : CVXGPObject(unit) {}

    // A fresh attribute holding image (none for null); always 1.
    int Create(CVXLogImg* image);
    // 1 without attribute.
    int IsFixedRatio() const;
    // 0 when set, 2 without attribute or when the part is refused.
    int SetCurCUnitObject(EVX_GPOBJ_CUNIT_TYPE type, CVXLogObject* object);
    // Always 2: a picture takes no partial changes.
    int SetCurCUnitObjectValue(EVX_GPOBJ_CUNIT_TYPE type, CVXLogObjValue* value);

    int Load(CVXIFGPObjUnitPicker* picker) override;
    void Draw(CVXGPDC* dc, const ST_FRECT& rect) override;
    // Same picture, no placement, no unit or page values; null without attribute.
    CVXGPObject* Clone() override;
    int CopyData(CVXGPObject* other) override;
    // The current picture's pixel size; (0, 0) without one.
    void GetUnitSize(CVXSize& size) override;
    // Maps frame into the animation (wrapping with loop, else holding the
    // last frame) and moves it there; 0 without attribute or when refused.
    int SetCurFrame(int frame, float fps, int extra, int loop) override;
    int64_t GetDuration() override;

private:
    CVXGPImgAtt* ImgAtt() const { return static_cast<CVXGPImgAtt*>(GetObjAtt()); }
};
