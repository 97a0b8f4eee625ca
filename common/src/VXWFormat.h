// vx::WFormatV: printf formatting of UTF-16 text, our own because the C
// library's wide functions work in 32-bit wchar_t on this platform. Internal to
// VXCommon; reentrant, any thread.
#pragma once

#include <cstdarg>
#include <cstddef>

#include "VXDefs.h"

namespace vx {

// Conversions: d i u x X (integers), f F e E g G (C locale: '.' always),
// s and ls (a VXWChar* argument; null prints "(null)" as glibc does), c and lc
// (a VXWChar promoted to int), %%. Flags - 0 + space, width and precision
// (both may be *). Length modifiers hh h l ll z j t; l is 32-bit as the
// format strings were written for a 32-bit long, ll is 64-bit.
// Writes at most size - 1 units and a terminator (when size > 0) and answers
// the full length; -1 for a null format, an unsupported conversion (%n, %p, %hs,
// '#', ...) or a result longer than an int.
int WFormatV(VXWChar* dst, size_t size, const VXWChar* format, va_list arguments);

} // namespace vx
