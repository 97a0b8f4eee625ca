// Polls a condition of another process or thread (a file it writes, a window
// it shows) until it holds: the limit only catches what never happens. Test
// thread only.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace vxtest {

// Checks done every `every` until it holds or limit has passed; whether it
// held.
inline bool PollUntil(const std::function<bool()>& done, std::chrono::milliseconds limit,
                      std::chrono::milliseconds every = std::chrono::milliseconds(100))
{
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= until)
            return false;
        std::this_thread::sleep_for(every);
    }
    return true;
}

} // namespace vxtest
