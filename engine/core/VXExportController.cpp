#include "VXExportController.h"

#include <cstdlib>
#include <cstring>
#include <utility>

#include "VXExportEncoder.h"
#include "VXExportPicture.h"
#include "VXExportPresets.h"
#include "VXExportStore.h"
#include "VXImageFunc.h"
#include "VXLog.h"
#include "VXMIConsumer.h"
#include "VXMIEditLock.h"
#include "VXMIEvent.h"
#include "VXMIFrame.h"
#include "VXMIProfile.h"
#include "VXPreviewEngine.h"
#include "VXRProducer.h"
#include "VXSysFunc.h"
#include "VXTractor.h"
#include "VXXController.h"
#include "vxmlcore.h"

namespace {

// Our filter service that holds the encoder while "encode_pause" is 1.
constexpr const char* kPauseGateService = "VXCORE.EncodePause";

// The timeline's pictures go to the encoder as packed 4:2:2 Y'CbCr: a clip
// that needs no GL is scaled or copied straight into it, and the encoder's
// 4:2:0 is then a cheap chroma halving with no matrix. Not RGBA (two
// conversions a frame through a format the encoders never take), and not
// planar 4:2:0: framework 7.12's plane helper, which its encoder consumer
// reads pictures through, puts the Cr plane (width + height) / 2 bytes
// after Cb's start, so no 4:2:0 picture is read right.
constexpr const char* kEncoderImageFormat = "yuv422";

// A block of its own holding the frame's RGBA picture at data's size; null
// when the frame gives none. data takes the block. The encoder's packed
// 4:2:2 picture, which the framework does not turn back, is converted here.
int CopyRGBA(CVXMIFrame& frame, SVX_IMGDATA& data)
{
    if (!frame.GetImageData(mlt_image_rgba, data, 0) || !data.pixels)
        return 0;
    // The framework may answer another format; copying it as RGBA would
    // read past the picture.
    const int format = frame.GetInt("format");
    if ((format != mlt_image_rgba && (format != mlt_image_yuv422 || data.width % 2 != 0)) || data.width <= 0 ||
        data.height <= 0) {
        data = SVX_IMGDATA{};
        return 0;
    }
    const int size = mlt_image_format_size(mlt_image_rgba, data.width, data.height, nullptr);
    auto* block = static_cast<uint8_t*>(std::malloc(size_t(size)));
    if (!block) {
        VXI_LogOut(EVX_LOG_ERROR, "export: no memory for a %dx%d picture", data.width, data.height);
        data = SVX_IMGDATA{};
        return 0;
    }
    if (format == mlt_image_yuv422) {
        VXExport_PackedToRGBA(data.pixels, data.width, data.height, frame.GetInt("colorspace"),
                              frame.GetInt("full_range") != 0, block);
        data.rgbOrder = 0;
    } else {
        std::memcpy(block, data.pixels, size_t(size));
    }
    data.pixels = block;
    return 1;
}

} // namespace

CVXExportController::CVXExportController() = default;

CVXExportController::~CVXExportController() { ReleaseExport(1); }

// --- Start ---

int CVXExportController::StartExport(CVXXController* controller, CVXTractor* timeline, CVXExportStore& store,
                                     const char* path, int singleClip)
{
    const SVX_EXPORT_VIDEO video = store.GetVideo();
    const SVX_EXPORT_AUDIO audio = store.GetAudio();
    const SVX_EXPORT_FORMAT format = store.GetFormat();
    CVXMIProfile* preview = controller ? controller->GetPreviewProfile() : nullptr;
    CVXRProducer* shown = controller ? controller->GetShownProducer() : nullptr;
    if (!path || !*path || !preview || !shown) {
        VXI_LogOut(EVX_LOG_ERROR, "export: nothing to export (%s)",
                   !path || !*path ? "no target" : !preview ? "no preview profile" : "nothing shown");
        return 0;
    }
    ReleaseExport(1);

    auto profile = std::make_unique<CVXMIProfile>(*preview);
    auto consumer = std::make_unique<CVXMIConsumer>(profile.get(), "avformat", path);
    if (!consumer->GetConsumerHandle()) {
        VXI_LogOut(EVX_LOG_ERROR, "export: no \"avformat\" consumer for %s", path);
        return 0;
    }
    m_pController = controller;
    m_pTimeline = timeline;
    m_pProfile = std::move(profile);
    m_pConsumer = std::move(consumer);
    m_pProducer = new CVXRProducer(shown->GetProducerHandle());
    controller->SetExportProducer(true);
    // The encoder reads each picture once: the clips' decoders keep no
    // copies of their last pictures while it runs (the preview's backward
    // steps have them again after it).
    vxmlcore_set_image_caches(0);
    m_bImageCachesOff = true;

    shown->SetRun(0);
    m_pProducer->Seek(0);
    // Through the stopped bit, so that the bounded start gives it back.
    controller->StopConsumer();
    controller->ConnectConsumer(nullptr);
    m_nFlags = kExportRunning;

    CVXMIConsumer& c = *m_pConsumer;
    c.Set("mlt_service", "avformat");
    c.Set("target", path);
    SetEncoderProperties(c, video, singleClip);
    VXExport_SetAudioProperties(c, audio, format);
    AttachPauseGate();

    controller->ClearData();
    // The preview's pictures, released into the framework's pool as its
    // consumer stopped, would stay there through the export: they go back.
    mlt_pool_purge();
    // The encoder pulls frames on its own thread without announcing it: the
    // effects the user set render only once the GL side is initialised. An
    // effects module that cannot draw would make every picture a stand-in:
    // no export rather than a file of empty frames reported as done (the
    // stop restores the preview, as for an encoder that does not start).
    controller->InitEffects();
    if (controller->EffectsUnavailable()) {
        VXI_LogOut(EVX_LOG_ERROR, "export: the GL effects module did not load or could not start its GL; "
                                  "the export does not start");
        m_nFlags = 0;
        return 0;
    }
    m_nUndrawnAtStart = controller->GetUndrawnFrames();
    m_pFrameEvent.reset(c.SetEvtListener("consumer-frame-show", this, FrameListener));
    m_pStoppedEvent.reset(c.SetEvtListener("consumer-stopped", this, StoppedListener));
    m_bFailed = false;
    m_pFailedEvent.reset(c.SetEvtListener("consumer-fatal-error", this, FailedListener));
    // Each packet goes to the file as it is made: a write the disk refuses
    // fails that packet, which stops the encoder, instead of only the
    // trailer, whose failure the framework does not report.
    c.Set("flush_packets", 1);
    mlt_environment_set("sv_enc", "1");

    m_pProducer->SetRun(1);
    // The timeline renders at the project's rate; the encoder's frames are
    // those of the same moments at the output rate.
    if (VXExport_NeedsRateConversion(video.frameRate, preview->GetFPS()))
        m_pRate = VXExport_NewRateProducer(m_pProfile->GetHandle(), m_pProducer->GetProducerHandle());
    const bool connected = m_pRate
                               ? mlt_consumer_connect(c.GetConsumerHandle(), MLT_PRODUCER_SERVICE(m_pRate.get())) == 0
                               : c.Connect(m_pProducer) != 0;
    if (!connected || !c.Start()) {
        // The stop restores the preview; the state answers not exporting.
        VXI_LogOut(EVX_LOG_ERROR, "export: the encoder for %s did not start", path);
        m_nFlags = 0;
        return 0;
    }
    return 1;
}

bool CVXExportController::RendersAhead() const
{
    return m_nRenderAhead < 0 ? VXI_GetMaxThreadsPerProcess() > 2 : m_nRenderAhead != 0;
}

void CVXExportController::SetEncoderProperties(CVXMIProperty& p, const SVX_EXPORT_VIDEO& video, int singleClip)
{
    const ST_SIZE size = VXExport_OutputSize(video, {m_pProfile->GetWidth(), m_pProfile->GetHeight()});
    VXExport_SetVideoProperties(p, video, size);
    if (!RendersAhead())
        p.Set("real_time", 0);

    CVXRProducer* shown = m_pController->GetShownProducer();
    if (singleClip) {
        const int w = shown->GetInt("width");
        const int h = shown->GetInt("height");
        const ST_SIZE fit = CVXXController::FitInside(w, h, size.width, size.height);
        if ((size.width - fit.width) / 2 == 0 && (size.height - fit.height) / 2 == 0 && size.width == w &&
            size.height == h) {
            // The clip at its own size goes to the encoder in its own format.
            shown->Set("notuse_rgb_format", 1);
            shown->Set("exp_target", 1);
            if (CVXMIConsumer* previewConsumer = m_pController->GetConsumer())
                previewConsumer->Set("mlt_image_format", "yuv422");
        } else {
            p.Set("mlt_image_format", "rgba");
        }
        return;
    }
    ST_POINT offset;
    ST_SIZE fitted;
    VXI_GetMaxSizeWAlign(m_pController->GetRequestedSize(), size, offset, fitted);
    if ((offset.x != 0 || offset.y != 0) && m_pTimeline) {
        m_rect = {offset.x, offset.y, offset.x + fitted.width, offset.y + fitted.height};
        m_pTimeline->Set("rf_cx", fitted.width);
        m_pTimeline->Set("rf_cy", fitted.height);
        m_pTimeline->Set("rf_rect", static_cast<void*>(&m_rect));
        // Stock MLT's tractor never hands its frames the rectangle.
        if (vxmlcore_tractor_use_region(m_pTimeline->GetTractorHandle()) != 0)
            VXI_LogOut(EVX_LOG_WARNING, "export: the timeline's pictures cannot be drawn into their rectangle");
    }
    p.Set("mlt_image_format", m_bYCbCrHandOver ? kEncoderImageFormat : "rgba");
}

void CVXExportController::AttachPauseGate()
{
    mlt_consumer consumer = m_pConsumer->GetConsumerHandle();
    mlt_filter gate = mlt_factory_filter(m_pProfile->GetHandle(), kPauseGateService, consumer);
    if (!gate) {
        VXI_LogOut(EVX_LOG_WARNING, "export: no \"%s\" service; the export cannot pause", kPauseGateService);
        return;
    }
    mlt_service_attach(MLT_CONSUMER_SERVICE(consumer), gate);
    // The consumer keeps the gate for its life.
    mlt_filter_close(gate);
}

// --- The consumer's thread ---

void CVXExportController::FrameListener(mlt_properties, void* self, mlt_event_data data)
{
    if (mlt_frame frame = mlt_event_data_to_frame(data))
        static_cast<CVXExportController*>(self)->OnExportFrame(frame);
}

void CVXExportController::StoppedListener(mlt_properties, void* self, mlt_event_data)
{
    static_cast<CVXExportController*>(self)->OnExportStopped();
}

void CVXExportController::FailedListener(mlt_properties, void* self, mlt_event_data)
{
    static_cast<CVXExportController*>(self)->OnExportFailed("the encoder could not write its file and stopped");
}

void CVXExportController::OnExportFailed(const char* why)
{
    VXI_LogOut(EVX_LOG_ERROR, "export: %s", why);
    {
        std::lock_guard<std::recursive_mutex> hold(m_queueLock);
        if (m_bFailed.exchange(true))
            return;
        for (SVX_EXPORT_FRAME_INFO& record : m_queue)
            std::free(record.image.pixels);
        m_queue.clear();
        SVX_EXPORT_FRAME_INFO record;
        record.failed = 1;
        m_queue.push_back(record);
    }
    if (VXHostCallback callback = m_pController->GetEngine() ? m_pController->GetEngine()->GetHostCallback() : nullptr)
        callback(0, &s_nRemaining, nullptr);
}

void CVXExportController::OnExportFrame(mlt_frame handle)
{
    if (m_bFailed)
        return;
    // A frame whose effects could not be drawn holds a transparent stand-in:
    // the export is no export of the timeline.
    if (m_pController->GetUndrawnFrames() != m_nUndrawnAtStart) {
        OnExportFailed("the effects of a frame could not be drawn; the export stops");
        return;
    }
    SVX_EXPORT_FRAME_INFO record;
    int32_t remaining = 0;
    {
        std::lock_guard<std::recursive_mutex> hold(m_queueLock);
        int length = m_pProducer ? m_pProducer->GetLength() : 0;
        int pos = mlt_frame_get_position(handle) - m_pController->GetFrmPosition()->GetRangeIn();
        if (m_pRate) {
            // Counted in exported frames.
            length = mlt_producer_get_length(m_pRate.get());
            pos = mlt_properties_get_position(MLT_FRAME_PROPERTIES(handle), kVXExportPosition);
        }
        if (pos % kImageInterval == 0 && (m_pController->GetFlags() & CVXXController::kFlagExportImages)) {
            CVXMIFrame frame(handle);
            record.image.width = m_pConsumer->GetInt("width");
            record.image.height = m_pConsumer->GetInt("height");
            if (!CopyRGBA(frame, record.image))
                record.image = SVX_IMGDATA{};
        }
        record.position = pos;
        record.last = length - 1;
        remaining = s_nRemaining = length - pos - 1;
        m_queue.push_back(record);
        // The host polls: only the newest record, and the one before it while
        // frames remain, wait for it.
        const size_t keep = remaining > 0 ? 2 : 1;
        while (m_queue.size() > keep) {
            std::free(m_queue.front().image.pixels);
            m_queue.pop_front();
        }
    }
    if (VXHostCallback callback = m_pController->GetEngine() ? m_pController->GetEngine()->GetHostCallback() : nullptr)
        callback(0, &s_nRemaining, nullptr);
}

void CVXExportController::OnExportStopped()
{
    // The wrapper stays until the user-interface thread releases it.
    {
        std::lock_guard<std::recursive_mutex> hold(m_queueLock);
        if (m_pProducer && m_pProducer->IsRun())
            m_pProducer->SetRun(0);
    }
    // The render thread may still draw a frame past the end: the timeline
    // lets go of the rectangle before it is cleared.
    if (m_pTimeline)
        m_pTimeline->Set("rf_rect", static_cast<void*>(nullptr));
    m_rect = ST_RECT{};
    if (m_pController)
        m_pController->ClearData();
}

// --- Stop and release ---

void CVXExportController::StopEncoding()
{
    if (!m_pConsumer)
        return;
    JoinConsumer(true);
    m_pConsumer->Disconnect();
    // Its work is done: the preview, started again next, draws once more.
    ReleaseProducer();
}

void CVXExportController::JoinConsumer(bool purge)
{
    if (m_pConsumer->GetInt("encode_pause"))
        Resume();
    if (purge && !m_pConsumer->IsStopped())
        m_pConsumer->Purge();
    // Also when the encoder ended on its own: the render thread is joined
    // and the frames it rendered ahead are closed before anything they
    // read goes.
    m_pConsumer->Stop();
}

void CVXExportController::ReleaseProducer()
{
    CVXRProducer* producer = nullptr;
    VXExportRateProducer rate;
    {
        std::lock_guard<std::recursive_mutex> hold(m_queueLock);
        std::swap(producer, m_pProducer);
        rate.swap(m_pRate);
    }
    rate.reset();
    if (producer)
        producer->Release();
    if (m_bImageCachesOff) {
        m_bImageCachesOff = false;
        vxmlcore_set_image_caches(1);
    }
    if (m_pController)
        m_pController->SetExportProducer(false);
}

CVXMIProfile* CVXExportController::GetActiveProfile() const
{
    return (m_nFlags.load() & kExportRunning) && m_pConsumer ? m_pProfile.get() : nullptr;
}

void CVXExportController::RestorePreview()
{
    mlt_environment_set("sv_enc", "0");
    CVXXController* controller = m_pController;
    // The preview's threads read the export's state, its profile (through
    // its consumer) and producer while they render: all of it goes before
    // they run again.
    ReleaseExport(1);
    if (!controller)
        return;
    CVXRProducer* shown = controller->GetShownProducer();
    if (shown) {
        shown->Set("notuse_rgb_format", 0);
        shown->Set("exp_target", 0);
    }
    CVXMIConsumer* preview = controller->GetConsumer();
    if (!preview)
        return;
    preview->Set("mlt_image_format", "rgba");
    if (shown) {
        controller->ConnectConsumer(shown);
        controller->StartConsumer();
    }
}

void CVXExportController::ReleaseExport(int deleteConsumer)
{
    // Stopped and joined before anything its thread reads goes: its
    // listeners, the flags its effects ask for, the profile, the producer.
    if (m_pConsumer)
        JoinConsumer(false);
    m_nFlags = 0;
    m_pFrameEvent.reset();
    m_pStoppedEvent.reset();
    m_pFailedEvent.reset();
    if (deleteConsumer)
        m_pConsumer.reset();
    m_pProfile.reset();
    ReleaseProducer();
    if (m_pTimeline && (m_rect.right != m_rect.left))
        m_pTimeline->Set("rf_rect", static_cast<void*>(nullptr));
    m_rect = ST_RECT{};
    m_pController = nullptr;
    m_pTimeline = nullptr;
    Queue taken;
    {
        std::lock_guard<std::recursive_mutex> hold(m_queueLock);
        taken.swap(m_queue);
    }
    FreeQueue(taken);
}

void CVXExportController::ReportRefusedStart()
{
    std::lock_guard<std::recursive_mutex> hold(m_queueLock);
    FreeQueue(m_queue);
    SVX_EXPORT_FRAME_INFO record;
    record.failed = 1;
    m_queue.push_back(record);
}

void CVXExportController::FreeQueue(Queue& queue)
{
    for (SVX_EXPORT_FRAME_INFO& record : queue)
        std::free(record.image.pixels);
    queue.clear();
}

// --- Host commands ---

int CVXExportController::Pause()
{
    if (!m_pConsumer || !m_pController)
        return 0;
    CVXControllerLock lock(m_pController->GetMutex());
    m_pConsumer->Set("encode_pause", 1);
    return 1;
}

int CVXExportController::Resume()
{
    if (!m_pConsumer)
        return 0;
    std::unique_ptr<CVXControllerLock> lock;
    if (m_pController)
        lock = std::make_unique<CVXControllerLock>(m_pController->GetMutex());
    // The gate hears the change through its listener, which nothing blocks:
    // no unblock here, as MLT 7 counts an unblock of an unblocked listener
    // below zero and the listener would never fire again.
    m_pConsumer->Set("encode_pause", 0);
    return 1;
}

int CVXExportController::IsEncodeStopped() const
{
    return (m_nFlags.load() & kExportRunning) && m_pConsumer && !m_pConsumer->IsStopped() ? 0 : 1;
}

int CVXExportController::TakeFrameInfo(SVX_EXPORT_FRAME_INFO* out)
{
    if (!out)
        return 0;
    std::lock_guard<std::recursive_mutex> hold(m_queueLock);
    if (m_queue.empty())
        return 0;
    *out = m_queue.front();
    m_queue.pop_front();
    return 1;
}

int CVXExportController::GetExportState(int mode, int* grab) const
{
    const uint8_t flags = m_nFlags.load();
    int grabbing = 0;
    int state = 0;
    if (flags & kExportRunning) {
        const bool running = m_pConsumer && !m_pConsumer->IsStopped();
        if (running || (flags & kCaptureRunning)) {
            grabbing = running ? 0 : 1;
            state = mode == 1 || mode == 2 ? mode : 0;
        }
    }
    if (grab)
        *grab = grabbing;
    return state;
}

int CVXExportController::GetOutputSize(int* size) const
{
    const CVXMIProfile* profile = GetActiveProfile();
    if (!size || !profile)
        return 0;
    if (m_rect.left == m_rect.right || m_rect.top == m_rect.bottom) {
        size[0] = profile->GetWidth();
        size[1] = profile->GetHeight();
    } else {
        size[0] = m_rect.right - m_rect.left;
        size[1] = m_rect.bottom - m_rect.top;
    }
    return 1;
}

int CVXExportController::GetShownFrameImage(CVXXController* controller, SVX_IMGDATA* image)
{
    CVXMIProfile* profile = controller ? controller->GetPreviewProfile() : nullptr;
    CVXRProducer* shown = controller ? controller->GetShownProducer() : nullptr;
    CVXMIConsumer* preview = controller ? controller->GetConsumer() : nullptr;
    if (!image || !profile || !shown || !preview) {
        VXI_LogOut(EVX_LOG_ERROR, "export: no shown frame to grab");
        return 0;
    }
    const ST_SIZE before{profile->GetWidth(), profile->GetHeight()};
    const ST_SIZE fit = CVXXController::FitInside(before.width, before.height, image->width, image->height);
    if (fit.width <= 0 || fit.height <= 0) {
        VXI_LogOut(EVX_LOG_ERROR, "export: no grab of %dx%d", image->width, image->height);
        return 0;
    }
    image->width = fit.width;
    image->height = fit.height;
    ReleaseExport(1);
    controller->SetPreviewSize(fit, 1);
    const int pos = shown->GetPosition();
    shown->Seek(pos);
    m_nFlags = kExportRunning | kCaptureRunning;

    controller->InitEffects();
    mlt_frame handle = nullptr;
    {
        CVXControllerLock lock(controller->GetMutex());
        // The fetch holds the preview consumer's lock, the edit lock.
        CVXMIEditFetch fetch;
        mlt_environment_set("sv_enc", "1");
        handle = mlt_consumer_get_frame(preview->GetConsumerHandle());
        mlt_environment_set("sv_enc", "0");
    }
    int grabbed = 0;
    if (handle) {
        CVXMIFrame frame(handle);
        mlt_frame_close(handle);
        SVX_IMGDATA data;
        data.width = preview->GetInt("width");
        data.height = preview->GetInt("height");
        if (CopyRGBA(frame, data)) {
            *image = data;
            image->rgbOrder = 0;
            grabbed = 1;
        }
    }
    shown->Seek(pos);
    controller->SetPreviewSize(before, 1);
    m_nFlags = 0;
    return grabbed;
}

// --- Presets ---

void CVXExportController::LoadPresets(const char* folder)
{
    // The export dialog asks at every opening; reading and parsing the
    // files each time was a fifth of that opening.
    const char* own = folder && *folder ? folder : nullptr;
    std::string stamp = VXExport_PresetFolderStamp(mlt_environment("MLT_PRESETS_PATH"));
    stamp += '\0';
    stamp += VXExport_PresetFolderStamp(own);
    if (m_pPresets && stamp == m_presetsStamp)
        return;
    m_pPresets = std::make_unique<CVXMIProperty>(mlt_repository_presets(), 0);
    if (own)
        VXExport_LoadPresetFolder(m_pPresets->GetPropertyHandle(), nullptr, own);
    m_presetsStamp = std::move(stamp);
}
