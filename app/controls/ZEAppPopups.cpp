#include "ZEAppPopups.h"

namespace {

// The grid of each mode: item count, columns, rows and the cell size at
// 100 % that gives the pop-up's size (6 x 51 + 16 = 322 wide, 6 x 47 + 16 =
// 298 high for the full set).
struct SZE_EASE_GRID {
    int count, columns, rows, itemWidth, itemHeight;
};
constexpr SZE_EASE_GRID kEaseGrids[] = {
    {32, 6, 6, 47, 43}, // 0: every curve
    {32, 6, 6, 47, 43}, // 1: the same set
    {23, 6, 4, 47, 54}, // 2: the curves without back and elastic
    {2, 2, 1, 45, 38},  // 3: linear and hold
};

} // namespace

CZEEaseGraphPopupWnd::CZEEaseGraphPopupWnd(ui::Wnd* owner, gdi::COLORREF color, int backgroundId)
    : CZEBasePopupWnd(owner, color, backgroundId)
{
    SetValues(-1, 0);
}

void CZEEaseGraphPopupWnd::SetValues(int selected, int mode)
{
    m_nSelected = selected;
    m_nMode = mode >= 0 && mode < int(std::size(kEaseGrids)) ? mode : 0;
    const SZE_EASE_GRID& grid = kEaseGrids[m_nMode];
    m_nFirstId = kFirstImage;
    m_nCount = grid.count;
    m_nColumns = grid.columns;
    m_nRows = grid.rows;
    m_nItemWidth = grid.itemWidth;
    m_nItemHeight = grid.itemHeight;
    m_nHighlight = selected >= 1 && selected <= grid.count ? selected : -1;
}

ui::LRESULT CZEEaseGraphPopupWnd::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    const int chosenBefore = m_nChosen;
    if (message == ui::WM_LBUTTONUP)
        m_nChosen = -1; // so that choosing the same item again is seen
    const ui::LRESULT result = CZEBasePopupWnd::WindowProc(message, wParam, lParam);
    if (message == ui::WM_LBUTTONUP) {
        if (m_nChosen >= 0)
            m_nSelected = m_nChosen + 1;
        else
            m_nChosen = chosenBefore;
    }
    return result;
}
