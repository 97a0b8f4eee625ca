/*
 * Parses comma-separated version texts and compares them number by number, the leftmost difference
 * deciding. ZE_ParseVersionRange fills the bounds that ZE_IsVersionInRange tests.
 */
#include "ZEVersion.h"

#include <cstring>

#include "ZETextUtil.h"

const char* ZE_ParseVersionText(const char* text, int numbers[4])
{
    CZEIntArray parts;
    if (text && parts.ParseList(text, ",") == 4) {
        for (int i = 0; i < 4; ++i)
            numbers[i] = parts[i];
        return text;
    }
    memset(numbers, 0, 4 * sizeof(int));
    return nullptr;
}

void ZE_ParseVersionRange(SZE_VERSION_RANGE& range, const char* upper, const char* lower)
{
    range = SZE_VERSION_RANGE();
    if (!upper)
        return;
    range.upperText = upper;
    ZE_ParseVersionText(upper, range.upper);
    range.flags = SZE_VERSION_RANGE::HAS_UPPER;
    // A null or malformed lower text leaves four zeros, which the range test then uses as its
    // lower bound.
    if (ZE_ParseVersionText(lower, range.lower))
        range.flags |= SZE_VERSION_RANGE::HAS_LOWER;
}

bool ZE_IsVersionInRange(const SZE_VERSION_RANGE& range, const char* version)
{
    int numbers[4];
    if (!version || !(range.flags & SZE_VERSION_RANGE::HAS_UPPER) || !ZE_ParseVersionText(version, numbers))
        return false;
    // With upper 1,0,0,4 the version 1,0,0,5 fails at the last number, while 0,9,9,9 is below at
    // the first, so its later numbers must not be compared.
    for (int i = 0; i < 4; ++i) {
        if (numbers[i] > range.upper[i])
            return false;
        if (numbers[i] < range.upper[i])
            break;
    }
    for (int i = 0; i < 4; ++i) {
        if (numbers[i] < range.lower[i])
            return false;
        if (numbers[i] > range.lower[i])
            return true;
    }
    return true;
}
