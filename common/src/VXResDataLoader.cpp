/*
 * Owns one loader for the process and, through it, the shader and image packs, and reads entries
 * out of them. LoadStream copies a whole entry in one call. OpenStream, GetStream and
 * ReleaseStream do it in steps: a successful open keeps the pack's lock until the release, so all
 * three belong on one thread and each successful open needs its release. A pack has one current
 * stream at a time, and the handle names the pack, not the stream.
 */
#include "VXResDataLoader.h"

#include <memory>
#include <mutex>
#include <new>

#include "VXData.h"
#include "VXPathFunc.h"
#include "VXResData.h"
#include "VXResTables.h"
#include "VXString.h"

namespace {

std::mutex g_loaderLock;
CVXResDataLoader* g_pLoader = nullptr;

const ST_RES_FOLDER* ShippedRoot(EVX_RES_TYPE type)
{
    switch (type) {
    case EVX_RES_TYPE_SHADER: return &g_VXESCDataRoot;
    case EVX_RES_TYPE_IMAGE: return &g_VXEIDataRoot;
    }
    return nullptr;
}

// Reads stream into out, sized to the entry; a failed read frees out's buffer,
// a failed allocation leaves out as it was.
int ReadInto(CVXResData& pack, CVXResStream& stream, CVXData& out)
{
    const int size = stream.GetSize();
    if (size > 0 && !out.Alloc(size))
        return 0;
    if (size == 0 || stream.Read(pack.m_scratch, out.m_pData, out.m_nCapacity) != size) {
        out.Free();
        return 0;
    }
    out.m_nLength = size;
    return 1;
}

} // namespace

// A second call returns the loader that exists. After a failed allocation the pointer stays null,
// so a later call tries again.
CVXResDataLoader* VXI_CreateResLoader()
{
    std::lock_guard<std::mutex> hold(g_loaderLock);
    if (!g_pLoader)
        g_pLoader = new (std::nothrow) CVXResDataLoader;
    return g_pLoader;
}

CVXResDataLoader* VXI_GetResLoader()
{
    std::lock_guard<std::mutex> hold(g_loaderLock);
    return g_pLoader;
}

void VXI_ReleaseResLoader()
{
    std::lock_guard<std::mutex> hold(g_loaderLock);
    delete g_pLoader;
    g_pLoader = nullptr;
}

// Only the shader pack gets a cache. A pack that cannot be opened leaves its pointer null, and
// calls for that type then return 0.
CVXResDataLoader::CVXResDataLoader()
    : m_pShader(LoadData(EVX_RES_TYPE_SHADER, 1)), m_pImage(LoadData(EVX_RES_TYPE_IMAGE, 0))
{
}

CVXResDataLoader::~CVXResDataLoader()
{
    delete m_pShader;
    if (m_pImage != m_pShader) // one record handed in for both types
        delete m_pImage;
}

CVXResData* CVXResDataLoader::LoadData(EVX_RES_TYPE type, int withCache)
{
    const ST_RES_FOLDER* root = ShippedRoot(type);
    if (!root)
        return nullptr;
    // The file name is the data folder, the root folder's name and ".dat": a root named "abc" is
    // read from "abc.dat".
    CVXString path;
    VXI_GetDataPath(path, 1);
    path.Append(root->pName);
    path.Append(".dat");
    std::unique_ptr<CVXResData> pack(new (std::nothrow) CVXResData(root, path.GetString(), withCache));
    // A pack whose file did not open is deleted by the unique_ptr, so callers see either an open
    // pack or null.
    return pack && pack->IsOpen() ? pack.release() : nullptr;
}

CVXResData* CVXResDataLoader::GetData(EVX_RES_TYPE type) const
{
    switch (type) {
    case EVX_RES_TYPE_SHADER: return m_pShader;
    case EVX_RES_TYPE_IMAGE: return m_pImage;
    }
    return nullptr;
}

// Compares addresses only, so a handle's pointer can be tested before anything is read through it.
bool CVXResDataLoader::Owns(const CVXResData* pack) const
{
    return pack && (pack == m_pShader || pack == m_pImage);
}

int CVXResDataLoader::LoadStream(EVX_RES_TYPE type, const char* path, CVXData* out)
{
    CVXResData* pack = GetData(type);
    if (!pack || !path || !out)
        return 0;
    CVXMutexLock hold(pack->m_lock);
    if (!pack->m_pRoot)
        return 0;
    // Only this thread can have a current stream here: OpenStream holds the lock.
    if (pack->m_pCurStream && pack->m_pCurStream->IsFor(path))
        return ReadInto(*pack, *pack->m_pCurStream, *out);
    const ST_RES_ENTRY* entry = vx::pack::FindEntry(pack->m_pRoot, path);
    if (!entry)
        return 0;
    // Never through the cache: only OpenStream's streams keep decoded copies.
    CVXResStream stream(&pack->m_file, entry, path);
    return ReadInto(*pack, stream, *out);
}

int CVXResDataLoader::OpenStream(EVX_RES_TYPE type, const char* path, ST_RES_HANDLE& handle)
{
    CVXResData* pack = GetData(type);
    if (!pack)
        return 0;
    // Entered by hand, not with CVXMutexLock, because on success the lock must outlive this call.
    // The failure path has to leave it itself.
    pack->m_lock.Enter();
    const int size = pack->OpenCurrent(path);
    if (size <= 0) {
        pack->m_lock.Leave();
        handle = ST_RES_HANDLE();
        return 0;
    }
    ++pack->m_nOpenCount;
    handle.nSize = size;
    handle.pResData = pack;
    return 1;
}

int CVXResDataLoader::GetStream(ST_RES_HANDLE* handle, unsigned char* buffer, int capacity)
{
    if (!handle || !Owns(handle->pResData) || !buffer)
        return 0;
    CVXResData* pack = handle->pResData;
    // The opener holds the lock already; a stale handle on another thread
    // waits and then finds no stream.
    CVXMutexLock hold(pack->m_lock);
    CVXResStream* stream = pack->m_pCurStream;
    return stream ? stream->Read(pack->m_scratch, buffer, capacity) : 0;
}

void CVXResDataLoader::ReleaseStream(ST_RES_HANDLE& handle)
{
    CVXResData* pack = handle.pResData;
    // Cleared first, so a second release through the same handle stops at Owns and cannot give up
    // the lock twice.
    handle.pResData = nullptr;
    if (!Owns(pack))
        return;
    CVXMutexLock hold(pack->m_lock);
    if (pack->m_nOpenCount <= 0)
        return;
    pack->EndCurrentStream();
    --pack->m_nOpenCount;
    // The guard above added a second hold on the same thread and gives that one back on return.
    // This call undoes the first, and with the last release other threads can enter.
    pack->m_lock.Leave(); // the hold OpenStream kept
}
