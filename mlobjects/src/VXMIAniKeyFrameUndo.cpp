// Undo and redo of CVXMIAniKeyFrame edits: the difference between two states
// of a list as a pair of CVXMIKFrameUndoValue sides, and applying a side.
#include <algorithm>
#include <cstring>
#include <functional>

#include "VXMIAniKeyFrame.h"
#include "VXMIKFrameUndoValue.h"

namespace {

// Holds two lists' locks, always taken in address order, so that two threads
// comparing the same pair the other way round cannot deadlock.
class PairLock {
public:
    // std::less gives a total order even for pointers to unrelated objects, which a plain
    // comparison does not promise. For a list compared with itself both references name one mutex,
    // which is then entered twice.
    PairLock(CVXMutex& a, CVXMutex& b)
        : m_first(std::less<CVXMutex*>()(&a, &b) ? a : b), m_second(&a == &m_first ? b : a)
    {
        m_first.Enter();
        m_second.Enter();
    }
    PairLock(const PairLock&) = delete;
    PairLock& operator=(const PairLock&) = delete;
    ~PairLock()
    {
        m_second.Leave();
        m_first.Leave();
    }

private:
    // Must stay declared before m_second, whose initialiser reads it: members are initialised in
    // the order of declaration.
    CVXMutex& m_first;
    CVXMutex& m_second;
};

// A parameter's value at a key as a unit value of the parameter's kind.
CVXXUnitValue* UnitValue(const CVXMIObjKeyFrame& object, int parameter, int key)
{
    if (object.IsFloat()) {
        float v = 0.0f;
        object.GetValue(key, &v);
        return new CVXUnitFloatValue(parameter, v);
    }
    int32_t v = 0;
    object.GetValue(key, &v);
    return new CVXUnitIntValue(parameter, v);
}

// Parameters of different kinds count as changed even when their numbers agree. Floats are
// compared by value, so 0.0 and -0.0 are the same, while a NaN differs even from itself and is
// recorded.
bool SameValue(const CVXMIObjKeyFrame& a, const CVXMIObjKeyFrame& b, int key)
{
    if (a.IsFloat() != b.IsFloat())
        return false;
    if (a.IsFloat()) {
        float x = 0.0f, y = 0.0f;
        a.GetValue(key, &x);
        b.GetValue(key, &y);
        return x == y;
    }
    int32_t x = 0, y = 0;
    a.GetValue(key, &x);
    b.GetValue(key, &y);
    return x == y;
}

bool SameArray(const CVXArray<int>& a, const CVXArray<int>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

} // namespace

// Describes keys the other state does not have, so each entry carries the position and every
// parameter's value instead of differences; ApplyUndo has nothing else to fill a newly grown key
// with.
void CVXMIAniKeyFrame::AddUndoKeys(CVXMIKFrameUndoValue& side, const CVXMIAniKeyFrame& list, int from, int to)
{
    for (int i = from; i < to; ++i) {
        auto* entry = new CVXMIKFrameUndoKeyValue(i, list.m_positions[i]);
        for (int j = 0; j < list.m_objects.GetCount(); ++j)
            entry->GetUnitValues()->Add(UnitValue(*list.m_objects[j], j, i));
        side.AddKeyEntry(entry);
    }
}

// This list is the state after the edit, and undo leads back to the state passed in. With 2 keys
// before and 3 now, the undo side gets key count 2, and the redo side gets key count 3 and a full
// entry for key 2. The caller owns the result, which is null when no difference was found.
CVXIFKFrameUndoData* CVXMIAniKeyFrame::UndoData(CVXMIAniKeyFrame* before) const
{
    if (!before)
        return nullptr;
    PairLock lock(m_lock, before->m_lock);
    const CVXMIAniKeyFrame& now = *this;
    auto undo = std::make_unique<CVXMIKFrameUndoValue>(before->m_positions.GetCount());
    auto redo = std::make_unique<CVXMIKFrameUndoValue>(now.m_positions.GetCount());

    const struct {
        int id;
        int32_t then, now;
    } attributes[] = {
        {EVX_KFRAME_ATTR_TYPE, before->m_nType, now.m_nType},
        {EVX_KFRAME_ATTR_CLIP_LENGTH, before->m_nClipLength, now.m_nClipLength},
        {EVX_KFRAME_ATTR_START_INDEX, before->m_nStartIndex, now.m_nStartIndex},
        {EVX_KFRAME_ATTR_SECTION_IN, before->m_nSectionIn, now.m_nSectionIn},
        {EVX_KFRAME_ATTR_SECTION_OUT, before->m_nSectionOut, now.m_nSectionOut},
    };
    for (const auto& a : attributes) {
        if (a.then != a.now) {
            undo->AddAttribute(a.id, a.then);
            redo->AddAttribute(a.id, a.now);
        }
    }
    // Kept apart from the table above because the speed is a float; ApplyUndo copies its bits back
    // unchanged.
    if (before->m_fSpeed != now.m_fSpeed) {
        undo->AddFloatAttribute(before->m_fSpeed);
        redo->AddFloatAttribute(now.m_fSpeed);
    }

    const CVXArray<int>* baseThen = before->m_pBasePositions.get();
    const CVXArray<int>* baseNow = now.m_pBasePositions.get();
    // Both sides are recorded even when one of them is null, as having no base array is itself a
    // state to return to.
    if ((baseThen == nullptr) != (baseNow == nullptr) || (baseThen && !SameArray(*baseThen, *baseNow))) {
        undo->SetBasePositions(baseThen);
        redo->SetBasePositions(baseNow);
    }

    const int common = std::min(before->m_positions.GetCount(), now.m_positions.GetCount());
    // Parameters are paired by index, not by name, and only as far as both lists have them.
    const int parameters = std::min(before->m_objects.GetCount(), now.m_objects.GetCount());
    for (int i = 0; i < common; ++i) {
        const bool moved = before->m_positions[i] != now.m_positions[i];
        CVXMIKFrameUndoKeyValue* undoKey = nullptr;
        CVXMIKFrameUndoKeyValue* redoKey = nullptr;
        for (int j = 0; j < parameters; ++j) {
            const CVXMIObjKeyFrame& then = *before->m_objects[j];
            const CVXMIObjKeyFrame& present = *now.m_objects[j];
            if (SameValue(then, present, i))
                continue;
            // The two entries are made together at the first differing value, so an unchanged key
            // gets none. A position of -1 tells ApplyUndo to leave the key where it is.
            if (!undoKey) {
                undoKey = new CVXMIKFrameUndoKeyValue(i, moved ? before->m_positions[i] : -1);
                redoKey = new CVXMIKFrameUndoKeyValue(i, moved ? now.m_positions[i] : -1);
                undo->AddKeyEntry(undoKey);
                redo->AddKeyEntry(redoKey);
            }
            undoKey->GetUnitValues()->Add(UnitValue(then, j, i));
            redoKey->GetUnitValues()->Add(UnitValue(present, j, i));
        }
        // A key that moved but kept its values still needs an entry: for a move from 20 to 25 the
        // undo side holds 20 and the redo side 25, with no values.
        if (!undoKey && moved) {
            undo->AddKeyEntry(new CVXMIKFrameUndoKeyValue(i, before->m_positions[i]));
            redo->AddKeyEntry(new CVXMIKFrameUndoKeyValue(i, now.m_positions[i]));
        }
    }
    // At most one of these two calls adds anything, since common is the smaller of the two key
    // counts.
    AddUndoKeys(*undo, *before, common, before->m_positions.GetCount());
    AddUndoKeys(*redo, now, common, now.m_positions.GetCount());

    // A change of the base positions alone still counts: dropping it would
    // lose the normal-speed positions on undo.
    if (undo->GetKeyCount() == redo->GetKeyCount() && undo->IsEmpty())
        return nullptr;
    return new CVXIFKFrameUndoData(undo.release(), redo.release());
}

void CVXMIAniKeyFrame::UndoRedo(CVXIFKFrameUndoValue* side)
{
    // A whole list (IsOrgValue 1) is installed by the engine, not applied.
    if (!side || side->IsOrgValue())
        return;
    // A side of another class is ignored, because its contents cannot be read here.
    if (const auto* diff = dynamic_cast<const CVXMIKFrameUndoValue*>(side)) {
        CVXMutexLock lock(m_lock);
        ApplyUndo(*diff);
    }
}

// The caller holds the lock. The steps run from the key count through attributes and base
// positions to single keys, and end with the repairs that keep the arrays the same length.
void CVXMIAniKeyFrame::ApplyUndo(const CVXMIKFrameUndoValue& side)
{
    const int count = side.GetKeyCount();
    // The size is set first because the entries below address keys by index, and those outside the
    // list are skipped. A negative count leaves the size alone.
    if (count >= 0 && count != m_positions.GetCount()) {
        for (CVXMIObjKeyFrame* object : m_objects)
            object->SetCount(count);
        m_positions.SetSize(count);
    }

    if (const CVXUnitValueArray* attributes = side.GetAttributes()) {
        for (CVXXUnitValue* a : *attributes) {
            int32_t v;
            std::memcpy(&v, a->GetData(), sizeof v);
            switch (a->GetKey()) {
            case EVX_KFRAME_ATTR_TYPE: m_nType = static_cast<EVX_KEYFRM_TYPE>(v); break;
            case EVX_KFRAME_ATTR_CLIP_LENGTH: m_nClipLength = v; break;
            case EVX_KFRAME_ATTR_START_INDEX: m_nStartIndex = v; break;
            case EVX_KFRAME_ATTR_SECTION_IN: m_nSectionIn = v; break;
            case EVX_KFRAME_ATTR_SECTION_OUT: m_nSectionOut = v; break;
            // Copied from the raw data and not from v, since converting the int would change the
            // number.
            case EVX_KFRAME_ATTR_SPEED: std::memcpy(&m_fSpeed, a->GetData(), sizeof m_fSpeed); break;
            default: break;
            }
        }
    }

    switch (side.GetBaseAction()) {
    case CVXMIKFrameUndoValue::kBaseInstall:
        // A copy is installed, so the side keeps its own array and can be applied again on a later
        // undo or redo.
        m_pBasePositions = std::make_unique<CVXArray<int>>(*side.GetBasePositions());
        break;
    case CVXMIKFrameUndoValue::kBaseRemove: m_pBasePositions.reset(); break;
    case CVXMIKFrameUndoValue::kBaseKeep: break;
    }

    for (CVXMIKFrameUndoKeyPos* entry : side.GetKeyEntries()) {
        const int i = entry->GetIndex();
        if (i < 0 || i >= m_positions.GetCount())
            continue;
        if (entry->GetPosition() != -1)
            m_positions[i] = entry->GetPosition();
        if (CVXUnitValueArray* values = entry->GetUnitValues())
            for (CVXXUnitValue* v : *values)
                if (v->GetKey() >= 0 && v->GetKey() < m_objects.GetCount())
                    m_objects[v->GetKey()]->SetValue(i, v->GetData());
    }

    // A side meant for another state of the list must still leave one value
    // and one base position per key, and a start index on a key.
    FitValueCounts();
    if (m_pBasePositions && m_pBasePositions->GetCount() != m_positions.GetCount())
        m_pBasePositions->SetSize(m_positions.GetCount());
    // A start index that still names a key is kept as the side recorded it; only one out of range
    // is recomputed, here with the restored section and positions.
    if (m_nStartIndex < -1 || m_nStartIndex >= m_positions.GetCount())
        FollowSection();
}
