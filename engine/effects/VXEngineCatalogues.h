// The engine's own effect and transition catalogues: the colour, video and
// audio classes and the transition and transition-filter classes of this
// library. The engine installs them at load and removes them at unload (a
// test may install its own over them meanwhile). User-interface thread.
#pragma once

#include "VXDefs.h"

struct SVX_EFFECT_CLASS;

// Installs the engine's catalogues in place of whatever was installed.
VX_API void VXEffect_InstallEngineCatalogues();
// Removes the engine's catalogues where they are still the installed ones.
VX_API void VXEffect_RemoveEngineCatalogues();

// The row of an effect class; null for an unknown category or kind.
VX_API const SVX_EFFECT_CLASS* VXEffect_ClassRow(int category, int kind);
