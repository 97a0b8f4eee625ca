// Exact UTF-16 <-> UTF-8 conversion, internal to the base library (the text
// functions and the file classes use it). Unpaired surrogates and invalid
// UTF-8 become U+FFFD. Pure functions; any thread.
#pragma once

#include <cstddef>
#include <string>

#include "VXDefs.h"

namespace vx::utf {

// Converts count units of text; out may be null to measure. Answers the bytes
// (or units) the conversion makes, without any terminating zero.
size_t Utf16ToUtf8(const VXWChar* text, size_t count, char* out);
size_t Utf8ToUtf16(const char* text, size_t count, VXWChar* out);

// Units before the terminating zero.
size_t Length(const VXWChar* text);

// A zero-terminated UTF-16 text as UTF-8; empty for null.
std::string ToUtf8(const VXWChar* text);

} // namespace vx::utf
