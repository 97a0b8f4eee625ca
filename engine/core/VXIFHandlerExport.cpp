// CVXIFHandler: export start and stop and the export settings store.
#include <memory>

#include "VXEngine.h"
#include "VXExportController.h"
#include "VXExportStore.h"
#include "VXGLController.h"
#include "VXIFHandler.h"
#include "VXLog.h"
#include "VXMultiTrack.h"
#include "VXRTRTorProcucer.h"
#include "VXTractor.h"

struct CVXIFHandler::ExportParts {
    CVXExportStore store;
    CVXExportController controller;
};

void CVXIFHandler::ExportPartsDeleter::operator()(ExportParts* parts) const { delete parts; }

void CVXIFHandler::CreateExportStore() { m_pExport.reset(new ExportParts); }

void CVXIFHandler::FreeExportStore() { m_pExport.reset(); }

CVXExportController* CVXIFHandler::GetExportController() const
{
    return m_pExport ? &m_pExport->controller : nullptr;
}

CVXMIProfile* CVXIFHandler::ActiveExportProfile() const
{
    return m_pExport ? m_pExport->controller.GetActiveProfile() : nullptr;
}

CVXExportStore* CVXIFHandler::GetExportStore() const { return m_pExport ? &m_pExport->store : nullptr; }

namespace {

// The timeline's play-range view while the timeline is shown with a range.
CVXRTRTorProcucer* TimelineRange(CVXEngine& engine)
{
    if (engine.GetMode() != EVX_ENGINE_MODE_TIMELINE)
        return nullptr;
    CVXRTRTorProcucer* view = engine.GetTimelineView();
    return view && view->HasRange() ? view : nullptr;
}

} // namespace

void CVXIFHandler::StartExport(const char* path)
{
    CVXGLController* controller = Controller();
    if (!controller || !m_pExport)
        return;
    CVXEngine& engine = *g_pVXEngine;
    // The cut below rebuilds the playlists the preview consumer reads from on
    // its own thread: the preview stops first (the export takes it over anyway).
    controller->StopConsumer();
    // Export ends at the last cut, over the play range when there is one.
    engine.CutToContent();
    CVXRTRTorProcucer* range = TimelineRange(engine);
    if (range) {
        range->Arm(CVXRTRTorProcucer::kStartAtRangeIn | CVXRTRTorProcucer::kEndAtRangeOut);
        engine.ReattachTimeline();
    }
    CVXTractor* tractor = Timeline() ? Timeline()->GetTractor() : nullptr;
    if (m_pExport->controller.StartExport(controller, tractor, m_pExport->store, path,
                                          engine.GetMode() == EVX_ENGINE_MODE_CLIP))
        return;
    if (range) {
        if (range->IsArmed())
            range->Disarm();
        engine.ReattachTimeline();
    }
    engine.ApplyTimelineLength();
    // A consumer that failed to start leaves the preview stopped: give it back.
    m_pExport->controller.StopEncoding();
    m_pExport->controller.RestorePreview();
    m_pExport->controller.ReleaseExport(1);
    m_pExport->controller.ReportRefusedStart();
    // An export refused before it took the preview over leaves nobody to
    // restart it.
    controller->StartConsumer();
}

void CVXIFHandler::StopExport()
{
    if (!Controller() || !m_pExport)
        return;
    CVXEngine& engine = *g_pVXEngine;
    m_pExport->controller.StopEncoding();
    if (CVXRTRTorProcucer* range = TimelineRange(engine)) {
        range->Disarm();
        engine.ReattachTimeline();
    }
    engine.ApplyTimelineLength();
    m_pExport->controller.RestorePreview();
}

void CVXIFHandler::SetExportValue(int kind, int key, void* value)
{
    if (m_pExport)
        m_pExport->store.SetValue(kind, key, value);
}

void CVXIFHandler::SetExportSettings(int kind, void* record)
{
    if (m_pExport)
        m_pExport->store.SetSettings(kind, record);
}

int CVXIFHandler::GetExportValue(int kind, int key, void* out)
{
    return m_pExport ? m_pExport->store.GetValue(kind, key, out) : 0;
}

int CVXIFHandler::GetExportSettings(int kind, void* out)
{
    return m_pExport ? m_pExport->store.GetSettings(kind, out) : 0;
}
