// The engine's pickers: they read a unit's graphic object out to another
// party (the main program's object model), which walks them and deletes
// them through the feature's ReleasePicker. Each holds one reference on its
// unit so the object it reads outlives it. User-interface thread.
#pragma once

#include "VXGPUnitPicker.h"

class CVXGPImg;
class CVXGPText;
class CVXRGPObjUnit;
class CVXRGPStrAtt;

// The unit reference both pickers hold.
class VX_API CVXIEGPUnitRef {
public:
    explicit CVXIEGPUnitRef(CVXRGPObjUnit* unit);
    ~CVXIEGPUnitRef();
    CVXIEGPUnitRef(const CVXIEGPUnitRef&) = delete;
    CVXIEGPUnitRef& operator=(const CVXIEGPUnitRef&) = delete;

private:
    CVXRGPObjUnit* m_pUnit;
};

class VX_API CVXIEGPImgUnitPicker final : public CVXIFGPImgUnitPicker {
public:
    CVXIEGPImgUnitPicker(CVXRGPObjUnit* unit, CVXGPImg* img) : m_unit(unit), m_pImg(img) {}

    // A copy of the picture's drawing object for the part; null without.
    CVXLogObject* GetCUnitObject(EVX_GPOBJ_CUNIT_TYPE part) override;
    void GetOffset(ST_FPOINT& offset) override;
    void GetScale(ST_FSIZE& scale) override;
    EVX_POS_TYPE GetPosType() override;
    int GetPageRes(ST_SIZE& size) override;
    int IsFixedRatio() override;

private:
    CVXIEGPUnitRef m_unit;
    CVXGPImg* m_pImg;
};

// A walk over the text's lines and runs: FirstGPLine, NextGPString until it
// answers 0, NextGPLine, and so on; a finished walk has reset itself.
class VX_API CVXIEGPTextUnitPicker final : public CVXIFGPTextUnitPicker {
public:
    CVXIEGPTextUnitPicker(CVXRGPObjUnit* unit, CVXGPText* text);
    ~CVXIEGPTextUnitPicker() override;

    // A copy of the text's drawing object for the part, else of the held
    // run attribute's; null when neither has one.
    CVXLogObject* GetCUnitObject(EVX_GPOBJ_CUNIT_TYPE part) override;
    void GetOffset(ST_FPOINT& offset) override;
    void GetScale(ST_FSIZE& scale) override;
    EVX_POS_TYPE GetPosType() override;
    int GetPageRes(ST_SIZE& size) override;
    int GetGPLineCount() override;
    int FirstGPLine() override;
    int NextGPLine() override;
    int NextGPString() override;
    void SetGPLine(int index) override;
    void SetGPString(int index, const VXWChar* text, int length, CVXRGPStrAtt* attribute) override;
    EVX_HOR_ALIGN_TYPE GeHorTextAlign() override;
    void ResetGPString() override;
    // The object GetCUnitObject copies: the text's or the run attribute's,
    // which the walked text keeps through the walk.
    int LendCUnitObject(EVX_GPOBJ_CUNIT_TYPE type, const CVXLogObject*& part) override;

    CVXRGPStrAtt* GetRunAtt() const { return m_pRunAtt; }

private:
    const CVXLogObject* ObjectFor(EVX_GPOBJ_CUNIT_TYPE part) const;
    // The end of a walk: no run, no line.
    int EndWalk();
    void GiveBack(CVXRGPStrAtt* attribute);

    CVXIEGPUnitRef m_unit;
    CVXGPText* m_pGPText;
    CVXRGPStrAtt* m_pRunAtt = nullptr;
};
