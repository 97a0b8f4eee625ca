// What the program reports to the usage statistics: the filters and units a
// clip used when it leaves a track, and how often the project's background
// units and multi-track image files are used (the clip manager); an export's
// start, record and end (the export progress); the voice window opened and
// a voice made; a text style saved as a user item (the object pages); a new
// or closed project, which clears the counts. The
// statistics register their collector with ZE_SetUsageCollector and keep
// ownership; without one nothing is reported. UI thread.
#pragma once

#include <vector>

class CZEEIFFilter;
class CZEMediaData;

// One usage record of a kind (3 background units, 4 multi-track image
// files): one entry per record, true when it is used more than once.
class CZEUBPMPilotRatioUnitData {
public:
    explicit CZEUBPMPilotRatioUnitData(int kind) : m_nKind(kind) {}
    int m_nKind;
    std::vector<bool> m_entries;
};

class CZEUBPMCollector {
public:
    virtual ~CZEUBPMCollector() = default;
    // Takes ownership of record.
    virtual void PostUsageTrigger(CZEUBPMPilotRatioUnitData* record) = 0;
    // A pack of items (kind 1 filters, 2 trans-filters, 3 transitions); the
    // items are read, not kept.
    virtual void ReportPack(int kind, CZEEIFFilter* const* items, int count) = 0;
    // The use of a unit by product use (1 text, 2 shape, 5 image) with its
    // unit index; unit is the text unit's record for product use 1.
    virtual void ReportUnitObject(int productUse, int unitIndex, CZEMediaData* unit) = 0;

    // How a clip was added: 1 an add mark, 2 add at the end, 3 insert, 4
    // overwrite, 5 add after.
    virtual void ReportPatternUtilize(int method) { (void)method; }
    // An export starts: the counts so far are sent.
    virtual void ReportExportStart() {}
    // An export ended: its one-export counts go.
    virtual void ReportExportEnd() {}
    // A finished export: its frame rate, size and length.
    virtual void PostExportUsage(float frameRate, int width, int height, int hours, int minutes, int seconds)
    {
        (void)frameRate, (void)width, (void)height, (void)hours, (void)minutes, (void)seconds;
    }
    // The voice window opened; a voice was made.
    virtual void PostAIVoiceEntry() {}
    virtual void PostAIVoiceCreate() {}
    // A text style saved as a user item: its face (UTF-8, without blanks),
    // height, and outline and shadow ratios in hundredths.
    virtual void PostTextStyleSaved(const char* face, int height, int outlineRatio, int shadowRatio)
    {
        (void)face, (void)height, (void)outlineRatio, (void)shadowRatio;
    }
    // A new or closed project: every count goes.
    virtual void ClearExecutives() {}
    // While set, nothing is counted (copies of clips and objects are made).
    virtual void SuspendCounting(bool suspend) { (void)suspend; }
};

inline CZEUBPMCollector* g_pZEUsageCollector = nullptr;
inline void ZE_SetUsageCollector(CZEUBPMCollector* collector) { g_pZEUsageCollector = collector; }
inline CZEUBPMCollector* ZE_GetUsageCollector() { return g_pZEUsageCollector; }

// Counting suspended for a scope (copies of clips and objects are made).
class CZEUsageCountingPause {
public:
    CZEUsageCountingPause() : m_pCollector(ZE_GetUsageCollector())
    {
        if (m_pCollector)
            m_pCollector->SuspendCounting(true);
    }
    ~CZEUsageCountingPause()
    {
        if (m_pCollector)
            m_pCollector->SuspendCounting(false);
    }
    CZEUsageCountingPause(const CZEUsageCountingPause&) = delete;
    CZEUsageCountingPause& operator=(const CZEUsageCountingPause&) = delete;

private:
    CZEUBPMCollector* m_pCollector;
};
