/*
 * Checks what a client sent to the voice service and turns it into plain structures, or into the
 * HTTP status to answer with. The head comes first, since it gives the body's length and the
 * authorization value; the body then goes to the login or the synthesis reader. Both body readers
 * check the size before parsing and share the JSON helpers. Results are filled in as reading goes
 * on, so they count only when 0 is returned.
 */
#include "VoiceRequest.h"

#include <algorithm>
#include <charconv>
#include <memory>

#include <json/json.h>

namespace {

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// Header names compare without regard to case, so "content-length" matches. The casts are needed
// because std::tolower is undefined for negative char values.
bool SameLetters(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool ParseJson(std::string_view body, Json::Value& root)
{
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    builder["strictRoot"] = true;
    // A repeated key is an error: {"text":"a","text":"b"} is refused instead of one value winning
    // silently.
    builder["rejectDupKeys"] = true;
    builder["stackLimit"] = 20;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    return reader->parse(body.data(), body.data() + body.size(), &root, &errors) && root.isObject();
}

bool StringMember(const Json::Value& root, const char* name, std::string& out)
{
    const Json::Value* member = root.find(name, name + std::char_traits<char>::length(name));
    if (!member || !member->isString())
        return false;
    out = member->asString();
    return true;
}

bool NumberMember(const Json::Value& root, const char* name, double& out)
{
    const Json::Value* member = root.find(name, name + std::char_traits<char>::length(name));
    // Whole numbers pass as well as decimals, but a quoted "1.0" is a string and does not.
    if (!member || !member->isNumeric())
        return false;
    out = member->asDouble();
    return true;
}

} // namespace

int ZE_ParseVoiceHead(std::string_view head, SZE_VOICE_HTTP_HEAD& out)
{
    out = SZE_VOICE_HTTP_HEAD {};
    if (head.size() > ZE_VOICE_MAX_HEAD)
        return 431;
    size_t end = head.find("\r\n");
    const std::string_view line = head.substr(0, end);
    const size_t first = line.find(' ');
    const size_t second = first == std::string_view::npos ? first : line.find(' ', first + 1);
    // Refuses an empty method, a missing second blank and an empty path. In "GET /x HTTP/1.1" the
    // blanks are at 3 and 6, which gives "GET", "/x" and the version.
    if (first == 0 || second == std::string_view::npos || second == first + 1)
        return 400;
    const std::string_view version = line.substr(second + 1);
    if (version != "HTTP/1.1" && version != "HTTP/1.0")
        return 400;
    out.method = std::string(line.substr(0, first));
    out.path = std::string(line.substr(first + 1, second - first - 1));
    // Only the default of the version: 1.1 keeps the connection and 1.0 closes it, until a
    // Connection header below says otherwise.
    out.keepAlive = version == "HTTP/1.1";
    bool haveLength = false;
    while (end != std::string_view::npos) {
        const size_t start = end + 2;
        end = head.find("\r\n", start);
        const std::string_view header = head.substr(start, end == std::string_view::npos ? end : end - start);
        if (header.empty())
            continue;
        const size_t colon = header.find(':');
        if (colon == std::string_view::npos || colon == 0)
            return 400;
        const std::string_view name = header.substr(0, colon);
        const std::string_view value = Trim(header.substr(colon + 1));
        if (SameLetters(name, "Content-Length")) {
            size_t length = 0;
            const auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), length);
            // The whole value must be digits: "12a", "-1", an empty value and a number too large
            // for size_t all give 400. A second header may repeat the same length, but 5 followed
            // by 6 is refused, as the end of the body would be unclear.
            if (ec != std::errc() || ptr != value.data() + value.size() || (haveLength && length != out.contentLength))
                return 400;
            if (length > ZE_VOICE_MAX_BODY)
                return 413;
            out.contentLength = length;
            haveLength = true;
        } else if (SameLetters(name, "Transfer-Encoding")) {
            // The body is measured by Content-Length alone, so a request with any transfer coding
            // is turned away.
            return 501;
        } else if (SameLetters(name, "Authorization")) {
            out.authorization = std::string(value);
        } else if (SameLetters(name, "Connection")) {
            if (SameLetters(value, "close"))
                out.keepAlive = false;
            else if (SameLetters(value, "keep-alive"))
                out.keepAlive = true;
        }
    }
    return 0;
}

int ZE_ParseLoginBody(std::string_view body, std::string& email, std::string& password)
{
    Json::Value root;
    if (body.size() > ZE_VOICE_MAX_BODY || !ParseJson(body, root))
        return 400;
    // The email may already be written when the password is missing, so neither may be used after
    // 400.
    return StringMember(root, "email", email) && StringMember(root, "password", password) ? 0 : 400;
}

int ZE_ParseSynthesisBody(std::string_view body, SZE_VOICE_SYNTH_REQUEST& out, std::string& error)
{
    out = SZE_VOICE_SYNTH_REQUEST {};
    Json::Value root;
    if (body.size() > ZE_VOICE_MAX_BODY || !ParseJson(body, root)) {
        error = "the body is no JSON object";
        return 400;
    }
    std::string format;
    double rate = 0;
    if (!StringMember(root, "voiceName", out.voice) || !StringMember(root, "emotion", out.emotion) ||
        !StringMember(root, "language", out.language) || !NumberMember(root, "pitch", out.pitch) ||
        !NumberMember(root, "speed", out.speed) || !StringMember(root, "fileFormat", format) ||
        !NumberMember(root, "sampleRate", rate) || !StringMember(root, "text", out.text)) {
        error = "a member is missing or of another type";
        return 400;
    }
    if (format != "MP3") {
        error = "only MP3 is made";
        return 400;
    }
    // The range comes first, because converting a double that does not fit an int is undefined.
    // The comparison then refuses fractions: 24000.5 becomes 24000, which differs. Written as a
    // negated range, the test also refuses NaN, as do the two below.
    if (!(rate >= 8000 && rate <= 48000) || rate != double(int(rate)) || !ZE_VoiceRateIsSupported(int(rate))) {
        error = "unsupported sample rate";
        return 400;
    }
    out.sampleRate = int(rate);
    // Both limits are exact in binary, so the client's lowest and highest steps, "0.5" and "1.5",
    // pass.
    if (!(out.pitch >= 0.5 && out.pitch <= 1.5) || !(out.speed >= 0.5 && out.speed <= 1.5)) {
        error = "pitch or speed outside 0.5-1.5";
        return 400;
    }
    if (out.text.empty()) {
        error = "no text";
        return 400;
    }
    // The voice is looked up last, so 404 means that the rest of the request was in order.
    if (!ZE_VoiceIsKnown(out.voice)) {
        error = "unknown voice";
        return 404;
    }
    return 0;
}

std::string ZE_BearerToken(std::string_view authorization)
{
    constexpr std::string_view kBearer = "Bearer ";
    // The scheme is compared with its case and its blank, so "bearer abc" gives an empty token, as
    // does "Bearer" alone. Further blanks are trimmed: "Bearer   abc" gives "abc".
    if (authorization.size() <= kBearer.size() || authorization.substr(0, kBearer.size()) != kBearer)
        return {};
    return std::string(Trim(authorization.substr(kBearer.size())));
}
