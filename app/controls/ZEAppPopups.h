// The pop-up editors that open under a button and close when the user clicks
// elsewhere, each a rounded layered pop-up made with (owner, colour,
// background picture) and then given its values:
// - CZEEaseGraphPopupWnd: the grid of easing-curve pictures (1096 = linear);
//   its first value is the selected item (1-based), its second the mode
//   (0 and 1: 32 items in 6 columns, 2: 23 items, 3: two items). A click on
//   an item stores it (1-based) and posts ZE_CTRL_NOTIFY code 5; a click
//   outside posts code 6.
// - CZEColorPresetPopupWnd (one value) and CZEStylePopupWnd (a selection that
//   starts at -1): the least their toggles need; their panels fill them.
// OnClosing runs before a toggle destroys a shown pop-up. The toggles own the
// pop-ups through the caller's slot; UI thread only.
#pragma once

#include "ZEBasePopupWnd.h"

class CZEEaseGraphPopupWnd : public CZEBasePopupWnd {
public:
    static constexpr int kFirstImage = 1096;

    CZEEaseGraphPopupWnd(ui::Wnd* owner, gdi::COLORREF color, int backgroundId);
    // Sets the selected item and lays the grid out for the mode.
    void SetValues(int selected, int mode);
    virtual void OnClosing() {}
    // The chosen or selected item, 1-based (-1 none).
    int GetSelectedItem() const { return m_nSelected; }

    int m_nSelected = -1;
    int m_nMode = 0;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
};

class CZEColorPresetPopupWnd : public CZERoundRectWnd {
public:
    using CZERoundRectWnd::CZERoundRectWnd;
    void SetValue(int value) { m_nValue = value; }
    virtual void OnClosing() {}
};

class CZEStylePopupWnd : public CZERoundRectWnd {
public:
    using CZERoundRectWnd::CZERoundRectWnd;
    virtual void OnClosing() {}
    int m_nSelection = -1;
};
