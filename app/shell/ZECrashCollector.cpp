/*
 * Loads an optional crash-reporting library at run time and hands it a fixed-layout record of
 * texts, a window and an icon. Construction resolves the library's entry points, checks them and
 * fills the record from machine settings and constants; SetMainWindow later patches in the two
 * handles, and destruction finalizes and closes the library. The program works the same without
 * the library, since a failed load leaves the object inert. One global pointer lets other code
 * find the collector.
 */
#include "ZECrashCollector.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include <QString>
#include <QUrl>

#include "VXLog.h"
#include "ZEFileUtil.h"
#include "ZEMachineSettings.h"
#include "ZEQtText.h"
#include "ZESettingStore.h"
#include "ZESystemInfo.h"

namespace {

constexpr char16_t kProductName[] = u"Qor Vantel";
constexpr char16_t kReportPath[] = u"/report/regist.php?product=qorvantel";
constexpr char kVersion[] = "1.0.1.5467";
constexpr char kLibraryName[] = "CrashDumpCollector64.so";
CZECrashCollector* g_collector = nullptr;

CVXWString Setting(const char* name)
{
    CVXWString value;
    ZE_ReadMachineValue("QORVANTEL", name, value);
    return value;
}

QString Encoded(const QString& value) { return QString::fromLatin1(QUrl::toPercentEncoding(value)); }

} // namespace

// Without a configured server the address is empty, and Load stores it as an empty text.
CVXWString ZE_CrashLogAddress(int language)
{
    const CVXWString server = Setting("CrashLogServer");
    if (server.IsEmpty())
        return CVXWString();
    CVXWString package, os, id;
    ZE_GetPackageName(package);
    ZE_GetOSName(os);
    ZE_ReadMachineId(id);
    // 2 gives "eng" and 3 "jpn"; every other value falls back to "kor".
    const QString lang = language == 2 ? QStringLiteral("eng") : language == 3 ? QStringLiteral("jpn") : QStringLiteral("kor");
    // Values are percent-encoded so that a reserved character cannot split the query: "a&b" goes
    // in as "a%26b". The server text is used as it stands, with the path appended directly.
    const QString address = ZE_ToQString(server) + QStringLiteral("/vantel/crash") + QStringLiteral("?build=") +
                            Encoded(ZE_ToQString(package)) + QStringLiteral("&appver=") +
                            Encoded(QString::fromLatin1(kVersion).remove(' ').replace(',', '.')) +
                            QStringLiteral("&os=") + Encoded(ZE_ToQString(os).remove(' ')) + QStringLiteral("&lang=") +
                            lang + QStringLiteral("&usmid=") + Encoded(ZE_ToQString(id));
    return ZE_FromQString(address);
}

// Copies at most ZE_CRASH_TEXT_UNITS - 1 units into a zeroed field, so the text is always
// terminated, and writes the whole field, so nothing of a longer earlier text remains. The offset
// counts bytes and must leave room for a full field.
void ZE_SetCrashInfoText(SZE_CRASH_APP_INFO& info, size_t offset, const CVXWString& text)
{
    char16_t field[ZE_CRASH_TEXT_UNITS] = {};
    const std::u16string_view value(text.GetString() ? text.GetString() : u"");
    const size_t units = std::min(value.size(), ZE_CRASH_TEXT_UNITS - 1);
    std::copy_n(value.data(), units, field);
    std::memcpy(info.bytes + offset, field, sizeof field);
}

CVXWString ZE_GetCrashInfoText(const SZE_CRASH_APP_INFO& info, size_t offset)
{
    char16_t field[ZE_CRASH_TEXT_UNITS];
    std::memcpy(field, info.bytes + offset, sizeof field);
    // The record may come from the library, so the terminator is forced rather than expected.
    field[ZE_CRASH_TEXT_UNITS - 1] = 0;
    return CVXWString(field);
}

std::string CZECrashCollector::DefaultPath()
{
    CVXWString folder;
    ZE_GetModuleFolder(folder);
    std::string path = ZE_ToUtf8(folder.GetString());
    if (!path.empty() && path.back() != '/')
        path += '/';
    // With an empty folder this is a bare file name, which Load turns down as not absolute.
    return path + kLibraryName;
}

CZECrashCollector::CZECrashCollector() : CZECrashCollector(DefaultPath()) {}

CZECrashCollector::CZECrashCollector(const std::string& path) { Load(path); }

CZECrashCollector::~CZECrashCollector() { Unload(); }

void CZECrashCollector::Load(const std::string& path)
{
    // Only an absolute path: a bare name would be looked for along the
    // library path, where anyone may have put one.
    if (path.empty() || path.front() != '/')
        return;
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return; // no collector: the program runs without one
    // Stored before the checks so that Unload can close a refused library.
    m_library = library;
    m_init = reinterpret_cast<Call>(dlsym(library, "Init"));
    m_setAppInfo = reinterpret_cast<SetInfo>(dlsym(library, "SetAppInfo"));
    m_getAppInfo = reinterpret_cast<GetInfo>(dlsym(library, "GetAppInfo"));
    m_finalization = reinterpret_cast<Call>(dlsym(library, "Finalization"));
    const auto version = reinterpret_cast<Version>(dlsym(library, "GetLibVersion"));
    const bool language = dlsym(library, "ResLanguage") != nullptr;
    // The order matters: version() is called last, once its pointer is known to be set.
    // ResLanguage only has to exist; its address is not kept.
    if (!m_init || !m_setAppInfo || !m_getAppInfo || !m_finalization || !version || !language || version() != 1) {
        VXI_LogOut(EVX_LOG_WARNING, "crash collector: the library is refused");
        Unload();
        return;
    }
    m_init();
    m_init();
    // Starting from the library's own record keeps the fields not set below; null means starting
    // from zeros.
    const SZE_CRASH_APP_INFO* given = m_getAppInfo();
    auto info = std::make_unique<SZE_CRASH_APP_INFO>();
    if (given)
        std::memcpy(info.get(), given, sizeof *info);
    else
        std::memset(info.get(), 0, sizeof *info);
    ZE_SetCrashInfoText(*info, ZE_CRASH_HOME_PAGE_AT, Setting("HomePage"));
    ZE_SetCrashInfoText(*info, ZE_CRASH_NAME_AT, CVXWString(kProductName));
    ZE_SetCrashInfoText(*info, ZE_CRASH_DUMP_SERVER_AT, Setting("DumpServer"));
    ZE_SetCrashInfoText(*info, ZE_CRASH_REPORT_PATH_AT, CVXWString(kReportPath));
    ZE_SetCrashInfoText(*info, ZE_CRASH_LOG_AT, ZE_CrashLogAddress(ZE_GetLanguageSetting()));
    m_setAppInfo(info.get());
}

// Reads the record back, changes only the two handles and returns it, so texts the library reports
// are kept. A set m_library implies that both accessors resolved, because Load unloads otherwise.
void CZECrashCollector::SetMainWindow(uint64_t window, uint64_t icon)
{
    if (!m_library)
        return;
    auto info = std::make_unique<SZE_CRASH_APP_INFO>();
    const SZE_CRASH_APP_INFO* given = m_getAppInfo();
    if (given)
        std::memcpy(info.get(), given, sizeof *info);
    else
        std::memset(info.get(), 0, sizeof *info);
    std::memcpy(info->bytes + ZE_CRASH_ICON_AT, &icon, sizeof icon);
    std::memcpy(info->bytes + ZE_CRASH_WINDOW_AT, &window, sizeof window);
    m_setAppInfo(info.get());
}

void CZECrashCollector::Unload()
{
    if (!m_library)
        return;
    // Finalization must run before dlclose, which may unmap its code. The pointer can be null here
    // when Load refuses a library that lacks it.
    if (m_finalization)
        m_finalization();
    dlclose(m_library);
    // Clearing the handle makes a repeated Unload, such as the destructor's after a refusal,
    // return at once.
    m_library = nullptr;
    m_init = m_finalization = nullptr;
    m_setAppInfo = nullptr;
    m_getAppInfo = nullptr;
}

// The pointer is not owned, and the collector's destructor does not reset it: pass null before
// destroying a registered collector.
void ZE_SetCrashCollector(CZECrashCollector* collector) { g_collector = collector; }
CZECrashCollector* ZE_GetCrashCollector() { return g_collector; }
