#include "ZEPlainListCtrl.h"

#include "ui/Window.h"

void CZEPlainListCtrl::ClearRows()
{
    ReleaseAll();
    // ReleaseAll drops the selection ranges with the rows; a list filled
    // again must still select.
    m_pRanges = std::make_unique<CQFSelRangeList>();
    m_nContentLength = 0;
    m_nFirstVisible = -1;
    m_nAnchor = m_nEnd = -1;
    if (GetSafeHwnd())
        Invalidate();
}

ui::LRESULT CZEPlainListCtrl::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_SIZE: {
        const ui::LRESULT result = CZEListCtrl::WindowProc(message, wParam, lParam);
        RecalcLayout();
        return result;
    }
    case ui::WM_RBUTTONDOWN:
    case ui::WM_RBUTTONUP:
        return 0;
    default:
        return CZEListCtrl::WindowProc(message, wParam, lParam);
    }
}
