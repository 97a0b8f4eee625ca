/*
 * Gives a paint a context to draw through and finishes the job when the object ends. Both
 * constructors work out a rectangle and hand it to Begin, which picks one of two modes: drawing
 * straight into the target under a saved state, or drawing into an off-screen bitmap. Finish
 * undoes whichever mode was started, and a nonzero m_saved is what tells it that the target itself
 * was used. A null m_dc means nothing was started, so callers must test the object before
 * painting.
 */
#include "ZEMemDC.h"

#include <algorithm>

#include "VXLog.h"
#include "ui/Window.h"

CZEMemDC::CZEMemDC(gdi::Dc* paintDc, ui::HWND hwnd)
{
    gdi::RECT client {};
    if (!ui::GetClientRect(hwnd, &client)) {
        VXI_LogOut(EVX_LOG_ERROR, "CZEMemDC: no client rectangle for the window");
        return;
    }
    Begin(paintDc, client, false);
}

CZEMemDC::CZEMemDC(gdi::Dc* paintDc, ui::HWND hwnd, const gdi::RECT& paint)
{
    gdi::RECT client {};
    if (!ui::GetClientRect(hwnd, &client)) {
        VXI_LogOut(EVX_LOG_ERROR, "CZEMemDC: no client rectangle for the window");
        return;
    }
    // Intersection of client area and paint: client (0, 0, 800, 600) with paint (700, 500, 900,
    // 700) leaves (700, 500, 800, 600). Without overlap a pair of edges meets or crosses, and no
    // context is made.
    const gdi::RECT part {std::max(client.left, paint.left), std::max(client.top, paint.top),
                          std::min(client.right, paint.right), std::min(client.bottom, paint.bottom)};
    if (part.right <= part.left || part.bottom <= part.top)
        return;
    Begin(paintDc, part, false);
    if (m_dc)
        m_dc->IntersectClipRect(part);
}

CZEMemDC::~CZEMemDC() { Finish(); }

void CZEMemDC::Begin(gdi::Dc* target, const gdi::RECT& rect, bool /*noBufferedPaint*/)
{
    // A second Begin on the same object first completes the earlier paint, so its buffer is copied
    // and released before the members are reused.
    Finish();
    if (rect.left == rect.right || rect.top == rect.bottom)
        return;
    if (!target) {
        VXI_LogOut(EVX_LOG_ERROR, "CZEMemDC::Begin: no target context");
        return;
    }
    if (!target->GetCurrentBitmap()) {
        // A window's context: drawn straight into, from what a fresh
        // context over a clear bitmap of rect would start with.
        m_saved = target->SaveDC();
        // When the state cannot be saved it could not be put back either, so control falls through
        // to the bitmap below.
        if (m_saved) {
            target->SelectObject(gdi::GetStockObject(gdi::BLACK_PEN));
            target->SelectObject(gdi::GetStockObject(gdi::WHITE_BRUSH));
            target->SelectObject(gdi::GetStockObject(gdi::DEFAULT_GUI_FONT));
            target->SetTextColor(0);
            target->SetBkColor(0xFFFFFF);
            target->SetBkMode(gdi::OPAQUE);
            target->MoveTo(0, 0);
            target->IntersectClipRect(rect);
            target->FillPixel(rect, 0);
            m_dc = target;
            m_target = target;
            m_rect = rect;
            return;
        }
    }
    const int width = std::abs(rect.right - rect.left), height = std::abs(rect.bottom - rect.top);
    m_bitmap = gdi::CreateBitmap32(width, height);
    if (!m_bitmap)
        return;
    m_dc = gdi::Dc::CreateCompatibleDC(target);
    if (!m_dc) {
        // Finish looks at m_dc alone, so a bitmap without a context has to be freed here.
        gdi::DeleteObject(m_bitmap);
        m_bitmap = nullptr;
        return;
    }
    m_previous = m_dc->SelectObject(m_bitmap);
    // The buffer's pixel (0, 0) stands for rect's top left, so that painting
    // in the target's coordinates lands in the buffer wherever rect starts.
    m_dc->SetViewportOrg(-rect.left, -rect.top);
    m_target = target;
    m_rect = rect;
}

void CZEMemDC::Finish()
{
    if (!m_dc)
        return;
    // Here m_dc is the target itself, which belongs to the caller: its state is restored and it
    // must not be deleted.
    if (m_saved) {
        m_target->RestoreDC(m_saved);
        m_saved = 0;
        m_dc = nullptr;
        m_target = nullptr;
        return;
    }
    gdi::RECT box {};
    const int kind = m_target->GetClipBox(&box);
    gdi::RECT copy = m_rect;
    // A rectangular clip narrows the copy: box (0, 0, 50, 50) and m_rect (20, 20, 100, 100) copy
    // 30 by 30 pixels from (20, 20). For a more complex clip the whole rectangle is sent and the
    // target's clip does the trimming.
    if (kind == gdi::SIMPLEREGION)
        copy = {std::max(box.left, m_rect.left), std::max(box.top, m_rect.top), std::min(box.right, m_rect.right),
                std::min(box.bottom, m_rect.bottom)};
    // Source and destination use the same coordinates because the buffer's viewport origin was
    // shifted in Begin.
    if (kind != gdi::NULLREGION && copy.right > copy.left && copy.bottom > copy.top)
        m_target->BitBlt(copy.left, copy.top, copy.right - copy.left, copy.bottom - copy.top, m_dc, copy.left,
                         copy.top, gdi::SRCCOPY);
    // The bitmap must be selected out of the context before it can be deleted.
    m_dc->SelectObject(m_previous);
    gdi::Dc::DeleteDC(m_dc);
    gdi::DeleteObject(m_bitmap);
    m_dc = nullptr;
    m_bitmap = nullptr;
    m_previous = nullptr;
    m_target = nullptr;
}
