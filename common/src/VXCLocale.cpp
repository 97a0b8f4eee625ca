/*
 * Holds the shared "C" locale in a function-local static and lets ScopedCLocale switch one thread
 * to it and back.
 */
#include "VXCLocale.h"

namespace vx {

namespace {

struct CLocaleHolder {
    locale_t locale = newlocale(LC_ALL_MASK, "C", nullptr);
    CLocaleHolder() = default;
    CLocaleHolder(const CLocaleHolder&) = delete;
    CLocaleHolder& operator=(const CLocaleHolder&) = delete;
    ~CLocaleHolder()
    {
        if (locale)
            freelocale(locale);
    }
};

} // namespace

locale_t CLocale()
{
    static const CLocaleHolder holder;
    return holder.locale;
}

ScopedCLocale::ScopedCLocale()
{
    // Without the locale nothing is switched, and m_old stays null so that the destructor restores
    // nothing.
    if (locale_t c = CLocale())
        m_old = uselocale(c);
}

ScopedCLocale::~ScopedCLocale()
{
    if (m_old)
        uselocale(m_old);
}

} // namespace vx
