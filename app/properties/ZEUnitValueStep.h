// The undo step of a generated unit's edit in its property pane: the
// values that changed since the edit's snapshot, the unit named by its
// media's pool and index (a timeline clip shows its media's unit), so the
// step finds the unit again after other steps.
// Pushed at OK; nothing when no value changed. UI thread.
#pragma once

#include <memory>

#include "ZEUndoSeams.h"

class CUndoValueData;
class CZEEIFClipUnit;
class CZEMediaData;
class CZEValueData;

// Where a unit is: index in the pool of storeKind.
struct SZE_UNIT_PLACE {
    int storeKind = -1;
    int index = -1;
};

class CZEUndoUnitValuesCmd : public CZEUndoCmd {
public:
    CZEUndoUnitValuesCmd(const SZE_UNIT_PLACE& place, std::unique_ptr<CUndoValueData> record);
    ~CZEUndoUnitValuesCmd() override;
    int GetKind() const override { return ZE_UNDO_CMD_UNIT_VALUES; }
    int Undo() override { return Apply(0); }
    int Redo() override { return Apply(1); }

private:
    // Side 0 the values before, 1 after; 0 when the unit is gone.
    int Apply(int side);

    SZE_UNIT_PLACE m_place;
    std::unique_ptr<CUndoValueData> m_pRecord;
};

// Pushes the step of unit (the wrapper of media's unit) against snapshot;
// answers 1 when a step was pushed.
int ZE_PushUnitValueStep(CZEEIFClipUnit* unit, CZEMediaData* media, const CZEValueData* snapshot);

