/*
 * Describes the easing and colour preset popups as button grids and supplies the windows and
 * dialogs that show them. Each grid popup window copies its grid's numbers into its own fields,
 * and its overrides return the grid, the scaled outer size and a dialog built on the same grid, so
 * these have to agree. The easing popup looks its grid up by kind each time, while the colour grid
 * is fixed. The style popup uses no grid: it has a fixed size and holds a dialog of its own.
 */
#include "ZEAppPopups.h"

#include "ZEStylePopupDlg.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "ZEScale.h"

namespace {

// The curves: 42 x 38 pictures 10 apart, the first row the straight line and
// steps, then rows of six; curve i + 1 is reported for button i.
constexpr SZE_POPUP_GRID EaseGrid(int count, int columns, int rows, int hidden)
{
    SZE_POPUP_GRID grid;
    grid.imageBase = ZE_EASE_FIRST_IMAGE;
    grid.count = count;
    grid.columns = columns;
    grid.rows = rows;
    grid.buttonWidth = 42;
    grid.buttonHeight = 38;
    grid.rule = EZE_POPUP_ROWS::EaseRows;
    grid.gap = 10;
    grid.tooltipBase = ZE_EASE_FIRST_TOOLTIP;
    // A button index, so 1 is the second button; -1 matches no button.
    grid.hiddenButton = hidden;
    grid.firstValue = 1;
    grid.reportBase = 1;
    return grid;
}

// Each entry holds the kind, the grid and the unscaled outer size, which is the grid plus 20 each
// way. Six columns take 6 * 42 + 5 * 10 = 302, so 322; six rows take 6 * 38 + 5 * 10 = 278, so
// 298. A change to a grid needs new sizes here.
constexpr SZE_EASE_KIND kEaseKinds[] = {
    {2, EaseGrid(23, 6, 5, -1), 322, 250},  // no back, elastic or bounce curves
    {3, EaseGrid(2, 2, 1, -1), 114, 58},    // the straight line and steps
    {0, EaseGrid(32, 6, 6, 1), 322, 298},   // steps hidden, its place kept
    {-1, EaseGrid(32, 6, 6, -1), 322, 298}, // every curve
};

constexpr SZE_POPUP_GRID ColorPresetGrid()
{
    SZE_POPUP_GRID grid;
    grid.imageBase = ZE_COLOR_PRESET_FIRST_IMAGE;
    grid.count = ZE_COLOR_PRESET_COUNT;
    grid.columns = 1;
    grid.rows = ZE_COLOR_PRESET_COUNT;
    grid.buttonWidth = 86;
    grid.buttonHeight = 22;
    grid.rule = EZE_POPUP_ROWS::Column;
    grid.gap = 2;
    grid.firstValue = 0;
    grid.reportBase = 0;
    return grid;
}
constexpr SZE_POPUP_GRID kColorPresetGrid = ColorPresetGrid();
// Written out rather than worked out from the grid, so a change in the number of presets needs a
// matching height.
constexpr int kColorPresetWidth = 118, kColorPresetHeight = 454;

} // namespace

const SZE_EASE_KIND& ZE_EaseKind(int kind)
{
    // Kinds are matched by value, not by position in the table.
    for (const SZE_EASE_KIND& entry : kEaseKinds)
        if (entry.kind == kind)
            return entry;
    // An unknown kind gets the last entry, so the one with every curve has to stay at the end.
    return kEaseKinds[std::size(kEaseKinds) - 1];
}

// ---- easing ----

CZEEaseGraphPopupDlg::CZEEaseGraphPopupDlg(CZERoundRectWnd* popup, int kind, int selectedValue)
    : CZEBasePopupDlg(popup, ZE_EaseKind(kind).grid, selectedValue, ZE_POPUP_GRID_TEMPLATE), m_nKind(kind)
{
}

CZEEaseGraphPopupWnd::CZEEaseGraphPopupWnd(ui::Wnd* owner, gdi::COLORREF color, int backgroundId)
    : CZEBasePopupWnd(owner, color, backgroundId)
{
    // Fills the grid fields for kind 0 with a selection of -1, so they hold usable numbers before
    // a caller sets its own.
    SetValues(-1, 0);
}

void CZEEaseGraphPopupWnd::SetValues(int selected, int kind)
{
    m_nValue = selected;
    // The kind is kept as given, and every later lookup resolves an unknown one to the same
    // fallback. Call this before the dialog is made, since MakeDialog passes on the kind and value
    // of that moment.
    m_nKind = kind;
    const SZE_POPUP_GRID& grid = ZE_EaseKind(kind).grid;
    m_nFirstId = grid.imageBase;
    m_nCount = grid.count;
    m_nColumns = grid.columns;
    m_nRows = grid.rows;
    m_nItemWidth = grid.buttonWidth;
    m_nItemHeight = grid.buttonHeight;
}

SZE_POPUP_GRID CZEEaseGraphPopupWnd::GridRecord() const { return ZE_EaseKind(m_nKind).grid; }

gdi::SIZE CZEEaseGraphPopupWnd::PopupSize() const
{
    const SZE_EASE_KIND& entry = ZE_EaseKind(m_nKind);
    return gdi::SIZE{ZE_ScaleInt(entry.width), ZE_ScaleInt(entry.height)};
}

std::unique_ptr<CZEBasePopupDlg> CZEEaseGraphPopupWnd::MakeDialog(const SZE_POPUP_GRID& /*grid*/)
{
    // The grid passed in is not needed, because the dialog finds the same one from the kind.
    return std::make_unique<CZEEaseGraphPopupDlg>(this, m_nKind, m_nValue);
}

// ---- colour presets ----

CZEColorPresetPopupDlg::CZEColorPresetPopupDlg(CZERoundRectWnd* popup, int selectedIndex)
    : CZEBasePopupDlg(popup, kColorPresetGrid, selectedIndex, ZE_POPUP_COLOR_TEMPLATE)
{
}

void CZEColorPresetPopupDlg::SetupButtons()
{
    // The base goes first because the loop works on the buttons it sets up.
    CZEBasePopupDlg::SetupButtons();
    for (int i = 0; i < GetButtonCount() && i < ZE_COLOR_PRESET_COUNT; ++i) {
        CZEImageButton& button = *GetButton(i);
        // The 80 x 16 bar fitted into the button less its insets.
        const int w = m_nButtonWidth - 2 * button.m_nHorzInset, h = m_nButtonHeight - 2 * button.m_nVertInset;
        // The smaller ratio keeps the bar's 5:1 shape inside the button: a space of 120 x 20 gives
        // min(1.5, 1.25) = 1.25 and a bar of 100 x 20.
        const double fit = std::min(w / 80.0, h / 16.0);
        // The tiny addition keeps a product that lands just under a whole number from losing a
        // pixel when it is truncated.
        button.SetDrawnImage(
            ZE_DrawColorPresetBar(kZEColorPresetPalettes[i], int(80 * fit + 1e-9), int(16 * fit + 1e-9)));
    }
}

CZEColorPresetPopupWnd::CZEColorPresetPopupWnd(ui::Wnd* owner, gdi::COLORREF color, int backgroundId)
    : CZEBasePopupWnd(owner, color, backgroundId)
{
    const SZE_POPUP_GRID& grid = kColorPresetGrid;
    m_nFirstId = grid.imageBase;
    m_nCount = grid.count;
    m_nColumns = grid.columns;
    m_nRows = grid.rows;
    m_nItemWidth = grid.buttonWidth;
    m_nItemHeight = grid.buttonHeight;
}

SZE_POPUP_GRID CZEColorPresetPopupWnd::GridRecord() const { return kColorPresetGrid; }

gdi::SIZE CZEColorPresetPopupWnd::PopupSize() const
{
    return gdi::SIZE{ZE_ScaleInt(kColorPresetWidth), ZE_ScaleInt(kColorPresetHeight)};
}

std::unique_ptr<CZEBasePopupDlg> CZEColorPresetPopupWnd::MakeDialog(const SZE_POPUP_GRID& /*grid*/)
{
    // The value serves directly as the index, since this grid counts from 0.
    return std::make_unique<CZEColorPresetPopupDlg>(this, m_nValue);
}

ui::BOOL CZEStylePopupWnd::Create(ui::Wnd* owner)
{
    if (!CZERoundRectWnd::Create(owner))
        return ui::FALSE;
    // The size can be set only once the base has created the window.
    MoveWindow(0, 0, ZE_ScaleInt(255), ZE_ScaleInt(405), ui::TRUE);
    return ui::TRUE;
}

int CZEStylePopupWnd::InitLayout()
{
    // Runs before the insets are raised below, so that they start from the base's values.
    CZERoundRectWnd::InitLayout();
    auto dialog = std::make_unique<CZEStylePopupDlg>(this, m_pNotifyTarget);
    // On failure the local pointer frees the dialog, and neither the inset nor the companion has
    // been changed.
    if (!dialog->Create(ZE_STYLE_POPUP_TEMPLATE, this))
        return 0;
    // Raises each inset to at least 10 scaled units: unscaled, 6 becomes 10 and 14 stays.
    m_szInset = gdi::SIZE{std::max(ZE_ScaleInt(10), m_szInset.cx), std::max(ZE_ScaleInt(10), m_szInset.cy)};
    m_pCompanion = std::move(dialog);
    return 1;
}
