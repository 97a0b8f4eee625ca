/*
 * Creates, binds and destroys surfaceless OpenGL contexts on the shared display. Create gives a
 * context that is not yet current; MakeCurrent has to succeed on the drawing thread before GL is
 * used there. EGL keeps its bound API per thread, so the calls bind OpenGL before they create,
 * query or switch a context.
 */
#include "VXEGLContext.h"

CVXEGLContext::~CVXEGLContext()
{
    if (IsCurrent())
        ReleaseCurrent();
    eglDestroyContext(m_display, m_context);
}

std::unique_ptr<CVXEGLContext> CVXEGLContext::Create(const CVXEGLContext* shareWith)
{
    CVXEGLDisplay* display = CVXEGLDisplay::Get();
    if (!display || !eglBindAPI(EGL_OPENGL_API))
        return nullptr;
    const EGLint attributes[] = {
        EGL_CONTEXT_MAJOR_VERSION,
        3,
        EGL_CONTEXT_MINOR_VERSION,
        2,
        EGL_CONTEXT_OPENGL_PROFILE_MASK,
        EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
        EGL_NONE,
    };
    const EGLContext context =
        eglCreateContext(display->GetDisplay(), display->GetConfig(),
                         shareWith ? shareWith->m_context : EGL_NO_CONTEXT, attributes);
    // The constructor is reached with a real context, so the destructor has one to destroy.
    if (context == EGL_NO_CONTEXT)
        return nullptr;
    return std::unique_ptr<CVXEGLContext>(new CVXEGLContext(display->GetDisplay(), context));
}

bool CVXEGLContext::MakeCurrent()
{
    if (!eglBindAPI(EGL_OPENGL_API) ||
        !eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, m_context))
        return false;
    CVXEGLDisplay* display = CVXEGLDisplay::Get();
    // Loading comes after eglMakeCurrent because LoadGL needs a current context the first time.
    return display && display->LoadGL();
}

// EGL answers and releases the current context of the thread's bound API, so
// each call binds OpenGL first.
bool CVXEGLContext::ReleaseCurrent()
{
    if (!eglBindAPI(EGL_OPENGL_API))
        return false;
    const EGLDisplay display = eglGetCurrentDisplay();
    // No current display means no current context, so there is nothing to release and that counts
    // as success.
    if (display == EGL_NO_DISPLAY)
        return true;
    return eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT) == EGL_TRUE;
}

bool CVXEGLContext::IsCurrent() const
{
    return eglBindAPI(EGL_OPENGL_API) && eglGetCurrentContext() == m_context;
}
