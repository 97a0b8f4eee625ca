// ToolTip: the kit's tooltip window — a hidden top-level pop-up (a tool
// window that never takes the focus) holding one text. Popup shows it at a
// screen point: the show hook (OnShow) may size and place it itself and say
// so, else it goes to the point at its measured size; Pop hides it (OnPop).
// Painting goes to OnDraw. The object belongs to its creator; UI thread only.
#pragma once

#include <string>

#include "gdi/Dc.h"
#include "ui/Wnd.h"

namespace ui::kit {

class ToolTip : public Wnd {
public:
    // Hidden, owned by owner.
    BOOL CreateTip(HWND owner);

    void SetText(const std::u16string& text);
    const std::u16string& GetText() const { return m_text; }
    void SetMaxTipWidth(int width) { m_maxWidth = width; }
    int GetMaxTipWidth() const { return m_maxWidth; }

    void Popup(POINT at);
    void Pop();

protected:
    // Answers true when it sized and placed the tip itself.
    virtual bool OnShow(POINT at);
    virtual void OnPop() {}
    virtual void OnDraw(gdi::Dc* dc, const RECT& rect);
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    std::u16string m_text;
    int m_maxWidth = -1;
};

} // namespace ui::kit
