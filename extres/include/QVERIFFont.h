// CQVERIFFont: one pack font of the extra-resources library as the program
// sees it. QVExtRes owns every instance (QVER_GetFonts hands out borrowed
// pointers that live until the fonts are uninstalled); read it on any thread
// while no font is installed or uninstalled.
#pragma once

#include <cstdint>

#include "VXDefs.h"

class VX_API CQVERIFFont {
public:
    virtual ~CQVERIFFont() = default;
    // The local family name ("Od괴짜굴림"); null while not installed.
    virtual const VXWChar* GetFamilyName() const = 0;
    // The English family name ("OdCureGullim"); null while not installed.
    virtual const VXWChar* GetEnglishName() const = 0;
    // h = 5381, h = h * 33 + unit over the local family name's UTF-16 units;
    // 0 while not installed.
    virtual uint32_t GetNameHash() const = 0;
};
