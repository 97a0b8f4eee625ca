// CZEPopupMsgLayerWnd: a short message in a speech bubble that the main frame
// shows next to a point. The window is sized to its text; once shown it asks
// the main frame, 5 s later, to take it away (ZE_FRAME_CMD_POPUP_MSG with no
// request, posted). A
// second show while it is up keeps the first timer. The window object is
// owned by the main frame; the font is the frame's. UI thread only.
#pragma once

#include <string>

#include "ZEPopupLayerWnd.h"

inline constexpr uintptr_t ZE_POPUP_MSG_TIMER = 10010;
inline constexpr uint32_t ZE_POPUP_MSG_LIFE_MS = 5000;
// What ZE_FRAME_CMD_POPUP_MSG carries: the message and the screen point the
// balloon's tail points at (the sender keeps it; the frame copies it).
struct SZE_POPUP_MSG_REQUEST {
    std::u16string text;
    ui::POINT point{0, 0};
};

class CZEPopupMsgLayerWnd : public CZEPopupLayerWnd {
public:
    static constexpr gdi::COLORREF kTextColor = 0xAAAAAA;

    // Sizes the window to the text (at the origin; the owner places it) and
    // sets the text rectangle inside the bubble's body.
    void LayoutText();
    // Hiding stops the timer and hides; showing a hidden bubble starts the
    // timer, shows it and draws shape and text; a shown bubble stays as it is.
    void Show(bool show) override;

    std::u16string m_strText;
    gdi::HFONT m_hFont = nullptr;
    ui::RECT m_rcText{};

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
};
