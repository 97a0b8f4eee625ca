/*
 * Wraps a render unit for the host and picks the adapter type from the unit's kind. Create is the
 * way to get an adapter with a feature; using the constructor directly leaves the feature unset
 * here. The remaining methods forward to the render unit, apart from Refresh, which also reaches
 * the engine's preview, and SendMessage, which goes to the unit's producer.
 */
#include "VXIEObjUnit.h"

#include <new>

#include "VXEngineHandler.h"
#include "VXIEGPUnitFeature.h"
#include "VXInterface.h"
#include "VXMIProducer.h"
#include "VXRGPImgUnit.h"
#include "VXRGPTextUnit.h"
#include "VXRObjUnit.h"

CVXIEObjUnit::CVXIEObjUnit(CVXRObjUnit* unit) : m_pUnit(unit)
{
    m_pUnit->AddRef();
}

CVXIEObjUnit::~CVXIEObjUnit()
{
    // The feature holds a separate reference on the same render unit and gives it back here. The
    // pointer is inherited, so it is cleared before the base destructor runs.
    delete m_pFeature;
    m_pFeature = nullptr;
    m_pUnit->Release();
}

CVXIEObjUnit* CVXIEObjUnit::Create(CVXRObjUnit* unit)
{
    if (!unit)
        return nullptr;
    int subKind = 0;
    switch (unit->GetUnitKind(&subKind)) {
    case EVX_UNIT_TEXT:
        // The reported kind alone is not enough: a unit whose real type does not match it falls
        // through to the plain adapter, without a feature.
        if (auto* text = dynamic_cast<CVXRGPTextUnit*>(unit)) {
            auto* adapter = new (std::nothrow) CVXIEGPTextUnit(unit);
            // If this allocation fails the adapter is still returned, with a null feature, so a
            // caller has to test for the feature even on a text unit.
            if (adapter)
                adapter->m_pFeature = new (std::nothrow) CVXIEGPTextUnitFeature(text);
            return adapter;
        }
        break;
    case EVX_UNIT_PICTURE:
        if (auto* img = dynamic_cast<CVXRGPImgUnit*>(unit)) {
            auto* adapter = new (std::nothrow) CVXIEGPImgUnit(unit);
            if (adapter)
                adapter->m_pFeature = new (std::nothrow) CVXIEGPImgUnitFeature(img);
            return adapter;
        }
        break;
    default:
        break;
    }
    return new (std::nothrow) CVXIEObjUnit(unit);
}

int CVXIEObjUnit::GetValue(int id, void* out, int flag)
{
    return m_pUnit->GetValue(id, out, flag);
}

int CVXIEObjUnit::SetValue(int id, const void* in, int flag)
{
    return m_pUnit->SetValue(id, in, flag);
}

int CVXIEObjUnit::GetUnitKind(int* subKind)
{
    return m_pUnit->GetUnitKind(subKind);
}

void CVXIEObjUnit::GetSectionAt(int* in, int* out, int maxOut, int speed)
{
    m_pUnit->GetSectionAt(in, out, maxOut, speed);
}

void CVXIEObjUnit::GetSection(int* in, int* out)
{
    m_pUnit->GetSection(in, out);
}

int CVXIEObjUnit::GetLength()
{
    return m_pUnit->GetLength();
}

int CVXIEObjUnit::GetWarpSpeed()
{
    return m_pUnit->GetWarpSpeed();
}

int CVXIEObjUnit::GetWarpReverse()
{
    return m_pUnit->GetWarpReverse();
}

int CVXIEObjUnit::GetDurationByWarpSpeed(int speed)
{
    return m_pUnit->GetDurationByWarpSpeed(speed);
}

int CVXIEObjUnit::GetWarpSpeedByDuration(int length)
{
    return m_pUnit->GetWarpSpeedByDuration(length);
}

int CVXIEObjUnit::HasVolume()
{
    return m_pUnit->HasVolume();
}

int CVXIEObjUnit::GetVolumeRange(int* minimum, int* maximum)
{
    return m_pUnit->GetLevelRange(minimum, maximum);
}

void CVXIEObjUnit::GetClipResolution(int* width, int* height)
{
    m_pUnit->GetClipResolution(width, height);
}

void CVXIEObjUnit::Refresh(int updateData)
{
    if (updateData)
        m_pUnit->UpdateData();
    // The handler is null until VXIEG_Load has succeeded and again after unloading; the data
    // update above still takes place then.
    if (g_pEngIFHandler)
        g_pEngIFHandler->RefreshPreview(0, 0, 0);
}

void CVXIEObjUnit::UpdateData()
{
    m_pUnit->UpdateData();
}

int CVXIEObjUnit::UpdateUnitSize()
{
    return m_pUnit->RefitToPage();
}

int CVXIEObjUnit::SendMessage(unsigned message, void* a, void* b)
{
    CVXMIProducer* producer = m_pUnit->GetProducer();
    // A unit without a producer answers 0.
    return producer ? producer->SendMessage(message, a, nullptr, b) : 0;
}
