/*
 * Gathers system facts from uname, the os-release file, the passwd entry and the host name, and
 * re-reads time stamps as standard time. ZE_GetOSName takes the 64-bit flag from ZE_GetOSVersion
 * and passes it to ZE_GetOSNameFrom, which searches the file through OsReleaseValue. A source that
 * fails gives a fallback or an empty part.
 */
#include "ZESystemInfo.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <QFile>
#include <QString>

#include "ZEQtText.h"

namespace {

// A name of at most 15 bytes (16 with the terminator); empty otherwise.
QString FittingName(const QString& name) { return name.toUtf8().size() < 16 ? name : QString(); }

QString OsReleaseValue(const QByteArray& contents, const char* key)
{
    for (const QByteArray& line : contents.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        // The '=' test after the key keeps longer keys out: for NAME, the line NAME_X=a is
        // skipped, while NAME="Foo 1" gives Foo 1. The first match wins, even when its value is
        // empty.
        if (!trimmed.startsWith(key) || trimmed.size() <= int(std::strlen(key)) || trimmed[int(std::strlen(key))] != '=')
            continue;
        QByteArray value = trimmed.mid(int(std::strlen(key)) + 1);
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
            value = value.mid(1, value.size() - 2);
        return QString::fromUtf8(value);
    }
    return QString();
}

} // namespace

bool ZE_GetOSVersion(SZE_OS_VERSION& version)
{
    version = SZE_OS_VERSION{};
    // Set before uname can fail, because ZE_GetOSName ignores the result and still needs this for
    // its suffix.
    version.is64 = sizeof(void*) == 8 ? 1 : 0;
    utsname names{};
    if (uname(&names) != 0)
        return false;
    int major = 0, minor = 0, build = 0;
    // Two numbers are enough: 6.8.0-45 gives 6, 8, 0, and 6.8-rc1 gives 6, 8 with build left at 0.
    if (std::sscanf(names.release, "%d.%d.%d", &major, &minor, &build) < 2)
        return false;
    version.major = major;
    version.minor = minor;
    version.build = build;
    return true;
}

void ZE_GetOSNameFrom(const char* osReleasePath, bool is64, CVXWString& name)
{
    QString text;
    QFile file(QString::fromUtf8(osReleasePath ? osReleasePath : ""));
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray contents = file.read(64 * 1024);
        text = OsReleaseValue(contents, "PRETTY_NAME");
        if (text.isEmpty())
            text = OsReleaseValue(contents, "NAME");
    }
    if (text.isEmpty())
        text = QStringLiteral("linux");
    text += is64 ? QStringLiteral(" 64bit") : QStringLiteral(" 32bit");
    name = ZE_FromQString(text);
}

void ZE_GetOSName(CVXWString& name)
{
    SZE_OS_VERSION version;
    ZE_GetOSVersion(version);
    ZE_GetOSNameFrom("/etc/os-release", version.is64 != 0, name);
}

int64_t ZE_ToLocalTimeStamp(int64_t seconds)
{
    const time_t when = static_cast<time_t>(seconds);
    tm local{};
    if (!localtime_r(&when, &local))
        return seconds;
    // Reads the same clock time as standard time: where summer time adds an hour, a summer stamp
    // comes back 3600 larger and a winter one unchanged.
    local.tm_isdst = 0;
    return static_cast<int64_t>(mktime(&local));
}

int64_t ZE_GetLocalTimeStamp() { return ZE_ToLocalTimeStamp(static_cast<int64_t>(time(nullptr))); }

void ZE_GetUserAtComputer(CVXWString& text)
{
    QString user;
    passwd entry{};
    passwd* found = nullptr;
    char buffer[4096];
    if (getpwuid_r(getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found && found->pw_name)
        user = QString::fromUtf8(found->pw_name);
    char host[256] = {};
    if (gethostname(host, sizeof host - 1) != 0)
        host[0] = 0;
    text = ZE_FromQString(FittingName(user) + u'@' + FittingName(QString::fromUtf8(host)));
}
