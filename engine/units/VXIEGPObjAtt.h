// The attribute objects of the rich-text and picture units: the style at the
// text cursor (CVXIEGPTextAtt) or of a picture (CVXIEGPImgAtt). Made by their
// unit on the first GetAtt, shared and counted (CVXRBase); each holds one
// reference on its unit so the graphic object it reads outlives it.
// User-interface thread.
#pragma once

#include <memory>

#include "VXIFObjUnit.h"
#include "VXRGPObjUnit.h"

class CVXGPImg;
class CVXGPStrSelAtt;
class CVXGPText;
class CVXRGPStrAtt;

// The unit reference and the unit's bookkeeping every attribute object shares.
template <class Interface>
class CVXIEGPAttBase : public Interface {
public:
    explicit CVXIEGPAttBase(CVXRGPObjUnit* unit) : m_pUnit(unit)
    {
        if (m_pUnit)
            m_pUnit->AddRef();
    }
    CVXIEGPAttBase(const CVXIEGPAttBase&) = delete;
    CVXIEGPAttBase& operator=(const CVXIEGPAttBase&) = delete;

protected:
    ~CVXIEGPAttBase() override
    {
        if (!m_pUnit)
            return;
        m_pUnit->ForgetAtt(this);
        m_pUnit->Release();
    }

    CVXRGPObjUnit* m_pUnit;
};

class VX_API CVXIEGPTextAtt final : public CVXIEGPAttBase<CVXIFGPTextAtt> {
public:
    CVXIEGPTextAtt(CVXRGPObjUnit* unit, CVXGPText* text);

    void Clear() override;
    int GetHashCode() override;
    const CVXLogObject* GetCUnitObject(EVX_GPOBJ_CUNIT_TYPE part) override;
    void Update() override;
    // 1 without a multi-selection attribute.
    int IsMultiSelAtt(EVX_GPOBJ_CUNIT_TYPE part, int key) override;
    int IsFull() override;

    CVXRGPStrAtt* GetStrAtt() const { return m_pStrAtt; }

private:
    ~CVXIEGPTextAtt() override;

    CVXGPText* m_pText;
    CVXRGPStrAtt* m_pStrAtt = nullptr;
    std::unique_ptr<CVXGPStrSelAtt> m_pSelAtt;
};

class VX_API CVXIEGPImgAtt final : public CVXIEGPAttBase<CVXIFGPImgAtt> {
public:
    CVXIEGPImgAtt(CVXRGPObjUnit* unit, CVXGPImg* img) : CVXIEGPAttBase(unit), m_pImg(img) {}

    void Clear() override {}
    int GetHashCode() override { return 0; }
    const CVXLogObject* GetCUnitObject(EVX_GPOBJ_CUNIT_TYPE) override { return nullptr; }
    void Update() override {}

private:
    ~CVXIEGPImgAtt() override = default;

    CVXGPImg* m_pImg;
};
