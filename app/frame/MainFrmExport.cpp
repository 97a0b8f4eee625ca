// CMainFrame: the export start from the File menu and the timeline bar.
#include "MainFrm.h"

#include "VXInterface.h"
#include "VXValue.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEClipTrack.h"
#include "ZEDocumentServices.h"
#include "ZEExportDlg.h"
#include "ZEExportValues.h"
#include "ZEMessageBox.h"
#include "ZEPaths.h"
#include "ZEProjectFlows.h"
#include "ZEQtText.h"
#include "ZEUIResources.h"

namespace {

constexpr int kExportCaption = 6129, kUntitledName = 6808;
constexpr uint32_t kPollMs = 200;
// The plant's preview mode while the timeline is shown.
constexpr int kTimelineMode = 2;

// Whether a row of the timeline holds a clip.
bool TimelineHasClips(CZEClipMgr& manager)
{
    CVXInterface* engine = manager.GetPlant()->GetEngine();
    if (!engine)
        return false;
    for (int kind : {0, 1}) {
        const int count = kind == 0 ? manager.GetVideoTracks().GetCount() : manager.GetAudioTracks().GetCount();
        for (int i = 0; i < count; ++i) {
            CZEClipTrack* track = manager.GetClipTrack(kind, i);
            CVXIFObject* clip = track && track->m_pTrack ? engine->GetTrackClip(track->m_pTrack, 0) : nullptr;
            if (clip) {
                engine->ReleaseObject(&clip);
                return true;
            }
        }
    }
    return false;
}

} // namespace

void CMainFrame::ExportProject()
{
    CZEClipMgr* manager = ClipManager();
    if (!manager || IsExporting() || !ConfirmEndEdit())
        return;
    if (!TimelineHasClips(*manager))
        return;
    int length = 0, position = 0, time = 0;
    manager->GetTimelineLength(length, position, time);
    CVXWString name;
    if (CZEDocumentServices* documents = Documents())
        ZE_GetFileNameFromPath(name, documents->Projects().GetProjectPath().GetString(), false);
    // An untitled project proposes the new project's name.
    if (name.IsEmpty())
        name = ZE_GetResText(kUntitledName);
    CZEClipPlant* plant = manager->GetPlant();
    if (plant->GetPreviewMode() != kTimelineMode) {
        plant->ShowTimelineAt(position);
        PostMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_REFRESH_PLAYER, 0);
    }
    RunExport(name);
}

void CMainFrame::RunExport(const CVXWString& name)
{
    CZEClipMgr* manager = ClipManager();
    CVXInterface* engine = manager ? manager->GetPlant()->GetEngine() : nullptr;
    if (!engine)
        return;
    CZEExportDlg dialog(manager, name.GetString(), this);
    if (dialog.DoModal() != 1)
        return;
    ZE_CreateFolderPath(dialog.m_strOutFolder.GetString());
    m_strExportPath = ZE_ExportOutputPath(dialog.m_strOutFolder, dialog.m_strOutName, dialog.GetContainer());
    engine->StartExport(ZE_ToUtf8(m_strExportPath).c_str());
    // The export progress window reports the end where it exists; until
    // then the frame polls the encoder and reports the written file.
    SetTimer(ZE_EXPORT_POLL_TIMER, kPollMs, nullptr);
}

void CMainFrame::OnExportTimer()
{
    CZEClipMgr* manager = ClipManager();
    CZEClipPlant* plant = manager ? manager->GetPlant() : nullptr;
    if (plant && plant->CallCommand("IsEncodeStopped", VXValue()).intValue == 0)
        return;
    KillTimer(ZE_EXPORT_POLL_TIMER);
    if (plant && plant->GetEngine())
        plant->GetEngine()->StopExport();
    const CVXWString path = m_strExportPath;
    m_strExportPath.Empty();
    const CVXWString caption = ZE_GetResText(kExportCaption);
    const int ok[] = {1};
    ZE_MessageBox(path.GetString(), ok, 1, m_hWnd, caption.GetString());
}
