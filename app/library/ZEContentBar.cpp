#include "ZEContentBar.h"

int ZE_GetContentBarTitleId(int, int) { return 0; }

CZEContentBar::CZEContentBar(ui::Wnd* parent) : CZESearchBar(ZE_CONTENT_BAR_TEMPLATE, parent) {}
ui::BOOL CZEContentBar::OnInitDialog() { return CZEDialog::OnInitDialog(); }
void CZEContentBar::SetCategory(int kind, int category)
{
    m_nKind = kind;
    m_nCategory = category;
}
void CZEContentBar::RecalcLayout(int, int) {}
