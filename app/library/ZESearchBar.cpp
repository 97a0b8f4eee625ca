#include "ZESearchBar.h"

CZESearchBar::CZESearchBar(ui::UINT templateId, ui::Wnd* parent) : CZEDialog(templateId, parent)
{
    m_nFlags |= ZE_DLG_AFTER_INIT;
}
CZESearchBar::~CZESearchBar() = default;
ui::BOOL CZESearchBar::Create(ui::Wnd* parent) { return CZEDialog::Create(GetTemplateId(), parent); }
ui::BOOL CZESearchBar::PreTranslateMessage(ui::MSG* msg) { return CZEDialog::PreTranslateMessage(msg); }
ui::LRESULT CZESearchBar::OnCtrlNotify(ui::WPARAM, ui::LPARAM) { return 1; }
void CZESearchBar::OnAfterInit(ui::WPARAM, ui::LPARAM) {}
void CZESearchBar::OnViewTypeButton() {}
void CZESearchBar::OnClear() {}
void CZESearchBar::UpdateClearButton() {}
std::u16string CZESearchBar::HintText() { return {}; }
ui::LRESULT CZESearchBar::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    return CZEDialog::WindowProc(message, wParam, lParam);
}
void CZESearchBar::CreateSharedControls() {}
void CZESearchBar::InitSharedControls() {}
void CZESearchBar::ApplyFonts() {}
void CZESearchBar::LayoutSearch(int, int, int) {}
void CZESearchBar::NotifyChanged() {}
void CZESearchBar::ShowSearchControls() {}
bool CZESearchBar::IsLaidOut() const { return false; }
