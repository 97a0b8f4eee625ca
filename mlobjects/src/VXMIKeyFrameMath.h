// Number conversions of the key-frame model. Pure; any thread.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace vxmi {

// v truncated toward zero and held within the int range (NaN gives 0): an
// out-of-range float-to-int conversion is undefined, and eased values and
// speed-scaled positions can leave the range.
inline int32_t TruncToInt(double v)
{
    if (std::isnan(v))
        return 0;
    constexpr double lo = std::numeric_limits<int32_t>::min();
    constexpr double hi = std::numeric_limits<int32_t>::max();
    if (v <= lo)
        return std::numeric_limits<int32_t>::min();
    if (v >= hi)
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(v);
}

} // namespace vxmi
