/*
 * Keeps the preview window and the object frame in step with the panel's size, the picture's
 * aspect, the zoom and the pan. Resizes, new content sizes and zoom steps go through Layout, which
 * fits, scales and places the picture; a pan shifts the edges directly. Both paths end in
 * MovePreview, which moves the child window and then the frame. The child's mouse work arrives in
 * OnCtrlNotify and becomes ZoomBy or PanBy. Edit updates arrive in OnParterUpdate, where code 1
 * builds the frame from the joined anchor, so SetAnchors has to come first.
 */
#include "ZEPreviewPanel.h"

#include "ZEClipEditAnchor.h"
#include "ZEClipPlant.h"
#include "ZEDraw.h"
#include "ZEImageHelpers.h"
#include "ZENotifyCodes.h"
#include "ZEObjFrmHandler.h"
#include "ZEPlayerCtrlPanel.h"
#include "ZEPlayerWnd.h"
#include "ZEPreviewWnd.h"

namespace {

// Zoom starts at 100 and moves by 25, so it lands exactly on both limits, and a test before the
// step is enough to stay in range.
constexpr int kZoomStep = 25, kZoomMin = 25, kZoomMax = 200;

// One axis of a zoomed-in layout: where the picture's near edge goes.
int PlaceAxis(int client, int shown, float anchor, int fitOffset, float z)
{
    // The exact comparison works because ZoomBy and the field initialisers store the literal 0.5f
    // for a centred picture.
    if (anchor == 0.5f)
        return (client - shown) / 2;
    // Puts the anchor's point of the picture at the middle of the client: client 400, shown 800
    // and anchor 0.25 give 200 - 200 = 0.
    const int l = client / 2 - int(float(shown) * anchor);
    const int m = int(float(fitOffset) * z);
    if (l - m > 0)
        return -m;
    // Stops the far side at its margin. Client 400, shown 600, margin 100 and anchor 0.875 give l
    // = -325; -325 + 600 + 100 = 375 is short of 400, so the edge becomes -300.
    if (l + shown + m < client)
        return client - shown - m;
    return l;
}

// One axis of a pan: the new near edge and anchor, stopping at the margin.
void PanAxis(int delta, int client, int shown, int margin, int& edge, float& anchor)
{
    // With margin 100 and edge 80, a delta of 30 would reach 110, so the edge stops at 100; a
    // delta of 20 or less is taken whole.
    if (delta > 0)
        edge = edge + delta - margin < 1 ? edge + delta : margin;
    else if (delta < 0) {
        // far is the picture's far edge plus its margin. Client 400, shown 600, margin 100 and
        // edge -280 give 420; a delta of -50 would leave 370, so the edge stops at -300.
        const int far = margin + shown + edge;
        edge = far + delta < client ? edge + client - far : edge + delta;
    }
    // The anchor follows the pan so that the next Layout starts from the point now at the middle:
    // edge -300, client 400 and shown 600 give 500 / 600, about 0.83.
    if (delta != 0 && shown > 0)
        anchor = (float(client) / 2.0f - float(edge)) / float(shown);
}

} // namespace

// The preview object exists from the start, so SetPlant works before WM_CREATE gives it a window.
CZEPreviewPanel::CZEPreviewPanel(CZEPlayerWnd* player)
    : m_pPlayer(player), m_pPreview(std::make_unique<CZEPreviewWnd>(this))
{
}

CZEPreviewPanel::~CZEPreviewPanel()
{
    m_pHandler.reset();
    // Destroyed while the object is still whole, so its own WindowProc can handle WM_DESTROY and
    // stop taking pictures.
    if (m_pPreview && m_pPreview->GetSafeHwnd())
        m_pPreview->DestroyWindow();
    m_pPreview.reset();
}

void CZEPreviewPanel::SetPlant(CZEClipPlant* plant) { m_pPreview->SetPlant(plant); }

void CZEPreviewPanel::ClientSize(int size[2]) const
{
    ui::RECT client{0, 0, 0, 0};
    if (m_hWnd)
        GetClientRect(&client);
    size[0] = client.Width();
    size[1] = client.Height();
}

void CZEPreviewPanel::SetContentSize(int width, int height)
{
    // A zero or negative side would give no usable aspect, so the last good size stays.
    if (width <= 0 || height <= 0 || (width == m_nContentWidth && height == m_nContentHeight))
        return;
    m_nContentWidth = width;
    m_nContentHeight = height;
    int size[2];
    ClientSize(size);
    Layout(size, true);
}

void CZEPreviewPanel::Layout(const int clientSize[2], bool repaint)
{
    const int cw = clientSize[0], ch = clientSize[1];
    // An empty client leaves this null rectangle, whose width and height are 0, and the picture
    // collapses to nothing.
    m_fit = QRect();
    if (cw > 0 && ch > 0)
        ZE_FitAspectRect(gdi::SIZE{m_nContentWidth, m_nContentHeight}, gdi::SIZE{cw, ch}, m_fit);
    // A 16:9 picture in an 800 x 600 panel fits as 800 x 450 at y 75. At 50 % it is 400 x 225 at
    // (200, 187); at 150 % it is 1200 x 675 with a scaled vertical margin of 112.
    const float z = float(m_nZoom) / 100.0f;
    m_nWidth = int(float(m_fit.width()) * z);
    m_nHeight = int(float(m_fit.height()) * z);
    if (m_nZoom <= 100) {
        m_nX = (cw - m_nWidth) / 2;
        m_nY = (ch - m_nHeight) / 2;
    } else {
        m_nX = PlaceAxis(cw, m_nWidth, m_fAnchorX, m_fit.x(), z);
        m_nY = PlaceAxis(ch, m_nHeight, m_fAnchorY, m_fit.y(), z);
    }
    if (m_hWnd)
        Invalidate(ui::FALSE);
    (void)repaint; // the preview window is always moved with repainting
    MovePreview();
}

void CZEPreviewPanel::MovePreview()
{
    if (m_pPreview->GetSafeHwnd())
        m_pPreview->MoveWindow(m_nX, m_nY, m_nWidth, m_nHeight, ui::TRUE);
    // Runs even without a preview window, so the frame's view rectangle matches the new layout.
    PlaceFrameWindow();
}

void CZEPreviewPanel::DeleteFrameHandler() { m_pHandler.reset(); }

void CZEPreviewPanel::BuildFrameHandler(CZEObjFrameData* data)
{
    m_pHandler.reset();
    if (!data)
        return;
    // Held locally until its frame exists; if CreateFrame fails, the panel is left with no
    // handler.
    auto handler = std::make_unique<CZEObjFrmHandler>(this, data);
    // Reasons the player holds now (playing, zoom tool, scrub) hide a new
    // frame too; the parter's own reason 1 is set until it shows the frame.
    handler->m_link.m_nHide = uint8_t(ZE_FRAME_HIDE_PARTER | (m_nHideReasons & ~ZE_FRAME_HIDE_OUTSIDE));
    if (!handler->m_link.CreateFrame(this))
        return;
    m_pHandler = std::move(handler);
    CZEClipPlant* plant = m_pPreview->GetPlant();
    // The outside reason was masked out above because it depends on the object, so it is worked
    // out afresh from the current play position.
    const CZEPlayTarget* target = plant ? plant->GetPlayTarget() : nullptr;
    if (target && m_pHandler->IsOutside(target->GetPosition()))
        m_pHandler->m_link.SetHidden(true, ZE_FRAME_HIDE_OUTSIDE);
    PlaceFrameWindow();
}

void CZEPreviewPanel::PlaceFrameWindow()
{
    if (!m_pHandler || !m_pHandler->m_link.m_pTarget)
        return;
    // The view rectangle is in panel coordinates and is set before the sync that uses the new
    // place. The frame window itself covers the whole panel, in the screen coordinates
    // GetWindowRect returns.
    m_pHandler->m_link.m_pTarget->SetViewRect(m_nX, m_nY, m_nWidth, m_nHeight);
    CZEFrameWnd* frame = m_pHandler->GetFrame();
    if (!frame || !m_hWnd)
        return;
    m_pHandler->m_link.SyncFromObject(2);
    ui::RECT place;
    GetWindowRect(&place);
    frame->MoveWindow(place.left, place.top, place.Width(), place.Height(), ui::TRUE);
}

void CZEPreviewPanel::SetFrameHidden(uint8_t reason, bool on)
{
    // Recorded even without a handler, since BuildFrameHandler starts the next frame from these
    // bits. Each reason is its own bit: clearing 4 from 5 leaves 1, and the frame still has a
    // reason to hide.
    m_nHideReasons = on ? uint8_t(m_nHideReasons | reason) : uint8_t(m_nHideReasons & ~reason);
    if (m_pHandler)
        m_pHandler->m_link.SetHidden(on, reason);
}

void CZEPreviewPanel::OnParterUpdate(int code)
{
    if (code == 1) {
        // A clip anchor takes precedence over a preset anchor; with neither, the null data removes
        // the frame.
        CZEObjFrameData* data = m_pClipAnchor ? m_pClipAnchor->GetFrameData()
                                : m_pPresetAnchor ? m_pPresetAnchor->GetFrameData()
                                                  : nullptr;
        BuildFrameHandler(data);
        if (m_pHandler)
            m_pHandler->m_link.SyncFromObject(0);
        return;
    }
    if (!m_pHandler || !m_pHandler->GetFrame())
        return;
    switch (code) {
    case 2: m_pHandler->m_link.SyncFromObject(0); break;
    // A frame built by code 1 starts with the parter reason set, so it needs code 3 before it can
    // show.
    case 3: m_pHandler->m_link.SetHidden(false, ZE_FRAME_HIDE_PARTER); break;
    case 4: m_pHandler->m_link.SetHidden(true, ZE_FRAME_HIDE_PARTER); break;
    case 5: m_pHandler->SetFrameFlag(ZE_FRM_READ_ONLY, false); break;
    case 6: m_pHandler->SetFrameFlag(ZE_FRM_READ_ONLY, true); break;
    case 7:
        m_pHandler->SetFrameFlag(ZE_FRM_KEEP_ASPECT, true);
        PlaceFrameWindow();
        break;
    case 8:
        m_pHandler->SetFrameFlag(ZE_FRM_KEEP_ASPECT, false);
        PlaceFrameWindow();
        break;
    default: break;
    }
}

void CZEPreviewPanel::ZoomBy(int step, const int point[2])
{
    const int shownWidth = m_nWidth, shownHeight = m_nHeight;
    // No limit is applied here: OnCtrlNotify tests the range before it calls, and another caller
    // must do the same.
    m_nZoom += step;
    if (m_nZoom <= 100) {
        m_fAnchorX = m_fAnchorY = 0.5f;
    } else {
        // The click is turned into a fraction of the size shown before this step. A click at x 600
        // of 800 gives 0.75. In an 800 wide panel at 125 % that asks for edge -350, and the far
        // limit makes it -200.
        m_fAnchorX = point[0] == shownWidth / 2 || shownWidth <= 0 ? 0.5f : float(point[0]) / float(shownWidth);
        m_fAnchorY = point[1] == shownHeight / 2 || shownHeight <= 0 ? 0.5f : float(point[1]) / float(shownHeight);
    }
    if (CZEPlayerCtrlPanel* panel = m_pPlayer ? m_pPlayer->GetCtrlPanel() : nullptr)
        panel->UpdateZoomText(nullptr);
    int size[2];
    ClientSize(size);
    Layout(size, true);
}

void CZEPreviewPanel::PanBy(const int delta[2])
{
    if (m_nZoom <= 100 || (delta[0] == 0 && delta[1] == 0))
        return;
    const float z = float(m_nZoom) / 100.0f;
    int size[2];
    ClientSize(size);
    PanAxis(delta[1], size[1], m_nHeight, int(float(m_fit.y()) * z), m_nY, m_fAnchorY);
    PanAxis(delta[0], size[0], m_nWidth, int(float(m_fit.x()) * z), m_nX, m_fAnchorX);
    // Layout is not used here, as it would work the edges out again from the rounded anchors.
    MovePreview();
}

void CZEPreviewPanel::ResetZoom()
{
    // Set before the call, so that ZoomBy takes its branch for 100 % and below, which centres both
    // anchors and ignores the point.
    m_nZoom = 100;
    const int point[2] = {m_pPreview->m_point.x, m_pPreview->m_point.y};
    ZoomBy(0, point);
}

ui::LRESULT CZEPreviewPanel::OnCtrlNotify(ui::WPARAM code, ui::LPARAM argument)
{
    // The frame a person dragged: the other parters take the object's new place.
    if (code == ZE_NOTIFY_FRAME_CHANGED && m_pHandler && m_pHandler->GetFrame() &&
        argument == reinterpret_cast<ui::LPARAM>(static_cast<ui::Wnd*>(m_pHandler->GetFrame()))) {
        if (m_pClipAnchor)
            m_pClipAnchor->NotifyPartersChanged(m_pPlayer ? m_pPlayer->GetEditParter() : nullptr, 2);
        else if (m_pPresetAnchor)
            m_pPresetAnchor->NotifyPartersChanged(m_pPlayer ? m_pPlayer->GetPresetParter() : nullptr, 2);
        return 1;
    }
    // CZEPreviewWnd has two bases, so both sender and receiver cast to ui::Wnd before comparing
    // addresses.
    if (argument != reinterpret_cast<ui::LPARAM>(static_cast<ui::Wnd*>(m_pPreview.get())))
        return 1;
    switch (code) {
    case ZE_NOTIFY_PREVIEW_PAN: {
        // The child sends this message synchronously, so its delta and point are still set while
        // they are read here.
        const int delta[2] = {m_pPreview->m_delta.x, m_pPreview->m_delta.y};
        if (delta[0] || delta[1])
            PanBy(delta);
        break;
    }
    case ZE_NOTIFY_PREVIEW_ZOOM_IN:
        if (m_nZoom < kZoomMax) {
            const int point[2] = {m_pPreview->m_point.x, m_pPreview->m_point.y};
            ZoomBy(kZoomStep, point);
        }
        break;
    case ZE_NOTIFY_PREVIEW_ZOOM_OUT:
        if (m_nZoom > kZoomMin) {
            const int point[2] = {m_pPreview->m_point.x, m_pPreview->m_point.y};
            ZoomBy(-kZoomStep, point);
        }
        break;
    default:
        break;
    }
    return 1;
}

ui::LRESULT CZEPreviewPanel::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_CREATE:
        // The base goes first, and the child is then created inside this window; -1 makes the
        // creation fail.
        if (CZEWnd::WindowProc(message, wParam, lParam) == -1 ||
            !ZE_CreateZEWnd(m_pPreview.get(), ui::WS_CHILD | ui::WS_VISIBLE, nullptr, this, 1))
            return -1;
        return 0;
    case ui::WM_SIZE:
        // A zero side, as when minimized, keeps the last layout.
        if (ui::LOWORD(lParam) && ui::HIWORD(lParam)) {
            const int size[2] = {int(ui::LOWORD(lParam)), int(ui::HIWORD(lParam))};
            Layout(size, true);
        }
        break;
    case ui::WM_ERASEBKGND:
        ZE_FillClientBackground(m_hWnd, reinterpret_cast<gdi::Dc*>(wParam), 0x000000);
        return 1;
    default:
        break;
    }
    return CZEWnd::WindowProc(message, wParam, lParam);
}
