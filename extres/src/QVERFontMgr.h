// CQVERFontMgr: the font manager: the two font packs (through its
// CQVResFontLoader), the registries of the fonts this process may install
// and the groups of the fonts it did install. Owned by the library state;
// LoadFonts / UnloadFonts may run on a worker, never alongside GetFonts or
// GetFontPath; the rest runs while no other call is under way.
#pragma once

#include <memory>

#include "QVEResUnitMgr.h"
#include "QVExtRes.h"

class CQVERRegFontPool;
class CQVERResFontPool;
class CQVERResFonts;
class CQVERRegFontDatas;

class CQVERFontMgr final : public CQVEResUnitMgr {
public:
    // Makes the font loader, which opens both font packs (either may stay
    // absent).
    CQVERFontMgr();
    ~CQVERFontMgr() override;

    // Makes the pools, fills the registries and drops every row of a family
    // the system already has; 1 on success.
    int Load() override;
    // Deletes the installed fonts, the registries and the loader, in that
    // order.
    void Unload() override;

    // Installs the fonts of every registry; 1 when a group got a font or
    // fonts were installed before, 0 otherwise.
    int LoadFonts();
    // Uninstalls every font; the registries stay.
    void UnloadFonts();

    // As QVER_GetFonts and QVER_GetFontPath (without the not-loaded case).
    CQVERIFFont** GetFonts(EQVER_FONT_TYPE type, int& count) const;
    const VXWChar* GetFontPath(const VXWChar* familyName, EQVER_FONT_TYPE& type) const;

private:
    // Drops the registry rows of the families Qt already knows.
    void RemoveInstalledFamilies();
    // Installs the rows of registry into a new group; null when none installed.
    std::unique_ptr<CQVERResFonts> LoadGroup(const CQVERRegFontDatas& registry);

    std::unique_ptr<CQVERRegFontPool> m_pRegPool;
    std::unique_ptr<CQVERResFontPool> m_pResPool;
};
