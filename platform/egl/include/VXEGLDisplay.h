// CVXEGLDisplay: the one EGL display of the process (Mesa's surfaceless
// platform) with the config its OpenGL contexts use, and the loaded GL
// functions. Made on first use and never terminated, since the graphics device
// and the effects plug-in share it and either may outlive the other; any
// thread may call.
#pragma once

#include <EGL/egl.h>

#ifndef VX_API
#define VX_API __attribute__((visibility("default")))
#endif

class VX_API CVXEGLDisplay {
public:
    CVXEGLDisplay(const CVXEGLDisplay&) = delete;
    CVXEGLDisplay& operator=(const CVXEGLDisplay&) = delete;

    // The initialised display; null when EGL cannot start here (a later call
    // tries again).
    static CVXEGLDisplay* Get();

    EGLDisplay GetDisplay() const { return m_display; }
    // A config for OpenGL contexts without a window: pbuffer surfaces, since
    // the default window bit matches no config of the surfaceless platform.
    EGLConfig GetConfig() const { return m_config; }

    // Loads the GL functions once per process; needs a context current on the
    // calling thread. False when they could not be loaded.
    bool LoadGL();

private:
    CVXEGLDisplay(EGLDisplay display, EGLConfig config) : m_display(display), m_config(config) {}
    ~CVXEGLDisplay() = default;

    const EGLDisplay m_display;
    const EGLConfig m_config;
};
