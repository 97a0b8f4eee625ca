/*
 * Supplies the steps that effect services share around a frame: finding and locking its clip,
 * turning positions into seconds, and joining an effect to the GL chain. A service's own pointer
 * serves as the picture handle, so each attached effect takes the previous handle as input and
 * answers its service as the next one. The time functions all yield 0 when no usable rate is
 * found.
 */
#include "VXGLVFServiceGlue.h"

#include <cmath>
#include <limits>
#include <mutex>
#include <set>
#include <string>

#include "VXGLVFEffect.h"
#include "VXGLVFFrameKeys.h"
#include "VXGLVFManager.h"
#include "VXHostFacts.h"
#include "VXLog.h"

namespace {

double Rate(double fps)
{
    // NaN fails the first comparison and infinity the second test, so callers need only check for
    // a rate above 0 before dividing.
    return fps > 0.0 && std::isfinite(fps) ? fps : 0.0;
}

// Rounds to the nearest 1/25 s, so neighbouring frames of a faster clip can share a time: at 60
// fps, frames 2 and 3 both give 0.04.
float To25th(double seconds)
{
    if (!std::isfinite(seconds))
        return 0.0f;
    return static_cast<float>(static_cast<int64_t>(seconds * 25.0 + 0.5)) / 25.0f;
}

} // namespace

mlt_producer VXGLVF_ClipParent(mlt_frame frame)
{
    mlt_producer producer = frame ? mlt_frame_get_original_producer(frame) : nullptr;
    return producer ? mlt_producer_cut_parent(producer) : nullptr;
}

CVXGLVFClipLock::CVXGLVFClipLock(mlt_frame frame)
{
    if (mlt_producer parent = VXGLVF_ClipParent(frame)) {
        // The service is remembered so that the destructor unlocks exactly what was locked;
        // without a clip it stays null and neither happens.
        m_pService = MLT_PRODUCER_SERVICE(parent);
        mlt_service_lock(m_pService);
    }
}

CVXGLVFClipLock::~CVXGLVFClipLock()
{
    if (m_pService)
        mlt_service_unlock(m_pService);
}

CVXGLVFManager* VXGLVF_ReadyManager()
{
    CVXGLVFManager* manager = VXGLVF_GetManager(0);
    return manager && manager->IsInitialised() ? manager : nullptr;
}

int VXGLVF_ExportState()
{
    CVXHostFacts* host = VXHost_Facts();
    return host ? host->GetExportState(nullptr) : 0;
}

double VXGLVF_ProfileFps(mlt_service service)
{
    mlt_profile profile = service ? mlt_service_profile(service) : nullptr;
    return profile ? Rate(mlt_profile_fps(profile)) : 0.0;
}

float VXGLVF_ClipTime(mlt_frame frame)
{
    mlt_producer producer = frame ? mlt_frame_get_original_producer(frame) : nullptr;
    const double fps = producer ? Rate(mlt_producer_get_fps(producer)) : 0.0;
    return fps > 0.0 ? To25th(static_cast<double>(mlt_frame_original_position(frame)) / fps) : 0.0f;
}

// Differs from VXGLVF_ClipTime in using the frame's current position, not its original one, still
// over the producer's own rate.
float VXGLVF_ClipRateFrameTime(mlt_frame frame)
{
    mlt_producer producer = frame ? mlt_frame_get_original_producer(frame) : nullptr;
    const double fps = producer ? Rate(mlt_producer_get_fps(producer)) : 0.0;
    return fps > 0.0 ? To25th(static_cast<double>(mlt_frame_get_position(frame)) / fps) : 0.0f;
}

float VXGLVF_FrameTime(mlt_service service, mlt_frame frame)
{
    const double fps = VXGLVF_ProfileFps(service);
    return fps > 0.0 ? static_cast<float>(static_cast<double>(mlt_frame_get_position(frame)) / fps) : 0.0f;
}

float VXGLVF_FilterTime(mlt_filter filter, mlt_frame frame, bool shifted)
{
    const double fps = VXGLVF_ProfileFps(MLT_FILTER_SERVICE(filter));
    double p = static_cast<double>(mlt_filter_get_position(filter, frame));
    // Position 0 stays 0 and later ones move up by one: at 25 fps, positions 0, 1 and 2 give 0,
    // 0.08 and 0.12 s.
    if (shifted && p != 0.0)
        p += 1.0;
    return fps > 0.0 ? static_cast<float>(p / fps) : 0.0f;
}

float VXGLVF_FilterDuration(mlt_filter filter, mlt_frame frame)
{
    const double fps = VXGLVF_ProfileFps(MLT_FILTER_SERVICE(filter));
    return fps > 0.0 ? static_cast<float>(static_cast<double>(mlt_filter_get_length2(filter, frame)) / fps) : 0.0f;
}

bool VXGLVF_IsChainPicture(mlt_frame frame, const uint8_t* image, mlt_image_format format)
{
    if (format != VXGLVF_FORMAT_CHAIN)
        return true;
    if (!frame || !image || mlt_properties_get_int(MLT_FRAME_PROPERTIES(frame), "test_image"))
        return false;
    return image == VXGLVF_FRAME_IMAGE || VXGLVF_IsPendingHandle(frame, image);
}

int VXGLVF_AttachEffect(mlt_service service, mlt_frame frame, CVXGLVFEffect* effect, int error,
                        uint8_t** image, mlt_image_format* format)
{
    // Only a live chain handle can feed the effect: a null handle would reach
    // the chain builder without a source, and bytes (MLT's test card, a stale
    // picture) would be walked as a service.
    const bool usable = !error && image && *image && *format == VXGLVF_FORMAT_CHAIN &&
                        VXGLVF_IsChainPicture(frame, *image, *format);
    // VXGLVF_AddEffect runs only for a usable picture; once it succeeds, the effect must not be
    // deleted here.
    if (usable && VXGLVF_AddEffect(MLT_SERVICE_PROPERTIES(service), frame, effect, *image)) {
        *image = reinterpret_cast<uint8_t*>(service);
        return 0;
    }
    delete effect;
    // A null picture reported without an error becomes a failure, so the caller does not go on
    // with it.
    if (!error && (!image || !*image))
        return 1;
    if (!error && !usable) {
        const char* id = mlt_properties_get(MLT_SERVICE_PROPERTIES(service), "mlt_service");
        VXGLVF_LogOnce(id ? id : "?", "GL effects: the picture below \"%s\" did not enter the GL chain; the effect is left out");
    }
    return error;
}

void VXGLVF_LogOnce(const char* key, const char* text)
{
    static std::mutex lock;
    static std::set<std::string> logged;
    std::scoped_lock hold(lock);
    // The set remembers text and key together, so one text is still logged for each different
    // service.
    if (logged.insert(std::string(text) + '\n' + key).second)
        VXI_LogOut(EVX_LOG_WARNING, text, key);
}

int32_t VXGLVF_ToInt(double value)
{
    if (std::isnan(value))
        return 0;
    // The limits are tested before the cast, since converting an out-of-range double to int is
    // undefined. For example, 3e9 gives 2147483647 and -2.7 gives -2.
    if (value >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (value <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}
