// vx::CLocale: the process's one "C" locale object, for reading and writing
// numbers with '.' whatever the user's locale. Internal to VXCommon; made on
// first use, safe from any thread.
#pragma once

#include <locale.h>

namespace vx {

// The "C" locale, or (locale_t)0 when it could not be made.
locale_t CLocale();

// Switches the calling thread to the C locale for its lifetime.
class ScopedCLocale {
public:
    ScopedCLocale();
    ScopedCLocale(const ScopedCLocale&) = delete;
    ScopedCLocale& operator=(const ScopedCLocale&) = delete;
    ~ScopedCLocale();

private:
    locale_t m_old = nullptr;
};

} // namespace vx
