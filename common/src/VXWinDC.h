// CVXWinDC: the Qt device context. It keeps the drawing state and opens a
// painter over the attached bitmap's image for each operation. Owned by its
// caller; one thread at a time.
#pragma once

#include "VXDC.h"
#include "gdi/Graphics.h"

class QImage;

class CVXWinDC final : public CVXDC {
public:
    void Transform(const ST_FRECT2& t) override;
    void Transform(const ST_FPOINT& offset) override;
    void DrawImage(const ST_POINT& at, CVXImage* image) override;
    void DrawImage(const ST_RECT& rect, CVXImage* image) override;
    void DrawRect(const ST_RECT& rect) override;
    void DrawPath(const ST_FPOINT& at, CVXPath* path, int fillFirst) override;
    void FrameRect(const ST_RECT& rect) override;
    void FillRect(const ST_RECT& rect) override;
    void FillSolidRect(const ST_RECT& rect, uint32_t colour) override;
    void AttachBitmap(CVXBitmap* bitmap) override;

private:
    // The attached bitmap's image while there are graphics, else null.
    QImage* Target() const;

    CVXBitmap* m_pTarget = nullptr;
    // Whether the bitmap had an image when attached (the graphics exist).
    bool m_bGraphics = false;
    gdi::GraphicsState m_state;
};
