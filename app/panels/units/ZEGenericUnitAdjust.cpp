/*
 * Runs a parameter panel from a list of rows and the tables in its record. Binding reads the unit
 * into m_rows and refreshes the controls; a user's change arrives as a notification or a command,
 * is traced to its row and written back, followed by one picture refresh. Pop-ups and presets work
 * through fill functions that turn a key into values for several target rows. m_rows is the shared
 * state: values are set there first and WriteRow then sends them to the unit, so a row must be set
 * before it is written.
 */
#include "ZEGenericUnitAdjust.h"

#include <algorithm>

#include "ZEEIFClipUnit.h"
#include "ZENotifyCodes.h"
#include "ZENumCtrl.h"
#include "ZEOffsetCtrls.h"
#include "ZEScale.h"
#include "ZEStatic.h"
#include "ZETextWidth.h"
#include "ZEUnitAdjustTarget.h"
#include "ui/kit/Dialog.h"

namespace {

// Finds the pop-up table that a row drives; null means an ordinary row. A negative row never
// matches, even if a table entry holds the same negative number.
const SZE_UNIT_PRESET_POPUP* PresetPopup(const SZE_UNIT_ADJUST_RECORD* record, int row)
{
    if (!record)
        return nullptr;
    for (const SZE_UNIT_PRESET_POPUP& popup : record->popups)
        if (popup.row == row && row >= 0)
            return &popup;
    return nullptr;
}

// A target list ends at its first negative entry or at max: {4, 5, -1} with max 3 gives 2. A full
// list needs no end mark.
int TargetCount(const int* targets, int max)
{
    int n = 0;
    while (n < max && targets[n] >= 0)
        ++n;
    return n;
}

} // namespace

CZEGenericUnitAdjust::CZEGenericUnitAdjust(const SZE_UNIT_ADJUST_RECORD* record, std::vector<SZE_ADJUST_ROW> rows)
    : CZEBaseUnitAdjust(record), m_rows(std::move(rows))
{
}

CZEGenericUnitAdjust::~CZEGenericUnitAdjust() = default;

void CZEGenericUnitAdjust::InitLabels()
{
    // The record's own list of labels to measure takes precedence over the labels of the rows.
    if (m_pRecord && !m_pRecord->measure.empty()) {
        MeasureLabelColumn(m_pRecord->measure.data(), int(m_pRecord->measure.size()));
    } else {
        const std::vector<int> ids = m_rows.LabelIds();
        MeasureLabelColumn(ids.data(), int(ids.size()));
    }
    // A column without the 75 minimum; a group of rows with its own.
    if (m_pRecord && m_pRecord->bareColumn)
        m_nLabelColumnWidth = ZE_ScaleInt(5) + ZE_GetMaxTextWidthById(m_pRecord->measure.data(),
                                                                      int(m_pRecord->measure.size()), m_pLabelFont);
    // -1 stands for no separate group column. At scale 1 a widest group text of 30 gives 50, the
    // minimum, and one of 60 gives 65.
    int group = -1;
    if (m_pRecord && !m_pRecord->groupMeasure.empty())
        group = std::max(ZE_ScaleInt(50),
                         ZE_ScaleInt(5) + ZE_GetMaxTextWidthById(m_pRecord->groupMeasure.data(),
                                                                 int(m_pRecord->groupMeasure.size()), m_pLabelFont));
    m_rows.InitLabels(m_nLabelColumnWidth, group);
    // Position pairs: fractions 0.0-1.0 (shown as percents, in boxes wide
    // enough for 100.0); note and hint lines in grey.
    for (int i = 0; i < m_rows.Count(); ++i) {
        const SZE_ADJUST_ROW& row = m_rows.RowAt(i);
        if (row.kind == ZE_ADJ_PAIR && row.conv == ZE_ADJ_PER_MILLE) {
            // The kind test above is what makes this cast valid.
            auto* pair = static_cast<CZEPairCtrlWnd*>(m_rows.WindowAt(i));
            pair->m_first.SetRange(0.0f, 1.0f);
            pair->m_second.SetRange(0.0f, 1.0f);
        } else if (row.kind == ZE_ADJ_NOTE && row.place != ZE_ADJ_PLACE_CAPTION && row.label != 6035) {
            static_cast<CZEStatic*>(m_rows.WindowAt(i))->m_clrText = 0x666666;
        }
    }
}

int CZEGenericUnitAdjust::LoadValues()
{
    if (m_pUnit) {
        CZEUnitAdjustTarget target(m_pUnit, CZEUnitAdjustTarget::SINGLE);
        m_rows.Read(target, SZE_ADJUST_KEYS{});
        // Pairs of thousandths show within 0-1000.
        for (int i = 0; i < m_rows.Count(); ++i)
            if (m_rows.RowAt(i).kind == ZE_ADJ_PAIR && m_rows.RowAt(i).conv == ZE_ADJ_PER_MILLE)
                m_rows.SetValueAt(i, std::clamp(m_rows.ValueAt(i, 0), 0, 1000),
                                  std::clamp(m_rows.ValueAt(i, 1), 0, 1000));
    }
    RefreshControls();
    // Returned for an unbound panel too, which just refreshes its controls from the values the
    // rows already hold.
    return 1;
}

void CZEGenericUnitAdjust::RefreshControls()
{
    m_rows.Refresh(true);
    CZEBaseUnitAdjust::RefreshControls();
}

void CZEGenericUnitAdjust::ApplyAllValues()
{
    if (!m_pUnit)
        return;
    CZEUnitAdjustTarget target(m_pUnit, CZEUnitAdjustTarget::WHOLE);
    // An order list in the record decides both the sequence and the choice of rows: a row missing
    // from it is not written here.
    if (m_pRecord && !m_pRecord->order.empty()) {
        for (int row : m_pRecord->order)
            m_rows.WriteRow(target, row, SZE_ADJUST_KEYS{});
    } else {
        m_rows.WriteAll(target, SZE_ADJUST_KEYS{});
    }
    RefreshUnit();
}

// Deals a flat list of values out to the target rows and returns how many it used. A pair takes
// two: with row 0 a pair and row 3 single, the values {500, 250, 7} put 500 and 250 in row 0 and 7
// in row 3, and the result is 3.
int CZEGenericUnitAdjust::SetRows(const int* targets, int count, const int* values, int valueCount)
{
    int used = 0;
    for (int k = 0; k < count && used < valueCount; ++k) {
        const int row = targets[k];
        // A row out of range uses up no value; the next target gets it.
        if (row < 0 || row >= m_rows.Count())
            continue;
        if (m_rows.RowAt(row).kind == ZE_ADJ_PAIR) {
            // A pair with just one value left is not half set; the dealing stops there.
            if (used + 1 >= valueCount)
                break;
            m_rows.SetValueAt(row, values[used], values[used + 1]);
            used += 2;
        } else {
            m_rows.SetValueAt(row, values[used++]);
        }
    }
    return used;
}

// Leaves the picture refresh to the caller, so several rows cost one refresh.
void CZEGenericUnitAdjust::WriteRows(const int* rows, int count)
{
    if (!m_pUnit)
        return;
    CZEUnitAdjustTarget target(m_pUnit, CZEUnitAdjustTarget::WHOLE);
    for (int k = 0; k < count; ++k)
        m_rows.WriteRow(target, rows[k], SZE_ADJUST_KEYS{});
}

// The result tells whether the row has a pop-up table to run, not whether a value changed: it is
// true even when the table gives nothing.
bool CZEGenericUnitAdjust::RunPresetPopup(int row, bool write)
{
    const SZE_UNIT_PRESET_POPUP* popup = PresetPopup(m_pRecord, row);
    if (!popup || !popup->fill)
        return false;
    const int count = TargetCount(popup->targets, 3);
    // Room for three targets that are all pairs.
    int values[6] = {};
    // The targets' current values stand where the table has none.
    for (int k = 0, at = 0; k < count; ++k) {
        values[at++] = m_rows.ValueAt(popup->targets[k], 0);
        if (m_rows.RowAt(popup->targets[k]).kind == ZE_ADJ_PAIR)
            values[at++] = m_rows.ValueAt(popup->targets[k], 1);
    }
    // The key is the table's base plus the selected item: base 100 and item 2 give 102. A result
    // of 0 or less leaves the target rows alone.
    const int given = popup->fill(popup->keyBase + m_rows.ValueAt(row), values);
    if (given > 0) {
        // Only the given number of values is dealt out, but the write below covers every target; a
        // row that got no new value is written with the one it holds.
        SetRows(popup->targets, count, values, given);
        if (write)
            WriteRows(popup->targets, count);
    }
    return true;
}

// Returns whether the caller should refresh the picture. Unbound, it writes nothing and just
// reports whether the row is valid.
bool CZEGenericUnitAdjust::WriteChanged(int row)
{
    if (row < 0 || !m_pUnit)
        return row >= 0;
    // Tested first because choosing a pop-up item means writing the rows its table targets; the
    // compare-first test below looks at the chosen row alone and could stop that.
    if (PresetPopup(m_pRecord, row)) {
        RunPresetPopup(row, true);
        return true;
    }
    const SZE_ADJUST_ROW& r = m_rows.RowAt(row);
    // A combo without a selection writes nothing.
    if (r.kind == ZE_ADJ_COMBO && m_rows.ValueAt(row) < 0)
        return false;
    // A switch or strip the unit already holds writes nothing.
    CZEUnitAdjustTarget reader(m_pUnit, CZEUnitAdjustTarget::SINGLE);
    if (m_rows.Unchanged(reader, row, SZE_ADJUST_KEYS{}))
        return false;
    CZEUnitAdjustTarget target(m_pUnit, CZEUnitAdjustTarget::SINGLE);
    m_rows.WriteRow(target, row, SZE_ADJUST_KEYS{});
    return true;
}

void CZEGenericUnitAdjust::ApplyColorPreset(int presetId)
{
    if (!m_pRecord || !m_pRecord->HasPresets() || !m_pRecord->preset.fill)
        return;
    const SZE_UNIT_ID_PRESET& preset = m_pRecord->preset;
    // An id outside the table changes nothing.
    if (presetId < preset.first || presetId > preset.last)
        return;
    const int count = TargetCount(preset.targets, 6);
    // Room for six targets that are all pairs. They start with the current values, so an entry the
    // preset's fill function leaves alone keeps its value.
    int values[12] = {};
    for (int k = 0, at = 0; k < count; ++k) {
        values[at++] = m_rows.ValueAt(preset.targets[k], 0);
        if (m_rows.RowAt(preset.targets[k]).kind == ZE_ADJ_PAIR)
            values[at++] = m_rows.ValueAt(preset.targets[k], 1);
    }
    const int given = preset.fill(presetId, values);
    if (given <= 0)
        return;
    // Has to come before the pop-up tables run, since RunPresetPopup takes its key from the pop-up
    // row's new value.
    SetRows(preset.targets, count, values, given);
    // A pop-up the preset set runs its own table (the centre of its item).
    std::vector<int> written(preset.targets, preset.targets + count);
    // The tables run without writing, and their targets join the list instead. With targets 0 and
    // 1, where row 1 is a pop-up that sets row 2, the list becomes 0, 1, 2 and is written in that
    // order.
    for (int k = 0; k < count; ++k)
        if (const SZE_UNIT_PRESET_POPUP* popup = PresetPopup(m_pRecord, preset.targets[k])) {
            RunPresetPopup(preset.targets[k], false);
            written.insert(written.end(), popup->targets, popup->targets + TargetCount(popup->targets, 3));
        }
    // The controls show the preset even without a unit; only the writing below needs one.
    RefreshControls();
    if (!m_pUnit)
        return;
    WriteRows(written.data(), int(written.size()));
    RefreshUnit();
}

void CZEGenericUnitAdjust::LayoutControls(int width, int height)
{
    (void)height;
    if (m_rows.Count() == 0 || !m_rows.WindowAt(0) || !m_rows.WindowAt(0)->GetSafeHwnd()) {
        // A panel without rows is just its bottom margin high. When rows exist but have no windows
        // yet, the height stays as it was.
        if (m_rows.Count() == 0)
            m_nTotalHeight = ZE_ScaleInt(16);
        return;
    }
    // Layout answers where the rows end: 200 at scale 1 makes a total height of 216.
    const int y = m_rows.Layout(width, 0, m_nLabelColumnWidth);
    m_nTotalHeight = y + ZE_ScaleInt(16);
}

void CZEGenericUnitAdjust::PaintLabels(gdi::Dc* dc) { m_rows.ExcludeFromClip(GetSafeHwnd(), dc); }

ui::LRESULT CZEGenericUnitAdjust::OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam)
{
    if (code != ZE_NOTIFY_VALUE_CHANGED)
        return CZEBaseUnitAdjust::OnCtrlNotify(code, lParam);
    // The record is freed on every path.
    CZENotifyRecord record(lParam);
    // Unbound, the notification is dropped before the row is looked up, so the rows are not
    // refreshed either.
    if (!m_pUnit || !record || !record.IsKind(ZE_NOTIFY_KIND_VALUE))
        return 0;
    // The sender has to be read before Free gives the record up. A sender that is no row gives a
    // negative number, which counts as written below.
    const int row = m_rows.RowOf(record.Sender());
    record.Free();
    const bool wrote = row < 0 || WriteChanged(row);
    // One refresh per action, also when no control of the panel sent it;
    // none when a compare-first row found the value already held.
    if (wrote)
        RefreshUnit();
    // Rows enabled by a value (a line width) follow it.
    if (row >= 0)
        m_rows.Refresh(true);
    return 0;
}

ui::LRESULT CZEGenericUnitAdjust::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    if (message == ui::WM_CREATE) {
        // The rows' controls become children of this window, so the base handles the creation
        // first; a failure of either ends it with -1.
        const ui::LRESULT result = CZEBaseUnitAdjust::WindowProc(message, wParam, lParam);
        if (result == -1 || !m_rows.Create(this))
            return -1;
        return result;
    }
    if (message == ui::WM_COMMAND) {
        // A negative answer means the command belongs to no row and goes on to the base class. For
        // a row the controls are refreshed before the write, and also when no unit is bound.
        const int row = m_rows.OnTemplateCommand(ui::LOWORD(wParam), ui::HIWORD(wParam));
        if (row >= 0) {
            m_rows.Refresh(true);
            if (m_pUnit && WriteChanged(row))
                RefreshUnit();
            return 0;
        }
    }
    return CZEBaseUnitAdjust::WindowProc(message, wParam, lParam);
}
