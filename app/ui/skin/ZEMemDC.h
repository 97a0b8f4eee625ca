// CZEMemDC: the double buffer of an owner-drawn paint. Over a window's
// context, whose retained surface nobody sees before the paint ends, the
// paint goes straight into the surface: the buffer's area starts clear and
// the context starts in a fresh context's state, as a bitmap's would, and
// both are put back when it goes out of scope (no bitmap to fill and copy
// at every paint). Over a memory context it collects the paint in an
// off-screen bitmap and copies it to the target once, at the end. Platform
// buffered paint never exists here. Lives on the stack of one paint; UI
// thread (or the thread that owns the target context).
#pragma once

#include "gdi/Dc.h"
#include "ui/UiTypes.h"

class CZEMemDC {
public:
    // Buffers hwnd's client rectangle over paintDc.
    CZEMemDC(gdi::Dc* paintDc, ui::HWND hwnd);
    // Buffers only the part of the client rectangle a paint covers (its
    // rcPaint), clipped to it: what lies outside is neither drawn nor copied.
    CZEMemDC(gdi::Dc* paintDc, ui::HWND hwnd, const gdi::RECT& paint);
    // An empty buffer; Begin starts it.
    CZEMemDC() = default;
    CZEMemDC(const CZEMemDC&) = delete;
    CZEMemDC& operator=(const CZEMemDC&) = delete;
    // Copies the buffer to the target (what the target's clip lets through).
    ~CZEMemDC();

    // Buffers rect of target. noBufferedPaint is kept for callers' sake: there
    // is no platform buffered paint to avoid. An empty rectangle, a null
    // target or no memory leaves the object without a context.
    void Begin(gdi::Dc* target, const gdi::RECT& rect, bool noBufferedPaint);

    // The context to paint through: logical coordinates are the target's
    // (the buffer's origin maps onto rect's top left). Null when not started.
    gdi::Dc* GetDC() const { return m_dc; }
    gdi::Dc* operator->() const { return m_dc; }
    explicit operator bool() const { return m_dc != nullptr; }
    const gdi::RECT& GetRect() const { return m_rect; }

private:
    void Finish();

    gdi::Dc* m_target = nullptr;
    gdi::Dc* m_dc = nullptr;
    gdi::HBITMAP m_bitmap = nullptr;
    gdi::HGDIOBJ m_previous = nullptr;
    gdi::RECT m_rect {};
    int m_saved = 0; // the target's saved state when painted straight
};
