// CVXBitmap: a 32-bit bitmap (B, G, R, A bytes, rows top-down, no padding)
// whose pixel memory the base library owns, with the platform image made
// over that same memory so that device contexts draw straight into it.
// Owned by its caller; one thread at a time (any thread). Not copyable.
#pragma once

#include <cstdint>
#include <memory>

#include "VXDefs.h"
#include "VXGeometry.h"
#include "VXRect.h"

class QImage;

class VX_API CVXBitmap {
public:
    CVXBitmap();
    CVXBitmap(const CVXBitmap&) = delete;
    CVXBitmap& operator=(const CVXBitmap&) = delete;
    virtual ~CVXBitmap();

    // All pixels 0 at size; the same size only clears (keeping the first
    // call's format), another reallocates. 0 for a negative or empty size
    // or when memory runs out.
    int Create(const ST_SIZE& size, int premultiplied);
    // The platform image (a gdi::Image*) over the pixels; null before the
    // first successful Create. Keep no copies of it.
    void* GetHandle() const;
    // The pixels and their byte count (null and 0 when none).
    uint8_t* GetBitDataPtr(int& bytes);
    uint8_t* GetBitDataPtr(ST_SIZE& size);
    void GetSize(ST_SIZE& size) const { size = m_size; }
    // Every byte of rect (null: all pixels; clipped to the bitmap) becomes
    // 0xFF when set, else 0.
    void Clear(ST_RECT* rect, int set);
    // A debugging aid: logs the bitmap's size and format (there is no
    // screen to copy it to).
    void Dump(int, int);

private:
    struct FreePixels {
        void operator()(uint8_t* p) const;
    };
    std::unique_ptr<uint8_t, FreePixels> m_pixels;
    ST_SIZE m_size;
    std::unique_ptr<QImage> m_image;
};
