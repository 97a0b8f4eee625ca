/*
 * Reads registry values defensively, checking the type and size of what comes back before using
 * it. ZE_RegReadString opens and closes its own key and sizes its buffer to the value, while the
 * other two work on a key that the caller opened and still has to close.
 */
#include "ZERegistry.h"

#include <vector>

using namespace reg;

namespace {

bool IsText(DWORD type) { return type == REG_SZ || type == REG_EXPAND_SZ; }

// The text of size bytes of UTF-16 units, up to the first zero.
CVXWString TextOf(const char16_t* units, DWORD size)
{
    const int count = int(size / 2);
    int length = 0;
    while (length < count && units[length])
        ++length;
    return CVXWString(units, length);
}

} // namespace

bool ZE_RegReadString(HKEY root, const VXWChar* subkey, const VXWChar* name, CVXWString& text)
{
    text.Empty();
    HKEY key = nullptr;
    if (RegCreateKeyExW(root, subkey, 0, KEY_READ, &key, nullptr) != ERROR_SUCCESS)
        return false;
    DWORD type = 0, size = 0;
    bool ok = RegQueryValueExW(key, name, nullptr, &type, nullptr, &size) == ERROR_SUCCESS && IsText(type);
    if (ok) {
        // The first query only asked for the size. The extra unit keeps the buffer from being
        // empty when the size is 0.
        std::vector<char16_t> units(size / 2 + 1, u'\0');
        // The value may change between the two queries, so both the result and the type are tested
        // again; a value that has outgrown the buffer makes the read fail.
        ok = RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<uint8_t*>(units.data()), &size) ==
                 ERROR_SUCCESS && IsText(type);
        if (ok)
            text = TextOf(units.data(), size);
    }
    RegCloseKey(key);
    return ok;
}

void ZE_RegQueryStringValue(HKEY key, CVXWString& text, const VXWChar* name)
{
    text.Empty();
    if (!key)
        return;
    char16_t units[260] = {};
    DWORD type = 0, size = sizeof units;
    if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<uint8_t*>(units), &size) != ERROR_SUCCESS ||
        !IsText(type) || size == 0)
        return;
    // The last unit must be the terminator; a full buffer without one is no text.
    if (size % 2 || units[size / 2 - 1] != u'\0')
        return;
    text = TextOf(units, size);
}

uint32_t ZE_RegQueryDwordValue(HKEY key, const VXWChar* name, uint32_t fallback)
{
    if (!key)
        return fallback;
    uint32_t value = 0;
    DWORD type = 0, size = sizeof value;
    if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<uint8_t*>(&value), &size) != ERROR_SUCCESS ||
        type != REG_DWORD || size != sizeof value)
        return fallback;
    return value;
}
