/*
 * Tests for a connection by connecting to two addresses in turn, and opens web pages only when one
 * can be reached. ZE_OpenUrlIfOnline checks the scheme first, so a refused address costs no
 * waiting, then the connection, then calls the opener. The two replaceable hooks are
 * function-local statics, shared by all callers without a lock; an empty one means the built-in
 * behaviour.
 */
#include "ZEConnection.h"

#include <curl/curl.h>

#include <QCursor>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

#include "VXLog.h"
#include "ZEMachineSettings.h"
#include "ZEMessageBox.h"
#include "ZEQtText.h"

namespace {

constexpr long kConnectTimeoutMs = 1500;

constexpr struct {
    const char* name;
    const char* fallback;
} kAddresses[] = {
    {"ConnectCheck", "https://www.qorvantel.com/"},
    {"ConnectCheckFallback", "https://www.wikipedia.org/"},
};

std::function<bool()>& Check()
{
    static std::function<bool()> check;
    return check;
}

ZEUrlOpener& Opener()
{
    static ZEUrlOpener opener;
    return opener;
}

bool CanConnect(const std::string& url)
{
    CURL* session = curl_easy_init();
    if (!session)
        return false;
    curl_easy_setopt(session, CURLOPT_URL, url.c_str());
    // Stops once the connection stands, so no request is sent and the state of the page itself
    // does not matter.
    curl_easy_setopt(session, CURLOPT_CONNECT_ONLY, 1L);
    curl_easy_setopt(session, CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMs);
    // The whole attempt gets 2 x 1500 = 3000 ms, of which connecting may use 1500.
    curl_easy_setopt(session, CURLOPT_TIMEOUT_MS, 2 * kConnectTimeoutMs);
    curl_easy_setopt(session, CURLOPT_NOSIGNAL, 1L);
    const CURLcode result = curl_easy_perform(session);
    curl_easy_cleanup(session);
    return result == CURLE_OK;
}

} // namespace

bool ZE_IsInternetConnected()
{
    // A replaced check answers alone, with no wait cursor and no connection.
    if (Check())
        return Check()();
    // Only a GUI application has a cursor to override; under a plain QCoreApplication the check
    // runs without it.
    const bool cursor = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    if (cursor)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    bool online = false;
    for (const auto& address : kAddresses) {
        CVXWString configured;
        // An empty setting counts as missing, so the built-in address is used.
        const std::string url = ZE_ReadMachineValue("QORVANTEL", address.name, configured) && !configured.IsEmpty()
                                    ? ZE_ToUtf8(configured)
                                    : std::string(address.fallback);
        if (CanConnect(url)) {
            online = true;
            break;
        }
    }
    if (cursor)
        QGuiApplication::restoreOverrideCursor();
    return online;
}

bool ZE_OpenUrlIfOnline(const VXWChar* url, ui::HWND owner)
{
    const QUrl target(ZE_ToQString(url));
    const QString scheme = target.scheme().toLower();
    if (!target.isValid() || (scheme != QStringLiteral("http") && scheme != QStringLiteral("https"))) {
        VXI_LogOut(EVX_LOG_WARNING, "ZE_OpenUrlIfOnline: only web pages are opened");
        return false;
    }
    if (!ZE_IsInternetConnected()) {
        ZE_MessageBoxOKById(ZE_TEXT_OFFLINE, owner);
        return false;
    }
    return Opener() ? Opener()(url) : QDesktopServices::openUrl(target);
}

void ZE_SetUrlOpener(ZEUrlOpener opener) { Opener() = std::move(opener); }

void ZE_SetConnectionCheck(std::function<bool()> check) { Check() = std::move(check); }
