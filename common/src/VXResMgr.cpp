/*
 * Turns resource ids into bytes or pictures, with one manager for the process. Ids for which
 * IsNormalRes holds are read from the image pack, with the index mapped to a path by the name
 * table; other ids go to QVER_GetResData. Pack reads run through ReadImageEntry, which opens,
 * reads and releases within one call, so no pack lock is held afterwards.
 */
#include "VXResMgr.h"

#include <memory>
#include <mutex>
#include <new>

#include "QVExtRes.h"
#include "VXPLResMgrWin.h"
#include "VXPictureFunc.h"
#include "VXResTables.h"
#include "VXResUnitData.h"

static_assert(CVXResMgr::kImageCount == unsigned(VX_IMAGE_NAME_COUNT));

namespace {

std::mutex g_mgrLock;
CVXResMgr* g_pMgr = nullptr;

} // namespace

CVXResMgr* VXI_CreateResMgr()
{
    std::lock_guard<std::mutex> hold(g_mgrLock);
    // The loader is looked up only at this moment, so it has to be created before the manager;
    // otherwise a null loader is passed in.
    if (!g_pMgr)
        g_pMgr = new (std::nothrow) CVXPLResMgrWin(VXI_GetResLoader());
    return g_pMgr;
}

CVXResMgr* VXI_GetResMgr()
{
    std::lock_guard<std::mutex> hold(g_mgrLock);
    return g_pMgr;
}

void VXI_ReleaseResMgr()
{
    std::lock_guard<std::mutex> hold(g_mgrLock);
    delete g_pMgr;
    g_pMgr = nullptr;
}

CVXResMgr::~CVXResMgr() = default;

const char* CVXResMgr::GetResIDStr(EVX_RES_TYPE type, unsigned index)
{
    // The index is unsigned, so a negative one cast by a caller also fails the bound: -1 becomes
    // 4294967295.
    return type == EVX_RES_TYPE_IMAGE && index < kImageCount ? g_VXImageNameTable[index] : nullptr;
}

int CVXResMgr::ReadImageEntry(unsigned index, CVXData& out)
{
    const char* path = GetResIDStr(EVX_RES_TYPE_IMAGE, index);
    ST_RES_HANDLE handle;
    if (!path || !m_pLoader || !m_pLoader->OpenStream(EVX_RES_TYPE_IMAGE, path, handle))
        return 0;
    int ok = 0;
    if (out.Alloc(handle.nSize)) {
        const int read = m_pLoader->GetStream(&handle, out.m_pData, out.m_nCapacity);
        out.m_nLength = read < out.m_nCapacity ? read : out.m_nCapacity;
        ok = read > 0;
    }
    // Reached after a failed allocation or read too, since a successful OpenStream holds the
    // pack's lock until this call.
    m_pLoader->ReleaseStream(handle);
    return ok;
}

CQVERIFResUnitData* CVXResMgr::GetResData(const CVXResUnitID& id)
{
    if (!id.IsNormalRes())
        return QVER_GetResData(static_cast<EQV_RES_TYPE>(id.GetResType()), id.GetIndex());
    std::unique_ptr<CVXResUnitData> data(new (std::nothrow) CVXResUnitData(0));
    if (!data || !ReadImageEntry(static_cast<unsigned>(id.GetIndex()), data->GetBuffer()))
        return nullptr;
    return data.release();
}

void* CVXResMgr::LoadResImage(const CVXResUnitID& id, ST_SIZE* outSize)
{
    if (id.IsNormalRes())
        return LoadImage(static_cast<unsigned>(id.GetIndex()), outSize);
    std::unique_ptr<CQVERIFResUnitData> data(
        QVER_GetResData(static_cast<EQV_RES_TYPE>(id.GetResType()), id.GetIndex()));
    if (!data)
        return nullptr;
    int length = 0;
    const char* bytes = data->GetData(length);
    gdi::Image picture =
        LoadPictureFromMemory(reinterpret_cast<const unsigned char*>(bytes), length, nullptr, nullptr, outSize);
    // The caller owns the returned gdi::Image. It comes as void*, so it must be cast back before
    // it is deleted.
    return picture.isNull() ? nullptr : new (std::nothrow) gdi::Image(std::move(picture));
}
