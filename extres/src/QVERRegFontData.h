// CQVERRegFontData: one row of a font registry: where the font lies in its
// pack, its two family names and the hash the program finds it by. Owned by
// its registry (CQVERRegFontDatas); read-only after construction.
#pragma once

#include <cstdint>
#include <string>

#include "VXDefs.h"

class CQVERRegFontData {
public:
    // Null texts count as empty.
    CQVERRegFontData(const char* packPath, const VXWChar* familyName, const VXWChar* englishName);
    virtual ~CQVERRegFontData() = default;

    const std::string& GetPackPath() const { return m_packPath; }
    const std::u16string& GetFamilyName() const { return m_familyName; }
    const std::u16string& GetEnglishName() const { return m_englishName; }
    // h = 5381, h = h * 33 + unit over the local family name's UTF-16 units.
    uint32_t GetNameHash() const { return m_nNameHash; }

private:
    std::string m_packPath;
    std::u16string m_familyName;
    std::u16string m_englishName;
    uint32_t m_nNameHash;
};
