// TZEInternalScrollBarWrapperWnd: gives a scrolling window the kit's
// owner-drawn window scroll bars in the dark skin (arrow pictures 3049-3060,
// thumbs 0x444444 / 0x555555, the background colour given). It records at
// creation whether the window asked for a vertical or horizontal bar and
// whether the bar sits on the left; the bars themselves are the window
// layer's non-client bars. The window object belongs to its creator; UI
// thread only.
#pragma once

#include <cstdint>

#include "ui/Window.h"
#include "ui/kit/ScrollBars.h"

template <class Base>
class TZEInternalScrollBarWrapperWnd : public Base {
public:
    TZEInternalScrollBarWrapperWnd() { SetScrollBarColors(0x1C1C1C); }

    // The bars' pictures and thumb colours, with background as the track.
    void SetScrollBarColors(gdi::COLORREF background)
    {
        m_clrScrollBack = background;
        ApplyScrollBarLook();
    }

    gdi::COLORREF GetScrollBarBackground() const { return m_clrScrollBack; }
    // The style bits WS_VSCROLL | WS_HSCROLL the window was created with.
    uint32_t GetScrollStyle() const { return m_nScrollStyle; }
    bool IsScrollBarLeft() const { return m_bLeftBar; }

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override
    {
        if (message == ui::WM_CREATE) {
            m_nScrollStyle = this->GetStyle() & (ui::WS_VSCROLL | ui::WS_HSCROLL);
            m_bLeftBar = (this->GetExStyle() & ui::WS_EX_LEFTSCROLLBAR) != 0;
            ApplyScrollBarLook();
        }
        return Base::WindowProc(message, wParam, lParam);
    }

private:
    void ApplyScrollBarLook()
    {
        const ui::HWND hwnd = this->GetSafeHwnd();
        if (!hwnd)
            return;
        ui::SetScrollOwnerDrawData(hwnd, ui::SB_VERT, 3060, 3055, 0x444444, 3054, 3049, 0x555555, m_clrScrollBack);
        ui::SetScrollOwnerDrawData(hwnd, ui::SB_HORZ, 3057, 3059, 0x444444, 3051, 3053, 0x555555, m_clrScrollBack);
    }

    gdi::COLORREF m_clrScrollBack = 0x1C1C1C;
    uint32_t m_nScrollStyle = 0;
    bool m_bLeftBar = false;
};
