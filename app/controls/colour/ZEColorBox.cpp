/*
 * Converts between RGB and hue, saturation and value, and runs a square on which a marker picks
 * saturation across and value upwards at a fixed hue. Pointer input passes through TrackTo, which
 * moves the marker, derives the colour and sends the command. Paint uses the same conversion for
 * its rows, so the picture matches what is picked. Hue, saturation and value are fractions from 0
 * to 1; the marker is in pixels relative to the control.
 */
#include "ZEColorBox.h"

#include <algorithm>
#include <cmath>

#include "ZEImageHelpers.h"
#include "ZEScale.h"

namespace {

constexpr int kMarkerId = 3473;

int Round(double v) { return int(std::round(v)); } // halves away from zero

} // namespace

uint32_t ZE_HsvToRgb(double h, double value, double saturation)
{
    const int M = Round(value * 255.0), m = Round((1.0 - saturation) * value * 255.0);
    const double d = double(M - m) / 255.0;
    int r, g, b;
    if (h >= 0 && h <= 1.0 / 6) {
        r = M, g = Round(m + d * h * 1530), b = m;
    } else if (h <= 1.0 / 3) {
        r = Round(M - d * (h - 1.0 / 6) * 1530), g = M, b = m;
    } else if (h <= 1.0 / 2) {
        r = m, g = M, b = Round(m + d * (h - 1.0 / 3) * 1530);
    } else if (h <= 2.0 / 3) {
        r = m, g = Round(M - d * (h - 1.0 / 2) * 1530), b = M;
    } else if (h <= 5.0 / 6) {
        r = Round(m + d * (h - 2.0 / 3) * 1530), g = m, b = M;
    } else if (h <= 1) {
        r = M, g = m, b = Round(M - d * (h - 5.0 / 6) * 1530);
    } else {
        // A hue above 1 yields opaque black.
        return 0xFF000000u;
    }
    return 0xFF000000u + (uint32_t(r & 0xFF) << 16) + (uint32_t(g & 0xFF) << 8) + uint32_t(b & 0xFF);
}

std::unique_ptr<QPainterPath> ZE_CreateCornerRoundRectPath(float x, float y, float width, float height, bool topLeft,
                                                           bool topRight, bool bottomRight, bool bottomLeft, float arc)
{
    const float w = float(int(width)), h = float(int(height));
    // The arc is the corner's diameter, not its radius. Zero picks half the shorter side: a 40 x
    // 20 rectangle gets 10, so its corners have radius 5.
    if (arc == 0)
        arc = std::roundf(std::min(w, h) * 0.5f);
    const float r = float(int(arc)), R = x + w, B = y + h;
    auto path = std::make_unique<QPainterPath>();
    // Angles as the platform's arcs count them (clockwise from +x, y down);
    // QPainterPath counts counter-clockwise, hence the negated angles.
    const auto arcTo = [&](float left, float top, float start) {
        path->arcTo(QRectF(left, top, r, r), -start, -90.0);
    };
    // Starts exactly where the bottom-right arc begins, because arcTo would otherwise draw a line
    // to that point; the outline then runs clockwise on screen.
    path->moveTo(R, bottomRight ? B - r / 2 : B);
    if (bottomRight)
        arcTo(R - r, B - r, 0);
    path->lineTo(bottomRight ? R - r : R, B);
    path->lineTo(bottomLeft ? x + r : x, B);
    if (bottomLeft)
        arcTo(x, B - r, 90);
    path->lineTo(x, bottomLeft ? B - r : B);
    path->lineTo(x, topLeft ? y + r : y);
    if (topLeft)
        arcTo(x, y, 180);
    path->lineTo(topLeft ? x + r : x, y);
    path->lineTo(topRight ? R - r : R, y);
    if (topRight)
        arcTo(R - r, y, 270);
    path->lineTo(R, topRight ? y + r : y);
    path->lineTo(R, bottomRight ? B - r : B);
    path->closeSubpath();
    return path;
}

CZEColorBox::CZEColorBox(ui::Wnd* host, int commandId) : CZEControlBase(host)
{
    m_nCommandId = commandId;
    m_nColor = ZE_HsvToRgb(m_dHue, m_dValue, m_dSaturation);
    if (ZEImagePtr marker = ZE_LoadPngResource(kMarkerId))
        m_pMarker = std::make_unique<QImage>(*marker);
}

// The inverse of ZE_HsvToRgb; the top byte is stored but plays no part in the fractions. It
// neither redraws nor sends a command.
void CZEColorBox::SetColor(uint32_t c)
{
    m_nColor = c;
    const int r = int((c >> 16) & 0xFF), g = int((c >> 8) & 0xFF), b = int(c & 0xFF);
    const int hi = std::max({r, g, b}), lo = std::min({r, g, b});
    m_dValue = hi / 255.0;
    m_dSaturation = hi == 0 ? 0.0 : double(hi - lo) / hi;
    // A grey has no spread to divide by, so its hue becomes 0.
    const double k = hi == lo ? 0.0 : 60.0 / (hi - lo);
    double hue;
    // For 0xFF9900, k is 60 / 255 and the hue 153 * k = 36 degrees, stored as 0.1. When blue
    // exceeds green, 360 is added to keep the hue from going negative: 0xFF00FF gives 300.
    if (r == hi)
        hue = (g - b) * k + (g < b ? 360.0 : 0.0);
    else if (g == hi)
        hue = (b - r) * k + 120.0;
    else
        hue = (r - g) * k + 240.0;
    m_dHue = hue / 360.0;
}

void CZEPaletteColorCtrl::UpdateColorFromMarker()
{
    const double w = m_rect.right - m_rect.left, h = m_rect.bottom - m_rect.top;
    // An empty square keeps the marker's colour at the low end.
    m_dSaturation = w > 0 ? m_nMarkerX / w : 0.0;
    // Pixel rows count downwards while value grows upwards: in a 200 x 100 square, marker (50, 25)
    // means saturation 0.25 and value 0.75.
    m_dValue = h > 0 ? 1.0 - m_nMarkerY / h : 1.0;
    m_nColor = ZE_HsvToRgb(m_dHue, m_dValue, m_dSaturation);
}

bool CZEPaletteColorCtrl::TrackTo(ui::POINT point)
{
    const ui::POINT local = HostToLocal(point);
    // The far edge is included so that both 0 and 1 can be reached; a drag outside the square
    // slides along its border.
    const int x = std::clamp(local.x, 0, std::max(0, m_rect.right - m_rect.left));
    const int y = std::clamp(local.y, 0, std::max(0, m_rect.bottom - m_rect.top));
    // An unmoved marker sends no command, so a click on its present spot only starts a drag.
    if (x == m_nMarkerX && y == m_nMarkerY)
        return false;
    m_nMarkerX = x;
    m_nMarkerY = y;
    Invalidate(false);
    // The colour must be up to date before the command goes out, or a receiver reading it would
    // get the previous one.
    UpdateColorFromMarker();
    SendCommand();
    return true;
}

int CZEPaletteColorCtrl::OnMouseDown(ui::POINT point)
{
    TrackTo(point);
    m_nMouseDown = 1;
    return 1;
}

int CZEPaletteColorCtrl::OnMouseMove(ui::POINT point)
{
    if (m_nMouseDown)
        TrackTo(point);
    return m_nMouseDown;
}

int CZEPaletteColorCtrl::OnMouseUp(ui::POINT point)
{
    // Takes in the release point before the drag ends.
    if (m_nMouseDown)
        TrackTo(point);
    m_nMouseDown = 0;
    return 0;
}

void CZEPaletteColorCtrl::Paint(QPainter* g)
{
    if (!m_pOutline)
        return;
    const gdi::RECT r = GetHostRect();
    const int w = r.right - r.left, h = r.bottom - r.top;
    // Rows advance one pixel but are s1 tall, so each overlaps the next, which paints over it; the
    // clip trims the last.
    const int s1 = ZE_GetScaleFactor() == 1.0 ? 1 : int(ZE_GetScaleFactor() + 0.5);
    g->save();
    g->setRenderHint(QPainter::Antialiasing);
    g->setClipPath(*m_pOutline);
    // One row per pixel: white to the hue's full colour across, at the row's value.
    for (int i = 0; i < h; ++i) {
        const double value = 1.0 - double(i) / h;
        // Two stops are enough because, at a fixed hue and value, the channels change linearly
        // with saturation.
        QLinearGradient gradient(r.left, 0, r.left + w, 0);
        gradient.setColorAt(0, QColor::fromRgba(ZE_HsvToRgb(m_dHue, value, 0)));
        gradient.setColorAt(1, QColor::fromRgba(ZE_HsvToRgb(m_dHue, value, 1)));
        g->fillRect(QRect(r.left, r.top + i, w, s1), gradient);
    }
    if (m_pMarker)
        g->drawImage(QPoint(r.left + m_nMarkerX - m_pMarker->width() / 2, r.top + m_nMarkerY - m_pMarker->height() / 2),
                     *m_pMarker);
    // The clip is lifted first, as it would cut off the outer half of the outline's stroke.
    g->setClipping(false);
    g->strokePath(*m_pOutline, QPen(QColor::fromRgba(0xFF444444), s1));
    g->restore();
}
