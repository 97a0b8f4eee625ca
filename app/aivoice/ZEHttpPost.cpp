/*
 * Sends one POST through libcurl and keeps the reply only if status, content type, size and cancel
 * flag all allow it. Post opens a fresh handle, sets headers and body and runs the transfer,
 * during which libcurl passes the reply piece by piece to OnBody. The two share their state
 * through a Reading on Post's stack. A reply that is not accepted is cleared from the record, and
 * the handle is closed before Post returns.
 */
#include "ZEHttpPost.h"

#include <algorithm>
#include <cstring>
#include <curl/curl.h>

#include "VXLog.h"
#include "ZEHttpRequest.h"
#include "ZEQtText.h"

namespace {

struct Reading {
    CURL* curl = nullptr;
    SZE_RECV_DATA* record = nullptr;
    const std::atomic<int32_t>* cancel = nullptr;
    int kind = -1;        // -1 not decided yet, 0 refused
    uint8_t* chunk = nullptr;
    int chunkSize = 0;
    int64_t total = 0;
    bool failed = false;
};

// JSON must match exactly: "application/json; charset=utf-8" gives 0 and is refused, while
// "text/plain; charset=utf-8" passes on its first five characters.
int KindOf(const char* type)
{
    if (!type)
        return 0;
    if (strcmp(type, "application/octet-stream") == 0)
        return ZE_RECV_BYTES;
    if (strcmp(type, "application/json") == 0)
        return ZE_RECV_JSON;
    if (strncmp(type, "text/", 5) == 0)
        return ZE_RECV_TEXT;
    return 0;
}

size_t OnBody(char* data, size_t size, size_t count, void* user)
{
    auto* reading = static_cast<Reading*>(user);
    const size_t bytes = size * count;
    // The reply is judged on its first piece, when libcurl already knows the status and headers.
    if (reading->kind < 0) {
        long status = 0;
        curl_easy_getinfo(reading->curl, CURLINFO_RESPONSE_CODE, &status);
        char* type = nullptr;
        curl_easy_getinfo(reading->curl, CURLINFO_CONTENT_TYPE, &type);
        reading->kind = status >= 200 && status < 300 ? KindOf(type) : 0;
        // The error return ends the transfer at once, so the body of a refused reply is not
        // downloaded. Kind 0 also keeps Post from logging it as a failed transfer.
        if (reading->kind == 0)
            return CURL_WRITEFUNC_ERROR;
        curl_off_t length = 0;
        curl_easy_getinfo(reading->curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        // libcurl reports -1 for an unknown length, so the hint is at least the size of this
        // piece: -1 with 4096 bytes at hand gives 4096.
        const int hint = int(std::min<curl_off_t>(std::max<curl_off_t>(length, curl_off_t(bytes)), INT32_MAX));
        reading->chunk = ZE_RecvDataBegin(reading->record, reading->kind, hint, reading->chunkSize);
        if (!reading->chunk) {
            reading->failed = true;
            return CURL_WRITEFUNC_ERROR;
        }
    }
    if (reading->kind == 0)
        return CURL_WRITEFUNC_ERROR;
    reading->total += int64_t(bytes);
    // The limit counts the bytes received, not the announced length; exactly 64 MiB still passes.
    if (reading->total > ZE_HTTP_POST_MAX_BODY) {
        reading->failed = true;
        return CURL_WRITEFUNC_ERROR;
    }
    size_t at = 0;
    // All data goes through one chunk buffer: 16384 bytes with a chunk size of 6000 are appended
    // as 6000, 6000 and 4384. The cancel flag is read before each piece.
    while (at < bytes) {
        if (reading->cancel && reading->cancel->load() != 0) {
            reading->failed = true;
            return CURL_WRITEFUNC_ERROR;
        }
        const size_t piece = std::min(bytes - at, size_t(reading->chunkSize));
        memcpy(reading->chunk, data + at, piece);
        if (!reading->record->AppendChunk(int(piece))) {
            reading->failed = true;
            return CURL_WRITEFUNC_ERROR;
        }
        at += piece;
    }
    return bytes;
}

} // namespace

bool CZEHttpPost::Open(const std::string& url, const std::string* caPem)
{
    // The mutex is recursive because Close takes it again on the failure path below.
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    ZE_CurlGlobalInit();
    m_pRequest = curl_easy_init();
    if (!m_pRequest || !ZE_CurlSetupTransfer(m_pRequest, url, caPem)) {
        Close();
        return false;
    }
    ZE_SetConnectTimeout(m_pRequest, m_nConnectTimeout);
    if (m_nLowSpeedTime > 0) {
        // A limit of 0 would turn libcurl's low-speed check off, hence the minimum of 1.
        curl_easy_setopt(m_pRequest, CURLOPT_LOW_SPEED_LIMIT, long(std::max(1, m_nLowSpeedLimit)));
        curl_easy_setopt(m_pRequest, CURLOPT_LOW_SPEED_TIME, long(m_nLowSpeedTime));
    }
    return true;
}

void CZEHttpPost::Close()
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    if (m_pRequest)
        curl_easy_cleanup(m_pRequest);
    m_pRequest = nullptr;
}

int CZEHttpPost::Post(const std::string& url, const CVXWString& headers, const void* body, int bodyLength,
                      SZE_RECV_DATA* record, const std::string* caPem)
{
    m_nStatusCode = 0;
    if (!record)
        return 0;
    // Cleared before opening, so that a failure leaves no old reply in the record.
    ZE_RecvDataClear(record, true);
    if (!Open(url, caPem))
        return 0;
    int answer = 0;
    curl_slist* lines = nullptr;
    if (!(m_pCancelFlag && m_pCancelFlag->load() != 0)) {
        const std::string all = ZE_ToUtf8(headers);
        // "A: 1\r\nB: 2" yields the ranges 0 to 4 and 6 to 10. The last line needs no CR LF, and
        // empty lines are skipped.
        for (size_t start = 0; start < all.size();) {
            size_t end = all.find("\r\n", start);
            if (end == std::string::npos)
                end = all.size();
            if (end > start)
                lines = curl_slist_append(lines, all.substr(start, end - start).c_str());
            start = end + 2;
        }
        Reading reading;
        reading.curl = m_pRequest;
        reading.record = record;
        reading.cancel = m_pCancelFlag;
        curl_easy_setopt(m_pRequest, CURLOPT_POST, 1L);
        // libcurl does not copy the body, so it must stay valid until the transfer has ended; the
        // explicit size lets it contain zero bytes.
        curl_easy_setopt(m_pRequest, CURLOPT_POSTFIELDS, body ? body : "");
        curl_easy_setopt(m_pRequest, CURLOPT_POSTFIELDSIZE, long(body && bodyLength > 0 ? bodyLength : 0));
        // No "Expect: 100-continue" wait and no cached answers.
        lines = curl_slist_append(lines, "Expect:");
        lines = curl_slist_append(lines, "Cache-Control: no-cache");
        curl_easy_setopt(m_pRequest, CURLOPT_HTTPHEADER, lines);
        curl_easy_setopt(m_pRequest, CURLOPT_WRITEFUNCTION, OnBody);
        curl_easy_setopt(m_pRequest, CURLOPT_WRITEDATA, &reading);
        ZE_CurlSetStopWord(m_pRequest, m_pCancelFlag);
        const CURLcode result = curl_easy_perform(m_pRequest);
        long status = 0;
        curl_easy_getinfo(m_pRequest, CURLINFO_RESPONSE_CODE, &status);
        m_nStatusCode = uint32_t(status);
        record->End();
        const bool cancelled = m_pCancelFlag && m_pCancelFlag->load() != 0;
        // CURLE_OK alone is not enough: a 204 without a body leaves kind at -1, and the answer
        // stays 0.
        if (result == CURLE_OK && !reading.failed && !cancelled && reading.kind > 0 && record->GetSize() > 0) {
            answer = 1;
        } else {
            if (result != CURLE_OK) {
                m_nLastError = int32_t(result);
                if (!cancelled && reading.kind != 0)
                    VXI_LogOut(EVX_LOG_WARNING, "CZEHttpPost::Post: transfer failed: %s (HTTP %ld)",
                               curl_easy_strerror(result), status);
            }
            ZE_RecvDataClear(record, true);
        }
    }
    // libcurl uses the header list without copying it, so it is freed only after the transfer.
    curl_slist_free_all(lines);
    Close();
    return answer;
}
