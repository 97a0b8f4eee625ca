#include "ZEEIFVEffectFilter.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

#include "VXInterface.h"
#include "VXLog.h"
#include "ZEEIFEffectRecords.h"
#include "ZEProjElement.h"
#include "ZEValueData.h"

int CZEEIFVEffectFilter::IsAnchored()
{
    if (!m_pFilter)
        return 0;
    int anchored = 0;
    return m_pFilter->GetValue(13, &anchored) && anchored == 1 ? 1 : 0;
}

void CZEEIFVEffectFilter::SetAnchored(int on)
{
    if (!m_pFilter)
        return;
    const int value = on == 1 ? 1 : 0;
    m_pFilter->SetValue(13, &value);
}

int CZEEIFVEffectFilter::GetClipOptionFlag() { return m_pFilter && (m_pFilter->GetClipOption() & 1) ? 1 : 0; }

void CZEEIFVEffectFilter::ApplyValueList(CZEValueData* list)
{
    if (!list || !m_pFilter)
        return;
    for (int i = 0; i < list->GetCount(); ++i) {
        CZETypeValue* entry = list->GetAt(i);
        if (entry->m_nKey == 10) {
            RestoreKeyFrames(list, i);
            return;
        }
        m_pFilter->SetValue(entry->m_nKey, entry->GetValueAddress());
    }
}

void CZEEIFVEffectFilter::LoadXml(CZEProjElement* element)
{
    if (!element || !m_pFilter)
        return;
    for (std::unique_ptr<CZEProjAtt> attribute = element->FirstAttribute(); attribute;) {
        LoadXmlValue(attribute.get(), attribute->GetVID());
        if (!attribute->Next())
            break;
    }
}

void CZEEIFVEffectFilter::LoadXmlValue(CZEProjAtt* attribute, int id)
{
    if (!attribute || !m_pFilter)
        return;
    const int value = attribute->GetInt();
    m_pFilter->SetValue(id, &value);
}

template <>
int CZEEIFVEFOf<40>::GetEffectId() const
{
    int table = -1;
    if (m_pFilter)
        m_pFilter->GetValue(101, &table);
    if (table >= 0 && table < ZE_VEF_LUT_COUNT)
        return ZE_VEF_LUT_FIRST + table;
    // Another number would name another effect and be saved as such: the
    // table keeps the id it was made with.
    VXI_LogOut(EVX_LOG_WARNING, "colour lookup table %d holds table number %d; keeps its id", m_nId, table);
    return m_nId;
}

// --- Factory ---

const SZE_VIDEO_EFFECT_RECORD* ZE_GetVideoEffectRecord(int id)
{
    return unsigned(id) < unsigned(ZE_VIDEO_EFFECT_COUNT) ? &kZEVideoEffectRecords[id] : nullptr;
}

namespace {

using VideoMaker = CZEEIFFilter* (*)(int id, CVXInterface* engine, CVXIFFilter* filter);

template <int ClassId>
CZEEIFFilter* MakeVideo(int id, CVXInterface* engine, CVXIFFilter* filter)
{
    return new CZEEIFVEFOf<ClassId>(id, engine, filter);
}

template <size_t... I>
constexpr std::array<VideoMaker, sizeof...(I)> VideoMakers(std::index_sequence<I...>)
{
    return {&MakeVideo<kZEVideoEffectRecords[I].classId>...};
}

constexpr auto kVideoMakers = VideoMakers(std::make_index_sequence<ZE_VIDEO_EFFECT_COUNT>());

} // namespace

CZEEIFFilter* ZE_MakeVideoEffectFilter(int id, CVXInterface* engine)
{
    const SZE_VIDEO_EFFECT_RECORD* record = ZE_GetVideoEffectRecord(id);
    if (!record || !engine)
        return nullptr;
    // A wrapper without its engine filter would be dereferenced by most
    // operations: no filter, no wrapper.
    CVXIFFilter* filter = engine->CreateFilter(1, record->kind);
    if (!filter)
        return nullptr;
    CZEEIFFilter* wrapper = kVideoMakers[size_t(id)](id, engine, filter);
    if (record->classId == ZE_VEF_LUT_FIRST) {
        const int table = id - ZE_VEF_LUT_FIRST;
        filter->SetValue(101, &table);
    }
    return wrapper;
}
