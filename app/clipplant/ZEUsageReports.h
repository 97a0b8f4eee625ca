// What the clip manager reports to the usage statistics: the filters and
// units a clip used when it leaves a track, and how often the project's
// background units and multi-track image files are used. The statistics
// register their collector with ZE_SetUsageCollector and keep ownership;
// without one nothing is reported. UI thread.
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
};

inline CZEUBPMCollector* g_pZEUsageCollector = nullptr;
inline void ZE_SetUsageCollector(CZEUBPMCollector* collector) { g_pZEUsageCollector = collector; }
inline CZEUBPMCollector* ZE_GetUsageCollector() { return g_pZEUsageCollector; }
