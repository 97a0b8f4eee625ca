/*
 * Keeps a library page's grid in the shared view mode, fitted to its dialog and filled entry by
 * entry, reaching it through the derived class's Grid(). The size and view mode handlers accept a
 * null grid, but AddEntry needs one that exists.
 */
#include "ZELibraryPage.h"

namespace {

// The grid's left margin inside its dialog at 100 %.
constexpr int kListLeft = 17;

} // namespace

CZELibraryListDlg::CZELibraryListDlg(ui::Wnd* parent, int type, CZEContentBar* bar)
    : CZEDialog(ZE_LIBRARY_LIST_TEMPLATE, parent), m_pBar(bar), m_nType(type)
{
}

// Without this the notifier could call a destroyed dialog.
CZELibraryListDlg::~CZELibraryListDlg() { CZEViewTypeNotifier::Get().RemoveListener(this); }

ui::BOOL CZELibraryListDlg::Create(ui::Wnd* parent) { return CZEDialog::Create(ZE_LIBRARY_LIST_TEMPLATE, parent); }

void CZELibraryListDlg::OnViewTypeChanged(int mode)
{
    // Done before the grid is tested, so the button follows the mode even when the grid is missing
    // or already in it.
    if (m_pBar)
        CZEViewTypeNotifier::Get().ApplyButtonLook(&m_pBar->m_btnViewType);
    CZEObjListCtrl* list = Grid();
    if (!list || !list->GetSafeHwnd() || list->m_nViewMode == mode)
        return;
    // Holds back painting while the items are laid out anew; the single RedrawWindow below then
    // shows the result at once.
    list->m_nFlags |= ZE_OBJ_NO_REDRAW;
    list->SendMessage(ui::WM_SETREDRAW, ui::FALSE);
    list->ChangeViewMode(mode, true, false);
    list->m_nFlags &= ~ZE_OBJ_NO_REDRAW;
    list->SendMessage(ui::WM_SETREDRAW, ui::TRUE);
    list->RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_UPDATENOW);
}

void CZELibraryListDlg::AddEntry(CZEItemData* entry)
{
    CZEObjListCtrl* list = Grid();
    // Zero columns means the count was not worked out yet, and it has to be before the item is
    // added.
    if (list->m_nColumns == 0)
        list->UpdateColumnCount();
    // No paint per entry: the refill paints the grid once when it is whole.
    list->SelectItem(-1, 0, false);
    list->AddItem(entry, false);
    if (list->m_nFirstVisible == -1)
        list->m_nFirstVisible = 0;
}

ui::LRESULT CZELibraryListDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_SIZE: {
        const ui::LRESULT result = CZEDialog::WindowProc(message, wParam, lParam);
        // At 100 % a dialog 417 wide puts the grid at x 17 with a width of 400.
        const int cx = ui::LOWORD(lParam), cy = ui::HIWORD(lParam), left = ZE_ScaleInt(kListLeft);
        CZEObjListCtrl* list = Grid();
        if (list && list->GetSafeHwnd() && cx > 0 && cy > 0)
            list->MoveWindow(left, 0, std::max(0, cx - left), cy, ui::TRUE);
        return result;
    }
    case ui::WM_ERASEBKGND:
        ZE_FillClientBackground(m_hWnd, reinterpret_cast<gdi::Dc*>(wParam), 0x222222);
        // Nonzero tells the system that the background is already erased.
        return 1;
    default: break;
    }
    return CZEDialog::WindowProc(message, wParam, lParam);
}
