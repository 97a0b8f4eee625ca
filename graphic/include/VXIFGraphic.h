// CVXIFGraphic: the graphics device: one OpenGL context and the four draw
// effects. One per process, made by VXIGP_LoadGraphic and freed by
// VXIGP_UnLoadGraphic; callers serialise every use (the engine's preview
// lock), from any thread.
#pragma once

#include "VXDefs.h"

class CVXGLEffect;

class VX_API CVXIFGraphic {
public:
    CVXIFGraphic() = default;
    CVXIFGraphic(const CVXIFGraphic&) = delete;
    CVXIFGraphic& operator=(const CVXIFGraphic&) = delete;
    virtual ~CVXIFGraphic();

    // 1 when the device is ready (also when it already was), 0 on failure.
    virtual int Init() = 0;
    virtual void Term() = 0;
    // Stores a host pointer; 0 when the device is not ready or it is null.
    virtual int SetTarget(void* target) = 0;
    // Nest within one thread: the context is current on the calling thread
    // from the outermost MakeCurrent to the matching DoneCurrent.
    virtual void MakeCurrent() = 0;
    virtual void DoneCurrent() = 0;
    // Draw effect 0-3, or null when it did not load.
    virtual CVXGLEffect* GetDrawEffect(int index) = 0;

    // MakeCurrent / DoneCurrent on the loaded device; nothing without one.
    static void EnterContext();
    static void LeaveContext();
};

// The device, made and initialised when there is none; null when it cannot
// start (nothing is kept then).
VX_API CVXIFGraphic* VXIGP_LoadGraphic();
// The same as VXIGP_LoadGraphic.
VX_API CVXIFGraphic* VXIGP_GetGraphic();
// Deletes the device; nothing when there is none.
VX_API void VXIGP_UnLoadGraphic();
