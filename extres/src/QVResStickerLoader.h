// CQVResStickerLoader: the loader of the sticker pack "QVECSTKData" (type 3),
// which names its 45 stickers by index as well as by path. Owned by the
// contents manager; threads as CQVResLoader.
#pragma once

#include "QVResLoader.h"

class CQVResStickerLoader final : public CQVResLoader {
public:
    static constexpr int kStickerType = 3;
    static constexpr int kStickerCount = 45;

    // Opens the sticker pack, which may stay absent.
    CQVResStickerLoader();

    int OpenStream(int type, const char* path, ST_RES_HANDLE& handle) override;
    // OpenStream for the path of sticker index; 0 when there is none.
    int OpenStreamByIndex(int type, int index, ST_RES_HANDLE& handle);
    // The path of sticker index ("ravito/emoji/01.png" for 0) for type 3
    // and an index 0 to 44, else null.
    static const char* GetPath(int type, int index);
};
