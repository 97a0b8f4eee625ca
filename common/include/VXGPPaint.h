// CVXGPPaint: renders one text or image graphic object into a premultiplied
// 32-bit bitmap it owns (B, G, R, A bytes, rows top-down, no padding), through
// a painting context it owns. Owned by its caller; one thread at a time (any
// thread: titles are rendered on consumer threads). Not copyable.
#pragma once

#include <cstdint>
#include <memory>

#include "VXBase.h"
#include "VXBitmap.h"
#include "VXDefs.h"
#include "VXGPDC.h"
#include "VXRect.h"

class VX_API CVXGPPaint : public CVXBase {
public:
    CVXGPPaint();
    CVXGPPaint(const CVXGPPaint&) = delete;
    CVXGPPaint& operator=(const CVXGPPaint&) = delete;
    ~CVXGPPaint() override;

    // The pixels and their byte count; null and 0 before SetSize.
    virtual uint8_t* GetBitDataPtr(int& bytes);

    // A new size reallocates, the same size clears; all pixels end 0.
    void SetSize(const ST_SIZE& size);
    void GetSize(ST_SIZE& size) const;
    void Clear();
    // Act on the bitmap attached now; every Draw attaches anew.
    void Transform(ST_FPOINT offset);
    void Transform(ST_FRECT2 t);

    // Draws a text object (any class with Draw(CVXGPDC*, const ST_FRECT&))
    // with the rectangle {at.x, at.y, bitmap width, bitmap height}.
    template <class Text>
    void Draw(const ST_POINT& at, Text* text)
    {
        if (text)
            DrawInto(ST_FRECT{float(at.x), float(at.y), float(Width()), float(Height())},
                     [text](CVXGPDC* dc, const ST_FRECT& rect) { text->Draw(dc, rect); });
    }
    // Draws an image object over the whole bitmap; rect is not read.
    template <class Image>
    void Draw(Image* image, ST_RECT* /*rect*/)
    {
        if (image)
            DrawInto(ST_FRECT{0.0f, 0.0f, float(Width()), float(Height())},
                     [image](CVXGPDC* dc, const ST_FRECT& rect) { image->Draw(dc, rect); });
    }
    void Dump(int x, int y) { m_bitmap.Dump(x, y); }

    CVXGPDC* GetDC() { return &m_dc; }

private:
    template <class F>
    void DrawInto(const ST_FRECT& rect, F&& draw)
    {
        CVXBitmap* previous = m_dc.SetBitmap(&m_bitmap);
        draw(&m_dc, rect);
        m_dc.SetBitmap(previous);
    }
    int32_t Width() const;
    int32_t Height() const;

    CVXBitmap m_bitmap;
    CVXGPDC m_dc;
};
