// Encoder presets on disk and in the engine: the presets folder, the shipped
// files laid beside the program, the names shown for presets and the user
// preset files ("%04d%02d%02d%02d%02d%02d-<name>" holding "%s=%s\n" lines).
// UI thread.
#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "VXWString.h"

class CZEClipPlant;
class CZEEIFObjProperty;

// <product data folder>/share/presets; false (and empty) without one.
bool ZE_GetPresetsFolder(CVXWString& folder);
// <program folder>/data/presets, where the build lays the shipped presets.
void ZE_GetShippedPresetsFolder(CVXWString& folder);
// Copies every shipped preset file that the presets folder lacks (a file the
// user changed stays as it is); answers the number copied.
int ZE_InstallShippedPresets(const CVXWString& shipped, const CVXWString& presets);
// The text after the first "-", or the whole text without one.
CVXWString ZE_StripPresetStamp(const CVXWString& name);

// The nine shipped presets in category order (1-9): untranslated name and
// the text id shown for it.
struct SZE_SHIPPED_PRESET {
    const char16_t* name;
    int textId;
};
inline constexpr int ZE_SHIPPED_PRESETS = 9;
extern const SZE_SHIPPED_PRESET g_ZEShippedPresets[ZE_SHIPPED_PRESETS];
// The category (1-9) of an untranslated name; 0 for none.
int ZE_ShippedCategory(const CVXWString& name);

// One preset the engine holds: its key in the presets bag, its untranslated
// name and the name shown (translated for the shipped names).
struct SZE_PRESET_ENTRY {
    std::string key;
    CVXWString name;
    CVXWString shown;
};
// Reads the engine's presets bag: shipped[i] the preset of category i + 1
// (empty key when missing; framework presets are never listed), user the
// presets whose key holds "custom", in the bag's order.
void ZE_ListPresets(CZEClipPlant* plant, std::vector<SZE_PRESET_ENTRY>& shipped, std::vector<SZE_PRESET_ENTRY>& user);
// The display name of a bag entry: its "meta.preset.name", else the key's
// last part cut after its first "-".
CVXWString ZE_PresetDisplayName(CZEEIFObjProperty* preset, const std::string& key);
// The nested set of a bag entry, owned by the caller; null when missing.
CZEEIFObjProperty* ZE_GetPresetSetByKey(CZEClipPlant* plant, const std::string& key);

// "%04d%02d%02d%02d%02d%02d-%s" of the local time and the name.
CVXWString ZE_UserPresetFileName(const std::tm& local, const CVXWString& name);
// "%s=%s\n" of every setting with a text value, in the set's order.
std::string ZE_PresetFileText(CZEEIFObjProperty* set);
// Creates folder/name as a new file holding text; false when it exists or
// cannot be written.
bool ZE_WriteNewPresetFile(const CVXWString& folder, const CVXWString& name, const std::string& text);
