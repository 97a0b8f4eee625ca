#include "WindowHost.h"

#include <algorithm>
#include <cstring>

#include <mutex>
#include <utility>

#include <sys/mman.h>

#include <QPainter>
#include <QPaintEvent>

#include "Screen.h"
#include "gdi/Color.h"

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

Qt::WindowFlags FlagsFor(uint32_t style, uint32_t exStyle)
{
    if (style & WS_CHILD)
        return Qt::Widget;
    Qt::WindowFlags flags = Qt::FramelessWindowHint;
    if (exStyle & (WS_EX_LAYERED | WS_EX_TOOLWINDOW))
        flags |= Qt::Tool;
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
    : QWidget(qtParent, FlagsFor(windowStyle, windowExStyle)),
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
    if (exStyle & WS_EX_LAYERED)
        setAttribute(Qt::WA_TranslucentBackground, true);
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

void ReleaseStore(void* info)
{
    const auto* mapping = static_cast<std::pair<void*, size_t>*>(info);
    munmap(mapping->first, mapping->second);
    delete mapping;
}

// A transparent picture in memory the system hands over cleared: no pass
// over the pixels, and large stores ask for huge pages, so a window growing
// to a full screen takes a few page faults rather than thousands. A ready
// store has its pages put in at once, so drawing into it later faults none.
QImage ClearStore(int width, int height, bool ready)
{
    const size_t bytes = size_t(width) * 4 * size_t(height);
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
        QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        return image;
    }
    constexpr size_t kHugePage = size_t(2) << 20;
    if (bytes >= kHugePage)
        madvise(memory, bytes, MADV_HUGEPAGE);
    // Older kernels lack the advice: the pages then come on first touch.
    if (ready)
        madvise(memory, bytes, MADV_POPULATE_WRITE);
    return QImage(static_cast<uchar*>(memory), width, height, qsizetype(width) * 4,
                  QImage::Format_ARGB32_Premultiplied, &ReleaseStore, new std::pair<void*, size_t>(memory, bytes));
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
    const int width = std::max(0, windowRect.right - windowRect.left);
    const int height = std::max(0, windowRect.bottom - windowRect.top);
    if (surface.width() != width || surface.height() != height) {
        const QRect before = surface.rect();
        // A surface that a painter detached from the store (it was shared
        // while painted) is copied back first.
        const bool inStore = !surface.isNull() && !surfaceStore.isNull() &&
                             surface.constBits() == surfaceStore.constBits() &&
                             surface.bytesPerLine() == surfaceStore.bytesPerLine();
        const QImage old = inStore ? QImage() : surface;
        const int oldWidth = inStore ? surface.width() : 0, oldHeight = inStore ? surface.height() : 0;
        if (width <= 0 || height <= 0) {
            surface = QImage();
            pending.clear();
        } else {
            if (surfaceStore.width() < width || surfaceStore.height() < height) {
                const QSize room = RoomToGrow(width, height);
                QImage grown = ClearStore(std::max({width, surfaceStore.width(), room.width()}),
                                          std::max({height, surfaceStore.height(), room.height()}), !room.isEmpty());
                if (grown.isNull())
                    return;
                if (inStore) {
                    // The old view is copied as it is (its pending areas stay
                    // pending); the rest of the new store is clear.
                    uchar* to = grown.bits();
                    const uchar* from = surface.constBits();
                    for (int y = 0; y < oldHeight; ++y)
                        std::memcpy(to + y * grown.bytesPerLine(), from + y * surface.bytesPerLine(),
                                    size_t(oldWidth) * 4);
                }
                surface = QImage();
                surfaceStore = grown;
            } else if (inStore) {
                // Pixels the old size did not show may hold an earlier
                // picture: the strips the view gains are transparent, written
                // out when read or drawn over.
                gdi::AddFill(pending, QRegion(0, 0, width, height).subtracted(QRegion(before)), 0);
            } else {
                surfaceStore.fill(Qt::transparent);
            }
            // What the view no longer shows is not kept.
            gdi::SubtractFills(pending, QRegion(surfaceStore.rect()).subtracted(QRegion(0, 0, width, height)));
            surface = QImage(surfaceStore.bits(), width, height, surfaceStore.bytesPerLine(),
                             QImage::Format_ARGB32_Premultiplied);
            gdi::SetFixedDpi(surface);
            if (!old.isNull()) {
                QPainter painter(&surface);
                painter.setCompositionMode(QPainter::CompositionMode_Source);
                painter.drawImage(QPoint(0, 0), old);
            }
        }
        // What the view gains is transparent; a surface made anew is all new.
        MarkDrawn(inStore ? QRegion(surface.rect()) - QRegion(before) : QRegion(surface.rect()));
    }
    QPoint topLeft(windowRect.left, windowRect.top);
    if (WindowHost* parentHost = Find(parent))
        topLeft += QPoint(parentHost->clientInWindow.left, parentHost->clientInWindow.top);
    setGeometry(QRect(topLeft, QSize(width, height)));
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
    return IsOpaqueIn(surface.rect());
}

bool WindowHost::IsOpaqueIn(const QRegion& area)
{
    if (surface.isNull())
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
    if (!pending.empty() && !surface.isNull())
        gdi::WriteFills(surface, pending, area);
}

void WindowHost::ShowSurface()
{
    update();
}

void WindowHost::paintEvent(QPaintEvent* event)
{
    WritePending(event->region());
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (surface.isNull())
        painter.fillRect(event->rect(), Qt::transparent);
    else
        painter.drawImage(event->rect(), surface, event->rect());
}

} // namespace ui
