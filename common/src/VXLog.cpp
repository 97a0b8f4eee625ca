/*
 * Writes levelled messages to stderr and, when a path is set, to a file, through one process-wide
 * log. VXI_LogOut() takes the lock, finds the log and lets Out() filter, prefix and write the
 * text. Nothing is written before Open() or after Close(). The measuring clock sits on top: it
 * takes times in milliseconds and reports totals and laps as measure messages.
 */
#include "VXLog.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "VXHash.h"
#include "VXMemory.h"

namespace {

// Guards the process-wide pointer and serialises whole messages.
std::mutex g_logLock;
CVXLog* g_pLog = nullptr;

const char* PrefixOf(EVX_LOG_TYPE level)
{
    switch (level) {
    // No newline is added for this level because the clock's own formats already end in one.
    case EVX_LOG_MEASURE: return "[MEASURE] %s";
    case EVX_LOG_ERROR: return "[ERROR] %s\n";
    case EVX_LOG_WARNING: return "[WARNING] %s\n";
    case EVX_LOG_INFO: return "[INFO] %s\n";
    case EVX_LOG_TRACE: return "[TRACE] %s\n";
    }
    return "[LOG] %s\n";
}

} // namespace

CVXLog::CVXLog(const char* path, EVX_LOG_TYPE level) : m_eLevel(level), m_strPath(path ? path : "") {}

CVXLog* CVXLog::Open(const char* path, EVX_LOG_TYPE level)
{
    std::lock_guard lock(g_logLock);
    // While a log exists, a further Open() returns it and ignores the new path and level.
    if (!g_pLog)
        g_pLog = new CVXLog(path, level);
    return g_pLog;
}

void CVXLog::Close()
{
    std::lock_guard lock(g_logLock);
    delete g_pLog;
    g_pLog = nullptr;
}

void CVXLog::Out(EVX_LOG_TYPE level, const char* format, va_list arguments)
{
    // A message passes when its level is numerically no greater than m_eLevel.
    if (level > m_eLevel || !format)
        return;
    char messageFormat[kMaxText + 1];
    // Only the prefix is filled in here, so the caller's conversions survive for the next call:
    // "%d left" at error level becomes "[ERROR] %d left" plus a newline.
    std::snprintf(messageFormat, sizeof messageFormat, PrefixOf(level), format);
    char text[kMaxText + 1];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    const int n = std::vsnprintf(text, sizeof text, messageFormat, arguments);
#pragma GCC diagnostic pop
    if (n < 0)
        return;
    // After a cut, vsnprintf returns the length the whole text would have had, so the stored text
    // is measured instead.
    const int length = static_cast<int>(std::strlen(text));
    std::fwrite(text, 1, size_t(length), stderr);
    if (length > 0)
        WriteLogFile(reinterpret_cast<const unsigned char*>(text), length);
}

void CVXLog::WriteLogFile(const unsigned char* bytes, int count)
{
    if (m_strPath.empty() || !bytes || count <= 0)
        return;
    // Opened per message so the file can be read or moved between messages
    // and a crash loses nothing already written.
    if (FILE* f = std::fopen(m_strPath.c_str(), "ab")) {
        std::fwrite(bytes, 1, size_t(count), f);
        std::fclose(f);
    }
}

void VXI_LogOut(EVX_LOG_TYPE level, const char* format, ...)
{
    // Held until the message is written, so Close() cannot delete the log in between. The mutex is
    // not recursive: code reached from Out() must not call VXI_LogOut().
    std::lock_guard lock(g_logLock);
    if (!g_pLog)
        return;
    va_list arguments;
    va_start(arguments, format);
    g_pLog->Out(level, format, arguments);
    va_end(arguments);
}

CVXMeasureClock::CVXMeasureClock(const char* name)
{
    if (name && *name) {
        const size_t n = std::strlen(name) + 1;
        if ((m_pName = static_cast<char*>(VXI_Malloc(n))))
            std::memcpy(m_pName, name, n);
    }
    // The remainder serves as the on/off switch: a name whose hash is a multiple of 199 gives 0
    // and a silent clock.
    m_nEnabled = vx::HashBytes(name) % 199u;
    m_nStart = m_nLastLap = NowMs();
}

CVXMeasureClock::~CVXMeasureClock()
{
    if (m_nEnabled) {
        const long long ms = NowMs() - m_nStart;
        VXI_LogOut(EVX_LOG_MEASURE, "*********[%s] %lld ms, %.3lf s ********* \n", m_pName ? m_pName : "", ms,
                   double(ms) / 1000.0);
    }
    VXI_Free(m_pName);
}

void CVXMeasureClock::OutPut(const char* function, int line)
{
    if (!m_nEnabled)
        return;
    const int64_t now = NowMs();
    const long long sinceStart = now - m_nStart;
    const long long sinceLap = now - m_nLastLap;
    const char* name = m_pName ? m_pName : "";
    // Line -1 asks for the total alone and leaves the lap mark where it was.
    if (line == -1) {
        VXI_LogOut(EVX_LOG_MEASURE, "*********[%s] %lld ms, %.3lf s ********* \n", name, sinceStart,
                   double(sinceStart) / 1000.0);
        return;
    }
    if (function)
        VXI_LogOut(EVX_LOG_MEASURE, "*********[%s : FUNC(%s) LINE(%d)] %lld ms, %.3lf s cost[%lld ms]********* \n",
                   name, function, line, sinceStart, double(sinceStart) / 1000.0, sinceLap);
    else
        VXI_LogOut(EVX_LOG_MEASURE, "*********[%s : LINE(%d)] %lld ms, %.3lf s cost[%lld ms]********* \n", name,
                   line, sinceStart, double(sinceStart) / 1000.0, sinceLap);
    // The next cost counts from here. With a start at 1000 and calls at 1200 and 1500, the second
    // call reports 500 ms in total and a cost of 300 ms.
    m_nLastLap = now;
}

int64_t CVXMeasureClock::NowMs()
{
    using namespace std::chrono;
    // The steady clock never runs backwards, so a change of the system time cannot make an
    // interval negative.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
