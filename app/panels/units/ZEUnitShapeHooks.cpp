/*
 * Adds to two frame panels the behaviour that a list of rows cannot express. For the rectangle,
 * the stroke type sets both durations and switches them on or off; for the custom rectangle, an
 * offset pair shifts four points together. Each OnCtrlNotify looks at the sender first, passes
 * other notices to the base, and otherwise takes the notice over, changes the panel's values,
 * writes them to the unit and refreshes it. Both classes find their rows by fixed position, so the
 * row tables and the constants here have to agree.
 */
#include "ZEUnitShapeHooks.h"

#include <algorithm>

#include "ZECommonCtrlWnd.h"
#include "ZENotifyCodes.h"
#include "ZEOffsetCtrls.h"
#include "ZEUnitAdjustRecords.h"
#include "ZEUnitAdjustTarget.h"

namespace {

// The rectangle's rows: stroke type, enter and exit durations.
constexpr int kStrokeRow = 1, kEnterRow = 5, kExitRow = 6;
// The custom rectangle's offset pair.
constexpr int kOffsetRow = 0;

std::vector<SZE_ADJUST_ROW> RowsOf(const SZE_UNIT_ADJUST_RECORD* record)
{
    return record ? std::vector<SZE_ADJUST_ROW>(record->rows.begin(), record->rows.end())
                  : std::vector<SZE_ADJUST_ROW>{};
}

// Peeks at the sender without freeing the notice, so it can still go to the base. A code other
// than ZE_NOTIFY_VALUE_CHANGED, or a zero lParam, gives null.
const void* SenderOf(ui::WPARAM code, ui::LPARAM lParam)
{
    return code == ZE_NOTIFY_VALUE_CHANGED && lParam ? reinterpret_cast<const ui::SZE_NOTIFY_DATA*>(lParam)->sender
                                                     : nullptr;
}

} // namespace

// ---- Rectangle -----------------------------------------------------------------

CZEShapeRectClip::CZEShapeRectClip(const SZE_UNIT_ADJUST_RECORD* record)
    : CZERectFrameUnitAdjust(record, RowsOf(record), record ? record->barMode : 1)
{
}

void CZEShapeRectClip::UpdateDurationControls()
{
    const bool on = m_rows.ValueAt(kStrokeRow) != 1;
    for (int row : {kEnterRow, kExitRow})
        if (auto* control = static_cast<CZECommonCtrlWnd*>(m_rows.WindowAt(row)); control && control->GetSafeHwnd())
            control->EnableControl(on);
}

int CZEShapeRectClip::LoadValues()
{
    const int result = CZERectFrameUnitAdjust::LoadValues();
    UpdateDurationControls();
    return result;
}

void CZEShapeRectClip::RefreshControls()
{
    CZERectFrameUnitAdjust::RefreshControls();
    UpdateDurationControls();
}

ui::LRESULT CZEShapeRectClip::OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam)
{
    // The base has to get lParam before a CZENotifyRecord is made from it, because that record
    // frees the notice.
    if (SenderOf(code, lParam) != m_rows.WindowAt(kStrokeRow)) {
        const ui::LRESULT result = CZERectFrameUnitAdjust::OnCtrlNotify(code, lParam);
        UpdateDurationControls();
        return result;
    }
    CZENotifyRecord record(lParam); // freed here
    // The record is made before this test, so the notice is freed even with no unit.
    if (!m_pUnit)
        return 0;
    // Type 1 draws no animation; another type gives a stopped one 1.0 s.
    const bool still = m_rows.ValueAt(kStrokeRow) == 1;
    // Both durations count tenths: type 1 turns a 25 into 0, and leaving type 1 turns that 0 into
    // 10, while a duration above 0 keeps its value.
    for (int row : {kEnterRow, kExitRow})
        if (still)
            m_rows.SetValueAt(row, 0);
        else if (m_rows.ValueAt(row) == 0)
            m_rows.SetValueAt(row, 10);
    UpdateDurationControls();
    CZEUnitAdjustTarget target(m_pUnit, CZEUnitAdjustTarget::SINGLE);
    for (int row : {kStrokeRow, kEnterRow, kExitRow})
        m_rows.WriteRow(target, row, SZE_ADJUST_KEYS{});
    RefreshUnit();
    return 0;
}

CZEBaseUnitAdjust* ZE_MakeShapeRectClip(const SZE_UNIT_ADJUST_RECORD* record) { return new CZEShapeRectClip(record); }

// ---- Custom rectangle ------------------------------------------------------------

CZEShapeCustomRectClip::CZEShapeCustomRectClip(const SZE_UNIT_ADJUST_RECORD* record)
    : CZEPolyFrameUnitAdjust(record, RowsOf(record))
{
    // Top left, bottom left, bottom right, top right; the fourth point in.
    static constexpr SZE_FPOINT kPoints[4] = {{0.2f, 0.2f}, {0.2f, 0.8f}, {0.8f, 0.8f}, {0.5f, 0.2f}};
    std::copy(std::begin(kPoints), std::end(kPoints), m_defaultPoints);
    std::copy(std::begin(kPoints), std::end(kPoints), m_pPoints);
}

void CZEShapeCustomRectClip::ResetExtraDefaults()
{
    CZEPolyFrameUnitAdjust::ResetExtraDefaults();
    // Clears the stored pair without moving the points, so the next change is measured from 0.
    m_fOffset[0] = m_fOffset[1] = 0;
}

void CZEShapeCustomRectClip::InitLabels()
{
    CZEPolyFrameUnitAdjust::InitLabels();
    if (auto* offset = static_cast<CZEPairCtrlWnd*>(m_rows.WindowAt(kOffsetRow))) {
        offset->m_first.SetRange(-1.0f, 1.0f);
        offset->m_second.SetRange(-1.0f, 1.0f);
    }
}

ui::LRESULT CZEShapeCustomRectClip::OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam)
{
    auto* offset = static_cast<CZEPairCtrlWnd*>(m_rows.WindowAt(kOffsetRow));
    if (!offset || SenderOf(code, lParam) != offset)
        return CZEPolyFrameUnitAdjust::OnCtrlNotify(code, lParam);
    CZENotifyRecord record(lParam); // freed here
    if (!m_pUnit)
        return 0;
    const float x = offset->m_first.m_fValue, y = offset->m_second.m_fValue;
    // The points move by the change, not by the offset itself: going from 0 to 0.25 adds 0.25 to
    // each x, and then going to 0.1 adds -0.15.
    const float dx = x - m_fOffset[0], dy = y - m_fOffset[1];
    m_fOffset[0] = x;
    m_fOffset[1] = y;
    for (int i = 0; i < 4; ++i) {
        m_pPoints[i] = {m_pPoints[i].x + dx, m_pPoints[i].y + dy};
        CommitPointToFrame(i);
    }
    for (int i = 0; i < 4; ++i)
        WritePoint(i);
    RefreshUnit();
    RefreshControls();
    return 0;
}

CZEBaseUnitAdjust* ZE_MakeShapeCustomRectClip(const SZE_UNIT_ADJUST_RECORD* record)
{
    return new CZEShapeCustomRectClip(record);
}
