/*
 * Opens the surfaceless EGL display once, picks a config for it and loads the GL functions through
 * glad. Get publishes the shared object after both the display and the config are there, so a
 * failed attempt leaves nothing behind that would stop a retry. Get and LoadGL share one lock.
 */
#include "VXEGLDisplay.h"

#include <mutex>

#include <EGL/eglext.h>
#include <glad/gl.h>

namespace {

// Guards g_pDisplay and g_bGLLoaded, so two threads arriving together create one display and load
// GL once.
std::recursive_mutex g_lock;
// Never deleted: the display outlives every user (see the header).
CVXEGLDisplay* g_pDisplay = nullptr;
bool g_bGLLoaded = false;

EGLDisplay OpenDisplay()
{
    // This is an extension entry point, so it is looked up at run time and may be missing.
    auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay)
        return EGL_NO_DISPLAY;
    EGLDisplay display =
        getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0;
    EGLint minor = 0;
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor))
        return EGL_NO_DISPLAY;
    return display;
}

EGLConfig ChooseConfig(EGLDisplay display)
{
    const EGLint attributes[] = {
        EGL_SURFACE_TYPE,
        EGL_PBUFFER_BIT,
        EGL_RENDERABLE_TYPE,
        EGL_OPENGL_BIT,
        EGL_RED_SIZE,
        8,
        EGL_GREEN_SIZE,
        8,
        EGL_BLUE_SIZE,
        8,
        EGL_ALPHA_SIZE,
        8,
        EGL_NONE,
    };
    EGLConfig config = nullptr;
    EGLint count = 0;
    // eglChooseConfig succeeds even when no config matches, so the count is tested as well.
    if (!eglChooseConfig(display, attributes, &config, 1, &count) || count < 1)
        return nullptr;
    return config;
}

} // namespace

CVXEGLDisplay* CVXEGLDisplay::Get()
{
    std::lock_guard<std::recursive_mutex> hold(g_lock);
    if (g_pDisplay)
        return g_pDisplay;
    const EGLDisplay display = OpenDisplay();
    if (display == EGL_NO_DISPLAY)
        return nullptr;
    // An initialised display without a config stays initialised: terminating
    // it could pull it from under another user of the same platform display.
    const EGLConfig config = ChooseConfig(display);
    if (!config)
        return nullptr;
    g_pDisplay = new CVXEGLDisplay(display, config);
    return g_pDisplay;
}

bool CVXEGLDisplay::LoadGL()
{
    std::lock_guard<std::recursive_mutex> hold(g_lock);
    // Without a current context the flag stays false and a later call tries again; once loaded,
    // the answer is true even without a context.
    if (!g_bGLLoaded && eglGetCurrentContext() != EGL_NO_CONTEXT)
        g_bGLLoaded = gladLoadGL(reinterpret_cast<GLADloadfunc>(eglGetProcAddress)) != 0;
    return g_bGLLoaded;
}
