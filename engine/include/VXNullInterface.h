// CVXNullInterface: an engine interface that answers every operation with
// its failure value (0, -1, null, nothing; 1 for IsNotUseProxyClip, 'b' false
// for an unknown named command) and touches nothing. The engine's
// implementation builds on it for the operations not served yet; stand-ins of
// the engine in tests override what they need. Owned by whoever makes it; any
// thread.
#pragma once

#include "VXInterface.h"

// Holds no state, so a setter never changes what a getter answers: SetVolume(0.5, 0) followed by
// GetVolume() still gives 0.0. No body reads or writes through a pointer argument, so null
// arguments are accepted and out values keep what the caller put there. The failure value differs
// between methods, 0 for some and -1 for others, so one test does not fit them all. With override
// on each operation, a signature changed in CVXInterface stops the build here.
class CVXNullInterface : public CVXInterface {
public:
    CVXNullInterface() = default;
    virtual ~CVXNullInterface() = default;

    // CVXInterfaceHostFacts passes this result and the pointer straight through, so a host asking
    // for its facts gets 0 and finds its own earlier value behind the pointer.
    int GetExportState(int*) override { return 0; }
    void SetPreviewWindow(void*, intptr_t, intptr_t) override {}
    void ResizePreview(unsigned, unsigned) override {}
    // Neither output is written and there is no result to tell so. A caller has to initialise both
    // before the call, or it reads indeterminate values.
    void GetPreviewSize(int*, int*) override {}
    void GetOutputSize(int*, int*) override {}
    void GetProfileSize(int*) override {}
    // The second size is not filled from the first; it stays as the caller left it.
    void FitSize(ST_SIZE*, ST_SIZE*) override {}
    void SetSuspendRedraw(int) override {}
    // The one query here that answers 1. A derived class that serves proxy clips has to override
    // it along with CreateProxyClip and UseClipProxy.
    int IsNotUseProxyClip(CVXIFObject*) override { return 1; }
    int HasPreviewProducer() override { return 0; }
    void Seek(int) override {}
    void Play() override {}
    void Pause() override {}
    void Rewind() override {}
    void StopPreview() override {}
    void HoldPreviewConsumer(int) override {}
    void SetRefreshLock(int) override {}
    void RefreshPreview(intptr_t, intptr_t, intptr_t) override {}
    void RedrawPreview(intptr_t, intptr_t, intptr_t) override {}
    void StartExport(const char*) override {}
    void StopExport() override {}
    int64_t GetProjectSize(ST_SIZE*) override { return 0; }
    void SetProjectSize(ST_SIZE*) override {}
    void SetVolume(double, int) override {}
    double GetVolume() override { return 0.0; }
    // Zero is no usable divisor: a caller that turns frames into seconds with this rate has to
    // check it first.
    double GetFPS() override { return 0.0; }
    int TimeToFrames(float, int) override { return 0; }
    int GetEngineMode() override { return 0; }
    void PreviewClip(CVXIFObject*) override {}
    void PreviewTrackClip(CVXIFObject*, int) override {}
    void PreviewTimeline(int) override {}
    void SetBlankPreview(int) override {}
    void PreviewOverlay(CVXIFObject*, CVXIFObject**, int) override {}
    void ShowOverlayTracks(int) override {}
    void PreviewTrackClipAt(CVXIFObject*, int, int) override {}
    void ShowPlacedTracks(int) override {}
    int GrowTimelineLength() override { return 0; }
    // Stays 0 after SetTimelineLength(300), as nothing is stored. A derived class that needs the
    // length to read back overrides both.
    int GetTimelineLength() override { return 0; }
    void SetTimelineLength(int) override {}
    int GetTimelineSeconds() override { return 0; }
    void ResetTimelineLength() override {}
    int SetFixedTimelineLength(int) override { return 0; }
    int GetMaxTimelineSeconds() override { return 0; }
    void SetPlayLoopRange(ST_RANGE*, int) override {}
    void ClearPlayLoopRange() override {}
    CVXIFObject* GetMultiTrack() override { return nullptr; }
    CVXIFObject* OpenPreviewClip(const char*, int) override { return nullptr; }
    // Null for any path, so callers have to test the result before putting the clip on a track.
    CVXIFObject* CreateClip(const char*, int, int, float, int, int, int) override
    { return nullptr; }
    CVXIFObject* CreateProxyClip(CVXIFObject*, int, int) override { return nullptr; }
    CVXIFObject* CreateUnitClip(int, int, int*, int, int) override { return nullptr; }
    // Matches the creators above, which hand out nothing. A derived class that returns real
    // objects has to override the release methods too, or its objects are never freed.
    void ReleaseObjectValue(CVXIFObject*) override {}
    int SetClipProxy(CVXIFObject*, const char*, int) override { return 0; }
    int UseClipProxy(CVXIFObject*, int) override { return 0; }
    int ShowClip(CVXIFObject*) override { return 0; }
    CVXIFObject* AddTrack(int) override { return nullptr; }
    CVXIFObject* InsertTrack(int, int) override { return nullptr; }
    void RemoveTrack(int) override {}
    // Answers -1 where SplitClip and MoveClip answer 0. Since -1 counts as true in C++, a plain
    // truth test would take this failure for success; test for a negative value.
    int InsertClip(CVXIFObject*, CVXIFObject*, int, int, int) override { return -1; }
    int InsertTrackClip(CVXIFObject*, CVXIFObject*, int, int, int) override { return -1; }
    int InsertBlank(CVXIFObject*, int, int) override { return -1; }
    // Keeps no nesting count, so a begin without its end has no effect on later inserts.
    void BeginTrackAppends(CVXIFObject*) override {}
    void EndTrackAppends(CVXIFObject*) override {}
    int SplitClip(CVXIFObject*, int, int) override { return 0; }
    int ReplaceClipWithBlank(CVXIFObject*, int) override { return 0; }
    int SetClipSection(CVXIFObject*, int, int, int) override { return 0; }
    int MoveClip(CVXIFObject*, int, int) override { return 0; }
    int ReplaceClipSource(CVXIFObject*, CVXIFObject*, int, int) override { return 0; }
    int SetUnlimitedClipLength(CVXIFObject*, int, int, int) override { return 0; }
    CVXIFObject* DetachClip(CVXIFObject*, int) override { return nullptr; }
    int RemoveClip(CVXIFObject*, int) override { return 0; }
    CVXIFObject* GetTrackClip(CVXIFObject*, int) override { return nullptr; }
    int AttachClipFilter(CVXIFObject*, CVXIFFilter*) override { return 0; }
    int AttachFilterAt(CVXIFObject*, int, CVXIFFilter*) override { return 0; }
    int InsertFilterAt(CVXIFObject*, int, CVXIFFilter*, int) override { return 0; }
    int MoveClipFilter(CVXIFObject*, int, int, int) override { return 0; }
    void DetachClipFilter(CVXIFObject*, CVXIFFilter*) override {}
    void DetachFilterAt(CVXIFObject*, int, CVXIFFilter*) override {}
    int InsertTransFilter(CVXIFObject*, int, CVXIFTransFilter*) override { return 0; }
    void RemoveTransFilter(CVXIFObject*, CVXIFTransFilter*) override {}
    void RemoveTransFilters(CVXIFObject*, CVXIFTransFilter**, int) override {}
    int SetTransFilterSection(CVXIFObject*, int, ST_SECTION*) override { return 0; }
    int MoveTransFilter(CVXIFObject*, int, int, ST_SECTION*) override { return 0; }
    int UpdateTransFiltersSection(CVXIFObject*) override { return 0; }
    int PlantTransition(CVXIFTransition*, int) override { return 0; }
    void RemoveTransition(CVXIFTransition*) override {}
    void RemoveTransitions(CVXIFTransition**, int) override {}
    void SetTrackHide(CVXIFObject*, int, int) override {}
    CVXIFAVProperty* GetClipAVProperty(CVXIFObject*, intptr_t, intptr_t) override
    { return nullptr; }
    void ReleaseAVProperty(CVXIFAVProperty**) override {}
    CVXIFFilter* CreateFilter(int, int) override { return nullptr; }
    // Takes the address of the caller's pointer but does not null it. Code that relies on the
    // pointer being null after a release needs an override that sets it.
    void ReleaseFilter(CVXIFFilter**) override {}
    CVXIFTransition* CreateTransition(int, int) override { return nullptr; }
    void ReleaseTransition(CVXIFTransition**) override {}
    CVXIFTransFilter* CreateTransFilter(int, int) override { return nullptr; }
    void ReleaseTransFilter(CVXIFTransFilter**) override {}
    CVXIFTextActor* CreateTextActor(int) override { return nullptr; }
    void ReleaseTextActor(CVXIFTextActor**) override {}
    int IsUnlimitedClip(CVXIFObject*) override { return 0; }
    CVXIFObjUnit* GetClipObjUnit(CVXIFObject*, intptr_t, intptr_t) override { return nullptr; }
    void ReleaseObjUnit(CVXIFObjUnit**) override {}
    void ReleaseObjProperty(CVXIFObjProperty**) override {}
    CVXIFObject* GetClipFrame(CVXIFObject*, int) override { return nullptr; }
    CVXIFObject* RenderFrameImage(CVXIFObject*, int, int, SVX_IMGDATA*) override { return nullptr; }
    int GetClipOriginalFrames(CVXIFObject*) override { return 0; }
    void GetClipProxyInfo(CVXIFObject*, SVX_CLIP_PROXY_INFO*) override {}
    int GetLength(CVXIFObject*) override { return 0; }
    int GetClipLength(CVXIFObject*) override { return 0; }
    // -1 is also what SVX_SHOWN_POSITION holds for no position; 0 would read as the first frame.
    int GetShownFramePosition() override { return -1; }
    int GetPosition(CVXIFObject*, SVX_MTIME*) override { return -1; }
    // Answers 0 although GetPosition answers -1, and leaves the length unwritten. The position
    // from this call therefore cannot be told from a real position 0.
    int GetPositionAndLength(CVXIFObject*, int*) override { return 0; }
    int GetSection(CVXIFObject*, int*, int*) override { return 0; }
    void SetSection(CVXIFObject*, int, int) override {}
    void GetClipResolution(CVXIFObject*, int*, int*) override {}
    void ReCalcClipDuration(CVXIFObject*) override {}
    void ApplyProfileFPS(int) override {}
    int GetClipStartPosition(CVXIFObject*, int) override { return -1; }
    void GetClipPlayTime(CVXIFObject*, int, ST_RANGE*, SVX_MTIME*, SVX_MTIME*) override {}
    // -1 means not time-warped, as in SVX_TRACK_CLIP_STATE, so a clip is taken as unwarped and not
    // as running at 0 percent.
    int GetClipWarpSpeed(CVXIFObject*) override { return -1; }
    int GetTrackClipWarpSpeed(CVXIFObject*, int) override { return -1; }
    int GetClipWarpReverse(CVXIFObject*) override { return 0; }
    int GetTrackClipWarpReverse(CVXIFObject*, int) override { return 0; }
    void ReleaseObject(CVXIFObject**) override {}
    // Null even for a valid source, so the result must not be used as a copy without a test.
    CVXIFObject* DuplicateObject(CVXIFObject*) override { return nullptr; }
    int Reserved121() override { return 0; }
    void SetExportValue(int, int, void*) override {}
    void SetExportSettings(int, void*) override {}
    // The output block stays untouched, and a value given to SetExportValue under the same kind
    // and key does not come back.
    int GetExportValue(int, int, void*) override { return 0; }
    int GetExportSettings(int, void*) override { return 0; }
    int GetDurationTime(CVXIFObject*, SVX_MTIME*) override { return 0; }
    int GetPlayTime(CVXIFObject*, SVX_MTIME*) override { return 0; }
    int GetPlayTimeAt(CVXIFObject*, int, SVX_MTIME*) override { return 0; }
    int GetAudioLevelInfo(CVXIFObject*, SVX_AUDIO_LEVEL_INFO*) override { return 0; }
    CVXIFObject* CreateAudioLevel(CVXIFObject*, intptr_t, void*, int, int) override
    { return nullptr; }
    int AddUnitPicker(int, void*, CVXIFGPObjUnitPicker*) override { return 0; }
    // The argument comes by value, so an array passed in frees its element block when the
    // parameter is destroyed. The answer has type 'b', not 'v', and its intValue stays 0: a caller
    // of GetTrackClipStates that reads intValue sees 0 entries filled.
    VXValue CallNamedCommand(const char*, VXValue) override { return VXValue::Bool(false); }
    int GetClipPlayPosRange(CVXIFObject*, int, ST_RANGE*) override { return 0; }
    void RegisterNamedCommands() override {}
    // A constant 0 is the generation of a frame the preview did not make. A derived class that
    // reports shown frames across seeks has to override it, or the host cannot tell old frames
    // from new.
    uint32_t GetPreviewGeneration() override { return 0; }
};
