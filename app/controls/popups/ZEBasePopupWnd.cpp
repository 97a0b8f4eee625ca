/*
 * Turns the grid fields set by the owner into a sized pop-up holding a button dialog. GridRecord
 * copies the fields, MakeDialog builds the content from that copy, and Create sizes the window.
 * The fields must therefore be set before Create, since later changes do not reach the dialog.
 */
#include "ZEBasePopupWnd.h"

#include "ZEScale.h"

namespace {
constexpr int kButtonSpacing = 4, kFrame = 16;
} // namespace

CZEBasePopupWnd::CZEBasePopupWnd(ui::Wnd* owner, gdi::COLORREF color, int backgroundId)
    : CZERoundRectWnd(owner, color, backgroundId)
{
}

SZE_POPUP_GRID CZEBasePopupWnd::GridRecord() const
{
    SZE_POPUP_GRID grid;
    grid.imageBase = m_nFirstId;
    grid.count = m_nCount;
    grid.columns = m_nColumns;
    grid.rows = m_nRows;
    grid.buttonWidth = m_nItemWidth;
    grid.buttonHeight = m_nItemHeight;
    grid.rule = EZE_POPUP_ROWS::Grid;
    grid.gap = 10;
    grid.gapTrim = 3;
    return grid;
}

gdi::SIZE CZEBasePopupWnd::PopupSize() const
{
    // Four columns of 32 give (32 + 4) * 4 + 16 = 160 at 100 %: 128 for the items, three gaps of 4
    // and a margin of 10 on both sides.
    return gdi::SIZE{ZE_ScaleInt((m_nItemWidth + kButtonSpacing) * m_nColumns + kFrame),
                     ZE_ScaleInt((m_nItemHeight + kButtonSpacing) * m_nRows + kFrame)};
}

ui::BOOL CZEBasePopupWnd::Create(ui::Wnd* owner)
{
    // Refuses a bad grid before any window exists.
    if (m_nColumns < 0 || m_nRows < 0 || m_nCount < 0 || m_nCount > ZE_POPUP_MAX_BUTTONS)
        return ui::FALSE;
    if (!CZERoundRectWnd::Create(owner))
        return ui::FALSE;
    const gdi::SIZE size = PopupSize();
    MoveWindow(0, 0, size.cx, size.cy, ui::TRUE);
    return ui::TRUE;
}

int CZEBasePopupWnd::InitLayout()
{
    CZERoundRectWnd::InitLayout();
    const gdi::SIZE margins = ContentMargins();
    return CZEBasePopupDlg::MakeContent(this, MakeDialog(GridRecord()), margins.cx, margins.cy) ? 1 : 0;
}

std::unique_ptr<CZEBasePopupDlg> CZEBasePopupWnd::MakeDialog(const SZE_POPUP_GRID& grid)
{
    return std::make_unique<CZEBasePopupDlg>(this, grid, m_nValue, ContentTemplate());
}

CZEBasePopupDlg* CZEBasePopupWnd::GetContent() const { return dynamic_cast<CZEBasePopupDlg*>(m_pCompanion.get()); }

CZEImageButton* CZEBasePopupWnd::GetButton(int index) const
{
    CZEBasePopupDlg* content = GetContent();
    return content ? content->GetButton(index) : nullptr;
}
