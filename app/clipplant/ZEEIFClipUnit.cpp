#include "ZEEIFClipUnit.h"

#include <algorithm>
#include <vector>

#include "VXIFObjUnit.h"
#include "VXInterface.h"
#include "ZEEIFUnitValues.h"
#include "ZEValueData.h"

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

void CZEEIFClipUnit::GetValues(CZEValueData& values) const
{
    int sub = -1;
    const int kind = m_pUnit->GetUnitKind(&sub);
    for (const SZE_UNIT_VALUE_ID& value : ZE_GetUnitValueIds(kind, sub)) {
        // Room for the widest layout (two floats).
        union {
            int32_t whole;
            float number;
            float pair[2];
        } data {};
        if (!m_pUnit->GetValue(value.id, &data, 0))
            continue;
        switch (value.type) {
        case ZE_VALUE_INT: values.SetInt(value.id, data.whole); break;
        case ZE_VALUE_FLOAT: values.SetFloat(value.id, data.number); break;
        case ZE_VALUE_FPOINT: values.SetFPoint(value.id, data.pair); break;
        case ZE_VALUE_FSIZE: values.SetFSize(value.id, data.pair); break;
        default: break;
        }
    }
}

int CZEEIFClipUnit::SetValues(const CZEValueData& values)
{
    int sub = -1;
    const int kind = m_pUnit->GetUnitKind(&sub);
    const std::vector<SZE_UNIT_VALUE_ID> ids = ZE_GetUnitValueIds(kind, sub);
    int written = 0;
    for (int i = 0; i < values.GetCount(); ++i) {
        const CZETypeValue* value = values.GetAt(i);
        // The engine reads the layout the id implies: a value of another
        // type would be read past its end.
        const bool known = std::any_of(ids.begin(), ids.end(), [value](const SZE_UNIT_VALUE_ID& id) {
            return id.id == value->m_nKey && id.type == value->GetType();
        });
        if (known && m_pUnit->SetValue(value->m_nKey, value->GetValueAddress(), 0))
            ++written;
    }
    return written;
}

bool CZEEIFClipUnit::CopyObjectTo(CZEEIFClipUnit& target) const
{
    auto* from = dynamic_cast<CVXIFGPObjUnitFeature*>(m_pUnit->m_pFeature);
    auto* to = dynamic_cast<CVXIFGPObjUnitFeature*>(target.m_pUnit->m_pFeature);
    if (!from || !to || target.GetUnitKind() != GetUnitKind())
        return false;
    CVXIFGPObjUnitPicker* picker = from->CreatePicker();
    if (!picker)
        return false;
    to->Load(picker);
    from->ReleasePicker(&picker);
    return true;
}

CZEEIFClipUnit* ZE_NewClipUnitOf(CVXInterface* engine, CVXIFObject* clip)
{
    if (!engine || !clip)
        return nullptr;
    CVXIFObjUnit* unit = engine->GetClipObjUnit(clip, 0, 0);
    return unit ? new CZEEIFClipUnit(unit, engine) : nullptr;
}
