/*
 * Holds one borrowed catalogue pointer and checks face names against it, swapping a name it cannot
 * find for the default face.
 */
#include "ZEFontFaces.h"

#include "ZEFontInfoMgr.h"
#include "ZEProjElement.h"
#include "ZEUIFont.h"

namespace {
CZEFontInfoMgr* g_pCatalogue = nullptr;
} // namespace

void ZE_SetFontFaceCatalogue(CZEFontInfoMgr* catalogue) { g_pCatalogue = catalogue; }

CZEFontInfoMgr* ZE_GetFontFaceCatalogue() { return g_pCatalogue; }

void ZE_CheckLoadedFontFace(CVXWString& face, CZEProjElementOwner* owner)
{
    if (!g_pCatalogue || face.IsEmpty() || !g_pCatalogue->WaitLoaded())
        return;
    if (g_pCatalogue->FindFont(face.GetString()))
        return;
    // The missing name must be recorded before SetString overwrites it.
    if (owner)
        owner->AddMissingItem(face.GetString());
    face.SetString(ZE_GetDefaultFaceName());
}
