#include "VXEngine.h"

#include <cstdlib>

#include <framework/mlt.h>

#include "VXEffectFactory.h"
#include "VXGCUnitMgr.h"
#include "VXGLController.h"
#include "VXH264Probe.h"
#include "VXIFGraphic.h"
#include "VXLog.h"
#include "VXMIFactory.h"
#include "VXMIFilter.h"
#include "VXMIProfile.h"
#include "VXMultiTrack.h"
#include "VXRProducer.h"
#include "VXRenderFactory.h"
#include "VXTractor.h"
#include "VXVirtualTractor.h"
#include "VXResDataLoader.h"
#include "VXResMgr.h"

CVXEngine* g_pVXEngine = nullptr;

namespace {

// The effects make their framework filters on the preview profile.
CVXMIProfile* PreviewProfile()
{
    CVXGLController* controller = g_pVXEngine ? g_pVXEngine->GetController() : nullptr;
    return controller ? controller->GetPreviewProfile() : nullptr;
}
const bool kProfileSourceSet = (VXEffect_SetProfileSource(&PreviewProfile), true);

// An exit past the engine's close (Qt ends the program at once when its
// display connection breaks) runs the framework's own clean-up, which unloads
// its modules while the preview's sound thread still calls into one: the
// program crashed on its way out. Registered after the framework's clean-up,
// this runs before it and stops the preview.
void StopPreviewAtExit()
{
    if (CVXGLController* controller = g_pVXEngine ? g_pVXEngine->GetController() : nullptr)
        controller->StopConsumer();
}

} // namespace

namespace {

// The preview size limits without and with a hardware H.264 decoder.
constexpr ST_SIZE kSoftwareLimit{576, 324};
constexpr ST_SIZE kHardwareLimit{960, 540};

} // namespace

CVXEngine::CVXEngine() = default;

CVXEngine::~CVXEngine()
{
    ReleasePreview();
    m_pFactory.reset();
    VXI_ReleaseResMgr();
    VXI_ReleaseResLoader();
    CVXGCUnitMgr::Delete();
}

void CVXEngine::Start()
{
    m_pFactory = std::make_unique<CVXMIFactory>();
    static const bool stopsAtExit = std::atexit(&StopPreviewAtExit) == 0;
    (void)stopsAtExit;
    VXI_CreateResLoader();
    VXI_CreateResMgr();
    CVXGCUnitMgr::Create();

    m_previewLimit = kSoftwareLimit;
    if (const char* name = VXEG_ProbeH264Decoder(g_vxH264DecodeRows, 3)) {
        m_previewLimit = kHardwareLimit;
        m_hwDecodeName = name;
    }
}

int CVXEngine::InitPreview(VXHostCallback callback)
{
    // Without the framework core (its module folder missing or without
    // avformat or core) the framework's first producer would start it again
    // on its own default folder and crash there.
    if (!mlt_factory_repository()) {
        VXI_LogOut(EVX_LOG_ERROR, "engine: the framework core did not start; the engine does not start");
        return 0;
    }
    m_pGraphic = VXIGP_LoadGraphic();
    m_pCallback = callback;
    if (m_pGraphic) {
        m_pController = std::make_unique<CVXGLController>(this);
        CVXMIProfile* profile = m_pController->GetPreviewProfile();
        m_pController->SetManagerFilter(new CVXMIFilter(profile, "VXGLVFilter"));
        VXRender_SetProjectProfile(profile);
        m_pTimeline = std::make_unique<CVXMultiTrack>(profile, &CVXVirtualTractor::Make);
    }
    if (!m_pController || !m_pTimeline) {
        VXI_LogOut(EVX_LOG_ERROR, "engine: no graphics device; the engine does not start");
        ReleasePreview();
        return 0;
    }

    CVXMIProfile* profile = m_pController->GetPreviewProfile();
    m_pBGFilter = std::make_unique<CVXMIFilter>(profile, "VXDRENDER.BG");
    // Through the loader, which gives it the normalising filters.
    mlt_producer black = mlt_factory_producer(profile->GetHandle(), nullptr, "color:black");
    if (!black) {
        VXI_LogOut(EVX_LOG_WARNING, "engine: no black producer; nothing shows when nothing is chosen");
        return 1;
    }
    m_pBlackProducer = new CVXRProducer(black);
    mlt_producer_close(black);
    m_pBlackProducer->Set("length", 1);
    m_pBlackProducer->Set("id", "black");
    m_pBlackProducer->Set("test_audio", 0);
    return 1;
}

void CVXEngine::ReleasePreview()
{
    // A hold still taken leaves the consumer as it is.
    m_nConsumerHolds = 0;
    if (m_pConsumerHold)
        m_pConsumerHold->Forget();
    m_pConsumerHold.reset();
    if (m_pController && m_pController->GetShownProducer())
        m_pController->DetachProducer(1);
    m_pActivePlacement = nullptr;
    m_pBGFilter.reset();
    m_pTimeline.reset();
    if (m_pController) {
        VXRender_SetProjectProfile(nullptr);
        m_pController.reset();
    }
    if (m_pBlackProducer) {
        m_pBlackProducer->Release();
        m_pBlackProducer = nullptr;
    }
    if (m_pGraphic) {
        VXIGP_UnLoadGraphic();
        m_pGraphic = nullptr;
    }
    m_pCallback = nullptr;
}

void CVXEngine::ApplyTimelineLength()
{
    CVXTractor* tractor = m_pTimeline ? m_pTimeline->GetTractor() : nullptr;
    const uint8_t flags = tractor ? m_pTimeline->GetFlags() : 0;
    if (!tractor || (flags & CVXMultiTrack::kLengthApplied))
        return;
    tractor->SetBaseLength(m_pTimeline->GetLength());
    m_pTimeline->SetFlags(flags | CVXMultiTrack::kLengthApplied);
}

void CVXEngine::CutToContent()
{
    CVXTractor* tractor = m_pTimeline ? m_pTimeline->GetTractor() : nullptr;
    const uint8_t flags = tractor ? m_pTimeline->GetFlags() : 0;
    if (!tractor || !(flags & CVXMultiTrack::kLengthApplied))
        return;
    tractor->SetBaseLength(tractor->GetContentLength(0));
    m_pTimeline->SetFlags(flags & ~CVXMultiTrack::kLengthApplied);
}

void CVXEngine::SetTimelineLength(int frames)
{
    m_pTimeline->StoreLength(frames);
    if (CVXTractor* tractor = m_pTimeline->GetTractor())
        tractor->SetBaseLength(frames);
}
