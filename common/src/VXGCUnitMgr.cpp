/*
 * Shares realised fonts, pens, borders and brushes between owners, matching them by the logical
 * object's hash. A request looks first in the owner's own list of holds and then in the pool for
 * its unit type. A hold keeps one reference on a pooled unit and counts the owner's requests
 * itself. The registry lock guards owners and their holds, the pool lock the shared units; code
 * that needs both takes the registry lock first, and reversing that order could deadlock.
 */
#include "VXGCUnitMgr.h"

#include <atomic>
#include <mutex>
#include <new>

#include "VXLog.h"
#include "VXLogObject.h"

namespace {

std::atomic<CVXGCUnitMgr*> g_pManager{nullptr};
std::mutex g_managerLock; // makes and deletes the manager

// The unit type realising a logical kind (pen and border swap numbers); 0
// for kinds the cache does not realise.
int UnitTypeOf(const CVXLogObject& object)
{
    switch (object.GetObjType()) {
    case EVX_LOG_OBJ_FONT:
        return EVX_GC_UNIT_FONT;
    case EVX_LOG_OBJ_BORDER:
        return EVX_GC_UNIT_BORDER;
    case EVX_LOG_OBJ_PEN:
        return EVX_GC_UNIT_PEN;
    case EVX_LOG_OBJ_BRUSH:
        return EVX_GC_UNIT_BRUSH;
    default:
        return 0;
    }
}

} // namespace

CVXObjGCUnitAtt::~CVXObjGCUnitAtt()
{
    // A hold counts the owner's unreleased requests; the owner is going, so
    // all of them end here or the shared unit would never be freed.
    for (CVXObjGCUnitPool& list : m_lists) {
        while (list.GetCount() > 0) {
            CVXRBase* hold = list.TakeAt(list.GetCount() - 1);
            // The count is read once before the loop, because the hold must not be touched after
            // its last Release.
            for (int n = hold->GetRef(); n > 0; --n)
                hold->Release();
        }
    }
}

CVXGCUnitPool* CVXGCUnitAtt::GetPool(int unitType)
{
    switch (unitType) {
    case EVX_GC_UNIT_FONT:
        return &m_fontPool;
    case EVX_GC_UNIT_PEN:
        return &m_penPool;
    case EVX_GC_UNIT_BORDER:
        return &m_borderPool;
    case EVX_GC_UNIT_BRUSH:
        return &m_brushPool;
    default:
        return nullptr;
    }
}

CVXObjGCUnitPool* CVXObjGCUnitAtt::GetList(int unitType)
{
    // The index is the type less one, so the font type must be at least 1 and the lists must reach
    // up to the brush type; other types get null.
    return unitType >= EVX_GC_UNIT_FONT && unitType <= EVX_GC_UNIT_BRUSH ? &m_lists[unitType - 1] : nullptr;
}

CVXGCUnitMgr* CVXGCUnitMgr::Create()
{
    std::lock_guard<std::mutex> guard(g_managerLock);
    if (CVXGCUnitMgr* manager = g_pManager.load())
        return manager;
    auto* manager = new (std::nothrow) CVXGCUnitMgr();
    if (!manager || !manager->Init()) {
        VXI_LogOut(EVX_LOG_WARNING, "CVXGCUnitMgr: cannot make the cache of drawing objects");
        delete manager;
        return nullptr;
    }
    // Published only after Init has succeeded, since GetPtr takes no lock and must not hand out a
    // half-made manager.
    g_pManager.store(manager);
    return manager;
}

CVXGCUnitMgr* CVXGCUnitMgr::GetPtr() { return g_pManager.load(); }

void CVXGCUnitMgr::Delete()
{
    // The pointer is cleared before the destructor runs, so GetPtr gives null from then on.
    // Callers must already have finished with a manager they fetched earlier.
    std::lock_guard<std::mutex> guard(g_managerLock);
    delete g_pManager.exchange(nullptr);
}

bool CVXGCUnitMgr::Init()
{
    m_pAtt.reset(new (std::nothrow) CVXGCUnitAtt());
    return m_pAtt && m_pAtt->m_lock.Init() && m_registryLock.Init();
}

CVXGCUnitMgr::~CVXGCUnitMgr()
{
    // Owners' holds first: they give back references on pooled units.
    CVXMutexLock registry(m_registryLock);
    if (m_pAtt) {
        // The inner scope gives this lock back before m_pAtt, which contains it, is destroyed.
        CVXMutexLock pools(m_pAtt->m_lock);
        m_registry.DeleteAll();
    }
    registry.Leave();
    m_pAtt.reset();
}

int CVXGCUnitMgr::FindOwner(CVXObject* key) const
{
    for (int i = 0; i < m_registry.GetCount(); ++i)
        if (m_registry.Get(i)->GetOwner() == key)
            return i;
    return -1;
}

CVXObjGCUnitAtt* CVXGCUnitMgr::GetObjUnitAtt(CVXObject* owner)
{
    if (!owner)
        return nullptr;
    const int i = FindOwner(owner);
    return i >= 0 ? m_registry.Get(i) : nullptr;
}

CVXGCUnit* CVXGCUnitMgr::GetUnit(CVXLogObject* object, CVXObject* owner)
{
    CVXMutexLock registry(m_registryLock);
    const int unitType = object ? UnitTypeOf(*object) : 0;
    CVXObject* key = Key(owner);
    const int found = FindOwner(key);
    CVXObjGCUnitAtt* entry = found >= 0 ? m_registry.Get(found) : nullptr;
    // A first request registers the owner even when the object is null or of a kind the cache does
    // not realise; the null result for those comes afterwards.
    if (!entry) {
        entry = new (std::nothrow) CVXObjGCUnitAtt(key);
        if (!entry || m_registry.Add(entry) < 0) {
            delete entry;
            return nullptr;
        }
    } else if (unitType) {
        // The owner's own hold: no pool and no pool lock.
        CVXObjGCUnitPool* list = entry->GetList(unitType);
        // A repeated request raises only the hold's count. The unit's count stays as it is,
        // because a hold has a single reference on it however often it is requested.
        const int i = list->Find(object->GetHashCode());
        if (i >= 0) {
            list->GetHold(i)->AddRef();
            return list->GetHold(i)->GetUnit();
        }
    }
    if (!unitType)
        return nullptr;

    // The shared unit is found and held within one lock, so that no trim
    // on another thread can drop it in between.
    CVXMutexLock pools(m_pAtt->m_lock);
    // Trimming comes before the lookup. An idle unit may be dropped and then realised afresh for
    // this very request, but a unit that has been found cannot be trimmed before it is held.
    for (int type : {EVX_GC_UNIT_FONT, EVX_GC_UNIT_BORDER, EVX_GC_UNIT_PEN, EVX_GC_UNIT_BRUSH})
        m_pAtt->GetPool(type)->Trim();
    CVXGCUnit* unit = m_pAtt->GetPool(unitType)->FindOrCreate(object);
    if (!unit)
        return nullptr;
    auto* hold = new (std::nothrow) CVXObjGCUnit(unit);
    if (!hold)
        return nullptr;
    CVXObjGCUnitPool* list = entry->GetList(unitType);
    // Success is judged by the list growing, so a caller gets a unit only when a hold was recorded
    // that ReleaseEx can find later.
    const int before = list->GetCount();
    list->Add(hold);
    return list->GetCount() > before ? unit : nullptr;
}

// Gives back one of the owner's requests. A hold with a count of 3 drops to 2 and then 1; the
// third call sees 1 and takes it off the list before releasing it, so the list never points at a
// freed hold. With releaseShared the pool gives up its own reference too, whoever else still holds
// the unit.
void CVXGCUnitMgr::ReleaseEx(CVXGCUnit* unit, CVXObject* owner, int releaseShared)
{
    CVXMutexLock registry(m_registryLock);
    const int found = FindOwner(Key(owner));
    if (found < 0 || !unit)
        return;
    CVXObjGCUnitPool* list = m_registry.Get(found)->GetList(unit->GetUnitType());
    CVXMutexLock pools(m_pAtt->m_lock);
    if (list) {
        const int i = list->Find(unit->GetHashCode());
        if (i >= 0) {
            CVXObjGCUnit* hold = list->GetHold(i);
            if (hold->GetRef() <= 1)
                list->TakeAt(i);
            hold->Release();
        }
    }
    if (releaseShared)
        if (CVXGCUnitPool* pool = m_pAtt->GetPool(unit->GetUnitType()))
            pool->ReleaseShared(unit);
}

void CVXGCUnitMgr::ReleaseOwner(CVXObject* owner)
{
    CVXMutexLock registry(m_registryLock);
    const int found = FindOwner(Key(owner));
    if (found < 0)
        return;
    // Ending the owner's holds lowers unit counts that Trim reads under this lock.
    CVXMutexLock pools(m_pAtt->m_lock);
    m_registry.DeleteAt(found);
}

int CVXGCUnitMgr::GetPoolCount(int unitType)
{
    CVXMutexLock pools(m_pAtt->m_lock);
    CVXGCUnitPool* pool = m_pAtt->GetPool(unitType);
    return pool ? pool->GetCount() : -1;
}

int CVXGCUnitMgr::GetOwnerCount()
{
    CVXMutexLock registry(m_registryLock);
    return m_registry.GetCount();
}
