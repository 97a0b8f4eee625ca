/*
 * Keeps one stream of the pack current, so that repeated opens of the same path need no new
 * lookup. OpenCurrent ends the old stream before it looks up the new path, which means a failed
 * lookup leaves none current. With a cache, streams come from TakeCacheStream and go back in at
 * the end of the list.
 */
#include "VXResData.h"

#include <new>

#include "VXPackBlock.h"

int CVXResData::OpenCurrent(const char* path)
{
    if (!path || !m_pRoot)
        return 0;
    if (m_pCurStream && m_pCurStream->IsFor(path))
        return m_pCurStream->GetSize();
    EndCurrentStream();
    // An entry of no readable size counts as missing and never becomes current.
    const ST_RES_ENTRY* entry = vx::pack::FindEntry(m_pRoot, path);
    if (!entry || vx::pack::UnpackedSize(*entry) == 0)
        return 0;
    if (m_pCache)
        m_pCurStream = TakeCacheStream(entry, path);
    else
        m_pCurStream = new (std::nothrow) CVXResStream(&m_file, entry, path);
    return m_pCurStream ? m_pCurStream->GetSize() : 0;
}

CVXResCacheStream* CVXResData::TakeCacheStream(const ST_RES_ENTRY* entry, const char* path)
{
    CVXOBJVector<CVXResCacheStream>& cache = *m_pCache;
    CVXResCacheStream* stream = nullptr;
    for (int i = 0; i < cache.GetCount() && !stream; ++i)
        if (cache[i]->GetEntry() == entry)
            stream = cache.TakeAt(i);
    if (!stream && !(stream = new (std::nothrow) CVXResCacheStream(&m_file, entry, path)))
        return nullptr;
    // A hit was taken out above, so only a miss can find the cache full. Index 0 is then the
    // stream opened longest ago.
    if (cache.GetCount() >= kCacheSize)
        cache.DeleteAt(0);
    cache.Add(stream);
    return stream;
}
