// CZEBasePopupDlg: the content dialog of the picture-grid pop-ups (the
// selector's grid, the easing curves, the colour presets): one picture
// button per entry (ids 10925 + i), described by a constexpr grid record
// (image base, count, columns, rows, button size, row rule, tooltips, the
// hidden entry, how values map to buttons). A click writes the entry's value
// into the pop-up's selection value and posts ZE_CTRL_NOTIFY code 5 (lParam
// the pop-up, nothing to free) to the pop-up's owner. Owned by its pop-up,
// which it lies over; it owns its buttons. UI thread only.
#pragma once

#include <memory>
#include <vector>

#include "ZEBtnContents.h"
#include "ZEDialog.h"

class CZERoundRectWnd;

inline constexpr ui::UINT ZE_POPUP_GRID_TEMPLATE = 242, ZE_POPUP_COLOR_TEMPLATE = 160;
inline constexpr ui::UINT ZE_POPUP_FIRST_BUTTON_ID = 10925;
// The command range holds at most this many buttons.
inline constexpr int ZE_POPUP_MAX_BUTTONS = 60;

// Where the buttons go: row-major in the columns; the easing rows (the first
// row holds two, a new row starts at each i with i mod columns = 2); one
// column with a gap before every button.
enum class EZE_POPUP_ROWS { Grid, EaseRows, Column };

struct SZE_POPUP_GRID {
    int imageBase = 0;        // button i shows picture imageBase + i
    int count = 0;
    int columns = 0;
    int rows = 0;
    int buttonWidth = 0;      // at 100 %
    int buttonHeight = 0;
    EZE_POPUP_ROWS rule = EZE_POPUP_ROWS::Grid;
    int gap = 0;              // at 100 %, less twice gapTrim, each scaled on its own
    int gapTrim = 0;
    int tooltipBase = 0;      // button i's tooltip text tooltipBase + i; 0 none
    int hiddenButton = -1;    // made but hidden, its place kept
    int firstValue = 1;       // the selection value that selects button 0
    int reportBase = 0;       // a click on button i reports i + reportBase
};

// A grid entry: the picture, and the accent frame while it is selected.
class CZEPopupGridButton : public CZEImageButton {
public:
    void OnDraw(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::ButtonPaint& state) override;
};

class CZEBasePopupDlg : public CZEDialog {
public:
    CZEBasePopupDlg(CZERoundRectWnd* popup, const SZE_POPUP_GRID& grid, int selectedValue,
                    ui::UINT templateId = ZE_POPUP_GRID_TEMPLATE);
    ~CZEBasePopupDlg() override;

    // Makes the dialog over popup (hidden) and gives the pop-up the margins
    // max(marginX scaled, background width) and max(marginY scaled,
    // background height) and the dialog as its companion; false when the
    // dialog cannot be made (the pop-up's creation then fails).
    static bool MakeContent(CZERoundRectWnd* popup, std::unique_ptr<CZEBasePopupDlg> dialog, int marginX,
                            int marginY);

    ui::BOOL OnInitDialog() override;
    // Places the buttons by the grid's row rule.
    virtual void LayoutButtons();
    // Face 0x353535, picture image base + i, selected look with the accent
    // frame, inner margins 3 and 3 (not scaled), tooltips.
    virtual void SetupButtons();
    // SetupButtons, then the button of the selection value, when there is
    // one, selected; a value past the buttons selects nothing.
    virtual void ApplyInitialState();

    // The button a selection value selects; -1 none.
    int ButtonOfValue(int value) const;
    CZEImageButton* GetButton(int index) const;
    int GetButtonCount() const { return int(m_buttons.size()); }
    // Where button i lies in the dialog's client area.
    ui::RECT ButtonRect(int index) const;
    const SZE_POPUP_GRID& Grid() const { return m_grid; }

    int m_nSelected;        // the selection value
    int m_nButtonWidth;     // scaled
    int m_nButtonHeight;
    int m_nMargin = 0;
    int m_nGap;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
    // A click on button index: the value stored and reported.
    void Choose(int index);

    CZERoundRectWnd* m_pPopup;
    SZE_POPUP_GRID m_grid;
    std::vector<std::unique_ptr<CZEImageButton>> m_buttons;
};
