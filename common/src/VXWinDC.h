// CVXWinDC: the Qt device context. It keeps the drawing state and opens a
// painter over the attached bitmap's image for each operation, or, inside a
// batch, records the operation and plays the batch in bands at its end,
// redrawing only the bands that differ from its last batch.
// Owned by its caller; one thread at a time.
#pragma once

#include <memory>
#include <optional>

#include "VXDC.h"
#include "VXWinDCBatch.h"
#include "gdi/Graphics.h"

class QImage;

class CVXWinDC final : public CVXDC {
public:
    CVXWinDC();
    ~CVXWinDC() override;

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
    void BeginBatch() override;
    void EndBatch() override;

private:
    // The attached bitmap's image while there are graphics, else null.
    QImage* Target() const;
    // Paints now, or records while a batch is open; bounds are the device
    // pixels the operation may touch.
    // key names what is drawn for the next batch's comparison (none: never
    // reused); prepare is work a batch does before its bands start; unsplit
    // is what one band must play whole (vxdc::Op::unsplit; null: nothing).
    void Submit(const gdi::GraphicsState& state, const QRectF& bounds, vxdc::PaintOp paint,
                std::optional<vxdc::OpKey> key, vxdc::PrepareOp prepare = {}, const QRectF& unsplit = QRectF());

    CVXBitmap* m_pTarget = nullptr;
    // Whether the bitmap had an image when attached (the graphics exist).
    bool m_bGraphics = false;
    gdi::GraphicsState m_state;
    std::unique_ptr<vxdc::Batch> m_pBatch;
    // The last batch and the pixels around it, whatever bitmap it went to:
    // reuse compares pixels, not bitmaps.
    vxdc::Kept m_kept;
};
