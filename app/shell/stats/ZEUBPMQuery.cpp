/*
 * Appends percent-encoded pairs to a URL, numbers going through the text overload.
 */
#include "ZEUBPMQuery.h"

namespace {

bool Unreserved(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

} // namespace

void ZE_AppendQueryPair(std::string& url, const char* key, const std::string& value)
{
    static const char kHex[] = "0123456789ABCDEF";
    url += url.find('?') == std::string::npos ? '?' : '&';
    url += key;
    url += '=';
    // Unsigned bytes keep both table indexes within 0 to 15: '&' is 0x26, so c >> 4 is 2 and c &
    // 15 is 6, giving "%26".
    for (const unsigned char c : value) {
        if (Unreserved(c)) {
            url += char(c);
        } else {
            url += '%';
            url += kHex[c >> 4];
            url += kHex[c & 15];
        }
    }
}

void ZE_AppendQueryPair(std::string& url, const char* key, long long value)
{
    ZE_AppendQueryPair(url, key, std::to_string(value));
}
