#include "ZEMediaCategoryWnd.h"

#include "ZETabWnd.h"

struct CZEMediaCategoryDlg::Impl {};

CZEMediaCategoryDlg::CZEMediaCategoryDlg(ui::Wnd* parent)
    : CZEDialog(ZE_MEDIA_CATEGORY_TEMPLATE, parent), m(std::make_unique<Impl>())
{
}
CZEMediaCategoryDlg::~CZEMediaCategoryDlg() = default;
ui::BOOL CZEMediaCategoryDlg::Create(ui::Wnd* parent) { return CZEDialog::Create(ZE_MEDIA_CATEGORY_TEMPLATE, parent); }
ui::BOOL CZEMediaCategoryDlg::OnInitDialog() { return CZEDialog::OnInitDialog(); }
ui::LRESULT CZEMediaCategoryDlg::OnCtrlNotify(ui::WPARAM, ui::LPARAM) { return 1; }
int CZEMediaCategoryDlg::SelectCategory(int category, bool force)
{
    if (category == m_nCategory && !force)
        return 0;
    m_nCategory = category;
    return 1;
}
void CZEMediaCategoryDlg::SetCategorySelected(bool, bool) {}
void CZEMediaCategoryDlg::NotifyLayoutChanged() {}
void CZEMediaCategoryDlg::RecalcLayout(int) {}
int CZEMediaCategoryDlg::GetContentHeight() const { return 0; }
int CZEMediaCategoryDlg::GetSubCategory(int) const { return 0; }
CZESubCategoryWnd* CZEMediaCategoryDlg::GetRow(int) const { return nullptr; }
CZERoundIconTextButton* CZEMediaCategoryDlg::GetButton(ui::UINT) const { return nullptr; }
ui::LRESULT CZEMediaCategoryDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    return CZEDialog::WindowProc(message, wParam, lParam);
}

CZEMediaCategoryWnd::CZEMediaCategoryWnd() = default;
CZEMediaCategoryWnd::~CZEMediaCategoryWnd() = default;
void CZEMediaCategoryWnd::RecalcLayout(int, int) {}
ui::LRESULT CZEMediaCategoryWnd::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    return CZEScrollWnd::WindowProc(message, wParam, lParam);
}
