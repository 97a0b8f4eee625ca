/*
 * Moves an engine video filter's parameters between the engine, value lists and project XML, and
 * makes the wrapper for an effect id. The record found by m_nId tells what an effect has: its
 * level, scale, frame switch and box offset ids, and the parameters to snapshot and save. Snapshot
 * and save both read through ReadParam, so anchor, box, scale and panel values come out alike,
 * while ApplyValueList and LoadXml write back to the engine. The factory makes the engine filter
 * first, then the wrapper, then writes the starting values.
 */
#include "ZEEIFVEffectFilter.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

#include "QFStrID.h"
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

// Bit 0 of the clip option alone decides: option 3 gives 1, option 2 gives 0, and so does a
// missing filter.
int CZEEIFVEffectFilter::GetClipOptionFlag() { return m_pFilter && (m_pFilter->GetClipOption() & 1) ? 1 : 0; }

void CZEEIFVEffectFilter::ApplyValueList(CZEValueData* list)
{
    if (!list || !m_pFilter)
        return;
    for (int i = 0; i < list->GetCount(); ++i) {
        CZETypeValue* entry = list->GetAt(i);
        // Plain values must stand before key 10. From this entry on RestoreKeyFrames takes over
        // and the loop ends, so a plain value placed later would not reach SetValue here.
        if (entry->m_nKey == 10) {
            RestoreKeyFrames(list, i);
            return;
        }
        m_pFilter->SetValue(entry->m_nKey, entry->GetValueAddress());
    }
}

const SZE_VPARAM_SET* CZEEIFVEffectFilter::Params() const
{
    const SZE_VIDEO_EFFECT_RECORD* record = ZE_GetVideoEffectRecord(m_nId);
    return record ? record->params : nullptr;
}

int CZEEIFVEffectFilter::BoxOffsetId() const
{
    const SZE_VIDEO_EFFECT_RECORD* record = ZE_GetVideoEffectRecord(m_nId);
    return record ? record->boxOffsetId : 14;
}

int CZEEIFVEffectFilter::GetLevel()
{
    const SZE_VIDEO_EFFECT_RECORD* record = ZE_GetVideoEffectRecord(m_nId);
    int value = 0;
    if (record && record->levelId >= 0 && m_pFilter)
        m_pFilter->GetValue(record->levelId, &value);
    return value;
}

int CZEEIFVEffectFilter::SetLevel(int value)
{
    const SZE_VIDEO_EFFECT_RECORD* record = ZE_GetVideoEffectRecord(m_nId);
    return record && record->levelId >= 0 && m_pFilter ? m_pFilter->SetValue(record->levelId, &value) : 0;
}

int CZEEIFVEffectFilter::ShowFrame(int show)
{
    const SZE_VIDEO_EFFECT_RECORD* record = ZE_GetVideoEffectRecord(m_nId);
    return record && record->showFrameId >= 0 && m_pFilter ? m_pFilter->SetValue(record->showFrameId, &show) : 0;
}

int CZEEIFVEffectFilter::SnapshotValues(CZEValueData* list)
{
    const SZE_VPARAM_SET* params = Params();
    // A null list asks without reading: the answer is the set's withoutList, or 0 where there is
    // no parameter set.
    if (!list)
        return params ? params->withoutList : 0;
    if (params && m_pFilter) {
        for (const SZE_VPARAM& param : params->snapshot) {
            const ParamValue value = ReadParam(param);
            switch (param.type) {
            case ZE_VP_FLOAT:
                list->SetFloat(param.id, value.f[0]);
                break;
            case ZE_VP_FPOINT:
                list->SetFPoint(param.id, value.f);
                break;
            case ZE_VP_FSIZE:
                list->SetFSize(param.id, value.f);
                break;
            case ZE_VP_ISIZE: {
                int32_t size[2] = {0, 0};
                m_pFilter->GetValue(param.id, size);
                list->SetSize(param.id, size);
                break;
            }
            default:
                list->SetInt(param.id, value.i);
                break;
            }
        }
    }
    // Must come after the parameters, since ApplyValueList stops writing plain values at key 10.
    // It runs, and 1 is returned, even for a class without parameters.
    SnapshotKeyFrames(list);
    return 1;
}

void CZEEIFVEffectFilter::SaveXml(CZEProjElement* element)
{
    const SZE_VPARAM_SET* params = Params();
    if (!element || !params || !m_pFilter)
        return;
    for (const SZE_VPARAM& param : params->save) {
        const ParamValue value = ReadParam(param);
        switch (param.type) {
        case ZE_VP_FLOAT:
            element->SetVIDFloatAttribute(param.id, value.f[0]);
            break;
        case ZE_VP_FPOINT:
        case ZE_VP_FSIZE:
            element->SetVIDFPointAttribute(param.id, value.f[0], value.f[1]);
            break;
        default:
            element->SetVIDAttribute(param.id, value.i);
            break;
        }
    }
}

namespace {

// Each row names an effect, one of its parameters and the value the closed panel leaves there. A
// new row takes effect in snapshots, saves, loads and new effects alike. The address of closed
// goes to SetValue, so its type must stay the integer the engine reads.
constexpr struct {
    int effect, id;
    int32_t closed;
} kPanelMarkers[] = {{23, 103, 0}, {136, 100, 0}, {180, 103, 0}, {187, 103, 0}, {188, 103, 0}, {95, 17, 1}};

} // namespace

bool ZE_VideoEffectPanelMarker(int effectId, int paramId, int32_t* closed)
{
    for (const auto& marker : kPanelMarkers)
        if (marker.effect == effectId && marker.id == paramId) {
            if (closed)
                *closed = marker.closed;
            return true;
        }
    return false;
}

CZEEIFVEffectFilter::ParamValue CZEEIFVEffectFilter::ReadParam(const SZE_VPARAM& param)
{
    ParamValue value;
    // Answers without asking the engine: effect 95 with parameter 17 reads as 1 even while its
    // panel is open, and effect 23 with 103 as 0. A marker listed with a type other than ZE_VP_INT
    // would pass this test by and be read live.
    if (int32_t closed = 0; param.type == ZE_VP_INT && ZE_VideoEffectPanelMarker(m_nId, param.id, &closed)) {
        value.i = closed;
        return value;
    }
    switch (param.type) {
    case ZE_VP_ANCHOR:
        value.i = IsAnchored();
        break;
    case ZE_VP_FLOAT:
        // The scale goes through ReadScale so that an unanswered read gives 1.0; the plain read
        // beside it would leave 0.
        if (const SZE_VIDEO_EFFECT_RECORD* record = ZE_GetVideoEffectRecord(m_nId); record && param.id == record->scaleId)
            value.f[0] = ReadScale();
        else
            m_pFilter->GetValue(param.id, &value.f[0]);
        break;
    case ZE_VP_FPOINT:
        // The box getters, so that a class that moves its box is read there.
        if (param.id == BoxOffsetId())
            GetBoxOffset(value.f);
        else
            m_pFilter->GetValue(param.id, value.f);
        break;
    case ZE_VP_FSIZE:
        if (param.id == 15)
            GetBoxSize(value.f);
        else
            m_pFilter->GetValue(param.id, value.f);
        break;
    default:
        m_pFilter->GetValue(param.id, &value.i);
        break;
    }
    return value;
}

float CZEEIFVEffectFilter::ReadScale() const
{
    const SZE_VIDEO_EFFECT_RECORD* record = ZE_GetVideoEffectRecord(m_nId);
    float scale = 1.0f;
    if (record && record->scaleId >= 0 && m_pFilter)
        m_pFilter->GetValue(record->scaleId, &scale);
    return scale;
}

int CZEEIFVEffectFilter::GetKeyFrameValueFixes(CQFStrIDArry& drop, CQFSIDXValueArry& add)
{
    (void)drop;
    const SZE_VIDEO_EFFECT_RECORD* record = ZE_GetVideoEffectRecord(m_nId);
    if (!record || record->rotateFixId < 0)
        return 0;
    // A track already in add is kept, so a second call adds no duplicate; 1 comes back either way.
    if (add.Find("RotateAngle") < 0)
        add.Add(new CQFSIDIntValue("RotateAngle", ReadIntParam(record->rotateFixId)));
    return 1;
}

void CZEEIFVEffectFilter::LoadXml(CZEProjElement* element)
{
    if (!element || !m_pFilter)
        return;
    // One attribute object walks along the element: Next moves it on and ends the loop with 0. An
    // element without attributes skips the loop, yet the closed markers below are still written.
    for (std::unique_ptr<CZEProjAtt> attribute = element->FirstAttribute(); attribute;) {
        LoadXmlValue(attribute.get(), attribute->GetVID());
        if (!attribute->Next())
            break;
    }
    // An older file may hold the open look: read it as closed.
    for (const auto& marker : kPanelMarkers)
        if (marker.effect == m_nId)
            m_pFilter->SetValue(marker.id, &marker.closed);
}

// Picks the type step by step: int at first, float under ZE_VLOAD_ALL_FLOAT, then the parameter's
// own type from the save set, and last the pair under ZE_VLOAD_ALL_PAIR, which overrides the
// earlier choices. So a parameter saved as float is read as float in a class that otherwise loads
// ints.
void CZEEIFVEffectFilter::LoadXmlValue(CZEProjAtt* attribute, int id)
{
    if (!attribute || !m_pFilter)
        return;
    EZE_VPARAM_TYPE type = ZE_VP_INT;
    if (const SZE_VPARAM_SET* params = Params()) {
        if (params->load == ZE_VLOAD_ALL_FLOAT)
            type = ZE_VP_FLOAT;
        bool listed = false;
        for (const SZE_VPARAM& param : params->save)
            if (param.id == id) {
                listed = true;
                if (param.type != ZE_VP_ANCHOR)
                    type = param.type;
            }
        if (!listed && params->load == ZE_VLOAD_SET_ONLY)
            return;
        // The clip's fitted size is the engine's own: never saved, and an
        // int read from a file would be half of the pair the engine takes.
        for (const SZE_VPARAM& param : params->snapshot)
            if (param.id == id && param.type == ZE_VP_ISIZE)
                return;
        if (params->load == ZE_VLOAD_ALL_PAIR)
            type = ZE_VP_FPOINT;
    }
    if (type == ZE_VP_FLOAT && m_nId == ZE_VEF_CROP_SCALE && id == 16) {
        // An anchored crop would move its centre with the scale; the saved
        // centre comes as its own attribute.
        const int anchored = IsAnchored();
        if (anchored)
            SetAnchored(0);
        const float value = attribute->GetFloat();
        m_pFilter->SetValue(id, &value);
        if (anchored)
            SetAnchored(1);
    } else if (type == ZE_VP_FLOAT) {
        const float value = attribute->GetFloat();
        m_pFilter->SetValue(id, &value);
    } else if (type == ZE_VP_FPOINT || type == ZE_VP_FSIZE) {
        // A text without ":" is the pair (0, 0).
        float pair[2] = {0, 0};
        attribute->GetFPoint(pair[0], pair[1]);
        m_pFilter->SetValue(id, pair);
    } else {
        const int value = attribute->GetInt();
        m_pFilter->SetValue(id, &value);
    }
}

template <>
int CZEEIFVEFOf<40>::GetEffectId() const
{
    int table = -1;
    if (m_pFilter)
        m_pFilter->GetValue(101, &table);
    // Table 3 answers 43. The start value -1 fails this test, so a missing filter or an unanswered
    // read also falls back to the made id.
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
    // As unsigned, a negative id becomes huge, so one comparison refuses both ends: -1 turns into
    // 4294967295 with a 32-bit int.
    return unsigned(id) < unsigned(ZE_VIDEO_EFFECT_COUNT) ? &kZEVideoEffectRecords[id] : nullptr;
}

namespace {

using VideoMaker = CZEEIFFilter* (*)(int id, CVXInterface* engine, CVXIFFilter* filter);

// A template argument must be known when compiling, while the id comes at run time; one maker per
// class, called through a pointer, bridges the two.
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
        // Id 43 stores table number 3 in parameter 101; GetEffectId reads it there and answers 43
        // again. Without this write the answer would depend on the filter's own starting table.
        const int table = id - ZE_VEF_LUT_FIRST;
        filter->SetValue(101, &table);
    }
    // A new effect has the closed panel's look.
    for (const auto& marker : kPanelMarkers)
        if (marker.effect == id)
            filter->SetValue(marker.id, &marker.closed);
    return wrapper;
}
