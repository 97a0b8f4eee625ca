// The usage statistics' collector as the program's windows see it, logging
// each call as a line ("start", "pattern 2", ...); registered while it
// lives. For the tests that check what a window tells the statistics.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "ZEUsageReports.h"

// Overrides the collector's reporting calls so that each appends one line to log in call order,
// letting a test compare the whole sequence. The destructor registers nullptr rather than an
// earlier collector, so the lifetimes of two instances should not overlap.
class UsageCallLog : public CZEUBPMCollector {
public:
    UsageCallLog() { ZE_SetUsageCollector(this); }
    ~UsageCallLog() override { ZE_SetUsageCollector(nullptr); }
    UsageCallLog(const UsageCallLog&) = delete;
    UsageCallLog& operator=(const UsageCallLog&) = delete;

    void PostUsageTrigger(CZEUBPMPilotRatioUnitData* record) override
    {
        log.push_back("pilot " + std::to_string(record->m_nKind));
        // This method takes ownership: the record must come from new, and the caller must not use
        // it afterwards. Its kind is read before the delete.
        delete record;
    }
    void ReportPack(int kind, CZEEIFFilter* const*, int count) override
    {
        // The filter array is never read; kind 3 with two filters gives "pack 3 2".
        log.push_back("pack " + std::to_string(kind) + " " + std::to_string(count));
    }
    void ReportUnitObject(int use, int index, CZEMediaData*) override
    {
        log.push_back("unit " + std::to_string(use) + " " + std::to_string(index));
    }
    void ReportPatternUtilize(int method) override { log.push_back("pattern " + std::to_string(method)); }
    void ReportExportStart() override { log.push_back("start"); }
    void ReportExportEnd() override { log.push_back("end"); }
    void PostExportUsage(float rate, int width, int height, int hours, int minutes, int seconds) override
    {
        char line[96];
        // A rate of 29.97 at 1920x1080 lasting 65 seconds, passed as 0, 1, 5, gives "export 29.97
        // 1920x1080 00:01:05". Text beyond 95 characters is cut.
        std::snprintf(line, sizeof line, "export %.2f %dx%d %02d:%02d:%02d", rate, width, height, hours, minutes,
                      seconds);
        log.push_back(line);
    }
    void PostAIVoiceEntry() override { log.push_back("voice entry"); }
    void PostAIVoiceCreate() override { log.push_back("voice create"); }
    void PostTextStyleSaved(const char* face, int height, int outlineRatio, int shadowRatio) override
    {
        // face must not be null, since a std::string is built from it.
        log.push_back("text style " + std::string(face) + " " + std::to_string(height) + " " +
                      std::to_string(outlineRatio) + " " + std::to_string(shadowRatio));
    }
    void ClearExecutives() override { log.push_back("clear"); }
    void SuspendCounting(bool suspend) override { log.push_back(suspend ? "suspend" : "resume"); }

    std::vector<std::string> log;
};
