/*
 * Builds, copies and tears down the records behind timeline clips, together with each clip's chain
 * of filters. A record passes questions about kind, store and blankness to its media and has a
 * fixed answer when it has none. The thumbnail has two slots: a picture in the pending slot
 * replaces the shown one at the next request. The filter list goes with its record, or earlier
 * once it is found empty.
 */
#include "ZETrackData.h"

#include <atomic>

#include <tinyxml2.h>

#include "VXGeometry.h"
#include "VXIFFilter.h"
#include "VXInterface.h"
#include "ZEProjElement.h"

#include "ZEBitmap.h"
#include "ZEClipMgr.h"
#include "ZEMediaData.h"

uint64_t ZE_NewTrackDataId()
{
    // Counting up before answering makes the first id 1, and the atomic keeps two threads from
    // drawing the same one.
    static std::atomic<uint64_t> next {0};
    return ++next;
}

// --- CZEFilterData ---

CZEFilterData* CZEFilterData::Clone() const
{
    if (IsEmpty())
        return nullptr;
    auto* copy = new CZEFilterData;
    for (int i = 0; i < GetCount(); ++i)
        if (CZEEIFFilter* filter = GetAt(i)->Clone())
            copy->Add(filter);
    return copy;
}

int CZEFilterData::FindIndex(int category, int id) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (GetAt(i)->GetCategory() == category && GetAt(i)->GetEffectId() == id)
            return i;
    return -1;
}

bool CZEFilterData::EnableAll()
{
    bool switched = false;
    for (int i = 0; i < GetCount(); ++i)
        if (!GetAt(i)->IsEnabled()) {
            GetAt(i)->SetEnable(true);
            switched = true;
        }
    return switched;
}

bool CZEFilterData::EnableUpTo(const CZEEIFFilter* filter)
{
    if (!filter || IsEmpty())
        return false;
    // For a chain A, B, C and filter B, A and B end up on and C off. A filter that is not in the
    // chain leaves every filter on and answers false.
    bool found = false;
    for (int i = 0; i < GetCount(); ++i) {
        CZEEIFFilter* f = GetAt(i);
        const bool on = !found;
        if (f->IsEnabled() != on)
            f->SetEnable(on);
        if (f == filter)
            found = true;
    }
    return found;
}

int CZEFilterData::LoadXML(const tinyxml2::XMLElement* element, CVXIFObject* track, int clipIndex, int sectionIn,
                           int sectionOut)
{
    CVXInterface* engine = ZE_GetEngine();
    for (const tinyxml2::XMLElement* child = element ? element->FirstChildElement() : nullptr; child;
         child = child->NextSiblingElement()) {
        CZEEIFFilter* filter = ZE_NewFilterOfCategory(child->IntAttribute("Type", 0), child->IntAttribute("ID", 0), engine);
        if (!filter)
            continue; // unknown type or id
        if (engine && track)
            engine->AttachFilterAt(track, clipIndex, filter->GetFilter());
        if (CVXIFFilter* engineFilter = filter->GetFilter()) {
            // The size pair carries the first and last frame here, not a width and height.
            const ST_SIZE section{sectionIn, sectionOut};
            engineFilter->SetClipSize(&section);
        }
        // The wrappers only read the element.
        CZEProjElement stored(const_cast<tinyxml2::XMLElement*>(child));
        filter->LoadXml(&stored);
        filter->LoadKeyFramesXml(&stored);
        Add(filter);
    }
    return 1;
}

// --- CZETrackData ---

CZETrackData::~CZETrackData()
{
    delete m_pPendingThumb;
    delete m_pFilters;
    // Only media of the track item kind goes with its record; other media may be played by further
    // records, as Duplicate shares normal media.
    if (m_pMedia && m_pMedia->GetStoreKind() == ZE_STORE_TRACK_ITEM)
        delete m_pMedia;
}

int CZETrackData::GetKind() { return m_pMedia ? m_pMedia->GetKind() : 0; }

CZEBitmap* CZETrackData::GetThumbImage()
{
    // Taking over the pending picture deletes the shown one, so a pointer from an earlier call may
    // no longer be valid.
    if (m_pPendingThumb) {
        delete m_pThumb;
        m_pThumb = m_pPendingThumb;
        m_pPendingThumb = nullptr;
    }
    return m_pThumb;
}

bool CZETrackData::IsBlank() { return m_pMedia && m_pMedia->IsBlank(); }

void CZETrackData::ReleaseThumbImage()
{
    CZEItemData::ReleaseThumbImage();
    delete m_pPendingThumb;
    m_pPendingThumb = nullptr;
}

int CZETrackData::GetStoreKind() { return m_pMedia ? m_pMedia->GetStoreKind() : -1; }

CZEMediaData* CZETrackData::GetSourceMedia()
{
    if (!m_pMedia)
        return nullptr;
    CZEMediaData* source = m_pMedia->GetSourceMedia();
    return source ? source : m_pMedia;
}

CZETrackData* CZETrackData::Duplicate(bool deep)
{
    (void)deep; // deep copies of owned units need the content library's unit descriptions
    if (!m_pMedia)
        return nullptr;
    // Normal media is shared by both records, a unit is copied by the clip manager, and any other
    // kind falls back to its source. Filters, trans-filters and thumbnail are not carried over.
    CZEMediaData* media = nullptr;
    switch (m_pMedia->GetStoreKind()) {
    case ZE_STORE_NORMAL:
        media = m_pMedia;
        break;
    case ZE_STORE_OWNED_UNIT:
    case ZE_STORE_TRACK_ITEM:
        media = ZE_GetClipMgr() ? ZE_GetClipMgr()->DuplicateMedia(m_pMedia, -1) : nullptr;
        break;
    default:
        media = m_pMedia->GetSourceMedia();
        break;
    }
    return media ? new CZETrackData(media, m_nKind) : nullptr;
}

CZEEIFFilter* CZETrackData::GetFilterAt(int index)
{
    if (IsBlank() || !m_pFilters)
        return nullptr;
    if (m_pFilters->IsEmpty()) {
        // A list that has run empty is dropped here, so a copy of m_pFilters must not be used
        // after this call.
        delete m_pFilters;
        m_pFilters = nullptr;
        return nullptr;
    }
    return index >= 0 && index < m_pFilters->GetCount() ? m_pFilters->GetAt(index) : nullptr;
}
