// CZEToolTipCtrl: the dark tooltip — 0x2D2D2D with a 0x444444 border, text
// in 0xAAAAAA and the skin's UI font (tabs shown as four blanks), sized to
// its text plus margins and kept one pixel inside the work area's right
// edge. The window object belongs to its creator; UI thread only.
#pragma once

#include <string>

#include "ui/kit/ToolTip.h"

class CZEToolTipCtrl : public ui::kit::ToolTip {
public:
    CZEToolTipCtrl();

    // The text as painted and measured (tabs as four blanks).
    std::u16string DisplayText() const;

    gdi::COLORREF m_clrBack = 0x2D2D2D;
    gdi::COLORREF m_clrText = 0xAAAAAA;
    gdi::COLORREF m_clrBorder = 0x444444;
    int m_nFixedX = -1;
    int m_nFixedY = -1;
    int m_nMarginX = 0;
    int m_nMarginY = 0;

protected:
    bool OnShow(ui::POINT at) override;
    void OnDraw(gdi::Dc* dc, const ui::RECT& rect) override;

private:
    gdi::HFONT Font() const;
};
