// CVXDC: the device context every drawing of the base library ends in: it
// draws into one attached bitmap with a selected pen and brush (none of them
// owned; they must outlive their selection). VXI_CreateDC makes the Qt one.
// Text arrives only as outline paths. Owned by its caller; one thread at a
// time (any thread). Not copyable.
#pragma once

#include <cstdint>

#include "VXBase.h"
#include "VXDefs.h"
#include "VXGeometry.h"
#include "VXRect.h"

class CVXBitmap;
class CVXBrush;
class CVXImage;
class CVXPath;
class CVXPen;

class VX_API CVXDC : public CVXBase {
public:
    CVXDC() = default;
    CVXDC(const CVXDC&) = delete;
    CVXDC& operator=(const CVXDC&) = delete;

    // Every drawing does nothing without an attached, created bitmap or
    // without what it draws with (a null or null-kind pen or brush).
    // Prepend a translation by (x, y), then a scaling by (sx, sy).
    virtual void Transform(const ST_FRECT2& t) = 0;
    virtual void Transform(const ST_FPOINT& offset) = 0;
    // The image at its load size with its top left at at.
    virtual void DrawImage(const ST_POINT& at, CVXImage* image) = 0;
    // The whole image stretched over rect (smoothing stays on afterwards).
    virtual void DrawImage(const ST_RECT& rect, CVXImage* image) = 0;
    // FillRect, then FrameRect.
    virtual void DrawRect(const ST_RECT& rect) = 0;
    // path translated by at alone, anti-aliased; fillFirst != 0 fills then
    // outlines (the whole outline shows), else outlines then fills.
    virtual void DrawPath(const ST_FPOINT& at, CVXPath* path, int fillFirst) = 0;
    virtual void FrameRect(const ST_RECT& rect) = 0;
    // With the brush's origin at the rectangle's top left and no transform.
    virtual void FillRect(const ST_RECT& rect) = 0;
    // colour is an ARGB word (0xAARRGGBB), taken unchanged.
    virtual void FillSolidRect(const ST_RECT& rect, uint32_t colour) = 0;
    // Draws into bitmap from now on (null: nowhere) with fresh state.
    virtual void AttachBitmap(CVXBitmap* bitmap) = 0;
    // The drawing between them is kept and done at EndBatch, in parallel
    // where the context can, with the same pixels as drawing it at once. A
    // context may keep its last batch and picture to redraw only what
    // changed since. Batches do not nest; attaching another bitmap ends the
    // batch.
    virtual void BeginBatch() {}
    virtual void EndBatch() {}

    // AttachBitmap, then records bitmap; answers the one attached before.
    CVXBitmap* SetBitmap(CVXBitmap* bitmap);
    CVXPen* SetPen(CVXPen* pen);
    CVXBrush* SetBrush(CVXBrush* brush);
    CVXBitmap* GetBitmap() const { return m_pBitmap; }
    CVXPen* GetPen() const { return m_pPen; }
    CVXBrush* GetBrush() const { return m_pBrush; }

protected:
    CVXBitmap* m_pBitmap = nullptr;
    CVXPen* m_pPen = nullptr;
    CVXBrush* m_pBrush = nullptr;
};

// A new device context with nothing attached or selected, the caller's.
VX_API CVXDC* VXI_CreateDC();
