// The compiled-in tables of the shipped packs, generated at build time by
// vxpack from tools/packs/*.txt (see tools/packs/CMakeLists.txt). Constant
// data; any thread may read. Internal to the base library.
#pragma once

#include "VXResToc.h"

extern const ST_RES_FOLDER g_VXESCDataRoot; // shader pack
extern const ST_RES_FOLDER g_VXEIDataRoot;  // image pack

// Image-pack paths by resource index; the order is fixed, as projects store
// indexes.
inline constexpr int VX_IMAGE_NAME_COUNT = 389;
extern const char* const g_VXImageNameTable[VX_IMAGE_NAME_COUNT];
