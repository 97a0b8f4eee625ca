// CZESettingStore: what the UI foundation reads of the program's settings
// store (section 4 key 0, the language byte; section 5 key 2, the output-name
// prefix). The documents-and-settings subsystem implements it and registers
// its instance with ZE_SetSettingStore; it keeps ownership. UI thread.
#pragma once

#include <cstdint>
#include <vector>

#include "VXWString.h"

enum EZE_LANGUAGE : uint8_t {
    ZE_LANGUAGE_KOREAN = 1,
    ZE_LANGUAGE_ENGLISH = 2,
    ZE_LANGUAGE_JAPANESE = 3,
};

class CZESettingStore {
public:
    virtual ~CZESettingStore() = default;
    // Fill value when the store holds the pair; leave it untouched otherwise
    // (an unset text value becomes empty).
    virtual void GetValue(int section, int key, uint8_t& value) const = 0;
    virtual void GetValue(int section, int key, CVXWString& value) const = 0;
    // Numbers (the export frame rate, width and height); a
    // store without them leaves the value untouched.
    virtual void GetValue(int section, int key, int32_t& value) const { (void)section, (void)key, (void)value; }
    virtual void GetValue(int section, int key, double& value) const { (void)section, (void)key, (void)value; }
    // Writes a number (the preview volume (4, 9)); a store without the pair
    // ignores it.
    virtual void SetValue(int section, int key, int32_t value) { (void)section, (void)key, (void)value; }
    // Writes a byte option (the drop mode (5, 8)); a store without the pair
    // ignores it.
    virtual void SetValue(int section, int key, uint8_t value) { (void)section, (void)key, (void)value; }
    // Lists of colours (the user colours (5, 0)); a store without the pair
    // leaves the list untouched or ignores the write.
    virtual void GetValue(int section, int key, std::vector<uint32_t>& value) const
    {
        (void)section, (void)key, (void)value;
    }
    virtual void SetValue(int section, int key, const std::vector<uint32_t>& value)
    {
        (void)section, (void)key, (void)value;
    }
    // Lists of texts (the recent projects (5, 4)); a store without the pair
    // leaves the list untouched.
    virtual void GetValue(int section, int key, std::vector<CVXWString>& value) const
    {
        (void)section, (void)key, (void)value;
    }
    // Writes a list of texts (the recent faces (5, 5)); a store without the
    // pair ignores it.
    virtual void SetValue(int section, int key, const std::vector<CVXWString>& value)
    {
        (void)section, (void)key, (void)value;
    }
    // Puts the stored values on disk; false when the store cannot.
    virtual bool Save() { return false; }
};

inline CZESettingStore* g_pZESettingStore = nullptr;

inline void ZE_SetSettingStore(CZESettingStore* store) { g_pZESettingStore = store; }
inline CZESettingStore* ZE_GetSettingStore() { return g_pZESettingStore; }

// The language setting (section 4 key 0): 1 Korean, 2 English, 3 Japanese;
// 0 while no store is registered or it holds no language.
inline int ZE_GetLanguageSetting()
{
    uint8_t language = 0;
    if (g_pZESettingStore)
        g_pZESettingStore->GetValue(4, 0, language);
    return language;
}
