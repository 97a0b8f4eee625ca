// The installed fonts: CQVERResFonts is one loaded group (its installed fonts
// in registry order and the group's type), CQVERResFontPool the loaded
// groups. Owned by the font manager; used by the thread that installs fonts,
// and read by QVER_GetFonts / QVER_GetFontPath while nothing is installed or
// uninstalled.
#pragma once

#include <cstdint>
#include <memory>

#include "QVExtRes.h"
#include "QVResFont.h"
#include "QVTPtrArray.h"

class CQVERResFonts final {
public:
    explicit CQVERResFonts(EQVER_FONT_TYPE type) : m_type(type) {}

    EQVER_FONT_TYPE GetFontType() const { return m_type; }
    int32_t GetCount() const { return m_fonts.GetCount(); }
    // The fonts as the program gets them; null when empty.
    CQVERIFFont** GetFonts() { return m_fonts.GetData(); }
    const CQVResFont& GetFont(int32_t index) const;

    // Appends an installed font; 1 on success (else the font is deleted,
    // which uninstalls it).
    int Add(std::unique_ptr<CQVResFont> font) { return m_fonts.Add(std::move(font)); }

private:
    // Only CQVResFont ever enters (Add), which is what GetFont relies on.
    CQVTPtrArray<CQVERIFFont> m_fonts;
    EQVER_FONT_TYPE m_type;
};

class CQVERResFontPool final : public CQVTPtrArray<CQVERResFonts> {
public:
    // The first group of type; null when there is none.
    CQVERResFonts* Find(EQVER_FONT_TYPE type) const;
};
