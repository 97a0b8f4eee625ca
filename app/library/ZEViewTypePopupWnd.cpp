#include "ZEViewTypePopupWnd.h"

#include "ZEDialog.h"

class CZEViewTypePopupDlg : public CZEDialog {
public:
    using CZEDialog::CZEDialog;
};

CZEViewTypePopupWnd::CZEViewTypePopupWnd(ui::Wnd* owner, int value, int kind)
    : CZERoundRectWnd(owner, 0x353535, 3332), m_nKind(kind), m_pOwner(owner)
{
    m_nValue = value;
}
CZEViewTypePopupWnd::~CZEViewTypePopupWnd() = default;
ui::BOOL CZEViewTypePopupWnd::Create(ui::Wnd* owner) { return CZERoundRectWnd::Create(owner); }
bool CZEViewTypePopupWnd::CreateContent() { return false; }
int CZEViewTypePopupWnd::GetEntryCount() const { return m_nKind == ZE_VIEW_POPUP_MEDIA ? 6 : 3; }
int CZEViewTypePopupWnd::EntryViewType(int index) const
{
    if (m_nKind == ZE_VIEW_POPUP_MEDIA)
        return index;
    static const int favourites[3] = {0, 5, 2};
    return index >= 0 && index < 3 ? favourites[index] : -1;
}
int CZEViewTypePopupWnd::EntryOfViewType(int viewType) const
{
    if (m_nKind == ZE_VIEW_POPUP_MEDIA)
        return viewType >= 0 && viewType < 6 ? viewType : 0;
    return viewType == 2 ? 2 : viewType == 5 ? 1 : 0;
}
void CZEViewTypePopupWnd::ChooseEntry(int) {}
ui::LRESULT CZEViewTypePopupWnd::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    return CZERoundRectWnd::WindowProc(message, wParam, lParam);
}
