// CVXGPDC: the device context graphic objects and rich text draw through:
// owns one device context whose pen and brush are the realised objects of the
// selected cache units (units not owned; they must stay alive while
// selected). Owned by its painter or caller; one thread at a time.
#pragma once

#include <cstdint>
#include <memory>

#include "VXBase.h"
#include "VXDC.h"
#include "VXDefs.h"
#include "VXGCUnit.h"
#include "VXGPPath.h"

class VX_API CVXGPDC : public CVXBase {
public:
    CVXGPDC();
    CVXGPDC(const CVXGPDC&) = delete;
    CVXGPDC& operator=(const CVXGPDC&) = delete;
    ~CVXGPDC() override;

    // The bitmap attached before.
    CVXBitmap* SetBitmap(CVXBitmap* bitmap);
    // Each answers the unit selected before; a null unit selects nothing.
    // A unit of another kind selects no pen (or brush).
    CVXGCUnit* SetPen(CVXGCUnit* unit);
    CVXGCUnit* SetPen(CVXGCPen* unit) { return SetPen(static_cast<CVXGCUnit*>(unit)); }
    CVXGCUnit* SetPen(CVXGCBorder* unit) { return SetPen(static_cast<CVXGCUnit*>(unit)); }
    CVXGCUnit* SetBrush(CVXGCUnit* unit);
    CVXGCUnit* SetBrush(CVXGCBrush* unit) { return SetBrush(static_cast<CVXGCUnit*>(unit)); }

    // The device context's operations (CVXDC).
    void Transform(const ST_FPOINT& offset);
    void Transform(const ST_FRECT2& t);
    void DrawImage(const ST_POINT& at, CVXImage* image);
    void DrawImage(const ST_RECT& rect, CVXImage* image);
    void DrawImage(const ST_RECT& rect, CVXGCImage* unit);
    void FrameRect(const ST_RECT& rect);
    void FillRect(const ST_RECT& rect);
    void FillSolidRect(const ST_RECT& rect, uint32_t colour);
    void DrawRect(const ST_RECT& rect);
    void DrawPath(const ST_FPOINT& at, CVXGPPath* path, int fillFirst);
    void DrawPath(const ST_FPOINT& at, CVXPath* path, int fillFirst);
    // See CVXDC: drawing between them is done at EndBatch, in bands.
    void BeginBatch();
    void EndBatch();

    CVXDC* GetDC() const { return m_pDC.get(); }

private:
    std::unique_ptr<CVXDC> m_pDC;
    CVXGCUnit* m_pPen = nullptr;
    CVXGCUnit* m_pBrush = nullptr;
};
