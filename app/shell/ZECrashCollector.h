// The binding to the outside crash collector, the library
// "CrashDumpCollector64.so" beside the program: it is opened by its absolute
// path, must export Init, SetAppInfo, GetAppInfo, Finalization,
// GetLibVersion (answering 1) and ResLanguage, and is handed the program's
// information block at start-up and again with the main window once it
// exists. A missing or unsuitable library leaves the binding inactive and
// the program runs on. The dump server, home page and crash-log server are
// machine settings of group "QORVANTEL" ("DumpServer", "HomePage",
// "CrashLogServer"), empty by default: the collector is then told no address.
// One instance per process; main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "VXWString.h"

// The block exchanged with the collector: UTF-16 texts of 2048 units each
// (the collector's own data between them), then the class icon and the main
// window's X window id.
inline constexpr size_t ZE_CRASH_APP_INFO_SIZE = 32784;
inline constexpr size_t ZE_CRASH_NAME_AT = 0x0000, ZE_CRASH_DUMP_SERVER_AT = 0x4000, ZE_CRASH_REPORT_PATH_AT = 0x5000,
                        ZE_CRASH_HOME_PAGE_AT = 0x6000, ZE_CRASH_LOG_AT = 0x7000, ZE_CRASH_ICON_AT = 0x8000,
                        ZE_CRASH_WINDOW_AT = 0x8008;
inline constexpr size_t ZE_CRASH_TEXT_UNITS = 2048;

struct SZE_CRASH_APP_INFO {
    uint8_t bytes[ZE_CRASH_APP_INFO_SIZE];
};

// The crash-log address: the log server, "/vantel/crash" and the query
// build, appver, os, lang ("eng" for language 2, "jpn" for 3, else "kor")
// and usmid, each value percent-encoded. Empty without a log server.
CVXWString ZE_CrashLogAddress(int language);
// Writes text into the block's field at offset (cut to 2047 units, zero
// terminated) and reads it back.
void ZE_SetCrashInfoText(SZE_CRASH_APP_INFO& info, size_t offset, const CVXWString& text);
CVXWString ZE_GetCrashInfoText(const SZE_CRASH_APP_INFO& info, size_t offset);

class CZECrashCollector {
public:
    // The library beside the program.
    CZECrashCollector();
    // The library at path (refused unless absolute).
    explicit CZECrashCollector(const std::string& path);
    ~CZECrashCollector();
    CZECrashCollector(const CZECrashCollector&) = delete;
    CZECrashCollector& operator=(const CZECrashCollector&) = delete;

    bool IsActive() const { return m_library != nullptr; }
    // Hands the collector the main window (its X window id) and the icon.
    void SetMainWindow(uint64_t window, uint64_t icon);
    // The library's file name beside the program.
    static std::string DefaultPath();

private:
    void Load(const std::string& path);
    void Unload();

    using Call = void (*)();
    using SetInfo = void (*)(const SZE_CRASH_APP_INFO*);
    using GetInfo = const SZE_CRASH_APP_INFO* (*)();
    using Version = int32_t (*)();

    void* m_library = nullptr;
    Call m_init = nullptr;
    SetInfo m_setAppInfo = nullptr;
    GetInfo m_getAppInfo = nullptr;
    Call m_finalization = nullptr;
};

// The program's collector while it lives (the application registers it; the
// main frame hands it its window).
void ZE_SetCrashCollector(CZECrashCollector* collector);
CZECrashCollector* ZE_GetCrashCollector();
