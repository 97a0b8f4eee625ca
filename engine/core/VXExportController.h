// CVXExportController: the export half of the preview controller: renders the
// shown producer into a file with the "avformat" consumer (on a render thread
// of the consumer's, one frame ahead of the encoder), queues every
// exported frame for the host (every 40th with a picture while the controller
// wants export images), reports progress through host callback type 0,
// pauses and resumes the encoder, grabs the shown frame and holds the encoder
// presets. Owned by the engine interface object; it borrows the preview
// controller and timeline tractor from StartExport to ReleaseExport (released
// before either goes). User-interface thread, except OnExportFrame and
// OnExportStopped on the encoder's thread; the frame queue is guarded
// by its own lock, pause and resume by the controller mutex.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include <framework/mlt.h>

#include "VXDefs.h"
#include "VXExportRate.h"
#include "VXExportSettings.h"
#include "VXRect.h"

class CVXExportStore;
class CVXMIConsumer;
class CVXMIEvent;
class CVXMIProfile;
class CVXMIProperty;
class CVXRProducer;
class CVXTractor;
class CVXXController;

class VX_API CVXExportController {
public:
    // Bits of the export flags.
    enum : uint8_t {
        kExportRunning = 0x01,
        kCaptureRunning = 0x02,
    };
    // Every this many frames a queued record carries a picture.
    static constexpr int kImageInterval = 40;

    CVXExportController();
    CVXExportController(const CVXExportController&) = delete;
    CVXExportController& operator=(const CVXExportController&) = delete;
    ~CVXExportController();

    // Exports controller's shown producer to path with the settings in store;
    // timeline (may be null) gets the picture rectangle of a letter-boxed
    // export. 1 when the export consumer started; 0, changing nothing, without
    // a path, preview profile or shown producer, or when no consumer is made.
    int StartExport(CVXXController* controller, CVXTractor* timeline, CVXExportStore& store,
                    const char* path, int singleClip);
    // The two halves of the stop: the encoder ends (a paused one is released
    // first), then the export is released (ReleaseExport (1)) and the preview
    // gets its producer and consumer back; the engine restores the timeline
    // between them.
    void StopEncoding();
    void RestorePreview();
    // Stops a running export consumer (joined), then clears the flags, drops
    // the listeners, the profile, the producer, the consumer when
    // deleteConsumer is set, and every queued record.
    void ReleaseExport(int deleteConsumer);
    // After a refused start (released): one failed record, so that a host
    // polling the records learns the export failed rather than finding no
    // frame and a stopped encoder.
    void ReportRefusedStart();

    // "EncodePause" / "EncodePlay": hold or release the encoder before its
    // next frame (under the controller mutex); 0 without an export consumer.
    int Pause();
    int Resume();
    // 1 unless an export runs and its consumer has not stopped.
    int IsEncodeStopped() const;
    // Moves the oldest queued record into out (its picture passes to the
    // caller); 0, out untouched, when the queue is empty.
    int TakeFrameInfo(SVX_EXPORT_FRAME_INFO* out);
    // The shown frame scaled to fit image's width and height, as RGBA into a
    // block of image's own (freed with std::free); 1 on success.
    int GetShownFrameImage(CVXXController* controller, SVX_IMGDATA* image);

    // GetExportState's answer for an engine mode; grab as it describes.
    int GetExportState(int mode, int* grab) const;
    // The output size while an export runs (the picture rectangle, or the
    // export profile's size when there is none); 0 when none runs.
    int GetOutputSize(int* size) const;
    // The export profile (null when none was made since the last release).
    CVXMIProfile* GetProfile() const { return m_pProfile.get(); }
    // The export profile while an export is active (running, with its
    // consumer); null otherwise.
    CVXMIProfile* GetActiveProfile() const;
    uint8_t GetFlags() const { return m_nFlags.load(); }
    CVXMIConsumer* GetConsumer() const { return m_pConsumer.get(); }
    const ST_RECT& GetPictureRect() const { return m_rect; }

    // "LoadPresets": the framework's presets, then the files of folder (may
    // be null) in it. "PresetCount", "PresetName", "GetPreset" read the list.
    // The list read last is kept while neither folder's files changed (a
    // file written, added, removed or renamed is read again with the rest).
    void LoadPresets(const char* folder);
    CVXMIProperty* GetPresets() const { return m_pPresets.get(); }

    // Whether the export renders on its own thread a frame ahead of the
    // encoder or on the encoder's thread; read at the start. The pictures
    // are the same either way (the tests compare them). By default it renders
    // ahead when the process may run on more than two cores: on two the
    // encoder's own threads already keep both busy, and the frames rendered
    // ahead (two more alive, each with its pictures) only cost memory.
    void SetRenderAhead(bool on) { m_nRenderAhead = on ? 1 : 0; }
    void SetRenderAheadByCores() { m_nRenderAhead = -1; }
    bool RendersAhead() const;
    // Whether the timeline's frames reach the encoder in its Y'CbCr, drawn by
    // the GL chain's last pass (the default), or as RGBA that the encoder's
    // own converter turns into Y'CbCr (the path exports took before); read at
    // the start. The tests compare the two.
    void SetYCbCrHandOver(bool on) { m_bYCbCrHandOver = on; }

    // The frames still to go, one value for the whole library (the host reads
    // it through the type-0 callback's pointer).
    static int32_t GetRemaining() { return s_nRemaining; }

private:
    using Queue = std::deque<SVX_EXPORT_FRAME_INFO>;

    // Size, picture format and the letter-box rectangle, then the codec
    // properties of the video record.
    void SetEncoderProperties(CVXMIProperty& properties, const SVX_EXPORT_VIDEO& video, int singleClip);
    // Our filter that holds the encoder while "encode_pause" is 1.
    void AttachPauseGate();
    // Releases a paused encoder, then stops the consumer and joins its
    // threads, the render thread ahead of the encoder included: an encoder
    // that ended on its own leaves that thread running until this.
    void JoinConsumer(bool purge);
    // Releases the export producer (under the queue lock, which the consumer
    // thread holds while it reads it) and tells the preview it is gone.
    void ReleaseProducer();
    void OnExportFrame(mlt_frame frame);
    void OnExportStopped();
    static void FreeQueue(Queue& queue);
    static void FrameListener(mlt_properties owner, void* self, mlt_event_data data);
    static void StoppedListener(mlt_properties owner, void* self, mlt_event_data data);
    // The encoder could not write (a full disk, a file size limit), or a
    // frame's effects could not be drawn: one record says so (why is
    // logged), and no further frame is counted.
    static void FailedListener(mlt_properties owner, void* self, mlt_event_data data);
    void OnExportFailed(const char* why);

    std::atomic<uint8_t> m_nFlags{0};
    CVXXController* m_pController = nullptr; // borrowed while an export is set up
    CVXTractor* m_pTimeline = nullptr;       // borrowed likewise
    std::unique_ptr<CVXMIProfile> m_pProfile;
    CVXRProducer* m_pProducer = nullptr; // one counted reference
    // Between the export producer and the consumer when the export's frame
    // rate is not the project's; guarded like the producer.
    VXExportRateProducer m_pRate;
    std::unique_ptr<CVXMIConsumer> m_pConsumer;
    std::unique_ptr<CVXMIEvent> m_pFrameEvent;
    std::unique_ptr<CVXMIEvent> m_pStoppedEvent;
    std::unique_ptr<CVXMIEvent> m_pFailedEvent;
    std::atomic<bool> m_bFailed{false};
    int m_nUndrawnAtStart = 0; // the controller's count of undrawn frames then
    ST_RECT m_rect;
    std::recursive_mutex m_queueLock;
    Queue m_queue;
    std::unique_ptr<CVXMIProperty> m_pPresets;
    std::string m_presetsStamp; // both folders' stamps when the list was read
    int m_nRenderAhead = -1; // 1 on, 0 off, -1 by the cores
    bool m_bYCbCrHandOver = true;
    bool m_bImageCachesOff = false; // from the start until the producer is released

    static inline int32_t s_nRemaining = 0;
};
