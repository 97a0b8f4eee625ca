// CVXEGLContext: one OpenGL 3.2 core context on the process display, used
// without a surface (draw into frame buffer objects). Owned by whoever created
// it; current on at most one thread at a time, so callers serialise its use.
// Not copyable: it owns the EGL context.
#pragma once

#include <memory>

#include <EGL/egl.h>

#include "VXEGLDisplay.h"

class VX_API CVXEGLContext {
public:
    CVXEGLContext(const CVXEGLContext&) = delete;
    CVXEGLContext& operator=(const CVXEGLContext&) = delete;
    // Releases the context when it is current on the calling thread, then
    // destroys it (EGL defers that while another thread still has it current).
    ~CVXEGLContext();

    // A new context sharing textures, buffers and programs with shareWith when
    // given; null when the display or the context cannot be made.
    static std::unique_ptr<CVXEGLContext> Create(const CVXEGLContext* shareWith = nullptr);

    // Binds the OpenGL API on the calling thread (EGL keeps it per thread),
    // makes the context current without a surface and loads the GL functions
    // on first use. False on failure.
    bool MakeCurrent();
    // Leaves the calling thread without a current context.
    static bool ReleaseCurrent();
    bool IsCurrent() const;

    EGLContext GetHandle() const { return m_context; }

private:
    CVXEGLContext(EGLDisplay display, EGLContext context) : m_display(display), m_context(context)
    {
    }

    const EGLDisplay m_display;
    const EGLContext m_context;
};
