// What the notice-answer fuzz target does with one input, shared with the
// test that replays the inputs kept in inputs/: the bytes as the notice
// service's answer through the parser; an answer gives an address or leaves
// the one before untouched.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "ZEWebNotice.h"

namespace vx::fuzz {

inline bool RunNoticeAnswer(const uint8_t* data, size_t size, CVXWString& url)
{
    const CVXWString before = url;
    const bool found = ZE_ParseEmergencyNotice(reinterpret_cast<const char*>(data), size, url);
    if (found == url.IsEmpty() || (!found && url != before))
        std::abort();
    return found;
}

} // namespace vx::fuzz
