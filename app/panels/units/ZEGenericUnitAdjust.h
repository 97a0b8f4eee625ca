// CZEGenericUnitAdjust: the unit panel that walks its record's rows: it
// makes the rows' controls, labels them, resets, loads the unit into them
// and writes them (one value per changed control through the typed setter,
// every value through SetValue on a reset or preset, one refresh per
// action), runs its preset pop-ups, id presets and compare-first rows, and
// stacks the rows in the panels' rhythm. The factory builds it for every
// record; a panel a Part makes different is a thin subclass. UI thread.
#pragma once

#include <vector>

#include "ZEAdjustRows.h"
#include "ZEBaseUnitAdjust.h"
#include "ZEUnitAdjustRecords.h"

class CZEGenericUnitAdjust : public CZEBaseUnitAdjust {
public:
    // record: the factory's; rows: its rows, or the fallback's for the unit.
    CZEGenericUnitAdjust(const SZE_UNIT_ADJUST_RECORD* record, std::vector<SZE_ADJUST_ROW> rows);
    ~CZEGenericUnitAdjust() override;

    int LoadValues() override;
    void LayoutControls(int width, int height) override;
    void ApplyColorPreset(int presetId) override;
    void ResetExtraDefaults() override {}
    void InitLabels() override;
    void RefreshControls() override;
    void ApplyAllValues() override;
    void ResetControls() override { m_rows.Reset(); }
    void PaintLabels(gdi::Dc* dc) override;
    void DoDataExchange(ui::kit::DataExchange* dx) override { m_rows.Exchange(dx); }
    ui::LRESULT OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam) override;

    CZEAdjustRows& Rows() { return m_rows; }

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
    // A changed row written (a preset pop-up's targets, a compare row only
    // when the unit holds another value); answers whether to refresh.
    bool WriteChanged(int row);
    // Sets rows from values (a pair takes two); answers the values used.
    int SetRows(const int* targets, int count, const int* values, int valueCount);
    // The pop-up row's preset applied to its targets; false when row is no
    // preset pop-up.
    bool RunPresetPopup(int row, bool write);
    void WriteRows(const int* rows, int count);

    CZEAdjustRows m_rows;
};
