/*
 * Draws the colour dialogs' swatches and hue strip with QPainter and keeps their mouse state; they
 * have no windows, so the host hands in the mouse events and the painter. A swatch's paths are
 * built in Create, and its m_nState bits decide what DrawState adds to the body. In the user row
 * each swatch gets each release: the one under it selects itself and notifies the host, the others
 * drop their selection. The row also loads and stores its nine colours. The strip turns a vertical
 * position into a hue and sends the host a command.
 */
#include "ZEColorCtrls.h"

#include <algorithm>
#include <cmath>

#include <QPainter>

#include "ZEImageHelpers.h"
#include "ZEScale.h"
#include "ZESettingStore.h"
#include "ZEUIShared.h"
#include "ui/Messages.h"

namespace {

constexpr int kNoColorId = 3454;
constexpr int kUserSection = 5, kUserKey = 0;
constexpr size_t kUserCount = 9;
const QColor kEdge = QColor::fromRgba(0xFF444444);

// s1 and s2: 1 and 2 at exactly 100 %, else the rounded scaled lengths.
using zeui::S1;
int S2() { return ZE_GetScaleFactor() == 1.0 ? 2 : int(2 * ZE_GetScaleFactor() + 0.5); }

// The low byte of a COLORREF is red: 0x676DF2 becomes red F2, green 6D, blue 67. The high byte is
// dropped.
QColor Argb(uint32_t colorRef)
{
    return QColor(int(colorRef & 0xFF), int((colorRef >> 8) & 0xFF), int((colorRef >> 16) & 0xFF));
}

void FillAndOutline(QPainter* g, const QPainterPath& path, const QColor& color, int width)
{
    // One drawPath: the raster engine strokes directly, without building the
    // stroke's outline path as strokePath does.
    g->setPen(QPen(color, width));
    g->setBrush(color);
    g->drawPath(path);
}

std::unique_ptr<QImage> LoadPicture(int id)
{
    ZEImagePtr picture = ZE_LoadPngResource(id);
    return picture ? std::make_unique<QImage>(*picture) : nullptr;
}

} // namespace

const std::vector<uint32_t>& ZE_GetDefaultUserColors()
{
    // Create and ResetColors index this list by swatch, so it must keep at least kUserCount
    // entries.
    static const std::vector<uint32_t> colors{0x676DF2, 0x5BCCFE, 0xDE89B4, 0xDB9934, 0x82C23F,
                                              0x69524B, kZEEmptyUserColor, kZEEmptyUserColor,
                                              kZEEmptyUserColor};
    return colors;
}

// ---- Swatch -----------------------------------------------------------------

CZEColorCtrl::CZEColorCtrl(ui::Wnd* host) : CZEControlBase(host), m_pNoColor(LoadPicture(kNoColorId)) {}

CZEColorCtrl::CZEColorCtrl(uint32_t selectedColor, ui::Wnd* host) : CZEColorCtrl(host)
{
    // Must be set before Create, which compares it once with the swatch's colour to set Selected.
    m_nSelectedColor = selectedColor;
}

void CZEColorCtrl::Create(const gdi::RECT& rect, uint32_t color, int shape, float radius)
{
    const int s1 = S1(), s2 = S2();
    m_rect = rect;
    m_nColor = color;
    m_nShape = shape;
    const float L = float(rect.left), T = float(rect.top), W = float(rect.right - rect.left),
                H = float(rect.bottom - rect.top);
    // Reaches past the ring so that a repaint also clears it: at 100 % from 3 pixels before the
    // left and top edges to 4 past the right and bottom.
    m_rcRepaint = gdi::RECT{rect.left + s1 - 2 * s2, rect.top + s1 - 2 * s2, rect.right + 2 * s2,
                            rect.bottom + 2 * s2};
    const bool top = shape == Top || shape == Single, bottom = shape == Bottom || shape == Single;
    m_pBody = ZE_CreateCornerRoundRectPath(L + s1, T + s1, W - s1, H - s1, top, top, bottom, bottom, radius);
    m_pHighlight = ZE_CreateCornerRoundRectPath(L + s1, T + s1, W - s1, H - s1, true, true, true, true, radius);
    // The fill leaves the body's edge showing; segments of a column share
    // their edges, so only the outer ends give up a second pixel.
    const int fillTop = top ? 2 * s1 : s1;
    // At 100 % and a height of 30 the body spans 1 to 30. The fill spans 2 to 30 for Top, 1 to 30
    // for Middle, 1 to 29 for Bottom and 2 to 29 for Single.
    const int fillHeight = shape == Middle ? s1 : shape == Single ? 3 * s1 : 2 * s1;
    m_pFill = ZE_CreateCornerRoundRectPath(L + 2 * s1, T + fillTop, W - 3 * s1, H - fillHeight, top, top, bottom,
                                           bottom, radius);
    m_pRing = ZE_CreateCornerRoundRectPath(L + s1 - s2, T + s1 - s2, W - s1 + 2 * s2, H - s1 + 2 * s2, true, true,
                                           true, true, radius);
    if (m_nSelectedColor != kZENoColor && m_nSelectedColor == color)
        m_nState |= Selected;
}

void CZEColorCtrl::DrawNoColor(QPainter* g) const
{
    if (!m_pNoColor)
        return;
    const int s1 = S1();
    const int x = (m_rect.left + m_rect.right - m_pNoColor->width()) / 2 + s1;
    const int y = (m_rect.top + m_rect.bottom - m_pNoColor->height()) / 2 + s1;
    g->drawImage(QPoint(x, y), *m_pNoColor);
}

void CZEColorCtrl::DrawBody(QPainter* g) const
{
    if (!m_pBody)
        return;
    g->save();
    g->setRenderHint(QPainter::Antialiasing);
    FillAndOutline(g, *m_pBody, kEdge, S1());
    if (m_nColor == kZENoColor)
        DrawNoColor(g);
    else
        FillAndOutline(g, *m_pFill, Argb(m_nColor), S1());
    g->restore();
}

// Paints over the finished body. The ring reaches beyond the body, so in a column of touching
// swatches the states have to be drawn after all the bodies, or a neighbour's body covers part of
// the ring.
void CZEColorCtrl::DrawState(QPainter* g) const
{
    if (!m_pBody || !(m_nState & (Selected | Pressed | Hover)))
        return;
    const int s1 = S1();
    g->save();
    g->setRenderHint(QPainter::Antialiasing);
    if (m_nColor == kZENoColor)
        DrawNoColor(g);
    else
        FillAndOutline(g, *m_pHighlight, Argb(m_nColor), s1);
    const QColor ring = QColor::fromRgba((m_nState & Selected) && !(m_nState & Pressed) ? 0xFFC22B45 : 0xFFF23656);
    g->fillPath(m_pRing->subtracted(*m_pHighlight), ring);
    g->strokePath(*m_pRing, QPen(ring, s1));
    g->strokePath(*m_pHighlight, QPen(Qt::white, s1));
    g->restore();
}

bool CZEColorCtrl::Inside(ui::POINT p) const
{
    // Right and bottom edges are excluded, so two touching swatches do not both claim a point. An
    // empty slot claims none, which makes it deaf to hover, press and selection.
    return m_nColor != kZEEmptyUserColor && p.x >= m_rect.left && p.x < m_rect.right && p.y >= m_rect.top &&
           p.y < m_rect.bottom;
}

void CZEColorCtrl::Repaint()
{
    if (!m_pHost || !m_pHost->GetSafeHwnd())
        return;
    m_pHost->InvalidateRect(&m_rcRepaint, ui::FALSE);
    m_pHost->UpdateWindow();
}

int CZEColorCtrl::OnMouseDown(ui::POINT point)
{
    if (!Inside(point) || (m_nState & Pressed))
        return 0;
    m_nState |= Pressed;
    Repaint();
    return 1;
}

int CZEColorCtrl::OnMouseMove(ui::POINT point)
{
    const bool inside = Inside(point), hover = m_nState & Hover;
    if (inside != hover) {
        m_nState ^= Hover;
        Repaint();
    }
    return inside;
}

// Selection follows the place of the release. A release inside an unselected swatch selects it,
// one elsewhere deselects it; a pressed swatch that is already selected still counts as changed,
// so clicking it again notifies the host again.
int CZEColorCtrl::OnMouseUp(ui::POINT point)
{
    const bool inside = Inside(point);
    bool changed = inside != bool(m_nState & Selected);
    if (changed)
        m_nState ^= Selected;
    if (m_nState & Pressed) {
        m_nState &= ~uint32_t(Pressed);
        changed = true;
    }
    if (!changed)
        return 0;
    Repaint();
    if ((m_nState & Selected) && m_pHost && m_pHost->GetSafeHwnd())
        m_pHost->SendMessage(ui::ZE_CTRL_NOTIFY, kZENotifyColorPicked, reinterpret_cast<ui::LPARAM>(this));
    return inside;
}

// ---- User colour row ----------------------------------------------------------

CZEUserColorCtrl::CZEUserColorCtrl(ui::Wnd* host) : CZEControlBase(host) {}

void CZEUserColorCtrl::Create(const gdi::RECT& first, std::vector<gdi::RECT>* rects, float radius)
{
    const std::vector<uint32_t>& defaults = ZE_GetDefaultUserColors();
    m_swatches.clear();
    gdi::RECT r = first;
    for (size_t i = 0; i < kUserCount; ++i) {
        // The first rectangle is used as given. At 100 % a first swatch at 15 to 33 puts the
        // second at 38 to 56 and the ninth at 199 to 217.
        if (i > 0) {
            r.left = r.right + ZE_ScaleInt(5);
            r.right = r.left + ZE_ScaleInt(18);
        }
        auto swatch = std::make_unique<CZEColorCtrl>(m_pHost);
        swatch->Create(r, defaults[i], CZEColorCtrl::Single, radius);
        m_swatches.push_back(std::move(swatch));
        if (rects)
            rects->push_back(r);
    }
    std::vector<uint32_t> stored;
    if (CZESettingStore* store = ZE_GetSettingStore())
        store->GetValue(kUserSection, kUserKey, stored);
    // A shorter stored list leaves the remaining defaults in place, and entries past nine are
    // ignored.
    for (size_t i = 0; i < std::min(stored.size(), kUserCount); ++i)
        m_swatches[i]->m_nColor = stored[i];
}

// Does not repaint; the caller invalidates the host afterwards.
void CZEUserColorCtrl::ResetColors()
{
    std::vector<uint32_t> colors;
    for (size_t i = 0; i < m_swatches.size(); ++i) {
        m_swatches[i]->m_nColor = ZE_GetDefaultUserColors()[i];
        colors.push_back(m_swatches[i]->m_nColor);
    }
    if (CZESettingStore* store = ZE_GetSettingStore())
        store->SetValue(kUserSection, kUserKey, colors);
}

void CZEUserColorCtrl::Paint(QPainter* g)
{
    for (const auto& swatch : m_swatches) {
        swatch->DrawBody(g);
        swatch->DrawState(g);
    }
}

int CZEUserColorCtrl::OnMouseDown(ui::POINT point)
{
    int hit = 0;
    for (const auto& swatch : m_swatches)
        hit |= swatch->OnMouseDown(point);
    return hit;
}

int CZEUserColorCtrl::OnMouseUp(ui::POINT point)
{
    int hit = 0;
    // Every swatch has to see the release, even after a hit: that is how the formerly selected one
    // drops its selection.
    for (const auto& swatch : m_swatches)
        hit |= swatch->OnMouseUp(point);
    return hit;
}

int CZEUserColorCtrl::OnMouseMove(ui::POINT point)
{
    int hit = 0;
    for (const auto& swatch : m_swatches)
        hit |= swatch->OnMouseMove(point);
    return hit;
}

// ---- Hue strip ----------------------------------------------------------------

void CZELumColorCtrl::Paint(QPainter* g)
{
    if (!m_pOutline)
        return;
    const gdi::RECT r = GetHostRect();
    const int w = r.right - r.left, h = r.bottom - r.top, s1 = S1();
    g->save();
    g->setRenderHint(QPainter::Antialiasing);
    g->setClipPath(*m_pOutline);
    g->setRenderHint(QPainter::Antialiasing, false); // whole-pixel rows
    for (int i = 0; i < h; ++i) {
        g->setPen(QPen(QColor::fromRgba(ZE_HsvToRgb(1.0 - double(i) / h, 1, 1)), 1));
        g->drawLine(r.left, r.top + i, r.right, r.top + i);
    }
    g->setRenderHint(QPainter::Antialiasing);
    if (m_pMarker) {
        const int side = w - 2 * s1;
        g->setRenderHint(QPainter::SmoothPixmapTransform);
        g->drawImage(QRect(r.left + 2 * s1, r.top + m_nMarkerY - side / 2, side, side), *m_pMarker);
    }
    // The clip is lifted first, or it would cut off the outer half of the outline's stroke.
    g->setClipping(false);
    g->strokePath(*m_pOutline, QPen(kEdge, s1));
    g->restore();
}

// Clamping lets a drag run past either end, and an unchanged row sends no command. With a height
// of 197, y 49 gives a hue of about 0.75; y 0 gives 1 and y 197 gives 0. The colour must be
// complete before SendCommand, as the host reads it in its handler.
void CZELumColorCtrl::PickHue(ui::POINT point)
{
    const int h = std::max(0, m_rect.bottom - m_rect.top);
    const int y = std::clamp(HostToLocal(point).y, 0, h);
    if (y == m_nMarkerY)
        return;
    m_nMarkerY = y;
    Invalidate(false);
    m_dHue = h > 0 ? 1.0 - double(y) / h : 1.0;
    m_nColor = ZE_HsvToRgb(m_dHue, m_dValue, m_dSaturation);
    SendCommand();
}

int CZELumColorCtrl::OnMouseDown(ui::POINT point)
{
    PickHue(point);
    m_nMouseDown = 1;
    return 1;
}

int CZELumColorCtrl::OnMouseMove(ui::POINT point)
{
    if (m_nMouseDown)
        PickHue(point);
    return m_nMouseDown;
}

int CZELumColorCtrl::OnMouseUp(ui::POINT point)
{
    if (m_nMouseDown)
        PickHue(point);
    m_nMouseDown = 0;
    return 0;
}

void CZELumColorCtrl::SetColor(uint32_t argb)
{
    CZEColorBox::SetColor(argb);
    const int h = std::max(0, m_rect.bottom - m_rect.top);
    // The inverse of PickHue: hue 0.25 and a height of 197 give 197 - 49 = 148. No command is
    // sent, so the host can set a colour without being called back.
    m_nMarkerY = std::clamp(h - int(std::lround(h * m_dHue)), 0, h);
    Invalidate(false);
}
