/*
 * Implements controls that have no window of their own: they paint onto a host window through a
 * shared painter and answer mouse points the host passes on. Rectangles are kept relative to a
 * parent, so painting, hit tests and invalidation go through GetHostRect to reach host client
 * coordinates. A static paints its background and then its label, and the picture variants replace
 * only the background step. The factory paints its controls in list order into a transparent
 * buffer, which then reaches the device context in one draw.
 */
#include "ZEConControls.h"

#include <cmath>

#include <QFontMetrics>
#include <QTextOption>

#include "ZEDraw.h"
#include "ZEScale.h"
#include "ui/Window.h"

namespace {

QRect AsQRect(const gdi::RECT& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

void FillRect(QPainter* graphics, const gdi::RECT& r, gdi::COLORREF color)
{
    // Empty and inverted rectangles are dropped here, so callers may pass widths that came out at
    // zero or below, as the progress bar does for very short fills.
    if (r.right > r.left && r.bottom > r.top)
        graphics->fillRect(AsQRect(r), ZE_OpaqueColor(color));
}

bool Intersects(const gdi::RECT& a, const gdi::RECT& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

Qt::Alignment Align(int horizontal, int vertical)
{
    const Qt::Alignment h = horizontal == 1 ? Qt::AlignHCenter : horizontal == 2 ? Qt::AlignRight : Qt::AlignLeft;
    const Qt::Alignment v = vertical == 1 ? Qt::AlignVCenter : vertical == 2 ? Qt::AlignBottom : Qt::AlignTop;
    return h | v;
}

} // namespace

QColor ZE_OpaqueColor(gdi::COLORREF color)
{
    // A COLORREF keeps red in its lowest byte, so 0x5636F2 becomes red 0xF2, green 0x36 and blue
    // 0x56; the top byte is ignored.
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF), 255);
}

// ---- Base -------------------------------------------------------------------

gdi::RECT CZEControlBase::GetHostRect() const
{
    gdi::RECT r = m_rect;
    if (m_pParent) {
        // The recursion walks the whole parent chain: a child at (5, 5) in a parent at (10, 20)
        // lands at (15, 25). The chain must not loop back to this control.
        const gdi::RECT p = m_pParent->GetHostRect();
        r = gdi::RECT{r.left + p.left, r.top + p.top, r.right + p.left, r.bottom + p.top};
    }
    return r;
}

ui::POINT CZEControlBase::HostToLocal(ui::POINT point) const
{
    const gdi::RECT r = GetHostRect();
    return ui::POINT{point.x - r.left, point.y - r.top};
}

bool CZEControlBase::HitTest(ui::POINT point) const
{
    if (m_rect.left == m_rect.right && m_rect.top == m_rect.bottom)
        return true;
    return GetHostRect().Contains(point);
}

void CZEControlBase::Invalidate(bool erase)
{
    if (!m_pHost || !m_pHost->GetSafeHwnd())
        return;
    const gdi::RECT r = GetHostRect();
    m_pHost->InvalidateRect(&r, erase ? ui::TRUE : ui::FALSE);
}

void CZEControlBase::SendCommand()
{
    // The id is cut to 16 bits for the message, and SendMessage returns only after the host has
    // handled it, so the handler runs inside the control's mouse call.
    if (m_pHost && m_pHost->GetSafeHwnd() && m_nCommandId >= 0)
        m_pHost->SendMessage(ui::WM_COMMAND, ui::WPARAM(uint16_t(m_nCommandId)), 0);
}

// ---- Static -----------------------------------------------------------------

CZEConStatic::CZEConStatic(ui::Wnd* host) : CZEControlBase(host)
{
    // One pixel of margin at scale 1, rounded to the nearest whole pixel: 1.25 gives 1 and 1.5
    // gives 2.
    const int m = int(ZE_GetScaleFactor() + 0.5);
    m_rcMargin = gdi::RECT{m, m, m, m};
}

void CZEConStatic::Paint(QPainter* graphics)
{
    if (!m_nVisible)
        return;
    PaintInRect(graphics, GetHostRect());
}

// Visibility is checked in Paint alone, so a direct call here draws a hidden control too.
// DrawBackground shrinks inner by reference, which is why it has to run before DrawLabel.
void CZEConStatic::PaintInRect(QPainter* graphics, const gdi::RECT& rect)
{
    gdi::RECT inner = rect;
    DrawBackground(graphics, inner);
    DrawLabel(graphics, inner);
}

void CZEConStatic::DrawBackground(QPainter* graphics, gdi::RECT& rect)
{
    if (m_nBorderWidth > 0)
        FillRect(graphics, rect, m_clrBorder);
    rect = gdi::RECT{rect.left + m_nBorderWidth, rect.top + m_nBorderWidth, rect.right - m_nBorderWidth,
                     rect.bottom - m_nBorderWidth};
    FillRect(graphics, rect, m_clrBackground);
}

void CZEConStatic::DrawLabel(QPainter* graphics, const gdi::RECT& rect)
{
    if (m_strText.empty())
        return;
    gdi::HFONT font = m_hFont ? m_hFont : static_cast<gdi::HFONT>(gdi::GetStockObject(gdi::DEFAULT_GUI_FONT));
    const QFont qfont = font ? font->QtFont() : QFont();
    const QRect box(rect.left + m_rcMargin.left, rect.top + m_rcMargin.top, rect.right - rect.left,
                    rect.bottom - rect.top);
    const QString text = QString::fromUtf16(m_strText.data(), qsizetype(m_strText.size()));
    const QString shown = QFontMetrics(qfont).elidedText(text, Qt::ElideRight, box.width());
    // The painter is shared with the controls painted next, so the font and pen set here must not
    // stay on it.
    graphics->save();
    graphics->setFont(qfont);
    graphics->setPen(ZE_OpaqueColor(m_clrText));
    QTextOption option(Align(m_nHorzAlign, m_nVertAlign));
    option.setWrapMode(QTextOption::NoWrap);
    graphics->drawText(QRectF(box), shown, option);
    graphics->restore();
}

// ---- Picture static and picture button --------------------------------------

void CZEConBImageStatic::DrawBackground(QPainter* graphics, gdi::RECT& rect)
{
    CZEConStatic::DrawBackground(graphics, rect);
    DrawPicture(graphics, rect);
}

void CZEConBImageStatic::DrawPicture(QPainter* graphics, const gdi::RECT& rect)
{
    if (!m_pPicture || m_pPicture->isNull())
        return;
    if (!m_nCentred) {
        ZE_DrawImageScaledOnGraphics(graphics, m_pPicture.get(), gdi::POINT{rect.left, rect.top});
        return;
    }
    const int w = rect.right - rect.left, h = rect.bottom - rect.top;
    int x = rect.left, y = rect.top;
    // A picture larger than the box on an axis stays at the left or top edge; a 40 pixel one in a
    // width of 100 moves right by 30.
    if (m_pPicture->width() < w)
        x += (w - m_pPicture->width()) / 2;
    if (m_pPicture->height() < h)
        y += (h - m_pPicture->height()) / 2;
    graphics->drawImage(QPoint(x, y), *m_pPicture);
}

int CZEConBImageStatic::OnMouseDown(ui::POINT point)
{
    m_nMouseDown = 1;
    const bool hit = HitTest(point);
    if (hit && m_pPicture && m_nVisible)
        SendCommand();
    return hit;
}

void CZEConBImageButton::DrawBackground(QPainter* graphics, gdi::RECT& rect)
{
    // Pressed wins over hover, and a state whose picture is absent falls through to the next. The
    // base is not called, so no border or background colour is drawn and the label gets the full
    // rectangle.
    const QImage* picture = m_nPressed && m_pPushed ? m_pPushed.get() : m_nHover && m_pHot ? m_pHot.get()
                                                                                           : m_pNormal.get();
    if (picture)
        ZE_DrawImageScaledOnGraphics(graphics, picture, gdi::POINT{rect.left, rect.top});
}

int CZEConBImageButton::OnMouseDown(ui::POINT point)
{
    m_nPressed = 0;
    const bool hit = HitTest(point);
    m_nMouseDown = 1;
    if (hit)
        m_nPressed = 1;
    return hit;
}

int CZEConBImageButton::OnMouseUp(ui::POINT)
{
    m_nPressed = 0;
    m_nMouseDown = 0;
    return 0;
}

int CZEConBImageButton::OnMouseMove(ui::POINT point)
{
    m_nHover = m_nPressed = 0;
    const bool hit = HitTest(point);
    if (hit)
        m_nHover = 1;
    return hit;
}

void CZEConBImageButton::ClearPictures()
{
    m_pNormal.reset();
    m_pHot.reset();
    m_pPushed.reset();
}

// ---- Progress ---------------------------------------------------------------

CZEConProgress::CZEConProgress(ui::Wnd* host) : CZEConStatic(host)
{
    m_clrBackground = 0x353535;
    // No taskbar progress interface exists here: the bar works without it.
}

void CZEConProgress::Paint(QPainter* graphics)
{
    const gdi::RECT r = GetHostRect();
    FillRect(graphics, r, m_clrBackground);
    // An empty range is never divided by: no bar.
    if (m_nMax == m_nMin)
        return;
    const double fraction = double(m_nPos - m_nMin) / double(m_nMax - m_nMin);
    const double filled = fraction * double(r.right - r.left);
    if (!(filled > 0.0))
        return;
    // With a range of 0 to 100, position 25 and 200 pixels, filled is 50 and the bar runs from
    // left + 1 to left + 49. The cap keeps the conversion to int within range.
    const int width = filled >= 1e9 ? int(1e9) : int(filled);
    FillRect(graphics, gdi::RECT{r.left + 1, r.top + 1, r.left + 1 + (width - 2), r.bottom - 1}, m_clrBar);
}

int CZEConProgress::SetPos(int position)
{
    const int old = m_nPos;
    m_nPos = position;
    Invalidate(false);
    return old;
}

// ---- Factory ----------------------------------------------------------------

CZEConFactory::~CZEConFactory()
{
    m_controls.clear();
    m_pBackBuffer.reset();
}

void CZEConFactory::PaintAll(QPainter* graphics, const gdi::RECT& rect)
{
    for (const std::unique_ptr<CZEControlBase>& control : m_controls) {
        // Controls outside the area are skipped; later ones in the list paint over earlier ones.
        if (Intersects(control->GetHostRect(), rect)) {
            control->Paint(graphics);
            OnControlPainted(graphics, control.get());
        }
    }
}

void CZEConFactory::PaintTo(gdi::Dc* dc, const gdi::RECT& rect)
{
    if (!dc || rect.right <= rect.left || rect.bottom <= rect.top)
        return;
    QPainter target;
    if (!dc->BeginPainter(target))
        return;
    m_pBackBuffer = std::make_unique<QImage>(rect.right - rect.left, rect.bottom - rect.top,
                                             QImage::Format_ARGB32_Premultiplied);
    m_pBackBuffer->fill(Qt::transparent);
    gdi::RECT clip{};
    dc->GetClipBox(&clip);
    {
        // The inner block ends the buffer's painter before the image is drawn to the target.
        QPainter buffer(m_pBackBuffer.get());
        PaintAll(&buffer, clip);
    }
    target.drawImage(QPoint(rect.left, rect.top), *m_pBackBuffer);
}
