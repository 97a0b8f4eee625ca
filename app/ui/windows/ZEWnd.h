// CZEWnd: the base of every owner-drawn window of the program that is not a
// dialog. It turns the private child messages (2025, 2026, 2028), the
// size-move loop and the key messages into virtual calls, so that a panel
// overrides only what it needs. Also the window classes the program creates
// its windows under and access to the main window. The window object is
// owned by whoever created it; UI thread only.
#pragma once

#include <cstdint>
#include <string>

#include "ZEFrameCommands.h"
#include "ui/Messages.h"
#include "ui/Wnd.h"

// Flag bits of CZEWnd::m_nZEFlags.
inline constexpr uint8_t ZE_WND_IN_SIZEMOVE = 0x1;      // between WM_ENTERSIZEMOVE and WM_EXITSIZEMOVE
inline constexpr uint8_t ZE_WND_SIZED_IN_SIZEMOVE = 0x2; // resized while inside the loop

// What CZEWnd asks of the control behind a WM_COMMAND: the drop state of a
// drop-down button (CZEButton implements it). Bit 2 marks the release that
// closes an already pushed drop-down.
class CZEDropStateSource {
public:
    virtual ~CZEDropStateSource() = default;
    virtual uint32_t GetDropState() const = 0;
};

inline constexpr uint32_t ZE_DROP_STATE_CLOSING = 0x2;

// A WM_COMMAND (notification code 0) from a button carrying the swallow-click
// mark: the release that closes an already pushed drop-down, not a click.
// Windows and dialogs drop it.
bool ZE_IsSwallowedClick(ui::WPARAM wParam, ui::LPARAM lParam);

class CZEWnd : public ui::Wnd {
public:
    CZEWnd() = default;

    // Does nothing in the base.
    virtual void OnExtraAction(int flag);
    // ZE_CTRL_NOTIFY; the base frees nothing and answers 1 (a window that
    // receives records overrides it and frees them).
    virtual ui::LRESULT OnCtrlNotify(ui::WPARAM code, ui::LPARAM argument);
    // ZE_CTRL_SCROLL; answers 1.
    virtual ui::LRESULT OnCtrlScroll(ui::WPARAM packed, ui::LPARAM sender);
    // ZE_DEFERRED_COMMAND: code 2 calls OnAfterInit; answers 1 for every code.
    virtual ui::LRESULT OnDeferredCommand(ui::WPARAM code, ui::LPARAM argument);
    virtual void OnAfterInit();
    // Entering sets bit 0; leaving clears it and calls OnSizeMoveEnd.
    virtual void OnSizeMoveLoop(int entering, ui::WPARAM wParam, ui::LPARAM lParam);
    // WM_SIZE: OnSizeInMoveLoop when exactly bit 0 is set (bit 1 clear).
    virtual void OnSizeMessage(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam);
    // Sets bit 1. Overrides that lay out once per interactive resize call it.
    virtual void OnSizeInMoveLoop(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam);
    // Clears bit 1.
    virtual void OnSizeMoveEnd(int entering, ui::WPARAM wParam, ui::LPARAM lParam);
    // Key hooks of PreTranslateMessage; nonzero eats the key. Base: 0.
    virtual ui::BOOL OnKeyDown(ui::MSG* msg, int unused);
    virtual ui::BOOL OnKeyUp(ui::MSG* msg, int systemKey);

    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
    ui::BOOL PreTranslateMessage(ui::MSG* msg) override;

    uint8_t m_nZEFlags = 0;
};

// The class name "%s:%x:%x:%x:%x" (prefix, module instance, class style 8,
// arrow cursor, background 16), registered with the default window
// procedure on first use. Empty (logged) when the registration fails.
std::u16string ZE_RegisterWndClass(const char16_t* prefix);
// Gets or registers the window class of prefix (ZE_RegisterWndClass) and
// creates window under it as a child of parent with an empty title; answers
// the create result (FALSE, logged, for a null window or prefix).
ui::BOOL ZE_CreateWndOfClassPrefix(ui::Wnd* window, const char16_t* prefix, uint32_t style, const ui::RECT* rect,
                                   ui::Wnd* parent, ui::UINT id);
// A child of parent under the "CZEWND" class with an empty title.
ui::BOOL ZE_CreateZEWnd(CZEWnd* window, uint32_t style, const ui::RECT* rect, ui::Wnd* parent, ui::UINT id);
// A pop-up (WS_POPUP, empty rectangle, no id) under the "CZEWNDEX" class,
// owned by owner; placed later.
ui::BOOL ZE_CreateZEWndEx(CZEWnd* window, uint32_t exStyle, ui::HWND owner);

// The main frame's handle (cached from the thread's main window on first
// use; a cached handle whose window is gone is looked up again); null before
// there is one.
ui::HWND ZE_GetMainWindow();
// SendMessage to the main frame; 0 without one.
ui::LRESULT ZE_SendToMainFrame(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam);
// Posts ZE_FRAME_COMMAND (code, argument) to the main frame; FALSE without one.
// The code is named (a bare number does not convert).
ui::BOOL ZE_PostToMainFrame(EZE_FRAME_COMMAND code, ui::LPARAM argument);
