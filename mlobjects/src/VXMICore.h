// Helpers of the object layer's calls into the framework core: whether the
// core runs, its answers as the layer's results (0 from the core means
// success, 1 here), and floating-point positions as frames. Internal to
// VXMLTIF; any thread.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include <framework/mlt.h>

namespace vxmi {

// The core's factories need a running core: before the factory starts (or
// after it closed) creating a service answers null instead.
inline bool CoreRunning()
{
    return mlt_factory_repository() != nullptr;
}

inline int Succeeded(int coreAnswer)
{
    return coreAnswer == 0 ? 1 : 0;
}

// Nearest whole frame, ties to even. A value that is not finite or leaves the
// int range answers 0, like the base library's section re-timing.
inline int Nearest(double value)
{
    const double rounded = std::nearbyint(value);
    if (!std::isfinite(rounded) || rounded < std::numeric_limits<int>::min() ||
        rounded > std::numeric_limits<int>::max())
        return 0;
    return static_cast<int>(rounded);
}

// Cut toward zero; 0 for a value that is not finite or leaves the int range.
inline int Truncate(double value)
{
    if (!std::isfinite(value) || value <= std::numeric_limits<int>::min() - 1.0 ||
        value >= std::numeric_limits<int>::max() + 1.0)
        return 0;
    return static_cast<int>(value);
}

// Cut toward zero; 0 for a value that is not finite or leaves the 64-bit range.
inline int64_t Truncate64(double value)
{
    if (!std::isfinite(value) || value <= -0x1p63 || value >= 0x1p63)
        return 0;
    return static_cast<int64_t>(value);
}

} // namespace vxmi
