// The 194 video effect classes (category 1), one row each of the kind table
// (VXVideoEffectKinds.h): CVXVEFilterMirror for kind 1 ... CVXVEFilterSwirlFade
// for kind 194. A row answers the value ids of its catalogue table; a row whose
// table has not landed answers none of its own. Made by
// VXEffect_CreateVideoFilter; user-interface thread.
#pragma once

#include <span>

#include "VXEffectRowFilter.h"
#include "VXVideoEffectKinds.h"

#define VX_DECLARE_VIDEO_EFFECT(kind, Name, service, family) \
    VX_EFFECT_ROW_CLASS(Name, CVXVEffectFilter);
VX_VIDEO_EFFECT_KINDS(VX_DECLARE_VIDEO_EFFECT)
#undef VX_DECLARE_VIDEO_EFFECT

// The rows by kind (index kind - 1).
VX_API std::span<const SVX_EFFECT_CLASS> VXEffect_VideoRows();
// A new video effect of kind 1-194; null for any other kind.
VX_API CVXIEFilter* VXEffect_NewVideoFilter(int kind);
