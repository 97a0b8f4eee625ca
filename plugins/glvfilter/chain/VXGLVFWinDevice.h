// CVXGLVFWinDevice: the process's one GL device of the effects plug-in, its
// context entered and left in nested pairs: made current on the first enter,
// released on the last leave, so no thread holds it between two frames. A
// context that was current on the thread before (the graphics device's, on
// the thread that draws the preview) is current again after the last leave.
// Created by CVXGLVFManager::Start, deleted by Stop; the nesting count is
// guarded by the manager mutex, which every caller holds around a pair.
#pragma once

#include "VXGLVFWinContext.h"

class CVXGLVFWinDevice : public CVXGLVFWinContext {
public:
    CVXGLVFWinDevice() = default;
    ~CVXGLVFWinDevice() override;

    // Builds the device: 1 with no context current and the count 0.
    int Create() override;
    // Releases the context; the count becomes 0.
    virtual void Destroy();

    void EnterContext();
    void LeaveContext();

    int GetNestCount() const { return m_nNest; }

private:
    int m_nNest = 0;
    // What was current on the entering thread (EGL handles), put back on leave.
    void* m_pPrevDisplay = nullptr;
    void* m_pPrevDraw = nullptr;
    void* m_pPrevRead = nullptr;
    void* m_pPrevContext = nullptr;
};

// The device of the running manager, or null while it is stopped.
CVXGLVFWinDevice* VXGLVF_GetWinDevice();
void VXGLVF_SetWinDevice(CVXGLVFWinDevice* device);
