// CZEBasePopupWnd: the rounded layered pop-up with a grid of picture buttons
// (pictures first id … first id + count - 1, in rows of the given columns),
// its content a CZEBasePopupDlg. The owner sets the grid and the selection
// value (1-based; 0 or less selects nothing) before creating it; the pop-up
// sizes itself to (item width + 4) x columns + 16 by (item height + 4) x
// rows + 16, each sum scaled. A click on a button stores its 0-based index
// in m_nValue and posts ZE_CTRL_NOTIFY code 5 (lParam the pop-up) to the
// owner; a press outside posts code 6 (the layered pop-up's). The owner owns
// the pop-up; UI thread only.
#pragma once

#include "ZEBasePopupDlg.h"
#include "ZENotifyCodes.h"
#include "ZEXLayWnd.h"

class CZEBasePopupWnd : public CZERoundRectWnd {
public:
    CZEBasePopupWnd(ui::Wnd* owner, gdi::COLORREF color, int backgroundId);

    // Creates the pop-up (hidden) with its content for the grid set, sized
    // to it; FALSE when the window or its content cannot be made.
    ui::BOOL Create(ui::Wnd* owner) override;
    // Makes the content dialog: the grid's record, margins 10.
    int InitLayout() override;

    // The grid record the content is made from.
    virtual SZE_POPUP_GRID GridRecord() const;
    // The window's size for the grid.
    virtual gdi::SIZE PopupSize() const;
    // The content's template and the margins at 100 % (each at least the
    // background picture's size).
    virtual ui::UINT ContentTemplate() const { return ZE_POPUP_GRID_TEMPLATE; }
    virtual gdi::SIZE ContentMargins() const { return gdi::SIZE{10, 10}; }
    // The content dialog for the record; the easing pop-up's has its kind.
    virtual std::unique_ptr<CZEBasePopupDlg> MakeDialog(const SZE_POPUP_GRID& grid);

    // The content dialog (null before creation) and its button index.
    CZEBasePopupDlg* GetContent() const;
    CZEImageButton* GetButton(int index) const;

    int m_nFirstId = 0;
    int m_nCount = 0;
    int m_nColumns = 0;
    int m_nRows = 0;
    int m_nItemWidth = 0;
    int m_nItemHeight = 0;
};
