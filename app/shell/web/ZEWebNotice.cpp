/*
 * Asks a configured host for an urgent notice and pulls the notice page's address out of the JSON
 * answer. Control runs from GetUrgentNotice through ZE_FetchEmergencyNotice, which gets the
 * request address, posts it and hands the body to ZE_ParseEmergencyNotice. The caller's url string
 * travels through all of it, and the early exits return whether it is non-empty, so an address
 * left from before still counts as found.
 */
#include "ZEWebNotice.h"

#include <json/json.h>

#include <QRegularExpression>
#include <QString>
#include <QStringDecoder>

#include "VXLog.h"
#include "ZEHttpRequest.h"
#include "ZEJson.h"
#include "ZEMachineSettings.h"
#include "ZEQtText.h"
#include "ZESettingStore.h"
#include "ZETextUtil.h"

namespace {

// A notice answer is a few hundred bytes; anything far larger is no answer.
constexpr size_t kLargestAnswer = 256 * 1024;

// The parsed answer with access to its members' values.
class CNoticeAnswer : public CZEJsonData {
public:
    const Json::Value* Get(const char* key) const { return Member(key); }
};

} // namespace

bool ZE_ParseEmergencyNotice(const char* data, size_t size, CVXWString& url)
{
    // The size is tested before parsing, so an oversized body never reaches the JSON reader.
    if (!data || size == 0 || size > kLargestAnswer)
        return !url.IsEmpty();
    CNoticeAnswer answer;
    std::string message;
    if (answer.Parse(data, data + size) && answer.GetStringUtf8("message", message) && message == "SUCCESS") {
        const Json::Value* banner = answer.Get("banner");
        if (banner && banner->isArray()) {
            // The loop runs on after a hit, so a later address replaces an earlier one: urls "a",
            // then "b", give "b".
            for (const Json::Value& element : *banner) {
                // Must come before the lookup by name, which jsoncpp permits only on an object or
                // null. A missing "url" reads as null and fails the string test below.
                if (!element.isObject() || element.empty())
                    continue;
                const Json::Value& address = element["url"];
                if (!address.isString())
                    continue;
                const std::string text = address.asString();
                // Invalid UTF-8 gives an empty address, as a failed decoding does.
                QStringDecoder utf8(QStringDecoder::Utf8);
                const QString wide = utf8.decode(QByteArrayView(text.data(), qsizetype(text.size())));
                // hasError tells of the decoding just done, so it is asked after decode.
                url = utf8.hasError() ? CVXWString() : ZE_FromQString(wide);
                ZE_UrlDecode(url);
            }
        }
    }
    return !url.IsEmpty();
}

CVXWString ZE_EmergencyNoticeAddress(int language)
{
    CVXWString host;
    if (!ZE_ReadMachineValue("QORVANTEL", "NoticeHost", host) || host.IsEmpty())
        return CVXWString();
    // A host name or address with an optional port, nothing that could
    // change the scheme, the path or the query.
    static const QRegularExpression plainHost(QStringLiteral("^[A-Za-z0-9.-]+(:[0-9]{1,5})?$"));
    const QString text = ZE_ToQString(host);
    // "host:8443" passes; "host/x" and "user@host" do not, as neither "/" nor "@" is in the set.
    if (!plainHost.match(text).hasMatch()) {
        VXI_LogOut(EVX_LOG_WARNING, "notice: the host setting is no host name");
        return CVXWString();
    }
    const char16_t* lang = language == 1 ? u"KOR" : language == 3 ? u"JPN" : u"ENU";
    return ZE_FromQString(QStringLiteral("https://%1/emergency_notice_renew.qor?product=QORVAN&lang=%2")
                              .arg(text, QString::fromUtf16(lang)));
}

bool ZE_FetchEmergencyNotice(CVXWString& url, int waitMs)
{
    SZE_HTTP_REQUEST request;
    request.url = ZE_EmergencyNoticeAddress(ZE_GetLanguageSetting());
    if (request.url.IsEmpty())
        return !url.IsEmpty();
    request.connectTimeoutMs = waitMs;
    request.timeoutMs = waitMs;
    static const char kHeaders[] = "Content-Type: application/x-www-form-urlencoded\r\nUser-Agent: QORVAN\r\n";
    CVXArray<uint8_t> body;
    // A completed exchange can still carry another status, such as 404, so both are tested.
    if (!ZE_HttpRequest(&request, ZE_HTTP_POST, kHeaders, "", 0, body) || request.status != 200) {
        VXI_LogOut(EVX_LOG_INFO, "notice: no answer (status %d, error %d)", request.status, request.error);
        return !url.IsEmpty();
    }
    return ZE_ParseEmergencyNotice(reinterpret_cast<const char*>(body.GetData()), size_t(body.GetCount()), url);
}

bool CZEWebNoticeService::GetUrgentNotice(CVXWString& text)
{
    // Emptied first because a failed fetch returns true for a string that still holds text.
    text.Empty();
    return ZE_FetchEmergencyNotice(text);
}
