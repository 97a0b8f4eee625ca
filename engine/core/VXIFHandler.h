// CVXIFHandler: the engine's one implementation of CVXInterface: it checks
// each operation's arguments and handles, switches the engine mode through
// the engine object and hands the work to the controller, the timeline and
// its tracks. Made by VXIEG_Load, destroyed by VXIEG_Unload; every operation
// runs on the user-interface thread. Its operations are defined by area in
// VXIFHandler<Area>.cpp; the few not served (AddUnitPicker) answer their
// failure values through CVXNullInterface.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "VXDefs.h"
#include "VXGeometry.h"
#include "VXNullInterface.h"

class CVXEngine;
class CVXExportController;
class CVXExportStore;
class CVXGLController;
class CVXIFObject;
class CVXMIProducer;
class CVXMIProfile;
class CVXMultiTrack;
class CVXRProducer;
class CVXRTrackClip;
class CVXTrack;

class VX_API CVXIFHandler final : public CVXNullInterface {
public:
    using NamedCommand = std::function<VXValue(VXValue)>;

    CVXIFHandler() = default;
    ~CVXIFHandler() override = default;

    // Start steps 6-14: the engine object; 1, or 0 after StopEngine.
    int StartEngine(VXHostCallback callback);
    // Destroys the engine object and the export settings store.
    void StopEngine();
    // Fills the codec-name set from the framework encoder's video codecs.
    void ListCodecs();
    const std::set<std::string>& GetCodecNames() const { return m_codecNames; }
    // Adds a command unless the name is taken; 1 when added.
    int AddNamedCommand(const char* name, NamedCommand command);

    // --- Export state and sizes ---
    int GetExportState(int* grab) override;
    void SetPreviewWindow(void* window, intptr_t reserved1, intptr_t reserved2) override;
    void ResizePreview(unsigned width, unsigned height) override;
    void GetPreviewSize(int* size, int* isExport) override;
    void GetOutputSize(int* size, int* isExport) override;
    void GetProfileSize(int* size) override;
    void FitSize(ST_SIZE* in, ST_SIZE* out) override;
    void SetSuspendRedraw(int flag) override;
    int IsNotUseProxyClip(CVXIFObject* clip) override;
    int HasPreviewProducer() override;

    // --- Playback and drawing ---
    void Seek(int frame) override;
    void Play() override;
    void Pause() override;
    void Rewind() override;
    void StopPreview() override;
    void HoldPreviewConsumer(int hold) override;
    void SetRefreshLock(int flag) override;
    void RefreshPreview(intptr_t reserved1, intptr_t reserved2, intptr_t reserved3) override;
    void RedrawPreview(intptr_t reserved1, intptr_t reserved2, intptr_t reserved3) override;
    int64_t GetProjectSize(ST_SIZE* size) override;
    void SetProjectSize(ST_SIZE* size) override;
    void SetVolume(double volume, int mute) override;
    double GetVolume() override;
    double GetFPS() override;
    int TimeToFrames(float base, int time) override;
    int GetEngineMode() override;
    int GetShownFramePosition() override;

    // --- Engine modes ---
    void PreviewClip(CVXIFObject* clip) override;
    void PreviewTrackClip(CVXIFObject* trackClip, int position) override;
    void PreviewTimeline(int frame) override;
    void SetBlankPreview(int flag) override;
    void PreviewOverlay(CVXIFObject* clip, CVXIFObject** tracks, int count) override;
    void ShowOverlayTracks(int show) override;
    void PreviewTrackClipAt(CVXIFObject* trackClip, int trackIndex, int position) override;
    void ShowPlacedTracks(int show) override;

    // --- Timeline length and play range ---
    int GrowTimelineLength() override;
    int GetTimelineLength() override;
    void SetTimelineLength(int frames) override;
    int GetTimelineSeconds() override;
    void ResetTimelineLength() override;
    int SetFixedTimelineLength(int flag) override;
    int GetMaxTimelineSeconds() override;
    void SetPlayLoopRange(ST_RANGE* range, int loop) override;
    void ClearPlayLoopRange() override;
    CVXIFObject* GetMultiTrack() override;

    // --- Clip producers ---
    CVXIFObject* OpenPreviewClip(const char* path, int frameType) override;
    CVXIFObject* CreateClip(const char* path, int frameType, int show, float speed, int length,
                            int reverse, int keepPitch) override;
    CVXIFObject* CreateProxyClip(CVXIFObject* clip, int show, int value) override;
    CVXIFObject* CreateUnitClip(int objectType, int subType, int* params, int show,
                                int length) override;
    int SetClipProxy(CVXIFObject* clip, const char* proxyPath, int use) override;
    int UseClipProxy(CVXIFObject* clip, int use) override;
    int ShowClip(CVXIFObject* clip) override;

    // --- Tracks and clips on a track ---
    CVXIFObject* AddTrack(int video) override;
    CVXIFObject* InsertTrack(int video, int index) override;
    void RemoveTrack(int index) override;
    void SetTrackHide(CVXIFObject* track, int audio, int hide) override;
    int InsertClip(CVXIFObject* track, CVXIFObject* clip, int in, int out, int index) override;
    int InsertTrackClip(CVXIFObject* track, CVXIFObject* trackClip, int in, int out,
                        int index) override;
    int InsertBlank(CVXIFObject* track, int index, int length) override;
    void BeginTrackAppends(CVXIFObject* track) override;
    void EndTrackAppends(CVXIFObject* track) override;
    int SplitClip(CVXIFObject* track, int index, int position) override;
    int ReplaceClipWithBlank(CVXIFObject* track, int index) override;
    int SetClipSection(CVXIFObject* track, int index, int in, int out) override;
    int MoveClip(CVXIFObject* track, int from, int to) override;
    int ReplaceClipSource(CVXIFObject* track, CVXIFObject* clip, int index, int value) override;
    int SetUnlimitedClipLength(CVXIFObject* track, int index, int length, int flag) override;
    CVXIFObject* DetachClip(CVXIFObject* track, int index) override;
    int RemoveClip(CVXIFObject* track, int index) override;
    CVXIFObject* GetTrackClip(CVXIFObject* track, int index) override;
    int GetClipStartPosition(CVXIFObject* track, int index) override;
    void GetClipPlayTime(CVXIFObject* track, int index, ST_RANGE* range, SVX_MTIME* start,
                         SVX_MTIME* end) override;
    int GetClipPlayPosRange(CVXIFObject* track, int position, ST_RANGE* out) override;
    int GetTrackClipWarpSpeed(CVXIFObject* track, int index) override;
    int GetTrackClipWarpReverse(CVXIFObject* track, int index) override;
    int GetLength(CVXIFObject* object) override;

    // --- Effects: engine filters and their place on clips ---
    int AttachClipFilter(CVXIFObject* trackClip, CVXIFFilter* filter) override;
    int AttachFilterAt(CVXIFObject* track, int clipIndex, CVXIFFilter* filter) override;
    int InsertFilterAt(CVXIFObject* track, int clipIndex, CVXIFFilter* filter, int order) override;
    int MoveClipFilter(CVXIFObject* track, int clipIndex, int from, int to) override;
    void DetachClipFilter(CVXIFObject* trackClip, CVXIFFilter* filter) override;
    void DetachFilterAt(CVXIFObject* track, int clipIndex, CVXIFFilter* filter) override;
    CVXIFFilter* CreateFilter(int category, int kind) override;
    void ReleaseFilter(CVXIFFilter** filter) override;

    // --- Object units and text actor ---
    CVXIFTextActor* CreateTextActor(int flag) override;
    void ReleaseTextActor(CVXIFTextActor** actor) override;
    CVXIFObjUnit* GetClipObjUnit(CVXIFObject* clip, intptr_t ignored, intptr_t value) override;
    void ReleaseObjUnit(CVXIFObjUnit** unit) override;

    // --- Export ---
    void StartExport(const char* path) override;
    void StopExport() override;
    void SetExportValue(int kind, int key, void* value) override;
    void SetExportSettings(int kind, void* record) override;
    int GetExportValue(int kind, int key, void* out) override;
    int GetExportSettings(int kind, void* out) override;
    // The export controller and settings store; null while no engine runs.
    CVXExportController* GetExportController() const;
    // The export profile while an export is active, else null.
    CVXMIProfile* ActiveExportProfile() const;
    CVXExportStore* GetExportStore() const;

    // --- Clip information ---
    int IsUnlimitedClip(CVXIFObject* clip) override;
    CVXIFObject* GetClipFrame(CVXIFObject* clip, int position) override;
    CVXIFObject* RenderFrameImage(CVXIFObject* object, int position, int imageFormat,
                                  SVX_IMGDATA* out) override;
    // Readies the GL effects on the calling thread; false (logged) when an
    // object of objectType, whose picture they draw, would still come out
    // blank because they cannot run.
    static bool EffectsReadyToDraw(int objectType);
    int GetClipOriginalFrames(CVXIFObject* clip) override;
    void GetClipProxyInfo(CVXIFObject* clip, SVX_CLIP_PROXY_INFO* info) override;
    int GetClipLength(CVXIFObject* object) override;
    int GetPosition(CVXIFObject* object, SVX_MTIME* time) override;
    int GetPositionAndLength(CVXIFObject* object, int* length) override;
    int GetSection(CVXIFObject* object, int* in, int* out) override;
    void SetSection(CVXIFObject* object, int in, int out) override;
    void GetClipResolution(CVXIFObject* object, int* width, int* height) override;
    void ReCalcClipDuration(CVXIFObject* clip) override;
    void ApplyProfileFPS(int reseek) override;
    int GetClipWarpSpeed(CVXIFObject* trackClip) override;
    int GetClipWarpReverse(CVXIFObject* trackClip) override;
    int GetDurationTime(CVXIFObject* object, SVX_MTIME* time) override;
    int GetPlayTime(CVXIFObject* object, SVX_MTIME* time) override;
    int GetPlayTimeAt(CVXIFObject* object, int position, SVX_MTIME* time) override;
    int GetAudioLevelInfo(CVXIFObject* object, SVX_AUDIO_LEVEL_INFO* info) override;
    CVXIFObject* CreateAudioLevel(CVXIFObject* object, intptr_t ignored, void* record, int start,
                                  int end) override;

    // --- Transitions, transition filters, media information and property bags ---
    int InsertTransFilter(CVXIFObject* track, int index, CVXIFTransFilter* filter) override;
    void RemoveTransFilter(CVXIFObject* track, CVXIFTransFilter* filter) override;
    void RemoveTransFilters(CVXIFObject* track, CVXIFTransFilter** filters, int count) override;
    int SetTransFilterSection(CVXIFObject* track, int index, ST_SECTION* section) override;
    int MoveTransFilter(CVXIFObject* track, int from, int to, ST_SECTION* section) override;
    int UpdateTransFiltersSection(CVXIFObject* track) override;
    int PlantTransition(CVXIFTransition* transition, int trackIndex) override;
    void RemoveTransition(CVXIFTransition* transition) override;
    void RemoveTransitions(CVXIFTransition** transitions, int count) override;
    CVXIFTransition* CreateTransition(int flag, int id) override;
    void ReleaseTransition(CVXIFTransition** transition) override;
    CVXIFTransFilter* CreateTransFilter(int flag, int id) override;
    void ReleaseTransFilter(CVXIFTransFilter** filter) override;
    CVXIFAVProperty* GetClipAVProperty(CVXIFObject* clip, intptr_t value1, intptr_t value2) override;
    void ReleaseAVProperty(CVXIFAVProperty** property) override;
    void ReleaseObjProperty(CVXIFObjProperty** property) override;

    // --- Handles and named commands ---
    void ReleaseObject(CVXIFObject** object) override;
    void ReleaseObjectValue(CVXIFObject* object) override;
    CVXIFObject* DuplicateObject(CVXIFObject* object) override;
    int Reserved121() override { return 0; }
    VXValue CallNamedCommand(const char* name, VXValue argument) override;
    void RegisterNamedCommands() override;
    uint32_t GetPreviewGeneration() override;

private:
    // The objects behind handles of one kind; null for a wrong or empty handle.
    static CVXRProducer* ClipOf(CVXIFObject* handle);
    static CVXTrack* TrackOf(CVXIFObject* handle);
    static CVXRTrackClip* TrackClipOf(CVXIFObject* handle);
    // The track behind a track handle when its play list exists.
    static CVXTrack* LoadedTrackOf(CVXIFObject* handle);
    // A new kind-1 handle on producer (its own reference), null for none.
    static CVXIFObject* NewClipHandle(CVXRProducer* producer);
    // The engine's controller and timeline; null without an engine.
    static CVXGLController* Controller();
    static CVXMultiTrack* Timeline();
    // "refresh" while playing or paused, else a redraw of the last frame.
    static void RefreshOrRedraw();
    // Answers a new kind-1 handle on a made producer, showing it or dropping
    // the creation reference as CreateClip and CreateProxyClip do.
    static CVXIFObject* HandOutClip(CVXRProducer* producer, int show);
    // A view of the clip at index of track (the caller releases it), or null.
    static CVXRTrackClip* ClipView(CVXTrack* track, int index);
    // A track clip's warp speed in percent, truncated; -1 without a clip or a warp speed.
    static int WarpSpeedPercent(const CVXRTrackClip* clip);
    // Whether clip's section in..out holds a frame and still fits on track.
    static bool SectionFits(CVXTrack& track, CVXMIProducer& clip, int in, int out);
    // The hide switch of ShowOverlayTracks and ShowPlacedTracks for a placement kind.
    void ShowPlacementTracks(int kind, int show);
    // A switch of what the preview shows, for its scope: a new request even
    // when it changed nothing (the shown producer shown again), so that the
    // host tells the frames shown for it from those of earlier requests.
    class SwitchScope {
    public:
        SwitchScope();
        ~SwitchScope();
        SwitchScope(const SwitchScope&) = delete;
        SwitchScope& operator=(const SwitchScope&) = delete;

    private:
        CVXGLController* m_pController;
        uint32_t m_nBefore;
    };

    // The export settings store and controller, made and dropped with the engine.
    struct ExportParts;
    struct ExportPartsDeleter {
        void operator()(ExportParts* parts) const;
    };
    void CreateExportStore();
    void FreeExportStore();
    std::unique_ptr<ExportParts, ExportPartsDeleter> m_pExport;

    std::map<std::string, NamedCommand> m_commands;
    std::vector<std::string> m_hwEncoders;
    std::set<std::string> m_codecNames;
    // The size last given to SetProjectSize.
    ST_SIZE m_projectSize;
};

// The interface object while the engine is loaded.
extern VX_API CVXIFHandler* g_pVXIFHandler;
