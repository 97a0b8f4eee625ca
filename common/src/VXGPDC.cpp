/*
 * Draws through a platform context made by VXI_CreateDC, taking cached units where that context
 * wants realised objects. SetPen and SetBrush unwrap a unit for the context and remember the unit
 * itself; later drawing calls use what was last selected. Without a context, drawing calls do
 * nothing.
 */
#include "VXGPDC.h"

namespace {

// The realised pen of a pen or border unit; null for others.
CVXPen* PenOf(CVXGCUnit* unit)
{
    if (!unit || (unit->GetUnitType() != EVX_GC_UNIT_PEN && unit->GetUnitType() != EVX_GC_UNIT_BORDER))
        return nullptr;
    // The unit type check is what makes this downcast valid: pen and border units both realise a
    // CVXPen.
    return static_cast<CVXPen*>(unit->GetContext());
}

CVXBrush* BrushOf(CVXGCUnit* unit)
{
    if (!unit || unit->GetUnitType() != EVX_GC_UNIT_BRUSH)
        return nullptr;
    return static_cast<CVXBrush*>(unit->GetContext());
}

} // namespace

CVXGPDC::CVXGPDC() : m_pDC(VXI_CreateDC()) { }

CVXGPDC::~CVXGPDC() = default;

CVXBitmap* CVXGPDC::SetBitmap(CVXBitmap* bitmap) { return m_pDC ? m_pDC->SetBitmap(bitmap) : nullptr; }

// Returns the previously set unit, so a caller can put it back afterwards. No reference is taken
// here, so the unit must stay held elsewhere while it is selected. A unit of another type is
// remembered too, but the context gets a null pen.
CVXGCUnit* CVXGPDC::SetPen(CVXGCUnit* unit)
{
    CVXGCUnit* previous = m_pPen;
    m_pPen = unit;
    if (m_pDC)
        m_pDC->SetPen(PenOf(unit));
    return previous;
}

CVXGCUnit* CVXGPDC::SetBrush(CVXGCUnit* unit)
{
    CVXGCUnit* previous = m_pBrush;
    m_pBrush = unit;
    if (m_pDC)
        m_pDC->SetBrush(BrushOf(unit));
    return previous;
}

void CVXGPDC::Transform(const ST_FPOINT& offset)
{
    if (m_pDC)
        m_pDC->Transform(offset);
}

void CVXGPDC::Transform(const ST_FRECT2& t)
{
    if (m_pDC)
        m_pDC->Transform(t);
}

void CVXGPDC::DrawImage(const ST_POINT& at, CVXImage* image)
{
    if (m_pDC)
        m_pDC->DrawImage(at, image);
}

void CVXGPDC::DrawImage(const ST_RECT& rect, CVXImage* image)
{
    if (m_pDC)
        m_pDC->DrawImage(rect, image);
}

void CVXGPDC::DrawImage(const ST_RECT& rect, CVXGCImage* unit)
{
    if (m_pDC && unit)
        m_pDC->DrawImage(rect, unit->GetObject());
}

void CVXGPDC::FrameRect(const ST_RECT& rect)
{
    if (m_pDC)
        m_pDC->FrameRect(rect);
}

void CVXGPDC::FillRect(const ST_RECT& rect)
{
    if (m_pDC)
        m_pDC->FillRect(rect);
}

void CVXGPDC::FillSolidRect(const ST_RECT& rect, uint32_t colour)
{
    if (m_pDC)
        m_pDC->FillSolidRect(rect, colour);
}

void CVXGPDC::DrawRect(const ST_RECT& rect)
{
    if (m_pDC)
        m_pDC->DrawRect(rect);
}

void CVXGPDC::DrawPath(const ST_FPOINT& at, CVXGPPath* path, int fillFirst)
{
    // The wrapper is checked because GetPath is called on it; the overload below passes its path
    // on as it is, null included.
    if (m_pDC && path)
        m_pDC->DrawPath(at, path->GetPath(), fillFirst);
}

void CVXGPDC::DrawPath(const ST_FPOINT& at, CVXPath* path, int fillFirst)
{
    if (m_pDC)
        m_pDC->DrawPath(at, path, fillFirst);
}

void CVXGPDC::BeginBatch()
{
    if (m_pDC)
        m_pDC->BeginBatch();
}

void CVXGPDC::EndBatch()
{
    if (m_pDC)
        m_pDC->EndBatch();
}
