// Query text of the usage requests: "?key=value" for the first pair of a
// URL, "&key=value" after; keys are the program's own, values are
// percent-encoded (RFC 3986 unreserved characters stay), so a value holding
// "&", "=", "#", "+" or blanks arrives whole.
#pragma once

#include <string>

void ZE_AppendQueryPair(std::string& url, const char* key, const std::string& value);
void ZE_AppendQueryPair(std::string& url, const char* key, long long value);
