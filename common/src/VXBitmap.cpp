/*
 * Owns a block of 32-bit pixels and a drawing surface laid over that same block, so drawing
 * through the handle and writing through GetBitDataPtr touch the same bytes. Create sets both up
 * together, and m_size is set only once both exist. The surface does not own the pixels, so it has
 * to be released before them.
 */
#include "VXBitmap.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "VXLog.h"
#include "VXMemory.h"
#include "gdi/Graphics.h"

void CVXBitmap::FreePixels::operator()(uint8_t* p) const { VXI_Free(p); }

CVXBitmap::CVXBitmap() = default;

// The image goes before the memory it lies over.
CVXBitmap::~CVXBitmap() { m_image.reset(); }

int CVXBitmap::Create(const ST_SIZE& size, int premultiplied)
{
    // The same size again only zeroes the block, so the handle and pixel pointers already given
    // out stay valid.
    if (m_pixels && size.width == m_size.width && size.height == m_size.height) {
        std::memset(m_pixels.get(), 0, size_t(m_size.width) * size_t(m_size.height) * 4);
        return 1;
    }
    // The byte count must fit the int that GetBitDataPtr answers.
    const int64_t bytes = int64_t(size.width) * size.height * 4;
    // This test comes before anything is released, so a refused size leaves the old bitmap intact.
    // For example, 20000 x 30000 needs 2400000000 bytes, over the limit of 2147483647. A failure
    // further down leaves the bitmap empty.
    if (size.width <= 0 || size.height <= 0 || bytes > std::numeric_limits<int32_t>::max())
        return 0;
    m_image.reset();
    m_pixels.reset();
    m_size = ST_SIZE{};
    m_pixels.reset(static_cast<uint8_t*>(VXI_Malloc(size_t(bytes))));
    if (!m_pixels) {
        VXI_LogOut(EVX_LOG_WARNING, "CVXBitmap::Create: no memory for %d x %d", size.width, size.height);
        return 0;
    }
    std::memset(m_pixels.get(), 0, size_t(bytes));
    m_image = gdi::SurfaceOver(m_pixels.get(), size.width, size.height, premultiplied != 0);
    if (!m_image) {
        m_pixels.reset();
        return 0;
    }
    m_size = size;
    return 1;
}

void* CVXBitmap::GetHandle() const { return m_image.get(); }

uint8_t* CVXBitmap::GetBitDataPtr(int& bytes)
{
    // The int product cannot overflow, as Create refuses sizes whose byte count would not fit.
    bytes = m_pixels ? m_size.width * m_size.height * 4 : 0;
    return m_pixels.get();
}

uint8_t* CVXBitmap::GetBitDataPtr(ST_SIZE& size)
{
    size = m_pixels ? m_size : ST_SIZE{};
    return m_pixels.get();
}

// Fills with bytes of 0xFF (opaque white) or 0 (transparent). A null rect means the whole bitmap;
// any other is clipped to it, and one that ends up empty or inverted does nothing.
void CVXBitmap::Clear(ST_RECT* rect, int set)
{
    if (!m_pixels)
        return;
    const int value = set ? 0xFF : 0x00;
    const size_t stride = size_t(m_size.width) * 4;
    if (!rect) {
        std::memset(m_pixels.get(), value, stride * size_t(m_size.height));
        return;
    }
    const int left = std::clamp(rect->left, 0, m_size.width);
    const int right = std::clamp(rect->right, 0, m_size.width);
    const int top = std::clamp(rect->top, 0, m_size.height);
    const int bottom = std::clamp(rect->bottom, 0, m_size.height);
    if (left >= right || top >= bottom)
        return;
    uint8_t* first = m_pixels.get() + size_t(top) * stride;
    // Full-width rows lie end to end in memory, so one memset covers them. A rect from -5 to 10 on
    // a bitmap 8 wide is clipped to 0..8 and takes this path.
    if (left == 0 && right == m_size.width) {
        std::memset(first, value, stride * size_t(bottom - top));
        return;
    }
    for (int y = top; y < bottom; ++y, first += stride)
        std::memset(first + size_t(left) * 4, value, size_t(right - left) * 4);
}

void CVXBitmap::Dump(int, int)
{
    VXI_LogOut(EVX_LOG_TRACE, "CVXBitmap %d x %d, %s", m_size.width, m_size.height,
               m_image && m_image->format() == QImage::Format_ARGB32_Premultiplied ? "premultiplied" : "straight");
}
