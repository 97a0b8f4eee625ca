// The one table of the program's settings: every (section, key) pair with its
// value type, its place in the settings file "Option.dat" or under the
// program's registry key, its reset value and the value taken when the file
// lacks it, and how a change is handed to the engine. Rows are in the order
// the settings file and the registry are written. Constant data; any thread.
#pragma once

#include <cstddef>
#include <span>

enum EZE_SETTING_TYPE : int {
    ZE_SETTING_BYTE,
    ZE_SETTING_INT,
    ZE_SETTING_DOUBLE,
    ZE_SETTING_TEXT,
    ZE_SETTING_COLOURS, // list of COLORREF
    ZE_SETTING_TEXTS,   // list of texts
};

// How a default or reset value is found for a registry text or number.
enum EZE_SETTING_DEFAULT : int {
    ZE_DEFAULT_VALUE,     // the row's number or text
    ZE_DEFAULT_LANGUAGE,  // from the user's interface language
    ZE_DEFAULT_USERDATA,  // the user's data folder
    ZE_DEFAULT_EXPORT,    // user data + "/Export", created
    ZE_DEFAULT_SNAPSHOT,  // user data + "/Snapshot", created
    ZE_DEFAULT_VIDEOS,    // the videos folder
    ZE_DEFAULT_ENGINE,    // an engine value (frame rate, project size): 0 here
    ZE_DEFAULT_COLOURS,   // the ten default colours
    ZE_DEFAULT_NONE,      // not reset
};

// The store's own key of the video section beside the engine's ids
// (EVX_EXPID_*): the quality percent the video page shows, kept in memory
// only; the engine reads the crf made of it (EVX_EXPID_QUALITY).
inline constexpr int ZE_SETTING_QUALITY_PERCENT = 9;

struct SZE_SETTING_ROW {
    int section;
    int key;
    EZE_SETTING_TYPE type;
    // Settings file: element and attribute ("Count"-like attribute for the
    // colour list); lists keep one child element per entry with childAttribute.
    const char* element;
    const char* attribute;
    const char* child;
    const char* childAttribute;
    // Registry value under the program's key (section 4 only), else null.
    const char16_t* registryName;
    EZE_SETTING_DEFAULT resetKind;
    double reset;
    const char16_t* resetText;
    // Value when the file's element lacks the attribute; keepWhenMissing
    // leaves the value as it was instead.
    double missing;
    bool keepWhenMissing;
    // Engine hand-over of a set: (engineSection, engineKey); section 0: none.
    int engineSection;
    int engineKey;
};

std::span<const SZE_SETTING_ROW> ZE_GetSettingTable();
// The row of the pair, null for a pair outside the table.
const SZE_SETTING_ROW* ZE_FindSettingRow(int section, int key);
// Index of the row in the table, -1 for none.
int ZE_SettingRowIndex(int section, int key);

// The ten colours of a reset user-colour list (COLORREF).
std::span<const unsigned> ZE_DefaultUserColours();
