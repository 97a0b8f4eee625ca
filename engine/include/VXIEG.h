// The editing engine's two exports. The host calls both on its
// user-interface thread: VXIEG_Load once when it starts the engine,
// VXIEG_Unload when it is done with it.
#pragma once

#include "VXDefs.h"
#include "VXInterface.h"

// Starts the engine and answers its interface (also published as
// g_pEngIFHandler), or null when it cannot start (no graphics device). While
// an interface exists it is answered at once and callback is ignored.
VX_EXTERN_C CVXInterface* VXIEG_Load(VXHostCallback callback);
// Takes the engine down with everything it holds; nothing when none is
// loaded. VXIEG_Load may be called again afterwards.
VX_EXTERN_C void VXIEG_Unload();
