// CZEEIFUnit: what every wrapper of the units library shares beyond the clip
// plant's root: the value undo records (pairs of a change, whole-state
// records) and the anchor mode (value 1) that every engine unit keeps. The
// values a wrapper snapshots and applies are those of its kind's value list
// (ZEEIFUnitValues.h); an entry of another id or type is skipped, because the
// engine reads the layout the id implies. UI thread.
#pragma once

#include <vector>

#include "ZEEIFClipUnit.h"
#include "ZEEIFUnitValues.h"

class CZEEIFUnit : public CZEEIFClipUnit {
public:
    using CZEEIFClipUnit::CZEEIFClipUnit;

    int SnapshotValues(CZEValueData* list) override;
    void ApplyValues(const CZEValueData* list) override;
    void AddChangedValue(int id, CUndoPairValueData* record, const void* old) override;
    CUndoValueData* MakeUndoData(const CZEValueData* snapshot, int marker) override;
    void ApplyUndoData(CUndoValueData* record, int which) override;
    void SetValueFromAttribute(int id, CZEProjAtt* attribute) override;
    void SaveValues(CZEProjElement* element) override;
    void ApplySelectedValue(int id, const CZEValueData* list) override;
    void SnapshotCommonValues(CZEValueData* list) override;
    void AddChangedCommonValue(int id, const int* old, CUndoPairValueData* record) override;

    // The values this wrapper snapshots, in the order they are applied.
    virtual const std::vector<SZE_UNIT_VALUE_ID>& GetValueIds() const;

protected:
    // The type the id has for this wrapper, 0 for an id it does not move.
    int TypeOf(int id) const;
};

// The audio or video clip (kind 4) and the clip taken from a track (5):
// level (value 0) and mute (value 6).
class CZEEIFAVUnit : public CZEEIFUnit {
public:
    using CZEEIFUnit::CZEEIFUnit;
    int GetKind(int* sub) const override;
    int GetLevel() override;
    int SetLevel(int level) override;
    int GetLevelRange(int* minimum, int* maximum) override;
    int GetMute() override;
    int SetMute(int mute) override;
};

class CZEEIFTrackClipUnit : public CZEEIFAVUnit {
public:
    using CZEEIFAVUnit::CZEEIFAVUnit;
    int GetKind(int* sub) const override;
};

// The wrapper of ZE_NewEIFClipUnit for the unit, null for a kind outside 2-8
// or a sub-id outside its family. withAttributes: text and picture wrappers
// also get their attribute record.
CZEEIFClipUnit* ZE_NewEIFClipUnit(CVXIFObjUnit* unit, int withAttributes);
// Makes ZE_NewEIFClipUnit the clip plant's factory.
void ZE_RegisterEIFClipUnits();
