// The program's usage statistics over the collector machinery: its agent
// (product "QVNT", the installation's id, the interface language), the
// records of single requests (an export, a generated text unit, the shares
// of the unit kinds a pilot used) and the triggers that send them or a
// director's report to their request paths under "/vantel/". Every query
// value is percent-encoded (ZEUBPMQuery.h). Nothing is sent without the
// statistics host setting (QFUBPM.h).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "QFUBPM.h"
#include "ZEUsageReports.h" // the clip manager's calls

// The program's version text as the usage requests carry it ("appver").
inline constexpr char kZE_UsageVersion[] = "1.0.1.5467";

// "kor" for the interface language setting 1, "jpn" for 3, else "eng".
const char* ZE_UsageLanguage(int languageSetting);
// The agent: product "QVNT", the machine id given, the language, and the
// user agent "QorVantel 1.0.1.5467(<lang>)" without blanks, commas as dots.
std::unique_ptr<CQFUBPMAgent> ZE_MakeUsageAgent(int languageSetting, const std::string& machineId);

// A record of one request: its kind picks the request path.
class CQFUBPMData {
public:
    enum : int { kAction = 1, kGenerate = 3, kPilot = 4 };
    virtual ~CQFUBPMData() = default;
    // Appends the record's pairs; false when it has none to send.
    virtual bool AppendQuery(std::string& url) const = 0;
    virtual int GetKind() const = 0;
};

// An export: "type" encode, "duration" hh:mm:ss, "resoultion" WxH (the
// server's key as it stands), "fps" with two decimals.
class CZEUBPMExportData : public CQFUBPMData {
public:
    bool AppendQuery(std::string& url) const override;
    int GetKind() const override { return kAction; }

    float frameRate = 0;
    int width = 0, height = 0;
    uint8_t hours = 0, minutes = 0, seconds = 0;
};

// A generated text unit: "type" txt_ut_us, "font", "height", "ol_ratio",
// "sd_ratio".
class CZEUBPMGenTxtUnitUSData : public CQFUBPMData {
public:
    bool AppendQuery(std::string& url) const override;
    int GetKind() const override { return kGenerate; }

    std::string fontFace;
    int height = 0, outlineRatio = 0, shadowRatio = 0;
};

// The unit kinds a pilot used (3 background, 4 motion image): "type" bg_ut
// or mtimg_ut, then "vid_<key>" with each hint's share in whole percent
// (truncated); nothing for another kind or without hints. Made from the
// clip manager's record (ZEUsageReports.h): key 1 for an entry used more
// than once, 0 for one used once.
class CZEUBPMPilotUnitData : public CQFUBPMData {
public:
    explicit CZEUBPMPilotUnitData(int unitKind) : unitKind(unitKind) {}
    explicit CZEUBPMPilotUnitData(const CZEUBPMPilotRatioUnitData& record);
    bool AppendQuery(std::string& url) const override;
    int GetKind() const override { return kPilot; }
    // Raises the key's count by one (a new key starts at 1).
    void AddHint(int key);

    int unitKind;
    QFHints hints;
};

// The request path of a record's kind ("/vantel/action", "/vantel/generate",
// "/vantel/pilot"); empty for any other kind.
const char* ZE_UsageDataPath(int kind);
// The request path of a report's kind: "/vantel/generate" for 3,
// "/vantel/pilot" for 4, "/vantel/quantity" for any other.
const char* ZE_UsageReportPath(int kind);

// A record's request: the path, "usmid" and "lang", then the record's pairs.
class CZEUBPMDataTGer : public CQFUBPMTrigger {
public:
    CZEUBPMDataTGer(const CQFUBPMAgent* agent, std::unique_ptr<CQFUBPMData> data)
        : CQFUBPMTrigger(agent), m_data(std::move(data))
    {
    }
    bool BuildUrl(std::string& url) override;

private:
    std::unique_ptr<CQFUBPMData> m_data;
};

// A report's request: the path of its kind, "usmid", "lang", its pairs.
class CZEUBPMPDTGer : public CQFUBPMTrigger {
public:
    CZEUBPMPDTGer(const CQFUBPMAgent* agent, std::unique_ptr<CQFUBPMRepProducer> report)
        : CQFUBPMTrigger(agent), m_report(std::move(report))
    {
    }
    bool BuildUrl(std::string& url) override;

private:
    std::unique_ptr<CQFUBPMRepProducer> m_report;
};

// The start of the program: "/vantel/playing" with "build" (the package
// name), "appver", "os" (blanks removed), "lang" and "usmid".
class CZEUBPMExecuteTGer : public CQFUBPMTrigger {
public:
    CZEUBPMExecuteTGer(const CQFUBPMAgent* agent, std::string packageName, std::string osName)
        : CQFUBPMTrigger(agent), m_package(std::move(packageName)), m_os(std::move(osName))
    {
    }
    bool BuildUrl(std::string& url) override;

private:
    std::string m_package, m_os;
};

// The program's collector: the records and reports queued as triggers; it
// answers the clip manager's usage calls (ZEUsageReports.h).
class CZEUBPMProgramCollector : public CQFUBPMCollector, public CZEUBPMCollector {
public:
    using CQFUBPMCollector::CQFUBPMCollector;
    // Queues the record's trigger and answers 1. 0, the record left to the
    // caller: a null record, no agent, no connection, a kind without a
    // path. 0, the record gone with its trigger: the queue refused it.
    int PostUsageTrigger(std::unique_ptr<CQFUBPMData>& record);
    // Queues the report's trigger; a null report does nothing.
    void PostReport(std::unique_ptr<CQFUBPMRepProducer> report);

    // The clip manager's calls. The shares of background units and image
    // files go out as a pilot record; the counts of packs and units are
    // not kept.
    void PostUsageTrigger(CZEUBPMPilotRatioUnitData* record) override;
    void ReportPack(int, CZEEIFFilter* const*, int) override {}
    void ReportUnitObject(int, int, CZEMediaData*) override {}

    // Whether the machine is online; ZE_IsInternetConnected when unset.
    std::function<bool()> isConnected;
};

// The program's collector, started and registered with the clip manager's
// seam: its agent from the installation's id and the language setting. When
// the statistics host is set and the machine is online, the start trigger
// is queued. Unregistered and stopped when it goes.
class CZEUsageStatistics {
public:
    explicit CZEUsageStatistics(int languageSetting);
    ~CZEUsageStatistics();
    CZEUsageStatistics(const CZEUsageStatistics&) = delete;
    CZEUsageStatistics& operator=(const CZEUsageStatistics&) = delete;
    CZEUBPMProgramCollector& Collector() { return m_collector; }

private:
    CZEUBPMProgramCollector m_collector;
};
