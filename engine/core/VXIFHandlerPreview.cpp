// CVXIFHandler: export state, sizes, preview drawing, playback and the clip
// producers of the preview.
#include <cmath>
#include <string>

#include "VXEngine.h"
#include "VXExportController.h"
#include "VXGLController.h"
#include "VXIFHandler.h"
#include "VXIFObject.h"
#include "VXImageFunc.h"
#include "VXMIConsumer.h"
#include "VXMIProfile.h"
#include "VXMultiTrack.h"
#include "VXPathFunc.h"
#include "VXRProducer.h"
#include "VXRTRTorProcucer.h"
#include "VXTractor.h"
#include "VXVirtualTractor.h"

namespace {

// A missing profile gives 0 x 0, so callers can pass on whichever profile they chose without
// testing it first.
ST_SIZE ProfileSize(const CVXMIProfile* profile)
{
    return profile ? ST_SIZE{profile->GetWidth(), profile->GetHeight()} : ST_SIZE{};
}

} // namespace

// --- Export state and sizes ---

int CVXIFHandler::GetExportState(int* grab)
{
    // Cleared before the early return, so a caller that gets 0 for want of an engine or export
    // controller does not read a stale value.
    if (grab)
        *grab = 0;
    if (!g_pVXEngine || !GetExportController())
        return 0;
    return GetExportController()->GetExportState(g_pVXEngine->GetMode(), grab);
}

void CVXIFHandler::GetPreviewSize(int* size, int* isExport)
{
    if (g_pVXEngine && size)
        g_pVXEngine->QueryPreviewSize(size, isExport, ActiveExportProfile());
}

// Reports the export controller's size when it supplies one and the preview profile's otherwise;
// isExport tells the two apart. Without a controller or a size pointer both outputs keep what they
// held. The size array needs room for two ints, width first.
void CVXIFHandler::GetOutputSize(int* size, int* isExport)
{
    CVXGLController* controller = Controller();
    if (!controller || !size)
        return;
    if (isExport)
        *isExport = 0;
    if (GetExportController() && GetExportController()->GetOutputSize(size)) {
        if (isExport)
            *isExport = 1;
        return;
    }
    const ST_SIZE preview = ProfileSize(controller->GetPreviewProfile());
    size[0] = preview.width;
    size[1] = preview.height;
}

// Follows the export profile for as long as the export controller has one, whereas FitSize goes by
// ActiveExportProfile.
void CVXIFHandler::GetProfileSize(int* size)
{
    CVXGLController* controller = Controller();
    if (!controller || !size)
        return;
    // The export profile lives from the start of an export to its release.
    CVXMIProfile* exportProfile = GetExportController() ? GetExportController()->GetProfile() : nullptr;
    const ST_SIZE profile = ProfileSize(exportProfile ? exportProfile : controller->GetPreviewProfile());
    size[0] = profile.width;
    size[1] = profile.height;
}

// The bounds for VXI_GetMaxSize come from the active export profile, or else from the preview
// profile. Without a controller the result is set to 0 x 0, not left alone as in GetOutputSize.
void CVXIFHandler::FitSize(ST_SIZE* in, ST_SIZE* out)
{
    if (!in || !out)
        return;
    CVXGLController* controller = Controller();
    if (!controller) {
        *out = ST_SIZE{};
        return;
    }
    CVXMIProfile* exporting = ActiveExportProfile();
    VXI_GetMaxSize(*in, ProfileSize(exporting ? exporting : controller->GetPreviewProfile()), *out);
}

int64_t CVXIFHandler::GetProjectSize(ST_SIZE* size)
{
    if (!Controller() || !size)
        return 0;
    *size = m_projectSize;
    // The size is also packed into the return value, width in the low 32 bits and height in the
    // high 32: 1920 x 1080 gives 1080 * 2^32 + 1920. The casts through uint32_t keep a negative
    // width from sign-extending over the height.
    return int64_t(uint32_t(size->width)) | (int64_t(uint32_t(size->height)) << 32);
}

void CVXIFHandler::SetProjectSize(ST_SIZE* size)
{
    CVXGLController* controller = Controller();
    if (!controller || !size)
        return;
    // 0 x 0 is a project never given a size (saved as "0:0"): it has none
    // again, and the preview keeps the size it has.
    if (size->width == 0 && size->height == 0) {
        m_projectSize = ST_SIZE{};
        return;
    }
    // A size with just one side zero, or with a negative side, such as 1920 x 0, changes neither
    // the stored size nor the preview.
    if (size->width <= 0 || size->height <= 0)
        return;
    m_projectSize = *size;
    controller->SetPreviewSize(*size, 0);
}

double CVXIFHandler::GetFPS()
{
    CVXGLController* controller = Controller();
    return controller && controller->GetPreviewProfile() ? controller->GetPreviewProfile()->GetFPS()
                                                         : 0.0;
}

// Takes a time counted in units of 1/base second to whole microseconds, truncated, and from there
// to the nearest frame at the preview rate. With base 1000, time 2000 and 30 fps, that is 2000000
// microseconds and 60 frames. Without a preview profile GetFPS gives 0, and so does this.
int CVXIFHandler::TimeToFrames(float base, int time)
{
    if (base == 0.0f)
        return 0;
    // Widened before the multiplication: as an int the product would overflow from a time of 2148
    // on.
    const int64_t product = int64_t(time) * 1000000;
    const int64_t microseconds = int64_t(std::trunc(float(product) / base));
    return int(std::lrint(GetFPS() * double(microseconds) / 1000000.0));
}

int CVXIFHandler::GetEngineMode()
{
    return g_pVXEngine ? g_pVXEngine->GetMode() : EVX_ENGINE_MODE_NONE;
}

// --- Preview target and drawing ---

void CVXIFHandler::SetPreviewWindow(void* window, intptr_t, intptr_t)
{
    if (!g_pVXEngine)
        return;
    // A null window means detach: the engine loses its target and the controller its window, and
    // no mode is entered.
    if (!window) {
        g_pVXEngine->SetPreviewTarget(nullptr);
        if (CVXGLController* controller = Controller())
            controller->DetachWindow();
        return;
    }
    // The argument is a pointer to an IVXHostTarget passed as void*, not a native window handle;
    // the cast cannot check this, so the caller must pass that exact type.
    auto target = static_cast<IVXHostTarget*>(window);
    g_pVXEngine->SetPreviewTarget(target);
    if (CVXGLController* controller = Controller())
        controller->CreateConsumer(target);
    // A timeline that already has a tractor is entered at frame 0 as soon as there is a target for
    // it.
    CVXMultiTrack* timeline = Timeline();
    if (timeline && timeline->GetTractor())
        g_pVXEngine->EnterTimelineMode(0);
}

void CVXIFHandler::ResizePreview(unsigned width, unsigned height)
{
    if (CVXGLController* controller = Controller())
        controller->Resize(width, height);
}

void CVXIFHandler::SetSuspendRedraw(int flag)
{
    if (CVXGLController* controller = Controller())
        controller->SetFlags(CVXXController::kFlagSuspendRedraw, flag != 0);
}

int CVXIFHandler::HasPreviewProducer()
{
    CVXGLController* controller = Controller();
    return controller && controller->GetShownProducer() ? 1 : 0;
}

void CVXIFHandler::SetRefreshLock(int flag)
{
    CVXGLController* controller = Controller();
    CVXMIConsumer* consumer = controller ? controller->GetConsumer() : nullptr;
    if (!consumer)
        return;
    // Reduced to 0 or 1 so that it compares with the stored property: flag 5 with a stored 1
    // writes nothing.
    const int wanted = flag ? 1 : 0;
    if (consumer->GetInt("refresh_lock") != wanted)
        consumer->Set("refresh_lock", wanted);
}

void CVXIFHandler::RefreshOrRedraw()
{
    if (CVXGLController* controller = Controller())
        controller->RefreshOrRedraw();
}

void CVXIFHandler::RefreshPreview(intptr_t, intptr_t, intptr_t)
{
    RefreshOrRedraw();
}

void CVXIFHandler::RedrawPreview(intptr_t, intptr_t, intptr_t)
{
    if (CVXGLController* controller = Controller())
        controller->Redraw();
}

// This is the counter that SwitchScope compares before and after a mode switch.
uint32_t CVXIFHandler::GetPreviewGeneration()
{
    CVXGLController* controller = Controller();
    return controller ? controller->GetGeneration() : 0;
}

// Nothing shown is -1, because 0 is a valid frame position.
int CVXIFHandler::GetShownFramePosition()
{
    CVXGLController* controller = Controller();
    return controller && controller->GetShownProducer() ? controller->GetFrmPosition()->GetPosition()
                                                        : -1;
}

// --- Playback ---

void CVXIFHandler::Seek(int frame)
{
    CVXGLController* controller = Controller();
    if (!controller)
        return;
    // Taken before the placement is read, so that the range lookup and the seek fall under one
    // hold of the mutex.
    CVXControllerLock lock(controller->GetMutex());
    // While a placement is active, the host's frame counts from the placement's start and stops at
    // its end. With start 100 and end 199, frame 20 seeks to 120 and frame 150 to 199.
    if (CVXVirtualTractor* placement = g_pVXEngine->GetActivePlacement())
        frame = std::min(frame + placement->GetStart(), placement->GetEnd());
    controller->Seek(frame);
}

void CVXIFHandler::Play()
{
    CVXGLController* controller = Controller();
    if (!controller)
        return;
    // The timeline is prepared before the lock is taken; only the start of playback runs under it.
    g_pVXEngine->PrepareTimelinePlay();
    CVXControllerLock lock(controller->GetMutex());
    controller->Play();
}

// Pauses first and then puts the timeline in order: in timeline mode, a view with a play range is
// disarmed if need be and the timeline attached again. The timeline length is applied last, in
// whatever mode the engine is.
void CVXIFHandler::Pause()
{
    CVXGLController* controller = Controller();
    if (!controller)
        return;
    {
        // The inner block ends this lock early, so the method no longer holds it during the
        // reattachment and the length update below.
        CVXControllerLock lock(controller->GetMutex());
        controller->Pause();
    }
    CVXRTRTorProcucer* view =
        g_pVXEngine->GetMode() == EVX_ENGINE_MODE_TIMELINE ? g_pVXEngine->GetTimelineView() : nullptr;
    if (view && view->HasRange()) {
        if (view->IsArmed())
            view->Disarm();
        g_pVXEngine->ReattachTimeline();
    }
    g_pVXEngine->ApplyTimelineLength();
}

void CVXIFHandler::Rewind()
{
    CVXGLController* controller = Controller();
    if (!controller)
        return;
    // The pending work on the length comes before the rewind here, whereas Pause does it after
    // pausing.
    g_pVXEngine->ApplyTimelineLength();
    controller->Rewind();
}

void CVXIFHandler::StopPreview()
{
    CVXGLController* controller = Controller();
    if (!controller)
        return;
    CVXControllerLock lock(controller->GetMutex());
    controller->Stop(1);
}

void CVXIFHandler::HoldPreviewConsumer(int hold)
{
    if (g_pVXEngine)
        g_pVXEngine->HoldConsumer(hold != 0);
}

void CVXIFHandler::SetVolume(double volume, int mute)
{
    if (CVXGLController* controller = Controller())
        controller->StoreVolume(volume, mute);
}

double CVXIFHandler::GetVolume()
{
    CVXGLController* controller = Controller();
    return controller ? controller->GetVolume() : 0.0;
}

// --- Clip producers ---

CVXIFObject* CVXIFHandler::HandOutClip(CVXRProducer* producer, int show)
{
    // Lets the Create methods pass on a failed creation unchecked: no producer, no handle.
    if (!producer)
        return nullptr;
    // The handle must exist before the release below. The other way round, a clip that is not
    // shown could lose its last reference before the handle took one.
    CVXIFObject* handle = NewClipHandle(producer);
    // Shown, the controller keeps the creation reference; else the handle
    // holds the only one.
    if (!show)
        producer->Release();
    return handle;
}

// Opens the clip in the controller first, so a path that fails to open leaves the engine mode and
// any placement alone. The handle is made straight from the shown producer, not through
// HandOutClip, as there is no creation reference to release here.
CVXIFObject* CVXIFHandler::OpenPreviewClip(const char* path, int frameType)
{
    CVXGLController* controller = Controller();
    if (!controller || !path)
        return nullptr;
    if (!controller->OpenClip(path, EVX_OBJ_TYPE(frameType)))
        return nullptr;
    if (g_pVXEngine->GetMode() != EVX_ENGINE_MODE_CLIP) {
        g_pVXEngine->EndPlacement();
        g_pVXEngine->SetMode(EVX_ENGINE_MODE_CLIP);
    }
    g_pVXEngine->ShowOnPreview(controller->GetShownProducer());
    return NewClipHandle(controller->GetShownProducer());
}

// The show flag is used three times: by the controller when it makes the clip, for the switch to
// clip mode, and by HandOutClip to decide who keeps the creation reference. The three must agree,
// or that reference is kept too long or dropped too early.
CVXIFObject* CVXIFHandler::CreateClip(const char* path, int frameType, int show, float speed,
                                      int length, int reverse, int keepPitch)
{
    CVXGLController* controller = Controller();
    if (!controller || !path)
        return nullptr;
    CVXRProducer* producer = controller->CreateClip(path, EVX_OBJ_TYPE(frameType), show, speed,
                                                    length, reverse, keepPitch);
    if (producer && show)
        g_pVXEngine->ShowInClipMode(producer);
    return HandOutClip(producer, show);
}

CVXIFObject* CVXIFHandler::CreateProxyClip(CVXIFObject* clip, int show, int value)
{
    CVXGLController* controller = Controller();
    CVXRProducer* source = ClipOf(clip);
    if (!controller || !source)
        return nullptr;
    CVXRProducer* producer = controller->CreateProxyClip(source, show, value);
    if (producer && show)
        g_pVXEngine->ShowInClipMode(producer);
    return HandOutClip(producer, show);
}

CVXIFObject* CVXIFHandler::CreateUnitClip(int objectType, int subType, int* params, int show,
                                          int length)
{
    if (!g_pVXEngine)
        return nullptr;
    // The show flag goes to NewUnitProducer, so there is no ShowInClipMode call here as in
    // CreateClip.
    return HandOutClip(g_pVXEngine->NewUnitProducer(objectType, subType, params, show, length), show);
}

int CVXIFHandler::ShowClip(CVXIFObject* clip)
{
    CVXRProducer* producer = ClipOf(clip);
    if (!producer || !g_pVXEngine)
        return 0;
    const SwitchScope request;
    g_pVXEngine->ShowOnPreview(producer);
    return 1;
}

int CVXIFHandler::IsNotUseProxyClip(CVXIFObject* clip)
{
    CVXRProducer* producer = ClipOf(clip);
    return producer ? producer->IsNotUseProxyClip() : 1;
}

// Stores a proxy for a video clip and, with a non-zero use, turns it on. With use 0 the "avproxy"
// property keeps its value, so a proxy already on stays on; UseClipProxy can turn it off.
int CVXIFHandler::SetClipProxy(CVXIFObject* clip, const char* proxyPath, int use)
{
    CVXRProducer* producer = ClipOf(clip);
    if (!producer || !proxyPath || producer->GetObjectType() != EVX_OBJ_VIDEO ||
        !VXI_IsExistFile(proxyPath))
        return 0;
    // The file check above needs the bare path, so the decoder option is added only now. With a
    // decoder named d, p.mp4 becomes p.mp4\?hwaccel=d, with a single backslash.
    std::string resource = proxyPath;
    if (const char* decoder = g_pVXEngine ? g_pVXEngine->GetHWDecodeName() : nullptr)
        resource += std::string("\\?hwaccel=") + decoder;
    producer->Set("avproxy_res", resource.c_str());
    if (use)
        producer->Set("avproxy", 1);
    return 1;
}

int CVXIFHandler::UseClipProxy(CVXIFObject* clip, int use)
{
    CVXRProducer* producer = ClipOf(clip);
    // Without a proxy path stored by SetClipProxy there is nothing to switch to, and the request
    // is ignored.
    if (producer && producer->GetObjectType() == EVX_OBJ_VIDEO && producer->Get("avproxy_res"))
        producer->Set("avproxy", use);
    return 0;
}
