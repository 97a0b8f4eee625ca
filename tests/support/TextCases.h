// Helpers for text tests: ASCII/Latin-1 table literals as narrow or UTF-16
// text, a string's content as a standard string, and a scoped LC_NUMERIC.
#pragma once

#include <clocale>
#include <string>
#include <type_traits>

template <class Char>
std::basic_string<Char> Units(const char* bytes)
{
    std::basic_string<Char> out;
    for (; bytes && *bytes; ++bytes)
        out += Char(static_cast<unsigned char>(*bytes));
    return out;
}

inline std::u16string Widen(const char* bytes) { return Units<char16_t>(bytes); }

// The content of a CVXString or CVXWString (empty when it has no buffer).
template <class S>
auto TextOf(const S& s)
{
    using Char = std::remove_cv_t<std::remove_pointer_t<decltype(s.GetString())>>;
    return s.GetString() ? std::basic_string<Char>(s.GetString(), size_t(s.GetLength()))
                         : std::basic_string<Char>();
}

// Switches LC_NUMERIC for one test; Active() is false when the locale is missing.
class NumericLocale {
public:
    explicit NumericLocale(const char* name)
        : m_old(std::setlocale(LC_NUMERIC, nullptr)), m_active(std::setlocale(LC_NUMERIC, name))
    {
    }
    NumericLocale(const NumericLocale&) = delete;
    NumericLocale& operator=(const NumericLocale&) = delete;
    ~NumericLocale() { std::setlocale(LC_NUMERIC, m_old.c_str()); }

    bool Active() const { return m_active; }

private:
    std::string m_old;
    bool m_active;
};
