#include "VXStrPtr.h"

#include <climits>
#include <cstdlib>
#include <cstring>

#include "VXCLocale.h"

int CVXStrPtr::GetInt() const
{
    if (!m_pStr)
        return 0;
    // strtol's reading in the C locale; out-of-range values saturate at the
    // int bounds as they would for a 32-bit long.
    const long long value = strtoll_l(m_pStr, nullptr, 10, vx::CLocale());
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : int(value);
}

float CVXStrPtr::GetFloat() const
{
    if (!m_pStr)
        return 0.0f;
    return float(strtod_l(m_pStr, nullptr, vx::CLocale()));
}

int CVXStrPtr::IsIntStr() const
{
    if (!m_pStr || m_nLength <= 0)
        return 0;
    for (int i = 0; i < m_nLength; ++i) {
        const char c = m_pStr[i];
        if (c != '+' && c != '-' && (c < '0' || c > '9'))
            return 0;
    }
    return 1;
}

namespace {

// Signed byte comparison of two runs as if each ended in a zero; an empty run
// is below any non-empty one whatever its bytes.
int CompareRuns(const char* a, int na, const char* b, int nb)
{
    if (na == 0 || nb == 0)
        return na == nb ? 0 : na == 0 ? -1 : 1;
    for (int i = 0;; ++i) {
        const signed char x = i < na ? static_cast<signed char>(a[i]) : 0;
        const signed char y = i < nb ? static_cast<signed char>(b[i]) : 0;
        if (x != y)
            return x < y ? -1 : 1;
        if (x == 0)
            return 0;
    }
}

int RunLength(const char* text, int length) { return text && length > 0 ? length : 0; }

} // namespace

int CVXStrPtr::Comp(const char* text) const
{
    const size_t n = text ? std::strlen(text) : 0;
    return CompareRuns(m_pStr, RunLength(m_pStr, m_nLength), text, n > INT_MAX ? INT_MAX : int(n));
}

int CVXStrPtr::Comp(const CVXStrPtr* other) const
{
    const int no = other ? RunLength(other->m_pStr, other->m_nLength) : 0;
    return CompareRuns(m_pStr, RunLength(m_pStr, m_nLength), other ? other->m_pStr : nullptr, no);
}
