/*
 * Tracks which timeline rows hold selected units, with a summary of them. A change comes in
 * through an Add, Remove or SelectOnly method for the row's type, which picks one of six pools
 * (even for video, odd for audio) and goes on to the private Insert, Remove or SelectOnly. These
 * update the pool, its bit in m_nKinds and the several flag. The list entries store no selection
 * themselves but ask their row each time. While ZE_MSEL_BUSY is set those public methods do
 * nothing, whereas Clear and Reset still work.
 */
#include "ZEMultiSelTrackUnit.h"

#include <algorithm>

#include "ZEClipMgr.h"
#include "ZEFieldList.h"
#include "ZEMediaData.h"
#include "ZETrackData.h"
#include "ZETrackEffectListCtrl.h"
#include "ZETrackListCtrl.h"
#include "ZETrackSelUnitMouse.h"
#include "ZETrackWnd.h"
#include "ZEVirTUnitTractor.h"

// ---- the lists ----

void CZETClipUnitList::ClearSelection() { Row()->DropAllSelection(false, false); }

int CZETClipUnitList::HasSeveralSelected() const { return Row()->GetSelectedCount() > 1 ? 1 : 0; }

int CZETClipUnitList::ContainsPos(int frame) const { return Row()->IsPosInsideSelectedClip(frame); }

uint32_t CZETClipUnitList::GetKindMask() const { return Row()->GetSelectedKindMask(); }

int CZETClipUnitList::IsSelectedAV() const { return Row()->IsSelectedClipAV(); }

int CZETClipUnitList::IsSelectedStillOrGenerated() const
{
    CZETrackData* unit = Row()->GetSelectedUnit();
    if (!unit || unit->IsBlank() || !unit->m_pMedia)
        return 0;
    const int kind = unit->m_pMedia->GetKind();
    if (kind == 2) {
        // A still picture: its producer plays the picture for a default
        // length, so the free-length flag tells it apart from a sequence.
        if (unit->m_pMedia->IsUnlimited())
            return 1;
        // A picture without the free-length flag still counts when its producer's length is
        // exactly 1; a longer one, or no clip manager, gives 0.
        CZEClipMgr* manager = ZE_GetClipMgr();
        return manager && manager->GetLength(unit->m_pMedia->GetProducer(nullptr)) == 1 ? 1 : 0;
    }
    return kind == 8 || kind == 9 || kind == 11 || kind == 12 || kind == 13 ? 1 : 0;
}

// Needs a row of kind 0, so an audio row (kind 1) gives 0 whatever its media.
int CZETClipUnitList::IsSelectedOwnedUnit() const
{
    CZETrackData* unit = Row()->GetSelectedUnit();
    return unit && !unit->IsBlank() && unit->m_pMedia && Row()->GetKind() == 0 &&
                   unit->m_pMedia->GetStoreKind() == 3
               ? 1
               : 0;
}

void CZETEffectUnitList::ClearSelection() { Row()->GetList().UnselectItem(-1); }

int CZETEffectUnitList::HasSeveralSelected() const { return Row()->GetList().GetSelectedCount() > 1 ? 1 : 0; }

int CZETEffectUnitList::ContainsPos(int frame) const { return Row()->GetList().SelectedItemHolds(frame) ? 1 : 0; }

// Flag 0x40 marks an audio effect row, the same test that picks pool 3 over pool 2.
uint32_t CZETEffectUnitList::GetKindMask() const { return (Row()->m_nFlags & 0x40) ? 0x2000 : 0x1000; }

void CZETFilterUnitList::ClearSelection() { Row()->ClearSelection(false); }

int CZETFilterUnitList::HasSeveralSelected() const { return Row()->GetSelectedCount() > 1 ? 1 : 0; }

// The kind comes from the owner clip row; without an owner the list counts as video.
uint32_t CZETFilterUnitList::GetKindMask() const
{
    return m_pOwnerRow && m_pOwnerRow->GetKind() == 1 ? 0x8000 : 0x4000;
}

// ---- pools ----

void CZETrackUnitListPool::InsertSorted(std::unique_ptr<CZETrackUnitList> list)
{
    // An equal index goes after those already there: adding 2 to 0, 2, 5 gives 0, 2, 2, 5, with
    // the new list third.
    auto at = std::upper_bound(m_lists.begin(), m_lists.end(), list->m_nTrackIndex,
                               [](int index, const auto& entry) { return index < entry->m_nTrackIndex; });
    m_lists.insert(at, std::move(list));
}

// Matches by address alone and never calls into the row. The entry is moved out before the erase,
// which would otherwise delete it.
std::unique_ptr<CZETrackUnitList> CZETrackUnitListPool::Take(const void* row)
{
    for (auto it = m_lists.begin(); it != m_lists.end(); ++it)
        if ((*it)->m_pRow == row) {
            std::unique_ptr<CZETrackUnitList> list = std::move(*it);
            m_lists.erase(it);
            return list;
        }
    return nullptr;
}

// The list taken out is a temporary, so it is deleted as this statement ends; the row keeps its
// selection.
bool CZETrackUnitListPool::RemoveWnd(const void* row) { return Take(row) != nullptr; }

const CZETrackUnitList* CZETrackUnitListPool::Find(const void* row) const
{
    for (const auto& list : m_lists)
        if (list->m_pRow == row)
            return list.get();
    return nullptr;
}

// ---- the multi-selection ----

CZEMultiSelTrackUnit::CZEMultiSelTrackUnit(CZETrackWnd* owner) : m_pOwner(owner) {}

// Defined here because the unique_ptr members need the complete layer types, which the header only
// declares.
CZEMultiSelTrackUnit::~CZEMultiSelTrackUnit() = default;

int CZEMultiSelTrackUnit::GetListCount() const
{
    int count = 0;
    for (const auto& pool : m_pools)
        count += pool.GetCount();
    return count;
}

// The one list returned may still hold several selected units; only the number of rows is tested.
const CZETrackUnitList* CZEMultiSelTrackUnit::GetOnlyList() const
{
    if (GetListCount() != 1)
        return nullptr;
    for (const auto& pool : m_pools)
        if (pool.GetCount())
            return pool.GetAt(0);
    return nullptr;
}

// Two lists are enough to set the flag without asking any row; a single list is asked whether it
// has several units. The flag is a snapshot, so a row whose count changes must be added again to
// refresh it.
void CZEMultiSelTrackUnit::UpdateSeveral()
{
    bool several = GetListCount() > 1;
    for (const auto& pool : m_pools)
        for (int i = 0; !several && i < pool.GetCount(); ++i)
            several = pool.GetAt(i)->HasSeveralSelected() != 0;
    m_nFlags = several ? (m_nFlags | ZE_MSEL_SEVERAL) : (m_nFlags & ~ZE_MSEL_SEVERAL);
}

// The rows are told while their lists still exist, then the lists are dropped. Bit p of m_nKinds
// stands for pool p, so pool 5 clears 0x20. The several flag is left to the caller.
void CZEMultiSelTrackUnit::ClearPools(int first, int last)
{
    for (int p = first; p <= last; ++p) {
        for (int i = 0; i < m_pools[p].GetCount(); ++i)
            m_pools[p].GetAt(i)->ClearSelection();
        m_pools[p].RemoveAll();
        m_nKinds &= ~(1u << p);
    }
}

void CZEMultiSelTrackUnit::Insert(int pool, std::unique_ptr<CZETrackUnitList> list, bool clearOthers)
{
    if (clearOthers) {
        // Clip and effect rows never share the selection with trans-filters.
        if (pool < 4)
            ClearPools(4, 5);
        else
            ClearPools(0, 3);
    }
    // Dropping the row's earlier entry first keeps one entry per row, so adding a row twice does
    // not make it count as several, and the new entry brings the current track index.
    m_pools[pool].RemoveWnd(list->m_pRow);
    m_pools[pool].InsertSorted(std::move(list));
    m_nKinds |= 1u << pool;
    UpdateSeveral();
}

// Only the entry goes; the row's own selection is not touched. The kind bit stays until the pool's
// last list is gone.
void CZEMultiSelTrackUnit::Remove(int pool, const void* row)
{
    m_pools[pool].RemoveWnd(row);
    if (!m_pools[pool].GetCount())
        m_nKinds &= ~(1u << pool);
    UpdateSeveral();
}

void CZEMultiSelTrackUnit::SelectOnly(int pool, const void* row, std::unique_ptr<CZETrackUnitList> fresh)
{
    // The row's entry is taken out before Clear, which would otherwise tell this row to drop the
    // very selection that is to remain. If the row had an entry it is put back with its old track
    // index and fresh is discarded.
    std::unique_ptr<CZETrackUnitList> taken = m_pools[pool].Take(row);
    Clear();
    m_pools[pool].InsertSorted(taken ? std::move(taken) : std::move(fresh));
    // Clear has zeroed the kind bits, so this pool's bit must be set again.
    m_nKinds |= 1u << pool;
    UpdateSeveral();
}

void CZEMultiSelTrackUnit::AddTrackRow(CZETrackListCtrl* row)
{
    if ((m_nFlags & ZE_MSEL_BUSY) || !row)
        return;
    const bool audio = row->GetKind() == 1;
    Insert(audio ? 1 : 0, std::make_unique<CZETClipUnitList>(m_pOwner->IndexOfRow(audio, row), row), true);
}

void CZEMultiSelTrackUnit::RemoveTrackRow(CZETrackListCtrl* row)
{
    if ((m_nFlags & ZE_MSEL_BUSY) || !row)
        return;
    Remove(row->GetKind() == 1 ? 1 : 0, row);
}

void CZEMultiSelTrackUnit::SelectOnlyTrackRow(CZETrackListCtrl* row)
{
    if ((m_nFlags & ZE_MSEL_BUSY) || !row)
        return;
    const bool audio = row->GetKind() == 1;
    SelectOnly(audio ? 1 : 0, row, std::make_unique<CZETClipUnitList>(m_pOwner->IndexOfRow(audio, row), row));
}

void CZEMultiSelTrackUnit::AddEffectRow(CZETrackEffectListCtrl* row)
{
    if ((m_nFlags & ZE_MSEL_BUSY) || !row)
        return;
    const bool audio = (row->m_nFlags & 0x40) != 0;
    Insert(audio ? 3 : 2, std::make_unique<CZETEffectUnitList>(m_pOwner->IndexOfEffectRow(audio, row), row), true);
}

void CZEMultiSelTrackUnit::RemoveEffectRow(CZETrackEffectListCtrl* row)
{
    if ((m_nFlags & ZE_MSEL_BUSY) || !row)
        return;
    Remove((row->m_nFlags & 0x40) ? 3 : 2, row);
}

void CZEMultiSelTrackUnit::SelectOnlyEffectRow(CZETrackEffectListCtrl* row)
{
    if ((m_nFlags & ZE_MSEL_BUSY) || !row)
        return;
    const bool audio = (row->m_nFlags & 0x40) != 0;
    SelectOnly(audio ? 3 : 2, row,
               std::make_unique<CZETEffectUnitList>(m_pOwner->IndexOfEffectRow(audio, row), row));
}

void CZEMultiSelTrackUnit::AddTransFilterList(CZEFieldList* list, CZETrackListCtrl* owner)
{
    if ((m_nFlags & ZE_MSEL_BUSY) || !list || !owner)
        return;
    const bool audio = owner->GetKind() == 1;
    // The entry is keyed by the filter list but sorted by its owner row's track index, since the
    // filter list has no index of its own here.
    Insert(audio ? 5 : 4, std::make_unique<CZETFilterUnitList>(m_pOwner->IndexOfRow(audio, owner), list, owner),
           true);
}

void CZEMultiSelTrackUnit::RemoveTransFilterList(CZEFieldList* list)
{
    if ((m_nFlags & ZE_MSEL_BUSY) || !list)
        return;
    // No owner is passed, so the kind is unknown and both filter pools are searched.
    for (int pool = 4; pool <= 5; ++pool)
        if (m_pools[pool].Find(list))
            Remove(pool, list);
}

void CZEMultiSelTrackUnit::SelectOnlyTransFilterList(CZEFieldList* list, CZETrackListCtrl* owner)
{
    if ((m_nFlags & ZE_MSEL_BUSY) || !list || !owner)
        return;
    const bool audio = owner->GetKind() == 1;
    SelectOnly(audio ? 5 : 4, list,
               std::make_unique<CZETFilterUnitList>(m_pOwner->IndexOfRow(audio, owner), list, owner));
}

void CZEMultiSelTrackUnit::Clear()
{
    m_nFlags &= ~ZE_MSEL_SEVERAL;
    ClearPools(0, 5);
    m_nKinds = 0;
}

// Unlike Clear, this calls no row, so the rows keep whatever they show as selected. It also drops
// every flag, ZE_MSEL_BUSY included, where Clear drops only the several flag.
void CZEMultiSelTrackUnit::Reset()
{
    m_nFlags = 0;
    for (auto& pool : m_pools)
        pool.RemoveAll();
    m_nKinds = 0;
}

// Pools are searched in index order, so a video clip row at index 3 is returned ahead of an audio
// clip row at index 0. Within a pool the lowest track index comes first.
int CZEMultiSelTrackUnit::GetFirstSelIndex(int& audio) const
{
    for (int p = 0; p < 6; ++p)
        if (m_pools[p].GetCount()) {
            // Odd pools are the audio ones, so the low bit is the audio flag.
            audio = p & 1;
            return m_pools[p].GetAt(0)->m_nTrackIndex;
        }
    audio = 0;
    return -1;
}

bool CZEMultiSelTrackUnit::HasUnitAt(int position) const
{
    // Stops before pools 4 and 5, whose trans-filter lists answer 0 for every frame.
    for (int p = 0; p < 4; ++p)
        for (int i = 0; i < m_pools[p].GetCount(); ++i)
            if (m_pools[p].GetAt(i)->ContainsPos(position))
                return true;
    return false;
}
