/*
 * Copies a font row's texts and hashes the local family name once, at construction.
 */
#include "QVERRegFontData.h"

#include "VXHash.h"

// The hash reads m_familyName, so that member must stay declared before m_nNameHash.
CQVERRegFontData::CQVERRegFontData(const char* packPath, const VXWChar* familyName, const VXWChar* englishName)
    : m_packPath(packPath ? packPath : ""),
      m_familyName(familyName ? familyName : u""),
      m_englishName(englishName ? englishName : u""),
      m_nNameHash(vx::HashUnits(m_familyName.c_str()))
{
}
