/*
 * Draws buttons from state colours and recoloured image records, and drives their tooltips,
 * forwarded mouse messages and drop state. The derived constructors choose segments for the
 * background and the pushed frame; painting then goes from the background through frame or glyph
 * to the text and the line decorations, each layer over the last. WindowProc does its own
 * bookkeeping before the kit handles a message, and compares the hot state before and after to
 * start or stop the tooltip timer.
 */
#include "ZEButton.h"

#include <QPainter>

#include "ZEScale.h"
#include "ZEToolTipCtrl.h"
#include "ui/Input.h"
#include "ui/Timers.h"
#include "ui/Window.h"

namespace {

gdi::COLORREF First(std::initializer_list<gdi::COLORREF> colors, gdi::COLORREF fallback)
{
    for (gdi::COLORREF c : colors)
        if (c != ZE_NO_COLOR)
            return c;
    return fallback;
}

void Frame(gdi::Dc* dc, const ui::RECT& rect, int width, gdi::COLORREF color)
{
    // Each pass draws a ring one pixel further in, so the frame grows inward: width 2 on a 20 × 10
    // rect gives rings of 20 × 10 and 18 × 8.
    for (int i = 0; i < width; ++i) {
        const ui::RECT r{rect.left + i, rect.top + i, rect.right - i, rect.bottom - i};
        dc->FillSolidRect(ui::RECT{r.left, r.top, r.right, r.top + 1}, color);
        dc->FillSolidRect(ui::RECT{r.left, r.bottom - 1, r.right, r.bottom}, color);
        dc->FillSolidRect(ui::RECT{r.left, r.top, r.left + 1, r.bottom}, color);
        dc->FillSolidRect(ui::RECT{r.right - 1, r.top, r.right, r.bottom}, color);
    }
}

std::unique_ptr<CZEImgData> OneSeg(int id)
{
    auto record = std::make_unique<CZE1SegImgData>();
    record->m_nCornerId = id;
    return record;
}

std::unique_ptr<CZEImgData> FrameRecord(int corner, int side, int top)
{
    auto record = std::make_unique<CZECNLTSegFrameImgData>();
    record->m_nCornerId = corner;
    record->m_nSideId = side;
    record->m_nTopId = top;
    return record;
}

std::unique_ptr<CZEImgData> TwoCornerFrameRecord(int left, int right, int side, int top)
{
    auto record = std::make_unique<CZEClCrLTSegFrameImgData>();
    record->m_nLeftCornerId = left;
    record->m_nRightCornerId = right;
    record->m_nSideId = side;
    record->m_nTopId = top;
    return record;
}

// The outline of a band along the bottom of rect, rounded by half its height.
void PressedBar(gdi::Dc* dc, const ui::RECT& rect)
{
    QPainter painter;
    if (!dc->BeginPainter(painter))
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    const int height = ZE_ScaleInt(2), pen = ZE_ScaleInt(1);
    painter.setPen(QPen(Qt::white, pen));
    painter.setBrush(Qt::NoBrush);
    // Inset by half the pen, as the stroke straddles the outline. With height 2, pen 1 and bottom
    // 30 the band runs from 27.5 to 29.5 and the stroke covers 27 to 30.
    const QRectF band(rect.left + pen / 2.0, rect.bottom - height - pen / 2.0, rect.Width() - pen, height);
    painter.drawRoundedRect(band, height / 2.0, height / 2.0);
}

} // namespace

CZEButton::CZEButton(bool framed) { m_nStyle = framed ? ZE_BTN_STYLE_FRAMED : 0; }

CZEButton::~CZEButton()
{
    if (m_pToolTip && m_pToolTip->GetSafeHwnd())
        m_pToolTip->DestroyWindow();
}

void CZEButton::SetTooltipText(const std::u16string& text)
{
    if (text.empty() || !GetSafeHwnd())
        return;
    if (!m_pToolTip) {
        auto tip = std::make_unique<CZEToolTipCtrl>();
        if (!tip->CreateTip(m_hWnd))
            return;
        m_pToolTip = std::move(tip);
    }
    m_pToolTip->SetText(text);
}

void CZEButton::TrackTooltip(bool wasHot)
{
    if (!m_pToolTip || !m_hWnd)
        return;
    const bool hot = IsHighlighted() || IsPushed();
    // Only the change to hot starts the delay, so further messages over a hot button do not
    // restart it.
    if (hot && !wasHot) {
        SetTimer(kTooltipTimer, kTooltipDelay, nullptr);
    } else if (!hot && wasHot) {
        KillTimer(kTooltipTimer);
        m_pToolTip->Pop();
    }
}

void CZEButton::SetFaceColors(gdi::COLORREF normal, gdi::COLORREF hot, gdi::COLORREF held, gdi::COLORREF disabled,
                              bool redraw)
{
    m_clrNormalFace = normal;
    m_clrHotFace = hot;
    m_clrHeldFace = held;
    m_clrDisabledFace = disabled;
    if (redraw && m_hWnd)
        RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_UPDATENOW | ui::RDW_ALLCHILDREN);
}

ui::LRESULT CZEButton::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    const uint32_t bit = message == ui::WM_MOUSEMOVE     ? ZE_FWD_MOVE
                         : message == ui::WM_LBUTTONDOWN ? ZE_FWD_DOWN
                         : message == ui::WM_LBUTTONUP   ? ZE_FWD_UP
                                                         : 0;
    if (bit && (m_nForwardBits & bit)) {
        if (const ui::HWND parent = ui::GetParent(m_hWnd)) {
            ui::POINT pt{ui::GET_X_LPARAM(lParam), ui::GET_Y_LPARAM(lParam)};
            ui::MapWindowPoints(m_hWnd, parent, &pt, 1);
            ui::SendMessage(parent, message, wParam, ui::MAKELPARAM(pt.x, pt.y));
        }
    }
    if (message == ui::WM_LBUTTONDOWN) {
        // The kit has not seen this press yet, so BST_PUSHED tells the state before it. Pressing
        // an already pushed drop-down sets bit 0x1, the release turns that into the closing state
        // alone, and the next press clears it.
        m_nDropState &= ~ZE_DROP_STATE_CLOSING;
        if ((m_nStyle & ZE_BTN_STYLE_DROPDOWN) && (SendMessage(ui::kit::BM_GETSTATE) & ui::kit::BST_PUSHED))
            m_nDropState |= 0x1;
    } else if (message == ui::WM_LBUTTONUP) {
        m_nDropState = (m_nDropState & 0x1) ? ZE_DROP_STATE_CLOSING : (m_nDropState & ~ZE_DROP_STATE_CLOSING);
    } else if (message == ui::WM_TIMER && wParam == kTooltipTimer) {
        KillTimer(kTooltipTimer);
        if (m_pToolTip && (IsHighlighted() || IsPushed())) {
            ui::POINT at{};
            ui::GetCursorPos(&at);
            m_pToolTip->Popup(ui::POINT{at.x, at.y + ZE_ScaleInt(20)});
        }
        return 0;
    }
    if (!m_pToolTip)
        return ui::kit::Button::WindowProc(message, wParam, lParam);
    const bool wasHot = IsHighlighted() || IsPushed();
    // The kit's handling can run a click handler that destroys this button, so the handle is kept
    // in a local and checked before members are used again.
    const ui::HWND hwnd = m_hWnd;
    const ui::LRESULT result = ui::kit::Button::WindowProc(message, wParam, lParam);
    if (hwnd && ui::IsWindow(hwnd))
        TrackTooltip(wasHot);
    return result;
}

uint32_t ZE_ExtStateBits(const ui::kit::ButtonPaint& state)
{
    return (state.disabled ? ZE_EXT_DISABLED : 0) | (state.pushed ? ZE_EXT_OPEN : 0) | (state.hot ? ZE_EXT_HOT : 0) |
           (state.captured ? ZE_EXT_HOT2 : 0);
}

void CZEButton::OnDraw(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::ButtonPaint& state)
{
    ui::kit::Button::OnFillBackground(dc, rect, state);
    OnDrawContents(dc, rect, state);
}

// Disabled wins over held, and held over hot. A state without its own colour takes the normal one,
// and only when that is unset too is the rect cleared.
void CZEButton::PaintFaceOrClear(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::ButtonPaint& state)
{
    // A clear surface shows the window system's black, not the parent, so a
    // face the owner set is always painted.
    gdi::COLORREF face = state.disabled ? m_clrDisabledFace
                         : state.held   ? m_clrHeldFace
                         : state.hot    ? m_clrHotFace
                                        : m_clrNormalFace;
    if (face == ZE_NO_COLOR)
        face = m_clrNormalFace;
    if (face != ZE_NO_COLOR) {
        dc->FillSolidRect(rect, face);
    } else if (QPainter painter; dc->BeginPainter(painter)) {
        // Clear mode erases the pixels; a transparent fill in the default mode would leave them as
        // they were.
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.fillRect(gdi::ToQRect(rect), Qt::transparent);
        painter.end();
    }
}

void CZEButton::OnDrawContents(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::ButtonPaint& state)
{
    OnDrawText(dc, rect, state);
    ui::RECT client;
    // The decorations follow the whole client area, since rect may already be inset by the caller.
    GetClientRect(&client);
    if (m_nContentFlags & ZE_BTN_FRAME) {
        // The two switches only turn the frames on; their colour values are not used for drawing.
        // With the pushed switch off, a pushed button that is hot can still get the hover frame.
        if ((state.pushed || (state.held && state.hot)) && m_clrPushedFrameSwitch != ZE_NO_COLOR)
            Frame(dc, client, ZE_ScaleInt(2), state.disabled ? 0x2D2D2D : 0x5636F2);
        else if ((state.captured || state.hot) && m_clrHoverFrameSwitch != ZE_NO_COLOR)
            Frame(dc, ui::RECT{client.left + 1, client.top + 1, client.right - 1, client.bottom - 1}, ZE_ScaleInt(1),
                  0xAAAAAA);
    }
    if ((m_nContentFlags & ZE_BTN_PRESSED_BAR) && (state.pushed || state.held))
        PressedBar(dc, client);
    if ((m_nContentFlags & ZE_BTN_BOTTOM_LINE))
        dc->FillSolidRect(ui::RECT{client.left, client.bottom - ZE_ScaleInt(m_nBottomLineWidth), client.right,
                                   client.bottom},
                          m_clrBottomLine);
}

CZESegBGButton::CZESegBGButton(gdi::COLORREF outer, bool framed, gdi::COLORREF pushedFace)
    : CZEButton(framed), m_clrOuter(outer), m_clrPushedFace(pushedFace)
{
}

void CZESegBGButton::SetBackImage(int imageId) { m_pBackground = OneSeg(imageId); }

void CZESegBGButton::SetFrameImages(int cornerId, int topId, int sideId)
{
    // The argument order changes here: this method takes top before side, FrameRecord side before
    // top.
    m_pFrame = FrameRecord(cornerId, sideId, topId);
    m_clrFrame = 0x444444;
}

gdi::COLORREF CZESegBGButton::FaceColor(const ui::kit::ButtonPaint& state) const
{
    constexpr gdi::COLORREF kKitPressed = 0x444444, kKitFace = 0x353535;
    if (state.disabled && m_clrDisabledFace != ZE_NO_COLOR)
        return m_clrDisabledFace;
    // Pushed comes before captured and held. With no pushed colour but a hot one of 0x505050, the
    // hot one is used; the kit colour is taken when all three are unset.
    if (state.pushed)
        return First({m_clrPushedFace, m_clrHotFace, m_clrHeldFace}, kKitPressed);
    if (state.captured && m_clrNormalFace != ZE_NO_COLOR)
        return m_clrNormalFace;
    if (state.held && m_clrHeldFace != ZE_NO_COLOR)
        return m_clrHeldFace;
    if (state.hot && m_clrHotFace != ZE_NO_COLOR)
        return m_clrHotFace;
    return m_clrNormalFace != ZE_NO_COLOR ? m_clrNormalFace : kKitFace;
}

gdi::COLORREF CZESegBGButton::GlyphTint(const ui::kit::ButtonPaint& state) const
{
    if (m_clrGlyph != ZE_NO_COLOR)
        return m_clrGlyph;
    gdi::COLORREF tint = m_clrText;
    // Held is tested before pushed here, the reverse of FaceColor, and a state whose tint is unset
    // falls back to m_clrText.
    if (state.disabled)
        tint = m_clrDisabledText;
    else if (state.held)
        tint = m_clrHeldText;
    else if (state.pushed || state.hot || state.captured)
        tint = m_clrActiveText;
    return tint != ZE_NO_COLOR ? tint : m_clrText;
}

void CZESegBGButton::OnDraw(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::ButtonPaint& state)
{
    const gdi::COLORREF face = FaceColor(state);
    // m_clrOuter is the background under the segment and shows outside its rounded corners;
    // without a record the face fills the whole rect.
    if (!m_pBackground)
        dc->FillSolidRect(rect, face);
    else
        m_pBackground->PaintRect(dc, rect, face, m_clrOuter);
    // A pushed button with a frame record shows the frame instead of its glyph.
    if (state.pushed && m_pFrame)
        m_pFrame->PaintRect(dc, rect, m_clrFrame, ZE_NO_COLOR);
    else if (m_pGlyph)
        m_pGlyph->PaintRect(dc, rect, GlyphTint(state), ZE_NO_COLOR);
    // The right edge is not inset yet, because an extra painter gets the space up to it. With
    // inset 7 and width 100, inner runs from 7 to 100 for the painter, and from 7 to 93 when there
    // is none.
    ui::RECT inner{rect.left + m_nHorzInset, rect.top + m_nVertInset, rect.right, rect.bottom - m_nVertInset};
    if (m_pExtraPainter)
        m_pExtraPainter->Draw(dc, inner, ZE_ExtStateBits(state));
    else
        inner.right -= m_nHorzInset;
    OnDrawContents(dc, inner, state);
}

CZERoundButton::CZERoundButton(gdi::COLORREF outer, bool framed, bool frameWanted, gdi::COLORREF pushedFace, int style)
    : CZESegBGButton(outer, framed, pushedFace)
{
    SetBackImage(style == 1 ? 3333 : 3332);
    if (frameWanted) {
        if (style == 1)
            SetFrameImages(3336, 3334, 3340);
        else
            SetFrameImages(3337, 3335, 3339);
    }
}

CZEXRoundButton::CZEXRoundButton(int cornerMask, bool framed, bool frameWanted, gdi::COLORREF outer)
    : CZESegBGButton(outer, framed, ZE_NO_COLOR), m_nCornerMask(cornerMask)
{
    // Mask 0 makes no record, so OnDraw fills a plain rectangle; other masks below 15 round only
    // the corners whose bits are set.
    if (cornerMask == 15) {
        SetBackImage(3333);
    } else if (cornerMask != 0) {
        auto record = std::make_unique<CZE1SegImgXWayData>();
        record->m_nCornerId = 3333;
        record->m_nRoundCorners = uint8_t(cornerMask);
        m_pBackground = std::move(record);
    }
    // Masks other than 15, 0, 5 and 10 get no frame, and such a button keeps its glyph when
    // pushed.
    if (frameWanted && framed) {
        // Rounded corners take the round segment 3336, square ones 3338.
        if (cornerMask == 15)
            SetFrameImages(3336, 3334, 3340);
        else if (cornerMask == 0)
            SetFrameImages(3338, 3334, 3340);
        else if (cornerMask == 5 || cornerMask == 10) {
            // 5 is 1 + 4, the two left corners, and 10 is 2 + 8, the two right ones. This record
            // does not go through SetFrameImages, so the frame colour has to be set here as well.
            const bool leftRound = cornerMask == 5;
            m_pFrame = TwoCornerFrameRecord(leftRound ? 3336 : 3338, leftRound ? 3338 : 3336, 3340, 3334);
            m_clrFrame = 0x444444;
        }
    }
    m_nHorzInset = ZE_ScaleInt(7);
}
