// The undo step of a generated unit's edit in its property pane: the
// values that changed since the edit's snapshot, the unit named by its
// media's pool and index (a timeline clip shows its media's unit), so the
// step finds the unit again after other steps.
// A title's step also holds the media's name before and after, as OK names
// the item after its text. Pushed at OK; nothing when no value (and no
// name) changed. UI thread.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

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
    // record may be null when only the name changed.
    CZEUndoUnitValuesCmd(const SZE_UNIT_PLACE& place, std::unique_ptr<CUndoValueData> record);
    // The media's name on side 0 (before) and side 1 (after).
    void SetNames(std::u16string before, std::u16string after);
    ~CZEUndoUnitValuesCmd() override;
    int GetKind() const override { return ZE_UNDO_CMD_UNIT_VALUES; }
    int Undo() override { return Apply(0); }
    int Redo() override { return Apply(1); }

private:
    // Side 0 the values before, 1 after; 0 when the unit is gone.
    int Apply(int side);

    SZE_UNIT_PLACE m_place;
    std::unique_ptr<CUndoValueData> m_pRecord;
    std::optional<std::u16string> m_names[2];
};

// Pushes the step of unit (the wrapper of media's unit) against snapshot;
// answers 1 when a step was pushed. oldName (non-null): the media's name
// before the edit, its present name the one after; a changed name is part
// of the step.
int ZE_PushUnitValueStep(CZEEIFClipUnit* unit, CZEMediaData* media, const CZEValueData* snapshot,
                         const char16_t* oldName = nullptr);

// Told once a step's values reached its unit (the step pushed, undone or
// redone), with the media whose unit it is, its own picture made again:
// whoever shows pictures of that unit makes theirs again (the main frame
// registers one for the bin and the timeline; none: nobody is told).
using ZEUnitPicturesListener = std::function<void(CZEMediaData* media)>;
void ZE_SetUnitPicturesListener(ZEUnitPicturesListener listener);

