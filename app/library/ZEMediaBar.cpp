#include "ZEMediaBar.h"

#include "ZEViewTypePopupWnd.h"

CZEMediaBar::CZEMediaBar(ui::Wnd* parent) : CZESearchBar(ZE_MEDIA_BAR_TEMPLATE, parent) {}
CZEMediaBar::~CZEMediaBar() = default;
ui::BOOL CZEMediaBar::OnInitDialog() { return CZEDialog::OnInitDialog(); }
ui::LRESULT CZEMediaBar::OnCtrlNotify(ui::WPARAM, ui::LPARAM) { return 1; }
void CZEMediaBar::SetMode(int mode) { m_nMode = mode; }
void CZEMediaBar::SetFilterButton(int) {}
void CZEMediaBar::ShowFilterPopup() {}
void CZEMediaBar::CloseFilterPopup() {}
ui::BOOL CZEMediaBar::GetMinSize(int*, int*) { return 0; }
void CZEMediaBar::RecalcLayout(int, int) {}
ui::LRESULT CZEMediaBar::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    return CZESearchBar::WindowProc(message, wParam, lParam);
}
int CZEMediaBar::LabelWidth() const { return 0; }
void CZEMediaBar::SendImport(int) {}
