// CZELineStatic: a label drawn as one line: vertically centred with
// SS_CENTERIMAGE, cut with an end ellipsis with SS_ENDELLIPSIS (0x4000),
// "&&" shown as "&". With SS_NOTIFY a left click reaches the parent as
// WM_COMMAND (its id, notification 0). Headers and notices use it where a
// wrapped second line would be cut away. The window object belongs to its
// creator; UI thread only.
#pragma once

#include "ZEStatic.h"

inline constexpr uint32_t ZE_SS_ENDELLIPSIS = 0x4000;

class CZELineStatic : public CZEStatic {
public:
    void OnDraw(gdi::Dc* dc, const ui::RECT& rect) override;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
};
