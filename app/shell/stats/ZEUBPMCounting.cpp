/*
 * Counts how unit presets, objects, texts and added clips are used and turns the counts into
 * reports. The executives at the end make a producer from a record's key, and a producer with
 * parts makes these in CreateSub. Objects are counted by the ids from ZE_UsageObjectIds, while a
 * text record must carry a CZEUBPMPDTextRawData. CreateReport gives null where a key or count has
 * nothing to send, and AppendQuery writes a text report's pairs into the URL.
 */
#include "ZEUBPMCounting.h"

#include <cstdio>

#include "QFUBPM.h"
#include "ZEEIFWrappers.h"
#include "ZEUBPMQuery.h"

bool CQFUBPMTUDataRepDirector::AppendQuery(std::string& url)
{
    if (m_type.empty())
        return false;
    ZE_AppendQueryPair(url, "type", m_type);
    ZE_AppendQueryPair(url, "font", m_face);
    ZE_AppendQueryPair(url, "height", m_nHeight);
    ZE_AppendQueryPair(url, "color", m_nColor);
    ZE_AppendQueryPair(url, "ol_ratio", m_nOutlineRatio);
    ZE_AppendQueryPair(url, "sd_ratio", m_nShadowRatio);
    return true;
}

std::unique_ptr<CQFUBPMRepProducer> CZEUBPMUnitPD::CreateReport(int)
{
    // CreateProducer makes a director for whatever key it is given, so other families are counted
    // but yield no report.
    switch (GetKey()) {
    case 1: return CopyHints("txt_ut_ps", 2);
    case 2: return CopyHints("sh_ut_ps", 2);
    case 5: return CopyHints("sti_ut_ps", 2);
    default: return nullptr;
    }
}

std::unique_ptr<CQFUBPMRepProducer> CZEUBPMPatternPD::CreateReport(int)
{
    return GetKey() == 1 ? CopyHints("add_tclip", 4) : nullptr;
}

// Family 2 with key 17 gives "clip_trans/17". The range test comes first because family - 1
// indexes the names.
std::unique_ptr<CQFUBPMRepProducer> CZEUBPMObjUnitPD::CreateReport(int family)
{
    static const char* const kNames[] = {"clip_ef", "clip_trans", "track_trans"};
    if (family < 1 || family > 3)
        return nullptr;
    char type[64];
    std::snprintf(type, sizeof type, "%s/%d", kNames[family - 1], GetKey());
    return CopyHints(type, 2);
}

// A null object fails both casts and gives false; first and second are then left as they were.
bool ZE_UsageObjectIds(const CQFObject* object, int& first, int& second)
{
    if (const auto* filter = dynamic_cast<const CZEEIFFilter*>(object)) {
        first = filter->GetCategory();
        second = filter->GetEffectId();
        return true;
    }
    if (const auto* unit = dynamic_cast<const CZEEIFFeatureUnit*>(object)) {
        first = unit->GetKind();
        second = unit->GetId();
        return true;
    }
    return false;
}

std::unique_ptr<CQFUBPMProducer> CZEUBPMObjectPD::CreateSub(const CQFUBPMPDData* record)
{
    return std::make_unique<CZEUBPMObjUnitPD>(record->m_nKey);
}

// Adding and removing share this walk so that both derive the same ids from an object. The result
// is the number of objects recognised, not a count left in the producer.
int CZEUBPMObjectPD::CountPack(const CQFUBPMPDPackData* pack, bool add)
{
    if (!pack || !pack->m_pObjects || pack->m_nCount <= 0)
        return 0;
    int counted = 0;
    for (int i = 0; i < pack->m_nCount; ++i) {
        int first = 0, second = 0;
        if (!ZE_UsageObjectIds(pack->m_pObjects[i], first, second))
            continue;
        // The record lives for this pass only, so Add and Remove must not keep its address.
        const CQFUBPMPartPDData record(first, second, GetKey());
        add ? Add(&record) : Remove(&record);
        ++counted;
    }
    return counted;
}

int CZEUBPMObjectPD::AddPack(const CQFUBPMPDPackData* pack) { return CountPack(pack, true); }

int CZEUBPMObjectPD::RemovePack(const CQFUBPMPDPackData* pack) { return CountPack(pack, false); }

const CZEUBPMPDTextRawData* CZEUBPMTextUnitDataPD::RawOf(const CQFUBPMPDData* record)
{
    const auto* carrier = dynamic_cast<const CQFUBPMCPData*>(record);
    return carrier ? dynamic_cast<const CZEUBPMPDTextRawData*>(carrier->m_pRaw) : nullptr;
}

int CZEUBPMTextUnitDataPD::Add(const CQFUBPMPDData* record)
{
    const CZEUBPMPDTextRawData* raw = RawOf(record);
    if (!raw)
        return -1;
    m_height.Add(raw->m_nHeight);
    m_color.Add(raw->m_nColor);
    m_outline.Add(raw->m_nOutlineRatio);
    m_shadow.Add(raw->m_nShadowRatio);
    return ++m_nCount;
}

// The record must hold the values it was added with, as each array is lowered by value.
int CZEUBPMTextUnitDataPD::Remove(const CQFUBPMPDData* record)
{
    const CZEUBPMPDTextRawData* raw = RawOf(record);
    if (!raw)
        return -1;
    m_height.Remove(raw->m_nHeight);
    m_color.Remove(raw->m_nColor);
    m_outline.Remove(raw->m_nOutlineRatio);
    m_shadow.Remove(raw->m_nShadowRatio);
    if (m_nCount > 0)
        --m_nCount;
    return m_nCount;
}

std::unique_ptr<CQFUBPMRepProducer> CZEUBPMTextUnitDataPD::CreateReport(int)
{
    if (m_nCount <= 0)
        return nullptr;
    // Each top value comes from its own array, so the report may join one record's height with
    // another's colour.
    auto report = std::make_unique<CQFUBPMTUDataRepDirector>("txt_ut", 2);
    report->m_face = m_face;
    report->m_nHeight = m_height.TopKey();
    report->m_nColor = m_color.TopKey();
    report->m_nOutlineRatio = m_outline.TopKey();
    report->m_nShadowRatio = m_shadow.TopKey();
    return report;
}

// The key is the record's m_nValue here, not m_nKey. The face is fixed now, since later Adds do
// not touch it.
std::unique_ptr<CQFUBPMProducer> CZEUBPMTextDataCP::CreateSub(const CQFUBPMPDData* record)
{
    const auto* carrier = dynamic_cast<const CQFUBPMCPData*>(record);
    const std::string face = carrier && carrier->m_pRaw ? carrier->m_pRaw->m_text : std::string();
    return std::make_unique<CZEUBPMTextUnitDataPD>(record->m_nValue, face);
}

void CZEUBPMTextDataCP::Report(CQFUBPMCollector* collector, int flag)
{
    if (!collector || !ShouldReport(flag))
        return;
    CQFUBPMProducer* most = nullptr;
    // The strict comparison keeps the earlier of equals: counts 3, 5, 5 pick the second. If the
    // highest count is 0, CreateReport gives null and nothing is posted.
    for (const auto& sub : m_subs)
        if (!most || sub->GetCount() > most->GetCount())
            most = sub.get();
    if (most)
        if (auto report = most->CreateReport(GetKey()))
            collector->PostReport(std::move(report));
}

std::unique_ptr<CQFUBPMProducer> CZEUBPMUnitUtilizeExct::CreateProducer(const CQFUBPMPDData* record)
{
    return std::make_unique<CZEUBPMUnitPD>(record->m_nKey);
}

// Families outside 1 to 3 get a producer too, but its ShouldReport holds them back.
std::unique_ptr<CQFUBPMProducer> CZEUBPMObjUtilizeExct::CreateProducer(const CQFUBPMPDData* record)
{
    return std::make_unique<CZEUBPMObjectPD>(record->GetKey());
}

std::unique_ptr<CQFUBPMProducer> CZEUBPMObjDataExct::CreateProducer(const CQFUBPMPDData* record)
{
    return record->m_nKey == 1 ? std::make_unique<CZEUBPMTextDataCP>(1) : nullptr;
}

std::unique_ptr<CQFUBPMProducer> CZEUBPMPatternUtilizeExct::CreateProducer(const CQFUBPMPDData* record)
{
    return std::make_unique<CZEUBPMPatternPD>(record->m_nKey);
}
