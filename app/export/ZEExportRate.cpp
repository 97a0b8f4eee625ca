/*
 * Turns a frame rate into an integer fraction, with exact fractions for four NTSC rates.
 */
#include "ZEExportRate.h"

#include <cmath>

void ZE_ExportRateFraction(double rate, int& numerator, int& denominator)
{
    // The limit keeps the numerator within a 32-bit int: 1000 gives 1,000,000,000.
    if (!std::isfinite(rate) || rate <= 0.0 || rate > 1000.0) {
        numerator = 0;
        denominator = 1000000;
        return;
    }
    // 23.976 gives 239; 25 gives 250 and takes the default.
    switch (int(std::floor(rate * 10.0))) {
    case 239: numerator = 24000, denominator = 1001; return;
    case 299: numerator = 30000, denominator = 1001; return;
    case 479: numerator = 48000, denominator = 1001; return;
    case 599: numerator = 60000, denominator = 1001; return;
    default: break;
    }
    numerator = int(std::lround(rate * 1000000.0));
    denominator = 1000000;
}
