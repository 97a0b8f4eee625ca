// QVExtRes, the extra-resources library: the pack fonts of "QVEFData" and
// "QVEPFData", installed for this process only (their files kept for the
// next start in the user's private font folder), and the stickers of
// "QVECSTKData". The packs lie in the "data" folder beside the library's
// module file, or in the folder the environment variable QVER_DATA_PATH
// names when it is set and not empty (tests point it at their own packs).
//
// The caller provides the QGuiApplication: without one, QVER_Load leaves the
// fonts unfiltered and QVER_LoadEmFont installs nothing. QVER_Load and
// QVER_UnLoad run while no other call is under way (the program: on its
// user-interface thread at start and end); QVER_LoadEmFont and
// QVER_UnLoadEmFont may run on a worker, but never alongside QVER_GetFonts or
// QVER_GetFontPath; QVER_GetResData may run on any thread while loaded.
#pragma once

#include <cstdint>

#include "QVERIFFont.h"
#include "QVERIFResUnitData.h"
#include "VXDefs.h"

// The group of a pack font.
enum EQVER_FONT_TYPE : int32_t {
    EQVER_FONT_TYPE_UNKNOWN = -1, // answered for a family no pack font has
    EQVER_FONT_TYPE_NORMAL = 0,   // first registry, pack "QVEFData"
    EQVER_FONT_TYPE_EXTRA = 1,    // second registry, pack "QVEPFData"
};

// The resource types QVER_GetResData accepts.
enum EQV_RES_TYPE : int32_t {
    EQV_RES_TYPE_STICKER = 3,
    EQV_RES_TYPE_RESERVED = 4, // accepted, but no pack serves it
};

// Makes the library state: opens the packs, fills the font registries and
// drops the rows of families the system already has. 1 on success and when
// already loaded; 0 after a failure, with nothing left behind. A missing
// pack is no failure: its fonts or stickers are simply absent.
VX_API int QVER_Load();
// Uninstalls every font and frees the state; nothing when not loaded.
VX_API void QVER_UnLoad();

// Installs the pack fonts of both groups for this process (Qt application
// fonts over files of the user's private font folder, written only when
// missing or different). 1 when a group got at least one font or fonts
// were installed before; 0 when nothing could be installed or not loaded.
VX_API int QVER_LoadEmFont();
// Uninstalls every installed font (its file stays for the next start); the
// registries stay, so QVER_LoadEmFont may install them again.
VX_API void QVER_UnLoadEmFont();

// The installed fonts of the first group of type, with their count; null
// with count 0 when there is none. The array belongs to the library and
// lives until the fonts are uninstalled.
VX_API CQVERIFFont** QVER_GetFonts(EQVER_FONT_TYPE type, int& count);
// The font file of the installed font whose name hash equals that
// of familyName (local family names only), with its group in type; null
// with type -1 when none matches. Null with type untouched when not loaded.
VX_API const VXWChar* QVER_GetFontPath(const VXWChar* familyName, EQVER_FONT_TYPE& type);

// The bytes of sticker index (0-44) for type 3, owned by the caller; null
// when not loaded, for any other type or index, or when the sticker cannot
// be read.
VX_API CQVERIFResUnitData* QVER_GetResData(EQV_RES_TYPE type, int index);
