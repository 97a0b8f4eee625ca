// CZEBasePopupWnd: the rounded layered pop-up with a grid of picture items
// (pictures first id … first id + count - 1, in rows of the given columns).
// The owner sets the grid before creating it; the pop-up sizes itself to
// (item width + 4) x columns + 16 by (item height + 4) x rows + 16, scaled.
// A click on an item stores its 0-based index and posts ZE_CTRL_NOTIFY code 5
// (lParam the pop-up) to the owner; a press outside posts code 6 (the
// layered pop-up's). The owner owns the pop-up; UI thread only.
#pragma once

#include <vector>

#include "ZEImageHelpers.h"
#include "ZENotifyCodes.h"
#include "ZEXLayWnd.h"


class CZEBasePopupWnd : public CZERoundRectWnd {
public:
    CZEBasePopupWnd(ui::Wnd* owner, gdi::COLORREF color, int backgroundId);

    // Creates the pop-up (hidden) for the grid set; FALSE when the window
    // cannot be made.
    ui::BOOL Create(ui::Wnd* owner) override;
    // The item under a client point, 0-based; -1 for none.
    int ItemAt(ui::POINT point) const;
    // The item's cell in client coordinates.
    ui::RECT ItemRect(int index) const;

    int m_nHighlight = -1; // 1-based, -1 none
    int m_nFirstId = 0;
    int m_nCount = 0;
    int m_nColumns = 0;
    int m_nRows = 0;
    int m_nItemWidth = 0;
    int m_nItemHeight = 0;
    int m_nChosen = -1; // 0-based, after a click
    int m_nHover = -1;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    void PaintItems();
    std::vector<ZEImagePtr> m_pictures;
    int m_nPressed = -1;
};
