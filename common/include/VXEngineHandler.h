// The editing engine's interface as the engine's own effects, units and core
// reach it (export values, preview size, preview refreshes); the plug-ins and
// graphic objects ask the host facts (VXHostFacts.h) instead. Kept in the base
// library so that the engine's parts share one copy. VXIEG_Load sets it and
// the unload clears it; readers on any thread take it as it is (null while no
// engine is loaded).
#pragma once

#include "VXDefs.h"

class CVXInterface;

extern VX_API CVXInterface* g_pEngIFHandler;
