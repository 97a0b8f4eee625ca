/*
 * Implements the media records, from the shared base to files, units, derived copies and in-memory
 * units. A record normally belongs to a pool, which lets it go through Dispose; copies delay that
 * deletion by holding their source. Tracks register by key in m_refs, where kinds 3 and 4 work
 * with clips that carry their own producer and the other kinds with plain counts. Clones are built
 * without a producer and then filled by the CopyFrom chain, base class first.
 */
#include "ZEMediaData.h"

#include <algorithm>

#include "VXInterface.h"
#include "ZEBitmap.h"
#include "ZEPaths.h"

namespace {
ZE_MediaThumbMaker g_thumbMaker = nullptr;
}

void ZE_SetMediaThumbMaker(ZE_MediaThumbMaker maker) { g_thumbMaker = maker; }

CZEBitmap* ZE_GetMediaThumbImage(CVXIFObject* producer, int kind)
{
    return g_thumbMaker ? g_thumbMaker(producer, kind) : nullptr;
}

// --- CZEMediaData ---

void CZEMediaData::Clear()
{
    m_nTag = -1;
    m_bUnlimited = false;
    m_pNode = nullptr;
    CZEClipData::Clear();
}

void CZEMediaData::Dispose()
{
    // With two copies alive this only sets the flag; the first DropCopyHold leaves one hold, and
    // the second reaches 0 and deletes the record.
    m_bDisposed = true;
    if (m_nCopyHolds == 0)
        delete this;
}

void CZEMediaData::DropCopyHold()
{
    // Reaching 0 is not enough: a record still in its pool is not disposed and must outlive its
    // copies.
    if (--m_nCopyHolds == 0 && m_bDisposed)
        delete this;
}

bool CZEMediaData::CopyFrom(CZEMediaData* other, CVXIFObject* producer)
{
    if (!other)
        return false;
    ReleaseThumbImage();
    m_pProducer = producer;
    // Copied rather than worked out again, because Clone constructs with a null producer, for
    // which the constructor cannot ask the engine.
    m_bUnlimited = other->m_bUnlimited;
    if (CZEBitmap* thumb = other->GetThumbImage())
        m_pThumb = thumb->Clone();
    m_name = other->m_name;
    return true;
}

// --- CZENormalMData ---

CZENormalMData::CZENormalMData(uint8_t kind, const VXWChar* path, CVXIFObject* producer, const VXWChar* name)
    : CZEMediaData(kind, producer), m_path(path ? path : u""), m_refs(this)
{
    if (name)
        m_name = name;
    else if (path)
        ZE_GetFileNameFromPath(m_name, path, true);
    // Kinds 2 and 11 depend on the engine's answer for this producer, so without a producer or
    // engine they count as limited.
    switch (kind) {
    case 2:
    case 11: {
        CVXInterface* engine = ZE_GetEngine();
        m_bUnlimited = producer && engine && engine->IsUnlimitedClip(producer) != 0;
        break;
    }
    case 8:
    case 9:
    case 12:
    case 13:
        m_bUnlimited = true;
        break;
    default:
        break;
    }
}

CZENormalMData::~CZENormalMData() = default;

CVXIFObject* CZENormalMData::GetProducer(const void* key)
{
    // A track whose row has a clip gets that clip's producer; an unknown key, or a row without a
    // clip, falls back to the record's own.
    if (key)
        if (CZEClipRefData* row = m_refs.Find(key); row && row->m_pClip)
            return row->m_pClip->m_pProducer;
    return m_pProducer;
}

void CZENormalMData::MakeThumbImage()
{
    if (GetKind() == 1 || GetStoreKind() == ZE_STORE_OWNED_UNIT)
        return;
    // The pointer is overwritten next, so the old image has to go first.
    ReleaseThumbImage();
    m_pThumb = ZE_GetMediaThumbImage(m_pProducer, GetKind());
}

int CZENormalMData::GetReferrerUseCount(const void* key)
{
    const CZEClipRefData* row = m_refs.Find(key);
    if (!row)
        return 0;
    // A row can hold both sorts of use: a clip used twice plus one plain use gives 3.
    return (row->m_pClip ? row->m_pClip->m_nUseCount : 0) + row->m_nPlainCount;
}

// Decides which counting scheme a record follows, so add, get and release must all ask it alike.
static bool IsTrackMedia(int kind) { return kind == 3 || kind == 4; }

bool CZENormalMData::HasRefClips()
{
    if (!IsTrackMedia(GetKind()))
        return false;
    for (const CZEClipRefData* row : m_refs)
        if (row->m_pClip && row->m_pClip->m_nUseCount > 0)
            return true;
    return false;
}

bool CZENormalMData::IsUsedMoreThanOnce()
{
    // Shared rows do not count. One unshared row with a single use gives false however many shared
    // rows exist; a second unshared row, or a second use on the first, gives true.
    int unshared = 0;
    for (const CZEClipRefData* row : m_refs) {
        if (row->m_bShared)
            continue;
        if (++unshared > 1)
            return true;
        if ((row->m_pClip ? row->m_pClip->m_nUseCount : 0) + row->m_nPlainCount > 1)
            return true;
    }
    return false;
}

int CZENormalMData::AddRefClipUse(const void* key)
{
    if (!IsTrackMedia(GetKind()))
        return AddReferrer(key, false);
    CZEClipRefData* row = m_refs.Find(key);
    // Only raises the count of an existing clip; the clip itself has to come from GetProducerFor
    // first.
    if (!row || !row->m_pClip)
        return 0;
    return ++row->m_pClip->m_nUseCount;
}

CVXIFObject* CZENormalMData::GetProducerFor(const void* key)
{
    if (!IsTrackMedia(GetKind())) {
        // Not a plain getter: each call also registers the key, so it needs a matching release.
        AddReferrer(key, false);
        return m_pProducer;
    }
    return m_refs.GetProducerFor(key);
}

int CZENormalMData::ReleaseRefClipUse(const void* key)
{
    if (!IsTrackMedia(GetKind()))
        return ReleaseReferrer(key);
    CZEClipRefData* row = m_refs.Find(key);
    if (!row)
        return 0;
    int answer = 0;
    if (CZERefClip* clip = row->m_pClip) {
        // Read before Release, since the clip may be gone afterwards. A count of 3 answers 2 and
        // leaves the row alone; a count of 1 answers 0 and goes on to the cleanup below.
        const int count = clip->m_nUseCount;
        if (count == 1)
            row->m_pClip = nullptr; // the clip deletes itself below
        clip->Release();
        answer = count - 1;
    }
    if (answer != 0)
        return answer;
    // Cleared before the row can be deleted, or the array would keep a pointer to a dead row.
    if (m_refs.m_pBorrower == row)
        m_refs.m_pBorrower = nullptr;
    if (row->m_nPlainCount == 0 && !row->m_pClip)
        m_refs.DeleteRow(row);
    return 0;
}

int CZENormalMData::GetReferrerKeys(CVXPTRArray<const void>& keys)
{
    keys.RemoveAll();
    for (const CZEClipRefData* row : m_refs)
        keys.Add(row->m_pKey);
    return keys.GetCount();
}

int CZENormalMData::GetRefClipProducers(CVXPTRArray<CVXIFObject>& producers)
{
    producers.RemoveAll();
    // The borrower comes first, so positions here need not match those of GetReferrerKeys. Rows
    // without a clip still add a null entry.
    const CZEClipRefData* borrower = m_refs.m_pBorrower;
    if (borrower)
        producers.Add(borrower->m_pClip ? borrower->m_pClip->m_pProducer : nullptr);
    for (const CZEClipRefData* row : m_refs)
        if (row != borrower)
            producers.Add(row->m_pClip ? row->m_pClip->m_pProducer : nullptr);
    return producers.GetCount();
}

bool CZENormalMData::CopyFrom(CZEMediaData* other, CVXIFObject* producer)
{
    if (!CZEMediaData::CopyFrom(other, producer))
        return false;
    // The referrers in m_refs are not taken over: tracks using the source do not use the copy.
    m_bSample = other->IsSample();
    m_nSampleId = other->GetSampleId();
    m_path = other->GetPath() ? other->GetPath() : u"";
    return true;
}

// --- Units ---

CZEMediaData* CZENormalUnitData::Clone(CVXIFObject* producer)
{
    auto* clone = new CZENormalUnitData(uint8_t(GetKind()), nullptr, nullptr, u"", m_nUnitNumber);
    clone->CopyFrom(this, producer);
    return clone;
}

bool CZENormalUnitData::CopyFrom(CZEMediaData* other, CVXIFObject* producer)
{
    if (!CZENormalMData::CopyFrom(other, producer))
        return false;
    m_nUnitNumber = other->GetUnitNumber();
    m_nUnitIndex = other->GetUnitIndex();
    return true;
}

CZEMediaData* CZEOwneUnitData::Clone(CVXIFObject* producer)
{
    // Built as its own type so that the clone keeps the store kind ZE_STORE_OWNED_UNIT.
    auto* clone = new CZEOwneUnitData(uint8_t(GetKind()), nullptr, m_nUnitNumber, u"");
    clone->CopyFrom(this, producer);
    return clone;
}

// --- CZERefineMData ---

CZERefineMData::~CZERefineMData()
{
    // The copy's producer goes before a source it may refer to.
    ReleaseProducer();
    // May delete the source, so m_pSource must not be used after this.
    m_pSource->DropCopyHold();
}

int CZERefineMData::AddReferrer(const void* key, bool shared)
{
    auto use = std::find_if(m_uses.begin(), m_uses.end(), [key](const auto& u) { return u.first == key; });
    if (use == m_uses.end())
        m_uses.emplace_back(key, 1);
    else
        ++use->second;
    // The answer is the source's, not this copy's own count from m_uses.
    return m_pSource->AddReferrer(key, shared);
}

int CZERefineMData::ReleaseReferrer(const void* key)
{
    auto use = std::find_if(m_uses.begin(), m_uses.end(), [key](const auto& u) { return u.first == key; });
    // An entry goes at 0, because IsReferenced and GetReferrerCount look at the number of entries
    // only.
    if (use != m_uses.end() && --use->second == 0)
        m_uses.erase(use);
    return m_pSource->ReleaseReferrer(key);
}

int CZERefineMData::GetReferrerUseCount(const void* key)
{
    for (const auto& [track, count] : m_uses)
        if (track == key)
            return count;
    return 0;
}

// --- CZEMediaUnitData ---

CZEMediaUnitData::CZEMediaUnitData(CZEClipUnitMemData* unit) : CZEMediaData(0, nullptr), m_pUnit(unit)
{
    // Without a unit the record keeps kind 0 from the base constructor.
    if (!unit)
        return;
    if (const VXWChar* name = unit->GetName())
        m_name = name;
    m_nKind = uint8_t(unit->GetKind());
    if (unit->GetOption1())
        m_nFlags |= 2;
    if (unit->GetOption2())
        m_nFlags |= 4;
}

CZEMediaUnitData::~CZEMediaUnitData() { delete m_pUnit; }

void CZEMediaUnitData::Clear()
{
    delete m_pUnit;
    // The destructor deletes this pointer too, so it must be null after Clear.
    m_pUnit = nullptr;
    m_titleCache = u"";
    CZEMediaData::Clear();
}

const VXWChar* CZEMediaUnitData::GetTitle()
{
    // Filled on first demand. The returned pointer refers to the cache and does not outlast Clear.
    if (m_titleCache.IsEmpty() && m_pUnit)
        m_pUnit->FillTitle(m_titleCache);
    return m_titleCache.IsEmpty() ? nullptr : m_titleCache.GetString();
}
