// The program's four-number version texts ("1, 0, 0, 4") and the ranges that
// decide which project and settings files it accepts. Plain data; any thread.
#pragma once

#include <string>

struct SZE_VERSION_RANGE {
    enum : int { HAS_UPPER = 1, HAS_LOWER = 2 };
    int flags = 0;
    std::string upperText;
    int upper[4] = {};
    int lower[4] = {};
};

// Splits text at ',' into exactly four numbers; answers text and fills
// numbers, or zeroes them and answers null.
const char* ZE_ParseVersionText(const char* text, int numbers[4]);
// Upper bound (flag 1) and, when it gives four numbers, lower bound (flag 2);
// without an upper text both bounds are zero and the flags 0.
void ZE_ParseVersionRange(SZE_VERSION_RANGE& range, const char* upper, const char* lower);
// True when the version lies between the bounds (both included).
bool ZE_IsVersionInRange(const SZE_VERSION_RANGE& range, const char* version);
