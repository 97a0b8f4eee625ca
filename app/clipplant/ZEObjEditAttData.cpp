/*
 * Answers name, length, section and kind questions about the object being edited, whether a media
 * clip, a clip on a track or a feature field. Clip kinds read length and section from an engine
 * unit made on first use, and the rest from the media behind their record. Field kinds ask their
 * feature instead. Missing objects give 0, false or a null name in the clip kinds.
 */
#include "ZEObjEditAttData.h"

#include "ZEClipEditAnchor.h"
#include "ZEClipMgr.h"
#include "ZEEIFClipUnit.h"
#include "ZEEIFWrappers.h"
#include "ZEMediaData.h"
#include "ZETextWidth.h"
#include "ZETrackData.h"

// --- Clip kinds ---

CZEClipObjEditAttData::~CZEClipObjEditAttData() { delete m_pUnit; }

CZEEIFClipUnit* CZEClipObjEditAttData::GetUnitEIF()
{
    // Also returns the null pointer when there is no handle or anchor to build from, so callers
    // have to check. Once made, the unit is kept until the destructor deletes it.
    if (m_pUnit || !m_pRecord->m_pHandle || !m_pAnchor)
        return m_pUnit;
    m_pUnit = ZE_NewClipUnitOf(m_pAnchor->GetClipMgr()->Engine(), m_pRecord->m_pHandle);
    return m_pUnit;
}

int CZEClipObjEditAttData::GetLength()
{
    CZEEIFClipUnit* unit = GetUnitEIF();
    return unit ? unit->GetLength() : 0;
}

bool CZEClipObjEditAttData::GetSection(int section[2])
{
    // Zeroed first, so the caller has defined values even when the answer is false.
    section[0] = section[1] = 0;
    CZEEIFClipUnit* unit = GetUnitEIF();
    if (!unit)
        return false;
    unit->GetSection(section[0], section[1]);
    return true;
}

CZEMediaData* CZEClipEditAttData::GetMedia() const { return static_cast<CZEClipEditModeData*>(m_pRecord)->GetMedia(); }
bool CZEClipEditAttData::IsUnlimited() { return GetMedia() && GetMedia()->IsUnlimited(); }
const VXWChar* CZEClipEditAttData::GetName() { return GetMedia() ? GetMedia()->GetName() : nullptr; }
int CZEClipEditAttData::GetFirstInfo() { return GetMedia() ? GetMedia()->GetKind() : 0; }
// 0 is also ZE_STORE_NORMAL, so this answer alone does not prove that there is media.
int CZEClipEditAttData::GetSecondInfo() { return GetMedia() ? GetMedia()->GetStoreKind() : 0; }

CZETClipEditAttData::CZETClipEditAttData(CZETClipEditModeData* record, CZEClipEditAnchor* anchor)
    : CZEClipObjEditAttData(record, anchor), m_nStart(record->m_nStart), m_nIndex(record->m_nIndex)
{
}

CZETrackData* CZETClipEditAttData::GetTrackItem() const { return GetClipRecord()->GetTrackItem(); }

bool CZETClipEditAttData::IsEditing(int index, int track)
{
    // The row is read from the record at each call, but the index is the one copied at
    // construction.
    return track == GetClipRecord()->m_nRow && index == m_nIndex;
}

bool CZETClipEditAttData::IsUnlimited()
{
    CZETrackData* item = GetTrackItem();
    return item && item->m_pMedia && item->m_pMedia->IsUnlimited();
}

int CZETClipEditAttData::GetEditOrigin() { return GetClipRecord()->m_nOrigin; }

const VXWChar* CZETClipEditAttData::GetName()
{
    CZETrackData* item = GetTrackItem();
    return item ? item->GetName() : nullptr;
}

int CZETClipEditAttData::GetFirstInfo()
{
    CZETrackData* item = GetTrackItem();
    return item && item->m_pMedia ? item->m_pMedia->GetKind() : 0;
}

int CZETClipEditAttData::GetSecondInfo()
{
    CZETrackData* item = GetTrackItem();
    return item && item->m_pMedia ? item->m_pMedia->GetStoreKind() : 0;
}

// --- Field kinds ---

const VXWChar* CZEFieldEditAttData::GetName()
{
    // Loaded once and kept, even when there was no feature and the name is an empty string.
    if (!m_pName) {
        CZEEIFFeatureUnit* feature = GetFeature();
        m_pName = new CVXWString(feature ? ZE_LoadString(feature->m_nNameId) : CVXWString());
    }
    return m_pName->GetString();
}

int CZEFieldEditAttData::GetLength()
{
    CZEEIFFeatureUnit* feature = GetFeature();
    return feature ? feature->GetLength() : 0;
}

bool CZEFieldEditAttData::GetSection(int section[2])
{
    int in = 0, out = 0;
    if (CZEEIFFeatureUnit* feature = GetFeature())
        feature->GetSection(in, out);
    // The section is moved to start at 0: 30 to 90 becomes 0 to 60. Without a feature it is 0 to
    // 0, still answered with true.
    section[0] = 0;
    section[1] = out - in;
    return true;
}
