#include "WindowHost.h"

#include <algorithm>
#include <cstring>

#include <mutex>
#include <utility>

#include <sys/mman.h>

#include <QPainter>
#include <QPaintEvent>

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
// to a full screen takes a few page faults rather than thousands.
QImage ClearStore(int width, int height)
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
    return QImage(static_cast<uchar*>(memory), width, height, qsizetype(width) * 4,
                  QImage::Format_ARGB32_Premultiplied, &ReleaseStore, new std::pair<void*, size_t>(memory, bytes));
}

} // namespace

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
        } else {
            if (surfaceStore.width() < width || surfaceStore.height() < height) {
                QImage grown = ClearStore(std::max(width, surfaceStore.width()), std::max(height, surfaceStore.height()));
                if (grown.isNull())
                    return;
                if (inStore) {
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
                // picture: clear the right and bottom strips the view gains.
                const int keepWidth = std::min(oldWidth, width), keepHeight = std::min(oldHeight, height);
                const int stride = int(surfaceStore.bytesPerLine());
                uchar* bits = surfaceStore.bits();
                for (int y = 0; y < height; ++y) {
                    const int from = y < keepHeight ? keepWidth : 0;
                    if (from < width)
                        std::memset(bits + y * stride + from * 4, 0, size_t(width - from) * 4);
                }
            } else {
                surfaceStore.fill(Qt::transparent);
            }
            surface = QImage(surfaceStore.bits(), width, height, surfaceStore.bytesPerLine(),
                             QImage::Format_ARGB32_Premultiplied);
            gdi::SetFixedDpi(surface);
            if (!old.isNull()) {
                QPainter painter(&surface);
                painter.setCompositionMode(QPainter::CompositionMode_Source);
                painter.drawImage(QPoint(0, 0), old);
            }
        }
        // What the view gains is cleared; a surface made anew is all new.
        MarkDrawn(inStore ? QRegion(surface.rect()) - QRegion(before) : QRegion(surface.rect()));
    }
    QPoint topLeft(windowRect.left, windowRect.top);
    if (WindowHost* parentHost = Find(parent))
        topLeft += QPoint(parentHost->clientInWindow.left, parentHost->clientInWindow.top);
    setGeometry(QRect(topLeft, QSize(width, height)));
}

void WindowHost::MarkDrawn(const QRegion& area)
{
    drawnSinceCheck += area.intersected(surface.rect());
}

bool WindowHost::IsOpaque()
{
    if (surface.isNull())
        return false;
    if (drawnSinceCheck.isEmpty())
        return opaqueAtCheck;
    // A part that was not opaque may lie outside what was drawn since.
    const QRegion look = opaqueAtCheck ? drawnSinceCheck.intersected(surface.rect()) : QRegion(surface.rect());
    drawnSinceCheck = QRegion();
    const uchar* bits = surface.constBits();
    const qsizetype stride = surface.bytesPerLine();
    bool opaque = true;
    for (const QRect& rect : look) {
        for (int y = rect.top(); y <= rect.bottom() && opaque; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(bits + y * stride) + rect.left();
            uint32_t all = 0xFFFFFFFFu;
            for (int x = 0; x < rect.width(); ++x)
                all &= row[x];
            opaque = (all >> 24) == 0xFFu;
        }
        if (!opaque)
            break;
    }
    opaqueAtCheck = opaque;
    return opaque;
}

void WindowHost::ShowSurface()
{
    update();
}

void WindowHost::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (surface.isNull())
        painter.fillRect(event->rect(), Qt::transparent);
    else
        painter.drawImage(event->rect(), surface, event->rect());
}

} // namespace ui
