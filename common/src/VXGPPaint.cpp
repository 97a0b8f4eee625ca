/*
 * Pairs a bitmap with a drawing context: sizing, clearing and pixel access go to the bitmap,
 * offsets and transforms to the context, and width and height are read back from the bitmap on
 * each call.
 */
#include "VXGPPaint.h"

CVXGPPaint::CVXGPPaint() = default;

// The context lets go of the bitmap before the bitmap goes.
CVXGPPaint::~CVXGPPaint() { m_dc.SetBitmap(nullptr); }

uint8_t* CVXGPPaint::GetBitDataPtr(int& bytes) { return m_bitmap.GetBitDataPtr(bytes); }

void CVXGPPaint::SetSize(const ST_SIZE& size) { m_bitmap.Create(size, 1); }

void CVXGPPaint::GetSize(ST_SIZE& size) const { m_bitmap.GetSize(size); }

void CVXGPPaint::Clear() { m_bitmap.Clear(nullptr, 0); }

void CVXGPPaint::Transform(ST_FPOINT offset) { m_dc.Transform(offset); }

void CVXGPPaint::Transform(ST_FRECT2 t) { m_dc.Transform(t); }

int32_t CVXGPPaint::Width() const
{
    ST_SIZE size;
    m_bitmap.GetSize(size);
    return size.width;
}

int32_t CVXGPPaint::Height() const
{
    ST_SIZE size;
    m_bitmap.GetSize(size);
    return size.height;
}
