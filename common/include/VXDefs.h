// Shared definitions of the base library: export marker and fixed-width
// aliases for the platform types its interfaces were designed around.
#pragma once

#include <cstdint>

// Marks a class or function that leaves its shared library. Every library of
// the program is built with hidden visibility, so only these are exported.
#define VX_API __attribute__((visibility("default")))
#define VX_EXTERN_C extern "C" VX_API

// printf-style argument checking for our own formatting functions.
#define VX_PRINTF(fmt, args) __attribute__((format(printf, fmt, args)))

// Wide text is UTF-16 everywhere in the program.
using VXWChar = char16_t;

using VXCOLORREF = uint32_t; // 0x00BBGGRR
using VXARGB = uint32_t;     // 0xAARRGGBB
