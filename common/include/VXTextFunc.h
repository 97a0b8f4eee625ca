// Text helpers of the base library: UTF-16 <-> UTF-8 conversion, plain text
// copies into VXI_Malloc blocks, splitting a text into lines, the media
// framework's time-code text, and debugger output. Free functions; any thread.
#pragma once

#include <cstdint>

#include "VXArray.h"
#include "VXDefs.h"
#include "VXWString.h"

// A time position: hours, minutes, seconds, frames.
struct SVX_MTIME {
    uint8_t hours = 0;
    uint8_t minutes = 0;
    uint8_t seconds = 0;
    uint8_t frames = 0;
};

// Exact conversions: every code point round-trips, surrogate pairs included;
// unpaired surrogates and invalid UTF-8 become U+FFFD.
//
// Answers n, the UTF-8 bytes of text including the terminating zero, and
// converts into out when out is not null and outSize >= n. 0 for null text.
VX_API int VXI_UnicodeToUTF8(const VXWChar* text, char* out, int outSize);
// Converts into a new VXI_Malloc block of n bytes stored in *out (the caller
// frees it with VXI_Free) and answers n. 0, leaving *out untouched, when text
// or out is null or memory is exhausted.
VX_API int VXI_UnicodeToUTF8(const VXWChar* text, char** out);
// n = the UTF-16 units of text including the terminating zero. Answers n
// without converting when outUnits < n, else converts and answers n. 0 when
// text or out is null.
VX_API int VXI_UTF8ToUnicode(const char* text, VXWChar* out, int outUnits);
// Converts into a new VXI_Malloc block of n units stored in *out (null when
// memory is exhausted; the caller frees it with VXI_Free) and answers n; 0
// when text or out is null or memory is exhausted.
VX_API int VXI_UTF8ToUnicode(const char* text, VXWChar** out);

// A new VXI_Malloc block holding prefix + text (the text alone for a null
// prefix); null for a null or empty text or an empty prefix.
VX_API char* VXI_StrCopy(const char* text, const char* prefix);
// Appends text to the zero-terminated text of a VXI_Malloc block and answers
// the block, which may have moved: the old address is invalid unless it is
// the one answered. A null block or a null or empty text answers block
// unchanged; when memory is exhausted the old block is answered unchanged.
VX_API char* VXI_StrCat(char* block, const char* text);

// Empties lines, then adds each line of text ("\r\n", "\r" and "\n" end a
// line; the part after the last break counts, even empty) and answers their
// number; 0 for a null or empty text.
VX_API int VXI_GetLineString(const VXWChar* text, CVXArray<CVXWString>& lines);

// Reads "h:m:s:f", "h:m:s", "m:s" or ":s" (fields as atoi reads them, each
// kept as its low byte) into time; time is all 0 for a text without ':' or
// with more than four fields.
VX_API void VXI_StringToTime(const char* text, SVX_MTIME& time);
// Writes time as "%2d:%2d:%2d:%2d" into buffer, which holds at least 16
// characters; 1 on success, 0 when either pointer is null.
VX_API int VXI_TimeToString(char* buffer, const SVX_MTIME* time);

// Writes text to standard error, the debugger output of this platform.
VX_API void VXI_DebugStringOut(const char* text);
