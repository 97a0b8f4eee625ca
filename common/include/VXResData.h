// CVXResData: one opened resource pack: its table of contents, its file, the
// stream OpenStream made current and, for the shader pack, the cache of the
// 20 most recently opened streams with their decoded bytes. Owned by
// CVXResDataLoader; every field is guarded by m_lock, which a successful
// OpenStream keeps held until ReleaseStream. Internal to the base library and
// its tests: the inline members call only exported functions, so a test opens
// its own pack with the constructor and hands it to a loader.
#pragma once

#include <cstdint>
#include <memory>
#include <new>

#include "VXFile.h"
#include "VXMutex.h"
#include "VXPackScratch.h"
#include "VXResStream.h"
#include "VXResToc.h"
#include "VXVector.h"

class CVXResData {
public:
    static constexpr int kCacheSize = 20;

    // Opens the pack file at path for reading against the table root, with a
    // stream cache when withCache is not 0; IsOpen tells whether it opened.
    CVXResData(const ST_RES_FOLDER* root, const char* path, int withCache)
    {
        if (withCache)
            m_pCache.reset(new (std::nothrow) CVXOBJVector<CVXResCacheStream>);
        if (root && m_lock.Init() && (!withCache || m_pCache) && m_file.Open(path, EVX_FILE_MODE_READ))
            m_pRoot = root;
    }
    CVXResData(const CVXResData&) = delete;
    CVXResData& operator=(const CVXResData&) = delete;
    // The cache, the file and the lock go with their members.
    ~CVXResData() { EndCurrentStream(); }

    int IsOpen() const { return m_pRoot ? 1 : 0; }

    // Forgets the current stream, deleting it unless the cache owns it.
    void EndCurrentStream()
    {
        if (!m_pCache)
            delete m_pCurStream;
        m_pCurStream = nullptr;
    }

    // Makes the entry at path the current stream (kept when it already is);
    // answers its unpacked size, or 0 when there is no readable entry there.
    int OpenCurrent(const char* path);

    CVXMutex m_lock;
    CVXFile m_file;
    std::unique_ptr<CVXOBJVector<CVXResCacheStream>> m_pCache; // oldest first
    CVXResStream* m_pCurStream = nullptr;
    const ST_RES_FOLDER* m_pRoot = nullptr; // null while closed
    vx::pack::CVXPackScratch m_scratch;
    // OpenStream holds on m_lock that no ReleaseStream has returned yet, so a
    // stray release never leaves a lock it does not hold.
    int32_t m_nOpenCount = 0;

private:
    // The cached stream of entry moved to the newest place, or a new one
    // appended after dropping the oldest at kCacheSize; null without memory.
    CVXResCacheStream* TakeCacheStream(const ST_RES_ENTRY* entry, const char* path);
};
