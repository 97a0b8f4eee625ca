/*
 * Implements filters whose int values are described by static records, so one body of code serves
 * the colour and the audio family. A factory checks the id, has the engine create its filter and
 * wraps it in the class for that id; from then on the category and id select the record that names
 * the engine ids to read and write. Snapshots and value lists go by position in that record, while
 * XML goes by engine id. Most access passes through Read and Write, which tolerate a missing id or
 * engine filter.
 */
#include "ZEEIFPlainFilters.h"

#include <memory>
#include <string>

#include "VXInterface.h"
#include "ZEProjElement.h"
#include "ZEValueData.h"

// Category 0 selects the colour table and any other category the audio table. m_nId indexes it
// unchecked, so an object must be built with an id inside its family's table, as the factories do.
const SZE_PLAIN_FILTER_RECORD& CZEEIFPlainFilter::Record() const
{
    const SZE_PLAIN_FILTER_RECORD* table = m_nCategory == 0 ? kZEColorFilterRecords : kZEAudioFilterRecords;
    return table[m_nId];
}

int CZEEIFPlainFilter::Read(int id) const
{
    int value = 0;
    // A negative id means the record has no such value; the result is then 0, the same as a real 0
    // from the engine.
    if (id >= 0 && m_pFilter)
        m_pFilter->GetValue(id, &value);
    return value;
}

int CZEEIFPlainFilter::Write(int id, int value) { return id >= 0 && m_pFilter ? m_pFilter->SetValue(id, &value) : 0; }

int CZEEIFPlainFilter::SetKeyLevel(int key, int value)
{
    const int id = Record().levelId;
    return id >= 0 && m_pFilter ? m_pFilter->SetKeyFrameValue(id, key, &value) : 0;
}

int CZEEIFPlainFilter::GetKeyLevel(int key)
{
    const int id = Record().levelId;
    int value = 0;
    if (id >= 0 && m_pFilter)
        m_pFilter->GetKeyFrameValue(id, key, &value);
    return value;
}

int CZEEIFPlainFilter::SnapshotValues(CZEValueData* list)
{
    if (!list)
        return 0;
    const SZE_PLAIN_FILTER_RECORD& record = Record();
    for (int i = 0; i < record.valueCount; ++i)
        list->SetInt(record.valueIds[i], Read(record.valueIds[i]));
    SnapshotKeyFrames(list);
    return 1;
}

void CZEEIFPlainFilter::ApplyValueList(CZEValueData* list)
{
    if (!list || !m_pFilter)
        return;
    const SZE_PLAIN_FILTER_RECORD& record = Record();
    // Position decides the target, not the entry's own key, so the list must keep the order
    // SnapshotValues writes. With valueCount 2 and three entries, entries 0 and 1 go to
    // valueIds[0] and valueIds[1], and key frames are sought from entry 2. In a shorter list a key
    // 10 entry can stand at a value position and is passed over.
    for (int i = 0; i < record.valueCount && i < list->GetCount(); ++i)
        if (list->GetAt(i)->m_nKey != 10)
            m_pFilter->SetValue(record.valueIds[i], list->GetAt(i)->GetValueAddress());
    RestoreKeyFrames(list, record.valueCount);
}

void CZEEIFPlainFilter::SaveXml(CZEProjElement* element)
{
    if (!element)
        return;
    const SZE_PLAIN_FILTER_RECORD& record = Record();
    for (int i = 0; i < record.valueCount; ++i)
        element->SetVIDAttribute(record.valueIds[i], Read(record.valueIds[i]));
}

void CZEEIFPlainFilter::LoadXml(CZEProjElement* element)
{
    if (!element || !m_pFilter)
        return;
    const SZE_PLAIN_FILTER_RECORD& record = Record();
    // One attribute object is advanced in place by Next. Matching by id makes the order of
    // attributes in the element irrelevant.
    for (std::unique_ptr<CZEProjAtt> attribute = element->FirstAttribute(); attribute;) {
        const int id = attribute->GetVID();
        for (int i = 0; i < record.valueCount; ++i)
            if (record.valueIds[i] == id)
                Write(id, attribute->GetInt());
        if (!attribute->Next())
            break;
    }
}

void CZEEIFAEffectFilter::SaveXmlWithId(CZEProjElement* element)
{
    if (!element)
        return;
    element->SetIntAttribute("ID", GetEffectId());
    SaveXml(element);
}

int CZEEIFAEffectFilter::ReadXml(CZEProjElement* element)
{
    LoadXml(element);
    return 1;
}

// --- Factories ---

namespace {

using PlainMaker = CZEEIFFilter* (*)(int id, CVXInterface* engine, CVXIFFilter* filter);

template <template <int> class Class, int Id>
CZEEIFFilter* MakePlain(int id, CVXInterface* engine, CVXIFFilter* filter)
{
    return new Class<Id>(id, engine, filter);
}

constexpr PlainMaker kColorMakers[] = {&MakePlain<CZEEIFCFOf, 0>, &MakePlain<CZEEIFCFOf, 1>, &MakePlain<CZEEIFCFOf, 2>,
                                       &MakePlain<CZEEIFCFOf, 3>, &MakePlain<CZEEIFCFOf, 4>, &MakePlain<CZEEIFCFOf, 5>};
constexpr PlainMaker kAudioMakers[] = {&MakePlain<CZEEIFAEFOf, 0>, &MakePlain<CZEEIFAEFOf, 1>, &MakePlain<CZEEIFAEFOf, 2>,
                                       &MakePlain<CZEEIFAEFOf, 3>};
// Only the table lengths are checked here. The order matters too: entry n must make the class for
// id n, because the same index picks the record's kind.
static_assert(std::size(kColorMakers) == ZE_COLOR_FILTER_COUNT && std::size(kAudioMakers) == ZE_AUDIO_FILTER_COUNT);

CZEEIFFilter* MakePlainFilter(int category, int id, int count, const SZE_PLAIN_FILTER_RECORD* records,
                              const PlainMaker* makers, CVXInterface* engine)
{
    // The unsigned comparison rejects negative ids as well: -1 becomes the largest unsigned value,
    // which is not below count.
    if (unsigned(id) >= unsigned(count) || !engine)
        return nullptr;
    CVXIFFilter* filter = engine->CreateFilter(category, records[id].kind);
    return filter ? makers[id](id, engine, filter) : nullptr;
}

} // namespace

CZEEIFFilter* ZE_MakeColorFilter(int id, CVXInterface* engine)
{
    return MakePlainFilter(0, id, ZE_COLOR_FILTER_COUNT, kZEColorFilterRecords, kColorMakers, engine);
}

CZEEIFFilter* ZE_MakeAudioEffectFilter(int id, CVXInterface* engine)
{
    return MakePlainFilter(2, id, ZE_AUDIO_FILTER_COUNT, kZEAudioFilterRecords, kAudioMakers, engine);
}
