// CZEOptionPageEdit: the options' second page (template 313): the default
// length in seconds of each kind of generated unit and of transitions, and
// the drop mode (insert or overwrite). Durations reach the store, which hands
// them to the engine at once. Owned by the options' tab dialog; UI thread
// only.
#pragma once

#include <array>

#include "ZENumCtrl.h"
#include "ZEOptionBaseDlg.h"

// One duration row: its label, number box and unit label ids, the label's
// text and the settings key (7, key).
struct SZE_DURATION_ROW {
    int labelId, boxId, unitId, textId, key;
};
// In their order on the page, top to bottom.
inline constexpr std::array<SZE_DURATION_ROW, 7> ZE_DURATION_ROWS = {{
    {11081, 11082, 11331, 6967, 1},
    {11023, 11024, 11329, 6866, 2},
    {11014, 11017, 11328, 6552, 3},
    {11013, 11016, 11327, 6863, 0},
    {11015, 11018, 11330, 6571, 4},
    {11067, 11068, 11332, 6006, 5},
    {11323, 11324, 11333, 7482, 6},
}};

// The longest timeline in seconds the engine allows (the boxes' maximum);
// 86399 without an engine.
int ZE_MaxTimelineSeconds();

class CZEOptionPageEdit : public CZEOptionBaseDlg {
public:
    enum : int { ID_RESET = 11138, ID_TITLE = 11137, ID_DURATION_LABEL = 11012, ID_DROP_LABEL = 11400, ID_DROP = 11401 };

    explicit CZEOptionPageEdit(ui::Wnd* parent);

    ui::BOOL OnInitDialog() override;
    void OnAfterInit(ui::WPARAM wParam, ui::LPARAM lParam) override;
    void Refresh() override;
    void Layout(int cx, int cy) override;
    // A number box's change (false for any other window).
    bool OnBoxChanged(ui::HWND box);
    void OnDropModeChange();
    void OnReset();

    uint8_t m_nOpenDropMode = 0;
    CZEImageButton m_btnReset;
    CZEStatic m_lblTitle, m_lblDurations, m_lblDrop;
    std::array<CZEStatic, 7> m_lblRows, m_lblUnits;
    std::array<CZEIntNumCtrl, 7> m_numRows;
    CZEComboBox m_cmbDrop;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    int OnCreate(ui::CREATESTRUCTW* create);
};
