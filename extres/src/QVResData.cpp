#include "QVResData.h"

#include <new>

#include "VXPackBlock.h"

CQVResData::CQVResData(const ST_RES_FOLDER* root, const std::string& path)
{
    if (root && m_file.Open(path, "rb"))
        m_pRoot = root;
}

int CQVResData::OpenStream(const char* path, ST_RES_HANDLE& handle)
{
    m_lock.lock();
    int32_t size = 0;
    if (path && m_pRoot) {
        if (m_pCurEntry && m_curPath == path) {
            size = vx::pack::UnpackedSize(*m_pCurEntry);
        } else {
            m_pCurEntry = nullptr;
            // An entry of no readable size counts as missing.
            const ST_RES_ENTRY* entry = vx::pack::FindEntry(m_pRoot, path);
            size = entry ? vx::pack::UnpackedSize(*entry) : 0;
            if (size > 0) {
                try {
                    m_curPath = path;
                    m_pCurEntry = entry;
                } catch (const std::bad_alloc&) {
                    size = 0;
                }
            }
        }
    }
    if (size == 0) {
        handle = ST_RES_HANDLE{};
        m_lock.unlock();
        return 0;
    }
    ++m_nOpenCount;
    handle = ST_RES_HANDLE{size, this};
    return 1;
}

int32_t CQVResData::ReadStream(unsigned char* buffer, int32_t capacity)
{
    std::lock_guard guard(m_lock);
    if (!m_pCurEntry || m_nOpenCount == 0)
        return 0;
    return vx::pack::ReadBlock(m_file, *m_pCurEntry, m_scratch, buffer, capacity);
}

void CQVResData::ReleaseStream(ST_RES_HANDLE& handle)
{
    // try_lock succeeds at once for the thread that holds the stream open;
    // another thread holds nothing to release.
    if (!m_lock.try_lock())
        return;
    if (m_nOpenCount > 0) {
        m_pCurEntry = nullptr;
        m_curPath.clear();
        --m_nOpenCount;
        m_lock.unlock(); // the open's hold
        handle.pResData = nullptr;
    }
    m_lock.unlock(); // this call's own
}
