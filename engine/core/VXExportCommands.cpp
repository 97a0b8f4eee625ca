/*
 * Passes the export commands to the export or preview controller, both looked up afresh on every
 * call, so no pointer is kept across an engine stop.
 */
#include "VXExportCommands.h"

#include "VXEngine.h"
#include "VXExportController.h"
#include "VXGLController.h"
#include "VXIFHandler.h"

namespace {

CVXExportController* Export() { return g_pVXIFHandler ? g_pVXIFHandler->GetExportController() : nullptr; }

CVXGLController* Controller() { return g_pVXEngine ? g_pVXEngine->GetController() : nullptr; }

} // namespace

int VXExport_EncodePause()
{
    CVXExportController* exporter = Export();
    // An encoder that has ended but is not yet released still answers 1.
    return exporter ? exporter->Pause() : 0;
}

int VXExport_EncodePlay()
{
    CVXExportController* exporter = Export();
    return exporter ? exporter->Resume() : 0;
}

int VXExport_GetFrameInfo(SVX_EXPORT_FRAME_INFO* out)
{
    CVXExportController* exporter = Export();
    // The record leaves the queue, so its image block is then the caller's to free.
    return exporter && Controller() ? exporter->TakeFrameInfo(out) : 0;
}

int VXExport_IsEncodeStopped()
{
    CVXExportController* exporter = Export();
    return exporter && Controller() ? exporter->IsEncodeStopped() : 1;
}

void VXExport_SetPreviewImages(int on)
{
    if (CVXGLController* controller = Controller())
        controller->SetFlags(CVXXController::kFlagExportImages, on);
}

int VXExport_GetShowedFrameImage(SVX_IMGDATA* image)
{
    CVXExportController* exporter = Export();
    // Once its checks pass, the grab calls ReleaseExport, which ends a running export.
    return exporter ? exporter->GetShownFrameImage(Controller(), image) : 0;
}

void VXExport_LoadPresets(const char* folder)
{
    if (CVXExportController* exporter = Export(); exporter && Controller())
        exporter->LoadPresets(folder);
}

CVXMIProperty* VXExport_GetPresets()
{
    CVXExportController* exporter = Export();
    // The pointer dies when a later LoadPresets sees a changed folder stamp and rebuilds the list.
    return exporter ? exporter->GetPresets() : nullptr;
}
