// The registry stand-in. Each user key (HKEY_CURRENT_USER\a\b) is one settings
// file "<config>/QorVantel/registry/HKCU/a/b.key" under the user's config
// folder; machine keys (HKEY_LOCAL_MACHINE\SOFTWARE\a\b) are the group "a/b"
// of the read-only settings file beside the program (QorVantelMachine.ini, or
// the file QV_MACHINE_SETTINGS names), where "dword:HEX" and "qword:HEX" give
// numbers and anything else is text. Values keep their Win32 types and raw
// bytes (REG_SZ text is UTF-16 as the writer passed it, terminator or not).
//
// Opening a key reads its file afresh, so another process's writes are seen;
// queries answer from that snapshot; each write re-reads the file under a
// lock, changes the one value and replaces the file atomically. A damaged
// file reads as an empty key (logged once per open) and is replaced by the
// next write. Handles belong to their opener; any thread, one at a time per
// handle.
#pragma once

#include <cstdint>
#include <string>

namespace reg {

using DWORD = uint32_t;
using LSTATUS = int32_t;
using REGSAM = uint32_t;
struct Key;
using HKEY = Key*;

enum : LSTATUS {
    ERROR_SUCCESS = 0,
    ERROR_FILE_NOT_FOUND = 2,
    ERROR_ACCESS_DENIED = 5,
    ERROR_INVALID_HANDLE = 6,
    ERROR_WRITE_FAULT = 29,
    ERROR_INVALID_PARAMETER = 87,
    ERROR_MORE_DATA = 234,
};

enum : DWORD {
    REG_NONE = 0,
    REG_SZ = 1,
    REG_EXPAND_SZ = 2,
    REG_BINARY = 3,
    REG_DWORD = 4,
    REG_QWORD = 11,
};

enum : REGSAM {
    KEY_QUERY_VALUE = 0x0001,
    KEY_SET_VALUE = 0x0002,
    KEY_READ = 0x20019,
    KEY_WRITE = 0x20006,
    KEY_ALL_ACCESS = 0xF003F,
};

enum : DWORD { REG_CREATED_NEW_KEY = 1, REG_OPENED_EXISTING_KEY = 2 };

// The two roots; never closed.
inline HKEY const HKEY_CURRENT_USER = reinterpret_cast<HKEY>(uintptr_t(0x80000001));
inline HKEY const HKEY_LOCAL_MACHINE = reinterpret_cast<HKEY>(uintptr_t(0x80000002));

// Opens an existing key; ERROR_FILE_NOT_FOUND when it has no file (user) or
// no value (machine). A subkey with an empty, "." or ".." component, or a '/'
// in one, is ERROR_INVALID_PARAMETER.
LSTATUS RegOpenKeyExW(HKEY root, const char16_t* subkey, DWORD options, REGSAM access, HKEY* out);
// Opens a user key, creating its (empty) file when missing; disposition (may
// be null) tells which. Machine keys are read-only: an existing one opens for
// reading, a missing one is ERROR_ACCESS_DENIED.
LSTATUS RegCreateKeyExW(HKEY root, const char16_t* subkey, DWORD reserved, REGSAM access, HKEY* out,
                        DWORD* disposition);
// Win32's contract: a null or empty name is the key's default value; null
// data asks only for the size; a too small buffer gives ERROR_MORE_DATA and the
// needed size; a missing value ERROR_FILE_NOT_FOUND.
LSTATUS RegQueryValueExW(HKEY key, const char16_t* name, DWORD* reserved, DWORD* type, uint8_t* data,
                         DWORD* size);
// Stores the value (REG_DWORD takes 4 bytes, REG_QWORD 8); needs KEY_SET_VALUE
// on a user key. ERROR_WRITE_FAULT when the file could not be replaced (the
// old one stays).
LSTATUS RegSetValueExW(HKEY key, const char16_t* name, DWORD reserved, DWORD type, const uint8_t* data,
                       DWORD size);
LSTATUS RegDeleteValueW(HKEY key, const char16_t* name);
// Removes a user key's file (its subkeys stay, as their own files).
LSTATUS RegDeleteKeyW(HKEY root, const char16_t* subkey);
LSTATUS RegCloseKey(HKEY key);

// The file that holds a user key (empty for a bad subkey); for tests and
// diagnostics.
std::string UserKeyFile(const char16_t* subkey);

} // namespace reg
