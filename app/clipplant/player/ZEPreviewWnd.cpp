/*
 * Carries finished pictures from the engine's thread to the window and turns mouse presses into
 * zoom and pan notices for the panel. Present stores a picture and posts a message, and
 * PaintPresented draws the newest one on the UI thread. The slot and the atomic members are what
 * the threads share; the flags, points and cursors belong to the UI thread. WM_CREATE opens the
 * target for pictures and WM_DESTROY closes it.
 */
#include "ZEPreviewWnd.h"

#include <QWidget>

#include "VXInterface.h"
#include "ZEClipPlant.h"
#include "ZEDraw.h"
#include "ZEImageHelpers.h"
#include "ZENotifyCodes.h"
#include "ZEScale.h"
#include "ZEPreviewPanel.h"
#include "ui/Input.h"
#include "ui/MessageLoop.h"
#include "ui/Window.h"

namespace {

// The cursors' ids by CZEPreviewWnd::ZoomCursor, and the picture's side at
// 100 % (the usual cursor size).
constexpr int kCursorIds[3] = {2161, 2160, 2162};
constexpr int kCursorSide = 32;

} // namespace

CZEPreviewWnd::~CZEPreviewWnd() { m_hTarget.store(nullptr); }

QSize CZEPreviewWnd::GetPixelSize() const
{
    // Both sides come from one atomic load, so a width is never paired with the height of another
    // resize. The low half is the width: 800 x 450 is stored as 450 << 32 | 800.
    const uint64_t size = m_size.load();
    return QSize(int(uint32_t(size)), int(uint32_t(size >> 32)));
}

void CZEPreviewWnd::Present(QImage image)
{
    const ui::HWND target = m_hTarget.load();
    if (!target || image.isNull())
        return;
    // Stored before the flag is tested. PaintPresented clears the flag before it takes, so a
    // picture is either taken by the pending message or gets its own. A failed post clears the
    // flag again, or no later picture could post.
    m_slot.Put(std::move(image));
    ++m_nPresented;
    // One message at a time: later pictures replace the untaken one.
    if (!m_bPosted.exchange(true) && !ui::PostMessage(target, ZE_PREVIEW_PRESENTED, 0, 0))
        m_bPosted.store(false);
}

void CZEPreviewWnd::PaintPresented()
{
    // Cleared first: a picture put after the take posts again.
    m_bPosted.store(false);
    QImage picture;
    // The slot can be empty: a picture put between the clearing and the take posts a second
    // message, but the first one already draws it.
    if (!m_slot.Take(picture) || !m_hWnd)
        return;
    ui::RECT client;
    GetClientRect(&client);
    if (client.Width() <= 0 || client.Height() <= 0)
        return;
    // This runs from a posted message rather than WM_PAINT, so it fetches and releases its own
    // device context.
    gdi::HDC dc = ui::GetDC(m_hWnd);
    if (!dc)
        return;
    // A picture drawn before a resize is scaled into the window, never read past.
    dc->DrawImage(client, picture, QPainter::CompositionMode_Source);
    ui::ReleaseDC(m_hWnd, dc);
    ++m_nPainted;
    m_lastPicture = std::move(picture);
}

void CZEPreviewWnd::LoadCursors()
{
    const int side = ZE_ScaleInt(kCursorSide);
    for (size_t i = 0; i < m_cursors.size(); ++i) {
        const ZEImagePtr picture = ZE_LoadPngResource(kCursorIds[i]);
        if (!picture || picture->isNull())
            continue;
        // The hot spot is the lens's middle, where the zoom centres.
        const QPixmap pixmap = QPixmap::fromImage(
            picture->scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        // At side 32 this is 32 * 41 / 100 = 13 after truncation, and at side 64 it is 26.
        m_cursors[i] = QCursor(pixmap, side * 41 / 100, side * 41 / 100);
    }
}

bool CZEPreviewWnd::OnSetCursor()
{
    // False leaves the cursor to the base class.
    if (!(m_nFlags & ZE_PREVIEW_ZOOM_TOOL))
        return false;
    // With both buttons down the right one decides, and the cursor shows zoom out, as EndZoomClick
    // will do.
    const ZoomCursor which = !(m_nFlags & ZE_PREVIEW_ZOOM_HELD) ? kZoomIdle
                             : (m_nFlags & ZE_PREVIEW_RIGHT_HELD) ? kZoomOut
                                                                  : kZoomIn;
    if (QWidget* widget = ui::GetWindowWidget(m_hWnd))
        widget->setCursor(m_cursors[size_t(which)]);
    return true;
}

ui::BOOL CZEPreviewWnd::OnEraseBackground(gdi::Dc* dc)
{
    CVXInterface* engine = m_pPlant ? m_pPlant->GetEngine() : nullptr;
    // A non-null engine implies a non-null plant, so the flag test needs no check of its own.
    // Without a producer or a shown frame, the window is filled black.
    if (engine && engine->HasPreviewProducer() && m_pPlant->HasFlags(ZE_PLANT_FRAME_SHOWN))
        engine->RedrawPreview(0, 0, 0);
    else
        ZE_FillClientBackground(m_hWnd, dc, 0x000000);
    return ui::TRUE;
}

void CZEPreviewWnd::SetZoomTool(bool on)
{
    // The held flags stay as they are, so a press begun with the tool still ends through
    // EndZoomClick if the tool is switched off before the release.
    m_nFlags = on ? (m_nFlags | ZE_PREVIEW_ZOOM_TOOL) : (m_nFlags & ~ZE_PREVIEW_ZOOM_TOOL);
}

void CZEPreviewWnd::Notify(ui::WPARAM code)
{
    // SendMessage returns after the panel has handled the code, which lets callers reset m_point
    // and m_delta straight afterwards.
    if (ui::Wnd* parent = GetParent())
        parent->SendMessage(ui::ZE_CTRL_NOTIFY, code, reinterpret_cast<ui::LPARAM>(static_cast<ui::Wnd*>(this)));
}

void CZEPreviewWnd::EndZoomClick(ui::POINT point)
{
    // The point is in this window's coordinates, that is, inside the shown picture, which is what
    // ZoomBy divides by the shown size.
    m_point = point;
    ui::ReleaseCapture();
    ui::WPARAM code = ZE_NOTIFY_PREVIEW_ZOOM_IN;
    // The first button released ends the click, and it zooms out if the right button was pressed
    // during it.
    if (m_nFlags & ZE_PREVIEW_RIGHT_HELD) {
        code = ZE_NOTIFY_PREVIEW_ZOOM_OUT;
        m_nFlags &= ~ZE_PREVIEW_RIGHT_HELD;
    }
    Notify(code);
    m_nFlags &= ~ZE_PREVIEW_ZOOM_HELD;
    m_point = ui::POINT{0, 0};
}

ui::LRESULT CZEPreviewWnd::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    // Meaningful for the mouse messages only. The values are signed, so a captured drag past the
    // left or top edge gives negative numbers.
    const ui::POINT point{ui::GET_X_LPARAM(lParam), ui::GET_Y_LPARAM(lParam)};
    switch (message) {
    case ui::WM_CREATE:
        m_hTarget.store(m_hWnd);
        LoadCursors();
        break;
    case ui::WM_DESTROY:
        m_hTarget.store(nullptr);
        break;
    case ZE_PREVIEW_PRESENTED:
        PaintPresented();
        return 0;
    case ui::WM_ERASEBKGND:
        return OnEraseBackground(reinterpret_cast<gdi::Dc*>(wParam));
    case ui::WM_PAINT: {
        // The engine paints: the area is only validated.
        ui::PAINTSTRUCT ps;
        // Without this pair the area would stay invalid and WM_PAINT would keep coming. BeginPaint
        // may also send WM_ERASEBKGND, which asks the engine to redraw.
        ui::BeginPaint(m_hWnd, &ps);
        ui::EndPaint(m_hWnd, &ps);
        return 0;
    }
    case ui::WM_SIZE: {
        const int cx = ui::LOWORD(lParam), cy = ui::HIWORD(lParam);
        // Stored before the engine is told, so a GetPixelSize call during the resize already sees
        // the new size.
        m_size.store(uint64_t(uint32_t(cx)) | (uint64_t(uint32_t(cy)) << 32));
        if (CVXInterface* engine = m_pPlant ? m_pPlant->GetEngine() : nullptr)
            engine->ResizePreview(unsigned(cx), unsigned(cy));
        break;
    }
    case ui::WM_SETCURSOR:
        if (ui::LOWORD(lParam) == ui::HTCLIENT && OnSetCursor())
            return ui::TRUE;
        break;
    case ui::WM_LBUTTONDOWN:
        if (m_nFlags & ZE_PREVIEW_ZOOM_TOOL) {
            SetFocus();
            SetCapture();
            m_nFlags |= ZE_PREVIEW_ZOOM_HELD;
            m_point = ui::POINT{0, 0};
            // Windows sends no WM_SETCURSOR while the mouse is captured, so the held cursor has to
            // be asked for here.
            SendMessage(ui::WM_SETCURSOR, ui::WPARAM(m_hWnd), ui::MAKELPARAM(ui::HTCLIENT, ui::WM_MOUSEMOVE));
        } else if (m_pPanel && m_pPanel->GetZoom() > 100) {
            SetFocus();
            // Capture keeps the moves and the release coming when the drag leaves the window.
            SetCapture();
            m_nFlags |= ZE_PREVIEW_PANNING;
            m_point = point;
        }
        return 0;
    case ui::WM_RBUTTONDOWN:
        if (m_nFlags & ZE_PREVIEW_ZOOM_TOOL) {
            SetFocus();
            SetCapture();
            m_nFlags |= ZE_PREVIEW_ZOOM_HELD | ZE_PREVIEW_RIGHT_HELD;
            m_point = ui::POINT{0, 0};
            SendMessage(ui::WM_SETCURSOR, ui::WPARAM(m_hWnd), ui::MAKELPARAM(ui::HTCLIENT, ui::WM_MOUSEMOVE));
        }
        return 0;
    case ui::WM_LBUTTONUP:
        if (m_nFlags & ZE_PREVIEW_ZOOM_HELD) {
            EndZoomClick(point);
        } else if (m_nFlags & ZE_PREVIEW_PANNING) {
            m_delta = ui::POINT{point.x - m_point.x, point.y - m_point.y};
            if (m_delta.x || m_delta.y)
                Notify(ZE_NOTIFY_PREVIEW_PAN);
            ui::ReleaseCapture();
            m_nFlags &= ~ZE_PREVIEW_PANNING;
            m_delta = ui::POINT{0, 0};
        }
        return 0;
    case ui::WM_RBUTTONUP:
        if (m_nFlags & ZE_PREVIEW_ZOOM_HELD)
            EndZoomClick(point);
        return 0;
    case ui::WM_MOUSEMOVE:
        // The window follows the picture, so each delta is measured against
        // a window that has already moved by the previous one.
        if (m_nFlags & ZE_PREVIEW_PANNING) {
            // m_point stays at the grab point. Grabbed at x 100 and moved to 130, the delta is 30;
            // once the window has moved by 30, the mouse is at 100 in it again and the next delta
            // starts from zero.
            m_delta = ui::POINT{point.x - m_point.x, point.y - m_point.y};
            if (m_delta.x || m_delta.y)
                Notify(ZE_NOTIFY_PREVIEW_PAN);
        }
        return 0;
    default:
        break;
    }
    return CZEWnd::WindowProc(message, wParam, lParam);
}
