// The program's scrolling windows over the kit's owner-drawn window bars:
// - CZEScrollWnd, a scrolling container (class "CZEScrollWnd") driven by an
//   embedded CZEScrollImpl; subclasses place their contents in LayoutContent;
// - CZEScrollCtrlBar, a stand-alone bar (one horizontal or vertical window
//   bar) that reports every position change to its parent as
//   ZE_CTRL_NOTIFY code 18 with itself as lParam (no record).
// The window objects belong to their creators; UI thread only.
#pragma once

#include <cstdint>

#include "ZENotifyCodes.h"
#include "ZEScrollBarLook.h"
#include "ZEScrollImpl.h"
#include "ZEWnd.h"


class CZEScrollWnd : public CZEWnd {
public:
    CZEScrollWnd();
    ~CZEScrollWnd() override;

    // Registers the class "CZEScrollWnd" on first use and creates the window
    // (child of parent, no title).
    virtual ui::BOOL Create(uint32_t style, const ui::RECT& rect, ui::Wnd* parent, ui::UINT id);
    // Places the contents in a layout width (the client width less a bar
    // the window does not show) and height; nothing here.
    virtual void LayoutContent(int width, int height);

    CZEScrollImpl m_scroll;
    gdi::COLORREF m_crBarBackground = 0x222222;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
};

// Bar flags of CZEScrollCtrlBar.
inline constexpr uint8_t ZE_SCROLLBAR_VERTICAL = 0x01, ZE_SCROLLBAR_SHOWN = 0x02;

class CZEScrollCtrlBar : public CZEWnd {
public:
    CZEScrollCtrlBar(bool vertical, int lineStep);
    ~CZEScrollCtrlBar() override;

    // Stores the state (lineStep -1 keeps the step) and sets the bar; a bar
    // that starts or stops scrolling changes its shown mark, any other state
    // redraws the window.
    void SetScrollState(int range, int page, int position, int lineStep = -1);
    // Moves by a scroll code within [0, range - page]; answers 1 and
    // notifies the parent when the position changed or force is set.
    ui::BOOL ScrollBy(int code, int position, bool force);

    int Bar() const { return (m_nBarFlags & ZE_SCROLLBAR_VERTICAL) ? 1 : 0; }

    uint8_t m_nBarFlags = 0;
    int m_nPos = 0;
    int m_nPage = 0;
    int m_nRange = 0;
    int m_nLineStep = 0;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    void MoveTo(int position);
};
