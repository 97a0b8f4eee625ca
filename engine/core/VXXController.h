// CVXXController: the preview controller: the preview and project profiles,
// the preview consumer ("sdl2_audio") with its listeners, the shown producer,
// the play state and the frame-position record. CVXGLController adds the
// drawing. Owned by the engine. The user-interface thread calls every
// operation; the consumer thread runs the frame-shown and thread handlers
// under (frame-shown) or beside (thread events) the controller mutex; the
// refresh relay's thread only sets the consumer's refresh, under no lock.
#pragma once

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

#include <framework/mlt.h>

#include "VXControllerMutex.h"
#include "VXDefs.h"
#include "VXFrmPosition.h"
#include "VXLateDraw.h"
#include "VXGeometry.h"
#include "VXMIDefs.h"
#include "VXPlayDrain.h"
#include "VXPlayLead.h"
#include "VXRefreshRelay.h"
#include "VXRestGate.h"

class CVXMIConsumer;
class CVXMIEvent;
class CVXMIProfile;
class CVXMIProperty;
class CVXPreviewEngine;
class CVXRProducer;
class IVXHostTarget;

enum EVX_PLAY_STATE : int32_t {
    EVX_PLAY_STATE_STOPPED = 0,
    EVX_PLAY_STATE_PLAYING = 1,
    EVX_PLAY_STATE_PAUSED = 2,
    EVX_PLAY_STATE_REWOUND = 3, // at frame 0, not running
};

class VX_API CVXXController {
public:
    // Bits of the flags byte.
    enum : uint8_t {
        kFlagConsumerStopped = 0x01, // stopped by the engine; a start needs it set
        kFlagSuspendRedraw = 0x02,
        kFlagClearGPUData = 0x04, // the blank preview left GPU data to clear
        kFlagMuted = 0x08,
        kFlagThreadRunning = 0x10, // between the consumer thread's start and stop
        kFlagExportImages = 0x20,
        kFlagStopping = 0x40, // a stop runs with the lock let go: no start meanwhile
    };
    // A start waits for the consumer thread as long as the consumer runs: on
    // a loaded machine its thread may take seconds to report in. A start
    // slower than kSlowStartMs is logged; kStartLimitMs only catches a thread
    // that never reports.
    static constexpr int kSlowStartMs = 2000;
    static constexpr int kStartLimitMs = 120000;
    // The longest the end of a play waits for the frames queued before it.
    static constexpr int kDrainLimitMs = 2000;

    // The preview profile is made at the engine's preview size limit; the
    // project profile is a copy of it.
    explicit CVXXController(CVXPreviewEngine* engine);
    CVXXController(const CVXXController&) = delete;
    CVXXController& operator=(const CVXXController&) = delete;
    virtual ~CVXXController();

    // Shows producer (null: none) with range {in, out} or null and the loop
    // bit. 1 when the consumer was connected and started, 0 when producer was
    // already connected, is null, or the consumer could not be made, connected
    // or started.
    virtual int SetProducer(CVXRProducer* producer, const int* range, int loop);
    virtual int CreateConsumer(IVXHostTarget* window) = 0;
    // Forgets the window: nothing draws or presents into it afterwards.
    virtual void DetachWindow() { m_pWindow = nullptr; }
    virtual void Resize(unsigned width, unsigned height);
    virtual void ClearView();
    virtual void Redraw();
    virtual void ClearData();
    // Readies the GL effects for frames rendered where no preview consumer
    // thread announced itself (an export, whose encoder runs no read-ahead
    // thread, or a grab); nothing here.
    virtual void InitEffects();
    // How many frames the GL effects could not draw since they were loaded
    // (each a transparent stand-in); 0 here.
    virtual int GetUndrawnFrames() const { return 0; }
    // True when GL effects are wanted (a manager filter is set) but cannot
    // draw: its module did not load or its GL state did not start, so every
    // frame through them would be a stand-in; false here.
    virtual bool EffectsUnavailable() const { return false; }

    // --- The consumer, started and stopped through the stopped bit ---
    // Starts the consumer when the engine stopped it and waits for its
    // thread. 1 when it runs, 0 without a consumer, when it does not start,
    // stops before its thread reports or its thread never reports (logged;
    // the stopped bit stays set, so the next start tries again).
    int StartConsumer();
    // Stops the consumer when it runs, first letting go of the controller
    // mutex if the calling thread holds it.
    void StopConsumer();
    // "refresh" = 1 on the consumer (the paused consumer shows one more frame).
    void Refresh();
    // Refresh while playing; paused or rewound with the consumer running, the
    // read-ahead frames purged and then Refresh; else Redraw. Nothing without
    // a consumer.
    void RefreshOrRedraw();

    // --- Producers ---
    CVXFrmPosition* SetShowRange(const int* range, int loop);
    void DetachProducer(int full);
    // Connects the consumer to producer, or disconnects it for null, under
    // the service lock its read-ahead thread holds while it pulls a frame;
    // 0 without a consumer.
    int ConnectConsumer(CVXRProducer* producer);
    void DeleteConsumer();
    void RemoveListeners();
    // SetProducer (producer, none, 0), then Seek (0); SetProducer's answer.
    int ShowProducer(CVXRProducer* producer);
    // Shows a new producer opened from path; 1 on success.
    int OpenClip(const char* path, EVX_OBJ_TYPE type);
    // A new producer or null. With show the controller shows it and keeps
    // its creation reference; without show the reference is the caller's.
    CVXRProducer* CreateClip(const char* path, EVX_OBJ_TYPE type, int show, float speed, int length,
                             int reverse, int keepPitch);
    CVXRProducer* CreateProxyClip(CVXRProducer* source, int show, int value);

    // --- Requests ---
    // The preview's request count (never 0): each seek, play, rewind and
    // switch of the producer adds one. Every frame is stamped with the count current
    // when the consumer made it (the count changes under the consumer's own
    // lock, which it holds while it makes a frame), and the host record of
    // its showing carries it: a frame made before a request and shown after
    // it tells the host it answers the earlier one.
    uint32_t GetGeneration() const { return m_nGeneration.load(); }
    const CVXRestGate& GetRestGate() const { return m_restGate; }
    CVXLateDraw& GetLateDraw() { return m_lateDraw; }
    // A request that changed nothing (the shown producer shown again): a new
    // count, and the frame shown again for it.
    void RenewRequest();

    // --- Playback (callers hold the mutex around Play, Pause and Stop) ---
    void Play();
    void Pause();
    void Stop(int full);
    // Seek, Rewind, SetProducer and DetachProducer take the mutex themselves.
    void Seek(int position);
    void Rewind();
    void SetVolume(double volume);

    // --- Profiles and sizes ---
    void BackupProfile();
    // Fits size into the preview limit (exact 0) or takes it as it is, sets
    // the preview profile and consumer to it; rewinds unless exact.
    void SetPreviewSize(const ST_SIZE& size, int exact);
    // position at fps as a position at the preview rate.
    int ConvertPosition(float fps, int position) const;
    // The largest size of aspect w : h inside W x H (widths from the aspect even).
    static ST_SIZE FitInside(int w, int h, int W, int H);

    // --- State ---
    CVXControllerMutex& GetMutex() { return m_mutex; }
    int GetPlayState() const { return m_nPlayState; }
    uint8_t GetFlags() const { return m_nFlags.load(); }
    void SetFlags(uint8_t bits, int on);
    CVXRProducer* GetShownProducer() const { return m_pProducer; }
    CVXMIConsumer* GetConsumer() const { return m_pConsumer.get(); }
    CVXMIProfile* GetPreviewProfile() const { return m_pProfile.get(); }
    CVXMIProfile* GetProjectProfile() const { return m_pProjectProfile.get(); }
    CVXFrmPosition* GetFrmPosition() { return &m_position; }
    CVXPreviewEngine* GetEngine() const { return m_pEngine; }
    double GetVolume() const { return m_dVolume; }
    void StoreVolume(double volume, int mute);
    ST_SIZE GetRequestedSize() const { return m_requested; }
    CVXMIProperty* GetProfileList() const { return m_pProfileList.get(); }
    // An export producer exists (the preview then draws nothing). The export
    // controller sets it from making its producer to releasing it; the
    // consumer thread reads it.
    int HasExportProducer() const { return m_bExportProducer.load() ? 1 : 0; }
    void SetExportProducer(bool exists) { m_bExportProducer = exists; }

protected:
    // Stops the producer running, seeks it to 0, purges and refreshes.
    void RewindUnlocked();
    // Opens a new producer for path on the preview profile; null on failure.
    CVXRProducer* OpenProducer(const char* path, EVX_OBJ_TYPE type, float speed);
    void GiveTypeExtras(CVXRProducer* producer, EVX_OBJ_TYPE type);
    // Shows a producer just made in place of the shown one, keeping its
    // creation reference; ShowProducer's answer.
    int ShowNewProducer(CVXRProducer* producer);
    void Purge();
    // The consumer's queue purged, the rest gate told.
    void PurgeQueue();
    // Brings a playing consumer to rest before a stop; answers the speed to
    // give the producer back afterwards. Called without the controller mutex.
    double ParkConsumer();
    // Pause; 0 when the consumer had to start and did not.
    int PauseAndStart();
    void SetConsumerProperties();
    // The next request count; the caller holds the edit lock (CVXMIEditLock)
    // across it and the producer change it stands for.
    void NextGeneration();
    // Attaches to the consumer, once, the filter that stamps each frame it
    // makes with the request count.
    void AttachGenerationStamp();
    static mlt_frame StampFrame(mlt_filter stamp, mlt_frame frame);
    // The last position of the producer the consumer plays.
    int RangeLast() const;
    // On the consumer thread, before the paused frame the producer makes at
    // its out point while playing is shown: the frames made before it are
    // shown first, each at its time.
    void DrainBeforeEnd(mlt_frame frame);
    // On the consumer thread, after a paused frame was shown: one made for an
    // earlier request asks (through the relay) for a frame that answers the
    // latest.
    void AnswerLatestRequest(mlt_frame frame);
    // On the relay's thread, which holds no lock of the controller.
    void RefreshFromRelay();
    virtual void OnFrameShow(mlt_frame frame) = 0;
    virtual void OnThreadStarted();
    virtual void OnThreadStopped();

    static void FrameShowListener(mlt_properties owner, void* self, mlt_event_data data);
    static void ThreadStartedListener(mlt_properties owner, void* self, mlt_event_data data);
    static void ThreadStoppedListener(mlt_properties owner, void* self, mlt_event_data data);

    std::atomic<uint8_t> m_nFlags{kFlagConsumerStopped};
    std::atomic<bool> m_bExportProducer{false};
    // The consumer's volume is 0 (the preview at rest, or a muted play): its
    // paused frames carry no sound. Set with the volume, read where the
    // consumer makes a frame.
    std::atomic<bool> m_bSilent{false};
    std::atomic<uint32_t> m_nGeneration{1};
    // How long a start waits for a thread that never reports (a derived
    // controller whose consumer is known to start no thread shortens it).
    int m_nStartLimitMs = kStartLimitMs;
    int32_t m_nPlayState = EVX_PLAY_STATE_STOPPED;
    CVXControllerMutex m_mutex;
    // Paused frames shown so far, counted on the consumer's thread.
    std::mutex m_parkMutex;
    std::condition_variable m_parkCond;
    uint32_t m_nPausedShown = 0;
    CVXPlayDrain m_drain;
    // Holds the drawing of paused frames the resting consumer would purge.
    CVXRestGate m_restGate;
    // Keeps the frames after the picture on screen at a play's start.
    CVXPlayLead m_playLead;
    // Leaves playing frames made past their time undrawn and unshown.
    CVXLateDraw m_lateDraw;
    std::thread::id m_owner = std::this_thread::get_id();
    // Refreshes the consumer for AnswerLatestRequest; stopped before the
    // consumer goes.
    CVXRefreshRelay m_relay{[this] { RefreshFromRelay(); }};
    CVXFrmPosition m_position;
    CVXPreviewEngine* m_pEngine;
    std::unique_ptr<CVXMIProfile> m_pProfile;
    CVXRProducer* m_pProducer = nullptr; // one counted reference
    std::unique_ptr<CVXMIConsumer> m_pConsumer;
    std::unique_ptr<CVXMIProfile> m_pProjectProfile;
    std::unique_ptr<CVXMIEvent> m_pFrameShowEvent;
    std::unique_ptr<CVXMIEvent> m_pThreadStartedEvent;
    std::unique_ptr<CVXMIEvent> m_pThreadStoppedEvent;
    std::unique_ptr<CVXMIProperty> m_pProfileList;
    double m_dVolume = 1.0;
    ST_SIZE m_requested;
    double m_dFrameRate = 0.0;
    IVXHostTarget* m_pWindow = nullptr; // the window the consumer was made for
};
