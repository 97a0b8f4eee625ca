/*
 * Keeps the process's single record of start-up times and reads the calling thread's processor
 * clock in milliseconds.
 */
#include "ZEContentsStartTimes.h"

#include <ctime>

SZEContentsStartTimes& ZE_ContentsStartTimes()
{
    static SZEContentsStartTimes times;
    return times;
}

double ZE_ThreadCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}
