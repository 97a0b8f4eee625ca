// CZEPlainListCtrl: the plain vertical lists with scroll bars, the export's
// preset list and the start-up dialogs' file lists: laid out again at every
// size, deaf to the right button, and emptied to a list as new. UI thread.
#pragma once

#include "ZEListCtrl.h"

class CZEPlainListCtrl : public CZEListCtrl {
public:
    CZEPlainListCtrl() : CZEListCtrl(0, true) {}

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
    // Every row released (ReleaseAll: not deleted) and the list left as new,
    // with no content, none visible, no anchor; repainted.
    void ClearRows();
};
