// CQFWnd: the base window of the framework classes (lists, timeline rows,
// usage statistics). It routes the private child messages, the size-move
// loop and the key messages exactly as CZEWnd does, but passes WM_COMMAND on
// untouched, and adds SetRedrawEx to suspend and resume drawing. The window
// object is owned by whoever created it; UI thread only.
#pragma once

#include "ZEWnd.h"

// The hooks, the flags byte (m_nZEFlags: bit 0 in a size-move loop, bit 1
// resized during it) and the key pre-translation are CZEWnd's: sharing them
// keeps the two families from drifting apart.
class CQFWnd : public CZEWnd {
public:
    CQFWnd() = default;

    // Nonzero suspends drawing (WM_SETREDRAW 0); zero resumes it and repaints
    // the window and its invalid area at once, not at the next idle time.
    virtual void SetRedrawEx(int suspend);

    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
};
