/*
 * Keeps the timeline's scale and converts between frames and pixels with it, paints the tick
 * scale, and turns mouse input into cursor moves. Zoom, length, rate and size changes all go
 * through RecalcScale, which derives the total width, pixels per frame and tick step. The scroll
 * position and the cursor are each held as a frame and a pixel; after a scale change
 * UpdatePositions derives the pixels from the frames again and reports the cursor to the parent.
 * Mouse messages are offered to the marker handling first, then TrackMouse moves the cursor and
 * sends the scroll codes. Content x counts from the timeline's start, view x is content x less
 * m_nScrollPos.
 */
#include "ZETrackRulerWnd.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "QFSnap.h"
#include "ZEAppState.h"
#include "ZEAppStateWords.h"
#include "ZEDraw.h"
#include "ZEMemDC.h"
#include "ZENotify.h"
#include "ZEScale.h"
#include "ZEBookmarkData.h"
#include "ZETimecode.h"
#include "ZETrackDockWnd.h"
#include "ZETrackHelpers.h"
#include "ZETrackScroll.h"
#include "ZETrackWnd.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ZEUIText.h"
#include "gdi/GdiObjects.h"
#include "ui/Input.h"
#include "ui/Screen.h"
#include "ui/Window.h"

namespace {

using zetrack::Near;
using zeui::Ascii;
using zetrack::AppState;

} // namespace

CZETrackRulerWnd::CZETrackRulerWnd(CZETrackDockWnd* dock) : m_pDock(dock)
{
    // 25 frames per second until the profile says otherwise.
    m_rate = 25.0;
    // The three label rates must agree with each other: 25 frames a second make 25 × 60 = 1500 a
    // minute and 25 × 3600 = 90000 an hour.
    m_displayRate = 25.0f;
    m_perMinute = 1500.0f;
    m_perHour = 90000.0f;
    m_fMajorFrames = 0;
    const CZEUIResources* resources = CZEUIResources::Get();
    m_hFont = ZE_GetUIFont((resources ? resources->GetFontSizeBase() : 0) + 8, 0);
}

CZETrackRulerWnd::~CZETrackRulerWnd()
{
    // Create registered this object with the manager, so the pointer is withdrawn before the ruler
    // goes. A ruler without a dock was not registered and leaves the manager's ruler alone.
    if (CZEClipMgr* manager = m_pDock ? ZE_GetClipMgr() : nullptr)
        manager->SetTimeRuler(nullptr);
    DestroyWindow();
}

ui::BOOL CZETrackRulerWnd::Create(ui::Wnd* parent, ui::UINT id)
{
    const ui::RECT empty{};
    // Registration waits until the window exists, so a failed creation leaves the manager
    // untouched.
    if (!ZE_CreateWndOfClassPrefix(this, u"CQFWnd", ui::WS_CHILD | ui::WS_VISIBLE, &empty, parent, id))
        return ui::FALSE;
    // The dock's ruler is the clip manager's: a profile change reaches it.
    if (CZEClipMgr* manager = m_pDock ? ZE_GetClipMgr() : nullptr)
        manager->SetTimeRuler(this);
    return ui::TRUE;
}

// ---- conversions ----

int CZETrackRulerWnd::ToPixels(int frames) const
{
    return ZE_ScaleFramesBySpeed(frames, m_fPixelsPerFrame, m_nTotalWidth, true);
}

int CZETrackRulerWnd::ToFrames(int pixels) const
{
    return ZE_UnscaleFramesBySpeed(pixels, m_fPixelsPerFrame, m_nLength);
}

int CZETrackRulerWnd::GetScrollRange(int /*which*/) { return m_nTotalWidth; }

// Clamping to the content first makes a pointer left of the start give the frame at 0 and one past
// the end the frame at the total width, which a captured drag relies on.
int CZETrackRulerWnd::PixelToFrame(int x) { return ToFrames(std::clamp(x + m_nScrollPos, 0, m_nTotalWidth)); }

int CZETrackRulerWnd::FrameToPixel(int frame, int startEdge)
{
    return ZE_ScaleFramesBySpeed(frame, m_fPixelsPerFrame, m_nTotalWidth, startEdge != 0) - m_nScrollPos;
}

int CZETrackRulerWnd::FrameToContentPixel(int n, int startEdge, int useMax)
{
    // A maximum pixel of -1 means no maximum is set, so the total width bounds the result even
    // when useMax is asked for.
    const int bound = useMax && m_nMaxPixel != -1 ? m_nMaxPixel : m_nTotalWidth;
    return ZE_ScaleFramesBySpeed(n, m_fPixelsPerFrame, bound, startEdge != 0);
}

int CZETrackRulerWnd::ContentPixelToFrame(int x) { return ToFrames(std::clamp(x, 0, m_nTotalWidth)); }

// ---- rate, length and scale ----

void CZETrackRulerWnd::SetFrameRate(double rate)
{
    CZERulerRate::SetFrameRate(rate);
    m_nRulerFlags |= ZE_RULER_RATE_KNOWN;
    // RecalcScale repaints by itself when it reports a change. With an unchanged scale the labels
    // may still read differently at the new rate, so the repaint is asked for here.
    if (RecalcScale())
        UpdatePositions(true);
    else if (m_hWnd)
        Invalidate(ui::FALSE);
}

void CZETrackRulerWnd::SetMaxSeconds(int seconds)
{
    m_nSeconds = seconds;
    // The product is cut, not rounded: 10 seconds at 29.97 give 299 frames. The -1 for no maximum
    // is passed through unmultiplied.
    m_nFrames = seconds == -1 ? -1 : int(seconds * m_rate);
    m_nRulerFlags |= ZE_RULER_RATE_KNOWN;
}

// A negative length counts as 0, and a cursor past the new end is pulled back to it. Only the
// cursor's frame is adjusted here; its pixel and the scroll position stay as they were until
// UpdatePositions runs.
bool CZETrackRulerWnd::SetLength(int length)
{
    m_nLength = std::max(0, length);
    m_nCursorFrame = std::min(m_nCursorFrame, m_nLength);
    return RecalcScale() != 0;
}

// The allowance is the scroll bar's width plus a one-pixel line scaled and rounded to whole
// pixels. With a 17-pixel bar at factor 1 it is 18, so a client 800 wide gives a page of 782. The
// allowance is returned, the page width stored.
int CZETrackRulerWnd::UpdatePageWidth()
{
    ui::RECT client{};
    if (m_hWnd)
        GetClientRect(&client);
    const double factor = ZE_GetScaleFactor();
    const int s = factor == 1.0 ? 1 : int(factor + 0.5);
    const int w = ui::Screen::GetSystemMetrics(ui::SM_CXVSCROLL);
    m_nPageWidth = std::max(0, client.Width()) - (s + w);
    return s + w;
}

// Walks from the coarsest step, an hour at level 7, to one second at level 1 and takes the first
// bound the scale does not exceed. At 0.5 pixels per frame and 25 frames a second that is level 3
// with 15 seconds, so 375 frames between labels. Above the last bound level 0 steps by single
// frames. The bounds must stay in ascending order.
int CZETrackRulerWnd::TickLevelOf(float ratio, double rate, float* majorFrames)
{
    // The bounds in single precision, as the scale itself: a scale of
    // exactly 0.004 is level 7.
    struct Level {
        float bound;
        double seconds;
    };
    static constexpr Level kLevels[] = {{0.004f, 3600}, {0.011999f, 900}, {0.059998f, 300}, {0.239966f, 60},
                                        {0.71959f, 15},  {3.579618f, 5},  {17.5625f, 1}};
    int level = 7;
    for (const Level& l : kLevels) {
        if (ratio <= l.bound) {
            if (majorFrames)
                *majorFrames = float(rate * l.seconds);
            return level;
        }
        --level;
    }
    if (majorFrames)
        *majorFrames = 1.0f;
    return 0;
}

int CZETrackRulerWnd::RecalcScale()
{
    const int basis = std::max(m_nTotalWidth, m_nPageWidth);
    // With neither a content nor a page width there is nothing to scale yet, so the page is
    // measured for a later call and no change is reported.
    if (basis == 0) {
        UpdatePageWidth();
        return 0;
    }
    const int oldWidth = m_nTotalWidth;
    const int oldLevel = m_nTickLevel;
    const float oldRatio = m_fPixelsPerFrame;
    const float oldMajor = m_fMajorFrames;
    m_nUsedLength = m_nLength;
    if (m_nLength != 0) {
        UpdatePageWidth();
        // Below 1 the zoom blends from the page width (0, the whole timeline fits) to one pixel
        // per frame; from 1 up it is the pixels per frame itself, and both branches give m_nLength
        // at exactly 1. For 10000 frames, a page of 1000 and zoom 0.25 the width is 9000 × 0.25 +
        // 1000 = 3250, or 0.325 pixels per frame.
        if (m_fZoomScale < 1.0f)
            m_nTotalWidth = Near(float(m_nLength - m_nPageWidth) * m_fZoomScale) + m_nPageWidth;
        else
            m_nTotalWidth = Near(float(m_nLength) * m_fZoomScale);
        m_fPixelsPerFrame = float(m_nTotalWidth) / float(m_nLength);
        float major = 0;
        // The labelled ticks step by the time code's seconds (30 frames at
        // 29.97), so each lands on the frame its label names.
        const int level = TickLevelOf(m_fPixelsPerFrame, m_displayRate, &major);
        m_nTickLevel = level;
        m_fMajorFrames = major;
        // At level 0 each minor tick is one frame, so labels stand five frames apart; at the other
        // levels the labelled step is split into five. TickTimeAt multiplies by 5 at level 0 for
        // the same reason, and the two must change together.
        m_fMinorSpacing = level == 0 ? m_fPixelsPerFrame * m_fMajorFrames : m_fPixelsPerFrame * m_fMajorFrames / 5;
    }
    // Exact float comparison works here because unchanged inputs repeat the same arithmetic and
    // give identical values.
    if (m_nTotalWidth == oldWidth && m_nTickLevel == oldLevel && m_fPixelsPerFrame == oldRatio &&
        m_fMajorFrames == oldMajor)
        return 0;
    if (m_nFrames == -1)
        m_nMaxPixel = -1;
    else if (m_nFrames == 0)
        m_nMaxPixel = 0;
    else if (m_fPixelsPerFrame == 1.0f)
        m_nMaxPixel = m_nFrames;
    else
        m_nMaxPixel = Near(double(m_nFrames) * m_fPixelsPerFrame);
    if (m_hWnd)
        Invalidate(ui::FALSE);
    return 1;
}

int CZETrackRulerWnd::SetZoom(float zoom, bool post)
{
    // Squaring gives fine steps at the low end: zoom 10 becomes 0.25, zoom 20 becomes 1 and zoom
    // 100 becomes 25.
    const float q = zoom * 25.0f / 100.0f;
    m_fZoomScale = (q * q) / 25.0f;
    if (!RecalcScale())
        return 0;
    UpdatePositions(post);
    const CZEAppState* state = AppState();
    if (!state || !(state->GetProcessFlags() & ZE_PROCESS_LOADING)) {
        // Read before GetCenterFrame, which fills an unset anchor itself. A first zoom without an
        // anchor therefore leaves the view alone but records its centre for the next one.
        const int before = m_nZoomAnchor;
        const int centre = GetCenterFrame();
        // Without an anchor (no gesture asked for the centre) nothing moves.
        if (before != -1 && before != centre) {
            // Shifts the view by the distance the anchor has drifted from the centre. With the
            // anchor at frame 1000, the centre now at 800 and 2 pixels per frame, the scroll
            // position grows by 400.
            const int d = before - centre;
            SetScrollPos(m_nScrollPos + FrameToContentPixel(d, d >= 0, 0));
        }
    }
    return 1;
}

// The frames are what survives a change of scale; the pixels are derived from them, so both frames
// must be right before the call.
void CZETrackRulerWnd::UpdatePositions(bool post)
{
    m_nScrollPos = ToPixels(m_nFirstFrame);
    m_nCursorPixel = ToPixels(m_nCursorFrame);
    NotifyCursorMoved(m_nCursorPixel - m_nScrollPos, post);
}

int CZETrackRulerWnd::SetCursorFrame(int frame)
{
    frame = std::clamp(frame, 0, m_nLength);
    // The stored pixel is returned unconverted, so after a change of scale UpdatePositions has to
    // run before this shortcut gives the right x.
    if (frame == m_nCursorFrame)
        return m_nCursorPixel;
    m_nCursorFrame = frame;
    m_nCursorPixel = ToPixels(frame);
    return m_nCursorPixel;
}

int CZETrackRulerWnd::MoveCursorToPixel(int viewX)
{
    const int p = std::clamp(viewX + m_nScrollPos, 0, m_nTotalWidth);
    if (p == m_nCursorPixel)
        return 0;
    const int f = ToFrames(p);
    // When zoomed in, several pixels belong to one frame, and a move among them is no change. A
    // real change puts the cursor on the new frame's own pixel, not on the pointer's.
    if (f == m_nCursorFrame)
        return 0;
    m_nCursorFrame = f;
    m_nCursorPixel = ToPixels(f);
    return 1;
}

void CZETrackRulerWnd::SetScrollPos(int px)
{
    m_nScrollPos = px;
    // A negative position is kept as given in m_nScrollPos, while the first frame is taken from 0.
    m_nFirstFrame = ToFrames(std::max(0, px));
    if (m_hWnd)
        Invalidate(ui::FALSE);
}

void CZETrackRulerWnd::ScrollContentTo(int px)
{
    // The distance is worked out from the old position before the callback stores the new one:
    // going from 100 to 130 passes -30, which moves the content left.
    ZE_ScrollContentBy(this, m_nScrollPos - px, true, [&] {
        m_nScrollPos = px;
        m_nFirstFrame = ToFrames(std::max(0, px));
    });
}

int CZETrackRulerWnd::GetCenterFrame()
{
    if (m_nLength == 0)
        return -1;
    // The middle of the page is taken in content pixels: a page of 800 at scroll 300 gives 700.
    // The clamp keeps it within content narrower than the page.
    const int centre = std::clamp(m_nPageWidth / 2 + m_nScrollPos, 0, m_nTotalWidth);
    const int frame = ToFrames(centre);
    if (m_nZoomAnchor == -1)
        m_nZoomAnchor = frame;
    return frame;
}

// The margin between near and further is 30 percent of the page. For a page of 1000, a cursor 100
// pixels left of the view gives 1 and one 400 left gives 3, with that gap as distance. For 5 the
// distance is the cursor's content pixel instead, and for 0 its offset from the left edge.
int CZETrackRulerWnd::GetCursorPlacement(int& distance) const
{
    const int left = m_nScrollPos;
    const int right = m_nScrollPos + m_nPageWidth;
    const int margin = int(m_nPageWidth * 0.3);
    if (m_nCursorPixel < left) {
        const int g = left - m_nCursorPixel;
        if (g > m_nPageWidth)
            return distance = m_nCursorPixel, 5;
        distance = g;
        return g > margin ? 3 : 1;
    }
    if (m_nCursorPixel > right) {
        const int g = m_nCursorPixel - right;
        if (g > m_nPageWidth)
            return distance = m_nCursorPixel, 5;
        distance = g;
        return g > margin ? 4 : 2;
    }
    distance = m_nCursorPixel - left;
    return 0;
}

void CZETrackRulerWnd::NotifyCursorMoved(int value, bool post)
{
    // The value does not travel with the notice but is stored for the parent to read from the
    // ruler. A posted notice thus finds the latest value, which a later report may have replaced.
    m_nNotifyValue = value;
    if (!m_hWnd)
        return;
    if (post)
        ZE_PostSelfToParent(this, ZE_NOTIFY_RULER_MOVED);
    else
        ZE_SendSelfToParent(this, ZE_NOTIFY_RULER_MOVED);
}

// ---- size ----

void CZETrackRulerWnd::OnSize(int cx, int cy)
{
    if (cx == 0 || cy == 0 || !m_hWnd)
        return;
    // Whether the view stood at the end has to be decided with the old widths, before the lines
    // below replace them. A view at frame 0 is left out, so it stays at the start.
    const bool atEnd = m_nFirstFrame != 0 && m_nFirstFrame == ToFrames(m_nTotalWidth - m_nPageWidth);
    UpdatePageWidth();
    RecalcScale();
    if (atEnd)
        m_nFirstFrame = ToFrames(std::max(0, m_nTotalWidth - m_nPageWidth));
    UpdatePositions(false);
}

// ---- painting ----

int CZETrackRulerWnd::GetMarkerWidth() const { return ZE_ScaleInt(9); }

// Peels hours, minutes and seconds off the tick's frame number in turn. With 375 frames between
// labels at rate 25, tick 10 is frame 3750: 2 minutes take 3000, 30 seconds take the other 750,
// giving 00:02:30 and 0 frames. At level 0 tick 7 is frame 35, one second and 10 frames.
CZETrackRulerWnd::STickTime CZETrackRulerWnd::TickTimeAt(int i) const
{
    const float t = float(Near(m_nTickLevel == 0 ? double(i) * m_fMajorFrames * 5 : double(i) * m_fMajorFrames));
    const int hours = int(t / m_perHour);
    const float r1 = t - std::floor(hours * m_perHour);
    const int minutes = int(r1 / m_perMinute);
    const float r2 = r1 - std::floor(minutes * m_perMinute);
    const int seconds = int(r2 / m_displayRate);
    const int frames = int(r2 - std::ceil(seconds * m_displayRate));
    return {hours, minutes, seconds, frames};
}

void CZETrackRulerWnd::DrawTicks(gdi::Dc* dc, const ui::RECT& client)
{
    // A spacing of 0 would make the span below 0, and the tick indexes are divided by it.
    if (m_nLength == 0 || m_fMinorSpacing <= 0)
        return;
    const int b = client.bottom;
    const int majorTop = b - ZE_ScaleInt(10);
    const int minorTop = b - ZE_ScaleInt(5);
    const gdi::HGDIOBJ oldFont = m_hFont ? dc->SelectObject(m_hFont) : nullptr;
    const int w1 = dc->GetTextExtent(u";00").cx;
    const int w2 = dc->GetTextExtent(u"00:00:00;00").cx;
    const int labelTop = ZE_ScaleInt(12) - 1;
    const int labelBottom = b - ZE_ScaleInt(10) + 1;
    const float majorSpan = 5 * m_fMinorSpacing;
    // Starts at the labelled tick at or left of the view's edge, so a label partly scrolled out is
    // still drawn. With a span of 121.875 and scroll 1000 that is tick 8 at 975, 25 pixels left of
    // the view.
    const int i0 = m_nScrollPos >= 1 ? int(float(m_nScrollPos) / majorSpan) : 0;
    const float last = float(m_nScrollPos + 2 * m_nPageWidth);
    const int i1 = last >= 1 ? int(last / majorSpan) : 0;
    const gdi::HPEN pen = gdi::CreatePen(0, 1, ZE_RULER_TICK);
    const gdi::HGDIOBJ oldPen = dc->SelectObject(pen);
    const int oldMode = dc->SetBkMode(gdi::TRANSPARENT);
    const gdi::COLORREF oldColor = dc->SetTextColor(ZE_RULER_TICK);
    constexpr uint32_t kFormat = gdi::DT_SINGLELINE | gdi::DT_BOTTOM | gdi::DT_NOPREFIX | gdi::DT_END_ELLIPSIS;
    double p = double(i0) * majorSpan;
    for (int i = i0; i <= i1; ++i) {
        // The position advances in the loop header, so the continue statements below skip drawing
        // without losing the step.
        for (int sub = 0; sub < 5; ++sub, p += m_fMinorSpacing) {
            const int x = Near(p) - m_nScrollPos;
            if (sub != 0) {
                if (x + 1 >= 0) {
                    dc->MoveTo(x, b);
                    dc->LineTo(x, minorTop);
                }
                continue;
            }
            // Tested with the full label's width, because the text runs to the right of its tick
            // and can reach into view when the tick itself does not.
            if (x + w2 < 0)
                continue;
            // A label outside the paint (a scroll's strip) is not laid out.
            const bool labelShown = dc->RectVisible(ui::RECT{x - 2, client.top, x + 2 * (w1 + w2), b});
            dc->MoveTo(x, b);
            dc->LineTo(x, majorTop);
            if (!labelShown)
                continue;
            const STickTime time = TickTimeAt(i);
            char text[16];
            std::snprintf(text, sizeof text, "%02d:%02d:%02d", time.hours, time.minutes, time.seconds);
            const std::u16string label = Ascii(text);
            // One pixel of slack: a text measured to its exact width is not
            // cut with an ellipsis by the rounding of its layout.
            const int width = dc->GetTextExtent(label).cx + 1;
            ui::RECT rect{x, labelTop, x + width, labelBottom};
            dc->SetTextColor(ZE_RULER_TICK);
            dc->DrawText(label, &rect, kFormat);
            // Hour steps at level 7 show no frames part. Elsewhere it is drawn as a second text in
            // its own colour, starting where the first one ends.
            if (m_nTickLevel != 7) {
                std::snprintf(text, sizeof text, ";%02d", time.frames);
                ui::RECT rest{x + width, labelTop, x + width + w1 + 1, labelBottom};
                dc->SetTextColor(ZE_RULER_FRAMES);
                dc->DrawText(Ascii(text), &rest, kFormat);
            }
        }
        if (i == i1)
            break;
    }
    dc->SetTextColor(oldColor);
    dc->SetBkMode(oldMode);
    // A pen still selected into a device context cannot be deleted, so the old one goes back
    // first.
    dc->SelectObject(oldPen);
    gdi::DeleteObject(pen);
    if (oldFont)
        dc->SelectObject(oldFont);
}

void CZETrackRulerWnd::Paint()
{
    ui::PAINTSTRUCT ps;
    gdi::Dc* dc = ui::BeginPaint(m_hWnd, &ps);
    if (!dc)
        return;
    {
        // The inner block ends the memory DC's life before EndPaint gives up the dc it was built
        // on.
        CZEMemDC memory(dc, m_hWnd, ps.rcPaint);
        if (memory) {
            ui::RECT client;
            GetClientRect(&client);
            memory->FillSolidRect(client, ZE_RULER_FACE);
            const CZEAppState* state = AppState();
            CZETrackWnd* rows = m_pDock ? m_pDock->GetTrackWnd() : nullptr;
            int start = -1, end = -1;
            // The band needs both the edit word's bit and a range from the rows. It is filled
            // after the face and before the ticks and markers, which stay visible on top.
            if (state && (state->GetWord(ZE_WORD_EDIT_CMD).GetValue() & 0x800) && rows &&
                rows->GetPartRange(start, end)) {
                const ui::RECT band{FrameToContentPixel(start, 1, 0) - m_nScrollPos, client.top,
                                    FrameToContentPixel(end, 1, 0) - m_nScrollPos, client.bottom};
                ZE_FillRectGdiplus(memory.GetDC(), band, 0xFFFFFF, 38);
            }
            DrawTicks(memory.GetDC(), client);
            DrawMarkers(memory.GetDC(), client);
        }
    }
    ui::EndPaint(m_hWnd, &ps);
}

// ---- mouse ----

bool CZETrackRulerWnd::EditBlocksMouse() const
{
    const CZEAppStateWords* words = ZE_GetAppStateWords();
    const int32_t word = words ? words->GetDocumentWord() : 0;
    // The 0x40 bit lifts the block that 0x8 sets: 0x8 alone blocks, 0x48 does not. Without state
    // words the mouse is not blocked.
    return (word & 0x8) && !(word & 0x40);
}

void CZETrackRulerWnd::PostScrollToParent(int code)
{
    const ui::HWND parent = ui::GetParent(m_hWnd);
    if (parent)
        ui::PostMessage(parent, ui::ZE_CTRL_SCROLL, ZE_PackScroll(code, m_nCursorPixel - m_nScrollPos),
                        reinterpret_cast<ui::LPARAM>(m_hWnd));
}

void CZETrackRulerWnd::TrackMouse(ui::POINT point, bool fromButtonDown)
{
    // Moves count only while the ruler holds the capture taken at the press, so a drag begun in
    // another window does not move the cursor.
    if (ui::GetCapture() != m_hWnd || m_nLength == 0 || EditBlocksMouse())
        return;
    if (m_nRulerFlags & ZE_RULER_MARK_DRAG)
        return;
    int x = point.x;
    // A pressed marker holds the cursor on itself until the pointer leaves
    // its span: from then on the marker is dragged.
    if (const CZEBMarkItem* item = m_marks.GetMarker(m_markDrag.index)) {
        const int left = item->GetLeft() - m_nScrollPos;
        if (point.x < left || point.x >= left + item->m_nMarkerWidth) {
            m_nRulerFlags |= ZE_RULER_MARK_DRAG;
            return;
        }
        // The cursor sits on the marker's own x, not the pointer's, so pressing anywhere on a
        // marker lands on its bookmark.
        x = item->m_nX - m_nScrollPos;
    }
    if (!MoveCursorToPixel(x))
        return;
    int code = 1;
    // A press reports 1 without setting the flag, so the first move that changes the frame reports
    // 0 and the later ones report 1.
    if (!fromButtonDown && !(m_nRulerFlags & ZE_RULER_SCRUBBING)) {
        m_nRulerFlags |= ZE_RULER_SCRUBBING;
        code = 0;
    }
    ZE_SendScrollToParent(this, code, m_nCursorPixel - m_nScrollPos);
}

ui::LRESULT CZETrackRulerWnd::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    using namespace ui;
    const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    bool handled = false;
    // The marker handling sees each message first and can end it here; the switch gets what it
    // leaves unhandled.
    const LRESULT marker = OnMarkerMessage(message, wParam, point, handled);
    if (handled)
        return marker;
    switch (message) {
    case WM_ERASEBKGND:
        // Claims the background as erased, since Paint fills the whole client itself and a
        // separate erase would flicker.
        return 1;
    case WM_PAINT:
        Paint();
        return 0;
    case WM_SIZE: {
        const LRESULT result = CQFListWnd::WindowProc(message, wParam, lParam);
        OnSize(int(LOWORD(lParam)), int(HIWORD(lParam)));
        return result;
    }
    case WM_LBUTTONDOWN: {
        if (EditBlocksMouse()) {
            SetFocus();
            return 0;
        }
        const LRESULT result = CQFListWnd::WindowProc(message, wParam, lParam);
        if (m_nLength == 0)
            return result;
        SetCapture();
        SetFocus();
        // Must precede TrackMouse, which looks up the pressed marker to hold the cursor on it.
        PressMarker(point);
        RECT client;
        GetClientRect(&client);
        if (client.Contains(point))
            TrackMouse(point, true);
        return result;
    }
    case WM_MOUSEMOVE: {
        const LRESULT result = CQFListWnd::WindowProc(message, wParam, lParam);
        if (wParam & MK_LBUTTON)
            TrackMouse(point, false);
        else if (!(wParam & MK_RBUTTON))
            HoverMarker(point);
        // Checked after TrackMouse, which may just have set the drag flag, so the marker starts to
        // follow within the same message.
        if ((m_nRulerFlags & ZE_RULER_MARK_DRAG) && (wParam & MK_LBUTTON) && m_markDrag.index >= 0)
            DragMarker(point);
        return result;
    }
    case WM_LBUTTONUP: {
        if (EditBlocksMouse())
            return 0;
        if (m_nLength != 0) {
            if (ui::GetCapture() == m_hWnd)
                ui::ReleaseCapture();
            EndMarkerPress(true);
            PostScrollToParent(2);
        }
        // Cleared so that the first move of the next drag reports code 0 again.
        m_nRulerFlags &= ~ZE_RULER_SCRUBBING;
        return CQFListWnd::WindowProc(message, wParam, lParam);
    }
    default:
        break;
    }
    return CQFListWnd::WindowProc(message, wParam, lParam);
}

// Positions are offered in content pixels, with the cursor ahead of the bookmarks, so an exact hit
// on it wins. A drag of the bookmarks themselves passes their list as excluded and is tested
// against the cursor alone.
int CZETrackRulerWnd::VisitSnapTargets(CQFHitTestPos* hitPos, const void* excluded)
{
    if (!hitPos)
        return 0;
    if (hitPos->TestPoint(FrameToContentPixel(m_nCursorFrame, 1, 0), m_nCursorFrame) == CQFHitTestPos::TEST_EXACT)
        return 1;
    if (excluded == &m_marks)
        return 0;
    for (int i = 0; i < m_marks.GetCount(); ++i) {
        const CZEBookmarkData* mark = m_marks.GetData(i);
        if (!mark)
            continue;
        const int answer = hitPos->TestPoint(MarkerX(mark->m_nStart), mark->m_nStart);
        if (answer == CQFHitTestPos::TEST_EXACT)
            return 1;
        // Leaving the loop skips the remaining bookmarks, which relies on the list being in
        // ascending frame order.
        if (answer == CQFHitTestPos::TEST_BEYOND)
            break;
    }
    return 0;
}
