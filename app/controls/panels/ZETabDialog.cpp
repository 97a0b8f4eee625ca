/*
 * Keeps one tab window stretched over the dialog and mirrors its active index, either by pushing a
 * switch down or by recording one the tab window asks for.
 */
#include "ZETabDialog.h"

#include "ui/Window.h"

CZETabDialog::CZETabDialog(ui::UINT templateId, ui::Wnd* parent) : CZEDialog(templateId, parent) {}

CZETabDialog::~CZETabDialog()
{
    m_nActiveTab = -1;
    m_wndTab.DestroyWindow();
    DestroyWindow();
}

void CZETabDialog::SetActiveTab(int index)
{
    if (index == m_nActiveTab)
        return;
    m_nActiveTab = index;
    m_wndTab.SetActiveTab(index, false);
}

ui::BOOL CZETabDialog::OnInitDialog()
{
    CZEDialog::OnInitDialog();
    return ui::TRUE;
}

int CZETabDialog::OnCreate(ui::CREATESTRUCTW* create)
{
    if (CZEDialog::WindowProc(ui::WM_CREATE, 0, reinterpret_cast<ui::LPARAM>(create)) == -1)
        return -1;
    return m_wndTab.Create(ui::RECT{}, this) ? 0 : -1;
}

ui::LRESULT CZETabDialog::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    if (message == ZE_GetChangeActiveTabMessage()) {
        m_nActiveTab = int(wParam);
        // The nonzero answer lets CZETabWnd::SetActiveTab go ahead; 0 would make it refuse. The
        // index is recorded before the pages swap.
        return 1;
    }
    if (message == ui::WM_SIZE) {
        const ui::LRESULT result = CZEDialog::WindowProc(message, wParam, lParam);
        // A size message may come before OnCreate has made the tab window.
        if (m_wndTab.GetSafeHwnd())
            m_wndTab.SetWindowPos(nullptr, 0, 0, ui::LOWORD(lParam), ui::HIWORD(lParam),
                                  ui::SWP_NOMOVE | ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
        return result;
    }
    return CZEDialog::WindowProc(message, wParam, lParam);
}
