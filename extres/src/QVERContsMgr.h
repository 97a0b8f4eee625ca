// CQVERContsMgr: the contents manager, serving the stickers of
// "QVECSTKData" by resource type and index through its CQVResStickerLoader.
// Owned by the library state; GetResData may run on any thread (the pack's
// lock serialises the reads).
#pragma once

#include "QVEResUnitMgr.h"
#include "QVExtRes.h"

class CQVResUnitData;

class CQVERContsMgr final : public CQVEResUnitMgr {
public:
    ~CQVERContsMgr() override { Unload(); }

    // Makes the sticker loader; 1 when it exists (a missing pack file is no
    // failure).
    int Load() override;

    // The bytes of sticker index for type 3, owned by the caller; null for
    // any other type or index, without a loader, or when the read fails.
    CQVResUnitData* GetResData(EQV_RES_TYPE type, int index);
};
