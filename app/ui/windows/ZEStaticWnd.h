// CZEStaticWnd: a picture window that shows one PNG picture of the program
// over a colour, filling the window or, with flag bit 0, keeping the
// picture's aspect ratio centred in it. Created as a visible child; the
// window object is owned by its creator. UI thread only.
#pragma once

#include <cstdint>

#include "ZESubWnd.h"

inline constexpr uint32_t ZE_STATICWND_KEEP_ASPECT = 0x1;

class CZEStaticWnd : public CZESubWnd {
public:
    explicit CZEStaticWnd(void* owner = nullptr) : CZESubWnd(owner) {}

    // A visible child of parent.
    ui::BOOL Create(ui::Wnd* parent, const ui::RECT& rect, ui::UINT id);
    // SW_SHOW or SW_HIDE.
    virtual void Show(bool show);

    // Where the picture goes in a client area of the size: the whole area,
    // or with ZE_STATICWND_KEEP_ASPECT the largest box of the picture's aspect
    // (even sizes) centred in it.
    static ui::RECT PictureRect(uint32_t flags, gdi::SIZE client, gdi::SIZE picture);

    uint32_t m_nFlags = 0;
    gdi::COLORREF m_crBack = 0xFFFFFFFFu; // -1: paints nothing
    int32_t m_nPngId = 0;                 // 0: no picture

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    void Paint();
};
