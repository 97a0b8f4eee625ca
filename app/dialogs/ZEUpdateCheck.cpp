/*
 * Finds out whether a newer version is on offer, either by asking the launcher where it is
 * installed or by one HTTP GET to the configured address. Both ways deliver a number through
 * answer, which ZE_IsNewerVersionAnswer then interprets. ZE_VersionCheckedLately looks only at a
 * file's time stamp and does not depend on the other functions. No state is kept between calls.
 */
#include "ZEUpdateCheck.h"

#include <QByteArray>
#include <QUrl>
#include <QUrlQuery>

#include <QDateTime>
#include <QFileInfo>

#include "VXLog.h"
#include "ZEHttpRequest.h"
#include "ZEMachineSettings.h"
#include "ZEPaths.h"
#include "ZEQtText.h"
#include "ZEUpdateLauncher.h"
#include "ZESettingStore.h"
#include "ZEWebAddresses.h"

namespace {

constexpr int kWaitMs = 10000;
constexpr qint64 kCheckedLatelySeconds = 21600;

} // namespace

bool ZE_LauncherCheckVersion(int checkBuild, int& answer)
{
    CVXWString address;
    if (!ZE_ReadMachineValue("QORVANTEL", "VersionCheck", address) || address.IsEmpty())
        return false;
    QUrl url(ZE_ToQString(address));
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QStringLiteral("http") && scheme != QStringLiteral("https"))) {
        VXI_LogOut(EVX_LOG_WARNING, "version check: the address is not a web address");
        return false;
    }
    // What the launcher's version-check command names.
    QUrlQuery query(url);
    // Added to whatever query the configured address already carries, since query was built from
    // it.
    query.addQueryItem(QStringLiteral("ProgramID"), QStringLiteral("QORVANTEL"));
    query.addQueryItem(QStringLiteral("CheckMinorVersion"), QStringLiteral("1"));
    query.addQueryItem(QStringLiteral("CheckBuildVersion"), checkBuild ? QStringLiteral("1") : QStringLiteral("0"));
    query.addQueryItem(QStringLiteral("Lang"), QString::fromUtf16(ZE_WebLanguageCode(ZE_GetLanguageSetting())));
    url.setQuery(query);

    SZE_HTTP_REQUEST request;
    request.url = ZE_FromQString(url.toString(QUrl::FullyEncoded));
    request.connectTimeoutMs = kWaitMs;
    request.timeoutMs = kWaitMs;
    CVXArray<uint8_t> body;
    if (!ZE_HttpRequest(&request, ZE_HTTP_GET, nullptr, nullptr, 0, body) || request.status != 200) {
        VXI_LogOut(EVX_LOG_INFO, "version check: no answer (status %d, error %d)", request.status, request.error);
        return false;
    }
    // The length is passed along because a received body need not end in a zero byte.
    const QByteArray text =
        QByteArray(reinterpret_cast<const char*>(body.GetData()), qsizetype(body.GetCount())).trimmed();
    bool number = false;
    const qlonglong code = text.toLongLong(&number);
    if (!number || code < 0 || code > 0xFFFFFFFFLL) {
        VXI_LogOut(EVX_LOG_WARNING, "version check: the answer is no code");
        return false;
    }
    // Codes with the top bit set keep their bits and turn negative: 4294967295 becomes -1.
    answer = int(uint32_t(code));
    return true;
}

bool ZE_IsNewerVersionAnswer(int answer)
{
    // Only the low half counts: 65576 (0x10028) gives 40 and is a newer version, -1 gives 65535
    // and is not.
    const int code = answer & 0xFFFF;
    return code >= 40 && code <= 44;
}

bool ZE_CheckForUpdate(int checkBuild, int& answer)
{
    // The launcher's presence alone decides; when it is there but fails, the service is not asked.
    return QFileInfo::exists(QString::fromStdString(ZE_LauncherPath())) ? ZE_LauncherAskVersion(checkBuild, answer)
                                                                         : ZE_LauncherCheckVersion(checkBuild, answer);
}

bool ZE_VersionCheckedLately()
{
    CVXWString folder;
    if (!ZE_GetProductAppDataFolder(folder))
        return false;
    const QFileInfo file(ZE_ToQString(folder) + QStringLiteral("/_QvVersion_temp_.ini"));
    if (!file.exists())
        return false;
    // Positive for a past time stamp: five hours ago gives 18000 and counts as lately, seven hours
    // ahead gives -25200 and does not.
    const qint64 age = file.lastModified().secsTo(QDateTime::currentDateTime());
    return age > -kCheckedLatelySeconds && age < kCheckedLatelySeconds;
}
