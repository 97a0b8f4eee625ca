// The "STATIC" window class and the kit's static object: a text label
// (SS_LEFT, SS_CENTER, SS_RIGHT; words wrap unless the text is one line
// that fits) drawn in the object's text colour on the object's background
// colour, or on nothing (the parent shows through) when that is kKeepColor.
// Painting asks the bound Static object, so subclasses only draw. UI thread.
#pragma once

#include "gdi/Dc.h"
#include "ui/Wnd.h"

namespace ui::kit {

// The "STATIC" class procedure (EnsureKitControls installs it).
LRESULT StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

class Static : public Wnd {
public:
    Static();

    BOOL Create(const char16_t* text, uint32_t style, const RECT& rect, Wnd* parent, UINT id);
    gdi::HFONT GetFont() const;

    COLORREF m_clrText = 0xAAAAAA;
    COLORREF m_clrBack = 0xFFFFFFFFu; // none

    // Paints the label into rect (client coordinates): the background, then
    // the text.
    virtual void OnDraw(gdi::Dc* dc, const RECT& rect);
    // The text alone, in the label's font, colour and alignment.
    void DrawLabelText(gdi::Dc* dc, const RECT& rect);
};

} // namespace ui::kit
