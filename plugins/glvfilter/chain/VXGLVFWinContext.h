// CVXGLVFWinContext: an OpenGL context of the effects plug-in on the process's
// one EGL display (surfaceless; the chain draws only into frame buffers).
// Owned by its maker; current on at most one thread at a time, which the
// manager mutex arranges. Not copyable: it owns the EGL context.
#pragma once

#include <memory>

class CVXEGLContext;

class CVXGLVFWinContext {
public:
    CVXGLVFWinContext();
    CVXGLVFWinContext(const CVXGLVFWinContext&) = delete;
    CVXGLVFWinContext& operator=(const CVXGLVFWinContext&) = delete;
    // Releases.
    virtual ~CVXGLVFWinContext();

    // Makes the context and leaves it current on the calling thread; 1 on
    // success, 0 (logged) when EGL or the GL functions are unavailable.
    virtual int Create();
    // Leaves the calling thread without the context when it holds it, then
    // destroys the context.
    void Release();

    bool HasContext() const { return m_pContext != nullptr; }

protected:
    // Makes a new context current (replacing one held); 1 on success.
    int MakeContext();

    std::unique_ptr<CVXEGLContext> m_pContext;
};
