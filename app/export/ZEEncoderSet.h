// Typed access to an encoder property set (the export dialog's working and
// export settings, presets) by name: 's' UTF-8 texts, 'i' ints, 'f' floats.
// A null set reads as empty and ignores writes. UI thread.
#pragma once

#include <string>

class CZEEIFObjProperty;

// 1 when the set is not null and answers a text value for name, else 0.
int ZE_PropertyHasValue(CZEEIFObjProperty* set, const char* name);
// The value read as int (0 when absent or not a number), float or text ("" when absent).
int ZE_PropGetInt(CZEEIFObjProperty* set, const char* name);
float ZE_PropGetFloat(CZEEIFObjProperty* set, const char* name);
std::string ZE_PropGetText(CZEEIFObjProperty* set, const char* name);
// The int when present, else fallback.
int ZE_PropGetInt(CZEEIFObjProperty* set, const char* name, int fallback);
void ZE_PropSetInt(CZEEIFObjProperty* set, const char* name, int value);
void ZE_PropSetText(CZEEIFObjProperty* set, const char* name, const std::string& value);
void ZE_PropDelete(CZEEIFObjProperty* set, const char* name);

// Copies the encoder names present in source into target in their table order,
// each with its type; with clear, the rate-control names ("vb", "vminrate",
// "vmaxrate", "vbufsize", "crf") are removed from target first. The frame
// rate's denominator follows its numerator. Nothing happens for a null source.
void ZE_CopyEncoderSettings(CZEEIFObjProperty* target, CZEEIFObjProperty* source, bool clear);
