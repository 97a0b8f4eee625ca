/*
 * Connects the program's usage calls to the counting tree and to the queue of request triggers.
 * Counting calls build a short-lived record on the stack and give it to one of four executives,
 * provided Counting hands that executive out. Single events become records that travel inside a
 * trigger, and an export start makes the executives post their counts as reports. A trigger builds
 * its URL only when BuildUrl is called, from the agent, a path chosen by kind and the record's own
 * pairs. Start has to succeed before there is anything to count into.
 */
#include "ZEUBPMCollector.h"

#include <algorithm>
#include <cstdio>

#include "VXIFObjUnit.h"
#include "VXInterface.h"
#include "ZEClipPlant.h"
#include "ZEConnection.h"
#include "ZEEIFClipUnit.h"
#include "ZEEIFGPAtt.h"
#include "ZEEIFGPUnit.h"
#include "ZELogGCUnit.h"
#include "ZEMediaData.h"
#include "ZEMachineSettings.h"
#include "ZEQtText.h"
#include "ZESystemInfo.h"
#include "ZEUBPMQuery.h"

namespace {

// Blanks removed, commas as dots: the form of the version and agent texts.
std::string Squeezed(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

// "usmid" and "lang" after the path; false without agent.
bool StartQuery(std::string& url, const CQFUBPMAgent* agent, const char* path)
{
    // Cleared before the checks, so a refusal leaves no text of an earlier request behind. An
    // empty path, as ZE_UsageDataPath gives for an unknown kind, is refused too.
    url.clear();
    if (!agent || !path || !*path)
        return false;
    url = path;
    ZE_AppendQueryPair(url, "usmid", agent->machineId);
    ZE_AppendQueryPair(url, "lang", agent->language);
    return true;
}

} // namespace

const char* ZE_UsageLanguage(int languageSetting)
{
    return languageSetting == 1 ? "kor" : languageSetting == 3 ? "jpn" : "eng";
}

std::unique_ptr<CQFUBPMAgent> ZE_MakeUsageAgent(int languageSetting, const std::string& machineId)
{
    auto agent = std::make_unique<CQFUBPMAgent>();
    agent->productCode = "QVNT";
    agent->machineId = machineId;
    agent->language = ZE_UsageLanguage(languageSetting);
    // Reads the language set just above, so the order matters. The blank after the product name
    // goes as well: setting 1 gives "QorVantel1.0.1.5467(kor)".
    agent->userAgent = Squeezed(std::string("QorVantel ") + kZE_UsageVersion + "(" + agent->language + ")");
    return agent;
}

bool CZEUBPMExportData::AppendQuery(std::string& url) const
{
    // The buffers hold the longest time and size: three uint8_t fields give at most "255:255:255",
    // 11 characters, and two ints with the "x" at most 23. An extremely large frame rate would be
    // cut short by snprintf, not written past the end.
    char duration[16], size[32], fps[32];
    std::snprintf(duration, sizeof duration, "%02d:%02d:%02d", hours, minutes, seconds);
    std::snprintf(size, sizeof size, "%dx%d", width, height);
    std::snprintf(fps, sizeof fps, "%.2f", double(frameRate));
    ZE_AppendQueryPair(url, "type", std::string("encode"));
    ZE_AppendQueryPair(url, "duration", std::string(duration));
    ZE_AppendQueryPair(url, "resoultion", std::string(size));
    ZE_AppendQueryPair(url, "fps", std::string(fps));
    return true;
}

bool CZEUBPMGenTxtUnitUSData::AppendQuery(std::string& url) const
{
    ZE_AppendQueryPair(url, "type", std::string("txt_ut_us"));
    ZE_AppendQueryPair(url, "font", fontFace);
    ZE_AppendQueryPair(url, "height", height);
    ZE_AppendQueryPair(url, "ol_ratio", outlineRatio);
    ZE_AppendQueryPair(url, "sd_ratio", shadowRatio);
    return true;
}

CZEUBPMPilotUnitData::CZEUBPMPilotUnitData(const CZEUBPMPilotRatioUnitData& record) : unitKind(record.m_nKind)
{
    // Only two keys can arise here. Entries false, false, true become the hints {0, 2} and {1, 1},
    // in the order the keys first came.
    for (const bool usedAgain : record.m_entries)
        AddHint(usedAgain ? 1 : 0);
}

void CZEUBPMPilotUnitData::AddHint(int key)
{
    for (auto& hint : hints)
        if (hint.first == key) {
            ++hint.second;
            return;
        }
    hints.emplace_back(key, 1);
}

bool CZEUBPMPilotUnitData::AppendQuery(std::string& url) const
{
    // Refuses before anything is appended; BuildUrl then clears the path and the agent's pairs
    // already written.
    if ((unitKind != 3 && unitKind != 4) || hints.empty())
        return false;
    // Summed in a wider type so that many int counts can't overflow.
    long long total = 0;
    for (const auto& hint : hints)
        total += hint.second;
    ZE_AppendQueryPair(url, "type", std::string(unitKind == 3 ? "bg_ut" : "mtimg_ut"));
    for (const auto& [key, count] : hints) {
        // Each share is truncated on its own, so the shares needn't add up to 100: counts 2 and 1
        // give 66 and 33. The checks avoid a division by zero and send 0 for a count that isn't
        // positive.
        const int share = total > 0 && count > 0 ? int(100.0 / double(total) * count) : 0;
        ZE_AppendQueryPair(url, ("vid_" + std::to_string(key)).c_str(), share);
    }
    return true;
}

const char* ZE_UsageDataPath(int kind)
{
    switch (kind) {
    case CQFUBPMData::kAction: return "/vantel/action";
    case CQFUBPMData::kGenerate: return "/vantel/generate";
    case CQFUBPMData::kPilot: return "/vantel/pilot";
    // An empty text and not null, because PostUsageTrigger reads the first character without a
    // check.
    default: return "";
    }
}

const char* ZE_UsageReportPath(int kind)
{
    return kind == 3 ? "/vantel/generate" : kind == 4 ? "/vantel/pilot" : "/vantel/quantity";
}

bool CZEUBPMDataTGer::BuildUrl(std::string& url)
{
    // The order counts: StartQuery resets the url and writes the common pairs, and the record then
    // appends its own. If the record refuses, the half-built url is cleared below, so false always
    // comes with an empty url.
    if (m_data && StartQuery(url, m_pAgent, ZE_UsageDataPath(m_data->GetKind())) && m_data->AppendQuery(url))
        return true;
    url.clear();
    return false;
}

bool CZEUBPMPDTGer::BuildUrl(std::string& url)
{
    if (m_report && StartQuery(url, m_pAgent, ZE_UsageReportPath(m_report->GetKind())) && m_report->AppendQuery(url))
        return true;
    url.clear();
    return false;
}

bool CZEUBPMExecuteTGer::BuildUrl(std::string& url)
{
    url.clear();
    if (!m_pAgent)
        return false;
    url = "/vantel/playing";
    ZE_AppendQueryPair(url, "build", m_package);
    ZE_AppendQueryPair(url, "appver", Squeezed(kZE_UsageVersion));
    ZE_AppendQueryPair(url, "os", Squeezed(m_os));
    ZE_AppendQueryPair(url, "lang", m_pAgent->language);
    ZE_AppendQueryPair(url, "usmid", m_pAgent->machineId);
    return true;
}

bool CZEUBPMAIVoiceTGer::BuildUrl(std::string& url)
{
    url.clear();
    if (!m_pAgent)
        return false;
    url = "/vantel/pilot";
    // The trigger keeps only the pointer to the event text, so that text must be non-null and
    // outlive the trigger; the entry and create triggers pass string literals.
    ZE_AppendQueryPair(url, "aivoice", std::string(m_event));
    ZE_AppendQueryPair(url, "appver", Squeezed(kZE_UsageVersion));
    ZE_AppendQueryPair(url, "lang", m_pAgent->language);
    ZE_AppendQueryPair(url, "usmid", m_pAgent->machineId);
    return true;
}

bool CZEUBPMProgramCollector::MaySend()
{
    // The host is tested first, so the connection check isn't run at all when no request could be
    // addressed.
    return !ZE_UsageRequestUrl("/").empty() && (isConnected ? isConnected() : ZE_IsInternetConnected());
}

int CZEUBPMProgramCollector::Start()
{
    if (!CQFUBPMCollector::Start())
        return 0;
    // Filled only when empty, so a repeated start neither doubles the families nor drops their
    // counts. The order must match the kZE_ indices given to Counting, or records would reach the
    // wrong family.
    if (m_executives.empty()) {
        m_executives.push_back(std::make_unique<CZEUBPMUnitUtilizeExct>());
        m_executives.push_back(std::make_unique<CZEUBPMObjUtilizeExct>());
        m_executives.push_back(std::make_unique<CZEUBPMObjDataExct>());
        m_executives.push_back(std::make_unique<CZEUBPMPatternUtilizeExct>());
    }
    return 1;
}

CQFUBPMExecutive* CZEUBPMProgramCollector::Counting(int index)
{
    // The index must not be negative, as only the upper end is checked. Callers test the result
    // for null, which is how a report call does nothing while counting is off.
    return IsCounting() && index < int(m_executives.size()) ? m_executives[index].get() : nullptr;
}

void CZEUBPMProgramCollector::SuspendCounting(bool suspend)
{
    // Changes only the one flag bit; counts gathered so far stay and go on growing once the bit is
    // cleared.
    m_nFlags = suspend ? m_nFlags | kCountingSuspended : m_nFlags & ~uint32_t(kCountingSuspended);
}

void CZEUBPMProgramCollector::ReportUnitUtilize(int family, int preset)
{
    // The record lives only for this call, so a producer may read it but must not keep its
    // address.
    const CQFUBPMPDData record(family, preset);
    if (CQFUBPMExecutive* units = Counting(kZE_UnitExct))
        units->Add(&record);
}

void CZEUBPMProgramCollector::ReportUnitRemove(int family, int preset)
{
    const CQFUBPMPDData record(family, preset);
    if (CQFUBPMExecutive* units = Counting(kZE_UnitExct))
        units->Remove(&record);
}

void CZEUBPMProgramCollector::ReportObjUtilize(int family, int firstId, int secondId)
{
    // The family goes last, as the part: GetKey answers it, so it selects the producer, while the
    // two ids become the record's key and value.
    const CQFUBPMPartPDData record(firstId, secondId, family);
    if (CQFUBPMExecutive* objects = Counting(kZE_ObjExct))
        objects->Add(&record);
}

void CZEUBPMProgramCollector::ReportObjUtilizeRange(int family, int firstId, int secondId)
{
    // Takes back one count, so the three numbers must be the same as those given to
    // ReportObjUtilize.
    const CQFUBPMPartPDData record(firstId, secondId, family);
    if (CQFUBPMExecutive* objects = Counting(kZE_ObjExct))
        objects->Remove(&record);
}

void CZEUBPMProgramCollector::ReportObjPackAdd(CQFObject* const* objects, int count)
{
    const CQFUBPMPDPackData pack(1, objects, count);
    if (CQFUBPMExecutive* executive = objects && count > 0 ? Counting(kZE_ObjExct) : nullptr)
        executive->AddPack(&pack);
}

void CZEUBPMProgramCollector::ReportObjPack(int family, CQFObject* const* objects, int count)
{
    const CQFUBPMPDPackData pack(family, objects, count);
    if (CQFUBPMExecutive* executive = objects && count > 0 ? Counting(kZE_ObjExct) : nullptr)
        executive->RemovePack(&pack);
}

void CZEUBPMProgramCollector::ReportTextData(int add, CZEEIFClipUnit* wrapper)
{
    // Needed only as the output argument of GetKind; its value isn't used.
    int sub = -1;
    if (!wrapper || wrapper->GetKind(&sub) != 1)
        return;
    CZEUBPMPDTextRawData raw;
    // The face of the text's runs; the counted values stay 0 as the report
    // has always sent them.
    if (const auto* text = dynamic_cast<const CZEEIFGPClipUnit*>(wrapper); text && text->GetAtt())
        if (const auto* font = dynamic_cast<const CZELogGCFont*>(text->GetAtt()->GetPart(1)))
            raw.m_text = ZE_ToUtf8(font->m_strFace);
    // Reached even when no font was found; the record then carries an empty face.
    ReportTextRecord(add, raw);
}

void CZEUBPMProgramCollector::ReportTextRecord(int add, const CZEUBPMPDTextRawData& raw)
{
    const CQFUBPMCPData record(1, -1, &raw);
    CQFUBPMExecutive* texts = Counting(kZE_ObjDataExct);
    if (!texts)
        return;
    if (add)
        texts->Add(&record);
    else
        texts->Remove(&record);
}

void CZEUBPMProgramCollector::ReportPatternUtilize(int method)
{
    const CQFUBPMPDData record(1, method);
    if (CQFUBPMExecutive* patterns = Counting(kZE_PatternExct))
        patterns->Add(&record);
}

void CZEUBPMProgramCollector::ReportPack(int kind, CZEEIFFilter* const* items, int count)
{
    if (!items || count <= 0)
        return;
    // The pointers are converted one by one, since an array of CZEEIFFilter pointers can't be
    // passed as an array of base pointers. The copy lives until the call returns, which is enough
    // because packs are read and not kept.
    const std::vector<CQFObject*> objects(items, items + count);
    ReportObjPack(kind, objects.data(), int(objects.size()));
}

void CZEUBPMProgramCollector::ReportUnitObject(int productUse, int unitIndex, CZEMediaData* unit)
{
    if (unitIndex != -1)
        ReportUnitUtilize(productUse, unitIndex);
    // The preset is counted by now; the rest concerns only a text's face. Counting is asked here
    // so that no engine unit is fetched for a record that would be dropped.
    if (productUse != 1 || !unit || !Counting(kZE_ObjDataExct))
        return;
    // The text's unit with its attribute record, for its face.
    CZEClipPlant* plant = ZE_GetClipPlant();
    CVXInterface* engine = plant ? plant->GetEngine() : nullptr;
    const ZEEIFClipUnitFactory factory = ZE_GetEIFClipUnitFactory();
    CVXIFObject* producer = unit->GetProducer(nullptr);
    CVXIFObjUnit* engineUnit = engine && factory && producer ? engine->GetClipObjUnit(producer, 0, 0) : nullptr;
    if (!engineUnit)
        return;
    std::unique_ptr<CZEEIFClipUnit> wrapper(factory(engineUnit, 1));
    // Without a wrapper the engine unit has to be given back here. Once a wrapper exists this
    // method no longer releases the unit itself.
    if (!wrapper) {
        engine->ReleaseObjUnit(&engineUnit);
        return;
    }
    wrapper->SetEngine(engine);
    ReportTextData(1, wrapper.get());
}

void CZEUBPMProgramCollector::ReportExportStart()
{
    // PostReport doesn't ask MaySend itself, so this is where the host and the connection are
    // checked for all the reports of an export. The connection comes last, after the cheaper
    // tests.
    if (!Agent() || !IsCounting() || !MaySend())
        return;
    for (const auto& executive : m_executives)
        executive->Report(this, 1);
}

void CZEUBPMProgramCollector::ReportExportEnd()
{
    if (!IsCounting())
        return;
    // Has to follow ReportExportStart, because the dropped producers take their counts with them.
    // No agent or connection is asked for, so they go after an offline export too.
    for (const auto& executive : m_executives)
        executive->DropDisposable(1);
}

void CZEUBPMProgramCollector::PostExportUsage(float frameRate, int width, int height, int hours, int minutes,
                                              int seconds)
{
    auto record = std::make_unique<CZEUBPMExportData>();
    record->frameRate = frameRate;
    record->width = width;
    record->height = height;
    // Clamped before the cast, which would otherwise wrap: 300 hours becomes 255 and not 44.
    record->hours = uint8_t(std::clamp(hours, 0, 255));
    record->minutes = uint8_t(std::clamp(minutes, 0, 255));
    record->seconds = uint8_t(std::clamp(seconds, 0, 255));
    // PostUsageTrigger takes a reference to a pointer of the base type, so the record is moved
    // into one first. If it is refused, it is freed when this method ends.
    std::unique_ptr<CQFUBPMData> data = std::move(record);
    PostUsageTrigger(data);
}

void CZEUBPMProgramCollector::PostTextStyleSaved(const char* face, int height, int outlineRatio, int shadowRatio)
{
    auto record = std::make_unique<CZEUBPMGenTxtUnitUSData>();
    record->fontFace = face ? face : "";
    record->height = height;
    record->outlineRatio = outlineRatio;
    record->shadowRatio = shadowRatio;
    std::unique_ptr<CQFUBPMData> data = std::move(record);
    PostUsageTrigger(data);
}

int CZEUBPMProgramCollector::PostUsageTrigger(std::unique_ptr<CQFUBPMData>& record)
{
    if (!record || !Agent() || !MaySend())
        return 0;
    // Tested before the record is moved, so the caller still owns it after this refusal.
    if (!*ZE_UsageDataPath(record->GetKind()))
        return 0;
    return PushTrigger(new CZEUBPMDataTGer(Agent(), std::move(record)));
}

void CZEUBPMProgramCollector::PostReport(std::unique_ptr<CQFUBPMRepProducer> report)
{
    if (report && Agent())
        PushTrigger(new CZEUBPMPDTGer(Agent(), std::move(report)));
}

void CZEUBPMProgramCollector::PostUsageTrigger(CZEUBPMPilotRatioUnitData* record)
{
    // Takes ownership at once, so the caller's record is freed on every way out. The pilot record
    // made below copies what it needs.
    const std::unique_ptr<CZEUBPMPilotRatioUnitData> owned(record);
    if (!record)
        return;
    std::unique_ptr<CQFUBPMData> pilot = std::make_unique<CZEUBPMPilotUnitData>(*record);
    PostUsageTrigger(pilot);
}

namespace {

std::string MachineId()
{
    CVXWString id;
    // An id that can't be read becomes an empty text, and the agent is made all the same.
    return ZE_ReadMachineId(id) ? ZE_ToUtf8(id) : std::string();
}

} // namespace

CZEUsageStatistics::CZEUsageStatistics(int languageSetting)
    : m_collector(ZE_MakeUsageAgent(languageSetting, MachineId()))
{
    if (!m_collector.Start())
        return;
    // Registered only after a successful start. The return below skips just the start trigger: the
    // collector stays registered and goes on counting offline or without a host.
    ZE_SetUsageCollector(&m_collector);
    // The connection check is asked only when something may be sent.
    if (ZE_UsageRequestUrl("/").empty() || !ZE_IsInternetConnected())
        return;
    CVXWString package, os;
    ZE_GetPackageName(package);
    ZE_GetOSName(os);
    m_collector.PushTrigger(new CZEUBPMExecuteTGer(m_collector.Agent(), ZE_ToUtf8(package), ZE_ToUtf8(os)));
}

CZEUsageStatistics::~CZEUsageStatistics()
{
    // Another collector may have been registered since, and that one is left in place.
    // Unregistering comes before Stop, so calls made through the seam no longer reach a collector
    // that is stopping.
    if (ZE_GetUsageCollector() == &m_collector)
        ZE_SetUsageCollector(nullptr);
    m_collector.Stop();
}
