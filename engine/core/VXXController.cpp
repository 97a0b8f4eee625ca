#include "VXXController.h"

#include <chrono>
#include <cinttypes>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "IVXHostTarget.h"
#include "VXColorOrder.h"
#include "VXLog.h"
#include "VXMIConsumer.h"
#include "VXMIEditLock.h"
#include "VXMIEvent.h"
#include "VXMIFilter.h"
#include "VXMIProfile.h"
#include "VXPreviewEngine.h"
#include "VXRProducer.h"
#include "VXRenderFactory.h"
#include "VXRestSound.h"
#include "VXServiceLock.h"
#include "VXString.h"
#include "VXSysFunc.h"

namespace {

// The proxy service that plays a source of each object type.
const char* ProxyServiceOf(int type)
{
    switch (type) {
    case 1:
        return "VXDRENDER_PROXY";
    case 4:
        return "VXDRENDER_PROXY.TEXT";
    case 5:
        return "VXDRENDER_PROXY.Color";
    case 6:
        return "VXDRENDER_PROXY.Shape";
    case 7:
        return "VXDRENDER_PROXY.MTImg";
    default:
        return nullptr;
    }
}

} // namespace

CVXXController::CVXXController(CVXPreviewEngine* engine)
    : m_position(engine), m_pEngine(engine), m_pProfile(std::make_unique<CVXMIProfile>())
{
    const ST_SIZE limit = engine ? engine->GetPreviewLimit() : ST_SIZE{576, 324};
    m_pProfile->SetWidth(limit.width);
    m_pProfile->SetHeight(limit.height);
    m_pProjectProfile = std::make_unique<CVXMIProfile>(*m_pProfile);
    m_pProfileList.reset(CVXMIProfile::List());
    m_requested = {m_pProfile->GetWidth(), m_pProfile->GetHeight()};
    m_dFrameRate = m_pProfile->GetFPS();
}

CVXXController::~CVXXController()
{
    m_position.Clear();
    DetachProducer(1);
    StopConsumer();
    RemoveListeners();
    m_relay.Stop();
    ConnectConsumer(nullptr);
    if (m_pConsumer)
        CVXMIEditLock::Forget(m_pConsumer->GetServiceHandle());
    m_pConsumer.reset();
}

void CVXXController::SetFlags(uint8_t bits, int on)
{
    if (on)
        m_nFlags.fetch_or(bits);
    else
        m_nFlags.fetch_and(static_cast<uint8_t>(~bits));
}

// --- The consumer ---

int CVXXController::StartConsumer()
{
    if (!m_pConsumer)
        return 0;
    if (!(m_nFlags.load() & kFlagConsumerStopped))
        return 1;
    // A start while a stop joins the consumer's thread would set the consumer
    // running again: the woken thread carries on and the join never ends.
    if (m_nFlags.load() & kFlagStopping)
        return 0;
    SetFlags(kFlagConsumerStopped, 0);
    m_restGate.Reset();
    if (!m_pConsumer->Start()) {
        VXI_LogOut(EVX_LOG_ERROR, "The preview consumer did not start");
        SetFlags(kFlagConsumerStopped, 1);
        return 0;
    }
    // Without its listener (Stop (1) removed them) no thread reports a start.
    if (!m_pThreadStartedEvent)
        return 1;
    const auto start = std::chrono::steady_clock::now();
    bool slow = false;
    while (!(m_nFlags.load() & kFlagThreadRunning)) {
        const auto waited = std::chrono::steady_clock::now() - start;
        if (m_pConsumer->IsStopped() || waited >= std::chrono::milliseconds(m_nStartLimitMs)) {
            VXI_LogOut(EVX_LOG_ERROR, "The preview consumer's thread did not start");
            // The next start tries again; a stop still stops what did start.
            SetFlags(kFlagConsumerStopped, 1);
            return 0;
        }
        if (!slow && waited >= std::chrono::milliseconds(kSlowStartMs)) {
            slow = true;
            VXI_LogOut(EVX_LOG_WARNING, "The preview consumer's thread is slow to start (over %d ms)", kSlowStartMs);
        }
        VXI_WaitToExpireTimeMS(10, nullptr);
    }
    return 1;
}

void CVXXController::StopConsumer()
{
    if (!m_pConsumer)
        return;
    if ((m_nFlags.load() & kFlagConsumerStopped) && m_pConsumer->IsStopped())
        return;
    SetFlags(kFlagConsumerStopped, 1);
    SetFlags(kFlagStopping, 1);
    m_drain.Wake();
    m_restGate.SetOpen(true);
    {
        // The stop joins the consumer's threads, which may be waiting for
        // this lock in the frame-shown handler, or for the edit lock in a
        // frame fetch.
        CVXControllerUnlock unlock(m_mutex);
        CVXMIEditUnlock editUnlock;
        const double speed = ParkConsumer();
        m_pConsumer->Stop();
        if (speed != 0 && m_pProducer)
            m_pProducer->SetSpeed(speed);
    }
    m_restGate.SetOpen(false);
    SetFlags(kFlagStopping, 0);
    SetFlags(kFlagThreadRunning, 0);
}

double CVXXController::ParkConsumer()
{
    // MLT 7.12's sdl2_audio keeps a pointer to the last frame it queued for
    // its video thread; stopped while playing, it shows and closes that frame
    // once more after the video thread has closed it. Parked on a paused
    // frame, its thread holds none.
    if (!m_pProducer || m_pConsumer->IsStopped())
        return 0;
    const double speed = m_pProducer->GetSpeed();
    if (speed == 0)
        return 0;
    std::unique_lock lock(m_parkMutex);
    const uint32_t seen = m_nPausedShown;
    m_pProducer->SetSpeed(0);
    lock.unlock();
    PurgeQueue();
    lock.lock();
    if (!m_parkCond.wait_for(lock, std::chrono::seconds(1), [&] { return m_nPausedShown != seen; }))
        VXI_LogOut(EVX_LOG_WARNING, "Preview: the consumer did not come to rest before its stop");
    return speed;
}

void CVXXController::PurgeQueue()
{
    m_pConsumer->Purge();
    m_restGate.Purged();
}

void CVXXController::Purge()
{
    if (!m_pConsumer)
        return;
    CVXControllerUnlock unlock(m_mutex);
    PurgeQueue();
}

void CVXXController::Refresh()
{
    if (!m_pConsumer)
        return;
    // Setting "refresh" takes the consumer's refresh lock, which its thread
    // holds while it shows a paused frame.
    CVXControllerUnlock unlock(m_mutex);
    m_pConsumer->Set("refresh", 1);
}

void CVXXController::RefreshOrRedraw()
{
    if (!m_pConsumer)
        return;
    // A rewound consumer still runs: after an edit it must render the frame
    // again, not repaint the picture it showed before. The frames read ahead
    // while at rest show the timeline as it was: the consumer purges them
    // itself when the refresh wakes it (a purge of ours first would make the
    // read-ahead thread drop the edit's frame too).
    const bool running = m_pProducer && !m_pConsumer->IsStopped();
    switch (m_nPlayState) {
    case EVX_PLAY_STATE_PLAYING:
        Refresh();
        break;
    case EVX_PLAY_STATE_PAUSED:
    case EVX_PLAY_STATE_REWOUND:
        if (running) {
            Refresh();
        } else {
            Redraw();
        }
        break;
    default:
        Redraw();
        break;
    }
}

int CVXXController::ConnectConsumer(CVXRProducer* producer)
{
    if (!m_pConsumer)
        return 0;
    // The consumer's read-ahead thread pulls frames under this lock: the
    // input never changes under a frame being made.
    CVXServiceLock lock(m_pConsumer.get());
    return producer ? m_pConsumer->Connect(producer) : m_pConsumer->Disconnect();
}

void CVXXController::RemoveListeners()
{
    m_pFrameShowEvent.reset();
    m_pThreadStartedEvent.reset();
    m_pThreadStoppedEvent.reset();
}

void CVXXController::DeleteConsumer()
{
    if (!m_pConsumer)
        return;
    StopConsumer();
    RemoveListeners();
    m_relay.Stop();
    ConnectConsumer(nullptr);
    CVXMIEditLock::Forget(m_pConsumer->GetServiceHandle());
    CVXControllerUnlock unlock(m_mutex);
    m_pConsumer.reset();
}

void CVXXController::NextGeneration()
{
    const uint32_t next = m_nGeneration.load() + 1;
    m_nGeneration.store(next ? next : 1);
}

void CVXXController::RenewRequest()
{
    {
        CVXMIEditLock making;
        NextGeneration();
    }
    RefreshOrRedraw();
}

mlt_frame CVXXController::StampFrame(mlt_filter stamp, mlt_frame frame)
{
    auto* self = static_cast<CVXXController*>(stamp->child);
    mlt_properties_set_int(MLT_FRAME_PROPERTIES(frame), CVXFrmPosition::kGenerationProperty,
                           static_cast<int>(self->m_nGeneration.load()));
    self->m_drain.Mark(frame);
    if (!self->m_bExportProducer.load()) {
        self->m_restGate.Mark(frame);
        self->m_playLead.Mark(frame);
        if (std::this_thread::get_id() != self->m_owner)
            self->m_lateDraw.Mark(frame, self->RangeLast());
        // A paused frame of the silent preview would only hold the consumer
        // up while its buffer plays out (VXRestSound.h).
        if (self->m_bSilent.load() && CVXRestGate::IsGated(frame))
            VXI_SilenceFrame(frame);
    }
    return frame;
}

void CVXXController::AttachGenerationStamp()
{
    constexpr const char* kAttached = "_vx_generation_stamp";
    if (m_pConsumer->GetInt(kAttached))
        return;
    mlt_filter stamp = mlt_filter_new();
    if (!stamp)
        return;
    // The consumer runs its own filters on each frame it makes, under its
    // lock; it keeps the filter (and closes it) for its life, which ends
    // before the controller's.
    stamp->process = StampFrame;
    stamp->child = this;
    if (mlt_service_attach(m_pConsumer->GetServiceHandle(), stamp) == 0)
        m_pConsumer->Set(kAttached, 1);
    mlt_filter_close(stamp);
}

void CVXXController::SetConsumerProperties()
{
    CVXMIConsumer& consumer = *m_pConsumer;
    AttachGenerationStamp();
    consumer.Set("mlt_image_format", "rgba");
    m_pFrameShowEvent.reset(consumer.SetEvtListener("consumer-frame-show", this, FrameShowListener));
    // Every frame is made, none skipped by MLT: a skipped frame's pictures
    // are decoded only when the next one is drawn, which made that one late
    // in turn. Late frames are left undrawn instead (CVXLateDraw).
    consumer.Set("real_time", -1);
    consumer.Set("rescale", "nearest");
    consumer.Set("deinterlace_method", "onefield");
    consumer.Set("buffer", 25);
    consumer.Set("prefill", 1);
    consumer.Set("color_trc", "bt709");
    consumer.Set("scrub_audio", 1);
    consumer.Set("channels", 2);
    m_pThreadStartedEvent.reset(consumer.SetEvtListener("consumer-thread-started", this, ThreadStartedListener));
    m_pThreadStoppedEvent.reset(consumer.SetEvtListener("consumer-thread-stopped", this, ThreadStoppedListener));
}

void CVXXController::FrameShowListener(mlt_properties, void* self, mlt_event_data data)
{
    mlt_frame frame = mlt_event_data_to_frame(data);
    if (!frame)
        return;
    auto* controller = static_cast<CVXXController*>(self);
    if (mlt_properties_get_double(MLT_FRAME_PROPERTIES(frame), "_speed") == 0) {
        controller->m_lateDraw.Reset();
        controller->m_restGate.Shown(frame);
        {
            std::lock_guard lock(controller->m_parkMutex);
            ++controller->m_nPausedShown;
            controller->m_parkCond.notify_all();
        }
        // Not drawn and shown all the same: another frame follows, this one
        // is not the picture.
        if (CVXRestGate::IsUndrawn(frame)) {
            controller->DrainBeforeEnd(frame);
            controller->m_relay.Request();
            return;
        }
        controller->DrainBeforeEnd(frame);
        controller->OnFrameShow(frame);
        controller->AnswerLatestRequest(frame);
        return;
    }
    controller->m_restGate.Reset();
    controller->m_playLead.Shown();
    mlt_profile profile = mlt_service_profile(controller->m_pConsumer->GetServiceHandle());
    controller->m_lateDraw.Shown(frame, profile ? mlt_profile_fps(profile) : 0);
    // Made late and not drawn: the picture on screen stays.
    if (CVXLateDraw::IsUnshown(frame))
        return;
    controller->OnFrameShow(frame);
}

int CVXXController::RangeLast() const
{
    // The consumer's producer, read under the consumer's lock as it makes a
    // frame.
    mlt_service producer = mlt_service_producer(m_pConsumer->GetServiceHandle());
    return producer ? static_cast<int>(mlt_producer_get_out(reinterpret_cast<mlt_producer>(producer))) : -1;
}

void CVXXController::AnswerLatestRequest(mlt_frame frame)
{
    // The consumer rests after this frame unless a refresh is owed, and the
    // refresh of the request made since may have been spent on this frame.
    // A stop ends what it asked for; an export's frames answer no request.
    const auto made = static_cast<uint32_t>(
        mlt_properties_get_int(MLT_FRAME_PROPERTIES(frame), CVXFrmPosition::kGenerationProperty));
    if (made == m_nGeneration.load() || (m_nFlags.load() & (kFlagStopping | kFlagConsumerStopped)) ||
        m_bExportProducer.load())
        return;
    m_relay.Request();
}

void CVXXController::RefreshFromRelay() { m_pConsumer->Set("refresh", 1); }

void CVXXController::DrainBeforeEnd(mlt_frame frame)
{
    {
        CVXControllerLock lock(m_mutex);
        if (m_nPlayState != EVX_PLAY_STATE_PLAYING || !m_pProducer ||
            mlt_frame_get_position(frame) < m_pProducer->GetOut())
            return;
    }
    // The consumer purges its video thread's queue once this frame is shown.
    // The queue holds at most 16 frames; a pause, seek or edit purges it
    // sooner, and a stop ends the wait.
    auto stopping = [this] { return (m_nFlags.load() & kFlagStopping) != 0; };
    if (!m_drain.Wait(std::chrono::milliseconds(kDrainLimitMs), stopping) && !stopping())
        VXI_LogOut(EVX_LOG_WARNING, "Preview: %d frames made before the end were not shown in time", m_drain.Count());
}

void CVXXController::ThreadStartedListener(mlt_properties, void* self, mlt_event_data)
{
    static_cast<CVXXController*>(self)->OnThreadStarted();
}

void CVXXController::ThreadStoppedListener(mlt_properties, void* self, mlt_event_data)
{
    static_cast<CVXXController*>(self)->OnThreadStopped();
}

void CVXXController::OnThreadStarted() { SetFlags(kFlagThreadRunning, 1); }

void CVXXController::OnThreadStopped() { SetFlags(kFlagThreadRunning, 0); }

// --- Producers ---

CVXFrmPosition* CVXXController::SetShowRange(const int* range, int loop)
{
    if (m_pProducer && range) {
        int in = 0;
        int out = 0;
        m_pProducer->GetSection(in, out);
        m_position.SetRange(std::max(range[0], in), std::min(range[1], out), loop);
        return nullptr;
    }
    m_position.Clear();
    return &m_position;
}

void CVXXController::DetachProducer(int full)
{
    CVXControllerLock lock(m_mutex);
    if (!m_pProducer)
        return;
    if (full)
        m_nPlayState = EVX_PLAY_STATE_STOPPED;
    // Even with an explicit profile a pause is not enough: the read-ahead
    // queue and the frame being shown still refer to the producer. The stop
    // drains and joins them before the producer goes.
    StopConsumer();
    ConnectConsumer(nullptr);
    m_playLead.Disarm();
    m_pProducer->SetPreviewMode(0);
    m_pProducer->Release();
    m_pProducer = nullptr;
    m_position.Clear();
}

int CVXXController::SetProducer(CVXRProducer* producer, const int* range, int loop)
{
    // The frame-shown handler reads the producer, the play state and the
    // frame-position record under the lock.
    CVXControllerLock lock(m_mutex);
    if (producer && producer == m_pProducer) {
        producer->SetPreviewMode(1);
        SetShowRange(range, loop);
        if (m_pConsumer && m_pConsumer->IsConnected(producer)) {
            CVXMIEditLock making;
            NextGeneration();
            return 0;
        }
    } else {
        DetachProducer(0);
        if (!producer) {
            m_nPlayState = EVX_PLAY_STATE_STOPPED;
            return 0;
        }
        producer->AddRef();
        m_pProducer = producer;
        producer->SetPreviewMode(1);
        m_nPlayState = EVX_PLAY_STATE_REWOUND;
        SetShowRange(range, loop);
    }
    if (!m_pConsumer && !CreateConsumer(m_pEngine ? m_pEngine->GetPreviewTarget() : m_pWindow))
        return 0;
    // The consumer thread reads the listeners and the string properties
    // rewritten below without a lock; they change only while it is stopped.
    StopConsumer();
    RemoveListeners();
    if (!ConnectConsumer(producer)) {
        VXI_LogOut(EVX_LOG_ERROR, "The preview consumer could not be connected to its producer");
        DetachProducer(0);
        DeleteConsumer();
        return 0;
    }
    SetConsumerProperties();
    // Stopped, the consumer makes no frame: those it makes from its start on
    // answer the switch.
    NextGeneration();
    return PauseAndStart();
}

int CVXXController::ShowProducer(CVXRProducer* producer)
{
    if (SetProducer(producer, nullptr, 0) != 1)
        return 0;
    Seek(0);
    return 1;
}

namespace {

// A sound or picture file opened as audio or as an image object comes
// straight from the framework, which gives a still picture an endless length
// and a sound shorter than a frame none. A still is no sound: opened as audio
// it is refused; as an image it lasts one frame, as a still opened as video
// does. A sound shorter than a frame lasts one. False when refused.
bool GiveMediaLength(CVXRProducer& producer, EVX_OBJ_TYPE type, const char* path)
{
    if ((type != EVX_OBJ_AUDIO && type != EVX_OBJ_IMAGE) || producer.IsUnlimited())
        return true;
    const int length = producer.GetClipLength();
    if (length >= INT_MAX - 1) {
        if (type == EVX_OBJ_AUDIO) {
            VXI_LogOut(EVX_LOG_ERROR, "%s is a still picture: it has no sound to open as audio", path);
            return false;
        }
    } else if (length > 0 || producer.GetInt("audio_index") < 0) {
        return true;
    }
    producer.Set("length", 1);
    producer.Set("out", 0);
    return true;
}

} // namespace

CVXRProducer* CVXXController::OpenProducer(const char* path, EVX_OBJ_TYPE type, float speed)
{
    if (!path || !m_pProfile) {
        VXI_LogOut(EVX_LOG_ERROR, "No clip to open for preview");
        return nullptr;
    }
    auto* producer = new CVXRProducer();
    CVXString resource;
    const char* hwDecode = m_pEngine ? m_pEngine->GetHWDecodeName() : nullptr;
    if (!CVXRProducer::MakeProducerResource(resource, path, type, speed, hwDecode) ||
        !producer->Open(m_pProfile.get(), resource.GetBuffer(), type)) {
        VXI_LogOut(EVX_LOG_ERROR, "The clip %s could not be opened", path);
        producer->Release();
        return nullptr;
    }
    if (!GiveMediaLength(*producer, type, path)) {
        producer->Release();
        return nullptr;
    }
    // As for video (VXCORE.avformat): the frame the paused preview showed
    // keeps its sound when an export or a play reads it next.
    if (type == EVX_OBJ_AUDIO)
        producer->Set("mute_on_pause", 0);
    return producer;
}

void CVXXController::GiveTypeExtras(CVXRProducer* producer, EVX_OBJ_TYPE type)
{
    producer->IsHasVideo(); // loads the stream kinds of its object type
    // Our picture producers draw blue-first: their frames leave in the usual order.
    if (type != EVX_OBJ_VIDEO && type != EVX_OBJ_AUDIO)
        VXI_AttachColorOrderFilter(producer->GetProducerHandle());
    if (type == EVX_OBJ_AUDIO) {
        if (CVXMIFilter* background = m_pEngine ? m_pEngine->GetBGFilter() : nullptr)
            producer->SetAudioBGFilter(background);
    } else if (type == EVX_OBJ_MULTI_IMAGE) {
        producer->SetObjUnit(VXRender_NewObjUnit(producer, EVX_OBJ_MULTI_IMAGE, 0, nullptr));
    }
}

int CVXXController::ShowNewProducer(CVXRProducer* producer)
{
    DetachProducer(0);
    // Already the shown one, SetProducer takes no reference of its own.
    m_pProducer = producer;
    return ShowProducer(producer);
}

int CVXXController::OpenClip(const char* path, EVX_OBJ_TYPE type)
{
    DetachProducer(0);
    CVXRProducer* producer = OpenProducer(path, type, 0.0f);
    if (!producer)
        return 0;
    GiveTypeExtras(producer, type);
    return ShowNewProducer(producer);
}

CVXRProducer* CVXXController::CreateClip(const char* path, EVX_OBJ_TYPE type, int show, float speed, int length,
                                         int reverse, int keepPitch)
{
    CVXRProducer* producer = OpenProducer(path, type, reverse ? -speed : speed);
    if (!producer)
        return nullptr;
    if (producer->IsUnlimited() && length != -1) {
        producer->Set("length", length);
        producer->Set("out", length - 1);
    }
    producer->SetWarpReverse(reverse);
    producer->SetWarpPitch(keepPitch);
    GiveTypeExtras(producer, type);
    if (show)
        ShowNewProducer(producer);
    return producer;
}

CVXRProducer* CVXXController::CreateProxyClip(CVXRProducer* source, int show, int value)
{
    if (!source || !m_pProfile)
        return nullptr;
    const EVX_OBJ_TYPE type = source->GetObjectType();
    const char* service = ProxyServiceOf(type);
    if (!service) {
        VXI_LogOut(EVX_LOG_WARNING, "No proxy service plays object type %d", int(type));
        return nullptr;
    }
    char resource[256];
    std::snprintf(resource, sizeof(resource), "%s:%d:%" PRId64 ":%d", service, 0,
                  static_cast<int64_t>(reinterpret_cast<intptr_t>(source->GetProducerHandle())), value);
    auto* producer = new CVXRProducer();
    if (!producer->Open(m_pProfile.get(), resource, type)) {
        VXI_LogOut(EVX_LOG_ERROR, "The proxy %s could not be opened", service);
        producer->Release();
        return nullptr;
    }
    producer->Set("HRefClip", static_cast<void*>(source->GetProducerHandle()));
    producer->IsHasVideo();
    VXI_AttachColorOrderFilter(producer->GetProducerHandle());
    if (show)
        ShowNewProducer(producer);
    return producer;
}

// --- Playback ---

void CVXXController::SetVolume(double volume)
{
    if (!m_pConsumer)
        return;
    const char* service = m_pConsumer->Get("mlt_service");
    m_pConsumer->Set(service && std::strcmp(service, "multi") == 0 ? "0.volume" : "volume", volume);
    m_bSilent = volume == 0;
}

void CVXXController::StoreVolume(double volume, int mute)
{
    m_dVolume = std::isfinite(volume) ? std::clamp(volume, 0.0, 1.0) : 1.0;
    SetFlags(kFlagMuted, mute);
    if (m_nPlayState == EVX_PLAY_STATE_PLAYING)
        SetVolume(mute ? 0.0 : m_dVolume);
}

void CVXXController::Play()
{
    SetVolume((m_nFlags.load() & kFlagMuted) ? 0.0 : m_dVolume);
    if (!m_pProducer || !m_pConsumer)
        return;
    m_nPlayState = EVX_PLAY_STATE_PLAYING;
    m_pConsumer->Set("PlayRun", 1);
    m_position.ResetForPlay(m_pProducer);
    const bool running = !m_pConsumer->IsStopped();
    {
        // A frame made at rest before the play answers the earlier request.
        CVXMIEditLock making;
        NextGeneration();
        // After a rest the frame on screen is made again first (none at the
        // end); a consumer that starts now has dropped nothing and sets its
        // clock afresh.
        const int position = m_pProducer->GetPosition();
        if (running)
            m_playLead.Arm(m_pProducer->GetProducerHandle(), position < m_pProducer->GetOut() ? position : -1);
        else
            m_playLead.Disarm();
        m_pProducer->SetRun(1);
    }
    // At rest the read-ahead thread has queued paused frames of the shown
    // position. The consumer would take one first and, as MLT 7.12's
    // "sdl2_audio" does after every paused frame it shows, purge its queues:
    // the playing frames read ahead meanwhile (all of them on a busy machine,
    // where drawing the paused frame is slow) would never be shown, and a
    // short play would show nothing but its end. Purged now, before the
    // refresh, the queue holds playing frames only (one made across the
    // purge is dropped by the read-ahead thread itself).
    if (running)
        Purge();
    StartConsumer();
    Refresh();
}

int CVXXController::PauseAndStart()
{
    SetVolume(0.0);
    if (!m_pProducer)
        return 1;
    m_pProducer->SetRun(0);
    int started = 1;
    if (m_pConsumer) {
        m_pConsumer->Set("PlayRun", 0);
        if (!m_pConsumer->IsStopped()) {
            m_pProducer->Seek(m_pConsumer->GetPosition() + 1);
            Purge();
        }
        started = StartConsumer();
    }
    m_nPlayState = EVX_PLAY_STATE_PAUSED;
    return started;
}

void CVXXController::Pause() { PauseAndStart(); }

void CVXXController::Seek(int position)
{
    CVXControllerLock lock(m_mutex);
    if (!m_pProducer)
        return;
    m_nPlayState = EVX_PLAY_STATE_PAUSED;
    {
        // A frame being made finishes first: it answers the earlier request.
        CVXMIEditLock making;
        NextGeneration();
        m_pProducer->SetRun(0);
        m_pProducer->Seek(position);
    }
    if (!m_pConsumer)
        return;
    if (m_pConsumer->IsStopped()) {
        StartConsumer();
    } else {
        Purge();
        Refresh();
    }
}

void CVXXController::RewindUnlocked()
{
    if (!m_pProducer || !m_pConsumer)
        return;
    m_nPlayState = EVX_PLAY_STATE_REWOUND;
    {
        CVXMIEditLock making;
        NextGeneration();
        m_pProducer->Seek(0);
        if (m_pProducer->IsRun())
            m_pProducer->SetRun(0);
    }
    Purge();
    Refresh();
}

void CVXXController::Rewind()
{
    CVXControllerLock lock(m_mutex);
    RewindUnlocked();
}

void CVXXController::Stop(int full)
{
    if (!full) {
        RewindUnlocked();
        return;
    }
    // No thread-stopped handler for this stop.
    RemoveListeners();
    m_nPlayState = EVX_PLAY_STATE_STOPPED;
    if (m_pProducer) {
        if (m_pProducer->IsRun())
            m_pProducer->SetRun(0);
        Purge();
        StopConsumer();
    }
    Purge();
    StopConsumer();
}

void CVXXController::Resize(unsigned, unsigned) {}

void CVXXController::ClearView()
{
    CVXControllerLock lock(m_mutex);
    if (m_nPlayState == EVX_PLAY_STATE_PAUSED)
        m_position.Clear();
}

void CVXXController::Redraw() {}

void CVXXController::ClearData() {}

void CVXXController::InitEffects() {}

// --- Profiles and sizes ---

void CVXXController::BackupProfile() { m_pProjectProfile = std::make_unique<CVXMIProfile>(*m_pProfile); }

void CVXXController::SetPreviewSize(const ST_SIZE& size, int exact)
{
    ST_SIZE result = size;
    if (!exact) {
        m_requested = size;
        ST_SIZE box = m_pEngine ? m_pEngine->GetPreviewLimit() : ST_SIZE{576, 324};
        if (size.height > size.width)
            std::swap(box.width, box.height);
        result = FitInside(size.width, size.height, box.width, box.height);
    }
    if (result.width <= 0 || result.height <= 0) {
        VXI_LogOut(EVX_LOG_WARNING, "No preview size for %dx%d", size.width, size.height);
        return;
    }
    m_pProfile->SetWidth(result.width);
    m_pProfile->SetHeight(result.height);
    if (m_pConsumer) {
        m_pConsumer->Set("width", result.width);
        m_pConsumer->Set("height", result.height);
    }
    if (!exact)
        Rewind();
}

ST_SIZE CVXXController::FitInside(int w, int h, int W, int H)
{
    if (w <= 0 || h <= 0 || W <= 0 || H <= 0)
        return {};
    auto nearest = [](double x) { return static_cast<int>(std::round(x)); };
    auto even = [](int x) { return x / 2 * 2; };
    const double aspect = double(w) / double(h);
    if (H < W) {
        const int height = nearest(W / aspect);
        if (height > H)
            return {even(nearest(double(H) / height * W)), H};
        return {W, height};
    }
    const int width = even(nearest(aspect * H));
    if (width > W)
        return {W, nearest(double(W) / width * H)};
    return {width, H};
}

int CVXXController::ConvertPosition(float fps, int position) const
{
    const float micro = static_cast<float>(static_cast<int64_t>(position) * 1000000) / fps;
    int64_t t = INT64_MIN;
    if (std::isfinite(micro) && micro >= -9.2e18f && micro <= 9.2e18f)
        t = static_cast<int64_t>(micro);
    return static_cast<int>(std::lrint(m_pProfile->GetFPS() * double(t) / 1000000.0));
}
