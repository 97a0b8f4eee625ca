// How long the contents window took to come up in this process, for the
// start-up benchmark: the eight pages made (their wait for the asset loader
// within), that wait alone, and the favourites read onto the pages.
// Written by the UI thread as the frame is made; a few clock reads, no more.
#pragma once

#include <chrono>

struct SZEContentsStartTimes {
    double pagesMs = 0;
    double loaderWaitMs = 0;
    double favouritesMs = 0;
};

SZEContentsStartTimes& ZE_ContentsStartTimes();

// Adds the time from its making to its end to one of the record's fields.
class CZEContentsStartTimer {
public:
    explicit CZEContentsStartTimer(double SZEContentsStartTimes::*field)
        : m_field(field), m_start(std::chrono::steady_clock::now())
    {
    }
    ~CZEContentsStartTimer()
    {
        ZE_ContentsStartTimes().*m_field +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_start).count();
    }
    CZEContentsStartTimer(const CZEContentsStartTimer&) = delete;
    CZEContentsStartTimer& operator=(const CZEContentsStartTimer&) = delete;

private:
    double SZEContentsStartTimes::*m_field;
    std::chrono::steady_clock::time_point m_start;
};
