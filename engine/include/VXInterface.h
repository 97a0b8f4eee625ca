// CVXInterface: the editing engine's whole interface to the main program and
// the libraries below it: 135 operations in a fixed virtual-table order that
// binds every implementation and every caller. The engine owns the one
// implementation (made by VXIEG_Load, destroyed by VXIEG_Unload) and publishes
// it through g_pEngIFHandler. Callers use it on the user-interface thread
// (GetPreviewSize also from drawing code) while the engine is loaded.
//
// Engine objects cross the interface as CVXIFObject handles (VXIFObject.h),
// released only through ReleaseObject / ReleaseObjectValue, or as pointers to
// the engine object interfaces, released through their matching Release
// operation. Wrong, empty or null handles answer the operation's failure
// value (0, -1, null or nothing) and touch no engine object.
#pragma once

#include <cstdint>

#include "VXValue.h"

struct ST_SIZE;
struct ST_SECTION;
struct ST_RANGE;
struct SVX_MTIME;
struct SVX_IMGDATA;
struct SVX_CLIP_PROXY_INFO;
struct SVX_AUDIO_LEVEL_INFO;
class CVXIFObject;
class CVXIFFilter;
class CVXIFTransition;
class CVXIFTransFilter;
class CVXIFTextActor;
class CVXIFAVProperty;
class CVXIFObjUnit;
class CVXIFObjProperty;
class CVXIFGPObjUnitPicker;

// What the preview consumer shows.
enum EVX_ENGINE_MODE : int32_t {
    EVX_ENGINE_MODE_NONE = 0,      // nothing shown since load
    EVX_ENGINE_MODE_CLIP = 1,      // one clip producer
    EVX_ENGINE_MODE_TIMELINE = 2,  // the timeline
    EVX_ENGINE_MODE_TRACKCLIP = 3, // one track clip inside a part tractor
    EVX_ENGINE_MODE_PLACEMENT = 4, // a temporary placement over the timeline
};

// The host's callback: (type, first, second) -> int. Types 1-3 come from the
// preview consumer's thread, type 0 from the export consumer's.
using VXHostCallback = int (*)(unsigned type, void* first, void* second);

// The types of the host callback.
enum EVX_HOST_CALLBACK_TYPE : uint32_t {
    EVX_HOST_EXPORT_PROGRESS = 0,
    EVX_HOST_FRAME_SHOWN = 1,
    EVX_HOST_PAST_RANGE_END = 2,
    EVX_HOST_PLAY_END = 3,
};

class CVXInterface {
public:
    CVXInterface(const CVXInterface&) = delete;
    CVXInterface& operator=(const CVXInterface&) = delete;

    // Export state and sizes, preview and playback.
    virtual int GetExportState(int* grab) = 0;
    // The two trailing values are ignored. Null clears the window: nothing is
    // presented to the old one afterwards (its owner may then free it).
    virtual void SetPreviewWindow(void* window, intptr_t reserved1, intptr_t reserved2) = 0;
    virtual void ResizePreview(unsigned width, unsigned height) = 0;
    // size[0], size[1]: the export profile's while an export runs (isExport
    // 1), else the preview profile's (isExport 0); isExport may be null.
    // Without a preview controller nothing is written: callers preset both.
    virtual void GetPreviewSize(int* size, int* isExport) = 0;
    virtual void GetOutputSize(int* size, int* isExport) = 0;
    virtual void GetProfileSize(int* size) = 0;
    virtual void FitSize(ST_SIZE* in, ST_SIZE* out) = 0;
    virtual void SetSuspendRedraw(int flag) = 0;
    virtual int IsNotUseProxyClip(CVXIFObject* clip) = 0;
    virtual int HasPreviewProducer() = 0;
    virtual void Seek(int frame) = 0;
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void Rewind() = 0;
    virtual void StopPreview() = 0;
    // 1 holds the preview's consumer stopped across a run of timeline
    // changes (a project's read or clear), which would each stop and start
    // it again (a track added or removed); 0 lets go. Nested: the last 0
    // starts it again when the first 1 stopped it.
    virtual void HoldPreviewConsumer(int hold) = 0;
    virtual void SetRefreshLock(int flag) = 0;
    // The three values are ignored.
    virtual void RefreshPreview(intptr_t reserved1, intptr_t reserved2, intptr_t reserved3) = 0;
    virtual void RedrawPreview(intptr_t reserved1, intptr_t reserved2, intptr_t reserved3) = 0;
    virtual void StartExport(const char* settings) = 0;
    virtual void StopExport() = 0;
    // The size again as one value, width in the low half.
    virtual int64_t GetProjectSize(ST_SIZE* size) = 0;
    // 0 x 0 takes the size away (a project never given one).
    virtual void SetProjectSize(ST_SIZE* size) = 0;
    virtual void SetVolume(double volume, int mute) = 0;
    virtual double GetVolume() = 0;
    virtual double GetFPS() = 0;
    virtual int TimeToFrames(float base, int time) = 0;
    virtual int GetEngineMode() = 0;

    // Engine modes.
    virtual void PreviewClip(CVXIFObject* clip) = 0;
    virtual void PreviewTrackClip(CVXIFObject* trackClip, int position) = 0;
    virtual void PreviewTimeline(int frame) = 0;
    virtual void SetBlankPreview(int flag) = 0;
    virtual void PreviewOverlay(CVXIFObject* clip, CVXIFObject** tracks, int count) = 0;
    virtual void ShowOverlayTracks(int show) = 0;
    virtual void PreviewTrackClipAt(CVXIFObject* trackClip, int trackIndex, int position) = 0;
    virtual void ShowPlacedTracks(int show) = 0;

    // Timeline length and play range.
    virtual int GrowTimelineLength() = 0;
    virtual int GetTimelineLength() = 0;
    virtual void SetTimelineLength(int frames) = 0;
    virtual int GetTimelineSeconds() = 0;
    virtual void ResetTimelineLength() = 0;
    virtual int SetFixedTimelineLength(int flag) = 0;
    virtual int GetMaxTimelineSeconds() = 0;
    virtual void SetPlayLoopRange(ST_RANGE* range, int loop) = 0;
    virtual void ClearPlayLoopRange() = 0;
    virtual CVXIFObject* GetMultiTrack() = 0;

    // Clip producers.
    virtual CVXIFObject* OpenPreviewClip(const char* path, int frameType) = 0;
    virtual CVXIFObject* CreateClip(const char* path, int frameType, int show, float speed,
                                    int length, int reverse, int keepPitch) = 0;
    virtual CVXIFObject* CreateProxyClip(CVXIFObject* clip, int show, int value) = 0;
    virtual CVXIFObject* CreateUnitClip(int objectType, int subType, int* params, int show,
                                        int length) = 0;
    virtual void ReleaseObjectValue(CVXIFObject* object) = 0;
    virtual int SetClipProxy(CVXIFObject* clip, const char* proxyPath, int use) = 0;
    virtual int UseClipProxy(CVXIFObject* clip, int use) = 0;
    virtual int ShowClip(CVXIFObject* clip) = 0;

    // Tracks and clips on a track (index -1 appends).
    virtual CVXIFObject* AddTrack(int video) = 0;
    virtual CVXIFObject* InsertTrack(int video, int index) = 0;
    virtual void RemoveTrack(int index) = 0;
    virtual int InsertClip(CVXIFObject* track, CVXIFObject* clip, int in, int out, int index) = 0;
    virtual int InsertTrackClip(CVXIFObject* track, CVXIFObject* trackClip, int in, int out,
                                int index) = 0;
    virtual int InsertBlank(CVXIFObject* track, int index, int length) = 0;
    // A track read clip by clip (a project opening) or emptied from its end:
    // between the two, clips and blanks appended to track, and its last clip
    // removed, take the same time however long it is, and the track takes up
    // its new clips' changes once, at the end. Pairs nest.
    virtual void BeginTrackAppends(CVXIFObject* track) = 0;
    virtual void EndTrackAppends(CVXIFObject* track) = 0;
    virtual int SplitClip(CVXIFObject* track, int index, int position) = 0;
    virtual int ReplaceClipWithBlank(CVXIFObject* track, int index) = 0;
    virtual int SetClipSection(CVXIFObject* track, int index, int in, int out) = 0;
    virtual int MoveClip(CVXIFObject* track, int from, int to) = 0;
    virtual int ReplaceClipSource(CVXIFObject* track, CVXIFObject* clip, int index, int value) = 0;
    virtual int SetUnlimitedClipLength(CVXIFObject* track, int index, int length, int flag) = 0;
    virtual CVXIFObject* DetachClip(CVXIFObject* track, int index) = 0;
    virtual int RemoveClip(CVXIFObject* track, int index) = 0;
    virtual CVXIFObject* GetTrackClip(CVXIFObject* track, int index) = 0;

    // Clip filters.
    virtual int AttachClipFilter(CVXIFObject* trackClip, CVXIFFilter* filter) = 0;
    virtual int AttachFilterAt(CVXIFObject* track, int clipIndex, CVXIFFilter* filter) = 0;
    virtual int InsertFilterAt(CVXIFObject* track, int clipIndex, CVXIFFilter* filter,
                               int order) = 0;
    virtual int MoveClipFilter(CVXIFObject* track, int clipIndex, int from, int to) = 0;
    virtual void DetachClipFilter(CVXIFObject* trackClip, CVXIFFilter* filter) = 0;
    virtual void DetachFilterAt(CVXIFObject* track, int clipIndex, CVXIFFilter* filter) = 0;

    // Transition filters on a track, transitions between tracks.
    virtual int InsertTransFilter(CVXIFObject* track, int index, CVXIFTransFilter* filter) = 0;
    virtual void RemoveTransFilter(CVXIFObject* track, CVXIFTransFilter* filter) = 0;
    virtual void RemoveTransFilters(CVXIFObject* track, CVXIFTransFilter** filters, int count) = 0;
    virtual int SetTransFilterSection(CVXIFObject* track, int index, ST_SECTION* section) = 0;
    virtual int MoveTransFilter(CVXIFObject* track, int from, int to, ST_SECTION* section) = 0;
    virtual int UpdateTransFiltersSection(CVXIFObject* track) = 0;
    virtual int PlantTransition(CVXIFTransition* transition, int trackIndex) = 0;
    virtual void RemoveTransition(CVXIFTransition* transition) = 0;
    virtual void RemoveTransitions(CVXIFTransition** transitions, int count) = 0;
    virtual void SetTrackHide(CVXIFObject* track, int audio, int hide) = 0;

    // Engine objects handed to the host, and their release.
    virtual CVXIFAVProperty* GetClipAVProperty(CVXIFObject* clip, intptr_t value1,
                                               intptr_t value2) = 0;
    virtual void ReleaseAVProperty(CVXIFAVProperty** property) = 0;
    virtual CVXIFFilter* CreateFilter(int category, int kind) = 0;
    virtual void ReleaseFilter(CVXIFFilter** filter) = 0;
    virtual CVXIFTransition* CreateTransition(int flag, int id) = 0;
    virtual void ReleaseTransition(CVXIFTransition** transition) = 0;
    virtual CVXIFTransFilter* CreateTransFilter(int flag, int id) = 0;
    virtual void ReleaseTransFilter(CVXIFTransFilter** filter) = 0;
    virtual CVXIFTextActor* CreateTextActor(int flag) = 0;
    virtual void ReleaseTextActor(CVXIFTextActor** actor) = 0;
    virtual int IsUnlimitedClip(CVXIFObject* clip) = 0;
    // The first trailing value is ignored, the second passed on.
    virtual CVXIFObjUnit* GetClipObjUnit(CVXIFObject* clip, intptr_t ignored, intptr_t value) = 0;
    virtual void ReleaseObjUnit(CVXIFObjUnit** unit) = 0;
    virtual void ReleaseObjProperty(CVXIFObjProperty** property) = 0;

    // Clip, track and timeline information.
    virtual CVXIFObject* GetClipFrame(CVXIFObject* clip, int position) = 0;
    // imageFormat: 1 RGB, 2 RGBA, 3 YUV 4:2:2, 4 YUV 4:2:0.
    virtual CVXIFObject* RenderFrameImage(CVXIFObject* object, int position, int imageFormat,
                                          SVX_IMGDATA* out) = 0;
    virtual int GetClipOriginalFrames(CVXIFObject* clip) = 0;
    virtual void GetClipProxyInfo(CVXIFObject* clip, SVX_CLIP_PROXY_INFO* info) = 0;
    virtual int GetLength(CVXIFObject* object) = 0;
    virtual int GetClipLength(CVXIFObject* object) = 0;
    virtual int GetShownFramePosition() = 0;
    virtual int GetPosition(CVXIFObject* object, SVX_MTIME* time) = 0;
    virtual int GetPositionAndLength(CVXIFObject* object, int* length) = 0;
    virtual int GetSection(CVXIFObject* object, int* in, int* out) = 0;
    virtual void SetSection(CVXIFObject* object, int in, int out) = 0;
    virtual void GetClipResolution(CVXIFObject* object, int* width, int* height) = 0;
    virtual void ReCalcClipDuration(CVXIFObject* clip) = 0;
    virtual void ApplyProfileFPS(int reseek) = 0;
    virtual int GetClipStartPosition(CVXIFObject* track, int index) = 0;
    virtual void GetClipPlayTime(CVXIFObject* track, int index, ST_RANGE* range, SVX_MTIME* start,
                                 SVX_MTIME* end) = 0;
    virtual int GetClipWarpSpeed(CVXIFObject* trackClip) = 0;
    virtual int GetTrackClipWarpSpeed(CVXIFObject* track, int index) = 0;
    virtual int GetClipWarpReverse(CVXIFObject* trackClip) = 0;
    virtual int GetTrackClipWarpReverse(CVXIFObject* track, int index) = 0;

    // Handles.
    virtual void ReleaseObject(CVXIFObject** object) = 0;
    virtual CVXIFObject* DuplicateObject(CVXIFObject* object) = 0;
    virtual int Reserved121() = 0;

    // Export settings (kinds 1-4).
    virtual void SetExportValue(int kind, int key, void* value) = 0;
    virtual void SetExportSettings(int kind, void* record) = 0;
    virtual int GetExportValue(int kind, int key, void* out) = 0;
    virtual int GetExportSettings(int kind, void* out) = 0;

    // Times and levels.
    virtual int GetDurationTime(CVXIFObject* object, SVX_MTIME* time) = 0;
    virtual int GetPlayTime(CVXIFObject* object, SVX_MTIME* time) = 0;
    virtual int GetPlayTimeAt(CVXIFObject* object, int position, SVX_MTIME* time) = 0;
    virtual int GetAudioLevelInfo(CVXIFObject* object, SVX_AUDIO_LEVEL_INFO* info) = 0;
    // Reads the levels of frames start..end into record.
    virtual CVXIFObject* CreateAudioLevel(CVXIFObject* object, intptr_t ignored, void* record,
                                          int start, int end) = 0;
    virtual int AddUnitPicker(int flag, void* key, CVXIFGPObjUnitPicker* picker) = 0;

    // Named commands: the argument is consumed; an unknown name answers 'b' false.
    virtual VXValue CallNamedCommand(const char* name, VXValue argument) = 0;
    virtual int GetClipPlayPosRange(CVXIFObject* track, int position, ST_RANGE* out) = 0;
    virtual void RegisterNamedCommands() = 0;

    // The preview's request count: each seek, play and switch of what the
    // preview shows adds one (never 0; 0 without a preview). The host reads
    // it before a request: a shown frame whose record carries this count or
    // an earlier one answers a request made before.
    virtual uint32_t GetPreviewGeneration() = 0;

protected:
    CVXInterface() = default;
    // Not among the operations: only the engine destroys its implementation.
    ~CVXInterface() = default;
};
