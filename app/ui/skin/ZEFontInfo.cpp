/*
 * Holds font entries in pools and finds them by face name. Entries come one at a time through
 * AddSystemFont or in a batch through CZEExtFontInfoPool::Load. IndexOf hashes the wanted name
 * once, and IsFace compares hashes before it compares text.
 */
#include "ZEFontInfo.h"

#include <new>
#include <string_view>

#include "QVExtRes.h"
#include "VXHash.h"
#include "VXLog.h"

int32_t CZEFontInfo::HashOf(const VXWChar* face) { return static_cast<int32_t>(vx::HashUnits(face)); }

bool CZEFontInfo::IsFace(int32_t hash, const VXWChar* face) const
{
    if (GetHash() != hash)
        return false;
    // A hash hit alone is no match: two faces may share a hash.
    const VXWChar* mine = GetFaceName();
    if (!mine || !face)
        return mine == face;
    return std::u16string_view(mine) == std::u16string_view(face);
}

// IsFace compares this with HashOf of the wanted name, so GetNameHash must agree with that hash
// for a face to be found.
int32_t CZEExtFontInfo::GetHash() const { return m_pFont ? static_cast<int32_t>(m_pFont->GetNameHash()) : 0; }
const VXWChar* CZEExtFontInfo::GetFaceName() const { return m_pFont ? m_pFont->GetFamilyName() : nullptr; }
const VXWChar* CZEExtFontInfo::GetDisplayName() const { return m_pFont ? m_pFont->GetEnglishName() : nullptr; }

bool CZEFontInfoPool::AddSystemFont(const gdi::LOGFONTW* font, int fontType)
{
    // Names starting with @ are Windows' rotated faces for vertical writing, so they are left out.
    if (!font || (!font->lfFaceName.empty() && font->lfFaceName.front() == u'@'))
        return false;
    if (fontType != ZE_DEVICE_FONTTYPE && fontType != ZE_TRUETYPE_FONTTYPE)
        return false;
    auto* info = new (std::nothrow) CZESysFontInfo(font->lfFaceName.c_str());
    // Add takes the entry over on success; after a negative answer it still belongs here and is
    // deleted.
    if (!info || Add(info) < 0) {
        delete info;
        return false;
    }
    return true;
}

int CZEFontInfoPool::IndexOf(const VXWChar* face) const
{
    if (!face)
        return -1;
    const int32_t hash = CZEFontInfo::HashOf(face);
    for (int i = 0; i < GetCount(); ++i)
        if (Get(i)->IsFace(hash, face))
            return i;
    return -1;
}

int CZEExtFontInfoPool::Load(int set)
{
    int count = 0;
    CQVERIFFont** fonts = QVER_GetFonts(set == 0 ? EQVER_FONT_TYPE_NORMAL : EQVER_FONT_TYPE_EXTRA, count);
    if (!fonts || count <= 0)
        return 1;
    for (int i = 0; i < count; ++i) {
        CZEFontInfo* info = set == 0 ? new (std::nothrow) CZEExtFontInfo(fonts[i])
                                     : new (std::nothrow) CZEEmSecondFontInfo(fonts[i]);
        // The first failure ends the loop; entries already added stay in the pool and the result
        // is still 1.
        if (!info || Add(info) < 0) {
            delete info;
            VXI_LogOut(EVX_LOG_ERROR, "CZEExtFontInfoPool::Load: no memory for font %d of set %d", i, set);
            break;
        }
    }
    return 1;
}
