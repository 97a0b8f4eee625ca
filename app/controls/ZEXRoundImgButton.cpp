/*
 * Draws a rounded button in layers: the base face, the picture inside ContentRect, and for the
 * drop-down kind a chevron on top. ContentRect is virtual, so the shared drawing already uses the
 * drop-down kind's narrower rectangle.
 */
#include "ZEXRoundImgButton.h"

#include <QPainter>
#include <QPainterPath>

#include "ZEScale.h"

CZEXRoundImgButton::CZEXRoundImgButton(int cornerMask, bool framed, bool frameWanted, gdi::COLORREF outer)
    : CZEXRoundButton(cornerMask, framed, frameWanted, outer), CZEBtnContents(this),
      m_szMargin{ZE_ScaleInt(7), ZE_ScaleInt(7)}
{
    m_clrNormalFace = 0x2D2D2D;
}

ui::RECT CZEXRoundImgButton::ContentRect(const ui::RECT& rect) const
{
    ui::RECT inner{rect.left + m_szMargin.cx, rect.top + m_szMargin.cy, rect.right - m_szMargin.cx,
                   rect.bottom - m_szMargin.cy};
    // Margins wider than the button collapse the rectangle to its middle instead of turning it
    // inside out: 0 to 10 with margins of 7 gives 7 and 3, so both become 5.
    if (inner.right < inner.left)
        inner.left = inner.right = (rect.left + rect.right) / 2;
    if (inner.bottom < inner.top)
        inner.top = inner.bottom = (rect.top + rect.bottom) / 2;
    return inner;
}

void CZEXRoundImgButton::OnDraw(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::ButtonPaint& state)
{
    CZEXRoundButton::OnDraw(dc, rect, state);
    CZEBtnContents::Draw(dc, ContentRect(rect), ZE_ContentStateBits(state));
}

CZEXRDropImgButton::CZEXRDropImgButton(gdi::COLORREF outer) : CZEXRoundImgButton(15, true, true, outer)
{
    m_clrHeldFace = 0x444444;
    m_nStyle |= ZE_BTN_STYLE_DROPDOWN;
}

int CZEXRDropImgButton::ArrowWidth() const { return ZE_ScaleInt(14); }

ui::RECT CZEXRDropImgButton::ContentRect(const ui::RECT& rect) const
{
    ui::RECT inner = CZEXRoundImgButton::ContentRect(rect);
    // Unscaled, this takes 14 - 4 = 10 more pixels off the right. With the default margin the
    // picture ends 17 from the edge, clear of the chevron, which reaches 13.5.
    inner.right = std::max(inner.left, inner.right - ArrowWidth() + ZE_ScaleInt(4));
    return inner;
}

void CZEXRDropImgButton::OnDraw(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::ButtonPaint& state)
{
    CZEXRoundImgButton::OnDraw(dc, rect, state);
    // The drop-down arrow: a small chevron at the right end.
    QPainter p;
    if (!dc->BeginPainter(p))
        return;
    p.setRenderHint(QPainter::Antialiasing);
    // A fractional factor, 1.5 at 150 % for instance, so the half-pixel offsets below scale too.
    const double s = ZE_ScaleInt(100) / 100.0;
    const double cx = rect.right - ZE_ScaleInt(10), cy = (rect.top + rect.bottom) / 2.0;
    QPainterPath arrow;
    arrow.moveTo(cx - 3.5 * s, cy - 1.5 * s);
    arrow.lineTo(cx, cy + 2.0 * s);
    arrow.lineTo(cx + 3.5 * s, cy - 1.5 * s);
    const bool disabled = ZE_ContentStateBits(state) & ZE_CONTENT_DISABLED;
    p.setPen(QPen(disabled ? QColor(0x55, 0x55, 0x55) : QColor(0xAA, 0xAA, 0xAA), 1.5 * s));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arrow);
}
