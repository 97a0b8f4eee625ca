// The process-wide log and the timing scopes that write through it.
// Any thread may log: each message is formatted in its own buffers and written
// whole under one lock, so lines of different threads never mix.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <string>

#include "VXDefs.h"

enum EVX_LOG_TYPE : int32_t {
    EVX_LOG_MEASURE = 90,
    EVX_LOG_ERROR = 100,
    EVX_LOG_WARNING = 200,
    EVX_LOG_INFO = 300,
    EVX_LOG_TRACE = 400,
};

// One log per process, made by Open and freed by Close. A message is written
// when its level is at most the level the log was opened with; messages sent
// while no log is open are dropped. Text goes to standard error (the debugger
// output of this platform) and, when a path was given, is appended to the file.
class VX_API CVXLog {
public:
    CVXLog(const CVXLog&) = delete;
    CVXLog& operator=(const CVXLog&) = delete;

    // Makes the log when there is none (null path: no file); an existing log
    // is answered unchanged and the arguments are ignored.
    static CVXLog* Open(const char* path, EVX_LOG_TYPE level);
    static void Close();

    // Writes one message of at most 4095 characters. An ERROR message is
    // logged like any other: it never ends the process.
    void Out(EVX_LOG_TYPE level, const char* format, va_list arguments);

    // The longest text one message keeps.
    static constexpr int kMaxText = 4095;

protected:
    CVXLog(const char* path, EVX_LOG_TYPE level);
    ~CVXLog() = default;

private:
    void WriteLogFile(const unsigned char* bytes, int count);

    EVX_LOG_TYPE m_eLevel;
    std::string m_strPath;
};

VX_API void VXI_LogOut(EVX_LOG_TYPE level, const char* format, ...) VX_PRINTF(2, 3);

// Logs the time elapsed since it was made when it ends (and at laps). A scope
// whose name hashes to a multiple of 199 stays silent. Lives on one thread.
class VX_API CVXMeasureClock {
public:
    explicit CVXMeasureClock(const char* name);
    CVXMeasureClock(const CVXMeasureClock&) = delete;
    CVXMeasureClock& operator=(const CVXMeasureClock&) = delete;
    ~CVXMeasureClock();

    // Logs a lap: with a line other than -1 also the time since the last lap.
    void OutPut(const char* function, int line);

    bool IsEnabled() const { return m_nEnabled != 0; }

private:
    static int64_t NowMs();

    char* m_pName = nullptr;
    int64_t m_nStart = 0;
    int64_t m_nLastLap = 0;
    uint32_t m_nEnabled = 0;
};
