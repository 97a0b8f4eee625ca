// CVXGLVFMemoryWatch: whether memory runs short (VXGLVF_MemoryIsShort), read
// from the system at most once an interval and answered from the last reading
// in between: the pool asks after every chain render, many times a second on
// several threads, and reading /proc/meminfo each time costs more than the
// answer is worth. Any thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>

class CVXGLVFMemoryWatch {
public:
    using Clock = std::chrono::steady_clock;
    // Available memory in MiB; pageFile receives it with swap counted
    // (VXI_GetAvailMem's form).
    using Reader = uint64_t (*)(uint64_t* pageFile);

    static constexpr Clock::duration kInterval = std::chrono::seconds(1);

    explicit CVXGLVFMemoryWatch(Reader reader = nullptr);

    // The answer at now: read afresh when no reading is younger than the
    // interval.
    bool IsShort(Clock::time_point now);
    bool IsShort() { return IsShort(Clock::now()); }

private:
    const Reader m_reader;
    std::mutex m_lock;
    bool m_bRead = false;
    Clock::time_point m_lastRead;
    bool m_bShort = false;
};
