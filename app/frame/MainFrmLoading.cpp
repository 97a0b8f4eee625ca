// The main frame's dim cover and loading layer: long work covers the window
// with the dim cover and runs under the loading animation; a request that
// cannot be shown now (window hidden, minimised or already dimmed) may be
// kept and is shown when the cover goes.
#include "MainFrm.h"

#include "VXLog.h"
#include "ZEDimDlg.h"
#include "ui/NonClient.h"
#include "ui/Window.h"

void CMainFrame::ShowDimLayer(bool show, const ui::RECT* rect, bool keepPending)
{
    if (show) {
        if (m_pDimDlg) {
            m_pDimDlg->ShowWindow(ui::SW_SHOWNOACTIVATE);
            return;
        }
        auto dim = std::make_unique<CZEDimDlg>(this);
        if (rect)
            dim->m_rcCover = *rect;
        else
            GetWindowRect(&dim->m_rcCover);
        if (!dim->Create(CZEDimDlg::kTemplateId, this)) {
            VXI_LogOut(EVX_LOG_WARNING, "CMainFrame: the dim cover could not be made");
            return;
        }
        m_pDimDlg = std::move(dim);
        m_pDimDlg->ShowWindow(ui::SW_SHOWNOACTIVATE);
        return;
    }
    if (m_pDimDlg) {
        m_pDimDlg->ShowWindow(ui::SW_HIDE);
        m_pDimDlg->DestroyWindow();
        m_pDimDlg.reset();
    }
    if (!keepPending && (m_nFlags & ZE_FRM_LOADING_PENDING) && m_hWnd)
        PostMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_PENDING_LOADING, 0);
}

void CMainFrame::SetPendingLoading(SZE_LOADING_WORK* request)
{
    m_pPendingLoading.reset(); // an older request and its work go
    m_nFlags &= ~ZE_FRM_LOADING_PENDING;
    if (!request)
        return;
    auto pending = std::make_unique<SZE_PENDING_LOADING>();
    pending->hasRect = request->pRect != nullptr;
    if (request->pRect)
        pending->rect = *request->pRect;
    pending->pOwner = request->pOwner;
    pending->hOwner = request->pOwner ? request->pOwner->GetSafeHwnd() : nullptr;
    pending->pWork = request->pWork;
    pending->pArg.reset(request->pArg);
    request->pArg = nullptr;
    m_pPendingLoading = std::move(pending);
    m_nFlags |= ZE_FRM_LOADING_PENDING;
}

bool CMainFrame::IsLoadingLayerShown() const
{
    return m_pLoadingLayer && m_pLoadingLayer->GetSafeHwnd() && ui::IsWindowVisible(m_pLoadingLayer->GetSafeHwnd());
}

ui::BOOL CMainFrame::ShowLoadingLayer(SZE_LOADING_WORK* request, ui::BOOL keepIfHidden, int value)
{
    if (!request) {
        SetPendingLoading(nullptr);
        if (m_pLoadingLayer) {
            m_pLoadingLayer->Run(nullptr);
            m_pLoadingLayer.reset(); // destroys its window
        }
        if (m_pDimDlg && ui::IsWindowVisible(m_pDimDlg->GetSafeHwnd()))
            ShowDimLayer(false, nullptr, true);
        return ui::TRUE;
    }
    const bool canShow = m_hWnd && ui::IsWindowVisible(m_hWnd) && !ui::IsIconic(m_hWnd) && !m_pDimDlg;
    if (!canShow) {
        if (keepIfHidden) {
            SetPendingLoading(request);
        } else {
            delete request->pArg;
            request->pArg = nullptr;
        }
        return ui::FALSE;
    }
    ui::RECT area;
    if (request->pRect)
        area = *request->pRect;
    else
        GetWindowRect(&area);
    m_pLoadingLayer.reset();
    ShowDimLayer(true, &area, true);
    auto layer = std::make_unique<CZELoadingLayerWnd>(value);
    ui::Wnd* owner = request->pOwner ? request->pOwner : m_pDimDlg.get();
    if (!layer->Create(area, owner)) {
        // No cover is left behind without its layer: it would lock the window.
        VXI_LogOut(EVX_LOG_WARNING, "CMainFrame: the loading layer could not be made");
        delete request->pArg;
        request->pArg = nullptr;
        ShowDimLayer(false, nullptr, true);
        return ui::FALSE;
    }
    m_pLoadingLayer = std::move(layer);
    m_pLoadingLayer->Run(request); // takes the argument over
    request->pArg = nullptr;
    return ui::TRUE;
}

void CMainFrame::ShowPendingLoading()
{
    if (!(m_nFlags & ZE_FRM_LOADING_PENDING) || !m_pPendingLoading) {
        m_nFlags &= ~ZE_FRM_LOADING_PENDING;
        return;
    }
    std::unique_ptr<SZE_PENDING_LOADING> pending = std::move(m_pPendingLoading);
    m_nFlags &= ~ZE_FRM_LOADING_PENDING;
    // An owner whose window went meanwhile is not used: the cover owns the layer.
    ui::Wnd* owner = pending->pOwner;
    if (owner && !(pending->hOwner && ui::IsWindow(pending->hOwner) && ui::Wnd::FromHandle(pending->hOwner) == owner))
        owner = nullptr;
    SZE_LOADING_WORK request{pending->hasRect ? &pending->rect : nullptr, owner, pending->pWork,
                             pending->pArg.release()};
    // Shown or not, the copy is freed: the layer took the argument over, or it
    // was deleted.
    ShowLoadingLayer(&request, ui::FALSE, 1);
}
