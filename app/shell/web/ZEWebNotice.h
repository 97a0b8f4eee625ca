// The urgent notice at start-up: asks the maker's notice service whether an
// urgent notice is published and yields the notice page's address. The
// service's host is the machine setting "QORVANTEL/NoticeHost" (a host name,
// optionally with ":port"); while it is empty nothing leaves the machine and
// there is no notice. The request goes over https with the peer and host
// verified (ZE_HttpRequest). Blocking for at most 10 seconds; any thread.
#pragma once

#include <cstddef>

#include "VXWString.h"
#include "ZENoticeService.h"

// The notice page's address of a notice answer: for "message" "SUCCESS",
// the "url" of the last non-empty object of "banner" that has a string
// "url", percent-decoded ("+" a blank). True when url is not empty after.
// Anything else (no JSON, other types, invalid UTF-8) leaves url as it was.
bool ZE_ParseEmergencyNotice(const char* data, size_t size, CVXWString& url);
// The request's address for a language setting (1 Korean, 3 Japanese, else
// English); empty without a host setting or with a host that is no plain
// host name.
CVXWString ZE_EmergencyNoticeAddress(int language);
// POSTs the request and parses a 200 answer; true when url holds an address.
// The whole request, connection included, takes at most waitMs.
constexpr int kNoticeWaitMs = 10000;
bool ZE_FetchEmergencyNotice(CVXWString& url, int waitMs = kNoticeWaitMs);

// The notice service of the running program: the frame's first showing asks
// it (ZE_SetNoticeService registers it).
class CZEWebNoticeService : public CZENoticeService {
public:
    bool GetUrgentNotice(CVXWString& text) override;
};
