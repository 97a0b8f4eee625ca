// CVXEngine: the engine object: the framework factory, the preview
// controller, the timeline, the black producer and the background filter, the
// engine mode and the active placement. One per process, made by
// CVXIFHandler::StartEngine and destroyed by CVXIFHandler::StopEngine; the
// interface operations reach it through g_pVXEngine. User-interface thread,
// except the CVXPreviewEngine reads, which the consumer thread makes too.
#pragma once

#include <memory>
#include <string>

#include "VXDefs.h"
#include "VXInterface.h"
#include "VXPreviewEngine.h"

class CVXGLController;
class CVXIFGraphic;
class CVXMIFactory;
class CVXMIFilter;
class CVXMIProfile;
class CVXMultiTrack;
class CVXRProducer;
class CVXRTRTorProcucer;
class CVXRTrackClip;
class CVXTrack;
class CVXVirtualTractor;

class VX_API CVXEngine final : public CVXPreviewEngine {
public:
    CVXEngine();
    CVXEngine(const CVXEngine&) = delete;
    CVXEngine& operator=(const CVXEngine&) = delete;
    // ReleasePreview, then the framework core and the base library's shared
    // objects go.
    ~CVXEngine() override;

    // Start steps 7-9: the framework factory, the shared objects of the base
    // library and the H.264 probe that sets the preview size limit.
    void Start();
    // Start steps 11-14; 0 after undoing what it built.
    int InitPreview(VXHostCallback callback);
    // The first half of the stop: the preview, the timeline, the controller
    // and the graphics device go.
    void ReleasePreview();

    // CVXPreviewEngine.
    IVXHostTarget* GetPreviewTarget() override { return m_pPreviewTarget; }
    VXHostCallback GetHostCallback() override { return m_pCallback; }
    ST_SIZE GetPreviewLimit() override { return m_previewLimit; }
    CVXMIFilter* GetBGFilter() override { return m_pBGFilter.get(); }
    // "cuda", "d3d11va" or "dxva2" when the H.264 probe opened that device, else null.
    const char* GetHWDecodeName() override
    {
        return m_hwDecodeName.empty() ? nullptr : m_hwDecodeName.c_str();
    }

    int GetMode() const { return m_nMode; }
    void SetMode(int mode) { m_nMode = mode; }
    void SetPreviewTarget(IVXHostTarget* target) { m_pPreviewTarget = target; }
    CVXGLController* GetController() const { return m_pController.get(); }
    CVXMultiTrack* GetTimeline() const { return m_pTimeline.get(); }
    CVXRProducer* GetBlackProducer() const { return m_pBlackProducer; }
    CVXVirtualTractor* GetActivePlacement() const { return m_pActivePlacement; }
    // The timeline's producer view (made on first use), or null while the
    // timeline has no tractor.
    CVXRTRTorProcucer* GetTimelineView() const;
    void SetActivePlacement(CVXVirtualTractor* placement) { m_pActivePlacement = placement; }

    // Mode switches and preview preparation (VXEngineModes.cpp).
    void EndPlacement();
    void ShowOnPreview(CVXRProducer* producer);
    void EnterClipMode(CVXRProducer* producer);
    // A newly shown clip: ShowOnPreview in clip mode, else EnterClipMode.
    void ShowInClipMode(CVXRProducer* producer);
    void EnterTimelineMode(int frame);
    void SetBlankMode(int flag);
    void PlaceOverlay(CVXRProducer* producer, CVXTrack** tracks, int count);
    // The track-clip form of PlaceOverlay (PreviewTrackClipAt).
    void PlaceTrackClip(CVXRTrackClip* clip, int trackIndex, int position);
    void PrepareTimelinePlay();
    void ReattachTimeline();
    // Re-times the tracks from the project rate to the preview rate with the
    // preview consumer at rest, then seeks (reseek) or refreshes.
    void RetimeToProfile(int reseek);
    // The preview profile's size, or the export profile's while exporting
    // (active export profile, null when none); isExport (may be null) says which.
    void QueryPreviewSize(int* size, int* isExport, const CVXMIProfile* exporting);
    CVXRProducer* NewUnitProducer(int type, int subType, int* params, int show, int length);
    // The base track back to the stored timeline length (length applied), or
    // cut to the content so that playback and export end at the last cut.
    void ApplyTimelineLength();
    void CutToContent();
    // Stores a length as it is (no minimum) and stretches the base track to it.
    void SetTimelineLength(int frames);
    // Drops a clip handle's reference, first taking the producer off the
    // preview or out of the active placement when it is shown there.
    void ReleaseClip(CVXRProducer* producer);

    // Stops the preview consumer around a timeline change in modes 2 and 4.
    class ConsumerGuard {
    public:
        explicit ConsumerGuard(CVXEngine* engine);
        ConsumerGuard(const ConsumerGuard&) = delete;
        ConsumerGuard& operator=(const ConsumerGuard&) = delete;
        ~ConsumerGuard();
        // Leaves the consumer as it is at the end.
        void Forget() { m_pController = nullptr; }

    private:
        CVXGLController* m_pController = nullptr;
    };
    // One guard across nested holds: the changes' own guards find the
    // consumer stopped and leave it so.
    void HoldConsumer(bool hold);

private:
    // Makes placement the active one and shows the timeline over its range
    // (steps 2-4 of PlaceOverlay).
    void ShowPlacement(CVXVirtualTractor* placement);
    // Clears a set blank-preview flag with the GPU data and the memory pool.
    void LeaveBlankPreview();

    int m_nMode = EVX_ENGINE_MODE_NONE;
    IVXHostTarget* m_pPreviewTarget = nullptr;
    std::unique_ptr<CVXMIFactory> m_pFactory;
    std::unique_ptr<CVXGLController> m_pController;
    int m_nConsumerHolds = 0;
    std::unique_ptr<ConsumerGuard> m_pConsumerHold; // goes before the controller
    std::unique_ptr<CVXMultiTrack> m_pTimeline;
    CVXVirtualTractor* m_pActivePlacement = nullptr;
    CVXIFGraphic* m_pGraphic = nullptr;
    CVXRProducer* m_pBlackProducer = nullptr;
    std::unique_ptr<CVXMIFilter> m_pBGFilter;
    std::string m_hwDecodeName;
    ST_SIZE m_previewLimit{576, 324};
    VXHostCallback m_pCallback = nullptr;
};

// The engine object while one is loaded.
extern VX_API CVXEngine* g_pVXEngine;
