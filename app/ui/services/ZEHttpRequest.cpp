/*
 * Runs one blocking libcurl transfer and keeps the body only if its content type is accepted. The
 * request's URL is checked first, then the shared options are set, then those of this request; the
 * body callback fills the caller's buffer and can break the transfer off. The shared set-up, the
 * stop word and the connect timeout are also open to callers that drive their own handle.
 */
#include "ZEHttpRequest.h"

#include <cstring>
#include <curl/curl.h>
#include <mutex>
#include <string>

#include "VXLog.h"
#include "ZEMachineSettings.h"
#include "ZEQtText.h"

namespace {

// Matched as prefixes, so "application/json; charset=utf-8" passes, and "text/" takes every text
// type.
const char* const kAcceptedTypes[] = {
    "text/",
    "application/json",
    "application/vnd.vimeo.user+json",
    "application/vnd.vimeo.video+json",
    "application/vnd.vimeo.uploadticket+json",
};

bool IsAcceptedType(const char* type)
{
    if (!type)
        return false;
    for (const char* accepted : kAcceptedTypes)
        if (strncmp(type, accepted, strlen(accepted)) == 0)
            return true;
    return false;
}

// What the body callback needs during one transfer; refused tells a rejected content type from a
// real transfer error.
struct Transfer {
    CURL* curl;
    CVXArray<uint8_t>* response;
    bool refused = false;
    bool full = false;
};

size_t OnBody(char* data, size_t size, size_t count, void* user)
{
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    char* type = nullptr;
    curl_easy_getinfo(transfer->curl, CURLINFO_CONTENT_TYPE, &type);
    // The headers are in before the first body bytes, so an unwanted type ends the transfer
    // without storing any.
    if (!IsAcceptedType(type)) {
        transfer->refused = true;
        return CURL_WRITEFUNC_ERROR;
    }
    // Added up in 64 bits because the array counts in int: 2147483600 bytes held plus 100 more
    // exceeds INT32_MAX and ends the transfer instead of wrapping.
    const int64_t total = int64_t(transfer->response->GetCount()) + int64_t(bytes);
    if (total > INT32_MAX) {
        transfer->full = true;
        return CURL_WRITEFUNC_ERROR;
    }
    if (bytes) {
        // The old count is taken before the resize, as it is where the new bytes go.
        const int at = transfer->response->GetCount();
        if (!transfer->response->SetSize(int(total))) {
            transfer->full = true;
            return CURL_WRITEFUNC_ERROR;
        }
        memcpy(transfer->response->GetData() + at, data, bytes);
    }
    return bytes;
}

bool IsWebScheme(const std::string& url)
{
    CURLU* parsed = curl_url();
    char* scheme = nullptr;
    // Parsed by libcurl itself, with no flags that would guess a scheme, so a URL without one is
    // refused.
    const bool ok = curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
                    curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
                    (strcmp(scheme, "http") == 0 || strcmp(scheme, "https") == 0);
    curl_free(scheme);
    curl_url_cleanup(parsed);
    return ok;
}

void GlobalInit()
{
    // libcurl's global set-up is not thread-safe in every build, so concurrent first callers wait
    // for a single run.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

void ZE_CurlGlobalInit()
{
    GlobalInit();
}

bool ZE_CurlSetupTransfer(CURL* curl, const std::string& url, const std::string* caPem)
{
    if (!curl || !IsWebScheme(url))
        return false;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Without this libcurl may use signals for name lookup timeouts, which does not suit worker
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (caPem && !caPem->empty()) {
        // libcurl copies the certificate bytes, so the caller's string need not outlive this call.
        // The machine setting is not read in this case.
        curl_blob blob {const_cast<char*>(caPem->data()), caPem->size(), CURL_BLOB_COPY};
        curl_easy_setopt(curl, CURLOPT_CAINFO_BLOB, &blob);
    } else {
        CVXWString caBundle;
        ZE_ReadMachineValue("QORVANTEL", "CABundle", caBundle);
        const std::string ca = ZE_ToUtf8(caBundle);
        if (!ca.empty())
            curl_easy_setopt(curl, CURLOPT_CAINFO, ca.c_str()); // libcurl copies it
    }
    return true;
}

namespace {
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto* stop = static_cast<const std::atomic<int32_t>*>(user);
    // A non-zero answer makes libcurl abort the transfer.
    return stop && stop->load() != 0 ? 1 : 0;
}
} // namespace

void ZE_CurlSetStopWord(CURL* curl, const std::atomic<int32_t>* stop)
{
    if (!curl)
        return;
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, stop ? OnProgress : nullptr);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic<int32_t>*>(stop));
    // libcurl skips the progress callback by default, so it must be switched on for the stop word
    // to be read. Only the pointer is kept: the word must live as long as the transfer can run.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, stop ? 0L : 1L);
}

void ZE_SetConnectTimeout(CURL* session, int milliseconds)
{
    if (session && milliseconds > 0)
        curl_easy_setopt(session, CURLOPT_CONNECTTIMEOUT_MS, long(milliseconds));
}

int ZE_HttpRequest(SZE_HTTP_REQUEST* request, int verb, const char* headers, const void* body, int bodyLength,
                   CVXArray<uint8_t>& response)
{
    // Emptied before any check, so every failure leaves the caller with an empty buffer.
    response.RemoveAll();
    if (!request)
        return 0;
    const std::string url = ZE_ToUtf8(request->url);
    if (!IsWebScheme(url))
        return 0;
    GlobalInit();
    CURL* curl = curl_easy_init();
    if (!curl)
        return 0;
    Transfer transfer {curl, &response};
    curl_slist* headerList = nullptr;
    if (headers) {
        const std::string all = headers;
        size_t start = 0;
        // Splits at CR LF and skips empty lines. For "A: 1\r\nB: 2" the first line ends at 4, the
        // next starts at 6 and runs to the size, 10; start then becomes 12 and the loop ends.
        while (start < all.size()) {
            size_t end = all.find("\r\n", start);
            if (end == std::string::npos)
                end = all.size();
            if (end > start)
                headerList = curl_slist_append(headerList, all.substr(start, end - start).c_str());
            start = end + 2;
        }
    }
    const std::string user = request->user ? ZE_ToUtf8(request->user) : std::string();
    const std::string password = request->password ? ZE_ToUtf8(request->password) : std::string();
    ZE_CurlSetupTransfer(curl, url);
    ZE_SetConnectTimeout(curl, request->connectTimeoutMs);
    if (request->timeoutMs > 0)
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(request->timeoutMs));
    if (request->user) {
        curl_easy_setopt(curl, CURLOPT_HTTPAUTH, long(CURLAUTH_BASIC));
        curl_easy_setopt(curl, CURLOPT_USERNAME, user.c_str());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, password.c_str());
    }
    if (verb == ZE_HTTP_POST || verb == ZE_HTTP_PUT) {
        // Both verbs use libcurl's POST path to send the body; the custom word only changes the
        // method name on the request line.
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, verb == ZE_HTTP_POST ? "POST" : "PUT");
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        // libcurl keeps this pointer without copying, so body must stay valid until the transfer
        // ends. A null pointer would make libcurl ask a read callback for the data, hence the
        // empty text.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body ? body : "");
        // The explicit size lets a body contain zero bytes; a null body or a negative length sends
        // none.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, long(body && bodyLength > 0 ? bodyLength : 0));
    }
    if (headerList)
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headerList);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);

    const CURLcode result = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    request->status = int(status);
    char* type = nullptr;
    curl_easy_getinfo(curl, CURLINFO_CONTENT_TYPE, &type);
    int answer = 0;
    // The type is checked again because an empty body never reaches OnBody. The HTTP status plays
    // no part: a 404 with a JSON body answers 1, and the caller has to look at status.
    if (result == CURLE_OK && IsAcceptedType(type)) {
        answer = 1;
    } else {
        // A refused type breaks the transfer off with a write error that says nothing about the
        // network, so error is left as the caller had it.
        if (!transfer.refused)
            request->error = int(result);
        if (result != CURLE_OK && !transfer.refused)
            VXI_LogOut(EVX_LOG_WARNING, "ZE_HttpRequest: transfer failed: %s", curl_easy_strerror(result));
        // Drops the part of a body that came before the failure.
        response.RemoveAll();
    }
    // The header list is not copied by libcurl, so it is freed only once the transfer is over.
    curl_slist_free_all(headerList);
    curl_easy_cleanup(curl);
    return answer;
}
