#include "ZEUBPMCollector.h"

#include <algorithm>
#include <cstdio>

#include "ZEConnection.h"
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
    agent->userAgent = Squeezed(std::string("QorVantel ") + kZE_UsageVersion + "(" + agent->language + ")");
    return agent;
}

bool CZEUBPMExportData::AppendQuery(std::string& url) const
{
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
    if ((unitKind != 3 && unitKind != 4) || hints.empty())
        return false;
    long long total = 0;
    for (const auto& hint : hints)
        total += hint.second;
    ZE_AppendQueryPair(url, "type", std::string(unitKind == 3 ? "bg_ut" : "mtimg_ut"));
    for (const auto& [key, count] : hints) {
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
    default: return "";
    }
}

const char* ZE_UsageReportPath(int kind)
{
    return kind == 3 ? "/vantel/generate" : kind == 4 ? "/vantel/pilot" : "/vantel/quantity";
}

bool CZEUBPMDataTGer::BuildUrl(std::string& url)
{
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

int CZEUBPMProgramCollector::PostUsageTrigger(std::unique_ptr<CQFUBPMData>& record)
{
    if (!record || !Agent() || !(isConnected ? isConnected() : ZE_IsInternetConnected()))
        return 0;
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
    return ZE_ReadMachineId(id) ? ZE_ToUtf8(id) : std::string();
}

} // namespace

CZEUsageStatistics::CZEUsageStatistics(int languageSetting)
    : m_collector(ZE_MakeUsageAgent(languageSetting, MachineId()))
{
    if (!m_collector.Start())
        return;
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
    if (ZE_GetUsageCollector() == &m_collector)
        ZE_SetUsageCollector(nullptr);
    m_collector.Stop();
}
