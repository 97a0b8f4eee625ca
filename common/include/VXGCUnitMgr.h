// CVXGCUnitMgr: the process-wide cache of realised drawing objects. Equal
// logical fonts, pens, borders and brushes share one realised unit, kept
// alive by reference counts; each owner (a graphic object) has its own list
// of holds, so its repeated requests skip the shared pools. Made by the
// editing engine at load (Create) and deleted at unload (Delete); any thread
// may get and release units: the registry lock guards owners and their
// holds, the pool lock the shared pools and every shared unit's count
// (always taken in that order).
#pragma once

#include <memory>

#include "VXArray.h"
#include "VXBase.h"
#include "VXDefs.h"
#include "VXGCUnitPool.h"
#include "VXMutex.h"

class CVXLogObject;

// The shared part: the pool lock and the four shared pools.
class VX_API CVXGCUnitAtt : public CVXObject {
public:
    CVXGCUnitAtt() = default;
    CVXGCUnitAtt(const CVXGCUnitAtt&) = delete;
    CVXGCUnitAtt& operator=(const CVXGCUnitAtt&) = delete;

    // The pool of a unit type (EVX_GC_UNIT_FONT ... BRUSH), else null.
    CVXGCUnitPool* GetPool(int unitType);

    CVXMutex m_lock;
    CVXGCFontPool m_fontPool;
    CVXGCPenPool m_penPool;
    CVXGCBorderPool m_borderPool;
    CVXGCBrushPool m_brushPool;
};

// One owner's entry: the owner (compared by address, not owned) and its
// holds by unit type 1-4.
class VX_API CVXObjGCUnitAtt : public CVXObject {
public:
    explicit CVXObjGCUnitAtt(CVXObject* owner) : m_pOwner(owner) {}
    CVXObjGCUnitAtt(const CVXObjGCUnitAtt&) = delete;
    CVXObjGCUnitAtt& operator=(const CVXObjGCUnitAtt&) = delete;
    // Gives back every hold however often the owner took it. Pool lock held.
    ~CVXObjGCUnitAtt() override;

    CVXObject* GetOwner() const { return m_pOwner; }
    // The list of a unit type 1-4, else null.
    CVXObjGCUnitPool* GetList(int unitType);

private:
    CVXObject* m_pOwner;
    CVXObjGCUnitPool m_lists[4];
};

class VX_API CVXGCUnitMgr : public CVXObject {
public:
    CVXGCUnitMgr(const CVXGCUnitMgr&) = delete;
    CVXGCUnitMgr& operator=(const CVXGCUnitMgr&) = delete;

    // The process-wide manager, made on the first call; null when it cannot
    // be made.
    static CVXGCUnitMgr* Create();
    // The manager, or null.
    static CVXGCUnitMgr* GetPtr();
    // Deletes the manager; nothing when there is none. No unit may be in use.
    static void Delete();

    // The shared unit realising object, held once more for owner (null: the
    // manager itself); give it back with Release once per call. Null for a
    // null object, one that is not a font, border, pen or brush, or one that
    // cannot be realised; the owner is registered even then. object is not
    // kept.
    CVXGCUnit* GetUnit(CVXLogObject* object, CVXObject* owner);
    void Release(CVXGCUnit* unit, CVXObject* owner) { ReleaseEx(unit, owner, 0); }
    // Gives back one of owner's holds on unit; with releaseShared also the
    // pool's own reference, which takes the unit out of its pool.
    void ReleaseEx(CVXGCUnit* unit, CVXObject* owner, int releaseShared);
    // Forgets owner: gives back all its holds and removes its entry. Every
    // owner calls it as it goes, so that a later object at the same address
    // starts afresh and the registry does not grow.
    void ReleaseOwner(CVXObject* owner);

    // Units in the shared pool of a unit type (1-4), the null unit not
    // counted; -1 for another type.
    int GetPoolCount(int unitType);
    // Registered owners.
    int GetOwnerCount();

protected:
    ~CVXGCUnitMgr() override;
    // owner's entry (null: the manager's), or null when none. Registry lock held.
    CVXObjGCUnitAtt* GetObjUnitAtt(CVXObject* owner);

private:
    CVXGCUnitMgr() = default;
    // Makes the locks; false when they cannot be made.
    bool Init();
    CVXObject* Key(CVXObject* owner) { return owner ? owner : this; }
    int FindOwner(CVXObject* key) const;

    std::unique_ptr<CVXGCUnitAtt> m_pAtt;
    CVXMutex m_registryLock;
    CVXOBJArray<CVXObjGCUnitAtt> m_registry;
};
