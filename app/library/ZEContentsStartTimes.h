// How long the contents window took to come up in this process, for the
// start-up benchmark: the eight pages made (their wait for the asset loader
// within), that wait alone, and the favourites read onto the pages; for the
// pages also the UI thread's own processor time, which tells their work from
// their waiting on a busy machine. Written by the UI thread as the frame is
// made; a few clock reads, no more.
#pragma once

#include <chrono>

struct SZEContentsStartTimes {
    double pagesMs = 0;
    double pagesCpuMs = 0;
    double loaderWaitMs = 0;
    double favouritesMs = 0;
};

SZEContentsStartTimes& ZE_ContentsStartTimes();
// The calling thread's processor time so far.
double ZE_ThreadCpuMs();

// Adds the time from its making to its end to one of the record's fields,
// and the thread's processor time in that span to cpuField when given.
class CZEContentsStartTimer {
public:
    explicit CZEContentsStartTimer(double SZEContentsStartTimes::*field,
                                   double SZEContentsStartTimes::*cpuField = nullptr)
        : m_field(field), m_cpuField(cpuField), m_start(std::chrono::steady_clock::now()),
          m_cpuStart(cpuField ? ZE_ThreadCpuMs() : 0)
    {
    }
    ~CZEContentsStartTimer()
    {
        SZEContentsStartTimes& times = ZE_ContentsStartTimes();
        times.*m_field += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_start).count();
        if (m_cpuField)
            times.*m_cpuField += ZE_ThreadCpuMs() - m_cpuStart;
    }
    CZEContentsStartTimer(const CZEContentsStartTimer&) = delete;
    CZEContentsStartTimer& operator=(const CZEContentsStartTimer&) = delete;

private:
    double SZEContentsStartTimes::*m_field;
    double SZEContentsStartTimes::*m_cpuField;
    std::chrono::steady_clock::time_point m_start;
    double m_cpuStart;
};
