#include "VXGLVFWinDevice.h"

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
    if (m_nNest == 0 && !m_pContext->MakeCurrent())
        VXI_LogOut(EVX_LOG_ERROR, "GL effects: the device context cannot be made current");
    ++m_nNest;
}

void CVXGLVFWinDevice::LeaveContext()
{
    if (!m_pContext || m_nNest <= 0)
        return;
    if (--m_nNest == 0)
        CVXEGLContext::ReleaseCurrent();
}
