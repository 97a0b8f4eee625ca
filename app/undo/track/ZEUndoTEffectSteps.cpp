// The row steps of transition edits on the effect rows, recorded by the
// clip edits' adapter as they are made (a copy keeps a transition's values
// for the step that makes it again) and pushed as one transition command.
#include "ZEEIFWrappers.h"
#include "ZEUndoRun.h"
#include "ZEUndoTClipRecords.h"
#include "ZEUndoTEffectRecords.h"

namespace {

// Shared by the inserted and removed steps, which differ only in the record's kind. The index goes
// into the record and into its first range slot, so a null unit still gives a record that names
// its place, with range and copy left at their defaults.
CZEUndoTClipRecord UnitRecord(int kind, int trackKind, int trackIndex, int index, const CZEEIFFeatureUnit* unit)
{
    CZEUndoTClipRecord record;
    record.m_nKind = kind;
    record.m_nTrackKind = trackKind;
    record.m_nTrackIndex = trackIndex;
    record.m_nIndex = index;
    record.m_tf[0].index = index;
    if (unit) {
        record.m_tf[0].start = unit->GetSectionStart();
        record.m_tf[0].end = unit->GetSectionEnd();
        // The record owns this copy, so it no longer needs the row's unit once the step is
        // recorded.
        record.m_pTransFilter.reset(unit->CreateCopy(unit->m_pEngine));
    }
    return record;
}

} // namespace

void CZEUndoTClipMakeAdt::RecordTEffectInserted(int trackKind, int trackIndex, int index,
                                                const CZEEIFFeatureUnit* unit)
{
    m_records.push_back(UnitRecord(ZE_TCLIP_REC_TE_INSERTED, trackKind, trackIndex, index, unit));
}

// Range and copy are read from the unit during this call, so the unit must still exist here.
void CZEUndoTClipMakeAdt::RecordTEffectRemoved(int trackKind, int trackIndex, int index,
                                               const CZEEIFFeatureUnit* unit)
{
    m_records.push_back(UnitRecord(ZE_TCLIP_REC_TE_REMOVED, trackKind, trackIndex, index, unit));
}

void CZEUndoTClipMakeAdt::RecordTEffectRange(int trackKind, int trackIndex, const SZE_TCLIP_TF& before,
                                             const SZE_TCLIP_TF& after)
{
    CZEUndoTClipRecord record;
    record.m_nKind = ZE_TCLIP_REC_TE_RANGE;
    record.m_nTrackKind = trackKind;
    record.m_nTrackIndex = trackIndex;
    // The record goes by the index from before the change; the one after it is kept only in slot
    // 1.
    record.m_nIndex = before.index;
    record.m_tf[0] = before;
    record.m_tf[1] = after;
    m_records.push_back(std::move(record));
}

void CZEUndoTClipMakeAdt::RecordTEffectShift(int trackKind, int trackIndex, int index, int amount)
{
    CZEUndoTClipRecord record;
    record.m_nKind = ZE_TCLIP_REC_TE_SHIFT;
    record.m_nTrackKind = trackKind;
    record.m_nTrackIndex = trackIndex;
    record.m_nIndex = index;
    // For a shift m_nPosition carries the amount, not a place on the row, and no range slot is
    // filled.
    record.m_nPosition = amount;
    m_records.push_back(std::move(record));
}

int CZEUndoTClipMakeAdt::PushTEffect(int kind, int trackKind, int trackIndex, int select)
{
    // An edit that recorded no step pushes no command and answers 0.
    if (m_records.empty())
        return 0;
    auto* edit = new CZEUndoTEffectSteps(kind, std::move(m_records));
    // A moved-from container promises nothing about its contents; clearing it keeps these steps
    // out of the next command.
    m_records.clear();
    edit->m_nSelect[0] = trackKind;
    edit->m_nSelect[1] = trackIndex;
    // This third value is what the object's GetIndex answers.
    edit->m_nSelect[2] = select;
    return ZE_PushUndoCmd(new CZEUndoTEffectCmd(edit));
}
