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

#include "ZEEIFWrappers.h"

#include "QFUBPM.h"
#include "ZEUBPMCounting.h"
#include "ZEUsageReports.h" // the program's calls

class CZEEIFClipUnit;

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

// The voice window opened ("entry") or a voice made ("create"):
// "/vantel/pilot" with "aivoice", "appver", "lang" and "usmid".
class CZEUBPMAIVoiceTGer : public CQFUBPMTrigger {
public:
    CZEUBPMAIVoiceTGer(const CQFUBPMAgent* agent, const char* event) : CQFUBPMTrigger(agent), m_event(event) {}
    bool BuildUrl(std::string& url) override;

private:
    const char* m_event;
};
class CZEUBPMAIVoiceEntryTGer : public CZEUBPMAIVoiceTGer {
public:
    explicit CZEUBPMAIVoiceEntryTGer(const CQFUBPMAgent* agent) : CZEUBPMAIVoiceTGer(agent, "entry") {}
};
class CZEUBPMAIVoiceCreateTGer : public CZEUBPMAIVoiceTGer {
public:
    explicit CZEUBPMAIVoiceCreateTGer(const CQFUBPMAgent* agent) : CZEUBPMAIVoiceTGer(agent, "create") {}
};

// The program's collector: the records and reports queued as triggers, the
// four statistics families (ZEUBPMCounting.h) counted by the report
// operations below, and the answers to the program's usage calls
// (ZEUsageReports.h). Counting happens only while the worker runs, counting
// is not suspended and the family exists; every call is the UI thread's.
// Requests are built only when something may leave: with the statistics
// host set and the machine online.
class CZEUBPMProgramCollector : public CQFUBPMCollector, public CZEUBPMCollector {
public:
    using CQFUBPMCollector::CQFUBPMCollector;
    // The worker, then the four families.
    int Start() override;
    // Queues the record's trigger and answers 1. 0, the record left to the
    // caller: a null record, no agent, no host, no connection, a kind without a
    // path. 0, the record gone with its trigger: the queue refused it.
    int PostUsageTrigger(std::unique_ptr<CQFUBPMData>& record);
    // Queues the report's trigger; a null report does nothing.
    void PostReport(std::unique_ptr<CQFUBPMRepProducer> report) override;

    // Unit presets: family 1 text, 2 shape, 5 image.
    void ReportUnitUtilize(int family, int preset);
    void ReportUnitRemove(int family, int preset);
    // Objects: family 1 clip effect, 2 clip transition, 3 track transition.
    void ReportObjUtilize(int family, int firstId, int secondId);
    void ReportObjUtilizeRange(int family, int firstId, int secondId);
    // Clip effects added, or objects of a family removed (read, not kept).
    void ReportObjPackAdd(CQFObject* const* objects, int count);
    void ReportObjPack(int family, CQFObject* const* objects, int count);
    // A text unit's wrapper (other kinds: nothing): its face counted (add
    // non-zero) or uncounted.
    void ReportTextData(int add, CZEEIFClipUnit* wrapper);
    // The text record as ReportTextData builds it.
    void ReportTextRecord(int add, const CZEUBPMPDTextRawData& raw);
    // How a clip was added.
    void ReportPatternUtilize(int method) override;
    void ReportObjUse(const CZEEIFFeatureUnit& transition) { ReportObjUtilize(3, transition.GetKind(), transition.GetId()); }
    void ReportClipTransitionUse(const CZEEIFFeatureUnit& transition)
    {
        ReportObjUtilize(2, transition.GetKind(), transition.GetId());
    }
    void ReportClipEffectUse(const CZEEIFFilter& effect) { ReportObjUtilize(1, effect.GetCategory(), effect.GetEffectId()); }
    const CQFUBPMExecutive* Executive(int index) const
    {
        return index >= 0 && index < int(m_executives.size()) ? m_executives[index].get() : nullptr;
    }

    // The program's calls. The shares of background units and image files
    // go out as a pilot record; a clip's filters leaving a track are
    // uncounted; a unit's use counts its preset (and a text's face).
    void PostUsageTrigger(CZEUBPMPilotRatioUnitData* record) override;
    void ReportPack(int kind, CZEEIFFilter* const* items, int count) override;
    void ReportUnitObject(int productUse, int unitIndex, CZEMediaData* unit) override;
    // Every producer reports (online, with the host set); after the export
    // the add methods go.
    void ReportExportStart() override;
    void ReportExportEnd() override;
    void PostExportUsage(float frameRate, int width, int height, int hours, int minutes, int seconds) override;
    void PostAIVoiceEntry() override { PostVoiceTrigger<CZEUBPMAIVoiceEntryTGer>(); }
    void PostAIVoiceCreate() override { PostVoiceTrigger<CZEUBPMAIVoiceCreateTGer>(); }
    // A saved text style goes out as a "txt_ut_us" record.
    void PostTextStyleSaved(const char* face, int height, int outlineRatio, int shadowRatio) override;
    void ClearExecutives() override { CQFUBPMCollector::ClearExecutives(); }
    void SuspendCounting(bool suspend) override;

    // Whether the machine is online; ZE_IsInternetConnected when unset.
    std::function<bool()> isConnected;

private:
    // Something may leave: the host is set and the machine online (asked
    // only with the host set).
    bool MaySend();
    // The executive when counting, else null.
    CQFUBPMExecutive* Counting(int index);
    template <class Trigger> void PostVoiceTrigger()
    {
        if (Agent() && MaySend())
            PushTrigger(new Trigger(Agent()));
    }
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
