// The voice service's request reading: the HTTP head (request line, the
// headers it needs, size limits) and the JSON bodies of the login and the
// synthesis, checked member by member. Pure functions over bytes, shared by
// the service and its fuzz target; any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "VoiceSynth.h"

inline constexpr size_t ZE_VOICE_MAX_HEAD = 16 * 1024;
inline constexpr size_t ZE_VOICE_MAX_BODY = 64 * 1024;

struct SZE_VOICE_HTTP_HEAD {
    std::string method;
    std::string path;
    std::string authorization; // the value of "Authorization", blanks trimmed
    size_t contentLength = 0;
    bool keepAlive = true;
};

// Reads a head (up to and without the blank line). 0, or the HTTP status to
// answer: 400 malformed, 431 too long, 413 body too long, 501 a transfer
// coding the service does not take.
int ZE_ParseVoiceHead(std::string_view head, SZE_VOICE_HTTP_HEAD& out);
// The login body {"email": text, "password": text}; 0 or 400.
int ZE_ParseLoginBody(std::string_view body, std::string& email, std::string& password);
// The synthesis body (the eight members, "fileFormat" "MP3"); 0, 400 with a
// reason, or 404 for a voice the service does not have.
int ZE_ParseSynthesisBody(std::string_view body, SZE_VOICE_SYNTH_REQUEST& out, std::string& error);
// The bearer token of an "Authorization" value ("Bearer <token>"), or empty.
std::string ZE_BearerToken(std::string_view authorization);
