// One synchronous HTTP or HTTPS request over libcurl: optional headers, body
// and basic credentials; the response body is kept only when its content
// type is text or one of the JSON types. Peer certificates and host names
// are always verified; the machine setting "QORVANTEL/CABundle" (the
// read-only settings beside the program) may name the CA bundle to trust.
// Blocking: callers run it on a worker or accept the wait; the record and
// buffer belong to the caller for the call.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "VXArray.h"
#include "VXWString.h"

typedef void CURL;

struct SZE_HTTP_REQUEST {
    CVXWString url;
    const VXWChar* user = nullptr;     // basic credentials, or null
    const VXWChar* password = nullptr;
    int status = 0;                    // out: the response's HTTP status
    int error = 0;                     // out: the libcurl error of a failed transfer
    int connectTimeoutMs = 0;          // 0 or less: libcurl's default
    int timeoutMs = 0;                 // the whole transfer; 0 or less: no limit
};

enum EZE_HTTP_VERB : int { ZE_HTTP_GET = 0, ZE_HTTP_POST = 1, ZE_HTTP_PUT = 2 };

// Sends the request (verb 1 POST, 2 PUT, else GET; headers as "Name: value"
// lines separated by CR LF) and reads the whole body into response. 1 when
// the body of an accepted content type arrived whole, else 0 (a scheme other
// than http or https is refused without connecting).
int ZE_HttpRequest(SZE_HTTP_REQUEST* request, int verb, const char* headers, const void* body, int bodyLength,
                   CVXArray<uint8_t>& response);
void ZE_SetConnectTimeout(CURL* session, int milliseconds);

// libcurl's global set-up, once per process (any thread).
void ZE_CurlGlobalInit();
// The libcurl options every request of the program shares: the URL, http and
// https only, no signals, peer and host verified. caPem, when given, is the
// only certificate trusted for this transfer (a service on this machine);
// otherwise the machine setting "CABundle" or the system's store. False for
// a URL of another scheme (nothing set then).
bool ZE_CurlSetupTransfer(CURL* curl, const std::string& url, const std::string* caPem = nullptr);
// Ends the transfer as soon as *stop is not 0 (read by libcurl's progress
// callback, about every second and on every chunk); null: not cancellable.
void ZE_CurlSetStopWord(CURL* curl, const std::atomic<int32_t>* stop);
