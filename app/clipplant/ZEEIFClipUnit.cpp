#include "ZEEIFClipUnit.h"

#include "VXIFObjUnit.h"
#include "VXInterface.h"

CZEEIFClipUnit::~CZEEIFClipUnit()
{
    if (m_pUnit && m_pEngine)
        m_pEngine->ReleaseObjUnit(&m_pUnit);
}

int CZEEIFClipUnit::GetUnitKind(int* subKind) const
{
    int sub = -1;
    const int kind = m_pUnit->GetUnitKind(&sub);
    if (subKind)
        *subKind = sub;
    return kind;
}

int CZEEIFClipUnit::GetSubKind() const
{
    int sub = -1;
    GetUnitKind(&sub);
    return sub;
}

int CZEEIFClipUnit::GetLength() const { return m_pUnit->GetLength(); }

void CZEEIFClipUnit::GetSection(int& in, int& out) const
{
    in = out = 0;
    m_pUnit->GetSection(&in, &out);
}

void CZEEIFClipUnit::GetPictureSize(int& width, int& height) const
{
    width = height = 0;
    m_pUnit->GetClipResolution(&width, &height);
}

CZEEIFClipUnit* ZE_NewClipUnitOf(CVXInterface* engine, CVXIFObject* clip)
{
    if (!engine || !clip)
        return nullptr;
    CVXIFObjUnit* unit = engine->GetClipObjUnit(clip, 0, 0);
    return unit ? new CZEEIFClipUnit(unit, engine) : nullptr;
}
