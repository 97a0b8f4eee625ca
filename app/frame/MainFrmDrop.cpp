// The main frame as the drop target of its window: routing by what is
// dragged and where, and the drop itself.
#include "MainFrm.h"
#include "ZEAppEnv.h"
#include "ZEAppState.h"
#include "ZEDropData.h"
#include "ZEMediaDlg.h"
#include "ZEMainContentsWnd.h"
#include "ZEMediaWnd.h"
#include "ZENotifyCodes.h"
#include "ZETrackDockWnd.h"

namespace {

// kTargetNotProject: files that are no project where only a project is
// taken (the start view): dropped, they get the message a chooser shows for
// such a file.
enum : int { kTargetNone = 0, kTargetFrame = 1, kTargetContents = 2, kTargetDock = 3, kTargetNotProject = 4 };

} // namespace

bool CMainFrame::IsOverPane(const ui::Wnd* pane, ui::POINT client) const
{
    if (!pane || !pane->GetSafeHwnd() || !ui::IsWindowVisible(pane->GetSafeHwnd()))
        return false;
    ui::RECT rect;
    pane->GetWindowRect(&rect);
    ui::POINT corners[2] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
    ui::MapWindowPoints(nullptr, m_hWnd, corners, 2);
    return ui::RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y}.Contains(client);
}

uint32_t CMainFrame::RouteDrag(ui::POINT client)
{
    const int previous = m_nDropTarget;
    m_nDropTarget = kTargetNone;
    const uint8_t kind = m_pDropData ? m_pDropData->GetKind() : 0;
    const CZEAppState* state = ZE_GetAppState();
    // Nothing lands while an edit is open or long work runs under the
    // loading layer.
    if (!kind || (state && (state->GetDocumentWord() & ZE_DOC_EDIT_OPEN)) || IsLoadingLayerShown()) {
        if (previous == kTargetDock && m_pDock)
            m_pDock->OnDragLeave();
        return ui::kit::DROPEFFECT_NONE;
    }
    if (kind == 2) {
        m_nDropTarget = kTargetFrame;
        return ui::kit::DROPEFFECT_COPY;
    }
    if (g_pZEAppEnv && g_pZEAppEnv->m_nHomeScreen) {
        if (kind != 1)
            return ui::kit::DROPEFFECT_NONE;
        m_nDropTarget = kTargetNotProject;
        return ui::kit::DROPEFFECT_COPY;
    }
    if (kind == 1) {
        // The media bin of the contents pane takes them.
        m_nDropTarget = kTargetContents;
        return IsOverPane(m_pContents, client) && MediaBin() ? ui::kit::DROPEFFECT_COPY : ui::kit::DROPEFFECT_NONE;
    }
    // Clips and library objects: the timeline dock takes them over itself,
    // told when the drag comes in, moves and goes.
    if (!m_pDock || !IsOverPane(m_pDock, client)) {
        if (previous == kTargetDock && m_pDock)
            m_pDock->OnDragLeave();
        return ui::kit::DROPEFFECT_NONE;
    }
    m_nDropTarget = kTargetDock;
    ui::POINT screen = client;
    ui::ClientToScreen(m_hWnd, &screen);
    const int taken = previous == kTargetDock ? m_pDock->OnDragOver(m_pDropData.get(), screen)
                                              : m_pDock->OnDragEnter(m_pDropData.get(), screen);
    return taken ? ui::kit::DROPEFFECT_COPY : ui::kit::DROPEFFECT_NONE;
}

uint32_t CMainFrame::OnDragEnter(ui::HWND, const QMimeData* data, ui::POINT client)
{
    if (!m_pDropData)
        m_pDropData = std::make_unique<CZETargetDropData>(15);
    if (!m_pDropData->ReadDataObject(data)) {
        m_nDropTarget = kTargetNone;
        return ui::kit::DROPEFFECT_NONE;
    }
    return RouteDrag(client);
}

uint32_t CMainFrame::OnDragOver(ui::HWND, const QMimeData*, ui::POINT client)
{
    return m_pDropData && m_pDropData->GetKind() ? RouteDrag(client) : ui::kit::DROPEFFECT_NONE;
}

void CMainFrame::OnDragLeave(ui::HWND)
{
    if (m_nDropTarget == kTargetDock && m_pDock)
        m_pDock->OnDragLeave();
    if (m_pDropData)
        m_pDropData->Clear();
    m_nDropTarget = kTargetNone;
}

bool CMainFrame::OnDrop(ui::HWND, const QMimeData*, ui::POINT client)
{
    if (!m_pDropData || !(RouteDrag(client) & ui::kit::DROPEFFECT_COPY)) {
        if (m_nDropTarget == kTargetDock && m_pDock)
            m_pDock->OnDragLeave();
        return false;
    }
    if (m_nDropTarget == kTargetDock) {
        ui::POINT screen = client;
        ui::ClientToScreen(m_hWnd, &screen);
        const bool dropped = m_pDock->OnDrop(m_pDropData.get(), screen) != 0;
        m_nDropTarget = kTargetNone;
        return dropped;
    }
    if (m_nDropTarget == kTargetFrame) {
        const auto* project = dynamic_cast<const CZEDropProjFileData*>(m_pDropData->GetPayload());
        if (!project)
            return false;
        m_strDroppedProject = project->m_path;
        PostMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_OPEN_PROJECT,
                    reinterpret_cast<ui::LPARAM>(m_strDroppedProject.GetString()));
        return true;
    }
    if (m_nDropTarget == kTargetNotProject) {
        const auto* files = dynamic_cast<const CZEDropMediaFileData*>(m_pDropData->GetPayload());
        if (!files || files->m_files.empty())
            return false;
        // The open flow refuses it with its message, after the drop ends.
        m_strDroppedProject = files->m_files.front().path;
        PostMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_OPEN_PROJECT, reinterpret_cast<ui::LPARAM>(m_strDroppedProject.GetString()));
        return true;
    }
    if (m_nDropTarget == kTargetContents) {
        const auto* files = dynamic_cast<const CZEDropMediaFileData*>(m_pDropData->GetPayload());
        if (!files)
            return false;
        for (const CZEDropMediaData& file : files->m_files)
            m_importFiles.push_back(file.path);
        // The bin imports its queue once the drag has ended (code 24).
        CZEMediaDlg* bin = MediaBin();
        if (m_importFiles.empty() || !bin)
            return !m_importFiles.empty();
        for (const CVXWString& path : m_importFiles)
            bin->QueueImport(path);
        m_importFiles.clear();
        if (CZEMediaWnd* media = m_pContents->GetMediaWnd())
            media->PostMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_IMPORT_QUEUED, 0);
        return true;
    }
    return false;
}
