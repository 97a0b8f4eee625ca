/*
 * Draws a horizontal or vertical slider and turns mouse drags into an integer value, posted to the
 * parent as scroll messages. The value and its pixel are stored side by side: SetPos goes from
 * value to pixel, SetPosFromPoint from pixel to value and back, and painting and hit testing read
 * the stored pixel. Both directions work inside the client shrunk by the insets, which depend on
 * the thumb and track images, so the constructor loads the images first. WindowProc keeps the
 * press, hover and drag state that DoPaint shows.
 */
#include "ZESliderCtrl.h"

#include <algorithm>

#include "ZEDraw.h"
#include "ZEHoverTimer.h"
#include "ZEMemDC.h"
#include "ZENotify.h"
#include "ZEScale.h"
#include "ZEValueMap.h"
#include "ui/Input.h"
#include "ui/Window.h"

namespace {

// Skin types 1-18: enabled and disabled base ids; a block is {base+1, base,
// base+2} (first cap, middle, last cap).
constexpr struct {
    // A table is needed because the ids follow no single step: type 7 is 3082, type 8 is 3079, and
    // type 14 jumps to 3236.
    int enabled;
    int disabled;
} kSkins[18] = {{3061, 3251}, {3064, 3254}, {3067, 3257}, {3070, 3260}, {3073, 3263}, {3076, 3266},
                {3082, 3272}, {3079, 3269}, {3085, 3275}, {3088, 3278}, {3091, 3281}, {3094, 3284},
                {3097, 3287}, {3236, 3290}, {3100, 3293}, {3103, 3296}, {3106, 3299}, {3109, 3302}};

// The track id blocks of the constructor: [vertical][thickness given].
constexpr int kTrackIds[2][2][2][3] = {
    {{{3114, 3113, 3116}, {3306, 3305, 3307}}, {{3621, 3620, 3623}, {3626, 3625, 3627}}},
    {{{3624, 3622, 3619}, {3630, 3629, 3628}}, {{3117, 3115, 3112}, {3326, 3325, 3324}}},
};

// The halo picture is drawn under the thumb when m_clrFill is set; kZeroHalo tints it while the
// value is 0, unless the alternative fill is on.
constexpr int kHaloId = 3122;
constexpr gdi::COLORREF kZeroHalo = 0xAAAAAA;

// A block of three non-zero ids, or null.
std::unique_ptr<int[]> Block(int first, int middle, int last)
{
    // All or nothing: a single zero id gives null, so a caller that gets a block can use its three
    // ids unchecked.
    if (!first || !middle || !last)
        return nullptr;
    return std::unique_ptr<int[]>(new int[3]{first, middle, last});
}

ZEImagePtr LoadThumb(int id) { return id ? ZE_LoadScaledPngResource(id) : nullptr; }

} // namespace

// The order matters: the vertical flag comes first because the track and inset code ask
// IsVertical, and the track is loaded before the thumb because SetThumbImages measures the track
// image.
CZESliderCtrl::CZESliderCtrl(gdi::COLORREF background, bool trackImages, bool valueThumb, bool vertical, int thickness)
    : CZECtrlBG(background)
{
    // -1 is a marker, not a size, so it is kept out of the scaling and later tests against -1
    // still work.
    m_nThickness = thickness == -1 ? -1 : ZE_ScaleInt(thickness);
    m_nFlags = vertical ? ZE_SLIDER_VERTICAL : 0;
    if (trackImages) {
        m_nFlags |= ZE_SLIDER_TRACK_IMAGES;
        // ids[0] is the enabled block and ids[1] the disabled one. A horizontal slider with
        // thickness -1 gets 3114, 3113, 3116, and 3306, 3305, 3307 while disabled.
        const int(&ids)[2][3] = kTrackIds[vertical ? 1 : 0][thickness == -1 ? 0 : 1];
        m_pEnabledIds = Block(ids[0][0], ids[0][1], ids[0][2]);
        if (m_pEnabledIds) {
            m_clrTrack = ZE_NO_COLOR;
            LoadTrack(m_pEnabledIds.get());
            m_pDisabledIds = Block(ids[1][0], ids[1][1], ids[1][2]);
        }
    }
    // Runs after the track block on purpose: with both options on, this track colour replaces the
    // ZE_NO_COLOR set there. Setting m_clrFill also turns on the filled part and the halo.
    if (valueThumb) {
        m_nFlags |= ZE_SLIDER_VALUE_THUMB;
        m_clrTrack = 0x111111;
        m_clrFill = 0x5636F2;
        m_clrAltFill = 0x2D2D2D;
        // The value is still 0 and the zero flag clear, so this call loads the zero thumb and
        // computes the insets from it.
        UpdateValueThumb(true);
    } else {
        SetThumbImages(3120, 3119, 3121, 3330, true);
    }
}

CZESliderCtrl::~CZESliderCtrl() = default;

// Clears the disabled flag each time, so a caller that loads the disabled block must set the flag
// afterwards, as DrawTrack does.
void CZESliderCtrl::LoadTrack(const int* ids)
{
    SetBackground3Seg(ids, IsVertical());
    m_nFlags &= ~ZE_SLIDER_DISABLED_TRACK;
}

void CZESliderCtrl::SetSkinType(int type)
{
    if (type < 1 || type > 18)
        return;
    m_pBGImage.reset();
    m_pFrameImage.reset();
    m_pEnabledIds.reset();
    m_pDisabledIds.reset();
    // Type 1 has the bases 3061 and 3251, giving the blocks 3062, 3061, 3063 and 3252, 3251, 3253.
    const int e = kSkins[type - 1].enabled, d = kSkins[type - 1].disabled;
    m_pEnabledIds = Block(e + 1, e, e + 2);
    if (!m_pEnabledIds)
        return;
    m_clrTrack = ZE_NO_COLOR;
    LoadTrack(m_pEnabledIds.get());
    m_pDisabledIds = Block(d + 1, d, d + 2);
}

void CZESliderCtrl::SetThumbImages(int normalId, int hoverId, int pressedId, int disabledId, bool recomputeInsets)
{
    m_pThumbNormal = LoadThumb(normalId);
    m_pThumbHover = LoadThumb(hoverId);
    m_pThumbPressed = LoadThumb(pressedId);
    m_pThumbDisabled = LoadThumb(disabledId);
    if (!recomputeInsets || !m_pThumbNormal)
        return;
    // Across the track, the inset centres it in a band of 9 scaled units: at scale 1 a track 3
    // thick gets (9 - 3) / 2 = 3. The given thickness stands in when there is no track image.
    if (m_nThickness != -1) {
        gdi::SIZE size{m_nThickness, m_nThickness};
        if (m_pBGImage)
            m_pBGImage->GetSize(size);
        const int g = ZE_ScaleInt(9);
        if (IsVertical())
            m_nInsetX = (g - size.cx) / 2;
        else
            m_nInsetY = (g - size.cy) / 2;
    }
    // Along the track, the inset is half the thumb rounded up, so the thumb stays inside the
    // client at both ends: a width of 15 gives 8.
    if (IsVertical())
        m_nInsetY = (m_pThumbNormal->height() + 1) / 2;
    else
        m_nInsetX = (m_pThumbNormal->width() + 1) / 2;
}

// ZE_SLIDER_ZERO_THUMB records which image set is loaded, so the images are reloaded only when the
// value moves to or from 0.
void CZESliderCtrl::UpdateValueThumb(bool recomputeInsets)
{
    if (!(m_nFlags & ZE_SLIDER_VALUE_THUMB))
        return;
    if (m_nValue != 0 && (m_nFlags & ZE_SLIDER_ZERO_THUMB)) {
        m_nFlags &= ~ZE_SLIDER_ZERO_THUMB;
        SetThumbImages(3124, 3123, 3125, 0, recomputeInsets);
    } else if (m_nValue == 0 && !(m_nFlags & ZE_SLIDER_ZERO_THUMB)) {
        m_nFlags |= ZE_SLIDER_ZERO_THUMB;
        SetThumbImages(3120, 3119, 3121, 0, recomputeInsets);
    }
}

void CZESliderCtrl::SetPos(int value)
{
    // Clamping comes before the comparison, so a request beyond the limit does nothing when the
    // value is already at that limit.
    const int v = value < m_nMin ? m_nMin : std::min(value, m_nMax);
    if (v == m_nValue)
        return;
    m_nValue = v;
    UpdateValueThumb(false);
    UpdateThumbPos();
    if (m_hWnd) {
        Invalidate(ui::FALSE);
        UpdateWindow();
    }
}

// Only the thumb pixel is refreshed here; nothing is repainted, and a value outside the new bounds
// stays until it is next set.
void CZESliderCtrl::SetRange(int minimum, int maximum)
{
    const bool changed = minimum != m_nMin || maximum != m_nMax;
    m_nMin = minimum;
    m_nMax = maximum;
    if (changed)
        UpdateThumbPos();
}

gdi::RECT CZESliderCtrl::GetActiveRect()
{
    // Without a window the client is empty and the insets turn the result inside out. A thumb
    // pixel computed then is provisional until WM_SIZE recomputes it.
    gdi::RECT client{};
    if (m_hWnd)
        GetClientRect(&client);
    return gdi::RECT{client.left + m_nInsetX, client.top + m_nInsetY, client.right - m_nInsetX,
                     client.bottom - m_nInsetY};
}

int CZESliderCtrl::PixelOfValue(const gdi::RECT& a) const
{
    // A vertical slider grows upwards, so the offset is taken from the bottom edge; ValueOfPixel
    // mirrors this.
    if (IsVertical())
        return a.bottom - ZE_ValueToOffset(m_nValue, m_nMin, m_nMax, a.bottom - a.top);
    return a.left + ZE_ValueToOffset(m_nValue, m_nMin, m_nMax, a.right - a.left);
}

int CZESliderCtrl::ValueOfPixel(int p, const gdi::RECT& a) const
{
    const int offset = IsVertical() ? a.bottom - p : p - a.left;
    const int length = IsVertical() ? a.bottom - a.top : a.right - a.left;
    if (m_nMax <= m_nMin)
        return m_nMin; // an empty range: every point is the minimum
    const int v = m_nMin + ZE_OffsetToSteps(offset, length, m_nMin, m_nMax);
    return v < m_nMin ? m_nMin : std::min(v, m_nMax);
}

int CZESliderCtrl::UpdateThumbPos()
{
    m_nThumbPos = PixelOfValue(GetActiveRect());
    return m_nThumbPos;
}

bool CZESliderCtrl::SetPosFromPoint(ui::POINT point)
{
    const int old = m_nThumbPos;
    const gdi::RECT a = GetActiveRect();
    const int lo = IsVertical() ? a.top : a.left, hi = IsVertical() ? a.bottom : a.right;
    // Captured drags can report points far outside the window, so the pixel is held to the active
    // range before it is converted.
    const int p = std::max(lo, std::min(IsVertical() ? point.y : point.x, hi));
    const int v = ValueOfPixel(p, a);
    const bool changed = v != m_nValue;
    m_nValue = v;
    const int s = PixelOfValue(a);
    m_nThumbPos = s;
    // Keep the thumb under the pointer when the snapped pixel does not map
    // back to the value.
    if (p != s && ValueOfPixel(s, a) != m_nValue)
        m_nThumbPos = p;
    if (m_nThumbPos != old) {
        UpdateValueThumb(false);
        RedrawNow(true);
    }
    // Reports a change of value, not of pixel: the thumb can move and be redrawn while the value
    // stays the same, and then the callers post nothing.
    return changed;
}

gdi::RECT CZESliderCtrl::GetThumbRect()
{
    gdi::RECT r{};
    if (m_hWnd)
        GetClientRect(&r);
    // Without an image the thumb has no extent along the track.
    if (!m_pThumbNormal)
        return IsVertical() ? gdi::RECT{r.left, m_nThumbPos, r.right, m_nThumbPos}
                            : gdi::RECT{m_nThumbPos, r.top, m_nThumbPos, r.bottom};
    const int w = IsVertical() ? m_pThumbNormal->height() : m_pThumbNormal->width();
    // The odd pixel goes to the near side, matching the rounded-up inset: with width 15 and
    // position 8 the edge is 8 - 1 - 7 = 0.
    const int nearEdge = m_nThumbPos - (w % 2) - w / 2;
    if (IsVertical()) {
        r.top = nearEdge;
        r.bottom = nearEdge + w;
    } else {
        r.left = nearEdge;
        r.right = nearEdge + w;
    }
    return r;
}

void CZESliderCtrl::RedrawNow(bool erase)
{
    if (m_hWnd)
        RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_UPDATENOW | (erase ? ui::RDW_ERASE : 0));
}

void CZESliderCtrl::PostScroll(int code)
{
    ZE_PostScrollToParent(this, IsVertical() ? 1 : 0, code, m_nValue);
}

void CZESliderCtrl::OnDraw(gdi::Dc* dc, const ui::RECT&, const ui::kit::ButtonPaint&) { DoPaint(dc); }

void CZESliderCtrl::DoPaint(gdi::Dc* dc)
{
    if (!dc || !m_hWnd)
        return;
    gdi::RECT client;
    GetClientRect(&client);
    CZEMemDC buffer(dc, m_hWnd);
    gdi::Dc* target = buffer ? buffer.GetDC() : dc;
    target->FillSolidRect(client, m_clrOuter);
    gdi::RECT track = client;
    // A track with images keeps the full client length, leaving room for its end caps, and is
    // inset only across. A plain track is inset on all four sides.
    const bool images = m_pBGImage != nullptr && (m_nFlags & ZE_SLIDER_TRACK_IMAGES);
    if (!images || IsVertical()) {
        track.left += m_nInsetX;
        track.right -= m_nInsetX;
    }
    if (!images || !IsVertical()) {
        track.top += m_nInsetY;
        track.bottom -= m_nInsetY;
    }
    DrawTrack(target, track, IsVertical());
    if (!m_bThumbHidden)
        DrawThumb(target, GetThumbRect(), m_bPressed || m_bHover, IsVertical());
}

void CZESliderCtrl::DrawTrack(gdi::Dc* dc, const gdi::RECT& rect, bool vertical)
{
    const bool enabled = ui::IsWindowEnabled(m_hWnd);
    if (m_pEnabledIds) {
        const bool wantDisabled = !enabled && m_pDisabledIds;
        // The track images are reloaded only when the enabled state has flipped since the last
        // load, not at every paint.
        if (wantDisabled != ((m_nFlags & ZE_SLIDER_DISABLED_TRACK) != 0)) {
            LoadTrack(wantDisabled ? m_pDisabledIds.get() : m_pEnabledIds.get());
            if (wantDisabled)
                m_nFlags |= ZE_SLIDER_DISABLED_TRACK;
        }
    }
    // A track image is painted whatever the colour, while a plain track with ZE_NO_COLOR paints
    // nothing.
    const auto paint = [&](gdi::COLORREF color) {
        if (m_pBGImage)
            m_pBGImage->PaintRect(dc, rect, color, m_clrOuter);
        else if (color != ZE_NO_COLOR)
            dc->FillSolidRect(rect, color);
    };
    paint(m_clrTrack);
    if (m_clrFill == ZE_NO_COLOR || !enabled)
        return;
    gdi::RECT part = rect;
    // The fill covers the low-value side: from the thumb down when vertical, from the left up to
    // the thumb when horizontal.
    if (vertical)
        part.top = m_nThumbPos;
    else
        part.right = m_nThumbPos;
    // The whole track is painted again through a clip, so the image segments line up with the
    // first pass. Restoring the DC drops the clip, which would otherwise cut off the thumb.
    const int saved = dc->SaveDC();
    dc->IntersectClipRect(part);
    paint((m_nFlags & ZE_SLIDER_ALT_FILL) ? m_clrAltFill : m_clrFill);
    dc->RestoreDC(saved);
}

void CZESliderCtrl::DrawThumb(gdi::Dc* dc, const gdi::RECT& rect, bool hot, bool)
{
    // The normal image is the fallback for each state whose own image is absent; a pressed thumb
    // tries the hover image first.
    const gdi::Image* image = m_pThumbNormal.get();
    if (!ui::IsWindowEnabled(m_hWnd)) {
        if (m_pThumbDisabled)
            image = m_pThumbDisabled.get();
    } else if (hot && m_bPressed && m_pThumbPressed) {
        image = m_pThumbPressed.get();
    } else if (hot && m_pThumbHover) {
        image = m_pThumbHover.get();
    }
    const gdi::POINT at{rect.left, rect.top};
    if (m_clrFill != ZE_NO_COLOR) {
        const gdi::COLORREF halo = (m_nFlags & ZE_SLIDER_ALT_FILL) ? m_clrAltFill
                                   : m_nValue != 0                 ? m_clrFill
                                                                   : kZeroHalo;
        if (ZEImagePtr picture = ZE_LoadPngResourceDpi(kHaloId, halo))
            ZE_DrawImageAt(dc, picture.get(), at);
    }
    if (image)
        ZE_DrawImageAt(dc, image, at);
}

ui::BOOL CZESliderCtrl::PreTranslateMessage(ui::MSG* msg)
{
    if (msg->message == ui::WM_KEYDOWN) {
        // This key range is Page Up, Page Down, End and Home; returning TRUE stops them from being
        // dispatched.
        if (msg->wParam >= ui::VK_PRIOR && msg->wParam <= ui::VK_HOME)
            return ui::TRUE;
        // Up and Down are swapped before the base class sees them.
        if (msg->wParam == ui::VK_UP)
            msg->wParam = ui::VK_DOWN;
        else if (msg->wParam == ui::VK_DOWN)
            msg->wParam = ui::VK_UP;
    } else if (msg->message == ui::WM_MOUSEWHEEL) {
        if (ui::Wnd* parent = GetParent())
            parent->SendMessage(msg->message, msg->wParam, msg->lParam);
        return ui::TRUE;
    }
    return ui::kit::Button::PreTranslateMessage(msg);
}

ui::LRESULT CZESliderCtrl::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    const ui::POINT point{ui::GET_X_LPARAM(lParam), ui::GET_Y_LPARAM(lParam)};
    switch (message) {
    case ui::WM_LBUTTONDOWN: {
        const ui::LRESULT result = ui::kit::Button::WindowProc(message, wParam, lParam);
        SetCapture();
        SetFocus();
        m_bPressed = true;
        m_ptPress = point;
        m_nFlags &= ~ZE_SLIDER_ALT_FILL;
        // m_bHover comes from the last mouse move. A press on the thumb waits for real movement; a
        // press elsewhere jumps to the point at once.
        if (m_bHover)
            return result; // the thumb is grabbed without a jump
        m_nFlags |= ZE_SLIDER_DRAGGING;
        if (SetPosFromPoint(point)) {
            PostScroll(ZE_SB_THUMBTRACK);
            RedrawNow(false);
        }
        return result;
    }
    case ui::WM_MOUSEMOVE: {
        const ui::LRESULT result = ui::kit::Button::WindowProc(message, wParam, lParam);
        const bool wasHover = m_bHover;
        m_bHover = GetThumbRect().Contains(point);
        // Windows can send a move without any pointer movement, so a drag starts only once the
        // point differs from the press. After that the flag keeps it going, even back over the
        // press point.
        if (m_bPressed && ((m_nFlags & ZE_SLIDER_DRAGGING) || point.x != m_ptPress.x || point.y != m_ptPress.y)) {
            m_nFlags |= ZE_SLIDER_DRAGGING;
            if (SetPosFromPoint(point)) {
                RedrawNow(true);
                PostScroll(ZE_SB_THUMBTRACK);
            }
        }
        if (m_bHover != wasHover)
            RedrawNow(false);
        // The flag allows one hover timer at a time; WM_MOUSELEAVE clears it so that the next move
        // can start another.
        if (!(m_nFlags & ZE_SLIDER_HOVER_TIMER)) {
            m_nFlags |= ZE_SLIDER_HOVER_TIMER;
            ZE_StartHoverTimer(m_hWnd);
        }
        return result;
    }
    case ui::WM_LBUTTONUP:
        m_nFlags &= ~ZE_SLIDER_DRAGGING;
        ui::ReleaseCapture();
        // The end code is posted once per press, even if the value did not change; a release
        // without a press posts nothing.
        if (m_bPressed) {
            m_bPressed = false;
            PostScroll(ZE_SB_ENDSCROLL);
            RedrawNow(false);
        }
        return ui::kit::Button::WindowProc(message, wParam, lParam);
    case ui::WM_MOUSELEAVE:
        m_nFlags &= ~ZE_SLIDER_HOVER_TIMER;
        if (m_bHover) {
            m_bHover = false;
            RedrawNow(false);
        }
        return 0;
    case ui::WM_CANCELMODE: {
        const ui::LRESULT result = ui::kit::Button::WindowProc(message, wParam, lParam);
        m_bHover = m_bPressed = false;
        RedrawNow(false);
        return result;
    }
    case ui::WM_KILLFOCUS: {
        const ui::LRESULT result = ui::kit::Button::WindowProc(message, wParam, lParam);
        ZE_SendSelfToParent(this, ZE_NOTIFY_FOCUS_LOST);
        return result;
    }
    case ui::WM_KEYDOWN: {
        if (wParam == ui::VK_LEFT || wParam == ui::VK_RIGHT)
            return 0;
        const int before = m_nValue;
        const ui::LRESULT result = ui::kit::Button::WindowProc(message, wParam, lParam);
        if (m_nValue != before)
            Invalidate();
        return result;
    }
    case ui::WM_MOUSEWHEEL:
        return 1;
    // DoPaint fills the whole client itself, so erasing first would only add flicker.
    case ui::WM_ERASEBKGND:
        return 1;
    case ui::WM_SIZE:
        // A zero width or height leaves no length to map onto, so the last thumb pixel is kept.
        if (ui::LOWORD(lParam) != 0 && ui::HIWORD(lParam) != 0)
            UpdateThumbPos();
        break;
    default:
        break;
    }
    return ui::kit::Button::WindowProc(message, wParam, lParam);
}
