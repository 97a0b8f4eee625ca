#include "QVERContsMgr.h"

#include <memory>

#include "QVResStickerLoader.h"
#include "QVResUnitData.h"

int CQVERContsMgr::Load()
{
    m_pLoader = std::make_unique<CQVResStickerLoader>();
    return 1;
}

CQVResUnitData* CQVERContsMgr::GetResData(EQV_RES_TYPE type, int index)
{
    if ((type != EQV_RES_TYPE_STICKER && type != EQV_RES_TYPE_RESERVED) || !m_pLoader)
        return nullptr;
    // Load makes no other loader.
    auto& loader = static_cast<CQVResStickerLoader&>(*m_pLoader);
    // Made before the stream opens, so nothing can throw while its lock is held.
    auto data = std::make_unique<CQVResUnitData>(type);
    ST_RES_HANDLE handle;
    if (!loader.OpenStreamByIndex(type, index, handle) || loader.ReadAndRelease(handle, data->GetBuffer()) <= 0)
        return nullptr;
    return data.release();
}
