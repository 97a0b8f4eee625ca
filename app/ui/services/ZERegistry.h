// Registry value readers of the program over the registry stand-in. They
// never fail loudly: false, an empty text or the default. Any thread.
#pragma once

#include <cstdint>

#include "Registry.h"
#include "VXWString.h"

// Opens root\subkey for reading (creating it when missing), reads a REG_SZ or
// REG_EXPAND_SZ value of any length (an empty name reads the key's default
// value) and closes the key; false and an empty text otherwise.
bool ZE_RegReadString(reg::HKEY root, const VXWChar* subkey, const VXWChar* name, CVXWString& text);
// A REG_SZ or REG_EXPAND_SZ value of at most 520 bytes (260 characters) from
// an open key; a value without its terminating zero, a wrong type, a missing
// value or no key give an empty text.
void ZE_RegQueryStringValue(reg::HKEY key, CVXWString& text, const VXWChar* name);
// The REG_DWORD value, or fallback when there is no key, no value or another type.
uint32_t ZE_RegQueryDwordValue(reg::HKEY key, const VXWChar* name, uint32_t fallback);
