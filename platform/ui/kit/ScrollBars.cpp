/*
 * Keeps, draws and tracks the scroll bars in windows' frames, and scrolls window contents.
 * SetScrollInfo stores range, page and position per window and turns the style bit on or off;
 * ScrollBarsCalcSize then takes the bar's strip off the client area, and ComputeParts derives
 * arrows and thumb from both for painting and hit tests. A press reaches StartTrack through
 * ScrollBarsDefault, after which ScrollTrackFilter handles the mouse and a timer repeats arrow and
 * page steps until release or loss of capture. Tracking reports to the window by scroll messages
 * and never sets the position itself; the window does that.
 */
#include "ScrollBars.h"

#include <algorithm>
#include <cstring>
#include <map>

#include <QPainter>
#include <QPainterPath>

#include "ui/Input.h"
#include "ui/MessageLoop.h"
#include "ui/Screen.h"
#include "ui/Timers.h"
#include "ui/Window.h"
#include "ui/WindowHost.h"
#include "ui/kit/VisualManager.h"

namespace ui {

namespace {

constexpr uintptr_t kRepeatTimer = 0xFFF7; // the bars' own timer id on the window
// The wait after the press, then the pace while the button stays down.
constexpr uint32_t kFirstRepeatMs = 400, kRepeatMs = 50;
// Both the shortest thumb and the shortest track that still shows one.
constexpr int kMinThumb = 8;

// SetScrollInfo keeps max at or above min and pos between min and MaxPos. trackPos is the position
// of a thumb drag and is kept apart from pos, which stays the window's to set.
struct Bar {
    int min = 0;
    int max = 0;
    UINT page = 0;
    int pos = 0;
    int trackPos = 0;
    bool keepShown = false; // SIF_DISABLENOSCROLL
};

// A picture id of 0 means that the arrow is drawn as a chevron. The colours are the defaults for a
// bar without data of its own.
struct Look {
    int arrows[2] = {0, 0};
    int activeArrows[2] = {0, 0};
    COLORREF thumb = 0x444444;
    COLORREF activeThumb = 0x555555;
    COLORREF background = 0x1C1C1C;
    bool ownerDrawn = false; // set through SetScrollOwnerDrawData
};

// Both arrays are indexed by the bar constants directly, so ValidBar has to pass before any
// access.
struct Bars {
    Bar bars[2]; // SB_HORZ, SB_VERT
    Look looks[2];
};

enum class Part { None, Arrow1, PageUp, Thumb, PageDown, Arrow2 };

// The press in progress. There is one for the whole program, as it lives on the mouse capture; a
// null hwnd means that no bar is being tracked.
struct Track {
    HWND hwnd = nullptr;
    int bar = SB_VERT;
    Part part = Part::None;
    int grab = 0;         // pointer offset within the thumb along the bar
    POINT pointer;        // the last pointer position (window coordinates)
};

// An entry is made by the first SetScrollInfo or SetScrollOwnerDrawData on a window and erased at
// WM_NCDESTROY. Being a map, it keeps references to one window's entry valid while others are
// added.
std::map<HWND, Bars>& AllBars()
{
    static std::map<HWND, Bars> bars;
    return bars;
}

Track& TheTrack()
{
    static Track track;
    return track;
}

std::function<QImage(int)>& PictureSource()
{
    static std::function<QImage(int)> source;
    return source;
}

bool ValidBar(int bar) { return bar == SB_HORZ || bar == SB_VERT; }
uint32_t StyleBit(int bar) { return bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL; }
int Thickness() { return Screen::GetSystemMetrics(SM_CXVSCROLL); }

// The last position at which the page still fits: range 0 to 99 with a page of 10 ends at 99 - 9 =
// 90, and with page 0 at 99. A page larger than the range gives min.
int MaxPos(const Bar& b) { return std::max(b.min, b.max - std::max(int(b.page) - 1, 0)); }

// Whether a bar with this range is needed at all.
bool Needed(const Bar& b) { return b.max > b.min && (b.page == 0 || int(b.page) <= b.max - b.min); }

// Null for a window that never set scroll data; readers then use a default Bar, while the setters
// create the entry.
Bars* Find(HWND hwnd)
{
    auto& all = AllBars();
    const auto it = all.find(hwnd);
    return it == all.end() ? nullptr : &it->second;
}

// The bar rectangles in window coordinates; empty when not shown.
RECT BarRect(const WindowHost* host, int bar)
{
    if (!(host->style & StyleBit(bar)))
        return RECT{};
    // The bars lie just outside the client area, in the strips that ScrollBarsCalcSize took off.
    // Both must use the same thickness and side, or the bars would cover the contents or leave a
    // gap.
    const RECT& c = host->clientInWindow;
    const int t = Thickness();
    if (bar == SB_VERT) {
        if (host->exStyle & WS_EX_LEFTSCROLLBAR)
            return RECT{c.left - t, c.top, c.left, c.bottom};
        return RECT{c.right, c.top, c.right + t, c.bottom};
    }
    return RECT{c.left, c.bottom, c.right, c.bottom + t};
}

// The one source of the bar's geometry, used by painting, hit tests and dragging alike. It answers
// false when the bar is not shown, and true with an empty thumb when there is nothing to scroll or
// the window is disabled. A vertical bar 17 wide and 200 high with range 0 to 99, page 10 and
// position 45 has a track of 166, a thumb of 166 * 10 / 100 = 16 and an offset of 150 * 45 / 90 =
// 75, so the thumb spans 92 to 108.
bool ComputeParts(HWND hwnd, int bar, ScrollBarParts* parts)
{
    WindowHost* host = WindowHost::Find(hwnd);
    if (!host || !ValidBar(bar))
        return false;
    const RECT r = BarRect(host, bar);
    if (r.Width() <= 0 || r.Height() <= 0)
        return false;
    *parts = ScrollBarParts{r, {}, {}, {}};
    const bool vertical = bar == SB_VERT;
    const int along = vertical ? r.Height() : r.Width();
    // On a short bar the two arrows share the length: at 20 long and 17 thick each gets 10, the
    // track is 0 and no thumb is shown.
    const int arrow = std::min(vertical ? r.Width() : r.Height(), along / 2);
    const auto span = [&](int from, int to) {
        return vertical ? RECT{r.left, r.top + from, r.right, r.top + to} : RECT{r.left + from, r.top, r.left + to, r.bottom};
    };
    parts->arrow1 = span(0, arrow);
    parts->arrow2 = span(along - arrow, along);
    const Bars* data = Find(hwnd);
    const Bar b = data ? data->bars[bar] : Bar{};
    const int track = along - 2 * arrow;
    const int range = b.max - b.min;
    if (range <= 0 || track < kMinThumb || !IsWindowEnabled(hwnd) || !Needed(b))
        return true; // a bar kept for a range that needs none shows no thumb
    // The range counts both ends, hence the + 1. Without a page size the thumb is as long as the
    // bar is thick. The 64-bit product keeps large ranges from overflowing.
    int thumb = b.page ? int(int64_t(track) * b.page / (range + 1)) : vertical ? r.Width() : r.Height();
    // The track is at least kMinThumb here, as checked above; clamp needs its bounds in order.
    thumb = std::clamp(thumb, kMinThumb, track);
    const int scrollable = MaxPos(b) - b.min;
    // During a drag the thumb is drawn at the dragged position, so it moves even when the window
    // does not update pos on SB_THUMBTRACK.
    const int pos = TheTrack().hwnd == hwnd && TheTrack().bar == bar && TheTrack().part == Part::Thumb ? b.trackPos : b.pos;
    const int offset = scrollable > 0 ? int(int64_t(track - thumb) * (pos - b.min) / scrollable) : 0;
    parts->thumb = span(arrow + offset, arrow + offset + thumb);
    return true;
}

Part PartAt(HWND hwnd, int bar, POINT pt)
{
    ScrollBarParts parts;
    if (!ComputeParts(hwnd, bar, &parts) || !parts.bar.Contains(pt))
        return Part::None;
    if (parts.arrow1.Contains(pt))
        return Part::Arrow1;
    if (parts.arrow2.Contains(pt))
        return Part::Arrow2;
    // Without a thumb the track between the arrows takes no presses.
    if (parts.thumb.Width() <= 0)
        return Part::None;
    if (parts.thumb.Contains(pt))
        return Part::Thumb;
    const bool before = bar == SB_VERT ? pt.y < parts.thumb.top : pt.x < parts.thumb.left;
    return before ? Part::PageUp : Part::PageDown;
}

// Mouse positions arrive in screen coordinates, while the bar rectangles count from the window's
// top left corner.
POINT ToWindow(HWND hwnd, POINT screen)
{
    RECT w;
    GetWindowRect(hwnd, &w);
    return POINT{screen.x - w.left, screen.y - w.top};
}

// Marks the frame and asks for a paint; the bars are drawn later, when WM_NCPAINT arrives, and not
// within this call.
void RedrawFrame(HWND hwnd)
{
    WindowHost* host = WindowHost::Find(hwnd);
    if (!host)
        return;
    host->framePending = true;
    detail::RequestPaint(hwnd);
}

// The position has just 16 bits in the message: 70000 arrives as 4464. During SB_THUMBTRACK a
// window with a larger range gets the full value from GetScrollInfo with SIF_TRACKPOS.
void Send(HWND hwnd, int bar, WPARAM code, int pos)
{
    SendMessage(hwnd, bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL, WPARAM(code) | (WPARAM(uint16_t(pos)) << 16), 0);
}

// The code of a repeating part, or -1 when the part does not repeat now (a
// page press stops once the thumb reaches the pointer).
int RepeatCode(const Track& t)
{
    switch (t.part) {
    case Part::Arrow1: return int(SB_LINEUP);
    case Part::Arrow2: return int(SB_LINEDOWN);
    case Part::PageUp:
    case Part::PageDown: {
        // Tested again against the thumb as it is now. For a press below the thumb at y 150, the
        // paging goes on until the thumb covers 150 or has passed it; the part is then no longer
        // PageDown and nothing is sent. Arrows, in contrast, repeat wherever the pointer is.
        const Part now = PartAt(t.hwnd, t.bar, t.pointer);
        return now == t.part ? int(t.part == Part::PageUp ? SB_PAGEUP : SB_PAGEDOWN) : -1;
    }
    default: return -1;
    }
}

void EndTrack(bool release);

void Repeat(HWND hwnd, UINT, uintptr_t, uint32_t)
{
    Track& t = TheTrack();
    // A tick can come after the tracking ended, moved to another window or lost the capture; the
    // timer then stops itself.
    if (t.hwnd != hwnd || !IsWindow(hwnd) || GetCapture() != hwnd) {
        KillTimer(hwnd, kRepeatTimer);
        return;
    }
    const int code = RepeatCode(t);
    if (code >= 0) {
        const Bars* data = Find(hwnd);
        Send(hwnd, t.bar, WPARAM(code), data ? data->bars[t.bar].pos : 0);
    }
    // Sending runs the window's own code, which may have ended the tracking, so it is checked
    // anew. Setting the same id again replaces the longer first delay with the repeat pace.
    if (TheTrack().hwnd == hwnd)
        SetTimer(hwnd, kRepeatTimer, kRepeatMs, &Repeat);
}

void EndTrack(bool release)
{
    Track t = TheTrack();
    if (!t.hwnd)
        return;
    // Cleared before the capture is released, so that code run by the release already finds no
    // tracking in progress. The copy above keeps the window for the rest.
    TheTrack() = Track{};
    if (!IsWindow(t.hwnd))
        return;
    KillTimer(t.hwnd, kRepeatTimer);
    // A capture that another window has taken meanwhile is left to it.
    if (release && GetCapture() == t.hwnd)
        ReleaseCapture();
    RedrawFrame(t.hwnd);
}

void StartTrack(HWND hwnd, int bar, POINT screen)
{
    const POINT pt = ToWindow(hwnd, screen);
    // Found before EndTrack, so a press that hits no part changes nothing.
    const Part part = PartAt(hwnd, bar, pt);
    if (part == Part::None)
        return;
    EndTrack(true);
    Bars* data = Find(hwnd);
    const Bar b = data ? data->bars[bar] : Bar{};
    Track& t = TheTrack();
    t = Track{hwnd, bar, part, 0, pt};
    if (part == Part::Thumb) {
        ScrollBarParts parts;
        ComputeParts(hwnd, bar, &parts);
        t.grab = bar == SB_VERT ? pt.y - parts.thumb.top : pt.x - parts.thumb.left;
        if (data)
            data->bars[bar].trackPos = b.pos;
    }
    // From here on the capture stands for the press: both Repeat and ScrollTrackFilter treat its
    // loss as the end of the tracking.
    SetCapture(hwnd);
    RedrawFrame(hwnd);
    // An arrow or page press steps once at once and then waits for the timer; a thumb press sends
    // nothing until the pointer moves.
    if (part != Part::Thumb) {
        const int code = RepeatCode(t);
        if (code >= 0)
            Send(hwnd, bar, WPARAM(code), b.pos);
        // The window may have ended the tracking or been destroyed while handling the message, and
        // no timer must start then.
        if (TheTrack().hwnd == hwnd)
            SetTimer(hwnd, kRepeatTimer, kFirstRepeatMs, &Repeat);
    }
}

// Turns the pointer into a position, the reverse of ComputeParts, and reports it with
// SB_THUMBTRACK.
void DragThumb(POINT pt)
{
    Track& t = TheTrack();
    Bars* data = Find(t.hwnd);
    ScrollBarParts parts;
    if (!data || !ComputeParts(t.hwnd, t.bar, &parts) || parts.thumb.Width() <= 0)
        return;
    Bar& b = data->bars[t.bar];
    const bool vertical = t.bar == SB_VERT;
    const int trackStart = vertical ? parts.arrow1.bottom : parts.arrow1.right;
    const int trackEnd = vertical ? parts.arrow2.top : parts.arrow2.left;
    const int thumb = vertical ? parts.thumb.Height() : parts.thumb.Width();
    const int room = trackEnd - trackStart - thumb;
    const int at = (vertical ? pt.y : pt.x) - t.grab - trackStart;
    const int scrollable = MaxPos(b) - b.min;
    // Adding room / 2 rounds to the nearest position. With room 150 and 90 positions to scroll, a
    // thumb 76 pixels down the track gives (76 * 90 + 75) / 150 = 46. No room means min, which
    // also avoids a division by zero.
    int pos = room > 0 ? b.min + int((int64_t(at) * scrollable + room / 2) / room) : b.min;
    // The pointer may be far beyond either end of the bar.
    pos = std::clamp(pos, b.min, MaxPos(b));
    // Movement within the same position is not reported again.
    if (pos == b.trackPos)
        return;
    // Stored before the message goes out, so the window's handler can read it with SIF_TRACKPOS.
    // The message comes last, because that handler may change or remove the data b refers to.
    b.trackPos = pos;
    RedrawFrame(t.hwnd);
    Send(t.hwnd, t.bar, SB_THUMBTRACK, pos);
}

// Draws an open arrowhead in units of h, a sixth of the shorter side but at least 2. d turns it up
// or left for the first arrow and down or right for the second.
void DrawChevron(QPainter& p, const RECT& r, int bar, bool first, QColor color)
{
    const QPointF c((r.left + r.right) / 2.0, (r.top + r.bottom) / 2.0);
    const qreal h = std::max(2.0, std::min(r.Width(), r.Height()) / 6.0);
    QPainterPath path;
    if (bar == SB_VERT) {
        const qreal d = first ? -1 : 1;
        path.moveTo(c.x() - 2 * h, c.y() - d * h);
        path.lineTo(c.x(), c.y() + d * h);
        path.lineTo(c.x() + 2 * h, c.y() - d * h);
    } else {
        const qreal d = first ? -1 : 1;
        path.moveTo(c.x() - d * h, c.y() - 2 * h);
        path.lineTo(c.x() + d * h, c.y());
        path.lineTo(c.x() - d * h, c.y() + 2 * h);
    }
    p.setPen(QPen(color, std::max(1.5, h / 1.5), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void PaintBars(HWND hwnd)
{
    WindowHost* host = WindowHost::Find(hwnd);
    if (!host || !(host->style & (WS_VSCROLL | WS_HSCROLL)))
        return;
    HDC dc = GetWindowDC(hwnd);
    if (!dc)
        return;
    const Bars* data = Find(hwnd);
    const Bars plain;
    const Bars& bars = data ? *data : plain;
    const Track& t = TheTrack();
    // Bars without owner-draw data are the visual manager's when it draws
    // scroll bars (the skin does).
    const bool ownLook = data && (data->looks[SB_HORZ].ownerDrawn || data->looks[SB_VERT].ownerDrawn);
    // One bar with its own look is enough to take both away from the visual manager, so that a
    // window's two bars are painted by the same path.
    if (kit::VisualManager* vm = kit::VisualManager::Get(); !ownLook && vm->IsOwnerDrawScrollBar()) {
        const bool disabled = !IsWindowEnabled(hwnd);
        for (int bar : {SB_HORZ, SB_VERT}) {
            ScrollBarParts parts;
            if (!ComputeParts(hwnd, bar, &parts))
                continue;
            const bool horizontal = bar == SB_HORZ, tracking = t.hwnd == hwnd && t.bar == bar;
            vm->DrawScrollBarBackground(dc, parts.bar);
            vm->DrawScrollBarButton(dc, hwnd, parts.arrow1, horizontal, false,
                                    tracking && t.part == Part::Arrow1, true, disabled);
            vm->DrawScrollBarButton(dc, hwnd, parts.arrow2, horizontal, false,
                                    tracking && t.part == Part::Arrow2, false, disabled);
            // An empty thumb is how ComputeParts reports that there is none.
            if (parts.thumb.Width() > 0)
                vm->DrawScrollBarThumb(dc, parts.thumb, horizontal, false, tracking && t.part == Part::Thumb,
                                       disabled);
        }
        // With both bars shown, neither covers the square where they meet, so it is filled
        // separately.
        const RECT v = BarRect(host, SB_VERT), h = BarRect(host, SB_HORZ);
        if (v.Width() > 0 && h.Width() > 0)
            vm->DrawScrollBarBackground(dc, RECT{v.left, h.top, v.right, h.bottom});
        ReleaseDC(hwnd, dc);
        return;
    }
    {
        // The painter lives in its own block, so that it ends before the device context it paints
        // on is released.
        QPainter p;
        if (dc->BeginPainter(p)) {
            p.setRenderHint(QPainter::Antialiasing);
            for (int bar : {SB_HORZ, SB_VERT}) {
                ScrollBarParts parts;
                if (!ComputeParts(hwnd, bar, &parts))
                    continue;
                const Look& look = bars.looks[bar];
                p.fillRect(gdi::ToQRect(parts.bar), gdi::QColorFromColorRef(look.background));
                const bool tracking = t.hwnd == hwnd && t.bar == bar;
                for (int i = 0; i < 2; ++i) {
                    const RECT& r = i == 0 ? parts.arrow1 : parts.arrow2;
                    const bool active = tracking && t.part == (i == 0 ? Part::Arrow1 : Part::Arrow2);
                    const int id = active ? look.activeArrows[i] : look.arrows[i];
                    if (id) {
                        const QImage picture = PictureSource() ? PictureSource()(id) : QImage();
                        if (!picture.isNull()) // a missing picture leaves the part undrawn
                            p.drawImage(QPointF(r.left + (r.Width() - picture.width()) / 2.0,
                                                r.top + (r.Height() - picture.height()) / 2.0),
                                        picture);
                    } else {
                        DrawChevron(p, r, bar, i == 0,
                                    gdi::QColorFromColorRef(active ? 0xCCCCCC : IsWindowEnabled(hwnd) ? 0x888888 : 0x444444));
                    }
                }
                if (parts.thumb.Width() > 0) {
                    const bool active = tracking && t.part == Part::Thumb;
                    const QRectF thumb = gdi::ToQRect(parts.thumb);
                    // A quarter is left free on each side, so the thumb fills half the bar's
                    // thickness: 17 wide gives an inset of 4.25 and a body of 8.5, with fully
                    // rounded ends.
                    const qreal inset = std::max(2.0, (bar == SB_VERT ? thumb.width() : thumb.height()) / 4.0);
                    const QRectF body = bar == SB_VERT ? thumb.adjusted(inset, 1, -inset, -1) : thumb.adjusted(1, inset, -1, -inset);
                    const qreal radius = (bar == SB_VERT ? body.width() : body.height()) / 2.0;
                    p.setPen(Qt::NoPen);
                    p.setBrush(gdi::QColorFromColorRef(active ? look.activeThumb : look.thumb));
                    p.drawRoundedRect(body, radius, radius);
                }
            }
            // The corner between two bars.
            const RECT v = BarRect(host, SB_VERT), h = BarRect(host, SB_HORZ);
            if (v.Width() > 0 && h.Width() > 0)
                p.fillRect(QRect(v.left, h.top, v.Width(), h.Height()), gdi::QColorFromColorRef(bars.looks[SB_VERT].background));
        }
    }
    ReleaseDC(hwnd, dc);
}

void SetStyleBit(HWND hwnd, int bar, bool on)
{
    const uint32_t style = uint32_t(GetWindowLong(hwnd, GWL_STYLE));
    const uint32_t wanted = on ? (style | StyleBit(bar)) : (style & ~StyleBit(bar));
    // Without a change the frame is not recalculated, which keeps frequent SetScrollInfo calls
    // cheap.
    if (wanted == style)
        return;
    SetWindowLong(hwnd, GWL_STYLE, intptr_t(wanted));
    // SWP_FRAMECHANGED makes the window work out its client area again, so that the bar's strip is
    // taken off or given back.
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

} // namespace

// Stores the fields named in the mask and answers the resulting position, or 0 on a bad call.
// Range comes before page and page before position, since each is limited by the ones before.
int SetScrollInfo(HWND hwnd, int bar, const SCROLLINFO* info, BOOL redraw)
{
    if (!info || !ValidBar(bar) || !WindowHost::Find(hwnd))
        return 0;
    Bar& b = AllBars()[hwnd].bars[bar];
    if (info->fMask & SIF_RANGE) {
        b.min = info->nMin;
        b.max = std::max(info->nMin, info->nMax);
    }
    if (info->fMask & SIF_PAGE)
        b.page = std::min<UINT>(info->nPage, UINT(b.max - b.min + 1));
    if (info->fMask & SIF_POS)
        b.pos = info->nPos;
    b.keepShown = info->fMask & SIF_DISABLENOSCROLL;
    // Done whatever the mask, so a smaller range or larger page pulls an old position back too:
    // with range 0 to 99 and page 10, a position of 95 becomes 90.
    b.pos = std::clamp(b.pos, b.min, MaxPos(b));
    const int pos = b.pos;
    // A change of position alone neither shows nor hides the bar.
    if (info->fMask & (SIF_RANGE | SIF_PAGE))
        SetStyleBit(hwnd, bar, Needed(b) || b.keepShown);
    if (redraw)
        RedrawFrame(hwnd);
    return pos;
}

// Fills just the fields named in the mask. A window without scroll data succeeds as well and reads
// as zeros; false means a bad bar, a null info or no such window.
BOOL GetScrollInfo(HWND hwnd, int bar, SCROLLINFO* info)
{
    if (!info || !ValidBar(bar) || !WindowHost::Find(hwnd))
        return FALSE;
    const Bars* data = Find(hwnd);
    const Bar b = data ? data->bars[bar] : Bar{};
    if (info->fMask & SIF_RANGE) {
        info->nMin = b.min;
        info->nMax = b.max;
    }
    if (info->fMask & SIF_PAGE)
        info->nPage = b.page;
    if (info->fMask & SIF_POS)
        info->nPos = b.pos;
    if (info->fMask & SIF_TRACKPOS)
        info->nTrackPos = TheTrack().hwnd == hwnd && TheTrack().bar == bar ? b.trackPos : b.pos;
    return TRUE;
}

int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw)
{
    const int previous = GetScrollPos(hwnd, bar);
    SCROLLINFO info;
    info.fMask = SIF_POS;
    info.nPos = pos;
    SetScrollInfo(hwnd, bar, &info, redraw);
    return previous;
}

int GetScrollPos(HWND hwnd, int bar)
{
    SCROLLINFO info;
    info.fMask = SIF_POS;
    return GetScrollInfo(hwnd, bar, &info) ? info.nPos : 0;
}

BOOL SetScrollRange(HWND hwnd, int bar, int min, int max, BOOL redraw)
{
    SCROLLINFO info;
    info.fMask = SIF_RANGE;
    info.nMin = min;
    info.nMax = max;
    // SetScrollInfo answers the position, which may well be 0 on success, so success is judged by
    // the window and bar instead.
    return SetScrollInfo(hwnd, bar, &info, redraw), WindowHost::Find(hwnd) && ValidBar(bar) ? TRUE : FALSE;
}

BOOL GetScrollRange(HWND hwnd, int bar, int* min, int* max)
{
    SCROLLINFO info;
    info.fMask = SIF_RANGE;
    if (!GetScrollInfo(hwnd, bar, &info))
        return FALSE;
    if (min)
        *min = info.nMin;
    if (max)
        *max = info.nMax;
    return TRUE;
}

BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show)
{
    if (!WindowHost::Find(hwnd) || (bar != SB_BOTH && !ValidBar(bar)))
        return FALSE;
    // Changes the style bit alone and keeps range and position. The next SetScrollInfo with a
    // range or page decides the visibility afresh.
    for (int b : {SB_HORZ, SB_VERT})
        if (bar == SB_BOTH || bar == b)
            SetStyleBit(hwnd, b, show != FALSE);
    return TRUE;
}

// Moves the pixels already drawn, carries the invalid region along and invalidates what was
// uncovered. Scrolling a client 100 high by dy = -20 copies rows 20 to 99 onto 0 to 79 and leaves
// 80 to 99 to be painted.
int ScrollWindowEx(HWND hwnd, int dx, int dy, const RECT* rect, const RECT* clip, RECT* update, UINT flags)
{
    WindowHost* host = WindowHost::Find(hwnd);
    if (!host)
        return 0;
    const QRect client(0, 0, host->ClientWidth(), host->ClientHeight());
    const QRect area = rect ? gdi::ToQRect(*rect).intersected(client) : client;
    const QRect limit = clip ? gdi::ToQRect(*clip).intersected(client) : client;
    const QRect moved = area.translated(dx, dy).intersected(limit);
    // The surface pixels move within the client area.
    const QPoint origin(host->clientInWindow.left, host->clientInWindow.top);
    if (!moved.isEmpty() && !host->Surface().isNull()) {
        QImage& surface = host->surface;
        // The surface holds the whole window with its frame, so client rectangles are shifted by
        // the client's origin.
        const QRect to = moved.translated(origin);
        const QRect from = to.translated(-dx, -dy);
        // The pixels read are written out first; fills waiting over the
        // pixels written are overwritten by them.
        host->WritePending(from);
        gdi::SubtractFills(host->pending, to);
        if (surface.depth() == 32) {
            // Row by row in place, in the order that reads each row before
            // it is overwritten.
            uchar* bits = surface.bits();
            const qsizetype stride = surface.bytesPerLine();
            const size_t bytes = size_t(to.width()) * 4;
            for (int i = 0; i < to.height(); ++i) {
                // Moving down goes from the bottom row up: with dy = 5, row 10 is read for row 15
                // before row 5 is written over it. With dy = 0 source and target share a row,
                // which memmove allows and memcpy would not.
                const int row = dy > 0 ? to.height() - 1 - i : i;
                std::memmove(bits + (to.top() + row) * stride + to.left() * 4,
                             bits + (from.top() + row) * stride + from.left() * 4, bytes);
            }
        } else {
            // Other depths go through a copy, as source and target may overlap. Source mode
            // replaces the pixels instead of blending them.
            const QImage copy = surface.copy(from);
            QPainter p(&surface);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(to.topLeft(), copy);
        }
        host->MarkDrawn(to);
    }
    // What was uncovered (and what was invalid moves along).
    QRegion uncovered = QRegion(area.intersected(limit)) - QRegion(moved);
    // Parts waiting for a repaint inside the scrolled area are waiting at their new place now;
    // those outside the area stay put.
    const QRegion wasInvalid = host->invalid.intersected(area);
    host->invalid = (host->invalid - QRegion(area)) + wasInvalid.translated(dx, dy).intersected(limit);
    // The bounding box of what was uncovered: after a diagonal scroll, where an L shape is
    // uncovered, it also takes in valid pixels.
    if (update)
        *update = gdi::FromQRect(uncovered.boundingRect());
    if (!rect || (flags & SW_SCROLLCHILDREN)) {
        // Walks a copy of the list and looks each child up again, because moving a child can run
        // code that changes the children.
        for (HWND child : std::vector<HWND>(host->children)) {
            RECT r;
            WindowHost* c = WindowHost::Find(child);
            if (!c)
                continue;
            r = c->windowRect;
            SetWindowPos(child, nullptr, r.left + dx, r.top + dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    if ((flags & SW_INVALIDATE) && !uncovered.isEmpty())
        for (const QRect& r : uncovered) {
            const RECT box = gdi::FromQRect(r);
            InvalidateRect(hwnd, &box, (flags & SW_ERASE) ? TRUE : FALSE);
        }
    // Looked up again, since the code run by the steps above may have destroyed the window.
    if ((host = WindowHost::Find(hwnd)))
        host->ShowSurface(QRegion(area.intersected(limit)).translated(origin));
    return uncovered.isEmpty() ? 1 : 2; // NULLREGION, SIMPLEREGION
}

BOOL ScrollWindow(HWND hwnd, int dx, int dy, const RECT* rect, const RECT* clip)
{
    // Any answer but 0 is success, as 0 stands for a missing window. Children move along when the
    // whole client area scrolls, not when a rectangle is given.
    return ScrollWindowEx(hwnd, dx, dy, rect, clip, nullptr, SW_INVALIDATE | SW_ERASE | (rect ? 0 : SW_SCROLLCHILDREN)) != 0;
}

void SetScrollOwnerDrawData(HWND hwnd, int bar, int arrow1, int arrow2, COLORREF thumb, int activeArrow1,
                            int activeArrow2, COLORREF activeThumb, COLORREF background)
{
    if (!ValidBar(bar) || !WindowHost::Find(hwnd))
        return;
    // Setting one bar's look also takes the other from the visual manager; until it gets data of
    // its own, that one is painted with the defaults of Look.
    Look& look = AllBars()[hwnd].looks[bar];
    look = Look{{arrow1, arrow2}, {activeArrow1, activeArrow2}, thumb, activeThumb, background, true};
    RedrawFrame(hwnd);
}

// One source for all windows, asked at each paint. Nothing is redrawn here, so a new source shows
// at the next paint.
void SetScrollPictureSource(std::function<QImage(int id)> source) { PictureSource() = std::move(source); }

bool GetScrollBarParts(HWND hwnd, int bar, ScrollBarParts* parts)
{
    return parts && ComputeParts(hwnd, bar, parts);
}

namespace detail {

// True means that the message is dealt with and result is set; false lets the normal handling go
// on, even where something was done here.
bool ScrollBarsDefault(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    switch (message) {
    case WM_NCHITTEST: {
        const POINT pt = ToWindow(hwnd, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        WindowHost* host = WindowHost::Find(hwnd);
        if (!host || !(host->style & (WS_VSCROLL | WS_HSCROLL)))
            return false;
        if (BarRect(host, SB_VERT).Contains(pt)) {
            *result = HTVSCROLL;
            return true;
        }
        if (BarRect(host, SB_HORZ).Contains(pt)) {
            *result = HTHSCROLL;
            return true;
        }
        return false;
    }
    case WM_NCLBUTTONDOWN:
    // A double click counts as another press, so fast clicking on an arrow steps each time.
    case WM_NCLBUTTONDBLCLK:
        if (wParam != WPARAM(HTVSCROLL) && wParam != WPARAM(HTHSCROLL))
            return false;
        StartTrack(hwnd, wParam == WPARAM(HTVSCROLL) ? SB_VERT : SB_HORZ, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        *result = 0;
        return true;
    case WM_NCPAINT:
        PaintBars(hwnd);
        return false; // the frame is painted by whoever paints it
    case WM_NCDESTROY:
        // Simply dropped, without EndTrack: the window is going, so there is nothing left to
        // redraw.
        if (TheTrack().hwnd == hwnd)
            TheTrack() = Track{};
        // Without this, a later window given the same handle would inherit the old range and look.
        AllBars().erase(hwnd);
        return false;
    default:
        return false;
    }
}

void ScrollBarsCalcSize(HWND, uint32_t style, uint32_t exStyle, RECT* rect)
{
    const int t = Thickness();
    if (style & WS_VSCROLL) {
        // The limits keep the rectangle from turning inside out: a window 10 wide with a bar of 17
        // ends up with a client width of 0.
        if (exStyle & WS_EX_LEFTSCROLLBAR)
            rect->left = std::min(rect->right, rect->left + t);
        else
            rect->right = std::max(rect->left, rect->right - t);
    }
    if (style & WS_HSCROLL)
        rect->bottom = std::max(rect->top, rect->bottom - t);
}

// Sees messages before their windows do while a bar is tracked, and true eats them. The wheel and
// anything that is not a mouse message pass through.
bool ScrollTrackFilter(MSG* msg)
{
    Track& t = TheTrack();
    if (!t.hwnd || !msg)
        return false;
    if (!IsWindow(t.hwnd) || GetCapture() != t.hwnd) {
        // The capture is already gone, so it is not released, and the window gets no SB_ENDSCROLL
        // in this case.
        EndTrack(false);
        return false;
    }
    const UINT m = msg->message;
    const bool mouse = (m >= WM_MOUSEFIRST && m <= WM_MOUSELAST) || (m >= WM_NCMOUSEMOVE && m <= WM_NCMBUTTONDBLCLK);
    if (!mouse || m == WM_MOUSEWHEEL || m == WM_MOUSEHWHEEL)
        return false;
    // Copied because EndTrack resets the Track that t refers to, while the messages below still
    // need the window and bar.
    const HWND hwnd = t.hwnd;
    const int bar = t.bar;
    t.pointer = ToWindow(hwnd, msg->pt);
    if (m == WM_MOUSEMOVE || m == WM_NCMOUSEMOVE) {
        if (t.part == Part::Thumb)
            DragThumb(t.pointer);
    } else if (m == WM_LBUTTONUP || m == WM_NCLBUTTONUP) {
        const bool thumb = t.part == Part::Thumb;
        const Bars* data = Find(hwnd);
        // The dragged position is also read before EndTrack, since the window's code may change
        // the data later on.
        const int trackPos = data ? data->bars[bar].trackPos : 0;
        EndTrack(true);
        // The final position comes before SB_ENDSCROLL, and the window is checked before each
        // because the first handler may destroy it.
        if (thumb && IsWindow(hwnd))
            Send(hwnd, bar, SB_THUMBPOSITION, trackPos);
        if (IsWindow(hwnd))
            Send(hwnd, bar, SB_ENDSCROLL, 0);
    }
    return true;
}

} // namespace detail

} // namespace ui
