// Pools of the cache of realised drawing objects: CVXGCUnitPool is a shared
// pool of one unit kind with a limit of idle units and a unit for the null
// kind; CVXObjGCUnitPool is one owner's list of holds. Owned by
// CVXGCUnitMgr; shared pools are used under its pool lock, owners' lists
// under its registry lock. Not copyable.
#pragma once

#include <cstdint>
#include <new>
#include <type_traits>

#include "VXDefs.h"
#include "VXGCUnit.h"
#include "VXRObjPool.h"

class CVXLogObject;

class VX_API CVXGCUnitPool : public CVXRObjPool {
public:
    // limit -1: no limit.
    explicit CVXGCUnitPool(int32_t limit) : m_nLimit(limit) {}
    // Releases the null unit, then every listed unit.
    ~CVXGCUnitPool() override;

    // The unit realising object (found by hash code, or made and listed);
    // the pool's null unit for a null or disabled pen, border or brush; null
    // when object is null or cannot be realised. No reference is added.
    virtual CVXGCUnit* FindOrCreate(const CVXLogObject* object) = 0;
    // Makes the null unit when there is none; 1 when it exists after.
    virtual int CreateNullUnit() { return 0; }

    // Over the limit, drops every unit only the pool holds (newest first).
    void Trim();
    // Gives back the pool's own reference on unit (its null unit or a
    // listed one), which then leaves the pool; nothing for another unit.
    void ReleaseShared(CVXGCUnit* unit);

    int32_t GetLimit() const { return m_nLimit; }
    CVXGCUnit* GetNullUnit() const { return m_pNullUnit; }
    // Unchecked: 0 <= i < GetCount().
    CVXGCUnit* GetUnit(int i) const { return static_cast<CVXGCUnit*>(GetAt(i)); }

protected:
    // A new empty unit of the pool's kind, or null.
    virtual CVXGCUnit* NewUnit() const = 0;
    // The listed unit of object's hash code, else a new realised and listed one.
    CVXGCUnit* FindOrAdd(const CVXLogObject* object);

    int32_t m_nLimit;
    CVXGCUnit* m_pNullUnit = nullptr;
};

// The shared pools differ in unit kind, limit and how their null unit is
// realised (makeNull, a member of the unit's realised class; nullptr: no
// null unit, and disabled objects are realised like any other).
template <class Unit, int32_t kLimit, auto kMakeNull>
class VX_API CVXGCUnitPoolOf : public CVXGCUnitPool {
    static constexpr bool kHasNullUnit = !std::is_null_pointer_v<decltype(kMakeNull)>;

public:
    CVXGCUnitPoolOf() : CVXGCUnitPool(kLimit) {}

    CVXGCUnit* FindOrCreate(const CVXLogObject* object) override
    {
        if (!object)
            return nullptr;
        if constexpr (kHasNullUnit) {
            if (object->IsNullType() || !object->IsEnable())
                return CreateNullUnit() ? m_pNullUnit : nullptr;
        }
        return FindOrAdd(object);
    }

    int CreateNullUnit() override
    {
        if constexpr (!kHasNullUnit) {
            return 0;
        } else {
            if (m_pNullUnit)
                return 1;
            Unit* unit = new (std::nothrow) Unit();
            if (!unit)
                return 0;
            if (!unit->CreateNull(kMakeNull)) {
                unit->Release();
                return 0;
            }
            m_pNullUnit = unit;
            return 1;
        }
    }

protected:
    CVXGCUnit* NewUnit() const override { return new (std::nothrow) Unit(); }
};

class VX_API CVXGCFontPool final : public CVXGCUnitPoolOf<CVXGCFont, 40, nullptr> {};
class VX_API CVXGCPenPool final : public CVXGCUnitPoolOf<CVXGCPen, 20, &CVXPen::CreateNullPen> {};
class VX_API CVXGCBorderPool final : public CVXGCUnitPoolOf<CVXGCBorder, 20, &CVXPen::CreateNullBorder> {};
class VX_API CVXGCBrushPool final : public CVXGCUnitPoolOf<CVXGCBrush, 20, &CVXBrush::CreateNullBrush> {};

// One owner's holds (CVXObjGCUnit) on units of one type; no limit.
class VX_API CVXObjGCUnitPool final : public CVXRObjPool {
public:
    // Index of the first hold on a unit of hash code hash, or -1.
    int Find(uint32_t hash) const;
    // Unchecked: 0 <= i < GetCount().
    CVXObjGCUnit* GetHold(int i) const { return static_cast<CVXObjGCUnit*>(GetAt(i)); }
};
