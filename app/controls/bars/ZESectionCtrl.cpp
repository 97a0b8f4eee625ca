/*
 * Draws and drives two slider controls built on the kit's button: a section bar with start and end
 * handles plus a cursor, and a range bar with one handle over content that can be wider than the
 * window. Both keep integer values as the truth and derive pixels from them; a new range or size
 * clears a flag that marks those pixels as current, and they are worked out again no later than
 * the next paint. A press picks the part to drag, moves turn pixels back into values, and changes
 * go to the parent as heap records carrying a drag phase.
 */
#include "ZESectionCtrl.h"

#include <algorithm>

#include "ZEDraw.h"
#include "ZEMemDC.h"
#include "ZENotify.h"
#include "ZEScale.h"
#include "ZETimecode.h"
#include "ZEValueMap.h"
#include "ui/Input.h"
#include "ui/Window.h"

namespace {

constexpr int kCursorId = 3118, kHandleId = 3328, kHandleHotId = 3327, kHandleDragId = 3329;
constexpr gdi::COLORREF kAccent = 0x5636F2, kRangeBar = 0x353535;
constexpr int kBarHeight = 9;
constexpr uint32_t kRepeatMs = 100;

gdi::RECT Union(const gdi::RECT& a, const gdi::RECT& b)
{
    return gdi::RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                     std::max(a.bottom, b.bottom)};
}

// Takes ownership of record: it is either deleted here or passed to the parent as a pointer in the
// LPARAM, so the caller must not touch it afterwards. Null, which MakeNotifyData answers when
// nothing is dragged, is ignored.
void SendRecord(ui::Wnd* self, CZECNotifyData* record)
{
    if (!record)
        return;
    // Without a parent nobody takes the record over.
    if (!self->GetParent()) {
        delete record;
        return;
    }
    ZE_NotifyParentCommand(0, self, 1, reinterpret_cast<ui::LPARAM>(record));
}

} // namespace

// ---- Section control --------------------------------------------------------

CZESectionCtrl::CZESectionCtrl() { LoadPictures(); }

CZESectionCtrl::~CZESectionCtrl() { ReleasePictures(); }

// Resets the selection to the whole range, while the cursor keeps its value if that still lies
// inside. An endLimit of -1 survives the min below, since m_nMax is at least 0, and means no
// limit.
void CZESectionCtrl::SetRange(int minimum, int maximum, int endLimit, bool redraw)
{
    m_nMin = m_nStart = std::max(minimum, 0);
    m_nMax = m_nEnd = std::max(maximum, 0);
    m_nEndLimit = std::min(endLimit, m_nMax);
    if (m_nCursor < m_nMin || m_nCursor > m_nMax)
        m_nCursor = m_nMin;
    const int values = m_nMax - m_nMin, pixels = m_nHighPixel - m_nLowPixel;
    // Whole values per pixel, or 0 when there are fewer values than pixels: 1000 values over 200
    // pixels give 5. DragTo uses it as the distance the cursor may keep from the exact pixel of
    // its value.
    m_nSnap = values >= 1 && pixels >= 1 ? values / pixels : 0;
    if (m_nMin == m_nMax)
        m_nFlags |= ZE_SECTION_EMPTY;
    else
        m_nFlags &= ~ZE_SECTION_EMPTY;
    m_nFlags &= ~ZE_SECTION_LAID_OUT;
    if (redraw && m_hWnd) {
        Invalidate();
        UpdateWindow();
    }
}

// Either both pictures are loaded or neither is kept, and OnDraw paints nothing until the flag is
// set. The measurements taken here feed the layout, the hit tests and the margins.
bool CZESectionCtrl::LoadPictures()
{
    if (m_nFlags & ZE_SECTION_PICTURES)
        return true;
    m_pCursor = ZE_LoadScaledPngResource(kCursorId);
    m_pHandle = ZE_LoadScaledPngResource(kHandleId);
    if (!m_pCursor || !m_pHandle) {
        ReleasePictures();
        return false;
    }
    m_nHandleWidth = m_pHandle->width();
    m_nHandleHeight = m_pHandle->height();
    m_nCursorWidth = m_pCursor->width();
    gdi::RECT client{};
    if (m_hWnd)
        GetClientRect(&client);
    m_nBarPictureHeight = std::max(m_pCursor->height(), client.Height());
    // With an 11 pixel wide cursor this is 5, so drawing starts 5 pixels left of the cursor's
    // pixel and its middle column falls exactly on it.
    m_nHalfCursor = (m_nCursorWidth - 1) / 2;
    // The start handle is drawn left of its pixel and the end handle right of it, so one handle
    // width at each side keeps both visible at the ends of the range.
    m_nMargin = m_nHandleWidth;
    m_nCachedId = 0;
    m_nFlags |= ZE_SECTION_PICTURES;
    return true;
}

void CZESectionCtrl::ReleasePictures()
{
    m_pCursor.reset();
    m_pHandle.reset();
    m_pCachedHandle.reset();
    m_nMargin = 0;
    // -1 marks the pixels as unknown; MoveHandle then works the pixel out again even when the
    // value stays the same.
    m_nStartPixel = m_nEndPixel = -1;
    m_nFlags &= ~ZE_SECTION_PICTURES;
    m_nCachedId = 0;
}

// The two end tests also cover an empty range, so the division below is reached only when m_nMax
// is above m_nMin. For values 0 to 1000 on pixels 10 to 210 the scale is 0.2, and value 250 lands
// on 10 + 50 = 60.
int CZESectionCtrl::ValueToPixel(int value) const
{
    if (value <= m_nMin)
        return m_nLowPixel;
    if (value >= m_nMax)
        return m_nHighPixel;
    const int span = m_nHighPixel - m_nLowPixel;
    const float scale = static_cast<float>(span) / static_cast<float>(m_nMax - m_nMin);
    if (scale == 1.0f)
        return m_nLowPixel + (value - m_nMin);
    // The cap keeps a rounded result from passing the high pixel.
    return m_nLowPixel + std::min(span, ZE_NearestEven(static_cast<float>(value - m_nMin) * scale));
}

// Pixels at or beyond the two ends give the exact minimum and maximum, so the full range stays
// reachable by dragging even when one pixel stands for many values.
int CZESectionCtrl::PixelToValue(int pixel) const
{
    if (pixel <= m_nLowPixel || m_nMax <= m_nMin)
        return m_nMin; // an empty range is never divided by
    if (pixel >= m_nHighPixel)
        return m_nMax;
    const float ratio = static_cast<float>(m_nHighPixel - m_nLowPixel) / static_cast<float>(m_nMax - m_nMin);
    return m_nMin + std::min(ZE_UnscaleFramesBySpeed(pixel - m_nLowPixel, ratio, m_nMax - m_nMin), m_nMax - m_nMin);
}

// Turns the current values into pixels once and then rests until SetRange or WM_SIZE clears the
// flag. It relies on the low and high pixels that WM_SIZE sets.
void CZESectionCtrl::Layout()
{
    if (m_nFlags & ZE_SECTION_LAID_OUT)
        return;
    gdi::RECT client{};
    if (m_hWnd)
        GetClientRect(&client);
    m_nHandleTop = client.bottom - m_nHandleHeight - client.top;
    m_nStartPixel = ValueToPixel(m_nStart);
    m_nEndPixel = ValueToPixel(m_nEnd);
    m_nCursorPixel = ValueToPixel(m_nCursor);
    m_nEndLimitPixel = m_nEndLimit == -1 ? -1 : ValueToPixel(m_nEndLimit);
    m_nFlags |= ZE_SECTION_LAID_OUT;
}

// Dragged goes before hovered, hovered before plain. The two special pictures share one cache
// slot, so a returned pointer holds only until the next call; DrawBar therefore draws the start
// handle before asking for the end one. If a special picture fails to load, the plain one stands
// in, and no new attempt is made while the same picture is wanted.
const gdi::Image* CZESectionCtrl::HandlePicture(int kind)
{
    const int id = m_nDragKind == kind ? kHandleDragId : m_nHoverKind == kind ? kHandleHotId : kHandleId;
    if (id == kHandleId)
        return m_pHandle.get();
    if (m_nCachedId != id) {
        m_pCachedHandle = ZE_LoadScaledPngResource(id);
        m_nCachedId = id;
    }
    return m_pCachedHandle ? m_pCachedHandle.get() : m_pHandle.get();
}

// Paints from back to front, so the cursor ends up above the handles and the fill. The end limit
// is drawn before the early return and thus still shows on a disabled control.
void CZESectionCtrl::DrawBar(gdi::Dc* dc, const gdi::RECT& client)
{
    if (m_clrBackground != ZE_NO_COLOR)
        dc->FillSolidRect(client, m_clrBackground);
    const gdi::RECT bar{client.left + m_nMargin, client.bottom - ZE_ScaleInt(kBarHeight), client.right - m_nMargin,
                        client.bottom};
    if (m_clrBar != ZE_NO_COLOR)
        dc->FillSolidRect(bar, m_clrBar);
    if (m_nEndLimitPixel >= 0)
        dc->FillSolidRect(gdi::RECT{bar.left, bar.top, m_nEndLimitPixel, bar.bottom}, m_clrFill);
    if (m_nMin == m_nMax || (m_nFlags & (ZE_SECTION_DISABLED | ZE_SECTION_EMPTY)))
        return;
    if (m_nFlags & ZE_SECTION_HANDLES) {
        dc->FillSolidRect(gdi::RECT{m_nStartPixel, bar.top, m_nEndPixel, bar.bottom}, m_clrFill);
        if (const gdi::Image* start = HandlePicture(ZE_SECTION_START))
            ZE_DrawImageAt(dc, start, gdi::POINT{m_nStartPixel - m_nHandleWidth, m_nHandleTop});
        if (const gdi::Image* end = HandlePicture(ZE_SECTION_END))
            ZE_DrawImageMirrored(dc, end, gdi::POINT{m_nEndPixel, m_nHandleTop});
    }
    if (!(m_nFlags & ZE_SECTION_CURSOR_HIDDEN) && m_pCursor) {
        ZE_DrawImageAt(dc, m_pCursor.get(), gdi::POINT{m_nCursorPixel - m_nHalfCursor, 0});
        // Where the control is taller than the cursor picture, a one pixel line carries the cursor
        // down to the bottom.
        if (m_pCursor->height() < m_nBarPictureHeight)
            dc->FillSolidRect(gdi::RECT{m_nCursorPixel, m_pCursor->height(), m_nCursorPixel + 1, m_nBarPictureHeight},
                              kAccent);
    }
}

// Has to match the places DrawBar paints at, since it serves both hit testing and invalidation. It
// reads the stored pixels, so the result is meaningful only after Layout.
gdi::RECT CZESectionCtrl::GetPartRect(int kind)
{
    switch (kind) {
    case ZE_SECTION_START:
        return gdi::RECT{m_nStartPixel - m_nHandleWidth, m_nHandleTop, m_nStartPixel, m_nHandleTop + m_nHandleHeight};
    case ZE_SECTION_END:
        return gdi::RECT{m_nEndPixel, m_nHandleTop, m_nEndPixel + m_nHandleWidth, m_nHandleTop + m_nHandleHeight};
    case ZE_SECTION_CURSOR:
        return gdi::RECT{m_nCursorPixel - m_nHalfCursor, 0, m_nCursorPixel - m_nHalfCursor + m_nCursorWidth,
                         m_nBarPictureHeight};
    case ZE_SECTION_BAR: {
        gdi::RECT client{};
        if (m_hWnd)
            GetClientRect(&client);
        return client;
    }
    default:
        return gdi::RECT{};
    }
}

// On a hit the handle becomes the dragged part. On a miss m_nDragKind is left as it was, which is
// why WM_LBUTTONDOWN clears it first; HitHover treats m_nHoverKind the same way.
bool CZESectionCtrl::HitGrab(ui::POINT point)
{
    if (!(m_nFlags & ZE_SECTION_HANDLES))
        return false;
    for (uint8_t kind : {ZE_SECTION_START, ZE_SECTION_END})
        if (GetPartRect(kind).Contains(point)) {
            m_nDragKind = kind;
            return true;
        }
    return false;
}

bool CZESectionCtrl::HitHover(ui::POINT point)
{
    if (!(m_nFlags & ZE_SECTION_HANDLES))
        return false;
    for (uint8_t kind : {ZE_SECTION_START, ZE_SECTION_END})
        if (GetPartRect(kind).Contains(point)) {
            m_nHoverKind = kind;
            return true;
        }
    return false;
}

// The handles stop at each other and never cross. True means that the pointer asked for a
// different pixel, not that the value changed: a handle may be put back on the pixel of its old
// value.
bool CZESectionCtrl::DragTo(int x)
{
    switch (m_nDragKind) {
    case ZE_SECTION_START: {
        // The offset keeps the grabbed point under the pointer: a handle at 100 pressed at 92
        // stores 8, so moving to 112 asks for 120. The inner max keeps the bounds in order, which
        // std::clamp requires.
        const int p = std::clamp(x + m_nDragOffset, m_nLowPixel, std::max(m_nLowPixel, m_nEndPixel));
        if (p == m_nStartPixel)
            return false;
        if (p < m_nEndPixel) {
            m_nStart = std::min(m_nEnd, PixelToValue(p));
            // Going back from value to pixel sets the handle on the exact place of its value.
            m_nStartPixel = ValueToPixel(m_nStart);
        } else {
            // Meeting the other handle copies its value and pixel, so both agree exactly, without
            // a rounding difference.
            m_nStart = m_nEnd;
            m_nStartPixel = m_nEndPixel;
        }
        break;
    }
    case ZE_SECTION_END: {
        // The end handle's offset is measured the other way round, hence the minus: pressed at 208
        // with the handle at 200 it is 8, and moving to 190 asks for 182.
        const int p = std::clamp(x - m_nDragOffset, std::min(m_nStartPixel, m_nHighPixel), m_nHighPixel);
        if (p == m_nEndPixel)
            return false;
        if (p > m_nStartPixel) {
            m_nEnd = std::max(m_nStart, PixelToValue(p));
            m_nEndPixel = ValueToPixel(m_nEnd);
        } else {
            m_nEnd = m_nStart;
            m_nEndPixel = m_nStartPixel;
        }
        break;
    }
    case ZE_SECTION_CURSOR: {
        const int c = std::clamp(x, m_nLowPixel, std::max(m_nLowPixel, m_nHighPixel));
        // A pointer outside the selection is refused, not clamped, so the cursor stays where it
        // last was.
        if ((m_nFlags & ZE_SECTION_CURSOR_INSIDE) && (c < m_nStartPixel || c > m_nEndPixel))
            return false;
        if (c == m_nCursorPixel)
            return false;
        m_nCursorPixel = c;
        m_nCursor = PixelToValue(c);
        const int snapped = ValueToPixel(m_nCursor);
        // The cursor stays under the pointer while it is within m_nSnap pixels of its value's
        // place. With a snap of 0 it goes to that place whenever the two differ.
        if (std::abs(c - snapped) > m_nSnap)
            m_nCursorPixel = snapped;
        break;
    }
    default:
        return false;
    }
    if (m_hWnd)
        Invalidate(ui::TRUE);
    return true;
}

// A handle only remembers its offset and does not move on the press. The cursor jumps to the
// pointer at once, through DragStep, which needs ZE_SECTION_PRESSED set by then.
void CZESectionCtrl::BeginDrag(ui::POINT point)
{
    if (m_nDragKind == ZE_SECTION_START)
        m_nDragOffset = m_nStartPixel - point.x;
    else if (m_nDragKind == ZE_SECTION_END)
        m_nDragOffset = point.x - m_nEndPixel;
    else if (m_nDragKind == ZE_SECTION_CURSOR)
        DragStep(point, true);
}

// The caller owns the record. Either handle reports both ends of the selection, while the cursor
// reports its own value and 0.
CZENotifySectionData* CZESectionCtrl::MakeNotifyData(int phase)
{
    if (!m_nDragKind)
        return nullptr;
    auto* record = new CZENotifySectionData(static_cast<ui::Wnd*>(this));
    record->m_nHandle = m_nDragKind;
    record->m_nPhase = phase;
    const bool section = m_nDragKind == ZE_SECTION_START || m_nDragKind == ZE_SECTION_END;
    record->m_nValue = section ? m_nStart : m_nCursor;
    record->m_nValue2 = section ? m_nEnd : 0;
    return record;
}

void CZESectionCtrl::Send(int phase) { SendRecord(this, MakeNotifyData(phase)); }

// Moves the cursor from code, so the parent is not told.
void CZESectionCtrl::SetPos(int value)
{
    const int v = std::clamp(value, m_nMin, std::max(m_nMin, m_nMax));
    if (!m_hWnd) {
        m_nCursor = v;
        m_nCursorPixel = ValueToPixel(v);
        return;
    }
    if (v == m_nCursor) {
        const gdi::RECT r = GetPartRect(ZE_SECTION_CURSOR);
        InvalidateRect(&r);
        UpdateWindow();
        return;
    }
    // The old place has to be taken before the pixel changes and the new one after it, or the old
    // picture would stay on screen. Without a valid layout the old place is unknown and the whole
    // control is redrawn.
    if (m_nFlags & ZE_SECTION_LAID_OUT) {
        const gdi::RECT old = GetPartRect(ZE_SECTION_CURSOR);
        InvalidateRect(&old);
        m_nCursor = v;
        m_nCursorPixel = ValueToPixel(v);
        const gdi::RECT now = GetPartRect(ZE_SECTION_CURSOR);
        InvalidateRect(&now);
    } else {
        m_nCursor = v;
        Invalidate();
    }
}

// pixel and value must be the members that belong to kind, because GetPartRect reads the members,
// not these references. The new value is not clamped here.
bool CZESectionCtrl::MoveHandle(int kind, int& pixel, int& value, int newValue)
{
    const bool laidOut = (m_nFlags & ZE_SECTION_LAID_OUT) != 0;
    if (newValue == value) {
        if (laidOut && pixel == -1)
            pixel = ValueToPixel(value);
        return false;
    }
    gdi::RECT client{};
    if (m_hWnd)
        GetClientRect(&client);
    gdi::RECT old = GetPartRect(kind);
    old.top = client.top;
    old.bottom = client.bottom;
    value = newValue;
    if (laidOut)
        pixel = ValueToPixel(value);
    gdi::RECT now = GetPartRect(kind);
    now.top = client.top;
    now.bottom = client.bottom;
    if (m_hWnd) {
        // The union also covers the fill between the two places: a 12 pixel wide start handle
        // going from 100 to 150 repaints 88 to 150.
        const gdi::RECT both = Union(old, now);
        InvalidateRect(&both);
    }
    return true;
}

void CZESectionCtrl::OnDraw(gdi::Dc* dc, const ui::RECT&, const ui::kit::ButtonPaint&)
{
    if (!dc || !m_hWnd || !(m_nFlags & ZE_SECTION_PICTURES))
        return;
    // The layout happens while painting, so until the first paint a press picks no part and moves
    // find no hovered handle.
    Layout();
    gdi::RECT client;
    GetClientRect(&client);
    CZEMemDC buffer(dc, m_hWnd);
    DrawBar(buffer ? buffer.GetDC() : dc, client);
}

// Serves both dragging, while the button is down, and hovering. jump marks the move made by the
// press itself: it is reported as an ordinary move and leaves the first-move phase to the first
// real mouse move.
void CZESectionCtrl::DragStep(ui::POINT point, bool jump)
{
    gdi::RECT client;
    GetClientRect(&client);
    if (m_nFlags & ZE_SECTION_PRESSED) {
        const int x = std::clamp(point.x, client.left, client.right);
        if (DragTo(x)) {
            int phase = ZE_DRAG_PHASE_MOVE;
            if (!jump && !(m_nFlags & ZE_SECTION_FIRST_REPORTED)) {
                m_nFlags |= ZE_SECTION_FIRST_REPORTED;
                phase = ZE_DRAG_PHASE_FIRST;
            }
            Send(phase);
            UpdateWindow();
        }
        return;
    }
    const uint8_t before = m_nHoverKind;
    m_nHoverKind = 0;
    if (m_nFlags & ZE_SECTION_LAID_OUT)
        HitHover(point);
    // Capture is held while the pointer hovers, so that the move leaving the client still arrives
    // here; that move clears the hovered handle and gives the capture back.
    if (client.Contains(point)) {
        if (ui::GetCapture() != m_hWnd)
            SetCapture();
    } else if (ui::GetCapture() == m_hWnd) {
        ui::ReleaseCapture();
    }
    if (m_nHoverKind != before)
        RedrawWindow();
}

ui::LRESULT CZESectionCtrl::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    const ui::POINT point{ui::GET_X_LPARAM(lParam), ui::GET_Y_LPARAM(lParam)};
    switch (message) {
    case ui::WM_LBUTTONDOWN: {
        const ui::LRESULT result = ui::kit::Button::WindowProc(message, wParam, lParam);
        SetCapture();
        SetFocus();
        m_nFlags |= ZE_SECTION_PRESSED;
        m_nDragOffset = 0;
        m_nHoverKind = 0;
        if (m_nFlags & (ZE_SECTION_DISABLED | ZE_SECTION_EMPTY))
            return result;
        m_nDragKind = 0;
        if (m_nFlags & ZE_SECTION_LAID_OUT) {
            gdi::RECT client;
            GetClientRect(&client);
            // The cursor is tested before the handles and wins where they overlap. A press on the
            // bare bar also picks the cursor, which BeginDrag then brings to the pointer.
            if (GetPartRect(ZE_SECTION_CURSOR).Contains(point))
                m_nDragKind = ZE_SECTION_CURSOR;
            else if (!HitGrab(point) && client.Contains(point))
                m_nDragKind = ZE_SECTION_CURSOR;
        }
        BeginDrag(point);
        return result;
    }
    case ui::WM_MOUSEMOVE: {
        const ui::LRESULT result = ui::kit::Button::WindowProc(message, wParam, lParam);
        DragStep(point, false);
        return result;
    }
    case ui::WM_LBUTTONUP: {
        ui::ReleaseCapture();
        m_nDragOffset = 0;
        if (m_nFlags & ZE_SECTION_PRESSED) {
            if (!(m_nFlags & (ZE_SECTION_DISABLED | ZE_SECTION_EMPTY))) {
                // Sent before m_nDragKind is cleared, since MakeNotifyData reads it and answers
                // null for 0.
                Send(ZE_DRAG_PHASE_RELEASE);
                m_nDragKind = 0;
            }
            m_nFlags &= ~ZE_SECTION_PRESSED;
            RedrawWindow();
        }
        m_nFlags &= ~ZE_SECTION_FIRST_REPORTED;
        return ui::kit::Button::WindowProc(message, wParam, lParam);
    }
    case ui::WM_SETFOCUS:
    case ui::WM_KILLFOCUS: {
        const ui::LRESULT result = ui::kit::Button::WindowProc(message, wParam, lParam);
        Invalidate();
        return result;
    }
    case ui::WM_ERASEBKGND:
        return 1;
    case ui::WM_SIZE:
        // A size with a zero side is skipped, which keeps the last usable pixels.
        if (ui::LOWORD(lParam) != 0 && ui::HIWORD(lParam) != 0) {
            m_nFlags &= ~ZE_SECTION_LAID_OUT;
            m_nLowPixel = m_nMargin;
            // For a width of 300 and a margin of 12 the values run from pixel 12 to 287, and the
            // end handle fills 287 to 299, still inside the client.
            m_nHighPixel = int(ui::LOWORD(lParam)) - m_nMargin - 1;
            if (m_nFlags & ZE_SECTION_PICTURES)
                m_nBarPictureHeight = std::max(m_nBarPictureHeight, int(ui::HIWORD(lParam)));
        }
        break;
    default:
        break;
    }
    return ui::kit::Button::WindowProc(message, wParam, lParam);
}

// ---- Range control ----------------------------------------------------------

CZERangeCtrl::CZERangeCtrl()
{
    m_pHandle = ZE_LoadScaledPngResource(kCursorId);
    if (m_pHandle) {
        m_nHandleWidth = m_pHandle->width();
        m_nHandleAreaHeight = m_pHandle->height();
        m_nHalfHandle = m_nHandleWidth / 2;
        // Bits of m_nFlags as used below: 0x01 picture loaded, 0x02 m_nPosPixel current, 0x04
        // mouse input ignored and handle not drawn, 0x08 handle not drawn, 0x10 first move of this
        // drag reported.
        m_nFlags |= 0x01;
    }
}

CZERangeCtrl::~CZERangeCtrl()
{
    m_pHandle.reset();
    m_nFlags &= ~0x01;
    m_nHalfHandle = 0;
    m_nPosPixel = -1;
}

void CZERangeCtrl::Recompute()
{
    // An empty or unset range is never divided by: the content is the
    // visible width and every pixel maps to the minimum.
    const int length = m_nMax - m_nMin;
    if (HasRange() && length > 0) {
        // The content is never narrower than the view. At no less than 2 pixels per unit and 400
        // visible, a length of 1000 gives 2000 pixels and scale 2, while a length of 100 is
        // stretched to 400 and scale 4.
        m_nContentWidth = std::max(length * m_nMinPixelsPerUnit, m_nVisibleWidth);
        m_fPixelsPerUnit = static_cast<float>(m_nContentWidth) / static_cast<float>(length);
    } else {
        m_nContentWidth = std::max(m_nVisibleWidth, 0);
        m_fPixelsPerUnit = 0;
    }
}

// Keeps m_nValue and asks for no repaint; clearing 0x02 makes the next paint place the handle
// anew.
void CZERangeCtrl::SetRange(int length)
{
    m_nMin = 0;
    m_nMax = length;
    if (length > 0) {
        Recompute();
        m_nFlags &= ~0x02;
    }
}

// The result counts from the left of the content, not of the window; subtract m_nScroll to draw.
// With a half handle of 6 and scale 2, value 50 gives 106.
int CZERangeCtrl::ValueToPixel(int value) const
{
    if (value <= m_nMin || m_nMax <= m_nMin)
        return m_nHalfHandle;
    if (value >= m_nMax)
        return m_nHalfHandle + m_nContentWidth;
    if (m_fPixelsPerUnit == 1.0f)
        return m_nHalfHandle + (value - m_nMin);
    return m_nHalfHandle +
           std::min(m_nContentWidth, ZE_NearestEven(static_cast<float>(value - m_nMin) * m_fPixelsPerUnit));
}

int CZERangeCtrl::PixelToValue(int pixel) const
{
    const int q = pixel - m_nHalfHandle;
    if (q <= 0 || m_nMax <= m_nMin)
        return m_nMin;
    if (q >= m_nContentWidth)
        return m_nMax;
    return m_nMin + ZE_UnscaleFramesBySpeed(q, m_fPixelsPerUnit, m_nMax - m_nMin);
}

// Twice as wide as the picture and centred on the position: a 12 pixel handle at 106, unscrolled,
// covers 94 to 118, which leaves room around the drawn 100 to 112.
gdi::RECT CZERangeCtrl::HandleRect() const
{
    const int left = m_nPosPixel - m_nHandleWidth - m_nScroll;
    return gdi::RECT{left, 0, left + 2 * m_nHandleWidth, m_nHandleAreaHeight};
}

int CZERangeCtrl::SetPos(int value)
{
    const int v = std::clamp(value, m_nMin, std::max(m_nMin, m_nMax));
    if (v != m_nValue && (m_nFlags & 0x02) && m_hWnd) {
        const gdi::RECT old = HandleRect();
        InvalidateRect(&old);
        m_nValue = v;
        m_nPosPixel = ValueToPixel(v);
        const gdi::RECT now = HandleRect();
        InvalidateRect(&now);
        UpdateWindow();
    }
    m_nValue = v;
    return m_nValue;
}

// x is a window pixel, so the scroll offset is added first. The handle settles on the pixel of the
// resulting value, and only a changed value answers true, so small moves within one unit send
// nothing.
bool CZERangeCtrl::SetPosFromPixel(int x)
{
    const int p = std::clamp(x + m_nScroll, m_nHalfHandle, m_nHalfHandle + m_nContentWidth);
    if (p == m_nPosPixel)
        return false;
    const int v = PixelToValue(p);
    m_nPosPixel = ValueToPixel(v);
    m_nFlags |= 0x02;
    const bool changed = v != m_nValue;
    m_nValue = v;
    return changed;
}

// Capped so that the view does not pass the end of the content: 2000 wide with 400 visible turns
// 1700 into 1600. The caller supplies an offset of 0 or more.
bool CZERangeCtrl::SetScrollOffset(int offset)
{
    if (offset + m_nVisibleWidth > m_nContentWidth)
        offset = m_nContentWidth - m_nVisibleWidth;
    if (offset == m_nScroll)
        return false;
    m_nScroll = offset;
    if (m_hWnd) {
        Invalidate(ui::TRUE);
        UpdateWindow();
    }
    return true;
}

void CZERangeCtrl::OnDraw(gdi::Dc* dc, const ui::RECT&, const ui::kit::ButtonPaint&)
{
    if (!dc || !m_hWnd || !(m_nFlags & 0x01))
        return;
    if (!(m_nFlags & 0x02) && HasRange()) {
        m_nPosPixel = ValueToPixel(m_nValue);
        m_nFlags |= 0x02;
    }
    gdi::RECT client;
    GetClientRect(&client);
    CZEMemDC buffer(dc, m_hWnd);
    gdi::Dc* target = buffer ? buffer.GetDC() : dc;
    target->FillSolidRect(client, m_clrBackground);
    target->FillSolidRect(gdi::RECT{m_nHalfHandle, client.bottom - ZE_ScaleInt(kBarHeight),
                                    client.right - m_nHalfHandle - 1, client.bottom},
                          kRangeBar);
    if (!HasRange() || (m_nFlags & (0x04 | 0x08)))
        return;
    const int x = m_nPosPixel - m_nScroll;
    ZE_DrawImageAt(target, m_pHandle.get(), gdi::POINT{x - m_nHalfHandle, 0});
    if (m_pHandle->height() < m_nHandleAreaHeight)
        target->FillSolidRect(gdi::RECT{x, m_pHandle->height(), x + 1, m_nHandleAreaHeight}, kAccent);
}

void CZERangeCtrl::Send(int phase)
{
    auto* record = new CZENotifySeekData(static_cast<ui::Wnd*>(this));
    record->m_nValue = m_nValue;
    record->m_nValue2 = phase;
    SendRecord(this, record);
}

// Acts only during a drag this control holds the capture for; state 3 is set by the press.
void CZERangeCtrl::MoveStep(ui::POINT point, bool jump)
{
    if (ui::GetCapture() != m_hWnd || (m_nFlags & 0x04) || m_nDragState != 3)
        return;
    if (SetPosFromPixel(point.x)) {
        Invalidate(ui::TRUE);
        int phase = ZE_DRAG_PHASE_MOVE;
        if (!jump && !(m_nFlags & 0x10)) {
            m_nFlags |= 0x10;
            phase = ZE_DRAG_PHASE_FIRST;
        }
        Send(phase);
        UpdateWindow();
    }
    gdi::RECT client;
    GetClientRect(&client);
    // Near an edge, with room left on that side, the step is repeated by timer. The point stays
    // the same, so a repeat moves the handle only if m_nScroll has changed meanwhile.
    const bool leftEdge = point.x < m_nHalfHandle && m_nPosPixel > m_nHalfHandle;
    const bool rightEdge = point.x > client.Width() - m_nHalfHandle - 1 && m_nPosPixel < m_nHalfHandle + m_nContentWidth;
    if (leftEdge || rightEdge) {
        m_ptRepeat = point;
        SetTimer(ZE_RANGE_REPEAT_TIMER, kRepeatMs, nullptr);
    }
}

ui::LRESULT CZERangeCtrl::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    const ui::POINT point{ui::GET_X_LPARAM(lParam), ui::GET_Y_LPARAM(lParam)};
    switch (message) {
    case ui::WM_LBUTTONDOWN: {
        const ui::LRESULT result = ui::kit::Button::WindowProc(message, wParam, lParam);
        SetCapture();
        SetFocus();
        if (m_nFlags & 0x04)
            return result;
        gdi::RECT client;
        GetClientRect(&client);
        if ((m_nFlags & 0x02) && (HandleRect().Contains(point) || client.Contains(point)))
            m_nDragState = 3;
        MoveStep(point, true);
        return result;
    }
    case ui::WM_MOUSEMOVE: {
        const ui::LRESULT result = ui::kit::Button::WindowProc(message, wParam, lParam);
        // A real move replaces the pending repeat; MoveStep starts the timer again if the pointer
        // is still at an edge.
        KillTimer(ZE_RANGE_REPEAT_TIMER);
        MoveStep(point, false);
        return result;
    }
    case ui::WM_TIMER:
        if (wParam == ZE_RANGE_REPEAT_TIMER) {
            // Each timer runs once, and MoveStep decides whether another follows, so the repeat
            // ends by itself at the end of the content.
            KillTimer(ZE_RANGE_REPEAT_TIMER);
            MoveStep(m_ptRepeat, false);
            return 0;
        }
        break;
    case ui::WM_LBUTTONUP:
        KillTimer(ZE_RANGE_REPEAT_TIMER);
        if (ui::GetCapture() == m_hWnd)
            ui::ReleaseCapture();
        if (!(m_nFlags & 0x04)) {
            Send(ZE_DRAG_PHASE_RELEASE);
            m_nDragState = 0;
        }
        m_nFlags &= ~0x10;
        return ui::kit::Button::WindowProc(message, wParam, lParam);
    case ui::WM_SETFOCUS:
    case ui::WM_KILLFOCUS:
        Invalidate();
        break;
    case ui::WM_ERASEBKGND:
        return 1;
    case ui::WM_SIZE:
        if (ui::LOWORD(lParam) != 0 && ui::HIWORD(lParam) != 0 && (m_nFlags & 0x01)) {
            m_nFlags &= ~0x02;
            m_nHandleAreaHeight = std::max(m_nHandleAreaHeight, int(ui::HIWORD(lParam)));
            // Half a handle at each side and one pixel for the last position are taken off: a
            // width of 413 with a half handle of 6 leaves 400.
            const int visible = int(ui::LOWORD(lParam)) - (2 * m_nHalfHandle + 1);
            if (visible != m_nVisibleWidth) {
                m_nVisibleWidth = visible;
                Recompute();
            }
            if (HasRange()) {
                m_nPosPixel = ValueToPixel(m_nValue);
                m_nFlags |= 0x02;
            }
        }
        break;
    default:
        break;
    }
    return ui::kit::Button::WindowProc(message, wParam, lParam);
}
