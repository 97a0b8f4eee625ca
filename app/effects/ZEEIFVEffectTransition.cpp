/*
 * Ties transition and trans-filter ids to engine objects and back. A run gives consecutive ids
 * their class, engine kind and consecutive variant numbers: a constructor turns the id into a
 * variant and stores it in the engine, and GetId turns the stored variant back into an id, so
 * that, but for the fade, the id follows what a load or an undo writes. Transitions hold the
 * variant in value 1, trans-filters in value 0. Undo, value lists and XML handle a transition's
 * five values; the factories choose the class from tables built when compiling and drop a wrapper
 * without an engine object.
 */
#include "ZEEIFVEffectTransition.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

#include "UndoValueData.h"
#include "VXIFFeatureUnit.h"
#include "VXInterface.h"
#include "VXLog.h"
#include "ZEProjDoc.h"
#include "ZEProjElement.h"
#include "ZEValueData.h"

const SZE_TRANSITION_RUN* ZE_FindRunById(std::span<const SZE_TRANSITION_RUN> runs, int id)
{
    // The end is exclusive: firstId 20 with count 3 covers 20, 21 and 22, and 23 gives null unless
    // another run has it.
    for (const SZE_TRANSITION_RUN& run : runs)
        if (id >= run.firstId && id < run.firstId + run.count)
            return &run;
    return nullptr;
}

const SZE_TRANSITION_RUN* ZE_FindRunByVariant(std::span<const SZE_TRANSITION_RUN> runs, int classId, int variant)
{
    for (const SZE_TRANSITION_RUN& run : runs)
        if (run.classId == classId && variant >= run.firstVariant && variant < run.firstVariant + run.count)
            return &run;
    return nullptr;
}

int ZE_ClassVariantCount(std::span<const SZE_TRANSITION_RUN> runs, int classId)
{
    int count = 0;
    for (const SZE_TRANSITION_RUN& run : runs)
        if (run.classId == classId)
            count += run.count;
    return count;
}

namespace {

// Bounds the value ids, 0 to 4, in snapshot, apply, undo, save and load, so that these stay in
// step. Value 1 is the variant GetId goes by.
constexpr int kTransitionValues = 5;

// The k-th number of the run for the id, the run's own for a class of one
// id, 0 for an id outside every run of the class.
int RunNumber(std::span<const SZE_TRANSITION_RUN> runs, int classId, int id, int SZE_TRANSITION_RUN::*field)
{
    // A class of one id is looked up by its class number, which must therefore lie in its own run;
    // the id passed in is ignored.
    if (ZE_ClassVariantCount(runs, classId) == 1) {
        const SZE_TRANSITION_RUN* run = ZE_FindRunById(runs, classId);
        return run ? run->*field : 0;
    }
    const SZE_TRANSITION_RUN* run = ZE_FindRunById(runs, id);
    // The field holds the first id's number and the others follow on: with firstId 20 and 500 in
    // the field, id 22 gives 502. An id in another class's run gives 0.
    return run && run->classId == classId ? run->*field + (id - run->firstId) : 0;
}

int GroupText(std::span<const SZE_TRANSITION_RUN> runs, int classId)
{
    const SZE_TRANSITION_RUN* run = ZE_FindRunById(runs, classId);
    return run ? run->groupText : 0;
}

// True when every number of the loaded project's version is at most those
// of "1, 0, 0, 0" (such files stored "reverse" wrongly).
bool LoadedUpToFirstRelease()
{
    const SZE_VERSION_RANGE& loaded = ZE_GetVersionRecord(ZE_VERSION_LOADED_PROJECT);
    constexpr int first[4] = {1, 0, 0, 0};
    for (int i = 0; i < 4; ++i)
        if (loaded.upper[i] > first[i])
            return false;
    return true;
}

} // namespace

// --- Transitions ---

CZEEIFVEffectTransition::CZEEIFVEffectTransition(int classId, int id, CVXInterface* engine)
    : CZEEIFTransition(nullptr, id, engine)
{
    const SZE_TRANSITION_RUN* run = ZE_FindRunById(Runs(), id);
    if (!run || run->classId != classId || !engine)
        return;
    m_pTransition = engine->CreateTransition(0, run->kind);
    // With firstId 30 and firstVariant 4, id 32 becomes variant 6; GetId reverses this sum. Class
    // 0 skips the write and keeps the engine's starting variant.
    if (m_pTransition && classId != 0) {
        const int variant = run->firstVariant + (id - run->firstId);
        m_pTransition->SetValue(1, &variant);
    }
}

int CZEEIFVEffectTransition::Value(int id) const
{
    int value = 0;
    if (m_pTransition)
        m_pTransition->GetValue(id, &value);
    return value;
}

const SZE_TRANSITION_RUN* CZEEIFVEffectTransition::CurrentRun() const
{
    return ZE_FindRunByVariant(Runs(), ClassId(), Value(1));
}

int CZEEIFVEffectTransition::GetId() const
{
    if (IsFade())
        return 0;
    const int variant = Value(1);
    const SZE_TRANSITION_RUN* run = ZE_FindRunByVariant(Runs(), ClassId(), variant);
    // Variant 6 in a run with firstVariant 4 and firstId 30 gives 32. A variant in no run of the
    // class falls back to the class id plus the variant.
    return run ? run->firstId + (variant - run->firstVariant) : ClassId() + variant;
}

int CZEEIFVEffectTransition::GetGroupTextId() const { return GroupText(Runs(), ClassId()); }
int CZEEIFVEffectTransition::GetNameTextId() const
{
    return RunNumber(Runs(), ClassId(), GetId(), &SZE_TRANSITION_RUN::nameText);
}
int CZEEIFVEffectTransition::GetImageId() const
{
    return RunNumber(Runs(), ClassId(), GetId(), &SZE_TRANSITION_RUN::preview);
}

int CZEEIFVEffectTransition::SnapshotValues(CZEValueData* list)
{
    if (!list)
        return 0;
    // The order is a contract with ApplyValueList, which goes by position: entry 0 must be value
    // 0, and so on up to entry 4.
    for (int id = 0; id < kTransitionValues; ++id)
        list->SetInt(id, Value(id));
    return 1;
}

void CZEEIFVEffectTransition::ApplyValueList(CZEValueData* list)
{
    if (!list || !m_pTransition)
        return;
    // The position is taken as the value id; the entry's key is not looked at. A shorter list sets
    // its leading values alone, and the entries used must be ints for the cast to hold.
    for (int id = 0; id < kTransitionValues && id < list->GetCount(); ++id)
        m_pTransition->SetValue(id, static_cast<const int*>(list->GetAt(id)->GetValueAddress()));
}

void CZEEIFVEffectTransition::AddChangedValueToUndo(int id, CUndoValueData* record, const int* old)
{
    if (!record || !old || id < 0 || id >= kTransitionValues)
        return;
    // The engine must already hold the new value here. With 7 now and 3 before, the pair is (7,
    // 3); equal values add nothing.
    const int now = Value(id);
    if (now != *old)
        record->AddPair(id, int32_t(now), int32_t(*old));
}

// With a snapshot taken before a change, the record holds the differences from it; without one, it
// holds the current values, and only then is flag used. The caller owns the result, which is null
// when the record came out empty.
CUndoValueData* CZEEIFVEffectTransition::MakeUndoData(CZEValueData* snapshot, int flag)
{
    std::unique_ptr<CUndoValueData> record;
    if (snapshot) {
        record = std::make_unique<CUndoPairValueData>();
        for (int i = 0; i < snapshot->GetCount(); ++i) {
            const CZETypeValue* entry = snapshot->GetAt(i);
            if (entry->GetType() == ZE_VALUE_INT)
                AddChangedValueToUndo(entry->m_nKey, record.get(), static_cast<const int*>(entry->GetValueAddress()));
        }
    } else {
        CZEValueData values;
        SnapshotValues(&values);
        record = std::make_unique<CUndoSingleValueData>(&values, flag);
    }
    return record->GetCount() > 0 ? record.release() : nullptr;
}

void CZEEIFVEffectTransition::ApplyUndoValues(CUndoValueData* record, int side)
{
    if (!record || !m_pTransition || !record->Select(side, 0))
        return;
    // Select already stands on the first entry, hence the do loop: calling SelectNext first would
    // skip it.
    do {
        int length = 0;
        if (const void* value = record->GetSelectedValue(&length))
            m_pTransition->SetValue(record->GetSelectedKey(), static_cast<const int*>(value));
    } while (record->SelectNext());
    record->ClearSelection();
}

int CZEEIFVEffectTransition::SaveXml(CZEProjElement* element)
{
    if (!m_pTransition || !element)
        return 0;
    for (int id = 0; id < kTransitionValues; ++id)
        element->SetVIDAttribute(id, Value(id));
    return 1;
}

int CZEEIFVEffectTransition::LoadXml(CZEProjElement* element)
{
    if (!element || !m_pTransition)
        return 1;
    for (std::unique_ptr<CZEProjAtt> attribute = element->FirstAttribute(); attribute;) {
        const int id = attribute->GetVID();
        int value = attribute->GetInt();
        if (id == 0 && LoadedUpToFirstRelease())
            value = 0;
        if (id == 1 && !IsFade() && !ZE_FindRunByVariant(Runs(), ClassId(), value)) {
            // Another variant would make this another transition on the next save.
            VXI_LogOut(EVX_LOG_WARNING, "transition %d: variant %d not of its class, kept", GetId(), value);
        } else if (id >= 0 && id < kTransitionValues) {
            m_pTransition->SetValue(id, &value);
        }
        if (!attribute->Next())
            break;
    }
    return 1;
}

// --- Trans-filters ---

CZEEIFVEffectTransFilter::CZEEIFVEffectTransFilter(int classId, int id, CVXInterface* engine)
    : CZEEIFTransFilter(nullptr, id, engine)
{
    const SZE_TRANSITION_RUN* run = ZE_FindRunById(Runs(), id);
    if (!run || run->classId != classId || !engine)
        return;
    m_pTransFilter = engine->CreateTransFilter(0, run->kind);
    if (m_pTransFilter) {
        const int variant = run->firstVariant + (id - run->firstId);
        m_pTransFilter->SetValue(0, &variant);
    }
}

int CZEEIFVEffectTransFilter::GetId() const
{
    int variant = 0;
    if (m_pTransFilter)
        m_pTransFilter->GetValue(0, &variant);
    // Undoes the constructor's sum only where firstId minus firstVariant equals the class id:
    // class 10 with variant 2 gives 12. Runs added to a class must keep that difference.
    return ClassId() + variant;
}

int CZEEIFVEffectTransFilter::GetGroupTextId() const { return GroupText(Runs(), ClassId()); }
int CZEEIFVEffectTransFilter::GetNameTextId() const
{
    return RunNumber(Runs(), ClassId(), GetId(), &SZE_TRANSITION_RUN::nameText);
}
int CZEEIFVEffectTransFilter::GetImageId() const
{
    return RunNumber(Runs(), ClassId(), GetId(), &SZE_TRANSITION_RUN::preview);
}

int CZEEIFVEffectTransFilter::LoadXml(CZEProjElement* element)
{
    if (!element || !m_pTransFilter)
        return 1;
    for (std::unique_ptr<CZEProjAtt> attribute = element->FirstAttribute(); attribute;) {
        // "VID" with letters after it counts as value 0 too.
        const char* name = attribute->GetName();
        const char* vid = name ? std::strstr(name, "VID") : nullptr;
        // atoi gives 0 for text without a leading number as well, so VID, VID0 and VIDx count here
        // and VID3 does not. The null test must come first, as vid + 3 needs a match.
        if (vid && std::atoi(vid + 3) == 0) {
            const int value = attribute->GetInt();
            if (ZE_FindRunByVariant(Runs(), ClassId(), value))
                m_pTransFilter->SetValue(0, &value);
            else
                VXI_LogOut(EVX_LOG_WARNING, "trans-filter %d: variant %d not of its class, kept", GetId(), value);
        }
        if (!attribute->Next())
            break;
    }
    return 1;
}

// --- Factories ---

namespace {

template <class Unit>
using UnitMaker = Unit* (*)(int id, CVXInterface* engine);

template <class Unit, template <int> class Class, int First>
Unit* MakeUnit(int id, CVXInterface* engine)
{
    return new Class<First>(id, engine);
}

constexpr int ClassOfId(std::span<const SZE_TRANSITION_RUN> runs, int id)
{
    // Repeats the search of ZE_FindRunById because a template argument needs a constexpr function.
    // An id in no run gives -1.
    for (const SZE_TRANSITION_RUN& run : runs)
        if (id >= run.firstId && id < run.firstId + run.count)
            return run.classId;
    return -1;
}

template <size_t... I>
constexpr std::array<UnitMaker<CZEEIFTransition>, sizeof...(I)> TransitionMakers(std::index_sequence<I...>)
{
    return {&MakeUnit<CZEEIFTransition, CZEEIFVETOf, ClassOfId(kZETransitionRuns, int(I))>...};
}

template <size_t... I>
constexpr std::array<UnitMaker<CZEEIFTransFilter>, sizeof...(I)> TransFilterMakers(std::index_sequence<I...>)
{
    return {&MakeUnit<CZEEIFTransFilter, CZEEIFVETFilterOf, ClassOfId(kZETransFilterRuns, int(I))>...};
}

constexpr auto kTransitionMakers = TransitionMakers(std::make_index_sequence<ZE_TRANSITION_ID_COUNT>());
constexpr auto kTransFilterMakers = TransFilterMakers(std::make_index_sequence<ZE_TRANSFILTER_ID_COUNT>());

} // namespace

CZEEIFTransition* ZE_MakeTransition(int id, CVXInterface* engine)
{
    // The unsigned comparison refuses negative ids too, before the id is used as an index.
    if (unsigned(id) >= unsigned(ZE_TRANSITION_ID_COUNT) || !engine)
        return nullptr;
    std::unique_ptr<CZEEIFTransition> wrapper(kTransitionMakers[size_t(id)](id, engine));
    // An engine object that could not be made shows here as null, and unique_ptr then deletes the
    // wrapper. Otherwise the caller takes it over.
    return wrapper->GetTransition() ? wrapper.release() : nullptr;
}

CZEEIFTransFilter* ZE_MakeTransFilter(int id, CVXInterface* engine)
{
    if (unsigned(id) >= unsigned(ZE_TRANSFILTER_ID_COUNT) || !engine)
        return nullptr;
    std::unique_ptr<CZEEIFTransFilter> wrapper(kTransFilterMakers[size_t(id)](id, engine));
    return wrapper->GetTransFilter() ? wrapper.release() : nullptr;
}
