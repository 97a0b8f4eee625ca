/*
 * Shares one GL context between nested users by counting enters and leaves. The first enter saves
 * what EGL had current on the thread and switches to the device's context; the last leave puts
 * that back. There is a single set of saved handles, so the outermost pair must run on one thread.
 */
#include "VXGLVFWinDevice.h"

#include <EGL/egl.h>

#include "VXEGLContext.h"
#include "VXLog.h"

namespace {
CVXGLVFWinDevice* g_pDevice = nullptr;
}

CVXGLVFWinDevice* VXGLVF_GetWinDevice()
{
    return g_pDevice;
}

void VXGLVF_SetWinDevice(CVXGLVFWinDevice* device)
{
    g_pDevice = device;
}

CVXGLVFWinDevice::~CVXGLVFWinDevice()
{
    if (m_nNest > 0)
        VXI_LogOut(EVX_LOG_WARNING, "GL effects: device deleted with its context entered %d times", m_nNest);
}

int CVXGLVFWinDevice::Create()
{
    m_nNest = 0;
    if (!MakeContext())
        return 0;
    // Between frames no thread holds the context.
    CVXEGLContext::ReleaseCurrent();
    return 1;
}

void CVXGLVFWinDevice::Destroy()
{
    Release();
    m_nNest = 0;
}

void CVXGLVFWinDevice::EnterContext()
{
    if (!m_pContext)
        return;
    if (m_nNest == 0) {
        m_pPrevContext = eglGetCurrentContext();
        m_pPrevDisplay = eglGetCurrentDisplay();
        m_pPrevDraw = eglGetCurrentSurface(EGL_DRAW);
        m_pPrevRead = eglGetCurrentSurface(EGL_READ);
        if (!m_pContext->MakeCurrent())
            VXI_LogOut(EVX_LOG_ERROR, "GL effects: the device context cannot be made current");
    }
    // Counted even when the switch failed, so that the matching leave still balances.
    ++m_nNest;
}

void CVXGLVFWinDevice::LeaveContext()
{
    if (!m_pContext || m_nNest <= 0)
        return;
    if (--m_nNest != 0)
        return;
    // Another context that was current here (the preview's) comes back.
    const bool restored =
        m_pPrevContext != EGL_NO_CONTEXT && m_pPrevDisplay != EGL_NO_DISPLAY &&
        eglMakeCurrent(static_cast<EGLDisplay>(m_pPrevDisplay), static_cast<EGLSurface>(m_pPrevDraw),
                       static_cast<EGLSurface>(m_pPrevRead), static_cast<EGLContext>(m_pPrevContext));
    // Either nothing was current before or it could not be put back; the thread then ends up with
    // no context.
    if (!restored)
        CVXEGLContext::ReleaseCurrent();
    m_pPrevContext = m_pPrevDisplay = m_pPrevDraw = m_pPrevRead = nullptr;
}
