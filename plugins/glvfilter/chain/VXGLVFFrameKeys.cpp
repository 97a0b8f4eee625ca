/*
 * Parks effects, their source lists, CPU images and per-frame records on an MLT frame as data
 * properties until the chain's builder collects them. Shared helpers store, read and take the
 * records under a key made of prefix and service id. Effects, source lists and images carry a
 * destructor, so the frame frees them unless a Take call has removed it first; frame data carries
 * none. Adding an effect also makes the frame hold its service and leaves a note keyed by the
 * service's address, which taking the effect clears.
 */
#include "VXGLVFFrameKeys.h"

#include <cstdio>
#include <cstdlib>

#include "VXGLVFEffect.h"
#include "VXGLVFImgData.h"
#include "VXGLVFManager.h"
#include "VXLog.h"
#include "vxmlcore.h"

namespace {

constexpr const char* kEffect = "VXGLVF_OBJ_Effect";
constexpr const char* kSource = "VXGLVF_OBJ_EFSource";
constexpr const char* kImgData = "VXGLVF_OBJ_IMGData";
constexpr const char* kFrameData = "VXGLVF_OBJ_DPtr";
constexpr const char* kHandle = "VXGLVF_OBJ_Handle";
constexpr const char* kHold = "VXGLVF_OBJ_Hold";
// The longest key text.
constexpr size_t kMaxKey = 255;

// Gives null alike for a missing frame, service, id or record; a record found this way still
// belongs to the frame.
void* GetData(const char* prefix, mlt_properties service, mlt_frame frame)
{
    const std::string key = VXGLVF_MakeKey(prefix, service);
    if (key.empty() || !frame)
        return nullptr;
    return mlt_properties_get_data(MLT_FRAME_PROPERTIES(frame), key.c_str(), nullptr);
}

// A frame closed before its records reach a chain frees them; whoever takes
// a record takes its destructor back first (mlt_properties_data_clear_destructor).
void FreeSources(void* sources)
{
    VXGLVF_FreeEffectSources(static_cast<STVXGLVF_EF_SOURCE*>(sources));
}

// Returns 1 once stored. Without a key or frame it returns 0 and does not free value, which stays
// with the caller.
int SetData(const char* prefix, mlt_properties service, mlt_frame frame, void* value,
            mlt_destructor destructor = nullptr)
{
    const std::string key = VXGLVF_MakeKey(prefix, service);
    if (key.empty() || !frame) {
        VXI_LogOut(EVX_LOG_ERROR, "GL effects: no frame or service id for \"%s\"", prefix);
        return 0;
    }
    mlt_properties properties = MLT_FRAME_PROPERTIES(frame);
    // A record still stored there (never taken) is freed by the replace.
    return vxmlcore_properties_set_data(properties, key.c_str(), value, 0, value ? destructor : nullptr, nullptr) == 0;
}

void* TakeData(const char* prefix, mlt_properties service, mlt_frame frame)
{
    void* value = GetData(prefix, service, frame);
    if (value) {
        const std::string key = VXGLVF_MakeKey(prefix, service);
        // Has to come before the null is stored: with its destructor still set, the replaced
        // record would be freed while the caller receives it.
        mlt_properties_data_clear_destructor(MLT_FRAME_PROPERTIES(frame), key.c_str());
        SetData(prefix, service, frame, nullptr);
    }
    return value;
}

// The frame's note that service's effect is pending there, keyed by the
// service's address: a picture can be checked against it without reading
// through the picture as if it were a service.
std::string HandleKey(const void* service)
{
    char key[64];
    std::snprintf(key, sizeof key, "%s_%p", kHandle, service);
    return key;
}

void CloseService(void* service)
{
    // The cast holds because an MLT service begins with its properties, so both share one address.
    mlt_service_close(static_cast<mlt_service>(service));
}

} // namespace

void VXGLVF_HoldService(mlt_frame frame, mlt_properties service)
{
    if (!frame || !service)
        return;
    char key[64];
    std::snprintf(key, sizeof key, "%s_%p", kHold, static_cast<void*>(service));
    mlt_properties properties = MLT_FRAME_PROPERTIES(frame);
    // The key contains the address, so a repeated hold of the same service ends here and one
    // reference is matched by one close.
    if (mlt_properties_get_data(properties, key, nullptr) == service)
        return;
    mlt_properties_inc_ref(service);
    mlt_properties_set_data(properties, key, service, 0, CloseService, nullptr);
}

std::string VXGLVF_MakeKey(const char* prefix, mlt_properties service)
{
    const char* id = service ? mlt_properties_get(service, "_unique_id") : nullptr;
    if (!prefix || !id)
        return {};
    char key[kMaxKey + 1];
    // Prefix VXGLVF_OBJ_Effect with id 7 gives VXGLVF_OBJ_Effect_7; text beyond 255 characters is
    // cut off.
    std::snprintf(key, sizeof(key), "%s_%s", prefix, id);
    return key;
}

CVXGLVFImgData* VXGLVF_FindImgData(mlt_properties producer, mlt_frame frame)
{
    return static_cast<CVXGLVFImgData*>(GetData(kImgData, producer, frame));
}

CVXGLVFImgData* VXGLVF_TakeImgData(void*, mlt_properties producer, mlt_frame frame)
{
    return static_cast<CVXGLVFImgData*>(TakeData(kImgData, producer, frame));
}

void VXGLVF_SetImgData(mlt_properties producer, mlt_frame frame, CVXGLVFImgData* record)
{
    SetData(kImgData, producer, frame, record, VXGLVF_DeleteInContext<CVXGLVFImgData>);
}

int VXGLVF_AddEffect(mlt_properties service, mlt_frame frame, CVXGLVFEffect* effect, void* upstream)
{
    if (!upstream)
        return VXGLVF_AddEffectWithSources(service, frame, effect, nullptr);
    // Zeroed memory leaves nCount 0 and pInputs null, so the record names hFirst alone and can be
    // freed like a longer one.
    auto* sources = static_cast<STVXGLVF_EF_SOURCE*>(std::calloc(1, sizeof(STVXGLVF_EF_SOURCE)));
    if (!sources) {
        VXI_LogOut(EVX_LOG_ERROR, "GL effects: no memory for an effect's sources");
        return 0;
    }
    sources->hFirst = upstream;
    if (!VXGLVF_AddEffectWithSources(service, frame, effect, sources)) {
        // After a failed add the record still belongs to this function, and its pInputs is null,
        // so a plain free is enough.
        std::free(sources);
        return 0;
    }
    return 1;
}

int VXGLVF_AddEffectWithSources(mlt_properties service, mlt_frame frame, CVXGLVFEffect* effect,
                                STVXGLVF_EF_SOURCE* sources)
{
    if (!SetData(kEffect, service, frame, effect, VXGLVF_DeleteInContext<CVXGLVFEffect>))
        return 0;
    if (sources && !SetData(kSource, service, frame, sources, FreeSources)) {
        // Removes the effect again without deleting it, so that a failed add does not leave the
        // frame owning half of the pair.
        TakeData(kEffect, service, frame);
        return 0;
    }
    // The handle names the service until the frame closes, whatever takes the
    // effect: the service stays as long.
    VXGLVF_HoldService(frame, service);
    // Stored without a destructor, since the note owns nothing: the hold just taken keeps the
    // address valid.
    mlt_properties_set_data(MLT_FRAME_PROPERTIES(frame), HandleKey(service).c_str(), service, 0, nullptr, nullptr);
    return 1;
}

CVXGLVFEffect* VXGLVF_TakeEffect(mlt_properties service, mlt_frame frame)
{
    const std::string handle = HandleKey(service);
    // Clearing the note makes VXGLVF_IsPendingHandle answer false from here on; the hold on the
    // service and any source record stay on the frame.
    if (frame && mlt_properties_get_data(MLT_FRAME_PROPERTIES(frame), handle.c_str(), nullptr))
        mlt_properties_set_data(MLT_FRAME_PROPERTIES(frame), handle.c_str(), nullptr, 0, nullptr, nullptr);
    return static_cast<CVXGLVFEffect*>(TakeData(kEffect, service, frame));
}

bool VXGLVF_IsPendingHandle(mlt_frame frame, const void* handle)
{
    if (!frame || !handle || handle == VXGLVF_FRAME_IMAGE)
        return false;
    return mlt_properties_get_data(MLT_FRAME_PROPERTIES(frame), HandleKey(handle).c_str(), nullptr) == handle;
}

CVXGLVFEffect* VXGLVF_PeekEffect(mlt_properties service, mlt_frame frame)
{
    return static_cast<CVXGLVFEffect*>(GetData(kEffect, service, frame));
}

STVXGLVF_EF_SOURCE* VXGLVF_PeekEffectSources(mlt_properties service, mlt_frame frame)
{
    return static_cast<STVXGLVF_EF_SOURCE*>(GetData(kSource, service, frame));
}

STVXGLVF_EF_SOURCE* VXGLVF_TakeEffectSources(mlt_properties service, mlt_frame frame)
{
    return static_cast<STVXGLVF_EF_SOURCE*>(TakeData(kSource, service, frame));
}

void VXGLVF_FreeEffectSources(STVXGLVF_EF_SOURCE* sources)
{
    if (!sources)
        return;
    // Frees the array of pairs only; the frames and images named in it are left alone.
    std::free(sources->pInputs);
    std::free(sources);
}

CVXMIPropertyData* VXGLVF_GetFrameData(mlt_properties producer, mlt_frame frame)
{
    return static_cast<CVXMIPropertyData*>(GetData(kFrameData, producer, frame));
}

void VXGLVF_SetFrameData(mlt_properties producer, mlt_frame frame, CVXMIPropertyData* record)
{
    // No destructor is passed, so closing the frame does not free this record either.
    SetData(kFrameData, producer, frame, record);
}
