/*
 * Lays a window over a target widget and shows, as its background, a darkened picture of that
 * target with a coloured box painted into it. The constructor fixes the scale and content size,
 * then OnInitDialog takes the picture, makes the content child, covers the target's rectangle and
 * puts the child in the middle. Later paints only copy the stored picture. ContentRect places the
 * child and BoxRect derives the painted box from it, so the two stay aligned. The run ends with
 * IDOK on the content's close request, IDCANCEL on WM_CLOSE and -1 when the content cannot be
 * made.
 */
#include "ZEFGuideDialog.h"

#include <cmath>

#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QWidget>

#include "VXLog.h"
#include "ZEChildInput.h"
#include "ZENotifyCodes.h"
#include "ZEScale.h"
#include "gdi/Dc.h"
#include "ui/Messages.h"
#include "ui/Window.h"

// The initialisers of the content size call Scaled, which reads m_dFactor, so m_dFactor must stay
// declared before both sizes in the class. A factor of 0 or less selects the UI's own. At 1.5 a
// width of 301 becomes 452.
CZEFGuideDialog::CZEFGuideDialog(ui::Wnd* target, gdi::COLORREF boxColor, int contentWidth, int contentHeight,
                                 double factor)
    : CZEDialog(ZE_GUIDE_OVERLAY_TEMPLATE, target), m_pTarget(target), m_crBox(boxColor),
      m_dFactor(factor > 0.0 ? factor : ZE_GetScaleFactor()), m_nContentWidth(Scaled(contentWidth)),
      m_nContentHeight(Scaled(contentHeight))
{
    m_nFlags |= ZE_DLG_ESC_CLOSES;
}

CZEFGuideDialog::~CZEFGuideDialog()
{
    // The window goes first, while the object behind it still exists; the unique_ptr frees the
    // object after this body.
    if (m_pContent)
        m_pContent->DestroyWindow();
}

void CZEFGuideDialog::DrawBox(QPainter& painter, const ui::RECT& box)
{
    // The radius equals the margin BoxRect adds around the content, so the rounding starts level
    // with the content's edges.
    const double r = Scaled(7);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gdi::QColorFromColorRef(m_crBox));
    painter.drawRoundedRect(QRectF(box.left, box.top, box.Width(), box.Height()), r, r);
}

bool CZEFGuideDialog::CreateContent() { return true; }

int CZEFGuideDialog::Scaled(int value) const { return static_cast<int>(std::lround(value * m_dFactor)); }

ui::RECT CZEFGuideDialog::ContentRect(int width, int height) const
{
    // The spare space is halved as an integer: a target 1000 wide with content 301 wide gives x =
    // 349 and a right edge of 650. Content larger than the target gets a negative origin and hangs
    // over both sides.
    const int x = (width - m_nContentWidth) / 2, y = (height - m_nContentHeight) / 2;
    return ui::RECT{x, y, x + m_nContentWidth, y + m_nContentHeight};
}

ui::RECT CZEFGuideDialog::BoxRect(int width, int height) const
{
    const int d = Scaled(7);
    const ui::RECT c = ContentRect(width, height);
    return ui::RECT{c.left - d, c.top - d, c.right + d, c.bottom + d};
}

namespace {

// The one overlay picture, kept from one opening to the next: a fresh
// window-sized picture (and a grab of its own) at every opening spent most
// of the opening's time having the system clear new pages. Painted over
// whole at each opening; an overlay still shown elsewhere keeps its copy.
QImage& KeptOverlay()
{
    static QImage picture;
    return picture;
}

} // namespace

void CZEFGuideDialog::BuildOverlay(int width, int height)
{
    // Letting go of the last picture first means the kept one is no longer shared through this
    // dialog, so painting into it needs no copy. It also leaves m_overlay null on each early
    // return, which Paint answers with plain black.
    m_overlay = QImage();
    QWidget* widget = m_pTarget ? ui::GetWindowWidget(m_pTarget->GetSafeHwnd()) : nullptr;
    if (!widget || width <= 0 || height <= 0) {
        VXI_LogOut(EVX_LOG_WARNING, "guide overlay: no picture of the target window");
        return;
    }
    QImage& picture = KeptOverlay();
    // The kept pixels are reused only when size and format both match; otherwise a new picture is
    // allocated, which is null when that fails.
    if (picture.size() != QSize(width, height) || picture.format() != QImage::Format_ARGB32_Premultiplied)
        picture = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull())
        return;
    {
        QPainter painter(&picture);
        // Source mode overwrites colour and alpha alike, so nothing from the previous opening
        // shows where the widget paints nothing.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(picture.rect(), Qt::black);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        // The widget tree's own painting, the player's last frame included.
        widget->render(&painter, QPoint(0, 0), QRegion(0, 0, width, height),
                       QWidget::DrawWindowBackground | QWidget::DrawChildren);
        // Alpha 0xB2 is 178 of 255, so about 30 % of the brightness remains: a white pixel of 255
        // ends near 77. The box is drawn after this step and keeps its full colour.
        painter.fillRect(picture.rect(), QColor(0, 0, 0, ZE_GUIDE_DARKEN_ALPHA));
        painter.setRenderHint(QPainter::Antialiasing);
        DrawBox(painter, BoxRect(width, height));
    }
    // The painter's scope has closed by now, so this assignment shares the pixels; with a painter
    // still active the image would be copied in full.
    m_overlay = picture;
}

ui::BOOL CZEFGuideDialog::OnInitDialog()
{
    const ui::BOOL result = CZEDialog::OnInitDialog();
    ui::RECT target{};
    if (m_pTarget && m_pTarget->GetSafeHwnd())
        m_pTarget->GetWindowRect(&target);
    // Without a target window the rectangle is still empty, and BuildOverlay then logs a warning
    // and leaves no picture.
    BuildOverlay(target.Width(), target.Height());
    if (!CreateContent()) {
        VXI_LogOut(EVX_LOG_ERROR, "guide overlay: its content could not be made");
        EndDialog(-1);
        return result;
    }
    SetWindowPos(nullptr, target.left, target.top, target.Width(), target.Height(),
                 ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
    // The base CreateContent succeeds without making a window, so success alone does not mean
    // there is a child to place.
    if (m_pContent && m_pContent->GetSafeHwnd()) {
        const ui::RECT c = ContentRect(target.Width(), target.Height());
        m_pContent->MoveWindow(c.left, c.top, c.Width(), c.Height(), ui::FALSE);
        m_pContent->ShowWindow(ui::SW_SHOW);
    }
    return result;
}

ui::LRESULT CZEFGuideDialog::OnCtrlNotify(ui::WPARAM wParam, ui::LPARAM lParam)
{
    if (wParam == ZE_NOTIFY_POPUP_CLOSE && lParam == 0) {
        EndDialog(ui::kit::IDOK);
        return 1;
    }
    return CZEDialog::OnCtrlNotify(wParam, lParam);
}

void CZEFGuideDialog::Paint()
{
    ui::PAINTSTRUCT ps;
    gdi::Dc* dc = ui::BeginPaint(GetSafeHwnd(), &ps);
    if (dc) {
        // The child's area is cut out of the clip, so the background is not painted over the
        // content.
        if (m_pContent && m_pContent->GetSafeHwnd())
            ZE_ExcludeChildFromClip(GetSafeHwnd(), dc, m_pContent->GetSafeHwnd());
        ui::RECT client;
        GetClientRect(&client);
        if (m_overlay.isNull())
            dc->FillSolidRect(client, 0x000000);
        else // opaque: it replaces what the surface held, nothing is blended
            dc->DrawImage(ui::RECT{0, 0, m_overlay.width(), m_overlay.height()}, m_overlay,
                          QPainter::CompositionMode_Source);
    }
    ui::EndPaint(GetSafeHwnd(), &ps);
}

ui::LRESULT CZEFGuideDialog::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_SIZE:
        if (m_pContent && m_pContent->GetSafeHwnd()) {
            const ui::RECT c = ContentRect(ui::LOWORD(lParam), ui::HIWORD(lParam));
            m_pContent->MoveWindow(c.left, c.top, c.Width(), c.Height(), ui::FALSE);
        }
        break;
    case ui::WM_DESTROY:
        m_overlay = QImage(); // the kept picture is the next opening's again
        break;
    case ui::WM_ERASEBKGND:
        // Answering 1 reports the background as erased; Paint fills the client area itself, which
        // avoids a flash in between.
        return 1;
    case ui::WM_PAINT:
        Paint();
        return 0;
    case ui::WM_CLOSE:
        EndDialog(ui::kit::IDCANCEL);
        return 0;
    default:
        break;
    }
    return CZEDialog::WindowProc(message, wParam, lParam);
}
