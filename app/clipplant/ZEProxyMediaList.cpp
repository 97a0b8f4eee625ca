/*
 * Keeps media pointers in three places and passes proxy switches on to the engine. The lists and
 * the engine are separate: Find, Remove and Clear touch only the lists, while SetProxyUse touches
 * only the engine, so a caller that changes one must see to the other.
 */
#include "ZEProxyMediaList.h"

#include "VXInterface.h"
#include "ZEClipMgr.h"
#include "ZEMediaPools.h"

namespace {
ZE_ProxyPathSource g_proxyPaths = nullptr;
}

void ZE_SetProxyPathSource(ZE_ProxyPathSource source) { g_proxyPaths = source; }

bool ZE_GetProxyFilePath(CZEMediaData* media, CVXWString& path)
{
    // A source that fails may have written to path, so it is emptied on this way out too.
    if (g_proxyPaths && g_proxyPaths(media, path))
        return true;
    path = u"";
    return false;
}

// The held-out media is tested first, so it reports 0 even if it is also in the in-use list. When
// nothing is found, use keeps the caller's value.
bool CZEProxyMediaList::Find(CZEMediaData* media, int* use) const
{
    int found = -1;
    if (!media)
        found = -1;
    else if (media == m_pHeld)
        found = 0;
    else if (m_inUse.GetIndex(media) >= 0)
        found = 1;
    else if (m_suspended.GetIndex(media) >= 0)
        found = 0;
    if (found >= 0 && use)
        *use = found;
    return found >= 0;
}

// Takes the media out of one place per call, in the order Find looks.
void CZEProxyMediaList::Remove(CZEMediaData* media)
{
    if (!media)
        return;
    if (media == m_pHeld) {
        m_pHeld = nullptr;
        return;
    }
    if (const int i = m_inUse.GetIndex(media); i >= 0)
        m_inUse.Remove(i);
    else if (const int j = m_suspended.GetIndex(media); j >= 0)
        m_suspended.Remove(j);
}

void CZEProxyMediaList::SetProxyUse(CZEMediaData* media, int use)
{
    CVXInterface* engine = ZE_GetEngine();
    if (!media || !engine)
        return;
    CVXPTRArray<CVXIFObject> producers;
    media->GetRefClipProducers(producers);
    // Refined copies are separate media with producers of their own, found by comparing their
    // source with this media.
    for (SZE_LIST_NODE* node = m_pOwner->GetRefinePool()->GetHead(); node; node = node->next) {
        auto* refined = static_cast<CZEMediaData*>(node->object);
        if (refined->GetSourceMedia() == media)
            producers.Add(refined->GetProducer(nullptr));
    }
    if (CVXIFObject* own = media->GetProducer(nullptr))
        engine->UseClipProxy(own, use);
    // A reference may borrow the media's own producer, which was switched above; skipping it
    // avoids a second switch.
    for (CVXIFObject* producer : producers)
        if (producer && producer != media->GetProducer(nullptr))
            engine->UseClipProxy(producer, use);
}

void CZEProxyMediaList::Clear()
{
    m_pHeld = nullptr;
    m_inUse.RemoveAll();
    m_suspended.RemoveAll();
}
