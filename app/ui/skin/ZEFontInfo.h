// Font catalogue entries and pools: CZEFontInfo (a face with its hash),
// CZESysFontInfo (an installed face), CZEExtFontInfo and CZEEmSecondFontInfo
// (a font of the extra-resources library's first or second embedded set, not
// owned), and the owning pools CZEFontInfoPool, CZESysFontInfoPool and the
// embedded pools that load themselves from QVER_GetFonts. Owned by the font
// catalogue; filled by its loader thread under its lock, read afterwards.
#pragma once

#include <cstdint>

#include "gdi/GdiObjects.h"
#include "QFArray.h"
#include "QFObject.h"
#include "VXWString.h"

class CQVERIFFont;

// Font types of AddSystemFont.
inline constexpr int ZE_RASTER_FONTTYPE = 1, ZE_DEVICE_FONTTYPE = 2, ZE_TRUETYPE_FONTTYPE = 4;

class CZEFontInfo : public CQFObject {
public:
    virtual int32_t GetHash() const = 0;
    virtual const VXWChar* GetFaceName() const = 0;
    // The name shown instead of the face name, or null.
    virtual const VXWChar* GetDisplayName() const = 0;
    // 0 system, 1 first embedded set, 2 second embedded set.
    virtual int GetKind() const = 0;

    // 5381, then h × 33 + each UTF-16 unit, wrapping at 32 bits.
    static int32_t HashOf(const VXWChar* face);
    // True when this entry is the face: equal hashes and equal names.
    bool IsFace(int32_t hash, const VXWChar* face) const;
};

class CZESysFontInfo : public CZEFontInfo {
public:
    explicit CZESysFontInfo(const VXWChar* face) : m_strFace(face), m_nHash(HashOf(face)) {}
    int32_t GetHash() const override { return m_nHash; }
    const VXWChar* GetFaceName() const override { return m_strFace.GetString(); }
    const VXWChar* GetDisplayName() const override { return nullptr; }
    int GetKind() const override { return 0; }

private:
    CVXWString m_strFace;
    int32_t m_nHash;
};

class CZEExtFontInfo : public CZEFontInfo {
public:
    explicit CZEExtFontInfo(const CQVERIFFont* font) : m_pFont(font) {}
    int32_t GetHash() const override;
    const VXWChar* GetFaceName() const override;
    const VXWChar* GetDisplayName() const override;
    int GetKind() const override { return 1; }

private:
    const CQVERIFFont* m_pFont;
};

class CZEEmSecondFontInfo : public CZEExtFontInfo {
public:
    using CZEExtFontInfo::CZEExtFontInfo;
    int GetKind() const override { return 2; }
};

class CZEFontInfoPool : public CQFTPtrArray<CZEFontInfo*> {
public:
    virtual ~CZEFontInfoPool() = default;
    // Appends an installed face; refused for no record, a face beginning
    // with '@' (vertical writing) and a type other than device or TrueType.
    bool AddSystemFont(const gdi::LOGFONTW* font, int fontType);
    // Index of the first entry that is the face, or -1.
    int IndexOf(const VXWChar* face) const;
};

class CZESysFontInfoPool : public CZEFontInfoPool {};

class CZEExtFontInfoPool : public CZEFontInfoPool {
public:
    // Appends the library's fonts of set 0 (as CZEExtFontInfo) or 1 (as
    // CZEEmSecondFontInfo) in the library's order; always 1.
    virtual int Load(int set);
};

class CZEEMFontInfoPool : public CZEExtFontInfoPool {};
class CZEEMPFontInfoPool : public CZEExtFontInfoPool {};
