#include "VXRGPObjUnit.h"

#include "VXEngineHandler.h"
#include "VXIFObjUnit.h"
#include "VXInterface.h"
#include "VXMIProducer.h"
#include "VXServiceLock.h"

namespace {

// The longest page side the graphic objects are laid out for.
constexpr int kMaxPageSize = 4096;

} // namespace

CVXRGPObjUnit::~CVXRGPObjUnit() = default;

void CVXRGPObjUnit::SetGPObject(std::unique_ptr<CVXGPObject> object)
{
    object->SetMaxPageSize(kMaxPageSize);
    m_pObject = std::move(object);
    RefitToPage();
}

CVXIFGPObjAtt* CVXRGPObjUnit::GetAtt()
{
    if (m_pAtt) {
        m_pAtt->AddRef();
        return m_pAtt;
    }
    m_pAtt = NewAtt();
    if (m_pAtt)
        m_pAtt->Update();
    return m_pAtt;
}

void CVXRGPObjUnit::ReleaseAtt()
{
    // The object forgets itself here (ForgetAtt) when this was the last.
    if (m_pAtt)
        m_pAtt->Release();
}

void CVXRGPObjUnit::UpdateAtt()
{
    if (m_pAtt)
        m_pAtt->Update();
}

void CVXRGPObjUnit::ForgetAtt(const CVXIFGPObjAtt* att)
{
    if (m_pAtt == att)
        m_pAtt = nullptr;
}

int CVXRGPObjUnit::AfterStyleChange(int answer)
{
    if (answer == 0 || answer == 4)
        UpdateAtt();
    return answer;
}

int CVXRGPObjUnit::SetCurCUnitObject(EVX_GPOBJ_CUNIT_TYPE part, CVXLogObject* object)
{
    if (!m_pObject)
        return 2;
    CVXServiceLock lock(GetProducer());
    return AfterStyleChange(ApplyObject(part, object));
}

int CVXRGPObjUnit::SetCurCUnitObjectValue(EVX_GPOBJ_CUNIT_TYPE part, CVXLogObjValue* value)
{
    if (!m_pObject)
        return 2;
    CVXServiceLock lock(GetProducer());
    return AfterStyleChange(ApplyObjectValue(part, value));
}

int CVXRGPObjUnit::RefitToPage()
{
    if (!m_pObject)
        return 0;
    int size[2] = {0, 0};
    if (g_pEngIFHandler)
        g_pEngIFHandler->GetPreviewSize(size, nullptr);
    if (size[0] > 0 && size[1] > 0) {
        CVXServiceLock lock(GetProducer());
        m_pObject->SetPageRes(ST_SIZE{size[0], size[1]});
    }
    return 1;
}
