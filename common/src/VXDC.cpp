/*
 * Swaps the device context's bitmap, pen and brush, handing back the previous one, and creates the
 * concrete CVXWinDC. SetBitmap also attaches the new bitmap.
 */
#include <new>

#include "VXWinDC.h"

CVXBitmap* CVXDC::SetBitmap(CVXBitmap* bitmap)
{
    CVXBitmap* previous = m_pBitmap;
    AttachBitmap(bitmap);
    m_pBitmap = bitmap;
    return previous;
}

CVXPen* CVXDC::SetPen(CVXPen* pen)
{
    CVXPen* previous = m_pPen;
    m_pPen = pen;
    return previous;
}

CVXBrush* CVXDC::SetBrush(CVXBrush* brush)
{
    CVXBrush* previous = m_pBrush;
    m_pBrush = brush;
    return previous;
}

CVXDC* VXI_CreateDC() { return new (std::nothrow) CVXWinDC(); }
