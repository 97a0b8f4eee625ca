// The base library's one exported data symbol: the editing engine's interface,
// through which the graphic objects and the framework producers reach the
// engine. The engine sets it when it loads and clears it when it unloads;
// readers on any thread take it as it is (null while no engine is loaded).
#pragma once

#include "VXDefs.h"

class CVXInterface;

extern VX_API CVXInterface* g_pEngIFHandler;
