// The editing engine's exports. The host calls them on its user-interface
// thread: VXIEG_Load once when it starts the engine, VXIEG_Unload when it is
// done with it, and VXIEG_Preload, when it will start the engine, as early
// as it can.
#pragma once

#include "VXDefs.h"
#include "VXInterface.h"

// Starts the engine and answers its interface (also published as
// g_pEngIFHandler), or null when it cannot start (no graphics device). While
// an interface exists it is answered at once and callback is ignored.
VX_EXTERN_C CVXInterface* VXIEG_Load(VXHostCallback callback);
// Opens the framework's modules and the GL display (most of the engine's
// start) on a worker, so that they overlap the host's own set-up; VXIEG_Load
// waits for it before its first call. Once a process; only a host that goes
// on to load the engine calls it (the program), others pay nothing. Its
// failures are not reported: VXIEG_Load does the failed step again and
// reports as it would have.
VX_EXTERN_C void VXIEG_Preload();
// Takes the engine down with everything it holds; nothing when none is
// loaded. VXIEG_Load may be called again afterwards.
VX_EXTERN_C void VXIEG_Unload();
