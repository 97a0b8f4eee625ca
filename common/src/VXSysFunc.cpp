#include "VXSysFunc.h"

#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include <sched.h>

namespace {

std::atomic<uint64_t> g_nBaselineMiB{0};

// Reads the kB values of the named fields ("Name:   123 kB") of a /proc
// file; a field not found, or a file that cannot be read, gives 0.
template <size_t N>
void ReadProcKiB(const char* path, const char* const (&names)[N], uint64_t (&values)[N])
{
    for (uint64_t& v : values)
        v = 0;
    FILE* file = std::fopen(path, "r");
    if (!file)
        return;
    char line[256];
    while (std::fgets(line, sizeof line, file)) {
        for (size_t i = 0; i < N; ++i) {
            const size_t n = std::strlen(names[i]);
            if (std::strncmp(line, names[i], n) != 0 || line[n] != ':')
                continue;
            const char* p = line + n + 1;
            while (*p == ' ' || *p == '\t')
                ++p;
            std::from_chars(p, line + std::strlen(line), values[i]);
        }
    }
    std::fclose(file);
}

void SleepMs(int milliseconds)
{
    if (milliseconds > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

} // namespace

uint64_t VXI_GetAvailMem(uint64_t* pageFile)
{
    static const char* const kNames[] = {"MemAvailable", "SwapFree"};
    uint64_t kib[2];
    ReadProcKiB("/proc/meminfo", kNames, kib);
    if (pageFile)
        *pageFile = (kib[0] + kib[1]) >> 10;
    return kib[0] >> 10;
}

uint64_t VXI_GetProcessUsageMem()
{
    static const char* const kNames[] = {"VmRSS"};
    uint64_t kib[1];
    ReadProcKiB("/proc/self/status", kNames, kib);
    return kib[0] >> 10;
}

uint64_t VXI_SetPreProcessUsageMem()
{
    const uint64_t now = VXI_GetProcessUsageMem();
    g_nBaselineMiB = now;
    return now;
}

uint64_t VXI_GetVariationProcessUsageMem() { return VXI_GetProcessUsageMem() - g_nBaselineMiB.load(); }

int VXI_GetMaxThreadsPerProcess()
{
    // The processors this thread may run on (taskset, a container's CPU
    // set), which threads it starts inherit: more workers than that only
    // take turns on the same cores.
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        const int n = CPU_COUNT(&set);
        if (n > 0)
            return n;
    }
    const unsigned n = std::thread::hardware_concurrency();
    return n > 0 ? int(n) : 1;
}

int VXI_WaitToExpireTimeMS(int milliseconds, int* stop)
{
    if (milliseconds <= 10) {
        SleepMs(milliseconds);
        return 1;
    }
    bool stopped = false;
    for (int step = milliseconds / 10; step > 0 && !stopped; --step) {
        SleepMs(10);
        // Another thread sets the flag: read it atomically, never cached.
        stopped = stop && std::atomic_ref<int>(*stop).load(std::memory_order_relaxed) != 0;
    }
    SleepMs(milliseconds % 10);
    return stopped ? 0 : 1;
}
