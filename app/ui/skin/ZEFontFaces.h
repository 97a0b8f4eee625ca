// The font faces a loaded document may use: faces the catalogue does not
// know are listed as missing and replaced by the default face. Lookups wait
// for the catalogue's loader, so a document opened while it still runs keeps
// its faces. UI thread.
#pragma once

#include "VXWString.h"

class CZEFontInfoMgr;
class CZEProjElementOwner;

// The catalogue the checks ask; null (the default) keeps every face.
void ZE_SetFontFaceCatalogue(CZEFontInfoMgr* catalogue);
CZEFontInfoMgr* ZE_GetFontFaceCatalogue();
// Keeps an installed face; lists another non-empty face once with owner (when
// given) and replaces it by ZE_GetDefaultFaceName. A catalogue that could not
// load keeps every face.
void ZE_CheckLoadedFontFace(CVXWString& face, CZEProjElementOwner* owner);
