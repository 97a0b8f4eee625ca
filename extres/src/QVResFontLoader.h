// CQVResFontLoader: the loader of the two font packs, "QVEFData" (type 1,
// fonts of type 0) and "QVEPFData" (type 2, fonts of type 1). Owned by the
// font manager; threads as CQVResLoader.
#pragma once

#include "QVResLoader.h"

class CQVResFontLoader final : public CQVResLoader {
public:
    enum : int { kNormalPack = 1, kExtraPack = 2 };

    // Opens both packs; either may stay absent.
    CQVResFontLoader();

    int OpenStream(int type, const char* path, ST_RES_HANDLE& handle) override;
};
