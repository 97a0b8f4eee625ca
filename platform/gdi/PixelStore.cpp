#include "PixelStore.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include <sys/mman.h>

#if defined(__has_include)
#if __has_include(<sanitizer/asan_interface.h>)
#include <sanitizer/asan_interface.h>
#endif
#endif
#ifndef ASAN_POISON_MEMORY_REGION
#define ASAN_POISON_MEMORY_REGION(addr, size) ((void)(addr), (void)(size))
#define ASAN_UNPOISON_MEMORY_REGION(addr, size) ((void)(addr), (void)(size))
#endif

namespace gdi {

namespace {

constexpr size_t kFromHeapBelow = size_t(64) << 10;
constexpr size_t kPoolLimit = size_t(64) << 20;
constexpr size_t kHugePage = size_t(2) << 20;
constexpr size_t kPage = 4096;

struct Mapping {
    void* memory = nullptr;
    size_t bytes = 0;
};

struct Pool {
    std::mutex lock;
    std::vector<Mapping> freed; // oldest first
    size_t bytes = 0;
};

Pool& ThePool()
{
    static Pool* pool = new Pool; // outlives every image freed at exit
    return *pool;
}

void Unmap(const Mapping& mapping)
{
    ASAN_UNPOISON_MEMORY_REGION(mapping.memory, mapping.bytes);
    munmap(mapping.memory, mapping.bytes);
}

// The image's cleanup: the mapping goes back to the pool. A freed store's
// pixels are poisoned under AddressSanitizer, so a use after free still shows.
void ReturnStore(void* info)
{
    const Mapping mapping = *static_cast<Mapping*>(info);
    delete static_cast<Mapping*>(info);
    ASAN_POISON_MEMORY_REGION(mapping.memory, mapping.bytes);
    Pool& pool = ThePool();
    std::vector<Mapping> unmap;
    {
        std::lock_guard<std::mutex> hold(pool.lock);
        pool.freed.push_back(mapping);
        pool.bytes += mapping.bytes;
        while (pool.bytes > kPoolLimit) {
            unmap.push_back(pool.freed.front());
            pool.bytes -= pool.freed.front().bytes;
            pool.freed.erase(pool.freed.begin());
        }
    }
    for (const Mapping& m : unmap)
        Unmap(m);
}

// The smallest pooled store that holds bytes without wasting more than as
// much again; none: a null mapping.
Mapping TakePooled(size_t bytes)
{
    Pool& pool = ThePool();
    std::lock_guard<std::mutex> hold(pool.lock);
    auto best = pool.freed.end();
    for (auto it = pool.freed.begin(); it != pool.freed.end(); ++it)
        if (it->bytes >= bytes && it->bytes <= 2 * bytes && (best == pool.freed.end() || it->bytes < best->bytes))
            best = it;
    if (best == pool.freed.end())
        return {};
    const Mapping taken = *best;
    pool.freed.erase(best);
    pool.bytes -= taken.bytes;
    return taken;
}

} // namespace

QImage NewPixelStore(int width, int height, bool ready)
{
    if (width <= 0 || height <= 0)
        return QImage();
    const size_t bytes = size_t(width) * 4 * size_t(height);
    if (bytes < kFromHeapBelow)
        return QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    Mapping mapping = TakePooled(bytes);
    if (mapping.memory) {
        ASAN_UNPOISON_MEMORY_REGION(mapping.memory, mapping.bytes);
    } else {
        mapping.bytes = (bytes + kPage - 1) / kPage * kPage;
        mapping.memory = mmap(nullptr, mapping.bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapping.memory == MAP_FAILED)
            return QImage(width, height, QImage::Format_ARGB32_Premultiplied);
        // A window growing to a full screen takes a few page faults rather
        // than thousands (older kernels lack the advice: the pages then come
        // on first touch).
        if (mapping.bytes >= kHugePage)
            madvise(mapping.memory, mapping.bytes, MADV_HUGEPAGE);
        if (ready)
            madvise(mapping.memory, mapping.bytes, MADV_POPULATE_WRITE);
    }
    auto* info = new (std::nothrow) Mapping(mapping);
    if (!info) {
        Unmap(mapping);
        return QImage();
    }
    return QImage(static_cast<uchar*>(mapping.memory), width, height, qsizetype(width) * 4,
                  QImage::Format_ARGB32_Premultiplied, &ReturnStore, info);
}

size_t PooledPixelBytes()
{
    Pool& pool = ThePool();
    std::lock_guard<std::mutex> hold(pool.lock);
    return pool.bytes;
}

} // namespace gdi
