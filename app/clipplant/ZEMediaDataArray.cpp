/*
 * Keeps a side list of indexes in step with a list of media records and answers questions about
 * the records as a group. Indexes come either from Add or from a later look into the manager's
 * pools, which replaces them all.
 */
#include "ZEMediaDataArray.h"

#include "VXInterface.h"
#include "ZEClipMgr.h"
#include "ZEMediaData.h"

int CZEMediaDataArray::Add(CZEMediaData* media, int index)
{
    // Records added alone before have no index of their own.
    m_indexes.resize(size_t(GetCount()), -1);
    // After two records added alone, adding a third with index 5 makes the side list -1, -1, 5.
    m_indexes.push_back(index);
    return Add(media);
}

void CZEMediaDataArray::RemoveAll()
{
    // Left in place, an old index would be answered for a new record added alone at the same
    // position.
    m_indexes.clear();
    CVXPTRArray<CZEMediaData>::RemoveAll();
}

int CZEMediaDataArray::GetIndexAt(int position) const
{
    return position >= 0 && position < int(m_indexes.size()) ? m_indexes[size_t(position)] : -1;
}

void CZEMediaDataArray::CollectPoolIndexes(CZEClipMgr* manager)
{
    if (IsEmpty() || !manager)
        return;
    m_indexes.assign(size_t(GetCount()), -1);
    for (int i = 0; i < GetCount(); ++i) {
        CZEMediaData* media = Get(i);
        if (!media)
            continue;
        // The store kind names the owning pool, and both sorts of copy share the refine pool.
        switch (media->GetStoreKind()) {
        case ZE_STORE_NORMAL: m_indexes[size_t(i)] = manager->GetNormalPool()->IndexOf(media); break;
        case ZE_STORE_OWNED_UNIT: m_indexes[size_t(i)] = manager->GetOwnedPool()->IndexOf(media); break;
        case ZE_STORE_SPEED_COPY:
        case ZE_STORE_ENGINE_COPY: m_indexes[size_t(i)] = manager->GetRefinePool()->IndexOf(media); break;
        default: break; // a media unit is its track item's, in no pool
        }
    }
}

int CZEMediaDataArray::GetTotalLength(CVXInterface* engine) const
{
    int total = 0;
    for (int i = 0; i < GetCount(); ++i) {
        CZEMediaData* media = Get(i);
        if (!media)
            continue;
        CVXIFObject* producer = media->GetProducer(nullptr);
        total += producer && engine ? engine->GetLength(producer) : media->GetUnitLength();
    }
    return total;
}

bool CZEMediaDataArray::CheckMediaKinds(bool all) const
{
    if (IsEmpty())
        return false;
    for (int i = 0; i < GetCount(); ++i) {
        // A null entry counts as kind 0, which fails an audio row but passes a video row. Kinds 3
        // and 4 together suit only the audio row.
        const int kind = Get(i) ? Get(i)->GetKind() : 0;
        const bool sound = kind == 4 || kind == 10;
        if (all ? !(sound || kind == 3) : sound)
            return false;
    }
    return true;
}
