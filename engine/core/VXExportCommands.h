// What the named commands of the export call ("EncodePlay", "EncodePause",
// "GetExportFrameInfo", "IsEncodeStopped", "SetPreview",
// "GetShowedFrameImage", "LoadPresets" and the preset readers): thin entries
// into the loaded engine's export controller that answer the commands'
// failure values when no engine is loaded. User-interface thread.
#pragma once

#include "VXDefs.h"
#include "VXExportSettings.h"

class CVXMIProperty;

// 1 when an export consumer was paused or resumed.
VX_API int VXExport_EncodePause();
VX_API int VXExport_EncodePlay();
// 1 when the oldest queued frame record was moved into out.
VX_API int VXExport_GetFrameInfo(SVX_EXPORT_FRAME_INFO* out);
// 1 without an engine, an export, or a running export consumer.
VX_API int VXExport_IsEncodeStopped();
// Sets or clears the controller's export-images flag.
VX_API void VXExport_SetPreviewImages(int on);
// The shown frame fitted into image's size as RGBA (the block is the
// caller's, freed with std::free); 1 on success.
VX_API int VXExport_GetShowedFrameImage(SVX_IMGDATA* image);
// Replaces the preset list with the framework's presets and folder's files.
VX_API void VXExport_LoadPresets(const char* folder);
// The loaded preset list (the engine owns it), or null before LoadPresets.
VX_API CVXMIProperty* VXExport_GetPresets();
