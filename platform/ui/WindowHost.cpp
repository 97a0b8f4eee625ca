#include "WindowHost.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <utility>

#include <QPainter>
#include <QPaintEvent>

#include "Screen.h"
#include "gdi/Color.h"
#include "gdi/PixelStore.h"

namespace ui {

namespace {

struct Slot {
    uint32_t generation = 1;
    WindowHost* host = nullptr;
};

// Handles are (generation << 32) | (slot + 1): never null, never one of the
// HWND_* markers, and a freed slot's next window gets a new generation.
struct HandleTable {
    std::mutex lock;
    std::vector<Slot> entries;
    std::vector<uint32_t> freeEntries;
};

HandleTable& Table()
{
    static HandleTable table;
    return table;
}

bool Decode(HWND hwnd, uint32_t* index, uint32_t* generation)
{
    const auto value = reinterpret_cast<uintptr_t>(hwnd);
    const uint32_t low = uint32_t(value & 0xFFFFFFFFu);
    if (low == 0)
        return false;
    *index = low - 1;
    *generation = uint32_t(uint64_t(value) >> 32);
    return true;
}

} // namespace

HWND WindowHost::AllocateHandle()
{
    HandleTable& table = Table();
    std::lock_guard<std::mutex> guard(table.lock);
    uint32_t index;
    if (!table.freeEntries.empty()) {
        index = table.freeEntries.back();
        table.freeEntries.pop_back();
    } else {
        index = uint32_t(table.entries.size());
        table.entries.emplace_back();
    }
    const uint64_t value = (uint64_t(table.entries[index].generation) << 32) | (uint64_t(index) + 1);
    return reinterpret_cast<HWND>(uintptr_t(value));
}

void WindowHost::Register(HWND hwnd, WindowHost* host)
{
    uint32_t index, generation;
    if (!Decode(hwnd, &index, &generation))
        return;
    HandleTable& table = Table();
    std::lock_guard<std::mutex> guard(table.lock);
    if (index < table.entries.size() && table.entries[index].generation == generation)
        table.entries[index].host = host;
}

void WindowHost::ReleaseHandle(HWND hwnd)
{
    uint32_t index, generation;
    if (!Decode(hwnd, &index, &generation))
        return;
    HandleTable& table = Table();
    std::lock_guard<std::mutex> guard(table.lock);
    if (index >= table.entries.size() || table.entries[index].generation != generation)
        return;
    Slot& slot = table.entries[index];
    slot.host = nullptr;
    // Wrapping would let a very old handle look live again: retire the slot.
    if (++slot.generation < 0x7FFFFFFFu)
        table.freeEntries.push_back(index);
}

WindowHost* WindowHost::Find(HWND hwnd)
{
    uint32_t index, generation;
    if (!Decode(hwnd, &index, &generation))
        return nullptr;
    HandleTable& table = Table();
    std::lock_guard<std::mutex> guard(table.lock);
    if (index >= table.entries.size() || table.entries[index].generation != generation)
        return nullptr;
    return table.entries[index].host;
}

bool WindowHost::IsLive(HWND hwnd)
{
    return Find(hwnd) != nullptr;
}

namespace {

Qt::WindowFlags FlagsFor(uint32_t style, uint32_t exStyle, bool owned)
{
    if (style & WS_CHILD)
        return Qt::Widget;
    Qt::WindowFlags flags = Qt::FramelessWindowHint;
    // An owned window is a dialog of its owner's: only the transient kinds
    // carry WM_TRANSIENT_FOR, by which a window manager keeps it above the
    // owner (a click on the owner would otherwise cover a modal dialog).
    if (exStyle & (WS_EX_LAYERED | WS_EX_TOOLWINDOW))
        flags |= Qt::Tool;
    else if (owned)
        flags |= Qt::Dialog;
    else
        flags |= Qt::Window;
    if (exStyle & (WS_EX_LAYERED | WS_EX_NOACTIVATE))
        flags |= Qt::WindowDoesNotAcceptFocus;
    if (exStyle & WS_EX_TOPMOST)
        flags |= Qt::WindowStaysOnTopHint;
    return flags;
}

} // namespace

WindowHost::WindowHost(HWND handle, const WindowClass& cls, uint32_t windowStyle, uint32_t windowExStyle, QWidget* qtParent)
    : QWidget(qtParent, FlagsFor(windowStyle, windowExStyle, qtParent != nullptr)),
      hwnd(handle),
      className(cls.name),
      classStyle(cls.style),
      classBackground(cls.background),
      proc(cls.proc),
      style(windowStyle & ~WS_VISIBLE),
      exStyle(windowExStyle)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    // Every pixel comes from the retained surface.
    setAttribute(Qt::WA_OpaquePaintEvent, !(exStyle & WS_EX_LAYERED));
    setAttribute(Qt::WA_NoSystemBackground, true);
    if (exStyle & WS_EX_LAYERED) {
        setAttribute(Qt::WA_TranslucentBackground, true);
        // A drag the window system finds over a layered window comes to it;
        // the kit's drop routing passes it on to the target beneath.
        if (!(windowStyle & WS_CHILD))
            setAcceptDrops(true);
    }
    if (exStyle & (WS_EX_LAYERED | WS_EX_NOACTIVATE))
        setAttribute(Qt::WA_ShowWithoutActivating, true);
    // Hidden until ShowWindow: Qt would otherwise show a child made while its
    // top-level was hidden together with that top-level.
    if (windowStyle & WS_CHILD)
        hide();
}

WindowHost::~WindowHost()
{
    // Qt may delete a host itself (its Qt parent went first): the handle must
    // not point at freed memory.
    if (Find(hwnd) == this)
        ReleaseHandle(hwnd);
}

namespace {

// Pixels for a surface store, not cleared: what a surface shows of a new
// store is marked transparent (pending) until painted. A ready store has its
// pages put in at once, so drawing into it later faults none.
QImage NewStore(int width, int height, bool ready)
{
    return gdi::NewPixelStore(width, height, ready);
}

} // namespace

QSize WindowHost::RoomToGrow(int width, int height) const
{
    // A window in a frame the user can resize, covering a tenth of the screen
    // or more: a live resize takes it up to the whole screen and back, so it
    // gets that much room at once rather than a new store, a copy of its
    // pixels and fresh memory faulted in during the resize.
    const WindowHost* top = this;
    while (top->parent)
        if (!(top = Find(top->parent)))
            return QSize();
    Monitor monitor;
    if (!(top->style & WS_THICKFRAME) || !Screen::PrimaryMonitor(monitor))
        return QSize();
    const QSize screen(monitor.whole.Width(), monitor.whole.Height());
    if (qint64(width) * height * 10 < qint64(screen.width()) * screen.height())
        return QSize();
    return screen;
}

void WindowHost::SyncGeometry()
{
    const QSize size(std::max(0, windowRect.right - windowRect.left), std::max(0, windowRect.bottom - windowRect.top));
    if (surfaceStale || size != surface.size()) {
        if (!surfaceStale)
            surfaceKept = surface.size();
        surfaceStale = true;
        surfaceKept = surfaceKept.boundedTo(size);
        // A paint under way draws into the surface at the window's size.
        if (inPaint)
            Surface();
    }
    QPoint topLeft(windowRect.left, windowRect.top);
    if (WindowHost* parentHost = Find(parent))
        topLeft += QPoint(parentHost->clientInWindow.left, parentHost->clientInWindow.top);
    setGeometry(QRect(topLeft, size));
}

QImage& WindowHost::Surface()
{
    if (surfaceStale) {
        surfaceStale = false;
        ResizeSurface(surfaceKept);
    }
    return surface;
}

void WindowHost::ResizeSurface(QSize kept)
{
    const int width = std::max(0, windowRect.right - windowRect.left);
    const int height = std::max(0, windowRect.bottom - windowRect.top);
    const QRect before = QRect(QPoint(), kept).intersected(surface.rect());
    if (surface.size() == QSize(width, height) && before == surface.rect())
        return;
    // A surface that a painter detached from the store (it was shared while
    // painted) is copied back first.
    const bool inStore = !surface.isNull() && !surfaceStore.isNull() && surface.constBits() == surfaceStore.constBits() &&
                         surface.bytesPerLine() == surfaceStore.bytesPerLine();
    const QImage old = inStore ? QImage() : surface;
    if (width <= 0 || height <= 0) {
        surface = QImage();
        pending.clear();
    } else {
        // Pending areas the kept part does not hold are not kept.
        const QRect everything = surfaceStore.rect().united(surface.rect()).united(QRect(0, 0, width, height));
        gdi::SubtractFills(pending, QRegion(everything).subtracted(QRegion(before)));
        if (surfaceStore.width() < width || surfaceStore.height() < height) {
            const QSize room = RoomToGrow(width, height);
            QImage grown = NewStore(std::max({width, surfaceStore.width(), room.width()}),
                                    std::max({height, surfaceStore.height(), room.height()}), !room.isEmpty());
            if (grown.isNull())
                return;
            if (inStore) {
                // The kept part is copied as it is (its pending areas stay
                // pending).
                uchar* to = grown.bits();
                const uchar* from = surface.constBits();
                for (int y = 0; y < before.height(); ++y)
                    std::memcpy(to + y * grown.bytesPerLine(), from + y * surface.bytesPerLine(),
                                size_t(before.width()) * 4);
            }
            surface = QImage();
            surfaceStore = grown;
        }
        if (!inStore && !old.isNull()) {
            // A detached surface is drawn back over a clear store.
            surfaceStore.fill(Qt::transparent);
        } else {
            // The rest of the view may hold an earlier picture or nothing
            // yet: it is transparent, written out when read or drawn over.
            gdi::AddFill(pending, QRegion(0, 0, width, height).subtracted(QRegion(inStore ? before : QRect())), 0);
        }
        // What the view no longer shows is not kept.
        gdi::SubtractFills(pending, QRegion(surfaceStore.rect()).subtracted(QRegion(0, 0, width, height)));
        surface = QImage(surfaceStore.bits(), width, height, surfaceStore.bytesPerLine(),
                         QImage::Format_ARGB32_Premultiplied);
        gdi::SetFixedDpi(surface);
        if (!old.isNull()) {
            QPainter painter(&surface);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(before.topLeft(), old, before);
        }
    }
    // What the view gains is transparent; a surface made anew is all new.
    MarkDrawn(inStore ? QRegion(surface.rect()) - QRegion(before) : QRegion(surface.rect()));
}

void WindowHost::MarkDrawn(const QRegion& area)
{
    ++drawCount;
    opacityUnknown += area.intersected(surface.rect());
    gdi::SubtractFills(solidFills, area);
}

void WindowHost::AddSolidFills(const std::vector<gdi::Dc::SolidFill>& fills)
{
    for (const gdi::Dc::SolidFill& fill : fills)
        gdi::AddFill(solidFills, fill.area, fill.pixel);
}

void WindowHost::MarkOpaque(const QRegion& area)
{
    opacityUnknown -= area;
}

bool WindowHost::IsOpaque()
{
    return IsOpaqueIn(Surface().rect());
}

bool WindowHost::IsOpaqueIn(const QRegion& area)
{
    if (Surface().isNull())
        return false;
    opacityUnknown &= surface.rect();
    const QRegion look = opacityUnknown.intersected(area);
    if (look.isEmpty())
        return true;
    WritePending(look);
    const uchar* bits = surface.constBits();
    const qsizetype stride = surface.bytesPerLine();
    for (const QRect& rect : look) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(bits + y * stride) + rect.left();
            uint32_t all = 0xFFFFFFFFu;
            for (int x = 0; x < rect.width(); ++x)
                all &= row[x];
            if ((all >> 24) != 0xFFu)
                return false;
        }
    }
    opacityUnknown -= look;
    return true;
}

void WindowHost::WritePending(const QRegion& area)
{
    if (!pending.empty() && !Surface().isNull())
        gdi::WriteFills(surface, pending, area);
}

void WindowHost::ShowSurface()
{
    update();
}

void WindowHost::ShowSurface(const QRegion& area)
{
    if (!area.isEmpty())
        update(area);
}

void WindowHost::paintEvent(QPaintEvent* event)
{
    Surface();
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (surface.isNull()) {
        painter.fillRect(event->rect(), Qt::transparent);
        return;
    }
    // Pending fills of an opaque or clear colour are painted as that colour
    // (which a painter writes exactly) and stay pending in the surface: a
    // window's first paint then writes its background once, not twice.
    QRegion rest = event->region();
    for (const gdi::Dc::SolidFill& fill : pending) {
        const uint32_t alpha = fill.pixel >> 24;
        if (alpha != 0xFFu && fill.pixel != 0)
            continue;
        const QRegion part = fill.area.intersected(rest);
        if (part.isEmpty())
            continue;
        const QColor colour = QColor::fromRgba(fill.pixel);
        for (const QRect& rect : part)
            painter.fillRect(rect, colour);
        rest -= part;
    }
    if (rest.isEmpty())
        return;
    WritePending(rest);
    // In bands of few rows: Qt hands a taller drawing to its thread pool,
    // whose wake-ups cost more than the copy.
    constexpr int kBand = 32;
    for (const QRect& rect : rest) {
        for (int top = rect.top(); top <= rect.bottom(); top += kBand) {
            const QRect band(rect.left(), top, rect.width(), std::min(kBand, rect.bottom() + 1 - top));
            painter.drawImage(band.topLeft(), surface, band);
        }
    }
}

} // namespace ui
