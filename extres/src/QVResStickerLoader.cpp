/*
 * Serves the sticker pack from slot 0, by path or by index; an index is first turned into a path
 * and then opened the same way.
 */
#include "QVResStickerLoader.h"

extern const ST_RES_FOLDER g_QVECSTKDataRoot;
// The pack list's paths in sticker-index order (generated from
// extres/QVECSTKData.txt, as the pack's table is).
extern const char* const g_QVECSTKDataPaths[CQVResStickerLoader::kStickerCount];

CQVResStickerLoader::CQVResStickerLoader() { OpenPack(0, g_QVECSTKDataRoot); }

int CQVResStickerLoader::OpenStream(int type, const char* path, ST_RES_HANDLE& handle)
{
    return type == kStickerType ? OpenStreamIn(0, path, handle) : 0;
}

int CQVResStickerLoader::OpenStreamByIndex(int type, int index, ST_RES_HANDLE& handle)
{
    const char* path = GetPath(type, index);
    // A type or index without a path answers 0 and leaves handle as the caller passed it.
    return path ? OpenStream(type, path, handle) : 0;
}

const char* CQVResStickerLoader::GetPath(int type, int index)
{
    // Keeps the table read in bounds: kStickerCount - 1 is the last valid index.
    if (type != kStickerType || index < 0 || index >= kStickerCount)
        return nullptr;
    return g_QVECSTKDataPaths[index];
}
