// What the voice service's fuzz target does with one input, shared with the
// test that replays the kept seeds: the bytes are one request as the
// service reads it (head, blank line, body); the head is parsed and, when
// it passes, the body as a login and as a synthesis. Nothing may fault.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "VoiceRequest.h"

namespace vx::fuzz {

// The status the service would answer before speaking (0 for a request it
// takes).
inline int RunVoiceRequestInput(const uint8_t* data, size_t size)
{
    const std::string_view all(reinterpret_cast<const char*>(data), size);
    const size_t end = all.find("\r\n\r\n");
    if (end == std::string_view::npos)
        return all.size() > ZE_VOICE_MAX_HEAD ? 431 : 400;
    SZE_VOICE_HTTP_HEAD head;
    if (const int refused = ZE_ParseVoiceHead(all.substr(0, end), head))
        return refused;
    const std::string_view body = all.substr(end + 4, head.contentLength);
    (void)ZE_BearerToken(head.authorization);
    std::string email, password, error;
    if (head.path == "/api/v1/token/authenticate")
        return ZE_ParseLoginBody(body, email, password);
    SZE_VOICE_SYNTH_REQUEST request;
    return ZE_ParseSynthesisBody(body, request, error);
}

} // namespace vx::fuzz
