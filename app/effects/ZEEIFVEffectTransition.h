// The transition wrappers (CZEEIFVEffectTransition: five int values, the
// variant in value 1) and the trans-filter wrappers
// (CZEEIFVEffectTransFilter: the variant in value 0), one generic class per
// family keyed by the class's first id; the named classes are aliases
// (ZEEIFTransitionClasses.h). What a class answers comes from its runs in
// ZEEIFEffectRecords.h. UI thread.
#pragma once

#include <span>

#include "ZEEIFEffectRecords.h"
#include "ZEEIFWrappers.h"

class CZEEIFVEffectTransition : public CZEEIFTransition {
public:
    // Makes the engine transition of the class (null when the engine made
    // none) and writes id's variant to value 1 (not for the fade).
    CZEEIFVEffectTransition(int classId, int id, CVXInterface* engine);

    int GetCategory() const { return 0; }
    // The class's id of the variant in value 1 (the fade: always 0).
    int GetId() const override;
    int GetEffectId() const { return GetId(); }
    int GetGroupTextId() const override;
    int GetNameTextId() const override;
    int GetImageId() const override;

    int SnapshotValues(CZEValueData* list) override;
    // The first five entries by position as values 0-4.
    void ApplyValueList(CZEValueData* list) override;
    CUndoValueData* MakeUndoData(CZEValueData* snapshot, int flag) override;
    void ApplyUndoValues(CUndoValueData* record, int side) override;
    // For values 0-4: the pair (id, now, old) when the engine's differs.
    void AddChangedValueToUndo(int id, CUndoValueData* record, const int* old);
    // "VID0"-"VID4"; 0 without an engine transition.
    int SaveXml(CZEProjElement* element) override;
    // Values 0-4 back; "reverse" is 0 for projects up to "1, 0, 0, 0", and a
    // variant outside the class's run is not taken (the id must come back
    // unchanged).
    int LoadXml(CZEProjElement* element) override;

    static std::span<const SZE_TRANSITION_RUN> Runs() { return kZETransitionRuns; }

private:
    const SZE_TRANSITION_RUN* CurrentRun() const;
    bool IsFade() const { return ClassId() == 0; }
    int Value(int id) const;
    // The first id of the concrete class.
    virtual int ClassId() const = 0;
};

class CZEEIFVEffectTransFilter : public CZEEIFTransFilter {
public:
    // Makes the engine trans-filter of the class (null when the engine made
    // none) and writes id's variant to value 0.
    CZEEIFVEffectTransFilter(int classId, int id, CVXInterface* engine);

    int GetCategory() const { return 0; }
    // The class's first id plus the variant in value 0.
    int GetId() const override;
    int GetEffectId() const { return GetId(); }
    int GetGroupTextId() const override;
    int GetNameTextId() const override;
    int GetImageId() const override;
    // Value 0 back when the variant lies in the class's run.
    int LoadXml(CZEProjElement* element) override;

    static std::span<const SZE_TRANSITION_RUN> Runs() { return kZETransFilterRuns; }

private:
    const SZE_TRANSITION_RUN* CurrentRun() const;
    virtual int ClassId() const = 0;
};

template <int First>
class CZEEIFVETOf final : public CZEEIFVEffectTransition {
public:
    CZEEIFVETOf(int id, CVXInterface* engine) : CZEEIFVEffectTransition(First, id, engine) {}

private:
    int ClassId() const override { return First; }
};

template <int First>
class CZEEIFVETFilterOf final : public CZEEIFVEffectTransFilter {
public:
    CZEEIFVETFilterOf(int id, CVXInterface* engine) : CZEEIFVEffectTransFilter(First, id, engine) {}

private:
    int ClassId() const override { return First; }
};

// The wrapper of id (transitions 0-140, trans-filters 0-108) with its engine
// object, or null for another id (no engine call) or when the engine made
// none.
CZEEIFTransition* ZE_MakeTransition(int id, CVXInterface* engine);
CZEEIFTransFilter* ZE_MakeTransFilter(int id, CVXInterface* engine);
