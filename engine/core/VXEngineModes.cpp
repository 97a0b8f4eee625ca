// CVXEngine: the engine modes, what the preview shows in each, and the
// timeline's preparation for playback and for a frame-rate change.
#include <framework/mlt.h>

#include "VXEngine.h"
#include "VXGeometry.h"
#include "VXImageFunc.h"
#include "VXGLController.h"
#include "VXMIConsumer.h"
#include "VXMIProfile.h"
#include "VXMultiTrack.h"
#include "VXRProducer.h"
#include "VXRTRTorProcucer.h"
#include "VXRenderFactory.h"
#include "VXRObjUnit.h"
#include "VXTrack.h"
#include "VXTractor.h"
#include "VXVirtualTractor.h"

namespace {

// Play-range modes: from the range in to the end, from 0 to the range out,
// within the range.
constexpr uint8_t kRangeFromIn = CVXRTRTorProcucer::kStartAtRangeIn;
constexpr uint8_t kRangeToOut = CVXRTRTorProcucer::kEndAtRangeOut;
constexpr uint8_t kRangeWithin = kRangeFromIn | kRangeToOut;

// Converts the play range from one frame rate to another, always from the
// range kept before the first change, so that going back restores it exactly.
void RetimeRange(CVXRTRTorProcucer* view, float from, float to)
{
    if (!view->HasRange())
        return;
    CVXRange range;
    view->GetRange(range.start, range.end);
    CVXRange kept;
    float keptRate = 0.0f;
    view->GetKeptRange(kept.start, kept.end, keptRate);
    if (kept.start == -1 && kept.end == -1) {
        view->SetKeptRange(range.start, range.end, from);
        VXI_ReCalcRange(range, from, to);
    } else {
        range = kept;
        if (to == keptRate)
            view->SetKeptRange(-1, -1, 0.0f);
        else
            VXI_ReCalcRange(range, keptRate, to);
    }
    view->SetRange(range.start, range.end);
    if (view->IsArmed())
        view->ApplySection();
}

// Keeps the preview consumer stopped for a scope when it ran: its threads
// pull frames from the tracks and time-warp producers that a re-timing
// changes and rebuilds. Started again at the scope's end.
class CConsumerRest {
public:
    explicit CConsumerRest(CVXGLController* controller)
        : m_pController(controller),
          m_bRunning(controller->GetConsumer() && !controller->GetConsumer()->IsStopped())
    {
        if (m_bRunning)
            m_pController->StopConsumer();
    }
    ~CConsumerRest()
    {
        if (m_bRunning)
            m_pController->StartConsumer();
    }
    CConsumerRest(const CConsumerRest&) = delete;
    CConsumerRest& operator=(const CConsumerRest&) = delete;

private:
    CVXGLController* m_pController;
    bool m_bRunning;
};

} // namespace

CVXRTRTorProcucer* CVXEngine::GetTimelineView() const
{
    return m_pTimeline ? CVXRTRTorProcucer::GetTractorProducer(m_pTimeline->GetTractor()) : nullptr;
}

void CVXEngine::EndPlacement()
{
    if (!m_pActivePlacement)
        return;
    m_pActivePlacement->Clear();
    m_pActivePlacement = nullptr;
}

void CVXEngine::ShowOnPreview(CVXRProducer* producer)
{
    if (m_nMode != EVX_ENGINE_MODE_CLIP && m_nMode != EVX_ENGINE_MODE_TRACKCLIP)
        return;
    CVXGLController* controller = m_pController.get();
    if (controller) {
        if (producer && producer != controller->GetShownProducer()) {
            controller->SetProducer(producer, nullptr, 0);
            controller->Seek(0);
        } else if (!producer && controller->GetShownProducer()) {
            controller->SetProducer(nullptr, nullptr, 0);
            controller->ClearView();
        }
    }
    EndPlacement();
}

void CVXEngine::EnterClipMode(CVXRProducer* producer)
{
    if (m_nMode == EVX_ENGINE_MODE_CLIP && producer && m_pController &&
        producer == m_pController->GetShownProducer())
        return;
    EndPlacement();
    m_nMode = EVX_ENGINE_MODE_CLIP;
    ShowOnPreview(producer ? producer : m_pBlackProducer);
}

void CVXEngine::ShowInClipMode(CVXRProducer* producer)
{
    if (m_nMode == EVX_ENGINE_MODE_CLIP)
        ShowOnPreview(producer);
    else
        EnterClipMode(producer);
}

void CVXEngine::EnterTimelineMode(int frame)
{
    CVXGLController* controller = m_pController.get();
    if (!controller)
        return;
    // The consumer thread reads the shown producer and its frame-position
    // record under the lock; the switch lets go of it around the consumer's
    // stop and start.
    CVXControllerLock lock(controller->GetMutex());
    if (m_nMode == EVX_ENGINE_MODE_TIMELINE) {
        if (frame != -1)
            controller->Seek(frame);
        return;
    }
    CVXRTRTorProcucer* view = GetTimelineView();
    if (controller->GetConsumer())
        LeaveBlankPreview();
    EndPlacement();
    if (view && view == controller->GetShownProducer())
        controller->GetFrmPosition()->Clear();
    else
        controller->SetProducer(view, nullptr, 0);
    if (m_nMode == EVX_ENGINE_MODE_TRACKCLIP)
        m_pTimeline->SetPartTractor(nullptr);
    if (frame != -1)
        controller->Seek(frame);
    m_nMode = EVX_ENGINE_MODE_TIMELINE;
}

void CVXEngine::LeaveBlankPreview()
{
    CVXControllerLock lock(m_pController->GetMutex());
    if (!(m_pController->GetFlags() & CVXXController::kFlagClearGPUData))
        return;
    m_pController->SetFlags(CVXXController::kFlagClearGPUData, 0);
    m_pController->ClearData();
    mlt_pool_purge();
}

void CVXEngine::SetBlankMode(int flag)
{
    CVXGLController* controller = m_pController.get();
    if (!controller || !controller->GetConsumer())
        return;
    if (!flag) {
        LeaveBlankPreview();
        return;
    }
    {
        CVXControllerLock lock(controller->GetMutex());
        controller->SetFlags(CVXXController::kFlagClearGPUData, 1);
    }
    if (m_pBlackProducer != controller->GetShownProducer()) {
        EndPlacement();
        m_nMode = EVX_ENGINE_MODE_CLIP;
        ShowOnPreview(m_pBlackProducer);
    }
    EndPlacement();
    // 300 seconds, even below the content: the blank preview shows no timeline.
    const int length = int(controller->GetPreviewProfile()->GetFPS() * 300);
    if (length != m_pTimeline->GetLength())
        SetTimelineLength(length);
}

void CVXEngine::ShowPlacement(CVXVirtualTractor* placement)
{
    m_pActivePlacement = placement;
    // In mode 2 the timeline's view is attached already and only takes the
    // range; otherwise it is attached with it.
    const int range[2] = {placement->GetStart(), placement->GetEnd()};
    m_pController->SetProducer(GetTimelineView(), range, 0);
    m_nMode = EVX_ENGINE_MODE_PLACEMENT;
    m_pController->Seek(placement->GetStart());
}

void CVXEngine::PlaceOverlay(CVXRProducer* producer, CVXTrack** tracks, int count)
{
    CVXVirtualTractor* placement = m_pTimeline ? m_pTimeline->GetPlacementTractor() : nullptr;
    if (!m_pController || !placement ||
        !placement->PlaceAt(m_pController->GetPreviewProfile(), producer, tracks, count)) {
        m_pActivePlacement = nullptr;
        return;
    }
    ShowPlacement(placement);
}

void CVXEngine::PlaceTrackClip(CVXRTrackClip* clip, int trackIndex, int position)
{
    CVXVirtualTractor* placement = m_pTimeline ? m_pTimeline->GetPlacementTractor() : nullptr;
    if (!m_pController || !placement ||
        !placement->PlaceTrackClip(m_pController->GetPreviewProfile(), clip, trackIndex, position)) {
        m_pActivePlacement = nullptr;
        return;
    }
    ShowPlacement(placement);
}

void CVXEngine::PrepareTimelinePlay()
{
    CVXTractor* tractor = m_pTimeline ? m_pTimeline->GetTractor() : nullptr;
    if (!tractor)
        return;
    if (m_nMode == EVX_ENGINE_MODE_PLACEMENT) {
        CutToContent();
        return;
    }
    if (m_nMode != EVX_ENGINE_MODE_TIMELINE)
        return;

    const int pos = tractor->GetPosition();
    CVXRTRTorProcucer* view = CVXRTRTorProcucer::GetTractorProducer(tractor);
    const int content = tractor->GetContentLength(0);
    // Playback ends at the last frame of content.
    CutToContent();
    if (!view || !view->HasRange()) {
        if (pos > content - 1)
            m_pController->Seek(content - 1);
        return;
    }
    int start = 0;
    int end = 0;
    view->GetRange(start, end);
    if (pos < start) {
        view->Arm(kRangeToOut);
        ReattachTimeline();
        return;
    }
    if (pos == end - 1 || pos == content - 1) {
        view->Arm(kRangeWithin);
        ReattachTimeline();
        m_pController->Seek(0);
        return;
    }
    // The range ends before end: a cursor on end is past it, like one beyond,
    // and plays on from there (within the range it would be seeked past the
    // range's last frame and play nothing).
    view->Arm(pos >= end ? kRangeFromIn : kRangeWithin);
    ReattachTimeline();
    m_pController->Seek(pos - start);
}

void CVXEngine::ReattachTimeline()
{
    if (m_nMode != EVX_ENGINE_MODE_TIMELINE)
        return;
    CVXRTRTorProcucer* view = GetTimelineView();
    if (!view)
        return;
    if (view->IsArmed()) {
        int section[2] = {-1, -1};
        view->GetAppliedSection(section[0], section[1]);
        m_pController->SetProducer(view, section, 1);
        return;
    }
    if (!view->HasRange())
        return;
    const int shown =
        m_pController->GetShownProducer() ? m_pController->GetFrmPosition()->GetPosition() : -1;
    m_pController->SetProducer(view, nullptr, 0);
    if (shown >= 0)
        m_pController->Seek(shown);
}

void CVXEngine::RetimeToProfile(int reseek)
{
    CVXGLController* controller = m_pController.get();
    if (!controller)
        return;
    const float from = float(controller->GetProjectProfile()->GetFPS());
    const float to = float(controller->GetPreviewProfile()->GetFPS());
    if (from == to || from <= 0.0f)
        return;

    CVXTractor* tractor = m_pTimeline->GetTractor();
    {
        CConsumerRest rest(controller);
        if (tractor && tractor->GetCount() > tractor->GetFirstUserIndex()) {
            CVXRetimedParents retimed;
            for (int i = tractor->GetFirstUserIndex(); i < tractor->GetCount(); ++i) {
                std::unique_ptr<CVXTrack> track(tractor->GetTrack(i));
                if (track)
                    track->ReCalcDuration(from, to, retimed);
            }
            if (CVXRTRTorProcucer* view = CVXRTRTorProcucer::GetTractorProducer(tractor))
                RetimeRange(view, from, to);
        }

        // Whole seconds at the old rate, times the new rate.
        const int length = int(float(int(float(m_pTimeline->GetLength()) / from)) * to);
        SetTimelineLength(length);
    }

    if (m_nMode == EVX_ENGINE_MODE_TIMELINE) {
        if (!reseek || !tractor)
            return;
        const int position = tractor->GetPosition();
        controller->GetFrmPosition()->Clear();
        controller->Seek(controller->ConvertPosition(from, position));
        return;
    }
    controller->RefreshOrRedraw();
}

void CVXEngine::QueryPreviewSize(int* size, int* isExport, const CVXMIProfile* exporting)
{
    if (!m_pController || !size)
        return;
    const CVXMIProfile* profile = exporting ? exporting : m_pController->GetPreviewProfile();
    if (!profile)
        return;
    size[0] = profile->GetWidth();
    size[1] = profile->GetHeight();
    if (isExport)
        *isExport = exporting ? 1 : 0;
}

CVXRProducer* CVXEngine::NewUnitProducer(int type, int subType, int* params, int show, int length)
{
    CVXGLController* controller = m_pController.get();
    if (!controller)
        return nullptr;
    auto producer = new CVXRProducer();
    if (!producer->New(controller->GetPreviewProfile(), EVX_OBJ_TYPE(type))) {
        producer->Release();
        return nullptr;
    }
    if (producer->IsUnlimited() && length != -1) {
        producer->Set("length", length);
        producer->Set("out", length - 1);
    }
    producer->IsHasVideo(); // records the stream kinds of its object type
    if (CVXRObjUnit* unit = VXRender_NewObjUnit(producer, type, subType, params))
        producer->SetObjUnit(unit);
    if (!show)
        return producer;

    controller->DetachProducer(0);
    controller->ShowProducer(producer);
    // The controller holds its own reference now; the caller's handle adds one.
    producer->Release();
    if (controller->GetConsumer())
        LeaveBlankPreview();
    ShowInClipMode(producer);
    return producer;
}

void CVXEngine::ReleaseClip(CVXRProducer* producer)
{
    CVXGLController* controller = m_pController.get();
    if (m_pActivePlacement && m_pActivePlacement->GetPlaced() == producer) {
        m_pActivePlacement->Clear();
        m_pActivePlacement = nullptr;
        ShowOnPreview(m_pBlackProducer);
    } else if (controller && producer == controller->GetShownProducer()) {
        // ShowOnPreview acts only in clip and track-clip modes.
        ShowOnPreview(m_pBlackProducer);
    }
    producer->Release();
}

CVXEngine::ConsumerGuard::ConsumerGuard(CVXEngine* engine)
{
    if (!engine || !engine->m_pController)
        return;
    if (engine->m_nMode != EVX_ENGINE_MODE_TIMELINE && engine->m_nMode != EVX_ENGINE_MODE_PLACEMENT)
        return;
    CVXGLController* controller = engine->m_pController.get();
    // A consumer stopped before stays stopped: only the guard's own stop is undone.
    if (!controller->GetConsumer() || (controller->GetFlags() & CVXXController::kFlagConsumerStopped))
        return;
    m_pController = controller;
    m_pController->StopConsumer();
}

void CVXEngine::HoldConsumer(bool hold)
{
    if (hold) {
        if (m_nConsumerHolds++ == 0)
            m_pConsumerHold = std::make_unique<ConsumerGuard>(this);
    } else if (m_nConsumerHolds > 0 && --m_nConsumerHolds == 0) {
        m_pConsumerHold.reset();
    }
}

CVXEngine::ConsumerGuard::~ConsumerGuard()
{
    // A start that overruns is logged by the controller; the edit stands.
    if (m_pController)
        m_pController->StartConsumer();
}
