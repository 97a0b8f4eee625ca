/*
 * Holds one EGL context and stores a new one only after it was made current, so a held context is
 * one that worked on the thread that made it.
 */
#include "VXGLVFWinContext.h"

#include "VXEGLContext.h"
#include "VXLog.h"

CVXGLVFWinContext::CVXGLVFWinContext() = default;

CVXGLVFWinContext::~CVXGLVFWinContext()
{
    Release();
}

int CVXGLVFWinContext::Create()
{
    return MakeContext();
}

int CVXGLVFWinContext::MakeContext()
{
    // The old context goes first, so a failure below leaves the object holding none.
    Release();
    std::unique_ptr<CVXEGLContext> context = CVXEGLContext::Create();
    if (!context) {
        VXI_LogOut(EVX_LOG_ERROR, "GL effects: no OpenGL context on the EGL display");
        return 0;
    }
    if (!context->MakeCurrent()) {
        VXI_LogOut(EVX_LOG_ERROR, "GL effects: the OpenGL context cannot be made current");
        return 0;
    }
    m_pContext = std::move(context);
    return 1;
}

void CVXGLVFWinContext::Release()
{
    // The EGL context's destructor releases it when it is current here.
    m_pContext.reset();
}
