#include "VXRGPObjUnit.h"

#include "VXCClipAgent.h"
#include "VXEngineHandler.h"
#include "VXIFObjUnit.h"
#include "VXInterface.h"
#include "VXMIProducer.h"
#include "VXServiceLock.h"

namespace {

// The longest page side the graphic objects are laid out for.
constexpr int kMaxPageSize = 4096;

} // namespace

CVXRGPObjUnit::~CVXRGPObjUnit()
{
    if (m_pObject)
        SendToProducer(EVX_CLIPAGENT_DETACH, nullptr);
    m_pObject.reset();
}

int CVXRGPObjUnit::SendToProducer(int kind, void* data)
{
    CVXMIProducer* producer = GetProducer();
    mlt_producer handle = producer ? producer->GetProducerHandle() : nullptr;
    if (!handle || !mlt_properties_get_int(MLT_PRODUCER_PROPERTIES(handle), kClipAgentProperty))
        return 0;
    CVXServiceLock lock(producer);
    auto* agent = static_cast<CVXCClipAgent*>(handle->child);
    return agent ? agent->SetData(kind, data) : 0;
}

void CVXRGPObjUnit::SetGPObject(std::unique_ptr<CVXGPObject> object)
{
    object->SetMaxPageSize(kMaxPageSize);
    if (m_pObject)
        SendToProducer(EVX_CLIPAGENT_DETACH, nullptr);
    m_pObject = std::move(object);
    SendToProducer(EVX_CLIPAGENT_ATTACH, m_pObject.get());
    RefitToPage();
}

void CVXRGPObjUnit::UpdateData()
{
    SendToProducer(EVX_CLIPAGENT_REFRESH, nullptr);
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
