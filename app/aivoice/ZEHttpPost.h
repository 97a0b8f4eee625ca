// CZEHttpPost: one HTTPS POST of the text-to-speech client over libcurl with
// the program's shared transfer set-up (peer and host verified), reading the
// reply into a receive record by its content type. Owned by the client; the
// worker thread posts, StopWorker closes after the worker has ended; the
// lock guards opening and closing the transfer.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

#include "QFTempData.h"
#include "VXWString.h"

typedef void CURL;

// Content kinds of a reply.
enum EZE_RECV_KIND : int { ZE_RECV_JSON = 1, ZE_RECV_TEXT = 2, ZE_RECV_BYTES = 3 };

// The largest reply body the client takes.
inline constexpr int64_t ZE_HTTP_POST_MAX_BODY = int64_t(64) << 20;

class CZEHttpPost {
public:
    CZEHttpPost() = default;
    CZEHttpPost(const CZEHttpPost&) = delete;
    CZEHttpPost& operator=(const CZEHttpPost&) = delete;
    ~CZEHttpPost() { Close(); }

    // Posts body with the header block (lines separated by CR LF) to url;
    // nonzero when a reply of status 2xx and an accepted content type
    // ("application/octet-stream" 3, "application/json" exactly 1, "text/…"
    // 2) arrived whole and holds at least one byte. caPem: the one
    // certificate to trust (the service on this machine), or null.
    int Post(const std::string& url, const CVXWString& headers, const void* body, int bodyLength,
             SZE_RECV_DATA* record, const std::string* caPem = nullptr);
    void Close();

    uint32_t m_nStatusCode = 0;                         // HTTP status of the last reply
    int32_t m_nLastError = 0;                           // libcurl's error of the last failed transfer
    int32_t m_nConnectTimeout = 0;                      // ms; 0: libcurl's default
    int32_t m_nLowSpeedTime = 0;                        // s below the low speed that end a transfer; 0: none
    int32_t m_nLowSpeedLimit = 1;                       // bytes/s, both ways, over libcurl's 5 s window
    const std::atomic<int32_t>* m_pCancelFlag = nullptr; // the worker's stop word, or null

private:
    bool Open(const std::string& url, const std::string* caPem);
    std::recursive_mutex m_lock;
    CURL* m_pRequest = nullptr;
};
