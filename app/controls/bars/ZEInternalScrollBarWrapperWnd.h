// TZEInternalScrollBarWrapperWnd: gives a scrolling window the kit's
// owner-drawn window scroll bars in the dark skin (ZEScrollBarLook.h, over
// the background colour given; 0x1C1C1C until one is given). It records at
// creation whether the window asked for a vertical or horizontal bar and
// whether the bar sits on the left; the bars themselves are the window
// layer's non-client bars. The window object belongs to its creator; UI
// thread only.
#pragma once

#include <cstdint>

#include "ZEScrollBarLook.h"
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
        if (const ui::HWND hwnd = this->GetSafeHwnd())
            ZE_SetScrollBarColours(hwnd, m_clrScrollBack);
    }

    gdi::COLORREF m_clrScrollBack = 0x1C1C1C;
    uint32_t m_nScrollStyle = 0;
    bool m_bLeftBar = false;
};
