// What every effect service does around its own values: the lock of the
// frame's clip, the time bases, attaching a new effect to the frame once the
// upstream picture is in the chain format, and the new-filter step of the
// init callbacks. Consumer threads.
#pragma once

#include <cstdint>

#include <framework/mlt.h>

class CVXGLVFEffect;
class CVXGLVFManager;

// The chain format (a handle: -1 the frame's own picture, else a service).
constexpr mlt_image_format VXGLVF_FORMAT_CHAIN = mlt_image_movit;

// The cut parent of the producer the frame came from, or null.
mlt_producer VXGLVF_ClipParent(mlt_frame frame);

// Holds the service lock of the frame's clip (its cut parent) for a scope.
class CVXGLVFClipLock {
public:
    explicit CVXGLVFClipLock(mlt_frame frame);
    CVXGLVFClipLock(const CVXGLVFClipLock&) = delete;
    CVXGLVFClipLock& operator=(const CVXGLVFClipLock&) = delete;
    ~CVXGLVFClipLock();

private:
    mlt_service m_pService = nullptr;
};

// A property value from a project file as an int: cut toward zero, held at
// the int range, NaN as 0.
int32_t VXGLVF_ToInt(double value);

// The manager when its GL side is ready for effects, else null.
CVXGLVFManager* VXGLVF_ReadyManager();

// The host's export state (non-zero while an export runs); without the
// engine (melt, tests) nothing is exported.
int VXGLVF_ExportState();

// Time bases in seconds (0 without a rate).
double VXGLVF_ProfileFps(mlt_service service);
float VXGLVF_ClipTime(mlt_frame frame);
float VXGLVF_ClipRateFrameTime(mlt_frame frame);
float VXGLVF_FrameTime(mlt_service service, mlt_frame frame);
float VXGLVF_FilterTime(mlt_filter filter, mlt_frame frame, bool shifted);
float VXGLVF_FilterDuration(mlt_filter filter, mlt_frame frame);

// Whether a picture answered in format is one the chain may walk: a CPU
// format (no handle to doubt), the frame's own picture (-1), or a service
// whose effect is pending on the frame. MLT's test card, a picture left on
// the frame under a stale chain format, or null is none.
bool VXGLVF_IsChainPicture(mlt_frame frame, const uint8_t* image, mlt_image_format format);

// After the upstream request of a service's get-image: with a usable picture
// (no error, chain format, a live handle) attaches effect to the frame with that
// handle as its input and answers the service as the new handle. Otherwise
// the effect is deleted and the frame keeps what upstream answered (an error
// stays an error). Answers the result to return.
int VXGLVF_AttachEffect(mlt_service service, mlt_frame frame, CVXGLVFEffect* effect, int error,
                        uint8_t** image, mlt_image_format* format);

// Logs a text once per key (service id), at warning level.
void VXGLVF_LogOnce(const char* key, const char* text);
