/*
 * Maps pack types 1 and 2 to slots 0 and 1 of the base loader.
 */
#include "QVResFontLoader.h"

extern const ST_RES_FOLDER g_QVEFDataRoot;
extern const ST_RES_FOLDER g_QVEPFDataRoot;

CQVResFontLoader::CQVResFontLoader()
{
    // These slots must equal type - 1, which OpenStream computes: type 2 reads slot 1.
    OpenPack(0, g_QVEFDataRoot);
    OpenPack(1, g_QVEPFDataRoot);
}

int CQVResFontLoader::OpenStream(int type, const char* path, ST_RES_HANDLE& handle)
{
    if (type != kNormalPack && type != kExtraPack)
        return 0;
    return OpenStreamIn(type - 1, path, handle);
}
