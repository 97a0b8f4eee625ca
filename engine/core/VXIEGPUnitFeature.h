// The features of the rich-text and picture object units: how the main
// program edits a title in place, exchanges graphic objects with its own
// object model through pickers and sets drawing styles. Each holds one
// counted reference on its render unit and is owned by its object unit.
// User-interface thread; text input and style changes hold the producer's
// service lock while the consumer thread may draw the unit.
#pragma once

#include "VXGPUnitPicker.h"
#include "VXIFObjUnit.h"
#include "VXRGPObjUnit.h"

class CVXRGPTextUnit;

// What both features do alike, over the render unit.
template <class Interface>
class CVXIEGPFeatureBase : public Interface {
public:
    explicit CVXIEGPFeatureBase(CVXRGPObjUnit* unit) : m_pUnit(unit) { m_pUnit->AddRef(); }
    ~CVXIEGPFeatureBase() override { m_pUnit->Release(); }

    CVXIFGPObjAtt* GetAtt() override { return m_pUnit->GetAtt(); }
    void ReleaseAtt() override { m_pUnit->ReleaseAtt(); }
    CVXIFGPObjUnitPicker* CreatePicker() override { return m_pUnit->CreatePicker(); }
    void ReleasePicker(CVXIFGPObjUnitPicker** picker) override;
    void Load(CVXIFGPObjUnitPicker* picker) override { m_pUnit->Load(picker); }
    void SetGCUnitAtt(CVXIFGPObjUnitAttPicker*) override {}
    int SetCurCUnitObject(EVX_GPOBJ_CUNIT_TYPE part, CVXLogObject* object) override
    {
        return m_pUnit->SetCurCUnitObject(part, object);
    }
    int SetCurCUnitObjectValue(EVX_GPOBJ_CUNIT_TYPE part, CVXLogObjValue* value) override
    {
        return m_pUnit->SetCurCUnitObjectValue(part, value);
    }

    CVXRGPObjUnit* GetRenderUnit() const { return m_pUnit; }

protected:
    CVXRGPObjUnit* m_pUnit;
};

template <class Interface>
void CVXIEGPFeatureBase<Interface>::ReleasePicker(CVXIFGPObjUnitPicker** picker)
{
    if (!picker || !*picker)
        return;
    delete *picker;
    *picker = nullptr;
}

class VX_API CVXIEGPImgUnitFeature final : public CVXIEGPFeatureBase<CVXIFGPImgUnitFeature> {
public:
    using CVXIEGPFeatureBase::CVXIEGPFeatureBase;
};

class VX_API CVXIEGPTextUnitFeature final : public CVXIEGPFeatureBase<CVXIFGPTextUnitFeature> {
public:
    explicit CVXIEGPTextUnitFeature(CVXRGPTextUnit* unit);

    void SetGCUnitAtt(CVXIFGPObjUnitAttPicker* picker) override;
    void SetCurSel(const CVXIdxRange* range) override;
    int GetString(CVXWString* out) override;
    EVX_HOR_ALIGN_TYPE GetHorTextAlign() override;
    int InputKey(unsigned key) override;
    int InputChar(VXWChar ch) override;
    int InputString(const VXWChar* text, int length) override;
    int CompositionString(const VXWChar* text, int length, EVX_IME_STATE state) override;
    void SetHorTextAlign(EVX_HOR_ALIGN_TYPE align) override;

private:
    CVXGPText* Text() const;
};
