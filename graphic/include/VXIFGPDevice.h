// CVXIFGPDevice: the graphics device's window device: draws sources
// aspect-fitted into one host window. Made by VXIGP_CreateDevice, deleted by
// VXIGP_DeleteDevice; used under the engine's preview lock, from the UI or
// the consumer thread.
#pragma once

#include "VXDefs.h"

class CVXIFGPSource;
class IVXHostTarget;

class VX_API CVXIFGPDevice {
public:
    CVXIFGPDevice() = default;
    CVXIFGPDevice(const CVXIFGPDevice&) = delete;
    CVXIFGPDevice& operator=(const CVXIFGPDevice&) = delete;
    virtual ~CVXIFGPDevice();

    // Binds the device to a host window (borrowed) drawn at width x height;
    // 1 on success.
    virtual int Create(IVXHostTarget* window, int width, int height) = 0;
    // Presents the background colour only.
    virtual void Present() = 0;
    // Draws the source fitted into the window and presents it.
    virtual void DrawSource(CVXIFGPSource* source) = 0;
    // The size to draw at; 1, or 0 without a window.
    virtual int SetSize(int width, int height) = 0;
};

// Null when the graphics device is not available.
VX_API CVXIFGPDevice* VXIGP_CreateDevice();
VX_API void VXIGP_DeleteDevice(CVXIFGPDevice** device);
