#include <cmath>
#include <limits>

#include "ZEAdjustRecords.h"

int ZE_AdjustTruncScaled(float value, float scale)
{
    if (!std::isfinite(value) || !std::isfinite(scale))
        return 0;
    float product = value * scale;
    product += product * 0x1p-20f;
    // Beyond an int's range the value is clamped, never undefined.
    if (product >= 2147483520.0f)
        return std::numeric_limits<int>::max();
    if (product <= -2147483520.0f)
        return std::numeric_limits<int>::min();
    return int(product);
}
