// vx::HashFormatV: the name hash (VXHash.h) of the text vx::WFormatV writes,
// without writing it. Every drawing object hashes such a text when it is made
// (a title's read makes thousands), and formatting "%f" through the general
// formatter cost more than the rest of the object. Internal to VXCommon;
// reentrant, any thread.
#pragma once

#include <cstdarg>
#include <cstdint>

#include "VXDefs.h"

namespace vx {

// Continues h over the text format makes from arguments when format holds only
// plain "%d" (int) and "%f" (double) conversions and its own code units, and
// answers true. False, with h and arguments partly used, for any other
// conversion, or a "%f" of a magnitude from 1e12 or not finite: the caller
// formats the text then (from its own copy of the arguments).
bool HashFormatV(const VXWChar* format, va_list arguments, uint32_t& h);

} // namespace vx
