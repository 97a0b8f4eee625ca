// CZEBarDialog: a control bar made from a dialog template that paints its
// whole face itself (no background erase), lays its children out at every
// non-empty size and hands its buttons' clicks to OnBarCommand. The bars of
// the timeline dock share this message loop; each keeps its own layout,
// painting and commands.
#pragma once

#include "ZEDialog.h"

class CZEBarDialog : public CZEDialog {
public:
    using CZEDialog::CZEDialog;

protected:
    virtual void Layout(int width, int height) = 0;
    virtual void Paint() = 0;
    // A click of a child button (not one a drag swallowed); true when the
    // bar handled it, false lets the dialog's own handling run.
    virtual bool OnBarCommand(ui::UINT id) = 0;

    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
};
