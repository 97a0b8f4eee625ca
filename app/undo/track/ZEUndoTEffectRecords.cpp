/*
 * Fills the records that keep an effect unit's values; the unit record's moves and destructor are
 * defaulted here, where the unit class is complete, since unique_ptr needs that to delete the
 * copy.
 */
#include "ZEUndoTEffectRecords.h"

#include "ZEEIFWrappers.h"

CZEUndoTEffectData::CZEUndoTEffectData(CZEUndoTEffectData&&) noexcept = default;
CZEUndoTEffectData& CZEUndoTEffectData::operator=(CZEUndoTEffectData&&) noexcept = default;
CZEUndoTEffectData::~CZEUndoTEffectData() = default;

CZEUndoTEffectUnitData::CZEUndoTEffectUnitData(int index, const CZEEIFFeatureUnit* unit)
{
    m_nIndex = index;
    // Without a unit only the index is set: the range stays -1 to -1 and the copy null.
    if (!unit)
        return;
    m_nKind = unit->GetKind();
    m_nId = unit->GetId();
    m_nStart = unit->GetSectionStart();
    m_nEnd = unit->GetSectionEnd();
    m_pCopy.reset(unit->CreateCopy(unit->m_pEngine));
}

CZEUndoTEffectUnitData::CZEUndoTEffectUnitData(CZEUndoTEffectUnitData&&) noexcept = default;
CZEUndoTEffectUnitData::~CZEUndoTEffectUnitData() = default;
