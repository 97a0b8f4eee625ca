// The engine's filter factory and the functions the effect classes share: the
// factory behind CVXInterface::CreateFilter, the making of a framework filter
// and of a key-frame list, and the owner command every filter publishes.
// User-interface thread.
#pragma once

#include "VXDefs.h"

class CVXIEFilter;
class CVXMIFilter;
class CVXMIProfile;

// A new effect of category (0 colour kinds 1-6, 1 video kinds 1-194, 2 audio
// kinds 1-4) with its owner callback published; owned by the caller. Null
// for any other category or kind, or when the catalogue makes none.
VX_API CVXIEFilter* VXEffect_CreateFilter(int category, int kind);

// The profile effects are made on and take their frame rate from: the
// engine's preview profile; null without a loaded engine.
VX_API CVXMIProfile* VXEffect_Profile();
// Where that profile comes from: the engine sets it, so the effects need not
// know the engine object or its controllers.
using VXEffectProfileSource = CVXMIProfile* (*)();
VX_API void VXEffect_SetProfileSource(VXEffectProfileSource source);

// A new framework filter of the service (the caller owns the wrapper) on
// profile, or on the engine's preview profile when profile is null. Null
// without a service, without a profile, or when the framework has no such
// filter.
VX_API CVXMIFilter* VXEffect_NewFrameworkFilter(const char* service, CVXMIProfile* profile);

// Gives a filter that has none a key-frame list fitted to the framework
// filter's section, "OCLIP_Len" and "OCLIP_Speed"; 1, or 0 without a filter
// or framework filter. Key-frame effect classes call it when they have no list.
VX_API int VXEffect_CreateKeyFrameList(CVXIEFilter* filter);

// The owner command published as "CBOwnerCMDFunc": command 0 drops the
// owner's key frames. 0 for a null owner, else 1; the third argument is
// ignored.
VX_API int VXEffect_OwnerCommand(void* owner, int command, ...);
